// Item 135: single line spacing and 12 points before the paragraphs of the
// first page only. The first 30 lines and the page of each paragraph are
// questions for the layout.
#include "office/text/formato.hpp"
#include "office/text/seleccion.hpp"
#include "runtime/conversion.hpp"
#include "text/calificador.hpp"

namespace tervoxa::textocal::items {

void Reactivo135(Corrida& c) {
    texto::Selection s = c.App().Selection();
    s.WholeStory();
    {
        const texto::ParagraphFormat todo = s.ParagraphFormat();
        const bool sencillo = CLng(todo.LineSpacingRule()) == texto::wdLineSpaceSingle;
        const bool antes12 = CDbl(todo.SpaceBefore()) == 12;
        const bool despues0 = CDbl(todo.SpaceAfter()) == 0;
        if (sencillo && antes12 && despues0) {
            c.Falla(1, kNoResuelto);
            return;
        }
    }
    s.HomeKey(texto::wdStory);
    s.MoveDown(texto::wdLine, 30, texto::wdExtend);
    const texto::ParagraphFormat inicio = s.ParagraphFormat();
    if (CLng(inicio.LineSpacingRule()) != texto::wdLineSpaceSingle) {
        c.Falla(1, "Cambió el interlineado de los parrafos. ");
        return;
    }
    const Variant antes = inicio.SpaceBefore();
    if (CDbl(antes) != 12) {
        c.Falla(1, "El espaciado anterior que aplicó (" + CStr(antes) + " pto.) no es correcto. ");
        return;
    }
    s.HomeKey(texto::wdStory);
    const texto::Paragraphs parrafos = c.ActiveDocument().Paragraphs();
    for (long i = 1; i <= parrafos.Count(); ++i) {
        parrafos.Item(i).Range().Select();
        const long pagina = CLng(s.Information(texto::wdActiveEndAdjustedPageNumber));
        if (pagina == 1) continue;
        const texto::ParagraphFormat f = s.ParagraphFormat();
        if (CLng(f.LineSpacingRule()) == texto::wdLineSpaceSingle && CDbl(f.SpaceBefore()) != 12) {
            c.Acierto(1);
        } else {
            c.Falla(1, "Modificó los espaciados de la página '" + std::to_string(pagina) +
                           "', en lugar de sólo la página 1. ");
            return;
        }
    }
    // Every paragraph on the first page: nothing beyond it to judge.
    if (c.puntaje == 0) c.Falla(1, kNoEvaluable);
}

}  // namespace tervoxa::textocal::items
