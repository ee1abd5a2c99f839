// Item 28: an exploded doughnut of the goals reached on a chart sheet
// "Objetivo" titled "Objetivos Alcanzados".
#include "sheet/items/hoja_de_grafico.hpp"

namespace tervoxa::hojacal::items {

void Reactivo028(Corrida& c) {
    CalificaHojaDeGrafico(c, {"Objetivo", hoja::xlDoughnutExploded,
                              "El tipo de gráfico agregado no es Anillos Seccionados. ", 16, "Objetivos Alcanzados",
                              ") no es el que se solicitó.", "No existe una hoja con el nombre Objetivo. "});
}

}  // namespace tervoxa::hojacal::items
