// What the presentation editor keeps of a slide show's pen: item 22 asks the
// candidate to circle a text with the pen during the show and keep the
// strokes. Played here as a person plays it, in the real editor on a virtual
// display: the show started, the pen taken from the show's own context menu,
// a ring drawn with the mouse around the text, the show ended; the
// presentation is then saved as the program saves it at "Evaluar" and
// graded. The editor keeps nothing of the strokes: the test fails, and the
// item can come back into the draw, the day it keeps them.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/host_editor.hpp"
#include "office/editor/sesion.hpp"
#include "slides/prueba_diapo.hpp"
#include "support/archivos.hpp"
#include "support/escritorio_virtual.hpp"
#include "support/sistema.hpp"

namespace {

using namespace prueba_diapo;
using namespace std::chrono_literals;
namespace soporte = tervoxa::soporte;

// The shapes of item 22's scenario on slide 3, its text "Plan de
// lanzamiento" the second of them.
constexpr long kFormasDeLaDiapositiva3 = 7;

TEST(PlumaDelPase, ElEditorNoConservaLosTrazosDelPase) {
    for (const char* p : {"Xvfb", "openbox", "xdotool", "import", "convert"})
        if (!soporte::EnElPath(p)) GTEST_SKIP() << p << " no está instalado";
    if (!soporte::HaySoffice()) GTEST_SKIP() << "soffice o python3-uno no están instalados";
    soporte::CarpetaTemporal dir("tervoxa-pluma");
    dir.ConservaSiFalla();
    soporte::EscritorioVirtual e(fs::path(TERVOXA_BUILD_DIR) / "e2e-shots" / "PlumaDelPase", dir / "geometria");
    if (!e.Disponible()) GTEST_SKIP() << "Xvfb u openbox no arrancan";

    // The scenario as the program prepares it, and where its text lies.
    const fs::path escenario = dir / "PC03Q22.pptx";
    double anchoDiapo = 0, altoDiapo = 0, izq = 0, arriba = 0, ancho = 0, alto = 0;
    {
        BancoDiapo b;
        b.Escenario(22);
        diapo::Presentation& p = b.Presentacion();
        anchoDiapo = p.PageSetup().SlideWidth();
        altoDiapo = p.PageSetup().SlideHeight();
        diapo::Shapes formas = p.Slides().Item(3).Shapes();
        ASSERT_EQ(formas.Count(), kFormasDeLaDiapositiva3);
        const diapo::Shape texto = formas.Item(2);
        ASSERT_EQ(texto.TextFrame().TextRange().Text(), "Plan de lanzamiento");
        izq = texto.Left();
        arriba = texto.Top();
        ancho = texto.Width();
        alto = texto.Height();
        p.SaveAs(escenario);
    }

    // The editor on the virtual display, as the program starts it.
    ASSERT_EQ(::setenv("DISPLAY", e.Display().c_str(), 1), 0);
    ASSERT_EQ(::setenv("SAL_USE_VCLPLUGIN", "gen", 1), 0);
    editor::OpcionesSesion o;
    o.perfil = dir / "perfil";
    motor::SesionLibreOffice sesion(o, ".pptx");
    sesion.Abre(escenario);
    std::string ventana;
    ASSERT_TRUE(soporte::EsperaQue([&] {
        const std::vector<std::string> v = e.Busca("--name " + soporte::Comillas("PC03Q22.*Impress"));
        if (!v.empty()) ventana = v.front();
        return !ventana.empty();
    }, 60s)) << e.Inventario("sin-editor");
    ASSERT_TRUE(e.Enfoca(ventana, 30s));
    std::this_thread::sleep_for(1500ms);
    e.Foto("editor");

    // The show from the start, on to slide 3; the pen from its context menu
    // (Siguiente, Anterior, Ir a diapositiva, then the pen).
    e.Teclas("F5", 3s);
    e.Teclas("Next", 1s);
    e.Teclas("Next", 1500ms);
    e.Foto("pase-diapositiva-3");
    const int anchoPantalla = 1280, altoPantalla = 1024;
    e.Xdo("mousemove " + std::to_string(anchoPantalla - 60) + " " + std::to_string(altoPantalla - 60) + " click 3");
    std::this_thread::sleep_for(1s);
    e.Foto("menu-del-pase");
    e.Teclas("Down Down Down Down Return", 1s);

    // A ring around the text, the slide fitted to the screen as the show
    // fits it.
    const double escala = std::min(anchoPantalla / anchoDiapo, altoPantalla / altoDiapo);
    const double x0 = (anchoPantalla - anchoDiapo * escala) / 2, y0 = (altoPantalla - altoDiapo * escala) / 2;
    const double cx = x0 + (izq + ancho / 2) * escala, cy = y0 + (arriba + alto / 2) * escala;
    const double rx = (ancho / 2 + 12) * escala, ry = (alto / 2 + 10) * escala;
    const auto punto = [&](int i) {
        const double t = i * 2 * M_PI / 48;
        return std::pair<long, long>(std::lround(cx + rx * std::cos(t)), std::lround(cy + ry * std::sin(t)));
    };
    const auto mueve = [&](int i) {
        e.Xdo("mousemove " + std::to_string(punto(i).first) + " " + std::to_string(punto(i).second));
    };
    mueve(0);
    std::this_thread::sleep_for(300ms);
    e.Xdo("mousedown 1");
    for (int i = 1; i <= 48; ++i) {
        mueve(i);
        std::this_thread::sleep_for(20ms);
    }
    e.Xdo("mouseup 1");
    std::this_thread::sleep_for(1s);
    // The pen's click ends on the next slide: back to the ring, which is on
    // the screen (the pen drew: the ring's rightmost point is not white).
    e.Teclas("Prior", 1500ms);
    e.Foto("trazo");
    const std::string color =
        soporte::Salida("DISPLAY=" + e.Display() + " import -window root png:- 2>/dev/null | convert png:- -format '%[pixel:p{" +
                        std::to_string(punto(0).first) + "," + std::to_string(punto(0).second) + "}]' info:- 2>/dev/null");
    ASSERT_FALSE(color.empty());
    EXPECT_TRUE(color != "white" && color.find("255,255,255") == std::string::npos) << "la pluma no trazó: " << color;

    // The show ended; the presentation saved as the program saves it.
    e.Teclas("Escape", 2s);
    e.Foto("fin-del-pase");
    const std::vector<editor::DocumentoEditor> docs = sesion.Documentos();
    ASSERT_EQ(docs.size(), 1u);
    EXPECT_FALSE(docs.front().modificado) << "el pase cambió la presentación";
    const fs::path copia = dir / "copia.pptx";
    sesion.GuardaCopia(docs.front(), copia);
    sesion.Termina();

    BancoDiapo b;
    b.Escenario(22);
    b.App().Close(b.Presentacion());
    b.App().Open(copia);
    diapo::Shapes formas = b.Presentacion().Slides().Item(3).Shapes();
    EXPECT_EQ(formas.Count(), kFormasDeLaDiapositiva3);
    for (long i = 1; i <= formas.Count(); ++i) EXPECT_NE(formas.Item(i).Type(), diapo::msoInkComment) << i;
    const soporte::Calificacion r = b.Califica(22, 1);
    EXPECT_EQ(r.puntaje, 0);
    EXPECT_EQ(r.Diagnostico(1), std::string(diapocal::kSinResolver));
}

}  // namespace
