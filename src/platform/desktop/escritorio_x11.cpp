// X11 desktop through xcb and the EWMH / ICCCM helpers.
//
// Errors: every request whose answer we read is checked (its error is taken
// and freed), and the errors of requests sent without an answer arrive as
// events that Drena() throws away. A window that goes away in the middle of a
// walk (the termination pass ends its owner) therefore gives empty answers and
// never ends the program, as Xlib's default error handler would.
//
// Style bits: the minimize and maximize boxes and the items of the system menu
// become the functions of _MOTIF_WM_HINTS, which the window manager honours;
// the whole style word and the menu are kept in properties of our own on the
// window, so reading them back gives what was set, from any process.
#include "platform/desktop/escritorio.hpp"

#include <xcb/xcb.h>
#include <xcb/xcb_ewmh.h>
#include <xcb/xcb_icccm.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <thread>

namespace tervoxa::escritorio {

namespace {

// _MOTIF_WM_HINTS layout: flags, functions, decorations, input mode, status.
constexpr std::uint32_t MwmHintsFunciones = 1u << 0;
constexpr std::uint32_t MwmFuncTodas = 1u << 0;
constexpr std::uint32_t MwmFuncTamano = 1u << 1;
constexpr std::uint32_t MwmFuncMover = 1u << 2;
constexpr std::uint32_t MwmFuncMinimizar = 1u << 3;
constexpr std::uint32_t MwmFuncMaximizar = 1u << 4;
constexpr std::uint32_t MwmFuncCerrar = 1u << 5;

template <typename T>
struct Libera {
    void operator()(T* p) const { std::free(p); }
};
template <typename T>
using Respuesta = std::unique_ptr<T, Libera<T>>;

class EscritorioX11 final : public Escritorio {
public:
    EscritorioX11(xcb_connection_t* c, int pantalla) : c_(c) {
        const xcb_setup_t* setup = xcb_get_setup(c_);
        auto it = xcb_setup_roots_iterator(setup);
        for (int i = 0; i < pantalla && it.rem; ++i) xcb_screen_next(&it);
        scr_ = it.data;
        root_ = scr_->root;
        xcb_intern_atom_cookie_t* ck = xcb_ewmh_init_atoms(c_, &ewmh_);
        ewmhOk_ = xcb_ewmh_init_atoms_replies(&ewmh_, ck, nullptr) != 0;
        aWmState_ = Atomo("WM_STATE");
        aMotif_ = Atomo("_MOTIF_WM_HINTS");
        aEstilo_ = Atomo("_TERVOXA_ESTILO");
        aMenu_ = Atomo("_TERVOXA_MENU_SISTEMA");
    }
    ~EscritorioX11() override {
        if (ewmhOk_) xcb_ewmh_connection_wipe(&ewmh_);
        xcb_disconnect(c_);
    }

    bool Valido() const { return scr_ != nullptr && ewmhOk_; }

    std::vector<Ventana> VentanasSuperiores() override {
        std::vector<Ventana> r;
        auto hijos = Hijos(root_);
        for (auto it = hijos.rbegin(); it != hijos.rend(); ++it) {
            xcb_window_t w = *it;
            if (TieneWmState(w)) {
                r.push_back(w);
                continue;
            }
            if (xcb_window_t cliente = ClienteDentro(w, 3)) {
                r.push_back(cliente);
                continue;
            }
            // A client that is not managed (withdrawn, hidden, or no window
            // manager at all) still counts when it looks like an application
            // window: not override-redirect and with a WM_CLASS.
            Respuesta<xcb_get_window_attributes_reply_t> at(
                xcb_get_window_attributes_reply(c_, xcb_get_window_attributes(c_, w), nullptr));
            if (!at || at->override_redirect) continue;
            if (!Propiedad(w, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING).empty()) r.push_back(w);
        }
        Drena();
        // A client found twice (frame and root child during a re-parent) counts once.
        std::vector<Ventana> unicos;
        for (Ventana v : r)
            if (std::find(unicos.begin(), unicos.end(), v) == unicos.end()) unicos.push_back(v);
        return unicos;
    }

    std::string Titulo(Ventana v) override {
        std::string t;
        xcb_ewmh_get_utf8_strings_reply_t u;
        if (xcb_ewmh_get_wm_name_reply(&ewmh_, xcb_ewmh_get_wm_name(&ewmh_, v), &u, nullptr)) {
            t.assign(u.strings, u.strings_len);
            xcb_ewmh_get_utf8_strings_reply_wipe(&u);
        } else {
            xcb_icccm_get_text_property_reply_t p;
            if (xcb_icccm_get_wm_name_reply(c_, xcb_icccm_get_wm_name(c_, v), &p, nullptr)) {
                t.assign(p.name, p.name_len);
                xcb_icccm_get_text_property_reply_wipe(&p);
            }
        }
        while (!t.empty() && t.back() == '\0') t.pop_back();
        Drena();
        return t;
    }

    std::string Clase(Ventana v) override {
        std::string r;
        xcb_icccm_get_wm_class_reply_t cl;
        if (xcb_icccm_get_wm_class_reply(c_, xcb_icccm_get_wm_class(c_, v), &cl, nullptr)) {
            if (cl.class_name) r = cl.class_name;
            xcb_icccm_get_wm_class_reply_wipe(&cl);
        }
        Drena();
        return r;
    }

    std::optional<int> Proceso(Ventana v) override {
        std::uint32_t pid = 0;
        bool ok = xcb_ewmh_get_wm_pid_reply(&ewmh_, xcb_ewmh_get_wm_pid(&ewmh_, v), &pid, nullptr) != 0;
        Drena();
        if (!ok || pid == 0) return std::nullopt;
        return static_cast<int>(pid);
    }

    bool Existe(Ventana v) override {
        if (v == 0) return false;
        Respuesta<xcb_get_window_attributes_reply_t> at(
            xcb_get_window_attributes_reply(c_, xcb_get_window_attributes(c_, v), nullptr));
        return at != nullptr;
    }

    bool Visible(Ventana v) override {
        if (v == 0) return false;
        Respuesta<xcb_get_window_attributes_reply_t> at(
            xcb_get_window_attributes_reply(c_, xcb_get_window_attributes(c_, v), nullptr));
        return at && at->map_state == XCB_MAP_STATE_VIEWABLE;
    }

    // No window is "disabled" on X11; the nearest thing is a visible modal
    // dialog that belongs to it.
    bool Habilitada(Ventana v) override {
        if (!Existe(v)) return false;
        for (Ventana w : VentanasSuperiores()) {
            if (w == v) continue;
            xcb_window_t padre = 0;
            if (!xcb_icccm_get_wm_transient_for_reply(c_, xcb_icccm_get_wm_transient_for(c_, w), &padre, nullptr) ||
                padre != v)
                continue;
            xcb_ewmh_get_atoms_reply_t est;
            bool modal = false;
            if (xcb_ewmh_get_wm_state_reply(&ewmh_, xcb_ewmh_get_wm_state(&ewmh_, w), &est, nullptr)) {
                for (std::uint32_t i = 0; i < est.atoms_len; ++i)
                    if (est.atoms[i] == ewmh_._NET_WM_STATE_MODAL) modal = true;
                xcb_ewmh_get_atoms_reply_wipe(&est);
            }
            if (modal && Visible(w)) {
                Drena();
                return false;
            }
        }
        Drena();
        return true;
    }

    bool EsBarra(Ventana v) override {
        bool barra = false;
        xcb_ewmh_get_atoms_reply_t tipos;
        if (xcb_ewmh_get_wm_window_type_reply(&ewmh_, xcb_ewmh_get_wm_window_type(&ewmh_, v), &tipos, nullptr)) {
            for (std::uint32_t i = 0; i < tipos.atoms_len; ++i)
                if (tipos.atoms[i] == ewmh_._NET_WM_WINDOW_TYPE_DOCK) barra = true;
            xcb_ewmh_get_atoms_reply_wipe(&tipos);
        }
        Drena();
        return barra;
    }

    void Muestra(Ventana v, bool mostrar) override {
        if (mostrar) {
            xcb_map_window(c_, v);
        } else {
            xcb_unmap_window(c_, v);
            // ICCCM withdrawal: tell the window manager as well.
            xcb_unmap_notify_event_t ev{};
            ev.response_type = XCB_UNMAP_NOTIFY;
            ev.event = root_;
            ev.window = v;
            ev.from_configure = 0;
            xcb_send_event(c_, 0, root_,
                           XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                           reinterpret_cast<const char*>(&ev));
        }
        Sincroniza();
    }

    std::optional<Rectangulo> Posicion(Ventana v) override {
        Respuesta<xcb_get_geometry_reply_t> g(xcb_get_geometry_reply(c_, xcb_get_geometry(c_, v), nullptr));
        if (!g) return std::nullopt;
        Respuesta<xcb_translate_coordinates_reply_t> t(
            xcb_translate_coordinates_reply(c_, xcb_translate_coordinates(c_, v, root_, 0, 0), nullptr));
        if (!t) return std::nullopt;
        auto m = Marco(v);
        Rectangulo r;
        r.x = t->dst_x - static_cast<int>(m.left);
        r.y = t->dst_y - static_cast<int>(m.top);
        r.ancho = g->width + static_cast<int>(m.left + m.right);
        r.alto = g->height + static_cast<int>(m.top + m.bottom);
        return r;
    }

    void Coloca(Ventana v, const Rectangulo& r) override {
        // The window manager keeps a maximized window on the whole screen
        // whatever it is asked: the window is restored first (the editor may
        // open its window maximized).
        if (!Maximizada(v)) {
            Configura(v, r, Marco(v));
            return;
        }
        xcb_ewmh_request_change_wm_state(&ewmh_, 0, v, XCB_EWMH_WM_STATE_REMOVE, ewmh_._NET_WM_STATE_MAXIMIZED_VERT,
                                         ewmh_._NET_WM_STATE_MAXIMIZED_HORZ, XCB_EWMH_CLIENT_SOURCE_TYPE_NORMAL);
        Sincroniza();
        const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(2);
        while (Maximizada(v) && std::chrono::steady_clock::now() < limite)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        // A restored window's frame differs from a maximized one's, and the
        // window manager may publish the new frame, or put back the size the
        // window had before, after the new state: the size is asked again
        // when the frame it was computed from changes, and every 100 ms, until
        // the window stands where it was asked.
        auto m = Marco(v);
        Configura(v, r, m);
        for (int i = 1; std::chrono::steady_clock::now() < limite; ++i) {
            if (Posicion(v) == r) return;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            const auto ahora = Marco(v);
            const bool otroMarco =
                ahora.left != m.left || ahora.right != m.right || ahora.top != m.top || ahora.bottom != m.bottom;
            if (otroMarco || i % 10 == 0) {
                m = ahora;
                Configura(v, r, m);
            }
        }
    }

    void Configura(Ventana v, const Rectangulo& r, const xcb_ewmh_get_extents_reply_t& m) {
        const int ancho = std::max(1, r.ancho - static_cast<int>(m.left + m.right));
        const int alto = std::max(1, r.alto - static_cast<int>(m.top + m.bottom));
        // With the default north-west gravity the window manager puts the
        // frame's outer corner at the requested position. A window that asks
        // for static gravity (the editor's does) is placed by its own corner:
        // that corner goes inside the frame, or the title bar would sit above
        // the screen and a band the frame's height would be left below.
        int x = r.x, y = r.y;
        if (GravedadEstatica(v)) {
            x += static_cast<int>(m.left);
            y += static_cast<int>(m.top);
        }
        std::uint32_t valores[] = {static_cast<std::uint32_t>(x), static_cast<std::uint32_t>(y),
                                   static_cast<std::uint32_t>(ancho), static_cast<std::uint32_t>(alto)};
        xcb_configure_window(c_, v,
                             XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y | XCB_CONFIG_WINDOW_WIDTH |
                                 XCB_CONFIG_WINDOW_HEIGHT,
                             valores);
        Sincroniza();
    }

    void RefrescaMarco(Ventana v) override {
        std::uint32_t arriba[] = {XCB_STACK_MODE_ABOVE};
        xcb_configure_window(c_, v, XCB_CONFIG_WINDOW_STACK_MODE, arriba);
        Sincroniza();
    }

    // The window manager keeps an "above" window over the others: that state
    // goes (or comes back) with the move in the stacking order.
    void AlFondo(Ventana v, bool alFondo) override {
        if (!Existe(v)) return;
        xcb_ewmh_request_change_wm_state(&ewmh_, 0, v, alFondo ? XCB_EWMH_WM_STATE_REMOVE : XCB_EWMH_WM_STATE_ADD,
                                         ewmh_._NET_WM_STATE_ABOVE, 0, XCB_EWMH_CLIENT_SOURCE_TYPE_NORMAL);
        std::uint32_t modo[] = {static_cast<std::uint32_t>(alFondo ? XCB_STACK_MODE_BELOW : XCB_STACK_MODE_ABOVE)};
        xcb_configure_window(c_, v, XCB_CONFIG_WINDOW_STACK_MODE, modo);
        Sincroniza();
    }

    std::uint32_t Estilo(Ventana v) override {
        if (!Existe(v)) return 0;
        std::uint32_t e = estilo::VentanaNormal;
        auto guardado = Propiedad(v, aEstilo_, XCB_ATOM_CARDINAL);
        if (guardado.size() >= 1) {
            e = guardado[0];
        } else {
            // Not set through us: the boxes are what the Motif functions allow.
            auto f = FuncionesMotif(v);
            if (f) {
                e &= ~(estilo::Minimizar | estilo::Maximizar);
                if (*f & MwmFuncMinimizar) e |= estilo::Minimizar;
                if (*f & MwmFuncMaximizar) e |= estilo::Maximizar;
            }
        }
        e &= ~estilo::Visible;
        if (Visible(v)) e |= estilo::Visible;
        Drena();
        return e;
    }

    void EstableceEstilo(Ventana v, std::uint32_t e) override {
        std::uint32_t valor = e & ~estilo::Visible;
        xcb_change_property(c_, XCB_PROP_MODE_REPLACE, v, aEstilo_, XCB_ATOM_CARDINAL, 32, 1, &valor);
        EscribeMotif(v, valor, MenuSistema(v));
        Sincroniza();
    }

    std::vector<ElementoMenu> MenuSistema(Ventana v) override {
        if (!Existe(v)) return {};
        auto datos = Propiedad(v, aMenu_, XCB_ATOM_CARDINAL);
        if (datos.empty() && !TienePropiedad(v, aMenu_)) return MenuSistemaEstandar();
        std::vector<ElementoMenu> r;
        for (std::uint32_t d : datos) r.push_back(static_cast<ElementoMenu>(d));
        return r;
    }

    bool BorraElementoMenu(Ventana v, int posicion) override {
        auto menu = MenuSistema(v);
        if (posicion < 0 || posicion >= static_cast<int>(menu.size())) return false;
        menu.erase(menu.begin() + posicion);
        std::vector<std::uint32_t> datos;
        for (ElementoMenu m : menu) datos.push_back(static_cast<std::uint32_t>(m));
        xcb_change_property(c_, XCB_PROP_MODE_REPLACE, v, aMenu_, XCB_ATOM_CARDINAL, 32,
                            static_cast<std::uint32_t>(datos.size()), datos.data());
        EscribeMotif(v, Estilo(v), menu);
        Sincroniza();
        return true;
    }

private:
    bool Maximizada(xcb_window_t v) {
        if (!ewmhOk_) return false;
        xcb_ewmh_get_atoms_reply_t est;
        if (!xcb_ewmh_get_wm_state_reply(&ewmh_, xcb_ewmh_get_wm_state(&ewmh_, v), &est, nullptr)) return false;
        bool maximizada = false;
        for (std::uint32_t i = 0; i < est.atoms_len; ++i)
            maximizada = maximizada || est.atoms[i] == ewmh_._NET_WM_STATE_MAXIMIZED_VERT ||
                         est.atoms[i] == ewmh_._NET_WM_STATE_MAXIMIZED_HORZ;
        xcb_ewmh_get_atoms_reply_wipe(&est);
        return maximizada;
    }

    xcb_atom_t Atomo(const char* nombre) {
        Respuesta<xcb_intern_atom_reply_t> r(xcb_intern_atom_reply(
            c_, xcb_intern_atom(c_, 0, static_cast<std::uint16_t>(std::strlen(nombre)), nombre), nullptr));
        return r ? r->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
    }

    std::vector<xcb_window_t> Hijos(xcb_window_t w) {
        std::vector<xcb_window_t> r;
        Respuesta<xcb_query_tree_reply_t> t(xcb_query_tree_reply(c_, xcb_query_tree(c_, w), nullptr));
        if (!t) return r;
        xcb_window_t* h = xcb_query_tree_children(t.get());
        r.assign(h, h + xcb_query_tree_children_length(t.get()));
        return r;  // bottom of the stacking order first
    }

    bool TienePropiedad(xcb_window_t w, xcb_atom_t a) {
        Respuesta<xcb_get_property_reply_t> r(
            xcb_get_property_reply(c_, xcb_get_property(c_, 0, w, a, XCB_GET_PROPERTY_TYPE_ANY, 0, 0), nullptr));
        return r && r->type != XCB_ATOM_NONE;
    }

    bool TieneWmState(xcb_window_t w) { return TienePropiedad(w, aWmState_); }

    xcb_window_t ClienteDentro(xcb_window_t w, int profundidad) {
        if (profundidad == 0) return 0;
        auto hijos = Hijos(w);
        for (auto it = hijos.rbegin(); it != hijos.rend(); ++it)
            if (TieneWmState(*it)) return *it;
        for (auto it = hijos.rbegin(); it != hijos.rend(); ++it)
            if (xcb_window_t c = ClienteDentro(*it, profundidad - 1)) return c;
        // A client being let go by the window manager has lost WM_STATE but
        // may still sit in its frame for a moment: its WM_CLASS tells it apart.
        for (auto it = hijos.rbegin(); it != hijos.rend(); ++it)
            if (!Propiedad(*it, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING).empty()) return *it;
        return 0;
    }

    // A property as 32-bit items (format 32) or bytes (format 8, one per item).
    std::vector<std::uint32_t> Propiedad(xcb_window_t w, xcb_atom_t a, xcb_atom_t tipo) {
        std::vector<std::uint32_t> r;
        Respuesta<xcb_get_property_reply_t> p(
            xcb_get_property_reply(c_, xcb_get_property(c_, 0, w, a, tipo, 0, 1024), nullptr));
        if (!p || p->type == XCB_ATOM_NONE) return r;
        int n = xcb_get_property_value_length(p.get());
        const void* datos = xcb_get_property_value(p.get());
        if (p->format == 32) {
            const auto* d = static_cast<const std::uint32_t*>(datos);
            r.assign(d, d + n / 4);
        } else if (p->format == 8) {
            const auto* d = static_cast<const std::uint8_t*>(datos);
            r.assign(d, d + n);
        }
        return r;
    }

    std::optional<std::uint32_t> FuncionesMotif(xcb_window_t v) {
        auto h = Propiedad(v, aMotif_, aMotif_);
        if (h.size() < 2 || !(h[0] & MwmHintsFunciones)) return std::nullopt;
        std::uint32_t f = h[1];
        constexpr std::uint32_t todas =
            MwmFuncTamano | MwmFuncMover | MwmFuncMinimizar | MwmFuncMaximizar | MwmFuncCerrar;
        if (f & MwmFuncTodas) f = todas & ~f;  // "all but the ones listed"
        return f;
    }

    void EscribeMotif(xcb_window_t v, std::uint32_t e, const std::vector<ElementoMenu>& menu) {
        auto tiene = [&](ElementoMenu m) { return std::find(menu.begin(), menu.end(), m) != menu.end(); };
        std::uint32_t f = 0;
        if (tiene(ElementoMenu::Tamano)) f |= MwmFuncTamano;
        if (tiene(ElementoMenu::Mover)) f |= MwmFuncMover;
        if ((e & estilo::Minimizar) && tiene(ElementoMenu::Minimizar)) f |= MwmFuncMinimizar;
        if ((e & estilo::Maximizar) && tiene(ElementoMenu::Maximizar)) f |= MwmFuncMaximizar;
        if (tiene(ElementoMenu::Cerrar)) f |= MwmFuncCerrar;
        // Keep what others put in the hints (decorations of a frameless window).
        auto h = Propiedad(v, aMotif_, aMotif_);
        h.resize(5, 0);
        h[0] |= MwmHintsFunciones;
        h[1] = f;
        xcb_change_property(c_, XCB_PROP_MODE_REPLACE, v, aMotif_, aMotif_, 32, 5, h.data());
    }

    bool GravedadEstatica(xcb_window_t v) {
        xcb_size_hints_t h{};
        if (!xcb_icccm_get_wm_normal_hints_reply(c_, xcb_icccm_get_wm_normal_hints(c_, v), &h, nullptr)) return false;
        return (h.flags & XCB_ICCCM_SIZE_HINT_P_WIN_GRAVITY) != 0 && h.win_gravity == XCB_GRAVITY_STATIC;
    }

    xcb_ewmh_get_extents_reply_t Marco(xcb_window_t v) {
        xcb_ewmh_get_extents_reply_t m{};
        if (!xcb_ewmh_get_frame_extents_reply(&ewmh_, xcb_ewmh_get_frame_extents(&ewmh_, v), &m, nullptr))
            m = {};
        return m;
    }

    // A round trip: everything sent before has been handled by the server.
    void Sincroniza() {
        Respuesta<xcb_get_input_focus_reply_t> r(xcb_get_input_focus_reply(c_, xcb_get_input_focus(c_), nullptr));
        Drena();
    }

    // Errors of requests without an answer (a window that went away) come
    // in as events; they are of no use here.
    void Drena() {
        while (xcb_generic_event_t* ev = xcb_poll_for_event(c_)) std::free(ev);
    }

    xcb_connection_t* c_;
    xcb_screen_t* scr_ = nullptr;
    xcb_window_t root_ = 0;
    xcb_ewmh_connection_t ewmh_{};
    bool ewmhOk_ = false;
    xcb_atom_t aWmState_ = XCB_ATOM_NONE;
    xcb_atom_t aMotif_ = XCB_ATOM_NONE;
    xcb_atom_t aEstilo_ = XCB_ATOM_NONE;
    xcb_atom_t aMenu_ = XCB_ATOM_NONE;
};

}  // namespace

std::unique_ptr<Escritorio> AbreEscritorioX11(const char* pantalla) {
    if (pantalla == nullptr) {
        const char* d = std::getenv("DISPLAY");
        if (d == nullptr || *d == '\0') return nullptr;
    }
    int n = 0;
    xcb_connection_t* c = xcb_connect(pantalla, &n);
    if (c == nullptr || xcb_connection_has_error(c)) {
        if (c) xcb_disconnect(c);
        return nullptr;
    }
    auto e = std::make_unique<EscritorioX11>(c, n);
    if (!e->Valido()) return nullptr;
    return e;
}

}  // namespace tervoxa::escritorio
