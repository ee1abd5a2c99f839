// Item 110: the whole text double spaced. The scenario is single spaced
// throughout (rule 0 at 12 points); text whose rules differ reads the
// mixed value 9999999.
#include <string>

#include "office/text/formato.hpp"
#include "office/text/seleccion.hpp"
#include "runtime/conversion.hpp"
#include "text/calificador.hpp"

namespace tervoxa::textocal::items {

void Reactivo110(Corrida& c) {
    texto::Selection s = c.App().Selection();
    s.WholeStory();
    const texto::ParagraphFormat f = s.ParagraphFormat();
    const long regla = CLng(f.LineSpacingRule());
    if (regla == texto::wdLineSpaceSingle && CDbl(f.LineSpacing()) == 12)
        c.Falla(1, kNoResuelto);
    else if (regla == texto::wdLineSpaceDouble)
        c.Acierto(1);
    else
        c.Falla(1, "El interlineado que aplicó (" + std::to_string(regla) + ") no es correcto. ");
}

}  // namespace tervoxa::textocal::items
