// diapolen as a candidate uses it: the real program (its end-to-end copy,
// diapolen_e2e) on a virtual X display with a window manager, driven with
// clicks and keys through the X server (xdotool), the candidate's work done
// in the real presentation editor through its own menus and keys. One test
// runs a training test to its cancel, one a simulation to its time-out; both
// end at the results window, write the certificate and leave nothing of the
// run behind.
//
// The copy's bank holds four items: 24 (a line of a list moved first), 28
// (two slides swapped in the slide sorter, which is left as the view) and 47
// (the comments hidden), the last two graded on what the editor's window
// shows at "Evaluar", not on the saved file; and 31, which opens no
// presentation and installs a template of its own for the candidate.
#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "engine/motor.hpp"
#include "support/prueba_e2e.hpp"

namespace tervoxa::prueba_e2e {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using soporte::Geometria;

constexpr const char* kTitulo = "Tervoxa Nalvora";
constexpr int kPlantilla = 31;

class DiapolenE2E : public soporte::PruebaE2E {
protected:
    DiapolenE2E() : PruebaE2E(soporte::ProgramaE2E::De("diapolen", DIAPOLEN_E2E)) {}

    fs::path Plantilla() const { return dirPrograma_ / "Plantillas" / "PlantillaTQ.potx"; }
    // Item 31 is on: the bar up, no presentation open, its template in place.
    std::function<bool()> ConPlantilla() {
        return [this] { return fs::exists(Plantilla()); };
    }

    // The item's solution through the editor's own interface, keys only (the
    // editor's window holds the focus, its slide view the keyboard); a menu
    // is opened with Alt and its letter, then the arrows go to the entry.
    void Resuelve(int item) {
        soporte::EscritorioVirtual& e = *escritorio_;
        ASSERT_TRUE(EnfocaEditor()) << "el editor no toma el foco para el reactivo " << item;
        std::this_thread::sleep_for(500ms);
        switch (item) {
            case 24:
                // Slide 2; its list's text box (the second object: Tab Tab)
                // in text edit, the cursor on its fourth line, Embarques;
                // then three times Formato > Listas > Subir. (Its keys,
                // Alt+Shift+Up, are the window manager's.)
                e.Teclas("Next", 800ms);
                e.Teclas("Tab Tab Return", 500ms);
                e.Teclas("ctrl+Home", 300ms);
                e.Teclas("Down Down Down");
                for (int i = 0; i < 3; ++i) {
                    e.Teclas("alt+f", 400ms);
                    e.Teclas("Down Down Down Right", 400ms);
                    e.Teclas("Up Return", 400ms);
                }
                break;
            case 28:
                // Slide 3 the current one, then Ver > Organizador de
                // diapositivas and Diapositiva > Mover > Diapositiva hacia
                // arriba (Alt+Shift+Page Up).
                e.Teclas("Next", 500ms);
                e.Teclas("Next", 500ms);
                e.Teclas("alt+v", 400ms);
                e.Teclas("Down Down Down Return", 2s);
                e.Teclas("alt+shift+Prior");
                break;
            case 47:
                // Ver > Comentarios.
                e.Teclas("alt+v", 400ms);
                e.Teclas("m");
                break;
            default:
                FAIL() << "sin solución para el reactivo " << item;
        }
        std::this_thread::sleep_for(1s);
        e.Foto("resuelto-" + std::to_string(item));
    }

    // The exercise window as the candidate meets it: the bar along the
    // bottom of the screen, the editor above it, the clock and the item
    // counters beside the editor, above the bar.
    void CompruebaVentanas() {
        const Geometria b = Geo(Barra());
        EXPECT_EQ(b.y + b.alto, altoPantalla_);
        EXPECT_EQ(b.ancho, anchoPantalla_);
        const Geometria ed = escritorio_->Marco(ventanaEditor_);
        EXPECT_LE(ed.y + ed.alto, b.y + 2);
        for (const char* forma : {"FrmReloj", "FrmEjercicios"}) {
            SCOPED_TRACE(forma);
            const std::string id = escritorio_->Ventana(forma);
            ASSERT_FALSE(id.empty()) << "no se ve";
            const Geometria g = Geo(id);
            EXPECT_GE(g.x + 2, ed.x + ed.ancho) << "encima del editor";
            EXPECT_LE(g.x + g.ancho, anchoPantalla_);
            EXPECT_LE(g.y + g.alto, b.y);
        }
    }

    // What item 31 leaves: neither its template nor the template's source.
    void SinPlantilla() {
        EXPECT_FALSE(fs::exists(Plantilla()));
        EXPECT_FALSE(fs::exists(dirPrograma_ / "PlantillaTQ.ppt"));
    }
};

// Training, the four items in their fixed order 28, 31, 24, 47: item 28
// sent to the end; item 31 restarted (its template installed again) and
// sent to the end; 24 and 47 solved; in the end pass 28 solved, and the
// candidate cancels on item 31, left undone. Three of four rows right: 750.
TEST_F(DiapolenE2E, EntrenamientoResueltoEnviadoAlFinalReiniciadoYCancelado) {
    HastaLaPrueba("Entrenamiento");
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(orden_, (std::vector<int>{28, kPlantilla, 24, 47})) << "el sorteo fijo cambió";
    CompruebaVentanas();

    ClicBarra("CmdSkip");
    ContestaCaja(std::string(motor::kTituloRestablecer), "enviar-al-final", [this] { ClicBarra("CmdSkip"); });
    EsperaItem("reactivo-2", {}, ConPlantilla());
    // The restart installs the template again.
    std::error_code ec;
    const fs::file_time_type instalada = fs::last_write_time(Plantilla(), ec);
    ASSERT_FALSE(ec) << "sin plantilla del reactivo 31";
    ClicBarra("CmdReset");
    ContestaCaja(std::string(motor::kTituloRestablecer), "reiniciar", [this] { ClicBarra("CmdReset"); });
    EsperaItem("reiniciado-2", {}, [&] {
        std::error_code e;
        const fs::file_time_type t = fs::last_write_time(Plantilla(), e);
        return !e && t != instalada;
    });
    ClicBarra("CmdSkip");
    ContestaCaja(std::string(motor::kTituloRestablecer), "", [this] { ClicBarra("CmdSkip"); });
    EsperaItem("reactivo-3");
    Resuelve(orden_[2]);
    Evalua("reactivo-4");
    Resuelve(orden_[3]);
    Evalua("ronda-final-1");
    Resuelve(orden_[0]);
    Evalua("ronda-final-2", ConPlantilla());
    ClicBarra("CmdEnd");
    ContestaCaja(kTitulo, "cancelar", [this] { ClicBarra("CmdEnd"); });
    ASSERT_FALSE(HasFatalFailure());
    ResultadosYCierre(750);
    SinPlantilla();
}

// Simulation, items 28 and 31: the first solved, then the clock runs out on
// the second, whose template goes with the test. One of two rows right: 500.
TEST_F(DiapolenE2E, SimulacionSeAgotaElTiempo) {
    HastaLaPrueba("Simulador");
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(orden_, (std::vector<int>{28, kPlantilla})) << "el sorteo fijo cambió";
    SimulacionAgotada([this](int item) { Resuelve(item); }, std::chrono::seconds(TERVOXA_PRUEBAS_E2E_SEGUNDOS),
                      ConPlantilla());
    SinPlantilla();
}

}  // namespace
}  // namespace tervoxa::prueba_e2e
