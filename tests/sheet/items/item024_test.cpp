/*
 * Checks the grading of exercise 24, where E2 of Crecimiento needs the growth from B2 to C2.
 * Equivalent ways of writing the formula pass, while a typed constant, missing parentheses and any
 * other formula shown have separate diagnoses.
 */
#include "sheet/prueba_hoja.hpp"

namespace {

using namespace prueba_hoja;

const bool kSolucion = RegistraSolucion(24, [](hoja::Application& app) {
    app.ActiveWorkbook().Sheets().Item("Crecimiento").Range("E2").Formula("=(C2-B2)/B2");
});

class Item024 : public ::testing::TestWithParam<Caso> {};
TEST_P(Item024, Califica) { Comprueba(24, GetParam()); }

// The parentheses matter because division binds tighter. With B2 = 100 and C2 = 120, (C2-B2)/B2
// gives 0.2, but C2-B2/B2 gives 120 - 1 = 119.
INSTANTIATE_TEST_SUITE_P(
    Casos, Item024,
    ::testing::Values(
        Caso{"intacto", nullptr, 0, {"Reactivo NO resuelto"}},
        Caso{"correcta", Teclea("E2", "=(C2-B2)/B2"), 1, {""}},
        Caso{"cociente_menos_uno", Teclea("E2", "=(C2/B2)-1"), 1, {""}},
        Caso{"con_mas", Teclea("E2", "=+(C2-B2)/B2"), 1, {""}},
        Caso{"constante", Teclea("E2", "0.15"), 0, {"El contenido de la celda E2 (0.15) no es una formula."}},
        Caso{"sin_parentesis", Teclea("E2", "=C2-B2/B2"), 0,
             {"La formula utilizada no es correcta (=C2-B2/B2), faltan paréntesis."}},
        Caso{"otra", Teclea("E2", "=D2/B2"), 0, {"La formula utilizada no es correcta (=D2/B2)."}}),
    NombreCaso);

}  // namespace
