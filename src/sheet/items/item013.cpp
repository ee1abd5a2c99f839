// Item 13: a percentage formula in E2 of the first sheet ("Ventas").
#include "runtime/numeros.hpp"
#include "runtime/conversion.hpp"
#include "sheet/calificador.hpp"

namespace tervoxa::hojacal::items {

// Accepts E2 of the first sheet on either of two grounds: its value rounds to 5.56, or its formula
// matches once parentheses are removed. Otherwise the failure text separates an empty cell, a
// wrong formula and a typed constant.
void Reactivo013(Corrida& c) {
    hoja::Application& app = c.App();
    app.Sheets().Item(1).Select();
    app.Range("E2").Select();
    const std::string leida = CStr(app.ActiveCell().Formula());
    // Both =(D2*100)/B2 and =D2*(100/B2) become =D2*100/B2.
    const std::string sinParentesis = Replace(Replace(Normaliza(leida), "(", ""), ")", "");
    if (Round(CDbl(app.ActiveCell().Value()), 2) == 5.56 || sinParentesis == "=D2*100/B2") {
        c.Acierto(1);
    } else {
        if (Trim(sinParentesis).empty())
            c.Falla(1, kNoResuelto);
        else if (CBool(app.Range("E2").HasFormula()))
            c.Falla(1, "El contenido de la celda E2 (" + leida +
                           ") de la hoja Ventas no corresponde a la formula solicitada. ");
        else
            c.Falla(1, "La celda E2 no contiene una formula (" + CStr(app.ActiveCell().Value()) + "). ");
    }
}

}  // namespace tervoxa::hojacal::items
