/*
 * Brings up an X server and a window manager as child processes, then talks to them over one xcb
 * connection. The constructor works in stages: server, display number, connection, EWMH atoms,
 * manager, probe window. It returns early when a stage before the manager fails, which leaves
 * listo_ false and the destructor to release what was started. The window methods use conexion_
 * and ewmh_ unchecked, so call them only when Disponible() is true.
 */
#include "support/pantalla_virtual.hpp"

#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb_icccm.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <thread>

extern char** environ;

namespace tervoxa::soporte {

pid_t Lanza(const std::vector<std::string>& args, const std::vector<std::string>& entorno) {
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) env.emplace_back(*e);
    for (const auto& x : entorno) {
        auto igual = x.find('=');
        // The comparison takes in the '=', so for "DISPLAY=:5" the first 8 characters must match:
        // an inherited "DISPLAY=:0" goes, while a longer name that merely starts with DISPLAY
        // stays.
        std::erase_if(env, [&](const std::string& y) { return y.compare(0, igual + 1, x, 0, igual + 1) == 0; });
        env.push_back(x);
    }
    // These arrays hold raw pointers into a and env, so neither may change once the pointers are
    // taken. Both lists must end in a null pointer for posix_spawnp.
    std::vector<char*> argv, envp;
    std::vector<std::string> a = args;
    for (auto& s : a) argv.push_back(s.data());
    argv.push_back(nullptr);
    for (auto& s : env) envp.push_back(s.data());
    envp.push_back(nullptr);
    pid_t pid = -1;
    if (::posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), envp.data()) != 0) return -1;
    return pid;
}

// The pid is set to -1 once the child is reaped, so a second call does nothing and cannot signal
// an unrelated process that has got the same number. The guard also keeps 0 and -1 away from kill,
// where they would address whole groups of processes.
void Detiene(pid_t& pid) {
    if (pid <= 0) return;
    ::kill(pid, SIGTERM);
    // 100 polls 20 ms apart make up the two seconds of grace.
    for (int i = 0; i < 100; ++i) {
        if (::waitpid(pid, nullptr, WNOHANG) == pid) {
            pid = -1;
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    ::kill(pid, SIGKILL);
    ::waitpid(pid, nullptr, 0);
    pid = -1;
}

PantallaVirtual::PantallaVirtual(int ancho, int alto) {
    if (!EnElPath("Xvfb") || !EnElPath("openbox")) return;
    int tubo[2];
    if (::pipe(tubo) != 0) return;
    // The child inherits the write end of the pipe and reports its display number there. This
    // process then closes its own copy, so that a read sees end of file if the server dies.
    xvfb_ = Lanza({"Xvfb", "-displayfd", std::to_string(tubo[1]), "-screen", "0",
                   std::to_string(ancho) + "x" + std::to_string(alto) + "x24", "-nolisten",
                   "tcp"});
    ::close(tubo[1]);
    std::string numero;
    pollfd pf{tubo[0], POLLIN, 0};
    // Reads one byte at a time up to the newline, waiting at most 10 seconds for each: "57" and a
    // newline give the name ":57". End of file, a timeout or a failed start ends the loop too, and
    // with no digits read the constructor gives up.
    while (xvfb_ > 0 && ::poll(&pf, 1, 10000) > 0) {
        char c;
        if (::read(tubo[0], &c, 1) != 1 || c == '\n') break;
        numero.push_back(c);
    }
    ::close(tubo[0]);
    if (numero.empty()) return;
    nombre_ = ":" + numero;
    conexion_ = xcb_connect(nombre_.c_str(), nullptr);
    if (xcb_connection_has_error(conexion_)) return;
    raiz_ = xcb_setup_roots_iterator(xcb_get_setup(conexion_)).data->root;
    xcb_intern_atom_cookie_t* ck = xcb_ewmh_init_atoms(conexion_, &ewmh_);
    ewmhOk_ = xcb_ewmh_init_atoms_replies(&ewmh_, ck, nullptr) != 0;
    openbox_ = Lanza({"openbox", "--sm-disable"}, {"DISPLAY=" + nombre_});
    // A running process is not enough: the manager counts as started when the root window names
    // its supporting check window, which EWMH asks of a compliant manager.
    listo_ = ewmhOk_ && openbox_ > 0 && EsperaQue([&] {
                 xcb_window_t w = 0;
                 return xcb_ewmh_get_supporting_wm_check_reply(
                            &ewmh_, xcb_ewmh_get_supporting_wm_check(&ewmh_, raiz_), &w, nullptr) &&
                        w != 0;
             }, std::chrono::seconds(10));
    // The manager announces itself a moment before it takes windows in:
    // map a probe window (again, if a map went by unseen) until it is managed.
    if (listo_) {
        xcb_window_t sonda = CreaVentana("sonda", "sonda", 0);
        listo_ = EsperaQue([&] {
            if (Gestionada(sonda)) return true;
            // Mapping a window that is already mapped does nothing in X, so it must be unmapped
            // first for the manager to get a new map request. The pause gives it time to answer
            // before the next round unmaps the window again.
            xcb_unmap_window(conexion_, sonda);
            xcb_map_window(conexion_, sonda);
            xcb_flush(conexion_);
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
            return Gestionada(sonda);
        }, std::chrono::seconds(10));
        xcb_destroy_window(conexion_, sonda);
        xcb_flush(conexion_);
    }
}

// The atoms are wiped and the connection closed while the server still runs, and the manager is
// stopped before the server it depends on. Stages never reached left their pid at -1, which
// Detiene ignores.
PantallaVirtual::~PantallaVirtual() {
    if (ewmhOk_) xcb_ewmh_connection_wipe(&ewmh_);
    if (conexion_) xcb_disconnect(conexion_);
    Detiene(openbox_);
    Detiene(xvfb_);
}

xcb_window_t PantallaVirtual::CreaVentana(const std::string& clase, const std::string& titulo, std::uint32_t pid,
                                          bool barra) {
    xcb_window_t w = xcb_generate_id(conexion_);
    const xcb_screen_t* s = xcb_setup_roots_iterator(xcb_get_setup(conexion_)).data;
    std::uint32_t valores[] = {s->white_pixel};
    xcb_create_window(conexion_, XCB_COPY_FROM_PARENT, w, raiz_, 10, 10, barra ? 1280 : 320, barra ? 30 : 200, 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, s->root_visual, XCB_CW_BACK_PIXEL, valores);
    // WM_CLASS is two strings, each ended by a null byte, and the size passed counts both nulls:
    // class "sonda" gives 7 + 6 = 13 bytes.
    std::string wmclass = "prueba";
    wmclass.push_back('\0');
    wmclass += clase;
    wmclass.push_back('\0');
    xcb_icccm_set_wm_class(conexion_, w, static_cast<std::uint32_t>(wmclass.size()), wmclass.data());
    xcb_ewmh_set_wm_name(&ewmh_, w, static_cast<std::uint32_t>(titulo.size()), titulo.data());
    // With pid 0 the property is left unset, as for the probe window.
    if (pid) xcb_ewmh_set_wm_pid(&ewmh_, w, pid);
    if (barra) {
        xcb_atom_t tipo = ewmh_._NET_WM_WINDOW_TYPE_DOCK;
        xcb_ewmh_set_wm_window_type(&ewmh_, w, 1, &tipo);
    }
    // Mapping comes last because the manager looks at class, type and the other properties when it
    // takes the window in.
    xcb_map_window(conexion_, w);
    xcb_flush(conexion_);
    return w;
}

// Reads the state the manager writes on the window. Only the normal state counts, so an iconified
// window gives false, as does a window without the property. The length is checked before the
// value is read.
bool PantallaVirtual::Gestionada(xcb_window_t w) {
    xcb_intern_atom_reply_t* a =
        xcb_intern_atom_reply(conexion_, xcb_intern_atom(conexion_, 0, 8, "WM_STATE"), nullptr);
    if (!a) return false;
    xcb_atom_t atomo = a->atom;
    std::free(a);
    xcb_get_property_reply_t* r =
        xcb_get_property_reply(conexion_, xcb_get_property(conexion_, 0, w, atomo, atomo, 0, 2), nullptr);
    bool ok = r && r->type != XCB_ATOM_NONE && xcb_get_property_value_length(r) >= 4 &&
              *static_cast<std::uint32_t*>(xcb_get_property_value(r)) == 1;  // NormalState
    std::free(r);
    return ok;
}

std::vector<xcb_atom_t> PantallaVirtual::Acciones(xcb_window_t w) {
    std::vector<xcb_atom_t> r;
    xcb_ewmh_get_atoms_reply_t a;
    // The atoms lie in the memory of the reply, so they are copied out before it is wiped. A
    // failed request gives an empty list, the same as a window with no allowed actions.
    if (xcb_ewmh_get_wm_allowed_actions_reply(&ewmh_, xcb_ewmh_get_wm_allowed_actions(&ewmh_, w), &a, nullptr)) {
        r.assign(a.atoms, a.atoms + a.atoms_len);
        xcb_ewmh_get_atoms_reply_wipe(&a);
    }
    return r;
}

std::uint32_t PantallaVirtual::FuncionesMotif(xcb_window_t w) {
    xcb_intern_atom_reply_t* a =
        xcb_intern_atom_reply(conexion_, xcb_intern_atom(conexion_, 0, 15, "_MOTIF_WM_HINTS"), nullptr);
    if (!a) return ~0u;
    xcb_atom_t atomo = a->atom;
    std::free(a);
    xcb_get_property_reply_t* r =
        xcb_get_property_reply(conexion_, xcb_get_property(conexion_, 0, w, atomo, atomo, 0, 5), nullptr);
    std::uint32_t f = ~0u;
    // Two 32-bit fields, 8 bytes, are needed: flags, then functions. Bit 0 of the flags says
    // whether the functions field counts, so hints with flags 2 still give ~0u.
    if (r && xcb_get_property_value_length(r) >= 8) {
        auto* d = static_cast<std::uint32_t*>(xcb_get_property_value(r));
        if (d[0] & 1u) f = d[1];
    }
    std::free(r);
    return f;
}

// The window's origin is translated to root coordinates because its own x and y are relative to
// its parent, which may be the manager's frame. A 320x200 window at 11,40 with extents left 1,
// right 1, top 20, bottom 5 gives 10, 20, 322, 225. Without published extents the window's own
// rectangle is returned.
std::array<int, 4> PantallaVirtual::Marco(xcb_window_t w) {
    xcb_get_geometry_reply_t* g = xcb_get_geometry_reply(conexion_, xcb_get_geometry(conexion_, w), nullptr);
    xcb_translate_coordinates_reply_t* t =
        xcb_translate_coordinates_reply(conexion_, xcb_translate_coordinates(conexion_, w, raiz_, 0, 0), nullptr);
    std::array<int, 4> r{};
    if (g != nullptr && t != nullptr) {
        xcb_ewmh_get_extents_reply_t m{};
        if (!xcb_ewmh_get_frame_extents_reply(&ewmh_, xcb_ewmh_get_frame_extents(&ewmh_, w), &m, nullptr)) m = {};
        r = {t->dst_x - static_cast<int>(m.left), t->dst_y - static_cast<int>(m.top),
             g->width + static_cast<int>(m.left + m.right), g->height + static_cast<int>(m.top + m.bottom)};
    }
    std::free(g);
    std::free(t);
    return r;
}

}  // namespace tervoxa::soporte
