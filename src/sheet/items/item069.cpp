// Item 69: subtotals of the list A1:G24 -- averages by department, with a
// page break between the groups.
#include "office/sheet/subtotales.hpp"
#include "runtime/cadenas.hpp"
#include "runtime/conversion.hpp"
#include "sheet/calificador.hpp"

namespace tervoxa::hojacal::items {

namespace {
// Selects `celda`, then its current region, and activates the first cell
// after the active one whose formula holds `que` (no match: 91, as
// activating nothing does).
void ActivaLoQueContiene(hoja::Application& app, std::string_view celda, std::string_view que) {
    app.Range(celda).Select();
    app.Selection().CurrentRegion().Select();
    hoja::Range activa = app.ActiveCell();
    std::optional<hoja::Range> r =
        app.Selection().Find(que, &activa, hoja::xlFormulas, hoja::xlPart, hoja::xlByRows, hoja::xlNext, false);
    if (!r) throw ErrorDeEjecucion(err::ObjetoNoEstablecido, "Variable de objeto o bloque With no establecido", "Find");
    r->Activate();
}

std::string Encabezado(hoja::Application& app, long columna) {
    return CStr(app.ActiveSheet().Cells(1, columna).Value());
}
}  // namespace

void Reactivo069(Corrida& c) {
    hoja::Application& app = c.App();
    app.Range("A1").Select();
    app.Selection().CurrentRegion().Select();
    const std::string region = Replace(app.Selection().Address(), "$", "");
    const Variant nivel = app.Selection().EntireRow().OutlineLevel();
    if (!nivel.EsNulo() && CDbl(nivel) == 1) {
        c.Falla(1, region == "A1:G24" ? std::string(kNoResuelto)
                                      : "El rango (" + region +
                                            ") de datos encontrados en la hoja de cálculo no corresponden al rango A1:G24");
        return;
    }
    // Subtotal rows made in LibreOffice are read under the labels the
    // spreadsheet application gives the same averages.
    hoja::EtiquetasDePromedios(app.Selection());
    // The counting formula goes in through Formula: its "," separator is
    // not the one the Spanish-language formula text uses.
    app.Range("A1000").Formula("=COUNTIF(A1:G24,\"PROMEDIO*\")");
    if (!(CDbl(app.Range("A1000").Value()) > 0)) {
        c.Falla(1, "No utilizó la función PROMEDIO para calcular los subtotales.");
        return;
    }
    ActivaLoQueContiene(app, "C1", "promedio");
    if (app.ActiveCell().Column() != 4) {
        c.Falla(1, "Agrupó los datos en la columna " + Encabezado(app, app.ActiveCell().Column()) +
                   "en lugar de la columna Departamento.");
        return;
    }
    ActivaLoQueContiene(app, "A1", "SUBTOTALES");
    const long columna = app.ActiveCell().Column();
    if (columna == 6) {
        app.ActiveCell().Next().Activate();
        hoja::Range celda = app.ActiveCell();
        if (!CBool(celda.HasFormula())) {
            c.Falla(1, "No calculó el promedio de los datos en la columna Sueldo.");
            return;
        }
        const std::string formula = UCase(CStr(celda.FormulaLocal()));
        if (formula.find("SUBTOTALES") != std::string::npos) {
            const long saltos = app.ActiveSheet().HPageBreaks().Count();
            if (saltos == 3 || saltos == 23) {
                c.Acierto(1);
            } else if (saltos == 0) {
                c.Falla(1, "No agregó saltos de línea entre cada grupo de los SUBTOTALES.");
            } else {
                c.Falla(1, "Agregó (" + std::to_string(saltos) +
                           ") saltos de línea a la hoja de cálculo pero estos no corresponden a cada grupo de los "
                           "SUBTOTALES.");
            }
            return;
        }
        // The function's name: the text before the first "(" (the whole
        // formula when it has none), without "=".
        const std::size_t parentesis = formula.find('(');
        const std::string nombre = Replace(formula.substr(0, parentesis), "=", "");
        c.Falla(1, "La formula (" + nombre + ") de la celda (" + Replace(UCase(celda.AddressLocal()), "$", "") +
                   ") no corresponde con la función SUBTOTAL.)");
        return;
    }
    if (columna == 7) {
        c.Falla(1, "No calculó el promedio de los datos en la columna Bono.");
        return;
    }
    c.Falla(1,
            "Calculó el promedio de los datos en la columna " + Encabezado(app, columna) + "en lugar de la columna Bono.");
}

}  // namespace tervoxa::hojacal::items
