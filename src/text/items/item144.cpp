// Item 144: letter paper for the text in columns only. The document runs to
// three pages; the columns, on letter paper, take three pages where they
// took one, so the document runs to five (a question to the editor's
// layout); page 2, the first of the columns, must then be on letter paper.
// A document with fewer than three sections is told as a wrong page count.
#include "office/text/secciones.hpp"
#include "office/text/seleccion.hpp"
#include "runtime/conversion.hpp"
#include "text/calificador.hpp"

namespace tervoxa::textocal::items {

namespace {
constexpr long kPaginasDelEscenario = 3, kPaginasEsperadas = 5;
constexpr std::string_view kOtrasPaginas =
    "El número de páginas encontradas no se aproximan a la respuesta esperada.";
}  // namespace

void Reactivo144(Corrida& c) {
    texto::Document& d = c.ActiveDocument();
    const texto::Sections secciones = d.Sections();
    if (secciones.Count() < 3) {
        c.Falla(1, kOtrasPaginas);
        return;
    }
    const long paginas = CLng(secciones.Item(3).Range().Information(texto::wdNumberOfPagesInDocument));
    if (paginas == kPaginasDelEscenario) {
        c.Falla(1, kNoResuelto);
        return;
    }
    if (paginas != kPaginasEsperadas) {
        c.Falla(1, kOtrasPaginas);
        return;
    }
    texto::Selection s = c.App().Selection();
    s.HomeKey(texto::wdStory);
    s.GoTo(texto::wdGoToPage, texto::wdGoToNext, 1, "2");
    if (s.PageSetup().PaperSize() == texto::wdPaperLetter)
        c.Acierto(1);
    else
        c.Falla(1, "No configuró el tamaño del papel carta solamente para el texto en columnas.");
}

}  // namespace tervoxa::textocal::items
