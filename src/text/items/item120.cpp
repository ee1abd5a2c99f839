// Item 120: the quick paragraph style "Morvasco": Arial 12.5, black,
// shadow, small capitals, linked, based on Normal (the shared flow and its
// failure handling: estilo_rapido.hpp). The description is the one the
// model composes from the style's definition.
#include "text/items/estilo_rapido.hpp"

namespace tervoxa::textocal::items {

void Reactivo120(Corrida& c) {
    CalificaEstiloRapido(
        c, "Morvasco",
        [](const std::string& descripcion) {
            return UCase(Trim(descripcion)) ==
                   "FUENTE: (PREDETERMINADO) ARIAL, 12.5 PTO, COLOR DE FUENTE: NEGRO, SOMBRA, VERSALES, ESTILO: "
                   "VINCULADO, ESTILO RÁPIDO, BASADO EN: NORMAL";
        },
        kNombreCalificador3);
}

}  // namespace tervoxa::textocal::items
