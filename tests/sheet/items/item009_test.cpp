/*
 * Checks item 9, which is graded by whether the workbook is marked as final. Withdrawing the mark
 * before the grading counts the same as not setting it, and a second test grades a workbook that
 * was saved and opened again.
 */
#include "sheet/prueba_hoja.hpp"

namespace {

using namespace prueba_hoja;

const bool kSolucion = RegistraSolucion(9, [](hoja::Application& app) { app.ActiveWorkbook().Final(true); });

class Item009 : public ::testing::TestWithParam<Caso> {};
TEST_P(Item009, Califica) { Comprueba(9, GetParam()); }

INSTANTIATE_TEST_SUITE_P(
    Casos, Item009,
    ::testing::Values(Caso{"intacto", nullptr, 0, {"Reactivo NO resuelto"}},
                      Caso{"final", [](BancoHoja& b) { b.App().ActiveWorkbook().Final(true); }, 1, {""}},
                      Caso{"final_retirado",
                           [](BancoHoja& b) {
                               b.App().ActiveWorkbook().Final(true);
                               b.App().ActiveWorkbook().Final(false);
                           },
                           0, {"Reactivo NO resuelto"}}),
    NombreCaso);

// The mark survives the candidate's save: it is read back from the file.
TEST(Item009Archivo, LaMarcaSeLeeDelLibroGuardado) {
    BancoHoja b;
    b.Escenario(9);
    b.App().ActiveWorkbook().Final(true);
    const fs::path ruta = b.Guarda("reabierto.xlsx");
    // A second bench opens the file without a scenario of its own, so the mark can come only from
    // what was saved.
    BancoHoja otro;
    otro.Abre(ruta);
    auto r = otro.Califica(9, 1);
    EXPECT_EQ(r.puntaje, 1);
    EXPECT_EQ(r.Diagnostico(), "");
}

}  // namespace
