/*
 * Tests how item 61 grades the data validation on Registro!A6:A18, which must demand a text length
 * equal to 5. Regla builds a closure that adds one rule to a range, and the cases use it to vary
 * the range, the type, the operator and the value. The expected texts show which cell the grader
 * stops at and what it reports there.
 */
#include "sheet/prueba_hoja.hpp"

namespace {

using namespace prueba_hoja;

std::function<void(BancoHoja&)> Regla(std::string rango, long tipo, long operador, std::string f1,
                                      std::string f2 = {}) {
    // Copies the arguments into the closure, which runs later. f2 is for operators with two
    // limits, such as xlBetween, and stays empty for the others.
    return [=](BancoHoja& b) {
        b.Hoja("Registro").Range(rango).Validation().Add(tipo, hoja::xlValidAlertStop, operador, f1, f2);
    };
}

const bool kSolucion = RegistraSolucion(61, [](hoja::Application& app) {
    app.ActiveWorkbook().Sheets().Item("Registro").Range("A6:A18").Validation().Add(
        hoja::xlValidateTextLength, hoja::xlValidAlertStop, hoja::xlEqual, "5");
});

class Item061 : public ::testing::TestWithParam<Caso> {};
TEST_P(Item061, Califica) { Comprueba(61, GetParam()); }

// The review stops at the first wrong cell. In entero_entre, A6 differs in type, operator and
// first value, which gives three messages joined by {ENTER}; the upper limit 10 is not mentioned.
INSTANTIATE_TEST_SUITE_P(
    Casos, Item061,
    ::testing::Values(
        Caso{"intacto", nullptr, 0, {"Reactivo NO resuelto"}},
        Caso{"longitud_5", Regla("A6:A18", hoja::xlValidateTextLength, hoja::xlEqual, "5"), 1, {""}},
        Caso{"a6_sin_regla", Regla("A7:A18", hoja::xlValidateTextLength, hoja::xlEqual, "5"), 0,
             {"Estableció de forma correcta la validación en la celda (A7), pero en las celdas anteriores no. La "
              "revisión se suspendió."}},
        Caso{"entero_entre",
             Regla("A6:A18", hoja::xlValidateWholeNumber, hoja::xlBetween, "1", "10"), 0,
             {"El tipo de validación (Número entero) de la celda A6 no corresponde con el solicitado Longitud del "
              "texto.{ENTER}El tipo de comparación (entre) de la celda A6 no corresponde con el solicitado igual "
              "a.{ENTER}El valor de comparación (1) de la celda A6 no corresponde con el solicitado "
              "5.{ENTER}La revisión se suspendió."}},
        Caso{"longitud_6", Regla("A6:A18", hoja::xlValidateTextLength, hoja::xlEqual, "6"), 0,
             {"El valor de comparación (6) de la celda A6 no corresponde con el solicitado 5.{ENTER}La revisión "
              "se suspendió."}},
        Caso{"longitud_hasta_5_desde_a9",
             [](BancoHoja& b) {
                 // A6:A8 are right, so the check passes them and stops at A9, where xlLessEqual
                 // takes the place of xlEqual. The ranges do not overlap, so each cell receives
                 // one rule.
                 Regla("A6:A8", hoja::xlValidateTextLength, hoja::xlEqual, "5")(b);
                 Regla("A9:A18", hoja::xlValidateTextLength, hoja::xlLessEqual, "5")(b);
             },
             0,
             {"El tipo de comparación (menor o igual que) de la celda A9 no corresponde con el solicitado igual "
              "a.{ENTER}La revisión se suspendió."}}),
    NombreCaso);

}  // namespace
