/*
 * Checks the grading of item 73, which wants a sheet called "Informe de compatibilidad" in the
 * workbook. The cases vary the name, its capitals and the position of the sheet, mostly through
 * closures built by HojaNueva. Capitals and position do not cost the point.
 */
#include "sheet/prueba_hoja.hpp"

namespace {

using namespace prueba_hoja;

// The compatibility checker's "copy to a new sheet": a sheet of that name
// before the active one.
std::function<void(BancoHoja&)> HojaNueva(std::string nombre) {
    // The name is captured by value, since the closure runs after HojaNueva has returned.
    return [nombre](BancoHoja& b) { b.App().Sheets().Add().Name(nombre); };
}

constexpr const char* kSinInforme =
    "No se encontró la hoja de cálculo Informe de compatibilidad en el libro de trabajo actual.";

class Item073 : public ::testing::TestWithParam<Caso> {};
TEST_P(Item073, Califica) { Comprueba(73, GetParam()); }

INSTANTIATE_TEST_SUITE_P(
    Casos, Item073,
    ::testing::Values(
        Caso{"intacto", nullptr, 0, {"Reactivo NO resuelto"}},
        Caso{"informe", HojaNueva("Informe de compatibilidad"), 1, {""}},
        Caso{"informe_en_mayusculas", HojaNueva("INFORME DE COMPATIBILIDAD"), 1, {""}},
        Caso{"informe_al_final",
             [](BancoHoja& b) {
                 hoja::Sheets h = b.App().Sheets();
                 // The first argument is the sheet to insert before, left null here, and the
                 // second the one to insert after.
                 h.Add(nullptr, &h.Item(1)).Name("Informe de compatibilidad");
             },
             1, {""}},
        Caso{"otra_hoja", HojaNueva("Hoja2"), 0, {kSinInforme}},
        Caso{"hoja_renombrada", [](BancoHoja& b) { b.App().ActiveSheet().Name("Datos"); }, 0,
             {"La hoja de cálculo (DATOS) no corresponde con la esperada denominada EMPLEADOS. Por lo tanto este "
              "ejercicio no se evalúa."}}),
    NombreCaso);

}  // namespace
