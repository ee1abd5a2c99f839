/*
 * Tests item 87, which asks for a list validation with the values ALCANZADO and NO ALCANZADO on
 * G3:G18 of the sheet "Objetivos". Regla builds the work of nearly every case, varying range, rule
 * type and source, and Comprueba plays and grades it.
 */
#include "sheet/prueba_hoja.hpp"

namespace {

using namespace prueba_hoja;

// A validation rule of type `tipo` with source `origen` on `rango` of the
// sheet "Objetivos".
std::function<void(BancoHoja&)> Regla(std::string rango, long tipo, std::string origen) {
    // Captures by copy, because the function runs inside the test, long after the arguments of
    // this call are gone.
    return [=](BancoHoja& b) {
        b.Hoja("Objetivos").Range(rango).Validation().Add(tipo, hoja::xlValidAlertStop, hoja::xlBetween, origen);
    };
}

const bool kSolucion = RegistraSolucion(87, [](hoja::Application& app) {
    app.ActiveWorkbook().Sheets().Item("Objetivos").Range("G3:G18").Validation().Add(
        hoja::xlValidateList, hoja::xlValidAlertStop, hoja::xlBetween, "ALCANZADO,NO ALCANZADO");
});

class Item087 : public ::testing::TestWithParam<Caso> {};
// Comprueba also requires an empty event log, so the case that closes the workbook expects its
// diagnosis without a logged line.
TEST_P(Item087, Califica) { Comprueba(87, GetParam()); }

// The passing cases show what is tolerated: lower case, reversed order, a blank after the comma, a
// source in cells, and a range wider than asked, since G2:G29 contains G3:G18. G3:G10 leaves rows
// 11 to 18 without a rule and fails, and a rule on column H alone is diagnosed like untouched
// work.
INSTANTIATE_TEST_SUITE_P(
    Casos, Item087,
    ::testing::Values(
        Caso{"intacto", nullptr, 0, {"Reactivo NO resuelto"}},
        Caso{"lista_escrita", Regla("G3:G18", hoja::xlValidateList, "ALCANZADO,NO ALCANZADO"), 1, {""}},
        Caso{"lista_en_minusculas", Regla("G3:G18", hoja::xlValidateList, "alcanzado,no alcanzado"), 1, {""}},
        Caso{"lista_invertida_con_blanco", Regla("G3:G18", hoja::xlValidateList, "NO ALCANZADO, ALCANZADO"), 1,
             {""}},
        Caso{"lista_de_celdas", Regla("G3:G18", hoja::xlValidateList, "=$J$3:$J$4"), 1, {""}},
        Caso{"regla_sobre_toda_la_columna", Regla("G2:G29", hoja::xlValidateList, "=$J$3:$J$4"), 1, {""}},
        Caso{"lista_de_otras_celdas", Regla("G3:G18", hoja::xlValidateList, "=$B$3:$B$4"), 0,
             {"El rango de celdas definidas como origen de la lista no contiene los valores solicitados."}},
        Caso{"otra_lista", Regla("G3:G18", hoja::xlValidateList, "SI,NO"), 0,
             {"La validación del rango A1:N29 SI o NO no corresponde con los valores ALCANZADO o NO "
              "ALCANZADO."}},
        Caso{"numero_entero", Regla("G3:G18", hoja::xlValidateWholeNumber, "1"), 0,
             {"El valor Permitir para la regla de validación del rango no es Lista"}},
        Caso{"solo_parte_del_rango", Regla("G3:G10", hoja::xlValidateList, "ALCANZADO,NO ALCANZADO"), 0,
             {"No aplicó una regla de validación a todo el rango solicitado."}},
        Caso{"origen_que_no_es_rango", Regla("G3:G18", hoja::xlValidateList, "=$J$3:Estados"), 0,
             {"El rango de celdas definidas como origen de la lista no contiene los valores solicitados."}},
        // A failure the item cannot answer leaves no verdict: the row is not
        // stored as right.
        Caso{"sin_libro_abierto", [](BancoHoja& b) { b.App().ActiveWorkbook().Close(Variant(false)); }, 0,
             {"No fue posible evaluar el ejercicio: el libro ya no contiene los elementos sobre los que trabaja la "
              "tarea."}},
        Caso{"otra_columna", Regla("H3:H18", hoja::xlValidateList, "ALCANZADO,NO ALCANZADO"), 0,
             {"Reactivo NO resuelto"}}),
    NombreCaso);

}  // namespace
