/*
 * Grades item 33, where E20 of Objetivos must hold a formula that totals F3:F18. En builds the
 * function that writes one cell and may first lower the data, and Comprueba compares the outcome
 * with the case. Formulas put in F20 instead are graded 0 with texts of their own.
 */
#include "sheet/prueba_hoja.hpp"

namespace {

using namespace prueba_hoja;

const bool kSolucion = RegistraSolucion(33, [](hoja::Application& app) {
    // The structured reference gives the same total as F3:F18, and both forms are accepted.
    app.ActiveWorkbook().Sheets().Item("Objetivos").Range("E20").Formula("=SUM(Tabla1[Alcanzado])");
});

// Writes `f` into `celda`; with `bajaF3`, F3 is first set to 0 (the total
// drops by 27500).
std::function<void(BancoHoja&)> En(std::string celda, std::string f, bool bajaF3 = false) {
    return [=](BancoHoja& b) {
        // Keeps the formula right but makes its result wrong: 434000 - 27500 = 406500, the number
        // quoted in the diagnosis.
        if (bajaF3) Escribe(b, "Objetivos", "F3", "0");
        Escribe(b, "Objetivos", celda, f);
    };
}

class Item033 : public ::testing::TestWithParam<Caso> {};
TEST_P(Item033, Califica) { Comprueba(33, GetParam()); }

// The range may run on to F19 but not stop at F17. Typing 434000 fails although the value is
// right, because a formula is required.
INSTANTIATE_TEST_SUITE_P(
    Casos, Item033,
    ::testing::Values(
        Caso{"intacto", nullptr, 0, {"Reactivo NO resuelto"}},
        Caso{"suma_f3_f18", En("E20", "=SUM(F3:F18)"), 1, {""}},
        Caso{"suma_f3_f19", En("E20", "=SUM(F3:F19)"), 1, {""}},
        Caso{"referencia_estructurada", En("E20", "=SUM(Tabla1[Alcanzado])"), 1, {""}},
        Caso{"e20_constante", En("E20", "434000"), 0, {"La celda E20 no contiene una formula"}},
        Caso{"e20_otro_resultado", En("E20", "=SUM(F3:F18)", true), 0,
             {"Error en la celda E20, el resultado (406500) no es el esperado (434000)."}},
        Caso{"e20_otra_formula", En("E20", "=SUM(F3:F17)"), 0, {"Error en la formula de la celda E20 (=SUM(F3:F17))"}},
        Caso{"en_f20", En("F20", "=SUM(F3:F18)"), 0,
             {"Insertó la función para obtener el total de los objetivos alcanzados en la celda F20 en lugar de la "
              "celda E20."}},
        Caso{"f20_otro_resultado", En("F20", "=SUM(F3:F18)", true), 0,
             {"Error en la celda F20, el resultado (406500) no es el esperado (434000)."}},
        Caso{"f20_constante", En("F20", "434000"), 0, {"Modificó el contenido de la celda F20."}},
        Caso{"f20_otra_formula", En("F20", "=SUM(E3:E18)"), 0,
             {"Insertó una formula en la celda F20 (=SUM(E3:E18)) en lugar agregarla en la celda E20."}}),
    NombreCaso);

}  // namespace
