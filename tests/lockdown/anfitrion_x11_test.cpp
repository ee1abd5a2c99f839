// The termination pass and the main-window lookup on a real display, against
// a real program: a copy of this test binary named as the editor's process
// that opens one window of the editor's spreadsheet class.
#include "lockdown/anfitrion.hpp"

#include <gtest/gtest.h>
#include <xcb/xcb_icccm.h>

#include <filesystem>

#include "support/archivos.hpp"
#include "support/pantalla_virtual.hpp"

namespace {

// When started with TERVOXA_PRUEBA_CLASE set, this binary is the stand-in
// program: one titled top-level window with its process id, until a signal ends it.
int ProgramaConVentana() {
    const char* clase = std::getenv("TERVOXA_PRUEBA_CLASE");
    if (clase == nullptr) return 0;
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c)) std::_Exit(2);
    xcb_screen_t* s = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    xcb_ewmh_connection_t ewmh;
    if (!xcb_ewmh_init_atoms_replies(&ewmh, xcb_ewmh_init_atoms(c, &ewmh), nullptr)) std::_Exit(3);
    xcb_window_t w = xcb_generate_id(c);
    xcb_create_window(c, XCB_COPY_FROM_PARENT, w, s->root, 50, 50, 400, 300, 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                      s->root_visual, 0, nullptr);
    std::string wmclass = std::string("libreoffice") + '\0' + clase + '\0';
    xcb_icccm_set_wm_class(c, w, static_cast<std::uint32_t>(wmclass.size()), wmclass.data());
    const std::string titulo = "Libro1 - Hoja de cálculo";
    xcb_ewmh_set_wm_name(&ewmh, w, static_cast<std::uint32_t>(titulo.size()), titulo.data());
    xcb_ewmh_set_wm_pid(&ewmh, w, static_cast<std::uint32_t>(::getpid()));
    xcb_map_window(c, w);
    xcb_flush(c);
    for (;;) ::pause();
}
const int kProgramaConVentana = ProgramaConVentana();

}  // namespace

namespace tervoxa::bloqueo {
namespace {

using soporte::EsperaQue;
using soporte::PantallaVirtual;

TEST(AnfitrionX11, EncuentraColocaYTerminaAlAnfitrion) {
    PantallaVirtual pantalla;
    if (!pantalla.Disponible()) GTEST_SKIP() << "Xvfb or openbox is not available";
    auto escritorio = escritorio::AbreEscritorioX11(pantalla.Nombre().c_str());
    ASSERT_NE(escritorio, nullptr);

    const soporte::CarpetaTemporal dir("tervoxa-anfitrion");
    const std::filesystem::path copia = dir / "soffice.bin";
    std::filesystem::copy_file("/proc/self/exe", copia);
    std::filesystem::permissions(copia, std::filesystem::perms::owner_all);
    pid_t hijo = soporte::Lanza({copia.string()}, {"DISPLAY=" + pantalla.Nombre(), "TERVOXA_PRUEBA_CLASE=libreoffice-calc"});
    ASSERT_GT(hijo, 0);

    procesos::ProcesosLinux tabla;
    std::int16_t gbCerrandoAplicacion = 0;
    std::string gsProcedimiento;
    int avisos = 0;
    ControlAnfitrion control(*escritorio, tabla, "Excel", gbCerrandoAplicacion, gsProcedimiento,
                             [&](long, std::string_view, std::string_view, std::string_view, std::int16_t,
                                 std::int16_t, bool) { ++avisos; });

    escritorio::Ventana v = 0;
    ASSERT_TRUE(EsperaQue([&] { return (v = control.IsAppLoad()) != 0 && pantalla.Gestionada(v); }));
    EXPECT_EQ(escritorio->Proceso(v), hijo);
    EXPECT_EQ(control.IsAppLoad(), v);
    EXPECT_EQ(ControlAnfitrion(*escritorio, tabla, "Word", gbCerrandoAplicacion, gsProcedimiento, {}).IsAppLoad(), 0u);

    // What the item preparation does to the host's window.
    const escritorio::Rectangulo r{0, 0, 1280, 1024 - 120};
    escritorio->Coloca(v, r);
    EXPECT_TRUE(EsperaQue([&] { return escritorio->Posicion(v) == r; }));
    escritorio::CambiaEstiloVentana(*escritorio, v, 0x30000, false);
    EXPECT_EQ(escritorio->Estilo(v) & 0x30000u, 0u);

    control.MostrarWindows();  // closing flag not set: nothing ends
    EXPECT_EQ(::waitpid(hijo, nullptr, WNOHANG), 0);

    gbCerrandoAplicacion = -1;
    control.MostrarWindows();
    int estado = 0;
    EXPECT_EQ(::waitpid(hijo, &estado, WNOHANG), hijo);  // gone when the pass returns
    EXPECT_TRUE(WIFSIGNALED(estado) && WTERMSIG(estado) == SIGTERM);
    EXPECT_TRUE(EsperaQue([&] { return control.IsAppLoad() == 0; }));
    control.MostrarWindows();  // nothing left to end, no report
    EXPECT_EQ(avisos, 0);

    if (::waitpid(hijo, nullptr, WNOHANG) == 0) {
        ::kill(hijo, SIGKILL);
        ::waitpid(hijo, nullptr, 0);
    }
}

}  // namespace
}  // namespace tervoxa::bloqueo
