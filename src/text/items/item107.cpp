// Item 107: page numbers in capital letters (A, B, C, ...). The footer of
// the current page is opened and its number format read; each other format
// the word processor offers has its own diagnosis. The view returns to the
// main document.
#include <string_view>

#include "office/text/seleccion.hpp"
#include "text/calificador.hpp"

namespace tervoxa::textocal::items {

namespace {
std::string_view Diagnostico(long estilo) {
    switch (estilo) {
    case texto::wdPageNumberStyleUppercaseRoman:
        return "Aplicó la númeración de página al formato 'I,II,III, ...' en lugar del formato 'A, B, C, ...'";
    case texto::wdPageNumberStyleArabic: return kNoResuelto;
    case texto::wdPageNumberStyleNumberInDash:
        return "Aplicó la númeración de página al formato '- 1 -, - 2 -, - 3 -, ...' en lugar del formato 'A, B, C, "
               "...'";
    case texto::wdPageNumberStyleLowercaseLetter:
        return "Aplicó la númeración de página al formato 'a, b, c, ...' en lugar del formato 'A, B, C, ...'";
    case texto::wdPageNumberStyleLowercaseRoman:
        return "Aplicó la númeración de página al formato 'i, ii, iii, ...' en lugar del formato 'A, B, C, ...'";
    default: return "No aplicó la númeración de página al formato 'A, B, C, ...'";
    }
}
}  // namespace

void Reactivo107(Corrida& c) {
    texto::Application& app = c.App();
    app.WordBasic().ViewFooterOnly();
    texto::Selection s = app.Selection();
    s.MoveRight(texto::wdCharacter, 1, texto::wdExtend);
    const long estilo = s.HeaderFooter().PageNumbers().NumberStyle();
    if (estilo == texto::wdPageNumberStyleUppercaseLetter)
        c.Acierto(1);
    else
        c.Falla(1, Diagnostico(estilo));
    app.ActiveWindow().View.SeekView = texto::wdSeekMainDocument;
}

}  // namespace tervoxa::textocal::items
