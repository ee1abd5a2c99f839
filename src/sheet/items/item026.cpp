// Item 26: red bold font on exactly the cells of "EMPLEADOS" whose value is
// 500, judged on the eleven sample cells of celdillas.
#include <initializer_list>
#include <string>

#include "runtime/conversion.hpp"
#include "sheet/calificador.hpp"
#include "sheet/celdillas.hpp"
#include "sheet/items/comparaciones.hpp"

namespace tervoxa::hojacal::items {

namespace {
// The value compared with the number 500; a text that is not a number
// cannot be compared (a type mismatch, as the language has it).
bool Es500(const Variant& v) {
    if (v.EsTexto() && !IsNumeric(v))
        throw ErrorDeEjecucion(err::TiposNoCoinciden, "No coinciden los tipos", "CalificaReactivo");
    return !v.EsVacio() && !v.EsNulo() && CDbl(v) == 500;
}

// The diagnosis of the cell that stops the review: its sentences (an empty
// one says nothing), then the stop.
void ErroresEnCelda(Corrida& c, const std::string& celda, std::initializer_list<std::string> frases) {
    std::string m = "Errores en la celda (" + celda + "): ";
    for (const std::string& f : frases) m += f;
    c.Falla(1, m + "Se suspendió la revisión");
}
}  // namespace

void Reactivo026(Corrida& c) {
    celdillas(c.ctx, c.forma);
    hoja::Application& app = c.App();
    app.Sheets().Item("EMPLEADOS").Select();

    // Phase 1: the cells whose value is not 500 keep black, normal font.
    for (std::size_t i = 1; i <= 6; ++i) {
        const std::string& celda = c.forma.Celdas[i];
        app.Range(celda).Select();
        const Variant valor = app.ActiveCell().Value();
        const Variant color = app.ActiveCell().Font().Color();
        const Variant estilo = app.ActiveCell().Font().FontStyle();
        const bool es500 = Es500(valor);
        if (!es500 && EsNumero(color, 0) && EsTexto(estilo, "Normal")) continue;
        ErroresEnCelda(
            c, celda,
            {es500 ? "" : "Modificó una celda cuyo valor (" + Pegado(valor) + ") no es 500. ",
             NoEsNumero(color, 0) ? "Modificó el color de fuente original. " : "",
             NoEsTexto(estilo, "Normal") ? "Modificó el estilo de fuente (" + Pegado(estilo) + ") original. " : ""});
        return;
    }

    // Phase 2: the cells whose value is 500 in red bold.
    for (std::size_t i = 7; i <= 11; ++i) {
        const std::string& celda = c.forma.Celdas[i];
        app.Range(celda).Select();
        const Variant valor = app.ActiveCell().Value();
        const Variant color = app.ActiveCell().Font().Color();
        const Variant estilo = app.ActiveCell().Font().FontStyle();
        const bool es500 = Es500(valor);
        if (es500 && EsNumero(color, 255) && EsTexto(estilo, "Negrita")) {
            c.Acierto(1);
        } else if (es500 && EsNumero(color, 0) && EsTexto(estilo, "Normal")) {
            c.Falla(1, kNoResuelto);
        } else {
            ErroresEnCelda(
                c, celda,
                {es500 ? "" : "El valor (" + Pegado(valor) + ") no es 500. ",
                 NoEsNumero(color, 255) ? "El color de fuente no es ROJO. " : "",
                 NoEsTexto(estilo, "Negrita") ? "El estilo de fuente (" + Pegado(estilo) + ") no es NEGRITA. " : ""});
            return;
        }
    }
}

}  // namespace tervoxa::hojacal::items
