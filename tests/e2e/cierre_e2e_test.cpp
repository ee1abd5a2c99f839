// The candidate closes the editor's window in the middle of an item: with
// the workbook window's close box, then with Alt+F4. The editor stays
// running without the workbook, and "Evaluar" then grades nothing: the same
// item opens again in a new editor. One program run for both ways; the
// harness is the shared end-to-end one (support/prueba_e2e.hpp).
#include <filesystem>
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
    CierreE2E() : PruebaE2E({HOJALEN_E2E, "LibreOffice Calc", "TERVOXA", "MSODBExcel.accdb"}) {}

    // The item's window closes in the editor, which keeps running.
    void Cierra(const std::string& como, const std::function<void()>& cierra) {
        SCOPED_TRACE(como);
        const std::string pid = editor_.substr(editor_.find('/') + 1);
        cierra();
        ASSERT_TRUE(soporte::EsperaQue([&] { return VentanaEditor().empty(); }, 30s))
            << "la ventana del reactivo sigue abierta\n" << escritorio_->Inventario("sin-cerrar-" + como);
        std::this_thread::sleep_for(1s);
        ASSERT_TRUE(soporte::EsperaQue([&] { return VentanaEditor().empty(); }, 1s));
        ASSERT_TRUE(std::filesystem::exists("/proc/" + pid)) << "el editor terminó: no es el caso que se prueba";
        escritorio_->Foto("cerrado-" + como);
    }
};

TEST_F(CierreE2E, CerrarLaVentanaDelEditorReabreElReactivoSinCalificar) {
    HastaLaPrueba("Entrenamiento");
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(orden_.size(), 4u);

    Cierra("boton", [&] { escritorio_->CierraConSuBoton(ventanaEditor_); });
    ASSERT_FALSE(HasFatalFailure());
    Evalua("reabierto-tras-boton");
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(Evaluados().empty());

    Cierra("alt-f4", [&] {
        ASSERT_TRUE(EnfocaEditor());
        escritorio_->Teclas("alt+F4");
    });
    ASSERT_FALSE(HasFatalFailure());
    Evalua("reabierto-tras-alt-f4");
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(Evaluados().empty());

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
