// Item 13: a radial cycle SmartArt graphic with two shapes added (thirteen
// shapes drawn: sub-item 1) and the text INICIO in the thirteenth one
// (sub-item 2).
#include <string>

#include "runtime/cadenas.hpp"
#include "text/calificador.hpp"

namespace tervoxa::textocal::items {

// Works as a chain of gates: something inserted, a SmartArt graphic, thirteen shapes, then the
// text of the last one. A gate that fails before sub-item 1 is passed also settles sub-item 2, so
// both sub-items get a result on every path.
void Reactivo013(Corrida& c) {
    texto::Document& d = c.ActiveDocument();
    // An empty document still counts one character, its closing paragraph mark.
    if (d.Characters().Count() == 1) {
        c.Falla(1, kNoResuelto);
        c.Falla(2, kNoResuelto);
        return;
    }
    if (d.InlineShapes().Item(1).Type() != texto::wdInlineShapeSmartArt) {
        c.Falla(1, "El gráfico SmartArt que agregó no es de tipo CICLO RADIAL. ");
        c.Falla(2, kIncisoAnteriorErroneo);
        return;
    }
    const texto::GroupShapes formas = d.Characters().Item(1).InlineShapes().Item(1).GroupItems();
    if (formas.Count() != 13) {
        c.Falla(1, "No agregó dos formas al gráfico SmartArt. ");
        c.Falla(2, kIncisoAnteriorErroneo);
        return;
    }
    c.Acierto(1);
    // The count of exactly 13 checked above guarantees that this item exists.
    const texto::TextFrame marco = formas.Item(13).TextFrame2();
    if (!marco.HasText()) {
        c.Falla(2, "No agregó el texto INICIO o no lo hizo en el lugar indicado. ");
        return;
    }
    const std::string texto = marco.TextRange();
    if (UCase(texto) == "INICIO")
        c.Acierto(2);
    else
        c.Falla(2, "El texto agregado (" + texto + ") no es el solicitado. ");
}

}  // namespace tervoxa::textocal::items
