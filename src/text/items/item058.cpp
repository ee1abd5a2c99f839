// Item 58: the six month lines under the bookmark "mes" in the order the
// preparation's month list gives (descending). Lines are the editor's.
#include "office/text/marcadores.hpp"
#include "office/text/seleccion.hpp"
#include "runtime/cadenas.hpp"
#include "text/calificador.hpp"

namespace tervoxa::textocal::items {

void Reactivo058(Corrida& c) {
    const long marcadores = c.ActiveDocument().Bookmarks().Count();
    if (marcadores != 1) {
        if (marcadores == 0)
            c.Falla(1, "Eliminó el marcador que permite evaluar este ejercicio. ");
        else
            c.Falla(1, "Existen (" + std::to_string(marcadores) + ") marcadores en el documento. ");
        return;
    }
    texto::Selection s = VeAlMarcador(c, "mes");
    for (std::size_t i = 0; i < c.forma.gsMeses.size(); ++i) {
        s.MoveDown(texto::wdLine, 1);
        s.HomeKey(texto::wdLine);
        s.EndKey(texto::wdLine, texto::wdExtend);
        const std::string linea = Replace(Replace(UCase(Trim(s.Text())), Chr(13), ""), Chr(7), "");
        if (linea != c.forma.gsMeses[i]) {
            c.Falla(1, kNoResuelto);
            return;
        }
    }
    c.Acierto(1);
}

}  // namespace tervoxa::textocal::items
