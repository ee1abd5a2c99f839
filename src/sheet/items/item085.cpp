// Item 85: the circles the spreadsheet draws around invalid data, around
// C3, C6, C15 and C17 of the active sheet. Shape i must be an oval at the
// top position PosicionesEsperadas(i) (cell CeldasEsperadas(i)); one shape
// of mixed type (no single autoshape type) is passed over.
#include <cmath>
#include <cstdlib>

#include "office/sheet/formas.hpp"
#include "sheet/calificador.hpp"

namespace tervoxa::hojacal::items {

namespace {
constexpr long kCirculos = 4;

// The expected positions are written with a decimal point whatever the
// regional settings; the shape's position is compared as a number.
bool EnPosicion(double top, const std::string& esperada) {
    char* fin = nullptr;
    const double e = std::strtod(esperada.c_str(), &fin);
    if (esperada.empty() || !fin || *fin != '\0') return false;
    return std::fabs(top - e) < 0.005;
}
}  // namespace

void Reactivo085(Corrida& c) {
    hoja::Shapes formas = c.ActiveSheet().Shapes();
    const long n = formas.Count();
    if (n == 0) {
        c.Falla(1, kNoResuelto);
        return;
    }
    if (n != kCirculos && n != kCirculos + 1) {
        c.Falla(1, "El número de círculos no es el esperado. ");
        return;
    }
    bool mixta = false;
    auto noEsMarca = [](long i) {
        return "El círculo " + std::to_string(i) +
               " no corresponde a una Marca de dato no válido. Se suspendió el análisis. ";
    };
    for (long i = 1; i <= n; ++i) {
        hoja::Shape s = formas.Item(i);
        const long tipo = s.AutoShapeType();
        if (tipo == hoja::msoShapeMixed) {
            if (mixta) {
                c.Falla(1, noEsMarca(i));
                return;
            }
            mixta = true;
            continue;
        }
        // The tables hold four circles: a fifth shape that is no passed-over
        // one is a circle too many.
        if (i > kCirculos) {
            c.Falla(1, "El número de círculos no es el esperado. ");
            return;
        }
        const std::string& esperada = c.forma.PosicionesEsperadas[static_cast<std::size_t>(i)];
        const bool enSuSitio = EnPosicion(s.Top(), esperada);
        if (tipo == hoja::msoShapeOval && enSuSitio) {
            if (i == kCirculos) {
                c.Acierto(1);
            }
            continue;
        }
        if (tipo != hoja::msoShapeOval) c.Falla(1, noEsMarca(i));
        if (!enSuSitio)
            c.AgregaFalla(1, "La celda " + c.forma.CeldasEsperadas[static_cast<std::size_t>(i)] +
                             " no tiene una Marca de dato no válido. Se suspendió el análisis.");
        return;
    }
}

}  // namespace tervoxa::hojacal::items
