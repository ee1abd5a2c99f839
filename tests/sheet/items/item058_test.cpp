/*
 * Grades item 58, where the conditional formats must be removed from I2:I31 on Calificaciones.
 * Borra clears a range and can put new rules in it, and the cases check which cell the grader
 * stops at.
 */
#include "sheet/prueba_hoja.hpp"

namespace {

using namespace prueba_hoja;

const bool kSolucion = RegistraSolucion(58, [](hoja::Application& app) {
    app.ActiveWorkbook().Sheets().Item("Calificaciones").Range("I2:I31").FormatConditions().Delete();
});

std::function<void(BancoHoja&)> Borra(std::string rango, int reglasNuevas = 0) {
    return [=](BancoHoja& b) {
        hoja::Range r = b.Hoja("Calificaciones").Range(rango);
        // Clearing comes first, so the range ends up with exactly reglasNuevas rules.
        r.FormatConditions().Delete();
        for (int i = 0; i < reglasNuevas; ++i) r.FormatConditions().Add(hoja::xlCellValue, hoja::xlGreater, "9");
    };
}

class Item058 : public ::testing::TestWithParam<Caso> {};
TEST_P(Item058, Califica) { Comprueba(58, GetParam()); }

INSTANTIATE_TEST_SUITE_P(
    Casos, Item058,
    ::testing::Values(
        Caso{"intacto", nullptr, 0, {"Reactivo NO resuelto"}},
        Caso{"todas", Borra("I2:I31"), 1, {""}},
        Caso{"columna_entera", Borra("I:I"), 1, {""}},
        Caso{"quedan_dos_en_i5",
             [](BancoHoja& b) {
                 // I2 to I4 must be clean for the grader to get as far as I5, where it finds the
                 // two new rules. The cells below keep theirs but are not reported.
                 Borra("I2:I4")(b);
                 Borra("I5", 2)(b);
             },
             0, {"No elimino 2 regla(s) de formato condicional de la celda (I5). Se suspendió la revisión."}},
        Caso{"hasta_i10", Borra("I2:I10"), 0,
             {"No elimino todas las reglas de formato condicional de la celda (I11). Se suspendió la revisión."}},
        // The first cells left with their rules and the rest cleared is not
        // the whole range either.
        Caso{"desde_i3", Borra("I3:I31"), 0,
             {"No elimino todas las reglas de formato condicional de la celda (I2). Se suspendió la revisión."}}),
    NombreCaso);

}  // namespace
