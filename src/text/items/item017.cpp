// Item 17: the document's table with yellow shading and 3 pt dark-blue
// borders (red 0, green 32, blue 96) all round and inside; its inside
// horizontal border is not judged.
//
// The colour is the same in both walks: a table bordered right but not
// shaded is told it lacks its shading, not that nothing was done.
#include "text/calificador.hpp"

namespace tervoxa::textocal::items {

namespace {
constexpr long kAncho = 24;             // 3 pt, in eighths of a point
constexpr long kAzulOscuro = 6299648;   // 0 + 256 * 32 + 65536 * 96
constexpr long kAmarillo = 65535;
constexpr long kInteriorHorizontal = 5; // its position among the borders

bool Pasa(const texto::TableBorder& b) { return b.LineWidth() == kAncho && b.Color() == kAzulOscuro; }
}  // namespace

void Reactivo017(Corrida& c) {
    texto::Document& d = c.ActiveDocument();
    const long tablas = d.Tables().Count();
    if (tablas == 1 && d.Tables().Item(1).Shading().BackgroundPatternColor() == texto::kSinSombreado) {
        const texto::Table t = d.Tables().Item(1);
        t.Select();
        const texto::TableBorders bordes = t.Borders();
        long parada = 0;
        for (long i = 1; i <= bordes.Count() - 2 && parada == 0; ++i)
            if (!Pasa(bordes.Item(i))) parada = i;
        if (parada == 1)
            c.Falla(1, kNoResuelto);
        else if (parada > 1)
            c.Falla(1, "No aplicó un borde a toda la tabla. ");
        else
            c.Falla(1, "No aplicó un color de fondo a la tabla. ");
        return;
    }
    if (tablas == 0) {
        c.Falla(1, "Al no existir una tabla en el documento, esta pregunta no se calificó");
        return;
    }
    const texto::Table t = d.Tables().Item(1);
    t.Select();
    if (t.Shading().BackgroundPatternColor() != kAmarillo) {
        c.Falla(1, "No aplicó un sombreado amarillo a la Tabla. ");
        return;
    }
    const texto::TableBorders bordes = t.Borders();
    for (long i = 1; i <= bordes.Count() - 2; ++i) {
        if (Pasa(bordes.Item(i))) {
            c.Acierto(1);
        } else if (i != kInteriorHorizontal) {
            c.Falla(1, "No aplicó un borde azul oscuro de tres puntos a toda la tabla. ");
            break;
        }
    }
}

}  // namespace tervoxa::textocal::items
