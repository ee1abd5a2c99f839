// Item 60: chart style 32 applied to the chart sheet "DRAMA", the only
// chart sheet of the workbook.
#include "office/sheet/graficos.hpp"
#include "runtime/conversion.hpp"
#include "sheet/calificador.hpp"

namespace tervoxa::hojacal::items {

// The checks go from the workbook down to the chart: count, then name, then style. Each one that
// fails ends the item, so the style is judged only on a sole chart sheet with the expected name.
void Reactivo060(Corrida& c) {
    hoja::Charts graficos = c.ActiveWorkbook().Charts();
    const long n = graficos.Count();
    if (n == 0) {
        c.Falla(1,
                "No existe ningún gráfico en el libro de trabajo actual, por lo tanto este ejercicio no se evalúa.");
        return;
    }
    if (n > 1) {
        c.Falla(1, "Existen ('" + std::to_string(n) +
                   "') gráficos en el libro de trabajo actual, por lo tanto este ejercicio no se evalúa.");
        return;
    }
    hoja::Chart g = graficos.Item(1);
    const std::string nombre = UCase(g.Name());
    // The name is already in upper case here, so "Drama" passes too.
    if (nombre != "DRAMA") {
        c.Falla(1, "El gráfico ('" + nombre +
                   "') en el libro de trabajo actual no corresponde con el esperado denominado 'DRAMA', por lo "
                   "tanto este ejercicio no se evalúa.");
        return;
    }
    const long estilo = g.ChartStyle();
    // Style 1 counts as the exercise not done; any style other than 1 and 32, say 26, is quoted in
    // the message.
    if (estilo == 1) {
        c.Falla(1, kNoResuelto);
    } else if (estilo == 32) {
        c.Acierto(1);
    } else {
        c.Falla(1, "Aplico el 'Estilo " + std::to_string(estilo) +
                   "' al gráfico 'DRAMA' en lugar de aplicar el 'Estilo 32'.");
    }
}

}  // namespace tervoxa::hojacal::items
