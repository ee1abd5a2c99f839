// Item 15: a pass/fail text with IF in G3 of sheet AGENTES.
#include "runtime/cadenas.hpp"
#include "runtime/conversion.hpp"
#include "sheet/calificador.hpp"

namespace tervoxa::hojacal::items {

// Compares the formula of G3, normalised and upper-cased, with four spellings of one rule: E3
// above F3 gives NO CUMPLIÓ, otherwise CUMPLIÓ. When none matches, the checks run from an empty
// cell towards the formula's details, and the first that applies supplies the message.
void Reactivo015(Corrida& c) {
    hoja::Application& app = c.App();
    app.Sheets().Item("AGENTES").Select();
    app.Range("G3").Select();
    // Character 34 is the double quote that encloses text inside a formula.
    const std::string q = Chr(34);
    const std::string si = q + "CUMPLIÓ" + q;
    const std::string no = q + "NO CUMPLIÓ" + q;
    const std::string leida = CStr(app.ActiveCell().Formula());
    const std::string f = UCase(Normaliza(leida));
    // Equal values must pass: with E3 and F3 both 5, each of the four yields CUMPLIÓ.
    if (f == "=IF(E3>F3," + no + "," + si + ")" || f == "=IF(F3>=E3," + si + "," + no + ")" ||
        f == "=IF(F3<E3," + no + "," + si + ")" || f == "=IF(E3<=F3," + si + "," + no + ")") {
        c.Acierto(1);
        return;
    }
    if (Trim(leida).empty())
        c.Falla(1, kNoResuelto);
    else if (!CBool(app.ActiveCell().HasFormula()))
        c.Falla(1, "La celda G3 no contiene una formula");
    else if (Left(f, 3) != "=IF")
        c.Falla(1, "No utilizó la función SI(). ");
    else if (Mid(f, 5, 5) != "E3<F3" && Mid(f, 5, 6) != "F3>=E3")
        c.Falla(1, "La prueba lógica (" + Replace(Mid(f, 5, 6), ",", "") + ") en la formula no es correcta ");
    else
        c.Falla(1, "Uno de los parámetros de la función (" + Replace(leida, "IF", "SI") + ") no es correcto. ");
}

}  // namespace tervoxa::hojacal::items
