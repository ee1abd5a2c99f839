/*
 * Checks the grading of exercise 21, where the sheet Resumen has to be deleted from a workbook of
 * two sheets. The cases delete, add or rename sheets in memory, and a separate test takes the
 * deletion through a saved file. The expected diagnoses depend on which names stand in which
 * places, not just on how many sheets there are.
 */
#include "sheet/prueba_hoja.hpp"

namespace {

using namespace prueba_hoja;

std::function<void(BancoHoja&)> Elimina(std::string hoja) {
    return [hoja](BancoHoja& b) { b.Hoja(hoja).Delete(); };
}

const bool kSolucion =
    RegistraSolucion(21, [](hoja::Application& app) { app.ActiveWorkbook().Sheets().Item("Resumen").Delete(); });

constexpr const char* kCambios = "Realizó cambios en el archivo que no permiten evaluar este ejercicio.";

class Item021 : public ::testing::TestWithParam<Caso> {};
TEST_P(Item021, Califica) { Comprueba(21, GetParam()); }

INSTANTIATE_TEST_SUITE_P(
    Casos, Item021,
    ::testing::Values(
        Caso{"intacto", nullptr, 0, {"Reactivo NO resuelto"}},
        Caso{"eliminada", Elimina("Resumen"), 1, {""}},
        Caso{"eliminada_con_la_hoja_activa",
             [](BancoHoja& b) {
                 // Selecting Resumen first means that the sheet being deleted is the active one,
                 // so another sheet has to become active.
                 b.Hoja("Resumen").Select();
                 b.Hoja("Resumen").Delete();
             },
             1, {""}},
        Caso{"otra_eliminada", Elimina("Estadisticas de vehículos"), 0, {"No eliminó la hoja Resumen."}},
        // A new sheet goes before the active one and moves the others along.
        Caso{"hoja_agregada", [](BancoHoja& b) { b.App().Sheets().Add(); }, 0, {kCambios}},
        // Only the first two sheets are looked at.
        Caso{"hoja_agregada_al_final", [](BancoHoja& b) { b.App().Sheets().Add(nullptr, &b.Hoja("Resumen")); }, 0,
             {"Reactivo NO resuelto"}},
        Caso{"nombres_cambiados",
             [](BancoHoja& b) {
                 b.Hoja("Resumen").Name("Totales");
                 b.Hoja("Estadisticas de vehículos").Name("Vehículos");
             },
             0, {kCambios}},
        // Names are compared upper-cased.
        Caso{"mayusculas", [](BancoHoja& b) { b.Hoja("Resumen").Name("RESUMEN"); }, 0, {"Reactivo NO resuelto"}},
        Caso{"eliminada_y_otra_agregada",
             [](BancoHoja& b) {
                 // One sheet out and one in brings the count back to two, so the number of sheets
                 // alone cannot tell this case from the untouched workbook.
                 b.Hoja("Resumen").Delete();
                 b.App().Sheets().Add();
             },
             0, {kCambios}}),
    NombreCaso);

// The deletion as the candidate saves it: the saved workbook opens with one
// sheet and grades right.
TEST(Item021Archivo, ElLibroGuardadoSinLaHoja) {
    BancoHoja b;
    b.Escenario(21);
    b.Hoja("Resumen").Select();
    b.Hoja("Resumen").Delete();
    // The remaining sheet has to be the active one before saving, because the reopened workbook is
    // read through ActiveSheet further down.
    EXPECT_EQ(b.App().ActiveSheet().Name(), "Estadisticas de vehículos");
    const fs::path ruta = b.Guarda("reabierto.xlsx");
    // The second bench never loads the scenario. Its grade therefore rests on what the file holds,
    // not on state left in the first bench.
    BancoHoja otro;
    otro.Abre(ruta);
    EXPECT_EQ(otro.App().ActiveWorkbook().Sheets().Count(), 1);
    EXPECT_EQ(otro.App().ActiveSheet().Range("B5").Value().Texto(), "Año");
    auto r = otro.Califica(21, 1);
    EXPECT_EQ(r.puntaje, 1);
    EXPECT_EQ(r.Diagnostico(), "");
}

}  // namespace
