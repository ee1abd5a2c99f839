// Item 61: a text-length validation (equal to 5) on A6:A18 of the active
// sheet. The item probes with failures ignored: a cell without a rule fails
// to give its rule (1004), which the item takes as "no rule".
#include <optional>

#include "runtime/conversion.hpp"
#include "sheet/calificador.hpp"
#include "sheet/soporte.hpp"

namespace tervoxa::hojacal::items {

namespace {
// Compares by number, not by text; a text that yields no number returns false before the
// dereference.
bool EsCinco(const std::string& formula1) {
    const auto n = NumeroDeTexto(formula1);
    return n && *n == 5.0;
}
}  // namespace

// Walks down the cells and goes on only past one with the right rule or with none; anything else
// ends the item there. With A6 to A9 right and A10 without a rule, A10 sets faltaRegla, and a
// right rule in A11 then stops the loop with a message naming A11.
void Reactivo061(Corrida& c) {
    hoja::Application& app = c.App();
    c.IgnoraFallas(true);
    bool faltaRegla = false;
    for (long fila = 6; fila <= 18; ++fila) {
        const std::string celda = "A" + std::to_string(fila);
        std::optional<ErrorDeEjecucion> falla;
        bool cumple = false;
        try {
            hoja::Validation v = app.Range(celda).Validation();
            const long tipo = v.Type();
            const long operador = v.Operator();
            // Formula1 is read here only when type and operator already match. If a read throws,
            // cumple keeps its false.
            cumple = tipo == hoja::xlValidateTextLength && operador == hoja::xlEqual && EsCinco(v.Formula1());
        } catch (const ErrorDeEjecucion& e) {
            falla = e;
        }
        // A cell that gets past this block had its rule read without error but does not match, so
        // at least one of the three tests further down adds its sentence.
        if (falla || cumple) {
            // Tested before the general failure case, which would otherwise end the item at the
            // first cell without a rule.
            if (falla && falla->Numero() == err::DefinidoPorAplicacion) {
                faltaRegla = true;
                c.Falla(1, kNoResuelto);
                continue;
            }
            if (falla) {
                c.Falla(1, "Se provocó el error ('No. " + std::to_string(falla->Numero()) + " " + falla->Descripcion() +
                               "') Por lo tanto este ejercicio no se evalúa.");
                return;
            }
            if (!faltaRegla) {
                c.Acierto(1);
                continue;
            }
            c.Falla(1, "Estableció de forma correcta la validación en la celda ('A" + std::to_string(fila) +
                           "'), pero en las celdas anteriores no. La revisión se suspendió.");
            return;
        }
        // The cell has a rule, but not the one asked for.
        hoja::Validation v = app.Range(celda).Validation();
        const long tipo = v.Type();
        const long operador = v.Operator();
        const std::string formula1 = v.Formula1();
        std::string diagnostico;
        // The three tests are independent and their sentences add up: a text length equal to 8
        // gives only the third, a text length greater than 8 the last two.
        if (tipo != hoja::xlValidateTextLength)
            diagnostico += "El tipo de validación ('" + TipoValidacion(static_cast<std::int16_t>(tipo)) +
                           "') de la celda A" + std::to_string(fila) +
                           " no corresponde con el solicitado 'Longitud del texto'.\r\n";
        if (operador != hoja::xlEqual)
            diagnostico += "El tipo de comparación ('" + TipoOperador(static_cast<std::int16_t>(operador)) +
                           "') de la celda A" + std::to_string(fila) + " no corresponde con el solicitado 'igual a'.\r\n";
        if (!EsCinco(formula1))
            diagnostico += "El valor de comparación ('" + formula1 + "') de la celda A" + std::to_string(fila) +
                           " no corresponde con el solicitado '5'.\r\n";
        c.Falla(1, diagnostico + "La revisión se suspendió.");
        return;
    }
}

}  // namespace tervoxa::hojacal::items
