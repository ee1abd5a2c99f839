// Item 30: a margin formula in F6 and a reorder formula with IF in J6, both
// written with the workbook's range names; the IF is judged by its parts.
#include "runtime/cadenas.hpp"
#include "runtime/conversion.hpp"
#include "sheet/calificador.hpp"

namespace tervoxa::hojacal::items {

void Reactivo030(Corrida& c) {
    hoja::Application& app = c.App();
    hoja::Range f6 = app.Range("F6");
    hoja::Range j6 = app.Range("J6");
    if (Trim(CStr(f6.Value())).empty() && Trim(CStr(j6.Value())).empty()) {
        c.Falla(1, kNoResuelto);
        c.Falla(2, kNoResuelto);
        return;
    }

    // Sub-item 1: F6.
    if (!CBool(f6.HasFormula())) {
        c.Falla(1, Trim(CStr(f6.Value())).empty() ? std::string(kNoResuelto)
                                                  : std::string("La celda F6 no contiene una formula"));
    } else {
        const std::string leida = CStr(f6.Formula());
        if (UCase(Normaliza(leida)) == "=(PRECIO-COSTO)/PRECIO") {
            c.Acierto(1);
        } else {
            c.Falla(1, "La formula en la celda F6 (" + leida + ") no es correcta. ");
        }
    }

    // Sub-item 2: J6.
    if (!CBool(j6.HasFormula())) {
        c.Falla(2, Trim(CStr(j6.Value())).empty() ? std::string(kNoResuelto)
                                                  : std::string("La celda J6 no contiene una formula"));
        return;
    }
    const std::string n = Normaliza(CStr(j6.Formula()));
    const std::string f = UCase(n);
    if (f == "=IF(EXISTENCIA<=REORDEN,MAXIMO-EXISTENCIA,0)" || f == "=IF(EXISTENCIA<=REORDEN,MÁXIMO-EXISTENCIA,0)") {
        c.Acierto(2);
        return;
    }
    if (Left(f, 3) != "=IF") {
        c.Falla(2, "No utilizó la función SI(). ");
        return;
    }
    // Positions are in characters; a formula without the commas the cut
    // needs makes a negative length, which fails as the old Mid did.
    const long p = InStr(f, "(");
    const long coma = InStr(f, ",");
    const std::string prueba = Mid(f, p + 1, coma - p - 1);
    if (prueba != "EXISTENCIA<=REORDEN") {
        if (prueba == "H6<=I6")
            c.Falla(2, "El criterio utilizado en la formula (" + prueba +
                       ") es correcto pero no contiene nombres de rangos. ");
        else
            c.Falla(2, "La prueba lógica (" + prueba + ") en la formula no es correcta. ");
        return;
    }
    const long coma2 = InStr(coma + 1, n, ",");
    const std::string verdadero = Mid(n, coma + 1, coma2 - coma - 1);
    const std::string falso = Mid(n, coma2 + 1, Len(n) - coma2 - 1);
    const std::string v = UCase(verdadero);
    if (v != "MAXIMO-EXISTENCIA" && v != "MÁXIMO-EXISTENCIA") {
        if (v == "H6-I6")
            c.Falla(2, "El valor SI_VERDADERO utilizado en la formula (" + verdadero +
                       ") es correcto pero no contiene nombres de rangos. ");
        else
            c.Falla(2, "El valor SI_VERDADERO (" + verdadero + ") no es correcto. ");
    }
    if (UCase(falso) != "0") c.AgregaFalla(2, "El valor SI_FALSO (" + falso + ") no es correcto. ");
}

}  // namespace tervoxa::hojacal::items
