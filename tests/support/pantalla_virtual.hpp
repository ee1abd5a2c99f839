#pragma once
// A virtual X display with a window manager for tests: Xvfb (-displayfd picks
// a free display number) and openbox, both stopped when the object goes, and
// small xcb windows the test creates on it. Disponible() is false when either
// program is missing or does not come up; tests then skip.
#include <sys/types.h>
#include <xcb/xcb.h>
#include <xcb/xcb_ewmh.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "support/sistema.hpp"

namespace tervoxa::soporte {

// Starts a program (looked up in PATH) with this process's environment and
// the given "NAME=value" entries over it; its pid, or -1.
pid_t Lanza(const std::vector<std::string>& args, const std::vector<std::string>& entorno = {});

// Ends a child started with Lanza: SIGTERM, SIGKILL after two seconds; reaped.
void Detiene(pid_t& pid);

class PantallaVirtual {
public:
    // A screen of ancho x alto pixels.
    explicit PantallaVirtual(int ancho = 1280, int alto = 1024);
    ~PantallaVirtual();
    PantallaVirtual(const PantallaVirtual&) = delete;
    PantallaVirtual& operator=(const PantallaVirtual&) = delete;

    bool Disponible() const { return listo_; }
    const std::string& Nombre() const { return nombre_; }
    xcb_connection_t* Conexion() { return conexion_; }
    xcb_ewmh_connection_t& Ewmh() { return ewmh_; }
    xcb_window_t Raiz() const { return raiz_; }

    // A top-level window of ours: WM_CLASS (instance, clase), a UTF-8 title,
    // _NET_WM_PID, optionally the dock type; mapped at once.
    xcb_window_t CreaVentana(const std::string& clase, const std::string& titulo, std::uint32_t pid,
                             bool barra = false);

    // True once the window manager has taken the window in (WM_STATE set).
    bool Gestionada(xcb_window_t w);

    // The actions the window manager allows on the window.
    std::vector<xcb_atom_t> Acciones(xcb_window_t w);

    // The functions field of _MOTIF_WM_HINTS; ~0u when the window has none.
    std::uint32_t FuncionesMotif(xcb_window_t w);

    // The window's outer frame on the screen (its own rectangle widened by
    // _NET_FRAME_EXTENTS): x, y, width, height; all 0 when it is gone.
    std::array<int, 4> Marco(xcb_window_t w);

private:
    pid_t xvfb_ = -1, openbox_ = -1;
    std::string nombre_;
    xcb_connection_t* conexion_ = nullptr;
    xcb_ewmh_connection_t ewmh_{};
    bool ewmhOk_ = false;
    bool listo_ = false;
    xcb_window_t raiz_ = 0;
};

}  // namespace tervoxa::soporte
