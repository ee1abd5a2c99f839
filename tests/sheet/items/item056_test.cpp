/*
 * Grades item 56, where the table NOMINA on the sheet Nómina must show its totals row. The cases
 * also cover a missing table and a workbook that is no longer open, which must still give a score
 * of 0 and a diagnosis.
 */
#include "sheet/prueba_hoja.hpp"

namespace {

using namespace prueba_hoja;

hoja::ListObject Nomina(BancoHoja& b) { return b.Hoja("Nómina").ListObjects().Item("NOMINA"); }

const bool kSolucion = RegistraSolucion(56, [](hoja::Application& app) {
    app.ActiveWorkbook().Sheets().Item("Nómina").ListObjects().Item("NOMINA").ShowTotals(true);
});

class Item056 : public ::testing::TestWithParam<Caso> {};
TEST_P(Item056, DiagnosticoYPuntaje) { Comprueba(56, GetParam()); }

// The expected text for the missing table passes through LimpiaMensaje so that it matches the
// diagnosis as stored, without apostrophes.
INSTANTIATE_TEST_SUITE_P(
    Casos, Item056,
    ::testing::Values(
        Caso{"intacto", nullptr, 0, {"Reactivo NO resuelto"}},
        Caso{"totales_visibles", [](BancoHoja& b) { Nomina(b).ShowTotals(true); }, 1, {""}},
        Caso{"totales_visibles_y_retirados",
             [](BancoHoja& b) {
                 Nomina(b).ShowTotals(true);
                 // Switching the row off again must grade as if nothing had been done.
                 Nomina(b).ShowTotals(false);
             },
             0, {"Reactivo NO resuelto"}},
        // The table looked up case-blind; another name is a missing table.
        Caso{"tabla_renombrada", [](BancoHoja& b) { Nomina(b).Name("Sueldos"); }, 0,
             {motor::LimpiaMensaje(
                 "No existe la tabla 'NOMINA' en este libro de trabajo, por lo tanto este ejercicio no se evalúa")}},
        // Any other failure: its number and description, and the rows stored.
        Caso{"sin_libro_abierto", [](BancoHoja& b) { b.App().ActiveWorkbook().Close(Variant(false)); }, 0,
             {"Se provoco el error No (91) No hay ningún libro activo. . Por lo tanto este ejercicio no se "
              "evalúa."}}),
    NombreCaso);

}  // namespace
