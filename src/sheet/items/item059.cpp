// Item 59: the range name NOMBRE redefined over the whole column of names
// (B2:B60), the workbook's other eight names left as they were.
#include "runtime/cadenas.hpp"
#include "sheet/calificador.hpp"

namespace tervoxa::hojacal::items {

namespace {
// The range each name covers in the scenario, by the name's alphabetical
// position.
constexpr const char* kRangos[] = {"C2:C60", "E2:E60", "A2:A60", "H2:H60", "D2:D60",
                                   "G2:G60", "B2:B30", "I2:I60", "F2:F60"};
// What NOMBRE must cover once redefined: the column of names as far as the
// other names reach.
constexpr std::string_view kDestinoNombre = "B2:B60";
}  // namespace

void Reactivo059(Corrida& c) {
    for (std::size_t i = 0; i < std::size(kRangos); ++i) c.forma.Celdas[i + 1] = kRangos[i];
    hoja::Names nombres = c.ActiveWorkbook().Names();
    const long n = nombres.Count();
    if (n == 0) {
        c.Falla(1,
                "No existen nombres de rango en el libro de trabajo actual, por lo tanto el ejercicio no se evalúa.");
        return;
    }
    bool hayNombre = false;
    for (long i = 1; i <= n; ++i) {
        if (UCase(nombres.Item(i).Nombre()) == "NOMBRE") hayNombre = true;
    }
    if (!hayNombre) {
        c.Falla(1, "No existen un rango denominado 'NOMBRE' en el libro de trabajo actual, por lo tanto el "
                   "ejercicio no se evalúa.");
        return;
    }
    bool nombreListo = false;
    for (long i = 1; i <= n; ++i) {
        hoja::Name nm = nombres.Item(i);
        const std::string nombre = UCase(nm.Nombre());
        const std::string direccion = Replace(UCase(nm.RefersToRange().AddressLocal()), "$", "");
        // Only the nine scenario names have an entry; a name added later has none.
        const std::string esperada = i <= static_cast<long>(std::size(kRangos)) ? c.forma.Celdas[static_cast<std::size_t>(i)] : "";
        if (direccion != esperada) {
            if (nombre != "NOMBRE") {
                c.Falla(1, "Modificó el rango ('" + nombre + "') para referise al conjunto de celdas ('" + direccion +
                               "') en lugar de referise al conjunto de celdas '" + esperada +
                               "'. La revisión se suspendió");
                return;
            }
            if (direccion == kDestinoNombre) {
                c.Acierto(1);
                nombreListo = true;
                continue;
            }
            c.Falla(1, "Modificó el rango ('" + nombre + "') para referise al conjunto de celdas ('" + direccion +
                           "') en lugar de referise al conjunto de celdas '" + std::string(kDestinoNombre) + "'.");
            return;
        }
        if (!nombreListo) {
            c.Falla(1, kNoResuelto);
        }
    }
}

}  // namespace tervoxa::hojacal::items
