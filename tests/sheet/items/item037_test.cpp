/*
 * Grades item 37, where the quotient in E2 of Ventas must be copied down to E13 with relative
 * references. Copia writes the formulas for both the registered solution and the cases, which vary
 * the last row and the kind of reference.
 */
#include "sheet/prueba_hoja.hpp"

namespace {

using namespace prueba_hoja;

// Fills E<desde>..E<hasta> of Ventas as a copy of =D2/B2 would (relative),
// or with the absolute formula =$D$2/$B$2.
void Copia(hoja::Worksheet& h, int desde, int hasta, bool absoluta = false) {
    // Both ends are included, so 2 to 13 fills twelve cells.
    for (int r = desde; r <= hasta; ++r) {
        const std::string f = std::to_string(r);
        // Row 3 gets "=D3/B3"; the absolute form repeats row 2 everywhere.
        h.Range("E" + f).Formula(absoluta ? "=$D$2/$B$2" : "=D" + f + "/B" + f);
    }
}

const bool kSolucion = RegistraSolucion(37, [](hoja::Application& app) {
    Copia(app.ActiveWorkbook().Sheets().Item("Ventas"), 2, 13);
});

std::function<void(BancoHoja&)> Copiado(int desde, int hasta, bool absoluta = false) {
    return [=](BancoHoja& b) { Copia(b.Hoja("Ventas"), desde, hasta, absoluta); };
}

class Item037 : public ::testing::TestWithParam<Caso> {};
TEST_P(Item037, Califica) { Comprueba(37, GetParam()); }

// The first wrong cell is named. "absoluta" reports E3, not E2, as in row 2 both forms refer to
// the same cells. One row too many, E14, costs the point as well.
INSTANTIATE_TEST_SUITE_P(
    Casos, Item037,
    ::testing::Values(
        Caso{"intacto", nullptr, 0, {"Reactivo NO resuelto"}},
        Caso{"copiado", Copiado(2, 13), 1, {""}},
        Caso{"solo_e2", Copiado(2, 2), 0, {"No realizó correctamente el copiado de la formula a la celda E3"}},
        Caso{"hasta_e6", Copiado(2, 6), 0, {"No realizó correctamente el copiado de la formula a la celda E7"}},
        Caso{"absoluta", Copiado(2, 13, true), 0,
             {"No realizó correctamente el copiado de la formula a la celda E3"}},
        Caso{"fuera_del_rango", Copiado(2, 14), 0, {"Copió la formula fuera del rango E2:E13"}}),
    NombreCaso);

}  // namespace
