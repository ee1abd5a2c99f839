// Item 25: the date inserted in the footer as a field with a date format
// (the TIME field of the header and footer toolbar) and centred. The view
// opens the footer of the current page; the selection stands at its start
// and takes one character, a field there whole. The view stays in the
// footer when the footer is found untouched.
#include "office/text/seleccion.hpp"
#include "runtime/conversion.hpp"
#include "text/calificador.hpp"

namespace tervoxa::textocal::items {

void Reactivo025(Corrida& c) {
    texto::Application& app = c.App();
    texto::Window& w = app.ActiveWindow();
    w.View.Type = texto::wdPrintView;
    w.View.SeekView = texto::wdSeekCurrentPageFooter;
    texto::Selection s = app.Selection();
    s.MoveRight(texto::wdCharacter, 1, texto::wdExtend);
    texto::Range sel = s.Range();
    // What the selection shows: a field's result, its code hidden.
    std::string mostrado = sel.Text();
    if (texto::Fields campos = sel.Fields(); campos.Count() > 0 && campos.Item(1).Range().Start() == sel.Start()) {
        sel = campos.Item(1).Range();
        mostrado = campos.Item(1).Result().Text();
    }
    if (sel.Characters().Count() == 1) {
        c.Falla(1, kNoResuelto);
        return;
    }
    const std::string codigo = UCase(sel.Fields().Item(1).Code().Text());
    if (codigo.find("TIME \\@") == std::string::npos) {
        c.Falla(1, "La información agregada (" + Left(mostrado, Len(mostrado) - 1) +
                       ") no corresponde a una fecha insertada mediante la barra de herramientas ENCABEZADO Y PIE "
                       "DE PÁGINA. ");
    } else if (CLng(sel.ParagraphFormat().Alignment()) == texto::wdAlignParagraphCenter) {
        c.Acierto(1);
    } else {
        c.Falla(1, "Insertó la fecha pero no la alineó al centro");
    }
    w.View.SeekView = texto::wdSeekMainDocument;
}

}  // namespace tervoxa::textocal::items
