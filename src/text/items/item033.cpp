// Item 33: the bulleted list under the bookmark "Lista" made a simple
// numbered list.
#include "office/text/formato.hpp"
#include "office/text/seleccion.hpp"
#include "text/calificador.hpp"

namespace tervoxa::textocal::items {

void Reactivo033(Corrida& c) {
    texto::Selection s = VeAlMarcador(c, "Lista");
    const long tipo = s.Range().ListFormat().ListType();
    if (tipo == texto::wdListSimpleNumbering)
        c.Acierto(1);
    else if (tipo == texto::wdListBullet)
        c.Falla(1, kNoResuelto);
    else
        c.Falla(1, "No cambió la lista con viñetas por una lista numerada");
}

}  // namespace tervoxa::textocal::items
