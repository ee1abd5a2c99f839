// hojalen's host adapter with the real editor on a virtual display: the
// scenario's window sits above the exercise bar without minimize / maximize
// boxes, and the editor is gone after the item. Skipped without Xvfb,
// openbox, soffice or python3-uno.
#include <signal.h>

#include <cerrno>
#include <cstdlib>

#include "engine/excel/banco_excel.hpp"
#include "engine/host_editor.hpp"
#include "support/pantalla_virtual.hpp"

namespace prueba_excel {
namespace {

TEST_F(BancoExcel, LaVentanaDelEditorQuedaSobreLaBarraYBloqueada) {
    if (!soporte::HaySoffice()) GTEST_SKIP() << "soffice o python3-uno no están instalados";
    soporte::PantallaVirtual pantalla;
    if (!pantalla.Disponible()) GTEST_SKIP() << "Xvfb u openbox no están disponibles";
    std::shared_ptr<escritorio::Escritorio> x11 = escritorio::AbreEscritorioX11(pantalla.Nombre().c_str());
    ASSERT_NE(x11, nullptr);
    const char* antes = std::getenv("DISPLAY");
    const std::string displayAntes = antes ? antes : "";
    ::setenv("DISPLAY", pantalla.Nombre().c_str(), 1);

    motor::ServiciosHost s;
    s.escritorio = x11;
    s.esperaVentanaMs = 60000;
    s.AbreEditor = motor::FabricaEditor(editor::OpcionesSesion{});
    ctx->giAnchoPantalla = 1280;
    ctx->giAltoPantalla = 1024;
    host = std::make_unique<ex::HostExcel>(*ctx, s);
    motor = std::make_unique<MotorFalso>(*host);
    host->Conecta(*motor);
    host->AbreAplicacion();
    host->AbreEscenario(2, 1, "EC07Q02");
    if (antes) ::setenv("DISPLAY", displayAntes.c_str(), 1);
    else ::unsetenv("DISPLAY");
    ASSERT_EQ(Bitacora(), "");

    const escritorio::Ventana v = host->VentanaPrincipal();
    ASSERT_NE(v, 0u);
    EXPECT_EQ(x11->Estilo(v) & motor::kBotonesVentana, 0u);
    EXPECT_TRUE(soporte::EsperaQue([&] {
        auto r = x11->Posicion(v);
        return r && *r == escritorio::Rectangulo{0, 0, 1280 - tervoxa::kAnchoColumnaLateral, 1024 - 120};
    }, std::chrono::seconds(10)))
        << x11->Posicion(v)->x << "," << x11->Posicion(v)->y << " " << x11->Posicion(v)->ancho << "x"
        << x11->Posicion(v)->alto;

    const int pid = *host->Sesion()->Pid();
    host->CierraEscenario();
    EXPECT_TRUE(::kill(pid, 0) != 0 && errno == ESRCH);
    EXPECT_FALSE(x11->Existe(v));
}

}  // namespace
}  // namespace prueba_excel
