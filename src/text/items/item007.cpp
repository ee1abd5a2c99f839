// Item 7: a quick paragraph style "Elementos" whose font colour is red
// (the shared flow and its failure handling: estilo_rapido.hpp).
#include "text/items/estilo_rapido.hpp"

namespace tervoxa::textocal::items {

namespace {

constexpr std::string_view kColor = "Color de fuente: ";
constexpr std::string_view kInterlineado = ", Interlineado:";

// The colour a style description names: what stands between "Color de
// fuente: " and ", Interlineado:", trimmed. A description that names no
// line spacing after the colour ends the colour at the next ", " (or at its
// end); "" when it names no colour.
std::string ColorDescrito(const std::string& descripcion) {
    const long p = InStr(1, descripcion, kColor, Comparacion::Texto);
    if (p == 0) return "";
    const long desde = p + static_cast<long>(kColor.size());
    long hasta = InStr(desde, descripcion, kInterlineado, Comparacion::Texto);
    if (hasta == 0) hasta = InStr(desde, descripcion, ", ");
    if (hasta == 0) return Trim(Mid(descripcion, desde));
    return Trim(Mid(descripcion, desde, hasta - desde));
}

}  // namespace

void Reactivo007(Corrida& c) {
    CalificaEstiloRapido(
        c, "Elementos", [](const std::string& descripcion) { return ColorDescrito(descripcion) == "Rojo"; },
        kNombreCalificador1);
}

}  // namespace tervoxa::textocal::items
