// Item 2: the AutoCorrect entry ANDA for "ASOCIACIÓN NACIONAL DE ARTISTAS"
// (sub-item 1), and that text centred in the footer (sub-item 2).
#include "office/text/formato.hpp"
#include "office/text/seleccion.hpp"
#include "runtime/cadenas.hpp"
#include "runtime/conversion.hpp"
#include "text/calificador.hpp"

namespace tervoxa::textocal::items {

void Reactivo002(Corrida& c) {
    texto::Application& app = c.App();
    const texto::AutoCorrectEntries& entradas = app.AutoCorrect.Entries;
    const texto::AutoCorrectEntries::Entry* anda = nullptr;
    for (long i = 1; i <= entradas.Count() && !anda; ++i)
        if (UCase(entradas.Item(i).Name) == "ANDA") anda = &entradas.Item(i);
    if (!anda) {
        c.Falla(1, kNoResuelto);
        c.Falla(2, kNoResuelto);
        return;
    }
    const std::string valor = UCase(anda->Value);
    if (valor == "ASOCIACIÓN NACIONAL DE ARTISTAS")
        c.Acierto(1);
    else if (valor == "ASOCIACION NACIONAL DE ARTISTAS")
        c.Falla(1, "Faltó el acento (" + anda->Value + "). ");
    else
        c.Falla(1, "El valor del elemento de autocorrección ANDA (" + anda->Value + ") no es el solicitado. ");

    // The footer of the current page, its first 31 characters selected.
    texto::Window& ventana = app.ActiveWindow();
    ventana.View.Type = texto::wdPrintView;
    ventana.View.SeekView = texto::wdSeekCurrentPageFooter;
    texto::Selection elegido = app.Selection();
    elegido.MoveRight(texto::wdCharacter, 31, texto::wdExtend);
    // An empty footer holds its paragraph mark alone (a collapsed selection
    // counts one character).
    if (elegido.Characters().Count() <= 1) {
        c.Falla(2, kNoResuelto);
        return;
    }
    const std::string texto = elegido.Text();
    if (UCase(texto).find("ASOCIACIÓN NACIONAL DE ARTISTAS") == std::string::npos)
        c.Falla(2, "El texto en el pie de pagina (" + TextoCitado(texto) + ") no es el solicitado. ");
    else if (CLng(elegido.ParagraphFormat().Alignment()) == texto::wdAlignParagraphCenter)
        c.Acierto(2);
    else
        c.Falla(2, "El texto en el pie de pagina no esta alineado al centro");
    ventana.View.SeekView = texto::wdSeekMainDocument;
}

}  // namespace tervoxa::textocal::items
