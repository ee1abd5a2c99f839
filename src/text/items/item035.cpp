// Item 35: the first table's borders. The walk over the borders stops at
// the first one not shown (the top one: untouched); the diagonals must be
// none; then left, right, top and bottom must be single lines of 1 pt in
// orange (49407), the horizontal lines inside must stay mixed and the
// vertical ones be single lines of 3/4 pt in orange, and the table must
// have no shadow. A failing border is told against 1 pt and that colour.
#include <array>
#include <string_view>

#include "office/text/formato.hpp"
#include "office/text/tablas.hpp"
#include "text/calificador.hpp"
#include "text/rutinas.hpp"

namespace tervoxa::textocal::items {

namespace {
constexpr long kColor = 49407;

struct BordePedido {
    long indice;
    std::string_view nombre;
    long estilo, ancho, color;  // what passes
    long estiloDiagnostico;     // the style the diagnosis asks for
};
constexpr std::array<BordePedido, 6> kBordes = {{
    {texto::wdBorderLeft, "izquierdo", 1, 8, kColor, 1},
    {texto::wdBorderRight, "derecho", 1, 8, kColor, 1},
    {texto::wdBorderTop, "superior", 1, 8, kColor, 1},
    {texto::wdBorderBottom, "inferior", 1, 8, kColor, 1},
    {texto::wdBorderHorizontal, "interior horizontal", texto::wdUndefined, -1, texto::wdUndefined, texto::wdUndefined},
    {texto::wdBorderVertical, "interior vertical", 1, 6, kColor, 1},
}};
}  // namespace

void Reactivo035(Corrida& c) {
    texto::Document& d = c.ActiveDocument();
    if (d.Tables().Count() == 0) {
        c.Falla(1, "Al no existir una tabla en el documento, esta pregunta no se calificó. ");
        return;
    }
    const texto::TableBorders bordes = d.Tables().Item(1).Borders();
    long oculto = 0;  // the first position not shown, 0 when all are
    for (long i = 1; i <= bordes.Count() - 2; ++i) {
        if (!bordes.Item(i).Visible()) {
            oculto = i;
            break;
        }
    }
    if (bordes.Count() - 2 < 1 || oculto == 1) {
        c.Falla(1, kNoResuelto);
        return;
    }
    if (oculto > 1) {
        c.Falla(1, "El tipo de borde no corresponde con el valor CUADRÍCULA. ");
        return;
    }
    if (bordes.Item(texto::wdBorderDiagonalDown).LineStyle() != 0 ||
        bordes.Item(texto::wdBorderDiagonalUp).LineStyle() != 0) {
        c.Falla(1, "Error en el tipo de borde. ");
        c.AgregaFalla(1, "Se suspendió la revisión. ");
        return;
    }
    for (const BordePedido& p : kBordes) {
        const texto::TableBorder b = bordes.Item(p.indice);
        if (b.LineStyle() == p.estilo && b.LineWidth() == p.ancho && b.Color() == p.color) continue;
        const std::string x(p.nombre);
        c.Falla(1, b.LineStyle() != p.estiloDiagnostico ? "El borde " + x + " no corresponde al valor TODOS. " : "");
        if (b.LineWidth() != 8)
            c.AgregaFalla(1, "El ancho del borde " + x + " (" + AnchoDeBorde(c.ctx, b.LineWidth()) +
                                 ") no es de 1 PUNTO. ");
        if (b.Color() != kColor) c.AgregaFalla(1, "El color del borde " + x + " no es MARRÓN. ");
        c.AgregaFalla(1, "Se suspendió la revisión. ");
        return;
    }
    if (bordes.Shadow()) {
        c.Falla(1, "Error: Estableció un sombreado a la tabla. ");
        c.AgregaFalla(1, "Se suspendió la revisión. ");
        return;
    }
    c.Acierto(1);
}

}  // namespace tervoxa::textocal::items
