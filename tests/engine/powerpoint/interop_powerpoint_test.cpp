// The presentation window of a real LibreOffice (headless): the view and
// the comment display changed through the editor's own menu commands, read
// back through the session and taken into diapolen's application model as
// the host takes them at "Evaluar"; the user's templates folder of the
// editor's profile. Skipped when soffice or python3-uno is
// missing.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/host_editor.hpp"
#include "engine/powerpoint/mazos_prueba.hpp"
#include "engine/programa.hpp"
#include "engine/powerpoint/powerpoint.hpp"
#include "office/editor/sesion.hpp"
#include "office/slides/presentacion_de_prueba.hpp"
#include "runtime/error.hpp"
#include "support/archivos.hpp"
#include "support/errores.hpp"
#include "support/programa.hpp"
#include "support/sistema.hpp"

namespace {

using namespace tervoxa;
namespace fs = std::filesystem;
namespace pp = tervoxa::motor::powerpoint;

class InteropPowerPoint : public ::testing::Test {
protected:
    void SetUp() override {
        if (!soporte::HaySoffice()) GTEST_SKIP() << "soffice o python3-uno no están instalados";
        editor::OpcionesSesion o;
        o.sinPantalla = true;
        sesion.emplace(o, ".pptx");
    }
    editor::SesionEditor& Editor() { return sesion->Editor(); }
    void AbreMazo() {
        const auto ruta = dir.Escribe("PC03Q09.ppt", prueba::PresentacionBytes(prueba::PresentacionAMano{}));
        sesion->Abre(ruta);
    }

    soporte::CarpetaTemporal dir{"tervoxa_interop_powerpoint"};
    std::optional<motor::SesionLibreOffice> sesion;
};

// Each menu command played in order on one window, and the window as the
// session reads it after it: the view, its active pane, the comments (none
// where the view has no comment display).
TEST_F(InteropPowerPoint, LaVistaYLosComentariosSeLeenComoLosDejaElMenu) {
    AbreMazo();
    struct Caso {
        const char* comando;  // nullptr: the window as it opens
        long vista, panel;
        std::optional<bool> comentarios;
    };
    const Caso casos[] = {
        {nullptr, pp::ppViewNormal, pp::ppViewThumbnails, true},
        {".uno:ShowAnnotations", pp::ppViewNormal, pp::ppViewThumbnails, false},
        {".uno:LeftPaneImpress", pp::ppViewNormal, pp::ppViewSlide, false},
        {".uno:LeftPaneImpress", pp::ppViewNormal, pp::ppViewThumbnails, false},
        {".uno:DiaMode", pp::ppViewSlideSorter, pp::ppViewSlideSorter, std::nullopt},
        {".uno:NotesMode", pp::ppViewNotesPage, pp::ppViewNotesPage, false},
        {".uno:OutlineMode", pp::ppViewOutline, pp::ppViewOutline, std::nullopt},
        {".uno:SlideMasterPage", pp::ppViewSlideMaster, pp::ppViewSlideMaster, false},
        {".uno:NormalMultiPaneGUI", pp::ppViewNormal, pp::ppViewThumbnails, false},
        {".uno:ShowAnnotations", pp::ppViewNormal, pp::ppViewThumbnails, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.comando ? c.comando : "al abrir");
        if (c.comando) Editor().OrdenPresentacion(c.comando);
        const std::optional<editor::VistaDePresentacion> v = Editor().VistaPresentacion();
        ASSERT_TRUE(v.has_value());
        EXPECT_EQ(v->vista, c.vista);
        EXPECT_EQ(v->panel, c.panel);
        EXPECT_EQ(v->comentarios, c.comentarios);
    }
    // Only the editor's own commands go to the window.
    EXPECT_EQ(soporte::NumeroDeError([&] { Editor().OrdenPresentacion("macro:///Standard.Module1.Main"); }),
              err::DefinidoPorAplicacion);
}

TEST_F(InteropPowerPoint, SinPresentacionNoHayVistaYElModeloConservaLaSuya) {
    EXPECT_FALSE(Editor().VistaPresentacion().has_value());
    EXPECT_EQ(soporte::NumeroDeError([&] { Editor().OrdenPresentacion(".uno:DiaMode"); }), err::SubindiceFueraDeRango);
    pp::AplicacionDiapositivas a;
    a.ViewType = pp::ppViewOutline;
    a.ActivePaneViewType = pp::ppViewOutline;
    a.DisplayComments = 0;
    pp::ModeloDiapositivas::TomaAjustes(a, *sesion);
    EXPECT_EQ(a.ViewType, pp::ppViewOutline);
    EXPECT_EQ(a.ActivePaneViewType, pp::ppViewOutline);
    EXPECT_EQ(a.DisplayComments, 0);
}

// The templates folder put in the editor's profile is the one it stores
// templates in; the profile's own is not. Its template dialogs list from it
// (a template installed there is offered) and no longer from the profile's.
TEST_F(InteropPowerPoint, LaCarpetaDePlantillasEsLaQueSeLeDa) {
    const fs::path propia = Editor().CarpetaPlantillas();
    const fs::path nuestra = dir / "Plantillas";
    fs::create_directories(nuestra);
    Editor().CarpetaPlantillas(nuestra);
    EXPECT_EQ(Editor().CarpetaPlantillas(), nuestra);
    EXPECT_NE(propia, nuestra);
    const std::vector<fs::path> listadas = Editor().CarpetasDePlantillas();
    EXPECT_NE(std::find(listadas.begin(), listadas.end(), nuestra), listadas.end());
    EXPECT_EQ(std::find(listadas.begin(), listadas.end(), propia), listadas.end());
}

// Item 31's editor as the host starts and seeds it: its template dialogs
// list our templates folder, where the item's template was installed.
TEST(InteropPowerPointHost, ElEditorDelReactivo31OfreceLaPlantilla) {
    if (!soporte::HaySoffice()) GTEST_SKIP() << "soffice o python3-uno no están instalados";
    prueba_pp::RegistraRecursos();
    soporte::OpcionesPrograma op;
    op.host = HostDiapolen();
    op.prefijo = "tervoxa_interop_plantilla";
    op.unidades = true;
    soporte::ProgramaSinPantalla programa(std::move(op));
    programa.CreaMisDocumentos();
    motor::ServiciosHost s;
    s.AbreEditor = [] {
        editor::OpcionesSesion o;
        o.sinPantalla = true;
        return std::unique_ptr<motor::SesionDocumentos>(std::make_unique<motor::SesionLibreOffice>(o, ".pptx"));
    };
    pp::HostPowerPoint host(*programa.ctx, std::move(s));
    motor::MotorSinVentana m(host);
    host.Conecta(m);
    host.AbrePowerPoint();
    host.AbreEscenario(31, 1, "Vacia");
    ASSERT_TRUE(programa.h->Cajas().empty()) << programa.h->Cajas().back().texto;
    ASSERT_TRUE(fs::exists(host.Plantilla()));
    auto* lo = dynamic_cast<motor::SesionLibreOffice*>(host.Sesion());
    ASSERT_NE(lo, nullptr);
    const std::vector<fs::path> listadas = lo->Editor().CarpetasDePlantillas();
    EXPECT_NE(std::find(listadas.begin(), listadas.end(), fs::absolute(host.CarpetaPlantillas()).lexically_normal()),
              listadas.end());
    host.TerminaHost();
}

// The host's sync at "Evaluar": the slide sorter and the comment display
// reach the model's application; a view without comment display leaves the
// model's as it was.
TEST_F(InteropPowerPoint, LaSincronizacionLlevaLaVentanaDelEditorAlModelo) {
    AbreMazo();
    pp::AplicacionDiapositivas a;
    Editor().OrdenPresentacion(".uno:ShowAnnotations");
    pp::ModeloDiapositivas::TomaAjustes(a, *sesion);
    EXPECT_EQ(a.ViewType, pp::ppViewNormal);
    EXPECT_EQ(a.ActivePaneViewType, pp::ppViewThumbnails);
    EXPECT_EQ(a.DisplayComments, 0);

    Editor().OrdenPresentacion(".uno:ShowAnnotations");
    Editor().OrdenPresentacion(".uno:DiaMode");
    a.DisplayComments = 0;
    pp::ModeloDiapositivas::TomaAjustes(a, *sesion);
    EXPECT_EQ(a.ViewType, pp::ppViewSlideSorter);
    EXPECT_EQ(a.ActivePaneViewType, pp::ppViewSlideSorter);
    EXPECT_EQ(a.DisplayComments, 0);

    Editor().OrdenPresentacion(".uno:NormalMultiPaneGUI");
    pp::ModeloDiapositivas::TomaAjustes(a, *sesion);
    EXPECT_EQ(a.ViewType, pp::ppViewNormal);
    EXPECT_EQ(a.DisplayComments, -1);
}

}  // namespace
