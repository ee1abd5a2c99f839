// Item 102: the document inspected and its properties and personal
// information removed, its hidden text kept. The properties the scenario
// opened with are the references of EsElDocumentoOriginal; the hidden
// paragraphs hold "Leer con atención" and "Fecha trágica".
#include <string>

#include "office/text/seleccion.hpp"
#include "runtime/cadenas.hpp"
#include "runtime/conversion.hpp"
#include "text/calificador.hpp"
#include "text/rutinas_documento.hpp"

namespace tervoxa::textocal::items {

namespace {
// Author, category, comments, company, keywords, subject and title.
constexpr long kPropiedadesPersonales[] = {3, 18, 5, 21, 4, 2, 1};
}  // namespace

void Reactivo102(Corrida& c) {
    texto::Document& d = c.ActiveDocument();
    if (EsElDocumentoOriginal(c.ctx, d, c.forma.gsPropiedadesOriginales)) {
        c.Falla(1, kNoResuelto);
        return;
    }
    for (const long p : kPropiedadesPersonales) {
        if (!Trim(CStr(d.BuiltInDocumentProperties(p))).empty()) {
            c.Falla(1, "No eliminó todas las propiedades e información personal del documento");
            return;
        }
    }
    c.App().ActiveWindow().View.ShowAll = true;
    bool leer = false, fecha = false;
    const texto::Paragraphs parrafos = d.Paragraphs();
    for (long i = 1; i <= parrafos.Count() && !(leer && fecha); ++i) {
        const texto::Range r = parrafos.Item(i).Range();
        r.Select();
        const std::string t = r.Text();
        leer = leer || InStr(t, "Leer con atención") > 0;
        fecha = fecha || InStr(t, "Fecha trágica") > 0;
    }
    if (leer && fecha)
        c.Acierto(1);
    else
        c.Falla(1, "Eliminó el texto oculto del documento, en lugar de sólo las propiedades e información personal "
                   "del documento");
}

}  // namespace tervoxa::textocal::items
