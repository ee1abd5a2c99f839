// Item 4: a SUMAR.SI formula in K6, in place of the general total the cell
// shows on opening, that adds the sales of the region Norte (45,708).
#include "sheet/funcion_en_celda.hpp"

namespace tervoxa::hojacal::items {

void Reactivo004(Corrida& c) {
    static const ItemDeFuncion kItem{"K6",
                                     "SUMAR.SI",
                                     45708.0,
                                     nullptr,
                                     true,
                                     "La fórmula que escribio en la celda K6 ('",
                                     "La celda 'K6' no contiene ninguna función o fórmula",
                                     "La fórmula escrita en la celda K6 ('",
                                     "') no corresponde con la función SUMAR.SI",
                                     "') no corresponde con el total esperado ('$45,708')"};
    CalificaFuncion(c, kItem);
}

}  // namespace tervoxa::hojacal::items
