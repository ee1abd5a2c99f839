#pragma once
// The chart-sheet items (16, 28): a chart of a given type, data and title on
// a chart sheet of a given name.
#include <string>
#include <string_view>

#include "sheet/calificador.hpp"

namespace tervoxa::hojacal::items {

struct HojaDeGraficoPedida {
    std::string_view hoja;          // name of the chart sheet
    long tipo;                      // ChartType
    std::string_view fraseTipo;     // sentence for another type
    long entradas;                  // entries of the legend (the data's categories)
    std::string_view titulo;        // the chart's title
    std::string_view colaTitulo;    // end of the title sentence
    std::string_view faltaHoja;     // no sheet of that name among several
};

inline void CalificaHojaDeGrafico(Corrida& c, const HojaDeGraficoPedida& p) {
    hoja::Application& app = c.App();
    hoja::Sheets hojas = app.Sheets();
    bool existe = false;
    const std::string buscada = UCase(p.hoja);
    for (long i = 1; i <= hojas.Count(); ++i) {
        if (UCase(hojas.Item(i).Name()) == buscada) {
            existe = true;
            break;
        }
    }
    if (!existe) {
        if (hojas.Count() < 2)
            c.Falla(1, app.ActiveSheet().ChartObjects().Count() > 0 ? "Agregó el gráfico pero no en una hoja nueva. "
                                                                     : kNoResuelto);
        else
            c.Falla(1, p.faltaHoja);
        return;
    }
    hoja::Charts graficos = app.ActiveWorkbook().Charts();
    if (graficos.Count() == 0) {
        c.Falla(1, "No existe un gráfico en este libro. ");
        return;
    }
    // The checks read the first chart sheet, whatever its name.
    graficos.Item(1L).Select();
    hoja::Chart g = app.ActiveChart();
    // Right unless a check below adds its sentence.
    c.Acierto(1);
    if (g.ChartType() != p.tipo) c.AgregaFalla(1, p.fraseTipo);
    if (g.Legend().LegendEntries().Count() != p.entradas)
        c.AgregaFalla(1, "El origen de datos del gráfico no es correcto. ");
    if (!g.HasTitle()) {
        c.AgregaFalla(1, "El gráfico no contiene un título. ");
    } else {
        const std::string titulo = g.ChartTitle().Text();
        if (UCase(titulo) != UCase(p.titulo))
            c.AgregaFalla(1, "El título del gráfico (" + titulo + std::string(p.colaTitulo));
    }
}

}  // namespace tervoxa::hojacal::items
