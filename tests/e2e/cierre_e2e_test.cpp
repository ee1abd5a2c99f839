// The candidate closes the editor's window in the middle of an item: with
// the workbook window's close box, then with Alt+F4. The editor stays
// running without the workbook, and "Evaluar" then grades nothing: the same
// item opens again in a new editor. One program run for both ways; the
// harness is the shared end-to-end one (support/prueba_e2e.hpp).
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "engine/motor.hpp"
#include "support/prueba_e2e.hpp"
#include "support/sistema.hpp"

namespace tervoxa::prueba_e2e {
namespace {

using namespace std::chrono_literals;

class CierreE2E : public soporte::PruebaE2E {
protected:
    CierreE2E() : PruebaE2E(soporte::ProgramaE2E::De("hojalen", HOJALEN_E2E)) {}

    // The editor's process, from editor_ ("window/pid").
    std::string PidEditor() const { return editor_.substr(editor_.find('/') + 1); }

    // The item's window closes in the editor and stays closed. (Whether the
    // editor's process is left running is the flow test's to check: the
    // program may run in a process namespace of its own, where the
    // window's process id means another process here.)
    void Cierra(const std::string& como, const std::function<void()>& cierra) {
        SCOPED_TRACE(como);
        cierra();
        ASSERT_TRUE(soporte::EsperaQue([&] { return VentanaEditor().empty(); }, 30s))
            << "la ventana del reactivo sigue abierta\n" << escritorio_->Inventario("sin-cerrar-" + como);
        std::this_thread::sleep_for(1s);
        ASSERT_TRUE(VentanaEditor().empty());
        escritorio_->Foto("cerrado-" + como);
    }
};

TEST_F(CierreE2E, CerrarLaVentanaDelEditorReabreElReactivoSinCalificar) {
    HastaLaPrueba("Entrenamiento");
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(orden_.size(), 4u);

    // Each time the editor left without the item is ended and the item
    // opens in a new one, as when the whole editor is quit.
    std::string pid = PidEditor();
    Cierra("boton", [&] { escritorio_->CierraConSuBoton(ventanaEditor_); });
    ASSERT_FALSE(HasFatalFailure());
    Evalua("reabierto-tras-boton");
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(Evaluados().empty());
    EXPECT_NE(PidEditor(), pid);

    pid = PidEditor();
    Cierra("alt-f4", [&] {
        ASSERT_TRUE(EnfocaEditor());
        escritorio_->Teclas("alt+F4");
    });
    ASSERT_FALSE(HasFatalFailure());
    Evalua("reabierto-tras-alt-f4");
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(Evaluados().empty());
    EXPECT_NE(PidEditor(), pid);

    // The item is still the first: "Evaluar" now grades it and the second opens.
    Evalua("reactivo-2");
    EXPECT_EQ(Evaluados(), std::vector<int>{orden_[0]});
    ClicBarra("CmdEnd");
    ContestaCaja("Tervoxa Nalvora", "cancelar", [this] { ClicBarra("CmdEnd"); });
    ASSERT_FALSE(HasFatalFailure());
    ResultadosYCierre(0);
}

}  // namespace
}  // namespace tervoxa::prueba_e2e
