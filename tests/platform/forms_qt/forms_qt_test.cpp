// The Qt backend on the offscreen platform: real widgets from declared
// controls, the key-colour shape, timers inside a QMessageBox, unloads from
// the window manager and from signals, and the start window.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QWidget>

#include <clocale>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>

#include "core/bitacora.hpp"
#include "core/inicio.hpp"
#include "platform/forms_qt/backend_qt.hpp"
#include "support/geometria.hpp"
#include "support/programa.hpp"

using namespace tervoxa;
using namespace tervoxa::forms;
namespace fs = std::filesystem;

namespace {

int g_argc = 1;
char g_nombre[] = "forms_qt_tests";
char* g_argv[] = {g_nombre, nullptr};

// The Qt backend on the offscreen platform, for a program run.
soporte::OpcionesPrograma OpcionesQt() {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    soporte::OpcionesPrograma o;
    o.host = HostDiapolen();
    o.prefijo = "tervoxa-qt";
    o.backend = std::make_unique<BackendQt>(g_argc, g_argv);
    return o;
}

class QtTest : public ::testing::Test, public soporte::ProgramaSinPantalla {
protected:
    QtTest() : ProgramaSinPantalla(OpcionesQt()), qt(static_cast<BackendQt*>(&formas->GetBackend())) {}
    // The log's bytes as written.
    std::string Log() const { return soporte::Lee(RutaBitacora(*ctx)); }
    // Runs the loop until the program has no window or the guard time passes.
    void Corre(int limiteMs = 5000) {
        QTimer::singleShot(limiteMs, [this] { qt->Detiene(); });
        qt->Ejecuta();
    }

    BackendQt* qt;
    const fs::path dir = programa;
};

TEST_F(QtTest, StartWindowShowsAndWindowManagerCloseIsReasonZero) {
    auto& f = IniciaPrograma(*ctx);
    QWidget* w = qt->Ventana(f);
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(w->windowFlags().testFlag(Qt::FramelessWindowHint));
    auto* materia = qobject_cast<QLabel*>(qt->ControlWidget(f, "LblApl"));
    ASSERT_NE(materia, nullptr);
    EXPECT_EQ(materia->text(), QString::fromUtf8("Microsoft PowerPoint 2010"));
    EXPECT_EQ(w->geometry(), QRect(f.Left, f.Top, 640, 360));

    QTimer::singleShot(50, w, [w] { w->close(); });
    Corre();
    EXPECT_FALSE(formas->IsLoaded("frmInicio"));
    EXPECT_NE(Log().find("; 10200; El usuario Cerr\xF3 el formulario.; frmInicio; CierraBasedeDatos; 64; 1\r\n"),
              std::string::npos);
}

class FrmCaja : public Form {
public:
    FrmCaja() {
        Width = 200;
        Height = 100;
        AddTimer("Tmr1", 20, true, [this] { ++ticks; });
        AddControl(Boton("CmdPregunta", 10, 10, 100, 30, "Preguntar"));
        AddControl(CajaTexto("TxtNombre", 10, 50, 150, 20));
        OnClick("CmdPregunta", [this] {
            respuesta = App().MsgBox("¿Continuar?", vbYesNo | vbQuestion, "Tervoxa Nalvora");
            ticksAlCerrar = ticks;
            App().Unload(*this);
        });
        OnChange("TxtNombre", [this] { cambios.push_back(Ctl("TxtNombre").Text); });
    }
    int ticks = 0;
    int ticksAlCerrar = -1;
    int respuesta = 0;
    std::vector<std::string> cambios;
};

TEST_F(QtTest, TimersTickWhileAMessageBoxIsOpenAndTypingRaisesChange) {
    auto& f = formas->Get<FrmCaja>("FrmCaja");
    f.Show();
    auto* texto = qobject_cast<QLineEdit*>(qt->ControlWidget(f, "TxtNombre"));
    ASSERT_NE(texto, nullptr);
    texto->textEdited(QStringLiteral("Ana"));  // as when the user types
    EXPECT_EQ(f.Ctl("TxtNombre").Text, "Ana");
    EXPECT_EQ(f.cambios, std::vector<std::string>{"Ana"});

    int t1 = -1, t2 = -1;
    QTimer::singleShot(300, [&] { t1 = f.ticks; });
    QTimer::singleShot(600, [&] {
        auto* caja = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(caja, nullptr);
        EXPECT_EQ(caja->text(), QString::fromUtf8("¿Continuar?"));
        // Our own dialog's frame: a title and a close box, never the window
        // manager's default with minimize and maximize boxes.
        const Qt::WindowFlags fl = caja->windowFlags();
        EXPECT_TRUE(fl.testFlag(Qt::CustomizeWindowHint));
        EXPECT_FALSE(fl.testFlag(Qt::WindowMinimizeButtonHint));
        EXPECT_FALSE(fl.testFlag(Qt::WindowMaximizeButtonHint));
        EXPECT_TRUE(fl.testFlag(Qt::WindowStaysOnTopHint));
        t2 = f.ticks;
        for (QAbstractButton* b : caja->buttons())
            if (b->text() == QStringLiteral("No")) b->click();
    });
    auto* boton = qobject_cast<QPushButton*>(qt->ControlWidget(f, "CmdPregunta"));
    ASSERT_NE(boton, nullptr);
    QTimer::singleShot(0, boton, [boton] { boton->click(); });
    int respuesta = 0;
    int alCerrar = -1;
    // The form unloads itself in its click; a second handler reads its results
    // while it still exists (it is destroyed once the click has been handled).
    f.OnClick("CmdPregunta", [&] {
        respuesta = f.respuesta;
        alCerrar = f.ticksAlCerrar;
    });
    Corre();
    EXPECT_GE(t1, 0);
    EXPECT_GT(t2, t1 + 3);  // still ticking while the box is open
    EXPECT_EQ(respuesta, vbNo);
    EXPECT_GE(alCerrar, t2);
    EXPECT_FALSE(formas->IsLoaded("FrmCaja"));
}

class FrmSenal : public Form {
public:
    explicit FrmSenal(std::vector<int>& r) : razones(r) { Width = Height = 50; }
    void Form_QueryUnload(int&, int reason) override { razones.push_back(reason); }
    std::vector<int>& razones;
};

TEST_F(QtTest, SigtermUnloadsEveryWindowWithReasonThreeAndSighupWithTwo) {
    for (int senal : {SIGTERM, SIGHUP}) {
        std::vector<int> razones;
        formas->Get<FrmSenal>("FrmA", razones).Show();
        formas->Get<FrmSenal>("FrmB", razones).Show();
        QTimer::singleShot(50, [senal] { std::raise(senal); });
        Corre();
        const int esperada = senal == SIGTERM ? vbAppTaskManager : vbAppWindows;
        EXPECT_EQ(razones, (std::vector<int>{esperada, esperada}));
        EXPECT_TRUE(formas->Loaded().empty());
    }
}

TEST_F(QtTest, KeyColourShapesTheWindowFromItsPicture) {
    const fs::path svg = dir / "fondo.svg";
    std::ofstream(svg) << "<svg xmlns='http://www.w3.org/2000/svg' width='100' height='80'>"
                          "<rect width='100' height='80' fill='#00ffff'/>"
                          "<rect x='10' y='10' width='40' height='30' fill='#ff0000'/></svg>";
    class FrmForma : public Form {};
    auto& f = formas->Get<FrmForma>("FrmForma");
    f.Picture = svg.string();
    f.Transparenta(ColorCian);
    f.Show();
    QWidget* w = qt->Ventana(f);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(f.Width, 100);  // taken from the picture
    EXPECT_EQ(f.Height, 80);
    const QRegion m = w->mask();
    EXPECT_FALSE(m.isEmpty());
    EXPECT_TRUE(m.contains(QPoint(20, 20)));
    EXPECT_FALSE(m.contains(QPoint(80, 70)));
    formas->Unload(f);
}

// What a test driving the program through the window system finds controls
// by: each loaded form's file, with the widgets' rectangles as they are now,
// kept up to date and gone with the form.
TEST_F(QtTest, PublishesEachFormsWindowAndControlsWhileItIsLoaded) {
    const fs::path carpeta = dir / "geometria";
    std::vector<int> razones;
    auto& antes = formas->Get<FrmSenal>("FrmAntes", razones);  // loaded before the hook is on
    qt->PublicaGeometria(carpeta);
    const auto publicada = [&](const char* forma) { return soporte::LeeVentanaPublicada(soporte::Lee(carpeta / forma)); };
    ASSERT_TRUE(publicada("FrmAntes").has_value());
    EXPECT_FALSE(publicada("FrmAntes")->visible);

    auto& f = formas->Get<FrmCaja>("FrmCaja");
    f.Show();
    auto v = publicada("FrmCaja");
    ASSERT_TRUE(v.has_value());
    EXPECT_TRUE(v->visible);
    EXPECT_EQ(v->ancho, 200);
    EXPECT_EQ(v->alto, 100);
    const soporte::ControlPublicado* boton = v->Control("CmdPregunta");
    ASSERT_NE(boton, nullptr);
    EXPECT_TRUE(boton->visible && boton->habilitado);
    EXPECT_EQ(std::vector<int>({boton->caja.x, boton->caja.y, boton->caja.ancho, boton->caja.alto}),
              std::vector<int>({10, 10, 100, 30}));
    ASSERT_NE(v->Control("TxtNombre"), nullptr);

    // The program moves one control, disables it and hides another.
    f.Ctl("CmdPregunta").Left = 60;
    f.Ctl("CmdPregunta").Enabled = false;
    f.Ctl("TxtNombre").Visible = false;
    formas->DoEvents();
    v = publicada("FrmCaja");
    ASSERT_TRUE(v.has_value());
    boton = v->Control("CmdPregunta");
    ASSERT_NE(boton, nullptr);
    EXPECT_EQ(boton->caja.x, 60);
    EXPECT_FALSE(boton->habilitado);
    EXPECT_FALSE(v->Control("TxtNombre")->visible);

    f.Hide();
    EXPECT_FALSE(publicada("FrmCaja")->visible);
    formas->Unload(f);
    formas->Unload(antes);
    EXPECT_FALSE(fs::exists(carpeta / "FrmCaja"));
    EXPECT_FALSE(fs::exists(carpeta / "FrmAntes"));
}

}  // namespace

namespace {

class FrmArrastre : public Form {
public:
    FrmArrastre() {
        Left = 100;
        Top = 100;
        Width = 200;
        Height = 100;
        auto& img = AddControl(Imagen("ImgDigito", 150, 10, 33, 45));
        img.Drag = true;
        AddControl(Imagen("ImgFijo", 100, 10, 33, 45));
    }
    void Form_Click() override { ++clics; }
    int clics = 0;
};

void Raton(QWidget* w, QEvent::Type tipo, QPoint local, Qt::MouseButtons botones) {
    QMouseEvent e(tipo, QPointF(local), QPointF(w->mapToGlobal(local)), Qt::LeftButton, botones, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

TEST_F(QtTest, DragByBackgroundOrByADragControlAndClickWithoutMoving) {
    auto& f = formas->Get<FrmArrastre>("FrmArrastre");
    f.Show();
    QWidget* w = qt->Ventana(f);
    ASSERT_NE(w, nullptr);

    Raton(w, QEvent::MouseButtonPress, {5, 5}, Qt::LeftButton);
    Raton(w, QEvent::MouseMove, {35, 25}, Qt::LeftButton);
    Raton(w, QEvent::MouseButtonRelease, {35, 25}, Qt::NoButton);
    EXPECT_EQ(f.Left, 130);
    EXPECT_EQ(f.Top, 120);
    EXPECT_EQ(f.clics, 0);

    Raton(w, QEvent::MouseButtonPress, {5, 5}, Qt::LeftButton);
    Raton(w, QEvent::MouseButtonRelease, {5, 5}, Qt::NoButton);
    EXPECT_EQ(f.clics, 1);

    QWidget* digito = qt->ControlWidget(f, "ImgDigito");
    Raton(digito, QEvent::MouseButtonPress, {2, 2}, Qt::LeftButton);
    Raton(digito, QEvent::MouseMove, {12, 2}, Qt::LeftButton);
    Raton(digito, QEvent::MouseButtonRelease, {12, 2}, Qt::NoButton);
    EXPECT_EQ(f.Left, 140);

    QWidget* fijo = qt->ControlWidget(f, "ImgFijo");
    Raton(fijo, QEvent::MouseButtonPress, {2, 2}, Qt::LeftButton);
    Raton(fijo, QEvent::MouseMove, {22, 2}, Qt::LeftButton);
    Raton(fijo, QEvent::MouseButtonRelease, {22, 2}, Qt::NoButton);
    EXPECT_EQ(f.Left, 140);  // a picture without Drag does not move the window
    formas->Unload(f);
}

}  // namespace

// A candidate whose desktop speaks Spanish writes decimals with ",": the
// backend must leave the C library reading and printing numbers with ".".
TEST(QtLocale, NumbersKeepTheDecimalPointUnderACommaLocale) {
    const soporte::CarpetaTemporal carpeta("tervoxa-loc");
    const fs::path& dir = carpeta.Ruta();
    std::string orden = "localedef -i es_ES -f UTF-8 '" + (dir / "es_ES.UTF-8").string() + "' >/dev/null 2>&1";
    // As the desktop session sets it; Qt reads it when the application starts.
    if (std::system(orden.c_str()) != 0 || (::setenv("LOCPATH", dir.c_str(), 1), false) ||
        (::setenv("LC_ALL", "es_ES.UTF-8", 1), false) || !std::setlocale(LC_ALL, "es_ES.UTF-8")) {
        ::unsetenv("LOCPATH");
        ::unsetenv("LC_ALL");
        GTEST_SKIP() << "no Spanish locale can be built here";
    }
    ASSERT_EQ(std::string(std::localeconv()->decimal_point), ",");
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    { BackendQt b(g_argc, g_argv); }
    EXPECT_DOUBLE_EQ(std::strtod("1.5", nullptr), 1.5);
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.17g", 2.25);
    EXPECT_STREQ(buf, "2.25");
    std::setlocale(LC_ALL, "C");
    ::unsetenv("LOCPATH");
    ::unsetenv("LC_ALL");
}
