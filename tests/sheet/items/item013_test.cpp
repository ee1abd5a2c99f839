#include "sheet/prueba_hoja.hpp"

namespace {

using namespace prueba_hoja;

const bool kSolucion = RegistraSolucion(13, [](hoja::Application& app) {
    app.ActiveWorkbook().Sheets().Item("Ventas").Range("E2").Formula("=D2*100/B2");
});

class Item013 : public ::testing::TestWithParam<Caso> {};
TEST_P(Item013, Califica) { Comprueba(13, GetParam()); }

INSTANTIATE_TEST_SUITE_P(
    Casos, Item013,
    ::testing::Values(
        Caso{"intacto", nullptr, 0, {"Reactivo NO resuelto"}},
        Caso{"correcta", Teclea("E2", "=D2*100/B2"), 1, {""}},
        Caso{"con_parentesis", Teclea("E2", "=(D2*100)/B2"), 1, {""}},
        Caso{"con_mas", Teclea("E2", "=+D2*100/B2"), 1, {""}},
        Caso{"otra_forma_mismo_valor", Teclea("E2", "=D2/B2*100"), 1, {""}},
        Caso{"constante_correcta", Teclea("E2", "5.56"), 1, {""}},
        Caso{"formula_erronea", Teclea("E2", "=D2/B2"), 0,
             {"El contenido de la celda E2 (=D2/B2) de la hoja Ventas no corresponde a la formula solicitada."}},
        Caso{"constante_erronea", Teclea("E2", "7"), 0, {"La celda E2 no contiene una formula (7)."}}),
    NombreCaso);

}  // namespace
