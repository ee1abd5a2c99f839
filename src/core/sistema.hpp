#pragma once
// Small window and system helpers shared by several windows.
#include <cstdint>
#include <string>
#include <string_view>

#include "core/contexto.hpp"
#include "platform/forms/forms.hpp"

namespace tervoxa {

// Shapes the window: pixels of exactly `color` (background included) become
// transparent and let clicks through. No failure handler of its own.
void TransparentaFormulario(forms::Form& ventana, std::uint32_t color);

// Steps a text box's font size (12-13 -> 14, 14-15 -> 16, 15.1-17 -> 18,
// 18-19 -> 20, 20 and above -> 12, else unchanged). True when it ran.
bool CambiaTamanoLetra(forms::Control& caja);

// Where the test's windows share the screen: the exercise bar along the
// bottom, the clock and the item counters in a column along the right edge,
// the editor in the rest, so that nothing of ours covers the editor's
// toolbars.
inline constexpr int kAnchoColumnaLateral = 240;
struct AreaPantalla {
    int x = 0, y = 0, ancho = 0, alto = 0;
    friend bool operator==(const AreaPantalla&, const AreaPantalla&) = default;
};
// The editor's area on a screen `anchoPantalla` wide whose bar starts at
// `arribaBarra`: from the top-left corner to the column and the bar.
AreaPantalla AreaDelEditor(int anchoPantalla, int arribaBarra);
// The left edge of a side window `ancho` wide in the column, centred in it
// (a window wider than the column ends at the screen's right edge).
int IzquierdaEnColumna(int anchoPantalla, int ancho);

// A screen text with its spelling mended where the program's stored texts
// (event log, diagnoses) keep the old spelling: what a box shows the user.
std::string TextoEnPantalla(std::string_view texto);

// The logon name of the user running the program; a failure is recorded
// with a box and gives "". Records "sUsername".
std::string sUsername(Contexto& ctx);

// The name of the system the program runs on ("Linux 6.1"), from the kernel's
// name and release; "Unable to identify your version of Windows." when they
// cannot be had.
std::string NombreSistemaOperativo();
// The same from given parts (sistema as uname reports it, release "6.1.0-18-amd64").
std::string NombreSistemaOperativo(std::string_view sistema, std::string_view release);

}  // namespace tervoxa
