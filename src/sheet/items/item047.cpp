// Item 47: a CONTARA formula in G20 that counts the nine homeworks handed in.
#include "sheet/funcion_en_celda.hpp"

namespace tervoxa::hojacal::items {

// Describes the expected function, its cell and its result as constant data, and leaves the
// grading to CalificaFuncion.
void Reactivo047(Corrida& c) {
    // The last three texts are halves of sentences with an open or closing quote, so the
    // candidate's text fits between them; keep the quotes paired.
    static const ItemDeFuncion kItem{"G20",
                                     "CONTARA",
                                     9.0,
                                     nullptr,
                                     false,
                                     nullptr,
                                     "La celda 'G20' no contiene ninguna función o fórmula",
                                     "La fórmula escrita en la celda G20 ('",
                                     "') no corresponde con la función CONTARA",
                                     "') no corresponde con el total esperado ('9')"};
    CalificaFuncion(c, kItem);
}

}  // namespace tervoxa::hojacal::items
