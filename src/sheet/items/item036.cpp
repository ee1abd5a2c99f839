// Item 36: hide the columns D, E and F of the first sheet. Item 42 asks the
// same on its own scenario and is graded by this check.
#include <string>

#include "runtime/cadenas.hpp"
#include "runtime/conversion.hpp"
#include "sheet/calificador.hpp"

namespace tervoxa::hojacal::items {

namespace {
// Finds hidden columns by number and decides which message fits. Reactivo036 scans from column 1
// to the sheet's width of 16384 for the first hidden one, which separates an untouched sheet and a
// column hidden far to the right from the cases near D, E and F. Those are then tested one by one
// through Oculta.
constexpr long kColumnasDeHoja = 16384;

bool Oculta(hoja::Worksheet& h, long n) { return CBool(h.Columns(n).Hidden()); }
}  // namespace

void Reactivo036(Corrida& c) {
    hoja::Application& app = c.App();
    app.Sheets().Item(1).Select();
    hoja::Worksheet& h = app.ActiveSheet();
    long primera = 0;
    for (long n = 1; n <= kColumnasDeHoja; ++n) {
        if (Oculta(h, n)) {
            primera = n;
            break;
        }
    }
    if (primera == 0) {
        c.Falla(1, kNoResuelto);
        return;
    }
    // Column 8 is H. If the first hidden column is that far right, D, E and F are all visible.
    if (primera >= 8) {
        h.Columns(primera).Select();
        const std::string direccion = app.Selection().Address();
        // For column 10 the address $J:$J is cut at the colon to $J, and without the dollar sign
        // it leaves J.
        const std::string letras = Replace(direccion.substr(0, direccion.find(':')), "$", "");
        c.Falla(1, "Oculto la columna " + letras + ", en lugar de ocultar las columnas D,E y F");
        return;
    }
    // Stray columns on the left are reported before missing ones; G is tested last, once D, E and
    // F are known to be hidden.
    if (Oculta(h, 2)) {
        c.Falla(1, "Ocultó la columna B, en lugar de ocultar las columnas D,E y F");
    } else if (Oculta(h, 3)) {
        c.Falla(1, "Ocultó la columna C, en lugar de ocultar las columnas D,E y F");
    } else if (!Oculta(h, 4)) {
        c.Falla(1, "No ocultó la columna D");
    } else if (!Oculta(h, 5)) {
        c.Falla(1, "No ocultó la columna E");
    } else if (!Oculta(h, 6)) {
        c.Falla(1, "No ocultó la columna F");
    } else if (Oculta(h, 7)) {
        c.Falla(1, "Ocultó la columna G, en lugar de ocultar las columnas D,E y F");
    } else {
        c.Acierto(1);
    }
}

}  // namespace tervoxa::hojacal::items
