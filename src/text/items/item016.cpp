// Item 16: a formula field at the bookmark "formula" (the document's only
// one) whose result reads 1607.5.
#include <string>

#include "text/calificador.hpp"

namespace tervoxa::textocal::items {

// Makes sure the single bookmark is there before moving to it, then narrows from the selection to
// one field, its type and its result. Each check returns on failure, so the later reads rely on
// the earlier ones.
void Reactivo016(Corrida& c) {
    texto::Document& d = c.ActiveDocument();
    const long marcadores = d.Bookmarks().Count();
    if (marcadores == 0) {
        c.Falla(1, "Eliminó el marcador que permite evaluar este ejercicio. ");
        return;
    }
    if (marcadores != 1) {
        c.Falla(1, "Existen (" + std::to_string(marcadores) + ") marcadores en el documento. ");
        return;
    }
    texto::Selection s = c.App().Selection();
    s.GoTo(texto::wdGoToBookmark, texto::wdGoToNext, 1, "formula");
    s.Find().ClearFormatting();
    // The extension by one character is meant to take in the whole field that starts at the
    // bookmark, so that it shows up in the selection's fields.
    s.MoveRight(texto::wdCharacter, 1, texto::wdExtend);
    const texto::Fields campos = s.Fields();
    if (campos.Count() != 1) {
        c.Falla(1, kNoResuelto);
        return;
    }
    const texto::Field campo = campos.Item(1);
    if (campo.Type() != texto::wdFieldFormula) {
        c.Falla(1, "El campo que insertó no corresponde a una 'Formula'. ");
        return;
    }
    // The result is compared as text, so 1607.50 would not match.
    const std::string resultado = campo.Result().Text();
    if (resultado == "1607.5")
        c.Acierto(1);
    else
        c.Falla(1, "El resutado (" + resultado + ") no es correcto. ");
}

}  // namespace tervoxa::textocal::items
