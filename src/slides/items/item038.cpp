// Item 38: the list of slide 3 set in two columns 1.3 cm apart.
#include <string>

#include "runtime/conversion.hpp"
#include "runtime/numeros.hpp"
#include "slides/items/comunes.hpp"
#include "slides/items/guarda_de_titulo.hpp"

namespace tervoxa::diapocal::items {

namespace {
// Grades the column layout of slide 3's list behind the same kind of title guard. The number of
// columns is settled first, and the gap between them is measured only when there are exactly two.
constexpr double kPuntosPorCm = 28.34646;
}  // namespace

void Reactivo038(Corrida& c) {
    if (!ConservaTitulo(c, 3, "FACTORES", "La diapositiva 3 no corresponde con la diapositiva FACTORES. ")) return;
    const diapo::TextColumn2 columnas = c.ActivePresentation().Slides().Item(3).Shapes().Item(2).TextFrame2().Column();
    const long n = columnas.Number();
    if (n == 1) {
        c.Falla(1, kSinResolver);
    } else if (n == 2) {
        // Spacing comes in points; rounding to one decimal is what lets the exact comparison with
        // 1.3 hold. 36 points gives 1.27 and passes as 1.3, while 34 points gives about 1.2 and
        // fails.
        const double espacio = Round(columnas.Spacing() / kPuntosPorCm, 1);
        if (espacio == 1.3)
            c.Acierto(1);
        else
            c.Falla(1, "El espacio entre las columnas ('" + CStr(espacio) + " ') no corresponde a 1.3 cm");
    } else {
        c.Falla(1, "Formateó el texto en viñetas en " + std::to_string(n) + " columnas, en lugar de 2");
    }
}

}  // namespace tervoxa::diapocal::items
