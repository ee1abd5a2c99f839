/*
 * Drives a virtual X screen by two routes: shell commands, mostly xdotool, and the xcb connection
 * of pantalla_ for the keyboard map, window attributes and the close request. Window ids pass
 * between the methods as text. Waits poll through EsperaQue instead of relying on one fixed pause.
 * For the program's own forms, Publicada reads the published file afresh on each query, Ventana
 * and Control check it against the X server, and ClicEn turns the resulting rectangle into a
 * click.
 */
#include "support/escritorio_virtual.hpp"

#include <gtest/gtest.h>
#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <thread>

#include "support/archivos.hpp"

namespace tervoxa::soporte {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

EscritorioVirtual::EscritorioVirtual(fs::path fotos, fs::path geometria, int ancho, int alto)
    : pantalla_(ancho, alto), fotos_(std::move(fotos)), geometria_(std::move(geometria)) {
    // Errors land in ec and are not looked at, so a folder that is missing or already there does
    // not stop the constructor. Only fotos_ is emptied: form files already in geometria_ stay and
    // Publicada would read them.
    std::error_code ec;
    fs::remove_all(fotos_, ec);
    fs::create_directories(fotos_, ec);
    fs::create_directories(geometria_, ec);
    conImport_ = EnElPath("import");
}

EscritorioVirtual::~EscritorioVirtual() = default;

std::vector<std::string> EscritorioVirtual::Entorno() const {
    return {"DISPLAY=" + Display(), "QT_QPA_PLATFORM=xcb", "SAL_USE_VCLPLUGIN=gen",
            "TERVOXA_PRUEBAS_GEOMETRIA=" + geometria_.string()};
}

std::string EscritorioVirtual::MapeaAcentos() {
    xcb_connection_t* c = pantalla_.Conexion();
    const xcb_setup_t* setup = xcb_get_setup(c);
    const xcb_keycode_t primero = setup->min_keycode;
    // Both ends count: keycodes 8 to 255 make 248, which still fits the 8-bit count of the
    // request.
    const int cuantos = setup->max_keycode - setup->min_keycode + 1;
    xcb_get_keyboard_mapping_reply_t* r = xcb_get_keyboard_mapping_reply(
        c, xcb_get_keyboard_mapping(c, primero, static_cast<std::uint8_t>(cuantos)), nullptr);
    if (r == nullptr) return "no se pudo leer el mapa del teclado";
    const int porTecla = r->keysyms_per_keycode;
    const xcb_keysym_t* mapa = xcb_get_keyboard_mapping_keysyms(r);
    // Lower case first, capital second, matching the unshifted and shifted columns filled below.
    const std::pair<xcb_keysym_t, xcb_keysym_t> letras[] = {
        {0xe1, 0xc1}, {0xe9, 0xc9}, {0xed, 0xcd}, {0xf3, 0xd3}, {0xfa, 0xda}, {0xf1, 0xd1}, {0xfc, 0xdc}};
    std::size_t siguiente = 0;
    // Goes from the highest keycode down and takes a key only if its whole row is zero, so no
    // assigned key is overwritten. Row k starts at k * porTecla: with 7 keysyms per key, row 2 is
    // entries 14 to 20.
    for (int k = cuantos - 1; k >= 0 && siguiente < std::size(letras); --k) {
        bool libre = true;
        for (int j = 0; j < porTecla; ++j) libre = libre && mapa[k * porTecla + j] == 0;
        if (!libre) continue;
        std::vector<xcb_keysym_t> nuevo(static_cast<std::size_t>(porTecla), 0);
        nuevo[0] = letras[siguiente].first;
        if (porTecla > 1) nuevo[1] = letras[siguiente].second;
        xcb_change_keyboard_mapping(c, 1, static_cast<xcb_keycode_t>(primero + k), static_cast<std::uint8_t>(porTecla),
                                    nuevo.data());
        ++siguiente;
    }
    // mapa points into this reply, so it can be freed only after the loop.
    std::free(r);
    xcb_flush(c);
    // Letters placed before the free keys ran out stay on the keyboard even when the message is
    // returned.
    return siguiente == std::size(letras) ? "" : "no quedan teclas libres para los acentos";
}

// ---------------------------------------------------------------- the X server
std::string EscritorioVirtual::Xdo(const std::string& args) {
    return Salida("DISPLAY=" + Display() + " xdotool " + args + " 2>/dev/null");
}

std::vector<std::string> EscritorioVirtual::Busca(const std::string& args) {
    return Lineas(Xdo("search --onlyvisible " + args));
}

Geometria EscritorioVirtual::Geo(const std::string& id) {
    Geometria g;
    // The output is NAME=value lines, and other names are ignored. A window that is gone gives no
    // lines, so g keeps its initial values; ContestaCaja reads a width of 0 as closed.
    for (const std::string& l : Lineas(Xdo("getwindowgeometry --shell " + id))) {
        const auto igual = l.find('=');
        if (igual == std::string::npos) continue;
        const std::string k = l.substr(0, igual);
        const int v = std::atoi(l.c_str() + igual + 1);
        if (k == "X") g.x = v;
        else if (k == "Y") g.y = v;
        else if (k == "WIDTH") g.ancho = v;
        else if (k == "HEIGHT") g.alto = v;
    }
    return g;
}

Geometria EscritorioVirtual::Marco(const std::string& id) {
    // Base 0 accepts an id in decimal or with a 0x prefix.
    const auto m = pantalla_.Marco(static_cast<xcb_window_t>(std::strtoul(id.c_str(), nullptr, 0)));
    return {m[0], m[1], m[2], m[3]};
}

std::string EscritorioVirtual::Titulo(const std::string& id) {
    // xdotool ends the name with a newline, which would break comparisons with an expected title.
    std::string n = Xdo("getwindowname " + id);
    while (!n.empty() && n.back() == '\n') n.pop_back();
    return n;
}

bool EscritorioVirtual::Mapeada(const std::string& id) {
    // Text without leading decimal digits, the empty id included, converts to 0, which is no
    // window.
    const unsigned long w = std::strtoul(id.c_str(), nullptr, 10);
    if (w == 0) return false;
    xcb_connection_t* c = pantalla_.Conexion();
    xcb_get_window_attributes_reply_t* a =
        xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, static_cast<xcb_window_t>(w)), nullptr);
    // Viewable also requires every ancestor to be mapped. A window that no longer exists gives a
    // null reply and counts as not shown.
    const bool vista = a != nullptr && a->map_state == XCB_MAP_STATE_VIEWABLE;
    std::free(a);
    return vista;
}

std::string EscritorioVirtual::VentanaDeTamano(const std::string& titulo, int ancho, int alto,
                                               const std::string& antes) {
    // The name is a regular expression: the anchors demand the whole title, and special characters
    // in titulo act as pattern.
    for (const std::string& id : Busca("--name " + Comillas("^" + titulo + "$"))) {
        if (id == antes) continue;
        const Geometria g = Geo(id);
        if (g.ancho == ancho && g.alto == alto) return id;
    }
    return {};
}

std::string EscritorioVirtual::Inventario(const std::string& foto) {
    Foto(foto);
    std::string r;
    // The pattern needs at least one character, so windows with no name are not listed.
    for (const std::string& id : Busca("--name '.'")) {
        const Geometria g = Geo(id);
        r += id + " \"" + Titulo(id) + "\" " + std::to_string(g.x) + "," + std::to_string(g.y) + " " +
             std::to_string(g.ancho) + "x" + std::to_string(g.alto) + " " +
             Salida("DISPLAY=" + Display() + " xprop -id " + id + " WM_CLASS 2>/dev/null");
    }
    return r;
}

void EscritorioVirtual::Foto(const std::string& etapa) {
    if (!conImport_) return;
    char n[16];
    // Incremented before use, so the first picture is 01-; the padding keeps names in order up to
    // 99.
    std::snprintf(n, sizeof n, "%02d-", ++fotosN_);
    std::system(("import -display " + Display() + " -window root " +
                 Comillas((fotos_ / (std::string(n) + etapa + ".png")).string()) + " >/dev/null 2>&1")
                    .c_str());
}

// ------------------------------------------------------------ playing the person
void EscritorioVirtual::Clic(int x, int y, std::chrono::milliseconds despues) {
    // (--sync would wait for ever when the pointer is there already.)
    Xdo("mousemove " + std::to_string(x) + " " + std::to_string(y));
    std::this_thread::sleep_for(150ms);
    ultimoClic_ = std::chrono::steady_clock::now();
    Xdo("click 1");
    std::this_thread::sleep_for(despues);
}

void EscritorioVirtual::CierraConSuBoton(const std::string& id) {
    xcb_connection_t* c = pantalla_.Conexion();
    static constexpr char kNombre[] = "_NET_CLOSE_WINDOW";
    // The 0 lets the server create the atom if it is unknown, and the length leaves out the
    // terminating zero.
    xcb_intern_atom_reply_t* atomo =
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, sizeof kNombre - 1, kNombre), nullptr);
    if (atomo == nullptr) {
        ADD_FAILURE() << "el servidor X no da el átomo " << kNombre;
        return;
    }
    xcb_client_message_event_t m{};
    m.response_type = XCB_CLIENT_MESSAGE;
    m.format = 32;
    m.window = static_cast<xcb_window_t>(std::stoul(id, nullptr, 0));
    m.type = atomo->atom;
    m.data.data32[0] = XCB_CURRENT_TIME;
    m.data.data32[1] = 2;  // from a pager: what a person's click stands for
    std::free(atomo);
    // The request goes to the root window with the substructure masks, because that is where a
    // window manager listens; m.window names the window to close.
    xcb_send_event(c, 0, pantalla_.Raiz(),
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&m));
    // xcb buffers requests, so without the flush the pause could pass before anything was sent.
    xcb_flush(c);
    std::this_thread::sleep_for(300ms);
}

void EscritorioVirtual::Teclas(const std::string& teclas, std::chrono::milliseconds despues) {
    Xdo("key --clearmodifiers --delay 80 " + teclas);
    std::this_thread::sleep_for(despues);
}

void EscritorioVirtual::Escribe(const std::string& texto) {
    Xdo("type --clearmodifiers --delay 60 " + Comillas(texto));
}

bool EscritorioVirtual::Enfoca(const std::string& id, std::chrono::seconds max) {
    // Each poll activates the window again and accepts it only if it is still active half a second
    // later. The ids are compared as text, so id must be written as xdotool prints it.
    return EsperaQue([&] {
        Xdo("windowactivate --sync " + id);
        std::this_thread::sleep_for(500ms);
        const auto activa = Lineas(Xdo("getactivewindow"));
        return !activa.empty() && activa.front() == id;
    }, max);
}

void EscritorioVirtual::ContestaCaja(const std::string& titulo, const std::string& foto,
                                     const std::function<void()>& reintento) {
    std::string id;
    const auto hayCaja = [&] {
        for (const std::string& v : Busca("--name " + Comillas("^" + titulo + "$"))) {
            const Geometria g = Geo(v);
            // Size tells the box from a larger window with the same title: 420x160 passes,
            // 1024x740 does not. Width 0 rules out a window that vanished after the search.
            if (g.ancho < 700 && g.alto < 400 && g.ancho > 0) {
                id = v;
                return true;
            }
        }
        return false;
    };
    bool vista = false;
    // The caller has already made the first click, so reintento runs only from the second round
    // on. With it the waits are three of 20 s and then one of 120 s; without it, just the last.
    for (int intento = 0; reintento && intento < 3 && !vista; ++intento) {
        if (intento > 0) reintento();
        vista = EsperaQue(hayCaja, 20s);
    }
    if (!vista) vista = EsperaQue(hayCaja, 120s);
    // A failed assertion returns from this method only, so the caller goes on unless it checks for
    // the failure.
    ASSERT_TRUE(vista) << "no apareció la caja \"" << titulo << "\"\n" << Inventario("sin-caja");
    std::this_thread::sleep_for(400ms);
    if (!foto.empty()) Foto(foto);
    Xdo("windowactivate --sync " + id);
    Teclas("Return");
    // Either sign is enough: the window is gone, or its id no longer carries this title.
    EXPECT_TRUE(EsperaQue([&] { return Geo(id).ancho == 0 || Titulo(id) != titulo; }, 20s))
        << "la caja \"" << titulo << "\" sigue abierta";
}

// ------------------------------------------------------------ the program's forms
std::optional<VentanaPublicada> EscritorioVirtual::Publicada(std::string_view forma) const {
    std::error_code ec;
    if (!fs::exists(geometria_ / forma, ec)) return std::nullopt;
    return LeeVentanaPublicada(Lee(geometria_ / forma));
}

std::string EscritorioVirtual::Ventana(std::string_view forma) {
    const auto v = Publicada(forma);
    // The file holds only what the program last wrote, so the X server must confirm that the
    // window is on screen.
    if (!v || !v->visible || !Mapeada(v->id)) return {};
    return v->id;
}

std::string EscritorioVirtual::EsperaVentana(std::string_view forma, const std::string& que, std::chrono::seconds max,
                                             const std::string& antes) {
    std::string id;
    EXPECT_TRUE(EsperaQue([&] {
        id = Ventana(forma);
        return !id.empty() && id != antes;
    }, max)) << "no apareció " << que;
    // After a timeout id is empty or still antes, and both cases give the empty string.
    return id != antes ? id : std::string();
}

std::optional<Geometria> EscritorioVirtual::Control(std::string_view forma, std::string_view control, int indice) {
    const auto v = Publicada(forma);
    if (!v || !v->visible || !Mapeada(v->id)) return std::nullopt;
    const ControlPublicado* c = v->Control(control, indice);
    if (c == nullptr || !c->visible || !c->habilitado) return std::nullopt;
    const Geometria g = Geo(v->id);
    // The published box is relative to the window: a window at 200,150 with a box at 30,40 gives
    // 230,190 on the screen.
    return Geometria{g.x + c->caja.x, g.y + c->caja.y, c->caja.ancho, c->caja.alto};
}

void EscritorioVirtual::ClicEn(std::string_view forma, std::string_view control, std::chrono::seconds max,
                               std::chrono::milliseconds despues) {
    std::optional<Geometria> g;
    // g is refreshed on each poll, so the click uses the rectangle from the poll that succeeded,
    // even if the window moved while waiting.
    const bool listo = EsperaQue([&] { return (g = Control(forma, control)).has_value(); }, max);
    ASSERT_TRUE(listo) << "no se puede hacer clic en " << control << " de " << forma << "\n"
                       << Inventario(std::string("sin-") + std::string(control));
    Clic(g->x + g->ancho / 2, g->y + g->alto / 2, despues);
}

}  // namespace tervoxa::soporte
