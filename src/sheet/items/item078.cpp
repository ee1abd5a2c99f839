// Item 78: the pie chart on the workbook's only chart sheet must label its
// slices with the years 1997 to 2001 and have the 1997 slice pulled out.
// The chart's category values are written below the data (A201 down) to be
// compared as the sheet holds them.
#include <array>

#include "office/sheet/graficos.hpp"
#include "runtime/conversion.hpp"
#include "sheet/calificador.hpp"

namespace tervoxa::hojacal::items {

namespace {
// Grades a pie chart in stages: the number of charts, the chart type, the category labels and last
// the pulled-out slices. Object reads go through Paso, which tells whether the read succeeded, so
// each variable's starting value is what a failed read leaves behind. The categories pass through
// column A of the selected sheet, category k in row 200 + k, and are read back from there. Three
// flags carry the findings of the label and slice checks to the final verdict.
constexpr long kFilaBase = 200;
}  // namespace

void Reactivo078(Corrida& c) {
    hoja::Application& app = c.App();
    c.IgnoraFallas(true);
    // Entry 0 is a filler so that slice k is compared with rotulos[k]; the number of real labels
    // is therefore 6 - 1 = 5.
    const std::array<std::string, 6> rotulos{"", "1997", "1998", "1999", "2000", "2001"};
    const long nRotulos = static_cast<long>(rotulos.size()) - 1;

    // In this mode a test whose read fails counts as held.
    long graficos = 1;
    c.Paso([&] { graficos = app.ActiveWorkbook().Charts().Count(); });
    if (graficos > 1) {
        c.Falla(1, "Existen (" + std::to_string(graficos) +
                   ") gráficos en el libro actual, por lo tanto el ejercicio no se evalúa. ");
        return;
    }
    if (graficos == 0) {
        c.Falla(1, "No existe ningún gráfico en el libro actual, por lo tanto el ejercicio no se evalúa. ");
        return;
    }

    long tipo = 0;
    const bool tipoLeido = c.Paso([&] { tipo = app.ActiveWorkbook().Charts().Item(1).ChartType(); });
    if (!tipoLeido || tipo != hoja::xlPie) {
        c.Falla(1, "El tipo de la gráfica no es el original. ");
        return;
    }
    // The sheet must be selected because the categories are written to the active sheet further
    // down. The failure number is needed here: only a missing sheet ends the item, and another
    // run-time failure lets the grading go on.
    try {
        app.Worksheets().Item("Estadisticas de vehículos").Select();
    } catch (const ErrorDeEjecucion& e) {
        if (e.Numero() == err::SubindiceFueraDeRango) {
            c.Falla(1, "No existe una hoja llamada 'Estadisticas de vehículos'. ");
            return;
        }
    }

    bool sinRotulos = false, noSeccionado = false, rotuloDistinto = false;
    std::vector<Variant> categorias;
    // When this read fails the list stays empty, n is 0 and both label loops are passed over,
    // leaving only the slices to be judged.
    c.Paso([&] { categorias = app.ActiveWorkbook().Charts().Item(1).SeriesCollection(1).XValues(); });
    const long n = static_cast<long>(categorias.size());
    // The years are the five expected labels; a chart of more slices than
    // that was changed beyond the task.
    if (n > nRotulos) {
        // Returning here also keeps the loops below inside the label table, as k = 6 would index
        // past its end.
        c.Falla(1, "El gráfico tiene (" + std::to_string(n) +
                   ") sectores en lugar de los 5 originales. Se suspendió el análisis. ");
        return;
    }
    hoja::Worksheet& h = app.ActiveSheet();
    for (long k = 1; k <= n; ++k)
        c.Paso([&] { h.Cells(kFilaBase + k, 1).Value(categorias[static_cast<std::size_t>(k - 1)]); });
    auto celda = [&](long k) {
        Variant v;
        c.Paso([&] { v = h.Cells(kFilaBase + k, 1).Value(); });
        return v;
    };

    // A number other than the expected year means that no labels were assigned: a first category
    // of 1 differs from 1997 and is numeric, so the loop stops at k = 1. A wrong text label is not
    // numeric and is left to the next loop, which reports a mismatch of either kind.
    for (long k = 1; k <= n; ++k) {
        const Variant v = celda(k);
        if (UCase(Trim(CStr(v))) != UCase(rotulos[static_cast<std::size_t>(k)]) && IsNumeric(v)) {
            c.Falla(1, "No asignó rótulos a la leyenda del gráfico. ");
            sinRotulos = true;
            break;
        }
    }
    for (long k = 1; k <= n; ++k) {
        const Variant v = celda(k);
        if (UCase(Trim(CStr(v))) != UCase(rotulos[static_cast<std::size_t>(k)])) {
            c.AgregaFalla(1, "El rótulo del sector " + std::to_string(k) + " (" + CStr(v) +
                             ") no corresponde con el valor esperado (" + rotulos[static_cast<std::size_t>(k)] +
                             "). Se suspendió el análisis. ");
            rotuloDistinto = true;
            break;
        }
    }

    long primero = 0;
    bool leido = c.Paso([&] {
        primero = app.ActiveWorkbook().Charts().Item(1).SeriesCollection(1).Points().Item(1).Explosion();
    });
    if (!leido || primero == 0) {
        c.AgregaFalla(1, "El sector '1997' no fué seccionado. ");
        noSeccionado = true;
    } else {
        long puntos = 0;
        c.Paso([&] { puntos = app.ActiveWorkbook().Charts().Item(1).SeriesCollection(1).Points().Count(); });
        // The point is given only at the last slice, so a pulled-out slice from 2 onwards breaks
        // off before it is reached. Slice 1 is exempt, having been found pulled out above.
        for (long k = 1; k <= puntos; ++k) {
            long explosion = 0;
            c.Paso([&] {
                explosion = app.ActiveWorkbook().Charts().Item(1).SeriesCollection(1).Points().Item(k).Explosion();
            });
            if (k != 1 && explosion > 0) {
                const std::string rotulo = k <= nRotulos ? rotulos[static_cast<std::size_t>(k)] : std::string();
                c.AgregaFalla(1, "El sector (" + rotulo + ") fué seccionado lo cual es incorrecto. Se suspendió el "
                                 "análisis. ");
                break;
            }
            if (k == puntos && !sinRotulos && !rotuloDistinto) {
                c.Acierto(1);
            }
        }
    }
    // Must follow both checks, since it needs both flags: numeric labels together with an unmoved
    // first slice count as not solved, whereas either one alone keeps its own message.
    if (sinRotulos && noSeccionado) c.Falla(1, kNoResuelto);
}

}  // namespace tervoxa::hojacal::items
