// Range::CurrentRegion: the range grown, one edge at a time, while the row or
// column just beyond an edge (corners included) holds a filled cell.
#include "office/sheet/interno.hpp"

namespace tervoxa::hoja {

namespace {
bool Llena(const hoja::Worksheet& h, long fila, long col) {
    if (fila < 1 || col < 1 || fila > kMaxFilas || col > kMaxColumnas) return false;
    auto c = h.Celda(fila, col);
    if (!c) return false;
    if (Hijo1(c, 'f')) return true;
    if (auto v = Hijo1(c, 'v')) return *v.text().get() != '\0';
    return static_cast<bool>(c.child("is"));
}
}  // namespace

Range Range::CurrentRegion() const {
    Rect r = rect_;
    const hoja::Worksheet& h = *hoja_;
    for (bool crecio = true; crecio;) {
        crecio = false;
        auto filaLlena = [&](long fila) {
            for (long c = r.col1 - 1; c <= r.col2 + 1; ++c)
                if (Llena(h, fila, c)) return true;
            return false;
        };
        auto columnaLlena = [&](long col) {
            for (long f = r.fila1 - 1; f <= r.fila2 + 1; ++f)
                if (Llena(h, f, col)) return true;
            return false;
        };
        if (r.fila1 > 1 && filaLlena(r.fila1 - 1)) --r.fila1, crecio = true;
        if (r.fila2 < kMaxFilas && filaLlena(r.fila2 + 1)) ++r.fila2, crecio = true;
        if (r.col1 > 1 && columnaLlena(r.col1 - 1)) --r.col1, crecio = true;
        if (r.col2 < kMaxColumnas && columnaLlena(r.col2 + 1)) ++r.col2, crecio = true;
    }
    // A single empty cell with nothing around it stays itself.
    return Range(*hoja_, r);
}

}  // namespace tervoxa::hoja
