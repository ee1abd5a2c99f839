// Item 28: slides 2 and 3 swapped in the slide sorter, which is left as the
// active view.
#include <array>
#include <string>
#include <string_view>

#include "engine/powerpoint/powerpoint.hpp"
#include "runtime/cadenas.hpp"
#include "slides/items/comunes.hpp"

namespace tervoxa::diapocal::items {

namespace {
// The titles of the first five slides as the scenario has them, upper-cased.
constexpr std::array<std::string_view, 5> kTitulos = {"OFI-CENTRO", "ENSEÑANZA", "REVISIONES",
                                                       "MEJORA DEL RENDIMIENTO", "CONTRATACIÓN"};
}  // namespace

void Reactivo028(Corrida& c) {
    const diapo::Slides diapositivas = c.ActivePresentation().Slides();
    std::array<std::string, 5> titulos;
    for (long i = 1; i <= 5; ++i)
        titulos[static_cast<std::size_t>(i - 1)] =
            UCase(Trim(diapositivas.Item(i).Shapes().Item(1).TextFrame().TextRange().Text()));
    const long panel = c.App().ActivePaneViewType;
    bool intactos = true;
    for (std::size_t i = 0; i < kTitulos.size(); ++i) intactos = intactos && titulos[i] == kTitulos[i];
    if (panel == motor::powerpoint::ppViewThumbnails && intactos) {
        c.Falla(1, kSinResolver);
        return;
    }
    const bool clasificador = panel == motor::powerpoint::ppViewSlideSorter;
    if (!clasificador) c.Falla(1, "No dejó activa la vista Clasificador de diapositivas. ");
    if (titulos[0] == kTitulos[0] && titulos[1] == kTitulos[2] && titulos[2] == kTitulos[1] && clasificador) {
        c.Acierto(1);
        return;
    }
    // Each text replaces what was said before it but the last, which is added.
    if (titulos[0] != kTitulos[0]) c.Falla(1, "La diapositiva 1 no corresponde con la diapositiva esperada OFI-CENTRO. ");
    if (titulos[1] != kTitulos[2]) c.Falla(1, "La diapositiva 2 no corresponde con la diapositiva esperada REVISIONES. ");
    if (titulos[2] != kTitulos[1])
        c.AgregaFalla(1, "La diapositiva 3 no corresponde con la diapositiva esperada ENSEÑANZA. ");
}

}  // namespace tervoxa::diapocal::items
