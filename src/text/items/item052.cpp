// Item 52: one table of contents in the 'Sofisticado' format on page 5, the
// last one. The page is the one the next field from the cursor ends on.
#include "office/text/indices.hpp"
#include "office/text/seleccion.hpp"
#include "runtime/conversion.hpp"
#include "text/calificador.hpp"

namespace tervoxa::textocal::items {

void Reactivo052(Corrida& c) {
    texto::TablesOfContents indices = c.ActiveDocument().TablesOfContents();
    const long cuantos = indices.Count();
    if (cuantos != 1) {
        if (cuantos == 0)
            c.Falla(1, kNoResuelto);
        else
            c.Falla(1, "Insertó (" + std::to_string(cuantos) + ") Tablas de contenido en el documento. ");
        return;
    }
    c.Acierto(1);
    texto::Selection s = c.App().Selection();
    s.GoTo(texto::wdGoToField, texto::wdGoToNext, 1, "");
    if (indices.Format() != texto::wdTOCFancy)
        c.Falla(1, "El Índice que agregó no corresponde al formato 'Sofisticado'. ");
    const Variant pagina = s.Information(texto::wdActiveEndAdjustedPageNumber);
    if (CLng(pagina) != 5)
        c.AgregaFalla(1, "La Tabla de contenido que agregó está en la página (" + CStr(pagina, Regional::EsMX()) +
                             ") y no en la última página del documento. ");
    c.App().ActiveWindow().View.SeekView = texto::wdSeekMainDocument;
}

}  // namespace tervoxa::textocal::items
