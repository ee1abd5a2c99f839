#include <string>

#include "platform/resources/resources.hpp"
#include "sheet/prueba_hoja.hpp"

namespace {

using namespace prueba_hoja;

// Sorts the list A1:G11 of Hoja1 by the seller (column B).
void OrdenaPorVendedor(hoja::Worksheet& h, long orden) {
    hoja::Sort s = h.Sort();
    s.SortFields().Clear();
    s.SortFields().Add(h.Range("B2:B11"), hoja::xlSortOnValues, orden);
    s.SetRange(h.Range("A1:G11"));
    s.Header(hoja::xlYes);
    s.Apply();
}

const bool kSolucion = RegistraSolucion(66, [](hoja::Application& app) {
    RegistraAuxiliar();
    OrdenaPorVendedor(app.ActiveWorkbook().Sheets().Item("Hoja1"), hoja::xlAscending);
});

class Item066 : public ::testing::TestWithParam<Caso> {
protected:
    void SetUp() override { RegistraAuxiliar(); }
};
TEST_P(Item066, Califica) { Comprueba(66, GetParam()); }

INSTANTIATE_TEST_SUITE_P(
    Casos, Item066,
    ::testing::Values(
        Caso{"intacto", nullptr, 0, {"Reactivo NO resuelto"}},
        Caso{"ordenada", [](BancoHoja& b) { OrdenaPorVendedor(b.Hoja("Hoja1"), hoja::xlAscending); }, 1, {""}},
        Caso{"ordenada_y_cambiada",
             [](BancoHoja& b) {
                 OrdenaPorVendedor(b.Hoja("Hoja1"), hoja::xlAscending);
                 Escribe(b, "Hoja1", "E7", "12");
             },
             0, {"El valor de la celda (E7=12) No corresponde con el esperado (40250). La revisión se suspendió"}},
        Caso{"descendente", [](BancoHoja& b) { OrdenaPorVendedor(b.Hoja("Hoja1"), hoja::xlDescending); }, 0,
             {"El valor de la celda (A2=3) No corresponde con el esperado (10). La revisión se suspendió"}},
        // Only B2 decides whether the list was touched.
        Caso{"b2_sin_cambio", [](BancoHoja& b) { Escribe(b, "Hoja1", "E7", "12"); }, 0, {"Reactivo NO resuelto"}}),
    NombreCaso);

// The reference sheets go in front of the candidate's sheets, the candidate's
// workbook is active again and the auxiliary workbook is closed.
TEST(Item066Copia, HojasDeReferenciaAlFrente) {
    RegistraAuxiliar();
    BancoHoja b;
    b.Escenario(66);
    auto r = b.Califica(66, 1);
    ASSERT_EQ(r.filas.size(), 1u);
    hoja::Workbook& libro = b.App().ActiveWorkbook();
    EXPECT_EQ(libro.Name(), "TERVOXA.XLSX");
    ASSERT_EQ(libro.Sheets().Count(), 3);
    EXPECT_EQ(libro.Sheets().Item(1L).Name(), "SR");
    EXPECT_EQ(libro.Sheets().Item(2L).Name(), "CORR");
    EXPECT_EQ(libro.Sheets().Item(3L).Name(), "Hoja1");
    EXPECT_EQ(CStr(libro.Sheets().Item("CORR").Range("B2").Value()), "Alicia Duarte");
    EXPECT_EQ(CStr(libro.Sheets().Item("CORR").Range("D2").NumberFormat()), "#,##0");
    EXPECT_EQ(CBool(libro.Sheets().Item("CORR").Range("A1").Font().Bold()), true);
    EXPECT_EQ(b.App().Workbooks().Count(), 1);
    // Graded again: the second copies take free names, the verdict stands.
    auto r2 = b.Califica(66, 1);
    EXPECT_EQ(r2.Diagnostico(), "Reactivo NO resuelto");
    EXPECT_EQ(libro.Sheets().Item(1L).Name(), "SR (2)");
}

// Hoja1 renamed: the item cannot be graded.
TEST(Item066Copia, SinHoja1) {
    RegistraAuxiliar();
    BancoHoja b;
    b.Escenario(66);
    b.Hoja("Hoja1").Name("Ventas");
    auto r = b.Califica(66, 1);
    EXPECT_EQ(r.Diagnostico(), Trim(hojacal::kNoEvaluable));
    EXPECT_EQ(r.bitacora.size(), 1u);
}

}  // namespace
