#pragma once
// The program's new presentation, as the host makes one when asked for a
// new presentation: 4:3, one master with its theme and the layouts
// "Diapositiva de título", "Título y objetos", "Dos objetos", "Sólo el
// título" and "En blanco", no slides.
#include <string>
#include <string_view>

#include "office/opc/paquete.hpp"

namespace tervoxa::diapo {

// The namespaces of a presentation part's root with the prefixes a:, r: and p:.
inline constexpr std::string_view kNsDePresentacion =
    " xmlns:a=\"http://schemas.openxmlformats.org/drawingml/2006/main\""
    " xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\""
    " xmlns:p=\"http://schemas.openxmlformats.org/presentationml/2006/main\"";

// Its package (the theme and its colour, font and format schemes named `tema`).
opc::Paquete PaqueteEnBlanco(std::string_view tema = "Oficina");
// Its .pptx bytes.
std::string PresentacionEnBlanco(std::string_view tema = "Oficina");
// A placeholder of a master, layout or notes master, as XML with the
// prefixes p: and a:: `ph` the attributes of its <p:ph>, its box in EMU.
std::string MarcadorEnXml(int id, std::string_view nombre, std::string_view ph, long x, long y, long cx, long cy);

}  // namespace tervoxa::diapo
