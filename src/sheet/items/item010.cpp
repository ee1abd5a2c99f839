// Item 10: a CONTAR.SI formula in K10 that counts the nine employees of the
// department Ventas.
#include "sheet/funcion_en_celda.hpp"

namespace tervoxa::hojacal::items {

void Reactivo010(Corrida& c) {
    static const ItemDeFuncion kItem{"K10",
                                     "CONTAR.SI",
                                     9.0,
                                     nullptr,
                                     true,
                                     "La fórmula que escribio en la celda K10 ('",
                                     "La celda 'K10' no contiene ninguna función o fórmula",
                                     "La fórmula escrita en la celda K10 ('",
                                     "') no corresponde con la función CONTAR.SI",
                                     "') no corresponde con el total esperado ('9')"};
    CalificaFuncion(c, kItem);
}

}  // namespace tervoxa::hojacal::items
