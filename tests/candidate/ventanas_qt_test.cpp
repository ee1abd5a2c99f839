// The candidate windows as real Qt widgets on the offscreen platform: each is
// built with its pictures, filled as in a run and saved as a PNG under the
// build folder (capturas/candidato) for a look; every caption fits its label
// and is shown as plain text.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QWidget>

#include "candidate/candidato.hpp"
#include "escenario.hpp"
#include "platform/forms_qt/backend_qt.hpp"
#include "platform/resources/resources.hpp"

using namespace tervoxa;
using namespace tervoxa::candidato;
namespace fs = std::filesystem;

namespace {

// Qt's application object keeps referring to argc and argv for as long as it lives, so they are
// globals and not locals of the fixture.
int g_argc = 1;
char g_nombre[] = "candidate_qt_tests";
// Laid out like main's argv, with a null pointer at the end. The name is a writable array because
// argv holds char*, which a string literal cannot initialise.
char* g_argv[] = {g_nombre, nullptr};

// Three result rows, two of them right, which is where the 666 of the last test comes from (2 *
// 1000 / 3, truncated). The wrong row carries a long text so that the review window has something
// to wrap.
const std::string kFilas =
    "INSERT INTO TDF (Categoria, Apariciones) VALUES ('Fórmulas', 10), ('Formato', 5), ('Gráficos', 5);"
    "INSERT INTO Preg (ID, No, Incisos, Ini) VALUES (101, 1, 2, 1), (102, 2, 1, 1);"
    "INSERT INTO Res (IdExamen, IdPregunta, Inciso, Resultado, Status) VALUES "
    "('v', 101, 1, 'La celda B2 no tiene la fórmula esperada: se esperaba =SUMA(B3:B9) y la hoja muestra un valor "
    "escrito a mano.', 'Incorrecto'), ('v', 101, 2, '', 'Correcto'), ('v', 102, 1, '', 'Correcto');";

// Builds a new scenario on the Qt backend for each test. The tests drive the windows through the
// scenario's forms and read the real widgets through qt, so both views of a control can be
// compared.
class VentanasQt : public ::testing::Test {
protected:
    VentanasQt() {
        ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
        auto b = std::make_unique<forms::BackendQt>(g_argc, g_argv);
        // Taken before the move below, after which b is null. The pointer only borrows the
        // backend, so it must not be used once the scenario is gone.
        qt = b.get();
        e = std::make_unique<prueba::Escenario>(kFilas, HostHojalen(), std::move(b));
        e->ctx->gsNombre = "María José";
        e->ctx->gsApellidos = "Núñez Ibáñez";
        e->ctx->gsNombreCompleto = "María José Núñez Ibáñez";
        capturas = fs::path(TERVOXA_BUILD_DIR) / "capturas" / "candidato";
        fs::create_directories(capturas);
    }
    ~VentanasQt() override { e.reset(); }

    // Handling one event can post others, such as a layout or a repaint, so a single pass may
    // leave a window half drawn.
    static void Procesa() {
        for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
    }

    // Saves the window's picture and checks that every caption fits.
    void Revisa(std::string_view nombre, const std::string& archivo) {
        forms::Form* f = e->formas->Find(nombre);
        // A failed ASSERT leaves only this helper. The calling test goes on with its next line.
        ASSERT_NE(f, nullptr) << nombre;
        // Pending work is run before sizes are read and the picture is taken; otherwise both could
        // show the window before its last change.
        e->formas->DoEvents();
        Procesa();
        QWidget* w = qt->Ventana(*f);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->size(), QSize(f->Width, f->Height)) << nombre;
        const QPixmap px = w->grab();
        ASSERT_FALSE(px.isNull());
        EXPECT_TRUE(px.save(QString::fromStdString((capturas / (archivo + ".png")).string())));
        for (const forms::Control& c : f->Controls()) {
            if (c.Kind != forms::TipoControl::Label || !c.Visible || c.Caption.empty()) continue;
            auto* l = qobject_cast<QLabel*>(qt->ControlWidget(*f, c.Name, c.Index));
            ASSERT_NE(l, nullptr) << c.Name;
            // With QLabel's default format, a caption that looks like markup would be rendered as
            // rich text and its tags would vanish.
            EXPECT_EQ(l->textFormat(), Qt::PlainText) << c.Name;
            const QFontMetrics fm = l->fontMetrics();
            if (c.WordWrap) {
                // Wrapped text is measured by the height it needs at the label's present width; an
                // unwrapped one by the length of its single line.
                EXPECT_LE(l->heightForWidth(l->width()), l->height()) << nombre << "." << c.Name << " " << c.Caption;
            } else {
                EXPECT_LE(fm.horizontalAdvance(l->text()), l->width()) << nombre << "." << c.Name << " " << c.Caption;
                // Two pixels of tolerance: a 20 pixel font height still passes in an 18 pixel
                // label.
                EXPECT_LE(fm.height(), l->height() + 2) << nombre << "." << c.Name;
            }
        }
    }

    forms::BackendQt* qt = nullptr;
    std::unique_ptr<prueba::Escenario> e;
    fs::path capturas;
};

// Looks each picture up by identifier among the program's resources, so a table entry whose
// picture was not built in fails here even if its file is on disk.
TEST_F(VentanasQt, PicturesAreEmbedded) {
    for (const auto& [id, nombre] : TablaImagenes())
        EXPECT_TRUE(recursos::Busca(kTipoRecursoImagen, id).has_value()) << nombre;
}

TEST_F(VentanasQt, PagesRender) {
    MuestraRegistro(*e->ctx);
    Revisa(kFrmUsuario, "01_usuario_vacio");
    // The test type's prompt and items fit the box.
    auto* tipo = qobject_cast<QComboBox*>(qt->ControlWidget(*e->formas->Find(kFrmUsuario), "CmbTipo"));
    ASSERT_NE(tipo, nullptr);
    const QFontMetrics fm = tipo->lineEdit()->fontMetrics();
    // Four pixels are kept spare: a 100 pixel text needs an edit box at least 104 wide.
    for (const char* t : {"Selecciona el tipo de prueba...", "Entrenamiento", "Simulador"})
        EXPECT_LE(fm.horizontalAdvance(QString::fromUtf8(t)), tipo->lineEdit()->width() - 4) << t;
    auto& u = *e->formas->Find(kFrmUsuario);
    // A name that looks like markup is shown as typed.
    u.SetText("TxtNombre", "María <b>José</b>");
    u.SetText("TxtApellido", "Núñez Ibáñez");
    Procesa();
    // Both names are filled in but the test has chosen no test type, and the button is already
    // expected to show.
    EXPECT_TRUE(qt->ControlWidget(u, "CmdIniciar")->isVisible());
    Revisa(kFrmUsuario, "02_usuario_lleno");
    // The reference u must not be used after this line.
    e->formas->Unload(u);

    // Set before the page is shown, since the page's label takes the name from the context.
    e->ctx->gsNombreCompleto = "María <b>José</b> Núñez Ibáñez";
    MuestraPagina(*e->ctx, kFrmBienvenidaST);
    auto* nombre = qobject_cast<QLabel*>(qt->ControlWidget(*e->formas->Find(kFrmBienvenidaST), "LblNombre"));
    ASSERT_NE(nombre, nullptr);
    EXPECT_EQ(nombre->text().toStdString(), "María <b>José</b> Núñez Ibáñez");
    Revisa(kFrmBienvenidaST, "03_bienvenida_entrenamiento");
    e->formas->Unload(kFrmBienvenidaST);
    e->ctx->gsNombreCompleto = "María José Núñez Ibáñez";
    MuestraPagina(*e->ctx, kFrmBienvenida);
    Revisa(kFrmBienvenida, "04_bienvenida_simulacion");
    e->formas->Unload(kFrmBienvenida);

    const std::pair<std::string_view, const char*> paginas[] = {{kFrmInstrucciones, "05_instrucciones"},
                                                                {kFrmControles, "06_controles"},
                                                                {kFrmSugerencias, "07_sugerencias"},
                                                                {kFrmImportante, "08_importante"}};
    for (const auto& [p, archivo] : paginas) {
        MuestraPagina(*e->ctx, p);
        Revisa(p, archivo);
        e->formas->Unload(p);
    }
}

// A long name fits the welcome pages as the toolkit draws it.
TEST_F(VentanasQt, LongNamesRenderWithinTheWelcomePages) {
    // The length is in bytes, not letters. The piece takes 35 bytes, as each accented letter takes
    // two, so six copies make 210 and are cut to 200. The cut falls on a blank, which the last
    // step turns into an 'a'.
    std::string n200;
    while (n200.size() < 200) n200 += "Gutiérrez Hernández de la Fuente ";
    n200.resize(200);
    n200.back() = 'a';
    // The middle name has two words of 50 wide letters, the most the registration takes in each
    // box, and neither word offers a blank to break at.
    const std::pair<std::string, const char*> nombres[] = {
        {"María de los Ángeles Gutiérrez Hernández de la Fuente", "53"},
        {std::string(50, 'W') + " " + std::string(50, 'W'), "101"},
        {n200, "200"}};
    for (const auto& [nombre, largo] : nombres) {
        e->ctx->gsNombreCompleto = nombre;
        for (const std::string_view p : {kFrmBienvenidaST, kFrmBienvenida}) {
            MuestraPagina(*e->ctx, p);
            Revisa(p, "03_" + std::string(p) + "_nombre_" + largo);
            e->formas->Unload(p);
        }
    }
}

TEST_F(VentanasQt, SideWindowsReviewAndResultsRender) {
    auto& reloj = e->formas->Get<FrmReloj>(kFrmReloj, *e->ctx);
    reloj.Show();
    auto& ejercicios = e->formas->Get<FrmEjercicios>(kFrmEjercicios, *e->ctx);
    ejercicios.Show();
    // The values are written after both windows are shown and before Revisa, so that the saved
    // pictures contain them.
    EscribeReloj(reloj, 12, 34);
    EscribeContadores(ejercicios, 7, 13, 2);
    e->formas->DoEvents();
    Revisa(kFrmReloj, "09_reloj");
    Revisa(kFrmEjercicios, "10_ejercicios");

    MuestraRevision(*e->ctx);
    Revisa(kFrmRevision, "11_revision");
    e->formas->Unload(kFrmRevision);

    MuestraResultados(*e->ctx);
    // Captured before the timer handler has run, so this picture and the next show the window's
    // two states.
    Revisa(kFrmResultados, "12_resultados_enviando");
    auto& r = dynamic_cast<FrmResultados&>(*e->formas->Find(kFrmResultados));
    // The handler is called directly, which spares the test a real wait and fixes the moment at
    // which the score is expected.
    r.Tmr1_Timer();
    e->formas->DoEvents();
    EXPECT_EQ(e->ctx->giPuntaje, 666);
    Revisa(kFrmResultados, "13_resultados");
}

}  // namespace
