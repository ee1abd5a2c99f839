#pragma once
// Where a program's windows and controls are, as a program built for the
// end-to-end tests publishes them (forms_qt's test hook,
// BackendQt::PublicaGeometria): one file per loaded form.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tervoxa::soporte {

// A rectangle in pixels: on the screen, or within a window.
struct Geometria {
    int x = 0, y = 0, ancho = 0, alto = 0;
};

// A form and its controls as the program under test publishes them.
struct ControlPublicado {
    std::string nombre;
    int indice = -1;
    bool visible = false;
    bool habilitado = false;
    Geometria caja;  // within the window
};
struct VentanaPublicada {
    std::string id;  // X window id ("0": none yet)
    bool visible = false;
    int ancho = 0, alto = 0;
    std::vector<ControlPublicado> controles;
    // The control by name (letter case aside) and array index; null when none.
    const ControlPublicado* Control(std::string_view nombre, int indice = -1) const;
};
// Reads the text of a published form; nullopt when it is not one.
std::optional<VentanaPublicada> LeeVentanaPublicada(std::string_view texto);

}  // namespace tervoxa::soporte
