// Item 30: the style Título 2 on the five paragraphs under the bookmarks
// "in", "lati", "cuales", "ven" and "con" (points 1 to 5), all five in
// Normal (Web) to start with. The first point whose style is not Título 2
// (or a longer name that holds it) is told, and the revision stops there.
#include <array>
#include <string_view>

#include "office/text/seleccion.hpp"
#include "runtime/cadenas.hpp"
#include "text/calificador.hpp"

namespace tervoxa::textocal::items {

namespace {
constexpr std::array<std::string_view, 5> kPuntos = {"in", "lati", "cuales", "ven", "con"};

// The paragraph style at the bookmark, by the name it shows.
std::string EstiloEn(Corrida& c, std::string_view marcador) { return VeAlMarcador(c, marcador).Style(); }
}  // namespace

void Reactivo030(Corrida& c) {
    std::size_t iguales = 0;
    while (iguales < kPuntos.size() && EstiloEn(c, kPuntos[iguales]) == "Normal (Web)") ++iguales;
    if (iguales == kPuntos.size()) {
        c.Falla(1, kNoResuelto);
        return;
    }
    for (std::size_t i = 0; i < kPuntos.size(); ++i) {
        const std::string estilo = EstiloEn(c, kPuntos[i]);
        if (InStr(UCase(estilo), UCase("Título 2")) > 0) continue;
        const std::string punto = std::to_string(i + 1);
        if (i + 1 < kPuntos.size())
            c.Falla(1, "El estilo del punto " + punto + " (" + estilo + ") no es correcto. Se suspendió la revisión. ");
        else
            c.Falla(1, "El estilo del Punto 5 (" + estilo + ") no es correcto. ");
        return;
    }
    c.Acierto(1);
}

}  // namespace tervoxa::textocal::items
