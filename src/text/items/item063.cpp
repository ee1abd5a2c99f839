// Item 63: a chart object made from the workbook's data, on the line after
// the heading "Su discografía". Its data sheet is compared with the
// workbook's by MSGraphObjectBearbeiten; from the chart, the line above
// must start with the heading. A chart the routine could not judge with no
// reason given is not taken as right.
#include "runtime/cadenas.hpp"
#include "text/calificador.hpp"
#include "text/items/linea_anterior.hpp"
#include "text/rutinas.hpp"

namespace tervoxa::textocal::items {

void Reactivo063(Corrida& c) {
    texto::Document& d = c.ActiveDocument();
    const texto::InlineShapes objetos = d.InlineShapes();
    if (objetos.Count() == 0) {
        c.Falla(1, kNoResuelto);
        return;
    }
    if (objetos.Count() > 1) {
        c.Falla(1, "Insertó más de una gráfica. ");
        return;
    }
    const std::string clase = objetos.Item(1).OLEFormat().ProgId();
    if (clase != "MSGraph.Chart.8") {
        c.Falla(1, clase == "Excel.Sheet.8"
                       ? "En lugar de insertar un gráfico basado en los datos de la hoja de Excel, insertó la hoja de cálculo"
                       : "Insertó un objeto que no corresponde a un gráfico basado en los datos de la hoja de Excel");
        return;
    }
    std::string mensaje;
    if (MSGraphObjectBearbeiten(c.ctx, d, mensaje)) {
        c.Falla(1, Trim(mensaje).empty() ? kNoEvaluable : std::string_view(mensaje));
        return;
    }
    if (BajoElTitulo(c, objetos.Item(1), "Su discografía"))
        c.Acierto(1);
    else
        c.Falla(1, "No insertó el gráfico en la línea siguiente al título Su discografía. ");
}

}  // namespace tervoxa::textocal::items
