// Item 105: every "duendecillo" replaced by "hombrecillo" without tracked
// changes, the new words keeping the text's format (Arial 11, neither bold,
// italic nor underlined). Fifteen instances as the search counts them
// (rutinas_busqueda.hpp).
#include "text/calificador.hpp"
#include "text/rutinas_busqueda.hpp"

namespace tervoxa::textocal::items {

void Reactivo105(Corrida& c) {
    texto::Document& d = c.ActiveDocument();
    std::string mensaje;
    const std::int16_t quedan = BuscaTexto(d, "DUENDECILLO", mensaje);
    if (quedan == kInstanciasEsperadas) {
        c.Falla(1, kNoResuelto);
    } else if (quedan != 0) {
        c.Falla(1, "No reemplazó todas las palabras del texto duendecillo por el texto hombrecillo");
    } else if (DeVerdadNoHizoNada(d)) {
        c.Falla(1, "No reemplazó las palabras del texto duendecillo por el texto hombrecillo");
    } else if (BuscaTexto(d, "HOMBRECILLO", mensaje) == kInstanciasEsperadas) {
        c.Acierto(1);
    } else {
        c.Falla(1, mensaje);
    }
}

}  // namespace tervoxa::textocal::items
