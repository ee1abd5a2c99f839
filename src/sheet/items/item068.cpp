// Item 68: the formats of B1:G6 of sheet "Respaldo Septiembre", compared
// cell by cell with the reference sheets SR (as delivered) and CORR (as
// solved) that the scenario keeps hidden.
#include <array>
#include <functional>

#include "sheet/calificador.hpp"
#include "sheet/items/comparaciones.hpp"

namespace tervoxa::hojacal::items {

namespace {
// The seventeen format properties of a cell, in the order they are read.
std::array<Variant, 17> Formatos(hoja::Range r) {
    hoja::Font f = r.Font();
    hoja::Borders b = r.Borders();
    hoja::Interior i = r.Interior();
    return {f.Bold(),          f.Color(),     f.FontStyle(), f.Italic(),      f.Name(),
            f.Size(),          f.Strikethrough(), f.Subscript(), f.Superscript(), f.TintAndShade(),
            b.Color(),         Variant(b.Count()), b.LineStyle(), b.Value(),     b.Weight(),
            i.Color(),         i.PatternColor()};
}

// Two cells differ when one property is definitely unequal; a property that
// either side reports as mixed (Null) decides nothing.
bool Difieren(hoja::Range a, hoja::Range b) {
    const auto x = Formatos(a);
    const auto y = Formatos(b);
    for (std::size_t k = 0; k < x.size(); ++k) {
        if (x[k].EsNulo() || y[k].EsNulo()) continue;
        if (!MismoValor(x[k], y[k])) return true;
    }
    return false;
}
}  // namespace

void Reactivo068(Corrida& c) {
    c.ConManejador(
        [&] {
            hoja::Application& app = c.App();
            app.Sheets().Item("SR").Visible(true);
            app.Sheets().Item("CORR").Visible(true);
            hoja::Worksheet& respaldo = app.Sheets().Item("Respaldo Septiembre");
            hoja::Worksheet& sr = app.Sheets().Item("SR");
            hoja::Worksheet& corr = app.Sheets().Item("CORR");
            bool difiere = false;
            for (long fila = 1; fila <= 6 && !difiere; ++fila) {
                for (char col = 'B'; col <= 'G'; ++col) {
                    const std::string celda = std::string(1, col) + std::to_string(fila);
                    if (Difieren(respaldo.Range(celda), sr.Range(celda))) {
                        difiere = true;
                        break;
                    }
                    c.Falla(1, kNoResuelto);
                }
            }
            if (!difiere) return;
            for (long fila = 1; fila <= 6; ++fila) {
                for (char col = 'B'; col <= 'G'; ++col) {
                    const std::string celda = std::string(1, col) + std::to_string(fila);
                    if (Difieren(respaldo.Range(celda), corr.Range(celda))) {
                        c.Falla(1, "Los formatos de la celda (" + celda + "=" + Pegado(respaldo.Range(celda).Value()) +
                                       ") no corresponden con los esperado. La revisión se suspendió");
                        return;
                    }
                    c.Acierto(1);
                }
            }
        },
        [&](const ErrorDeEjecucion& e) {
            if (e.Numero() == err::SubindiceFueraDeRango)
                c.Falla(1,
                        "No existe la página Empleados dentro del libro de trabajo actual. Por lo tanto el ejercicio "
                        "no se evalúa.");
            else
                c.Falla(1, "Se provocó el error No. (" + std::to_string(e.Numero()) + " " + e.Descripcion() +
                               " ). Por lo tanto el ejercicio no se evalúa.");
        });
}

}  // namespace tervoxa::hojacal::items
