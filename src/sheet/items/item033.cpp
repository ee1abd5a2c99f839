// Item 33: the total of the column Alcanzado of Tabla1 in E20.
#include "runtime/cadenas.hpp"
#include "runtime/conversion.hpp"
#include "sheet/calificador.hpp"

namespace tervoxa::hojacal::items {

namespace {
// Judges a sum twice, by the text of its formula and then by its value. Reactivo033 looks at E20
// first; when that cell shows nothing it turns to the neighbour F20, only to explain what went
// wrong, since work found there still fails. Aceptada and EsElTotal serve both cells, so the two
// are held to the same formulas and the same total.
bool Aceptada(const std::string& f) {
    // The text must arrive normalised and in upper case, as both callers pass it; the table
    // reference is spelled in capitals for that reason.
    return f == "=SUM(F3:F19)" || f == "=SUM(F3:F18)" || f == "=SUM(TABLA1[ALCANZADO])";
}
bool EsElTotal(const Variant& v) { return Igual(v, Variant(434000L)); }
}  // namespace

void Reactivo033(Corrida& c) {
    hoja::Application& app = c.App();
    hoja::Range e20 = app.Range("E20");
    hoja::Range f20 = app.Range("F20");
    // Emptiness is judged by the value, so a formula in E20 that yields blank text also takes this
    // branch.
    if (Trim(CStr(e20.Value())).empty()) {
        const std::string leida = CStr(f20.Formula());
        if (Trim(CStr(f20.Value())).empty())
            c.Falla(1, kNoResuelto);
        else if (!CBool(f20.HasFormula()))
            c.Falla(1, "Modificó el contenido de la celda F20.");
        else if (Aceptada(UCase(Normaliza(leida))))
            c.Falla(1, EsElTotal(f20.Value())
                           ? "Insertó la función para obtener el total de los objetivos alcanzados en la celda "
                             "F20 en lugar de la celda E20."
                           : "Error en la celda F20, el resultado (" + CStr(f20.Value()) +
                                 ") no es el esperado (434000). ");
        else
            c.Falla(1, "Insertó una formula en la celda F20 (" + leida + ") en lugar agregarla en la celda E20.");
        return;
    }
    const std::string leida = CStr(e20.Formula());
    if (!CBool(e20.HasFormula())) {
        c.Falla(1, "La celda E20 no contiene una formula");
    } else if (Aceptada(UCase(Normaliza(leida)))) {
        // An accepted formula is not enough: if the data were altered and the sum came to 433000,
        // the item fails and shows that result.
        if (EsElTotal(e20.Value())) {
            c.Acierto(1);
        } else {
            c.Falla(1, "Error en la celda E20, el resultado (" + CStr(e20.Value()) + ") no es el esperado (434000). ");
        }
    } else {
        c.Falla(1, "Error en la formula de la celda E20 (" + leida + ")");
    }
}

}  // namespace tervoxa::hojacal::items
