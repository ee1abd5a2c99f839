/*
 * Tests how item 68 compares cell formats after those of Empleados!B1:G6 are copied to the sheet
 * Respaldo Septiembre. CopiaFormatos does the right work; it is the registered solution and also
 * the starting point of cases that then alter one cell. A last test checks how grading changes the
 * visibility of the sheets SR and CORR.
 */
#include "sheet/prueba_hoja.hpp"

namespace {

using namespace prueba_hoja;

// Copy the formats of Empleados!B1:G6 onto the backup sheet.
void CopiaFormatos(hoja::Application& app) {
    hoja::Workbook& libro = app.ActiveWorkbook();
    libro.Sheets().Item("Empleados").Range("B1:G6").Copy();
    // B1 is the top left corner, and the paste extends from there to G6. Formats alone are pasted,
    // so the values of the backup sheet stay as they were.
    libro.Sheets().Item("Respaldo Septiembre").Range("B1").PasteSpecial(hoja::xlPasteFormats);
    app.CutCopyMode(false);
}

const bool kSolucion = RegistraSolucion(68, CopiaFormatos);

hoja::Range Respaldo(BancoHoja& b, const char* celda) { return b.Hoja("Respaldo Septiembre").Range(celda); }

class Item068 : public ::testing::TestWithParam<Caso> {};
TEST_P(Item068, Califica) { Comprueba(68, GetParam()); }

INSTANTIATE_TEST_SUITE_P(
    Casos, Item068,
    ::testing::Values(
        Caso{"intacto", nullptr, 0, {"Reactivo NO resuelto"}},
        Caso{"formatos_copiados", [](BancoHoja& b) { CopiaFormatos(b.App()); }, 1, {""}},
        Caso{"otro_relleno",
             [](BancoHoja& b) {
                 CopiaFormatos(b.App());
                 // The rest of the copy is right, so E4 is the one cell that can fail. The
                 // diagnosis quotes its address and its value.
                 Respaldo(b, "E4").Interior().Color(hoja::Rgb(255, 255, 0));
             },
             0, {"Los formatos de la celda (E4=0) no corresponden con los esperado. La revisión se suspendió"}},
        Caso{"solo_titulos",
             [](BancoHoja& b) {
                 // The heading row alone gets its formats, so B2 is the first cell reported and
                 // the review stops there.
                 b.Hoja("Empleados").Range("B1:G1").Copy();
                 Respaldo(b, "B1").PasteSpecial(hoja::xlPasteFormats);
             },
             0, {"Los formatos de la celda (B2=Ventas) no corresponden con los esperado. La revisión se suspendió"}},
        // One edge thicker: the cell's border weight is mixed and decides
        // nothing.
        Caso{"borde_mixto",
             [](BancoHoja& b) {
                 CopiaFormatos(b.App());
                 Respaldo(b, "D3").Borders().Item(hoja::xlEdgeLeft).Weight(hoja::xlThick);
             },
             1, {""}},
        Caso{"sin_hoja_sr", [](BancoHoja& b) { b.Hoja("SR").Name("Respaldo"); }, 0,
             {"No existe la página Empleados dentro del libro de trabajo actual. Por lo tanto el ejercicio no se "
              "evalúa."}}),
    NombreCaso);

// The hidden reference sheets are left visible.
TEST(Item068Hojas, ReferenciasVisibles) {
    BancoHoja b;
    b.Escenario(68);
    // Confirms that SR starts hidden; without this the check after grading would prove nothing.
    EXPECT_EQ(b.Hoja("SR").Visible(), hoja::xlSheetHidden);
    b.Califica(68, 1);
    EXPECT_EQ(b.Hoja("SR").Visible(), hoja::xlSheetVisible);
    EXPECT_EQ(b.Hoja("CORR").Visible(), hoja::xlSheetVisible);
}

}  // namespace
