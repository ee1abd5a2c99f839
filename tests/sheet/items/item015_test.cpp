/*
 * Checks item 15, an IF in G3 of AGENTES that compares E3 with F3 and answers CUMPLIÓ or NO
 * CUMPLIÓ; the cases vary the comparison and the texts.
 */
#include "sheet/prueba_hoja.hpp"

namespace {

using namespace prueba_hoja;

const bool kSolucion = RegistraSolucion(15, [](hoja::Application& app) {
    app.ActiveWorkbook().Sheets().Item("AGENTES").Range("G3").Formula("=IF(F3>=E3,\"CUMPLIÓ\",\"NO CUMPLIÓ\")");
});

std::function<void(BancoHoja&)> G3(std::string f) {
    // The text is captured by value, since the function runs after the parameter is gone.
    return [f](BancoHoja& b) { Escribe(b, "AGENTES", "G3", f); };
}

class Item015 : public ::testing::TestWithParam<Caso> {};
TEST_P(Item015, Califica) { Comprueba(15, GetParam()); }

// Four spellings of the comparison are accepted, and they agree even on a tie: with E3 equal to
// F3, E3>F3 and F3<E3 are false, F3>=E3 and E3<=F3 are true, and all four formulas give CUMPLIÓ.
INSTANTIATE_TEST_SUITE_P(
    Casos, Item015,
    ::testing::Values(
        Caso{"intacto", nullptr, 0, {"Reactivo NO resuelto"}},
        Caso{"mayor", G3("=IF(E3>F3,\"NO CUMPLIÓ\",\"CUMPLIÓ\")"), 1, {""}},
        Caso{"mayor_igual", G3("=IF(F3>=E3,\"CUMPLIÓ\",\"NO CUMPLIÓ\")"), 1, {""}},
        Caso{"menor", G3("=IF(F3<E3,\"NO CUMPLIÓ\",\"CUMPLIÓ\")"), 1, {""}},
        Caso{"menor_igual", G3("=IF(E3<=F3,\"CUMPLIÓ\",\"NO CUMPLIÓ\")"), 1, {""}},
        Caso{"textos_en_minusculas", G3("=IF(E3>F3,\"no cumplió\",\"cumplió\")"), 1, {""}},
        Caso{"constante", G3("CUMPLIÓ"), 0, {"La celda G3 no contiene una formula"}},
        Caso{"sin_si", G3("=F3-E3"), 0, {"No utilizó la función SI()."}},
        Caso{"parametros", G3("=IF(E3<F3,\"CUMPLIÓ\",\"NO\")"), 0,
             {"Uno de los parámetros de la función (=SI(E3<F3,\"CUMPLIÓ\",\"NO\")) no es correcto."}},
        Caso{"prueba_logica", G3("=IF(E3>F3,\"NO\",\"SI\")"), 0,
             {"La prueba lógica (E3>F3) en la formula no es correcta"}}),
    NombreCaso);

}  // namespace
