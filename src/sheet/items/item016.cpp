// Item 16: a 3-D pie of the vehicle shares on a chart sheet "Gráfico
// circular" titled "% Automóviles".
#include "sheet/items/hoja_de_grafico.hpp"

namespace tervoxa::hojacal::items {

void Reactivo016(Corrida& c) {
    CalificaHojaDeGrafico(c, {"gráfico circular", hoja::xl3DPie, "El tipo de gráfico agregado no es circular 3D. ", 9,
                              "% Automóviles", ") no es el que se solicitó",
                              "No existe una hoja con el nombre Gráfico circular. "});
}

}  // namespace tervoxa::hojacal::items
