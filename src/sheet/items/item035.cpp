// Item 35: the quotients C5:E5 of "Hoja1" dividing row 4 by $H$4; items 35
// and 43 share the check, written here.
#include "runtime/cadenas.hpp"
#include "runtime/conversion.hpp"
#include "sheet/items/comparaciones.hpp"
#include "sheet/items/utilidades_absolutas.hpp"

namespace tervoxa::hojacal::items {

// Checks a row of quotient formulas against texts built from the item's data. The pristine
// workbook is opened and compared with the candidate's sheet; only when something differs are the
// formulas read, and the first bad cell ends the grading. Reactivo035 merely supplies the sheets,
// cells and divisor.
void CalificaCocientesAbsolutos(Corrida& c, const CocientesAbsolutos& d) {
    c.AbreOriginal("Original");
    hoja::Application& app = c.App();
    hoja::Worksheet& original = app.Workbooks().Item("Original.xlsx").Sheets().Item(d.hojaOriginal);
    hoja::Workbook& libro = app.Workbooks().Item("TERVOXA.XLSx");
    hoja::Worksheet& candidato = libro.Sheets().Item(d.hojaCandidato);

    // Untouched while A1:H6 equals the pristine copy's.
    bool cambio = false;
    // Codes 65 to 72 are the letters A to H. The inner break leaves only the row loop, so cambio
    // is tested here as well.
    for (int letra = 65; letra <= 72 && !cambio; ++letra) {
        for (int fila = 1; fila <= 6; ++fila) {
            const std::string celda = Chr(letra) + std::to_string(fila);
            if (!MismoValor(original.Range(celda).Value(), candidato.Range(celda).Value())) {
                cambio = true;
                break;
            }
        }
    }
    if (!cambio) {
        c.Falla(1, kNoResuelto);
        return;
    }

    libro.Activate();
    // The cells below are read through ActiveSheet, so this sheet must be the active one.
    candidato.Activate();
    for (const char* celda : d.celdas) {
        hoja::Range r = app.ActiveSheet().Range(celda);
        if (!CBool(r.HasFormula())) {
            c.Falla(1, std::string("La celda ") + celda + " no contiene una fórmula");
            return;
        }
        const std::string normal = Normaliza(CStr(r.Formula()));
        // The first character of the cell name is its column, so only single-letter columns work:
        // C5 with $H$4 gives =C4/$H$4.
        const std::string esperada = std::string("=") + celda[0] + "4/" + d.divisor;
        // Parentheses are dropped before comparing, so =(C4/$H$4) passes too. The divisor must be
        // given in upper case, as only the candidate's text is converted.
        if (UCase(Replace(Replace(normal, "(", ""), ")", "")) != esperada) {
            c.Falla(1, std::string("La fórmula de la celda ") + celda + " '" + normal +
                       "' no corresponde con la esperada '" + esperada + "'");
            return;
        }
    }
    c.Acierto(1);
}

void Reactivo035(Corrida& c) {
    CalificaCocientesAbsolutos(c, {"Hoja1", "hoja1", {"C5", "D5", "E5"}, "$H$4"});
}

}  // namespace tervoxa::hojacal::items
