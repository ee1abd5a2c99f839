// Item 47: the price-list table converted to text with tabs as separators.
// The word processor counts the end of each table row as a paragraph of its
// own; the words are the whole document's on every path.
#include "office/text/tablas.hpp"
#include "text/calificador.hpp"

namespace tervoxa::textocal::items {

namespace {
// Paragraphs of the document, each table row's end counted as one.
long ParrafosConFinesDeFila(texto::Document& d) {
    long n = d.Paragraphs().Count();
    texto::Tables tablas = d.Tables();
    for (long i = 1; i <= tablas.Count(); ++i) n += tablas.Item(i).Rows().Count();
    return n;
}
}  // namespace

void Reactivo047(Corrida& c) {
    texto::Document& d = c.ActiveDocument();
    const long paginas = c.App().ActiveWindow().ActivePane().Pages().Count();
    const long parrafos = ParrafosConFinesDeFila(d);
    if (d.Tables().Count() == 1) {
        c.Falla(1, paginas == 2 && parrafos == 179 ? kNoResuelto
                                                   : "Los cambios realizados al documento no permiten evaluar este "
                                                     "inciso. ");
        return;
    }
    const long palabras = d.Words().Count();
    if (paginas == 1 && parrafos == 43 && palabras == 519)
        c.Acierto(1);
    else if (paginas == 3 && parrafos == 145 && palabras == 404)
        c.Falla(1, "Realizó la conversión de la tabla en texto utilizándo MARCAS DE PÁARAFO como separadores. ");
    else if (paginas == 1 && parrafos == 43 && palabras == 400)
        c.Falla(1, "Realizó la conversión de la tabla en texto utilizándo COMAS o algún otro caracter como separador. ");
    else
        c.Falla(1, "No convirtió correctamente la tabla en texto según lo solicitado. ");
}

}  // namespace tervoxa::textocal::items
