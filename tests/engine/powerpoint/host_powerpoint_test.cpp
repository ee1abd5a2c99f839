// diapolen's host adapter on the presentation model alone: the presentations
// closed after grading, and each item's scenario preparation as one row of a
// table (what is written, what the model holds, the task text and the form's
// values), with decks built in code and registered as the program's resources.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "core/contexto.hpp"
#include "core/registro/cqueryreg.hpp"
#include "engine/powerpoint/powerpoint.hpp"
#include "engine/programa.hpp"
#include "engine/powerpoint/mazos_prueba.hpp"
#include "platform/desktop/escritorio_falso.hpp"
#include "platform/files/files.hpp"
#include "platform/forms/headless.hpp"
#include "platform/resources/resources.hpp"
#include "runtime/conversion.hpp"
#include "support/editor_falso.hpp"
#include "support/programa.hpp"

namespace {

using namespace tervoxa;
namespace fs = std::filesystem;
namespace pp = tervoxa::motor::powerpoint;
using prueba_pp::Mazo;
using prueba_pp::RegistraRecursos;

soporte::OpcionesPrograma Opciones() {
    soporte::OpcionesPrograma o;
    o.host = HostDiapolen();
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    o.prefijo = std::string(info->test_suite_name()) + "_" + info->name();
    o.unidades = true;
    return o;
}

class HostPowerPoint : public ::testing::Test, public soporte::ProgramaSinPantalla {
protected:
    HostPowerPoint() : ProgramaSinPantalla((RegistraRecursos(), Opciones())) { Nuevo(); }
    ~HostPowerPoint() override {
        host.reset();
        ctx.reset();
        formas.reset();
    }
    // A new host with the window stand-in connected, as the flow starts an item.
    void Nuevo(motor::ServiciosHost servicios = {}) {
        docs = CreaMisDocumentos();
        fs::create_directories(docs / "Mis imágenes");  // as the start-up leaves it
        host = std::make_unique<pp::HostPowerPoint>(*ctx, std::move(servicios));
        motor = std::make_unique<motor::MotorSinVentana>(*host);
        host->Conecta(*motor);
        host->AbrePowerPoint();
    }
    pp::AplicacionDiapositivas& App() { return host->Aplicacion(); }
    std::vector<std::string> Nombres() {
        std::vector<std::string> r;
        for (auto* p : App().Todas()) r.push_back(p->Name());
        return r;
    }
    // Opens a copy of a built deck under `nombre` in the documents folder.
    void AbreComo(const std::string& nombre) {
        const fs::path ruta = docs / nombre;
        std::ofstream(ruta, std::ios::binary) << Mazo(2);
        App().Open(ruta);
    }

    fs::path docs;
    std::unique_ptr<pp::HostPowerPoint> host;
    std::unique_ptr<motor::MotorSinVentana> motor;
};

// "QUIKANIM.PPT" is passed over by position, and every other position closes
// the active presentation, whichever it is; the host stays.
TEST_F(HostPowerPoint, CierraPresentacionesSaltaQuikanimYCierraLaActiva) {
    struct Caso {
        std::vector<std::string> abiertas;  // opened in this order: the last is active
        std::vector<std::string> quedan;
    } casos[] = {
        {{"QUIKANIM.PPT", "PC03Q05.ppt"}, {"QUIKANIM.PPT"}},           // one close
        {{"PC03Q05.ppt", "QUIKANIM.PPT"}, {}},                         // two: the active one first
        {{"PC03Q05.ppt", "Otra.pptx", "Tercera.pptx"}, {}},            // three
        {{"quikanim.ppt", "PC03Q05.ppt", "Otra.pptx"}, {"quikanim.ppt"}},
        {{}, {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.abiertas.size());
        Nuevo();
        for (const auto& n : c.abiertas) AbreComo(n);
        host->CierraPresentaciones();
        EXPECT_EQ(Nombres(), c.quedan);
        EXPECT_TRUE(host->HayAplicacion()) << "the host is not quit";
    }
    // No host: nothing to close, nothing fails.
    host->LiberaAplicacion();
    host->CierraPresentaciones();
    EXPECT_FALSE(host->HayAplicacion());
}

// Each preparation: the scenario written under the item's name, what the
// model holds after it, the task text and the form's values.
TEST_F(HostPowerPoint, CadaPreparacionDejaElEscenarioComoLoRecibeElCandidato) {
    struct Caso {
        int id;
        const char* archivo;
        const char* tarea;               // INST before
        std::vector<std::string> archivos;  // written in the documents folder
        long diapositivas;
        long formasDiapo1;
        long formasDiapo2;
        const char* tareaDespues;
        const char* textoOriginal;       // "" unchanged
        const char* zona1;
    } casos[] = {
        {1, "Sismos", "T", {"PC03Q01.ppt"}, 5, 5, 2, "T", "", ""},
        {5, "Sismos", "DE 65 PUNTOS DE ALTO)", {"PC03Q05.ppt"}, 1, 2, -1, "DE 65 PUNTOS DE ALTO", "", ""},
        {5, "MKT", "ALTO)", {"PC03Q05.ppt"}, 1, 2, -1, "ALTO", "", ""},
        {6, "Estructura KVB", "T", {"PC03Q06.pptx"}, 5, 4, 2, "T", "", ""},
        {7, "Sismos", "LAS VIÑETAS)", {"PC03Q07.ppt"}, 5, 5, 2, "LAS VIÑETAS", "Punto uno", ""},
        {10, "Sismos", "T", {"Datos sísmicos.xls", "PC03Q10.ppt"}, 5, 5, 2, "T", "", ""},
        {11, "Sismos", "T", {"PC03Q11.ppt", "Ventas por zonas.doc"}, 5, 5, 2, "T", "", "ZONAS DE VENTAS"},
        {12, "Sismos", "T", {"Mis imágenes/OFFICELOGO.bmp", "OFFICELOGO.bmp", "PC03Q12.ppt"}, 1, 5, -1, "T", "", ""},
        {22, "MKT", "T", {"PC03Q22.ppt"}, 5, 4, 2, "T", "", ""},
        {27, "Sismos", "T", {"PC03Q27.ppt"}, 5, 5, 0, "T", "", ""},
        {38, "Sismos", "T", {"PC03Q38.ppt", "PC03Q38.pptx"}, 5, 5, 2, "T", "", ""},
        {39, "Sismos", "T", {"PC03Q39.ppt"}, 6, 3, 5, "T", "", ""},
        {51, "Sismos", "AGRGUE UN SMARTART", {"PC03Q51.ppt"}, 6, 0, 5, "AGREGUE UN SMARTART", "", ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::to_string(c.id) + " " + c.archivo + " " + std::to_string(c.formasDiapo1));
        Nuevo();
        motor->INST().Text = c.tarea;
        host->Forma().TextoOriginal = "";
        host->AbreEscenario(static_cast<std::int16_t>(c.id), 1, c.archivo);
        ASSERT_TRUE(h->Cajas().empty()) << h->Cajas().back().texto;
        std::vector<std::string> escritos;
        for (const auto& e : fs::recursive_directory_iterator(docs))
            if (e.is_regular_file()) escritos.push_back(fs::relative(e.path(), docs).generic_string());
        std::sort(escritos.begin(), escritos.end());
        EXPECT_EQ(escritos, c.archivos);
        ASSERT_EQ(App().Count(), 1);
        diapo::Presentation& p = App().ActivePresentation();
        EXPECT_EQ(p.Slides().Count(), c.diapositivas);
        EXPECT_EQ(p.Slides().Item(1).Shapes().Count(), c.formasDiapo1);
        if (c.formasDiapo2 >= 0) {
            EXPECT_EQ(p.Slides().Item(2).Shapes().Count(), c.formasDiapo2);
        }
        EXPECT_EQ(motor->INST().Text, c.tareaDespues);
        EXPECT_EQ(host->Forma().TextoOriginal, c.textoOriginal);
        EXPECT_EQ(host->Forma().msZonas[1], c.zona1);
        EXPECT_EQ(host->Forma().msArchivoEscenario, (c.id < 10 ? "PC03Q0" : "PC03Q") + std::to_string(c.id) + ".ppt");
        // What the editor would open is what the model holds.
        diapo::Presentation guardada(p.FullName());
        EXPECT_EQ(guardada.Slides().Count(), c.diapositivas);
    }
}

// Every start and restart of an item's editor gets the office user the
// start-up wrote; without one the editor keeps its own.
TEST_F(HostPowerPoint, CadaArranqueDelEditorRecibeElUsuarioDeOficina) {
    auto editor = std::make_shared<soporte::EditorFalso>();
    motor::ServiciosHost s;
    s.AbreEditor = [editor] { return soporte::SesionDe(editor); };
    Nuevo(std::move(s));
    host->AbreEscenario(9, 1, "Sismos");
    EXPECT_EQ(editor->ajustes.count("UserName"), 0U);
    {
        const std::string clave = "HKEY_CURRENT_USER\\Software\\Microsoft\\Office\\Common\\";
        cQueryReg r(ctx->Reg());
        r.CreateKey(clave);
        r.SetReg(clave, "UserName", Variant("TERVOXA Nalvora"));
        r.SetReg(clave, "UserInitials", Variant("TQ"));
    }
    for (const char* vez : {"arranque", "reinicio"}) {
        SCOPED_TRACE(vez);
        editor->ajustes.clear();
        host->AbrePowerPoint();
        host->AbreEscenario(9, 1, "Sismos");
        ASSERT_TRUE(h->Cajas().empty()) << h->Cajas().back().texto;
        EXPECT_EQ(CStr(editor->ajustes["UserName"]), "TERVOXA Nalvora");
        EXPECT_EQ(CStr(editor->ajustes["UserInitials"]), "TQ");
    }
}

// The form's values outlive the host instance of their item; a restart
// writes the scenario afresh; items 19 and 21 put slides 3 and 4 on slide
// 1's design.
TEST_F(HostPowerPoint, LosValoresDeLaFormaSobrevivenAlSiguienteReactivo) {
    host->AbreEscenario(7, 1, "Sismos");
    host->AbrePowerPoint();
    host->AbreEscenario(5, 1, "Sismos");
    EXPECT_EQ(host->Forma().TextoOriginal, "Punto uno");
    EXPECT_EQ(host->Forma().msArchivoEscenario, "PC03Q05.ppt");

    // The candidate's changes saved, then the item restarted.
    App().ActivePresentation().Slides().Item(1).Delete();
    App().ActivePresentation().Save();
    host->AbrePowerPoint();
    host->AbreEscenario(1, 1, "Sismos");
    host->AbrePowerPoint();
    host->AbreEscenario(1, 1, "Sismos");
    EXPECT_EQ(App().ActivePresentation().Slides().Count(), 5);

    for (int id : {19, 21}) {
        host->AbrePowerPoint();
        host->AbreEscenario(static_cast<std::int16_t>(id), 1, "Oficentro");
        diapo::Presentation& p = App().ActivePresentation();
        ASSERT_EQ(p.Designs().Count(), 2);
        EXPECT_TRUE(p.Slides().Item(3).Design() == p.Slides().Item(1).Design()) << id;
        EXPECT_TRUE(p.Slides().Item(4).Design() == p.Slides().Item(1).Design()) << id;
        EXPECT_EQ(p.Slides().Item(3).Design().Name(), "Oficina") << "no design is renamed";
    }
}

// Items 20 and 29 save every slide's 15 s advance into the scenario itself.
TEST_F(HostPowerPoint, LosAvancesDe20Y29QuedanGuardadosEnElEscenario) {
    for (int id : {20, 29}) {
        SCOPED_TRACE(id);
        Nuevo();
        host->AbreEscenario(static_cast<std::int16_t>(id), 1, "Sismos");
        ASSERT_TRUE(h->Cajas().empty());
        diapo::Presentation guardada(docs / ("PC03Q" + std::to_string(id) + ".ppt"));
        for (const diapo::Slide& s : guardada.Slides().Range())
            EXPECT_STREQ(guardada.RaizDe(s.Parte()).child("p:transition").attribute("advTm").value(), "15000");
    }
}

// A scenario name is compared exactly: "sismos" writes nothing, and the
// opening fails in a box; so does a scenario the program does not carry,
// the box naming the routine that was running (GeneraRecursos).
TEST_F(HostPowerPoint, UnEscenarioQueNoSeEscribeTerminaEnUnaCaja) {
    for (const char* archivo : {"sismos", "Análisis"}) {
        SCOPED_TRACE(archivo);
        const std::size_t antes = h->Cajas().size();
        Nuevo();
        host->AbreEscenario(5, 1, archivo);
        EXPECT_TRUE(fs::is_empty(docs) || !fs::exists(docs / "PC03Q05.ppt"));
        ASSERT_EQ(h->Cajas().size(), antes + 1);
        EXPECT_NE(h->Cajas().back().texto.find("GeneraRecursos"), std::string::npos) << h->Cajas().back().texto;
        EXPECT_EQ(App().Count(), 0);
    }
}

// Item 22 sends the exercise window (this process's visible windows) behind
// every other one, the editor's included, giving up its place on top; the
// next item's preparation brings it back on top. Hidden windows of ours and
// other programs' windows are not moved, and other items leave the order.
TEST_F(HostPowerPoint, El22PoneLaBarraDetrasDelEditorYElSiguienteLaRestaura) {
    auto e = std::make_shared<escritorio::EscritorioFalso>();
    const int pid = static_cast<int>(::getpid());
    const escritorio::Ventana otra = e->Agrega({.titulo = "Otro", .clase = "Otro", .proceso = pid + 1});
    const escritorio::Ventana editor = e->Agrega({.titulo = "PC03Q", .clase = "PPTFrameClass", .proceso = pid + 1});
    const escritorio::Ventana cortina = e->Agrega({.titulo = "", .clase = "Cortina", .proceso = pid, .visible = false});
    const escritorio::Ventana barra =
        e->Agrega({.titulo = "Ejercicio", .clase = "Barra", .proceso = pid, .encima = true});
    motor::ServiciosHost s;
    s.escritorio = e;
    Nuevo(std::move(s));
    const auto orden = [&] { return e->VentanasSuperiores(); };

    host->AbreEscenario(1, 1, "Sismos");
    ASSERT_TRUE(h->Cajas().empty()) << h->Cajas().back().texto;
    EXPECT_EQ(orden().front(), barra);
    EXPECT_TRUE(e->Datos(barra).encima);

    host->AbrePowerPoint();
    host->AbreEscenario(22, 1, "MKT");
    ASSERT_TRUE(h->Cajas().empty()) << h->Cajas().back().texto;
    EXPECT_EQ(orden(), (std::vector<escritorio::Ventana>{editor, cortina, otra, barra}));
    EXPECT_FALSE(e->Datos(barra).encima);

    // The same item started again keeps it behind; the next one restores it.
    for (const int id : {22, 5}) {
        host->AbrePowerPoint();
        host->AbreEscenario(static_cast<std::int16_t>(id), 1, "MKT");
        ASSERT_TRUE(h->Cajas().empty()) << h->Cajas().back().texto;
    }
    EXPECT_EQ(orden().front(), barra);
    EXPECT_TRUE(e->Datos(barra).encima);
    EXPECT_FALSE(e->Datos(cortina).encima);
}

// Item 31 leaves nothing open and the template in our templates folder; the
// next preparation removes it, and so does the end of the test.
TEST_F(HostPowerPoint, LaPlantillaDel31VivePocoTiempo) {
    host->AbreEscenario(31, 1, "Vacia");
    ASSERT_TRUE(h->Cajas().empty()) << h->Cajas().back().texto;
    EXPECT_EQ(App().Count(), 0);
    const fs::path plantilla = host->Plantilla();
    ASSERT_TRUE(fs::exists(plantilla));
    EXPECT_EQ(plantilla.parent_path(), programa / "Plantillas");
    EXPECT_FALSE(fs::exists(programa / "PlantillaTQ.ppt")) << "the template's source stays in the program folder";
    diapo::Presentation p(plantilla);
    EXPECT_EQ(p.Slides().Count(), 5);

    Nuevo();
    host->AbreEscenario(1, 1, "Sismos");
    EXPECT_FALSE(fs::exists(plantilla));

    host->AbreEscenario(31, 1, "Vacia");
    ASSERT_TRUE(fs::exists(plantilla));
    host.reset();
    EXPECT_FALSE(fs::exists(plantilla)) << "the end of the test takes the template with it";
}

}  // namespace
