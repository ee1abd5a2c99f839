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
// 18-19 -> 20, above 20 -> 12, else unchanged). True when it ran.
bool CambiaTamanoLetra(forms::Control& caja);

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
