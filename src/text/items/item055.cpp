// Item 55: one footnote on the heading "Propiedades de Júpiter", lettered
// a, b, c, at the foot of the page, with the given text. The heading is
// found from the start of the document; the selection then covers it and
// the two characters after it, and the note's mark must lie there.
#include "office/text/notas.hpp"
#include "office/text/seleccion.hpp"
#include "runtime/cadenas.hpp"
#include "text/calificador.hpp"

namespace tervoxa::textocal::items {

void Reactivo055(Corrida& c) {
    texto::Selection s = c.App().Selection();
    s.HomeKey(texto::wdStory);
    texto::Find f = s.Find();
    f.ClearFormatting();
    f.Text = UCase("Propiedades de Júpiter");
    f.Replacement.Text = "";
    f.Forward = true;
    f.Wrap = texto::wdFindContinue;
    f.Format = false;
    f.MatchCase = false;
    f.MatchWholeWord = false;
    f.MatchWildcards = false;
    f.MatchSoundsLike = false;
    f.MatchAllWordForms = false;
    f.Execute();
    s.MoveLeft(texto::wdCharacter, 1);
    s.MoveRight(texto::wdCharacter, 24, texto::wdExtend);
    const texto::Notes notas = s.Footnotes();
    if (notas.Count() != 1) {
        if (notas.Count() == 0)
            c.Falla(1, kNoResuelto);
        else
            c.Falla(1, "Insertó (" + std::to_string(notas.Count()) + ") referencias en el documento. ");
        return;
    }
    const texto::NoteOptions opciones = s.FootnoteOptions();
    const std::string nota = notas(1).Range().Text();
    if (opciones.Location() != texto::wdBottomOfPage)
        c.Falla(1, "No insertó la referencia en el pie del documento");
    else if (opciones.NumberStyle() != texto::wdNoteNumberStyleLowercaseLetter)
        c.Falla(1, "No uso el formato de número a,b,c,… para la referencia. ");
    else if (UCase(nota) == "PROPIEDADES GENERALES DEL PLANETA")
        c.Acierto(1);
    else
        c.Falla(1, "El texto (" + nota + ") de la Nota al pie no es correcto. ");
}

}  // namespace tervoxa::textocal::items
