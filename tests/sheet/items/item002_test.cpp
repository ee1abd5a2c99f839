/*
 * Grades item 2 after different print areas have been set on Sucursales, through steps that Area
 * builds and the case table hands to the shared check.
 */
#include "sheet/prueba_hoja.hpp"

namespace {

using namespace prueba_hoja;

std::function<void(BancoHoja&)> Area(std::string area) {
    // The string is captured by copy because the returned function runs after this call has ended.
    return [area](BancoHoja& b) { b.Hoja("Sucursales").PageSetup().PrintArea(area); };
}

const bool kSolucion = RegistraSolucion(2, [](hoja::Application& app) {
    app.ActiveWorkbook().Sheets().Item("Sucursales").PageSetup().PrintArea("A2:E22");
});

class Item002 : public ::testing::TestWithParam<Caso> {};
TEST_P(Item002, Califica) { Comprueba(2, GetParam()); }

// The match is exact, so one extra title row already scores 0. An area given as $a$2:$e$24 is
// expected back in the diagnosis as A2:E24.
INSTANTIATE_TEST_SUITE_P(
    Casos, Item002,
    ::testing::Values(
        Caso{"intacto", nullptr, 0, {"Reactivo NO resuelto"}},
        Caso{"correcta", Area("A2:E22"), 1, {""}},
        Caso{"con_titulo", Area("A1:E22"), 0, {"El área de impresión (A1:E22) no es la solicitada."}},
        Caso{"con_nota", Area("$a$2:$e$24"), 0, {"El área de impresión (A2:E24) no es la solicitada."}},
        Caso{"quitada",
             [](BancoHoja& b) {
                 // The wrong area goes in first, so the expected diagnosis shows that nothing of
                 // it remains after the second call.
                 Area("A1:E22")(b);
                 Area("")(b);
             },
             0, {"Reactivo NO resuelto"}}),
    NombreCaso);

}  // namespace
