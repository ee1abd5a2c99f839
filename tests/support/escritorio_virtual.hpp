#pragma once
// The desktop a program under test runs on, driven as a person drives it: a
// virtual X display with a window manager (PantallaVirtual), the keyboard
// holding the accented letters of Spanish, clicks and keys through xdotool,
// screenshots of each stage, message boxes answered, and the program's
// windows and controls found by name.
//
// Windows and controls come from the program itself: a program built for
// the end-to-end tests, started with Entorno(), publishes each loaded form's
// X window and its controls' rectangles (forms_qt's test hook,
// BackendQt::PublicaGeometria); a control is clicked at the centre of its
// rectangle on the window's place on the screen.
//
//   soporte::EscritorioVirtual e(fotos, raiz / "geometria");
//   if (!e.Disponible()) GTEST_SKIP();
//   ... start the program with e.Entorno() ...
//   e.EsperaVentana("FrmUsuario", "el registro", 60s);
//   e.ClicEn("FrmUsuario", "TxtNombre");
//   e.Escribe("Sofía");
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "support/geometria.hpp"
#include "support/pantalla_virtual.hpp"

namespace tervoxa::soporte {

class EscritorioVirtual {
public:
    // `fotos`: the folder for screenshots (emptied first; none taken without
    // ImageMagick's import). `geometria`: the folder the program publishes
    // its forms in.
    // `ancho` x `alto`: the screen's size in pixels.
    EscritorioVirtual(std::filesystem::path fotos, std::filesystem::path geometria, int ancho = 1280,
                      int alto = 1024);
    ~EscritorioVirtual();
    EscritorioVirtual(const EscritorioVirtual&) = delete;
    EscritorioVirtual& operator=(const EscritorioVirtual&) = delete;

    // Xvfb and openbox came up.
    bool Disponible() const { return pantalla_.Disponible(); }
    const std::string& Display() const { return pantalla_.Nombre(); }
    // What the program under test is started with: the display, the X11
    // backends of Qt and of the editor, and the folder to publish its forms in.
    std::vector<std::string> Entorno() const;

    // Puts the accented letters of Spanish on free keys of the virtual
    // keyboard (lower case, then with Shift the capital). Without them
    // xdotool maps a key for each letter only while it types it, and the
    // program may read the keyboard map after it was put back: the letter is
    // lost now and then. "" when done, else what went wrong.
    std::string MapeaAcentos();

    // ---- the X server (window ids as xdotool writes them)
    std::string Xdo(const std::string& args);
    // Visible windows matching xdotool search arguments.
    std::vector<std::string> Busca(const std::string& args);
    Geometria Geo(const std::string& id);
    // The window's outer frame (title bar and borders of the window manager
    // included) on the screen.
    Geometria Marco(const std::string& id);
    std::string Titulo(const std::string& id);
    // Mapped and viewable (what search --onlyvisible finds).
    bool Mapeada(const std::string& id);
    // A visible window with this exact title and size, other than `antes`.
    std::string VentanaDeTamano(const std::string& titulo, int ancho, int alto, const std::string& antes = "");
    // What is on screen, for a failure's message (and a screenshot of it).
    std::string Inventario(const std::string& foto);
    // A screenshot of the whole screen, numbered in order: NN-etapa.png.
    void Foto(const std::string& etapa);

    // ---- playing the person
    // Clicks at (x, y), then leaves the program `despues` to take it.
    void Clic(int x, int y, std::chrono::milliseconds despues = std::chrono::milliseconds(300));
    // When the last click was sent to the X server (just before xdotool
    // pressed the button): the moment a person's click is made.
    std::chrono::steady_clock::time_point UltimoClic() const { return ultimoClic_; }
    // Closes the window as its close box does: the window manager is asked
    // to close it (_NET_CLOSE_WINDOW) and asks the program, wherever the
    // frame's title bar lies.
    void CierraConSuBoton(const std::string& id);
    // Presses the keys (xdotool's names, one after the other), then leaves
    // the program `despues` to take them.
    void Teclas(const std::string& teclas, std::chrono::milliseconds despues = std::chrono::milliseconds(0));
    void Escribe(const std::string& texto);
    // Activates the window until it holds the focus (true) or `max` is up.
    bool Enfoca(const std::string& id, std::chrono::seconds max);
    // A box titled `titulo` (" ": a box with no title), answered with Enter
    // (its first button: Yes / OK). `reintento`, when given, is the click that
    // opens the box: it is made again when no box came (a click made while
    // the program was still busy finishing the previous command is dropped,
    // and a person clicks again).
    void ContestaCaja(const std::string& titulo, const std::string& foto = "",
                      const std::function<void()>& reintento = {});

    // ---- the program's forms
    // The form as last published; nullopt while it is not loaded.
    std::optional<VentanaPublicada> Publicada(std::string_view forma) const;
    // The form's X window while it is shown on the screen; "" otherwise.
    std::string Ventana(std::string_view forma);
    // Waits for the form to be shown in a window other than `antes`; its id,
    // or "" with a failure naming `que`.
    std::string EsperaVentana(std::string_view forma, const std::string& que, std::chrono::seconds max,
                              const std::string& antes = "");
    // The control's rectangle on the screen while its form is shown and it is
    // visible and enabled; nullopt otherwise.
    std::optional<Geometria> Control(std::string_view forma, std::string_view control, int indice = -1);
    // Clicks the centre of the control once it can take the click (within
    // `max`); a failure when it never can.
    void ClicEn(std::string_view forma, std::string_view control, std::chrono::seconds max = std::chrono::seconds(10),
                std::chrono::milliseconds despues = std::chrono::milliseconds(300));

private:
    PantallaVirtual pantalla_;
    std::filesystem::path fotos_, geometria_;
    bool conImport_ = false;
    int fotosN_ = 0;
    std::chrono::steady_clock::time_point ultimoClic_{};
};

}  // namespace tervoxa::soporte
