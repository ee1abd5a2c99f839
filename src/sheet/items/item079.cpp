// Item 79: on the chart sheet "Gráfico1", the categories shown in reverse
// order and the value axis with numbers without decimals.
#include <array>

#include "office/sheet/graficos.hpp"
#include "sheet/calificador.hpp"

namespace tervoxa::hojacal::items {

namespace {
// Number formats without decimals accepted on the value axis. The ninth is
// also the one the scenario's axis takes when only its decimals are removed.
const std::array<std::string_view, 14> kFormatos{
    "_-* #,##0_-;-* #,##0_-;_-* \"-\"_-;_-@_-",
    "General",
    "0",
    "_-* #,##0_-;-* #,##0_-;_-* \"-\"??_-;_-@_-",
    "0_ ;-0 ",
    "0;[Red]0",
    "0_ ;[Red]-0 ",
    "_($* #,##0_);_($* (#,##0);_($* \"-\"_);_(@_)",
    "_(* #,##0_);_(* (#,##0);_(* \"-\"_);_(@_)",
    "#,##0",
    "#,##0_);(#,##0)",
    "#,##0_);[Red](#,##0)",
    "$#,##0_);($#,##0)",
    "$#,##0_);[Red]($#,##0)"};
}  // namespace

void Reactivo079(Corrida& c) {
    hoja::Application& app = c.App();
    try {
        app.Sheets().Item("Gráfico1").Select();
    } catch (const ErrorDeEjecucion& e) {
        if (e.Numero() != err::SubindiceFueraDeRango) throw;
        c.Falla(1, "No existe la hoja de calculo 'Gráfico1' por lo tanto el ejercicio no se evalúa. ");
        return;
    }
    hoja::Charts graficos = app.ActiveWorkbook().Charts();
    const long n = graficos.Count();
    if (n == 0) {
        c.Falla(1, "No existe ningún gráfico en el libro de trabajo por lo que el ejecicio no se evalúa. ");
        return;
    }
    if (n > 1) {
        c.Falla(1, "Existen (" + std::to_string(n) +
                   ") gráficos en el libro de trabajo por lo que el ejecicio no se evalúa. ");
        return;
    }
    graficos.Item(1).Select();
    hoja::Chart g = app.ActiveChart();
    const bool inverso = g.Axes(hoja::xlCategory).ReversePlotOrder();
    const std::string formato = g.Axes(hoja::xlValue).TickLabels().NumberFormat();
    const std::string_view formato9 = kFormatos[8];
    if (!inverso && formato != formato9) {
        c.Falla(1, kNoResuelto);
    } else if (inverso) {
        bool aceptado = false;
        for (auto f : kFormatos) aceptado = aceptado || formato == f;
        if (aceptado) {
            c.Acierto(1);
        } else {
            c.Falla(1, "No modificó el eje de valores para que los números se presenten con cero dígitos "
                       "decimales. ");
        }
    } else {
        c.Falla(1, "No modificó la escala del eje de categorías de manera que las categorías aparezcan en el "
                   "orden inverso. ");
    }
}

}  // namespace tervoxa::hojacal::items
