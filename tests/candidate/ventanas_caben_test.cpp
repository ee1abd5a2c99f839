// The candidate's windows on the smallest screen the program takes without a
// warning (1024 x 768) and on a larger one: each window lies on the screen,
// each control inside its window, the side windows beside the editor's area,
// and a long name fits the welcome page and the registration's limit.
#include <gtest/gtest.h>

#include <functional>

#include "candidate/candidato.hpp"
#include "core/sistema.hpp"
#include "escenario.hpp"

using namespace tervoxa;
using namespace tervoxa::candidato;
using prueba::Escenario;

namespace {

// One result row and its item, for the review window.
const std::string kFilas =
    "INSERT INTO Preg (ID, No, Incisos, Ini) VALUES (101, 1, 1, 1);"
    "INSERT INTO Res (IdExamen, IdPregunta, Inciso, Resultado, Status) VALUES ('v', 101, 1, '', 'Correcto');";

// 53 and 200 letters.
const std::string kNombre53 = "María de los Ángeles Gutiérrez Hernández de la Fuente";
std::string Nombre200() {
    std::string n;
    while (n.size() < 200) n += "Gutiérrez Hernández de la Fuente ";
    n.resize(200);
    n.back() = 'a';  // a registered name is trimmed
    return n;
}

void CompruebaQueCabe(const forms::Form& f, forms::Tamano pantalla) {
    SCOPED_TRACE(f.Name() + " en " + std::to_string(pantalla.ancho) + "x" + std::to_string(pantalla.alto));
    EXPECT_GE(f.Left, 0);
    EXPECT_GE(f.Top, 0);
    EXPECT_LE(f.Left + f.Width, pantalla.ancho);
    EXPECT_LE(f.Top + f.Height, pantalla.alto);
    soporte::CompruebaControlesDentro(f);
}

// A label's text, as the program sized it, fits its box: every word on a
// line, the lines within the height, at a size one can read.
void CompruebaTextoQueCabe(const forms::Control& c, double minimo) {
    SCOPED_TRACE(c.Caption);
    EXPECT_GE(c.FontSize, minimo);
    const double ancho = c.Width * 72.0 / 96.0;
    const auto lineas = forms::PartirEnLineas(c.Caption, c.FontSize, c.FontBold, ancho);
    for (const auto& l : lineas) EXPECT_LE(forms::AnchoDeTexto(l, c.FontSize, c.FontBold), ancho) << l;
    EXPECT_LE(static_cast<double>(lineas.size()) * forms::PuntosAPixeles(c.FontSize) * forms::kInterlineado, c.Height);
    EXPECT_EQ(c.WordWrap, lineas.size() > 1);
}

TEST(VentanasCaben, EveryCandidateWindowAndControlLiesOnTheScreen) {
    struct Ventana {
        std::string_view nombre;
        std::function<void(Contexto&)> muestra;
    };
    const Ventana ventanas[] = {
        {kFrmUsuario, [](Contexto& c) { MuestraPagina(c, kFrmUsuario); }},
        {kFrmBienvenidaST, [](Contexto& c) { MuestraPagina(c, kFrmBienvenidaST); }},
        {kFrmBienvenida, [](Contexto& c) { MuestraPagina(c, kFrmBienvenida); }},
        {kFrmInstrucciones, [](Contexto& c) { MuestraPagina(c, kFrmInstrucciones); }},
        {kFrmControles, [](Contexto& c) { MuestraPagina(c, kFrmControles); }},
        {kFrmSugerencias, [](Contexto& c) { MuestraPagina(c, kFrmSugerencias); }},
        {kFrmImportante, [](Contexto& c) { MuestraPagina(c, kFrmImportante); }},
        {kFrmReloj, [](Contexto& c) { c.forms.Get<FrmReloj>(kFrmReloj, c).Show(); }},
        {kFrmEjercicios, [](Contexto& c) { c.forms.Get<FrmEjercicios>(kFrmEjercicios, c).Show(); }},
        {kFrmRevision, [](Contexto& c) { MuestraRevision(c); }},
        {kFrmResultados, [](Contexto& c) { MuestraResultados(c); }},
    };
    for (const forms::Tamano pantalla : {forms::Tamano{1024, 768}, forms::Tamano{1280, 1024}}) {
        for (const Ventana& v : ventanas) {
            Escenario e(kFilas);
            e.h->FijaPantalla(pantalla);
            v.muestra(*e.ctx);
            e.h->AvanzaTiempo(200);  // the results window shows its score
            const forms::Form* f = e.formas->Find(v.nombre);
            ASSERT_NE(f, nullptr) << v.nombre;
            CompruebaQueCabe(*f, pantalla);
        }
    }
}

TEST(VentanasCaben, SideWindowsStayOutOfTheEditorsArea) {
    for (const forms::Tamano pantalla : {forms::Tamano{1024, 768}, forms::Tamano{1280, 1024}}) {
        Escenario e;
        e.h->FijaPantalla(pantalla);
        const AreaPantalla editor = AreaDelEditor(pantalla.ancho, pantalla.alto - 120);
        for (forms::Form* f : {static_cast<forms::Form*>(&e.formas->Get<FrmReloj>(kFrmReloj, *e.ctx)),
                               static_cast<forms::Form*>(&e.formas->Get<FrmEjercicios>(kFrmEjercicios, *e.ctx))}) {
            f->Show();
            SCOPED_TRACE(f->Name() + " en " + std::to_string(pantalla.ancho));
            EXPECT_GE(f->Left, editor.x + editor.ancho);
            EXPECT_LE(f->Left + f->Width, pantalla.ancho);
            EXPECT_LE(f->Top + f->Height, editor.alto);
        }
    }
}

TEST(VentanasCaben, LongNamesFitTheWelcomePages) {
    for (const std::string& nombre : {kNombre53, Nombre200(), std::string("Ana López")}) {
        for (const std::string_view pagina : {kFrmBienvenidaST, kFrmBienvenida}) {
            Escenario e;
            e.ctx->gsNombreCompleto = nombre;
            MuestraPagina(*e.ctx, pagina);
            const forms::Control& c = e.formas->Find(pagina)->Ctl("LblNombre");
            EXPECT_EQ(c.Caption, nombre);
            CompruebaTextoQueCabe(c, nombre.size() <= 101 ? 10 : 7);
            if (nombre == "Ana López") {
                EXPECT_EQ(c.FontSize, 14);  // a short name keeps its size
            }
        }
    }
}

TEST(VentanasCaben, RegistrationTakesFiftyLettersEachAndSaysSo) {
    Escenario e;
    InstalaVentanasCandidato(*e.ctx);
    e.ctx->MuestraRegistro();
    // Letters, not bytes: the accented capital counts once.
    const std::string cabe = "Ángeles" + std::string(43, 'x');
    for (const char* caja : {"TxtNombre", "TxtApellido"}) {
        ASSERT_TRUE(e.h->Escribe(kFrmUsuario, caja, cabe + "yyyy"));
        EXPECT_EQ(e.h->Lee(kFrmUsuario, caja), cabe) << caja;
        EXPECT_EQ(e.formas->Find(kFrmUsuario)->Ctl(caja).ToolTipText, "Hasta 50 caracteres");
    }
    e.h->Elige(kFrmUsuario, "CmbTipo", 0);
    ASSERT_TRUE(e.h->Clic(kFrmUsuario, "CmdIniciar"));
    EXPECT_EQ(e.ctx->gsNombreCompleto, cabe + " " + cabe);
}

}  // namespace
