// Item 48: a BUSCARV formula in B8 that brings the name of employee 1047,
// "ANSELMO  TREBOLAR T." (two blanks after the first word).
#include "sheet/funcion_en_celda.hpp"

namespace tervoxa::hojacal::items {

void Reactivo048(Corrida& c) {
    static const ItemDeFuncion kItem{"B8",
                                     "BUSCARV",
                                     std::nullopt,
                                     "ANSELMO  TREBOLAR T.",
                                     true,
                                     "La fórmula que escribio en la celda B8 ('",
                                     "La celda 'B8' no contiene ninguna función o fórmula",
                                     "La fórmula escrita en la celda B8 ('",
                                     "') no corresponde con la función BUSCARV",
                                     "') no corresponde con el esperado ('ANSELMO  TREBOLAR T.')"};
    CalificaFuncion(c, kItem);
}

}  // namespace tervoxa::hojacal::items
