/*
 * Checks the grading of exercise 23, where the list on Nomina has to be sorted ascending by
 * Puesto. One group of cases applies one-key sorts and expects the diagnosis to name the column
 * and direction found; another applies changes that no such sort explains. Further tests cover a
 * renamed sheet, an open workbook that shares the name of the reference copy, and the comparison
 * of two cell values on which the sorting exercises rest. In the grading tests RegistraRecurso is
 * called before the scenario is loaded and graded.
 */
#include <unistd.h>

#include "runtime/conversion.hpp"
#include "sheet/items/orden_prueba.hpp"
#include "sheet/original.hpp"

namespace {

using namespace prueba_hoja;
using namespace prueba_orden;

// Each pair gives a column letter and a direction, 1 for ascending and 2 for descending. Column E
// holds Puesto.
const bool kSolucion = RegistraSolucion(23, [](hoja::Application& app) {
    Ordena(app.ActiveWorkbook().Sheets().Item("Nomina"), 24, {{'E', 1}});
});

struct CasoOrden {
    const char* nombre;
    char columna;  // 0 = the list stays as the scenario has it
    long orden;
    int puntaje;
    const char* diagnostico;
};

class Item023 : public ::testing::TestWithParam<CasoOrden> {};

// Every sort the candidate can make with one key is recognised, the list
// left as it was reads as untouched.
TEST_P(Item023, OrdenDelCandidato) {
    const CasoOrden& k = GetParam();
    RegistraRecurso(23);
    BancoHoja b;
    b.Escenario(23);
    // A columna of 0 counts as false, so the untouched case skips the sort and its orden is never
    // used.
    if (k.columna) Ordena(b.Hoja("Nomina"), 24, {{k.columna, k.orden}});
    auto r = b.Califica(23, 1);
    EXPECT_EQ(r.puntaje, k.puntaje);
    ASSERT_EQ(r.filas.size(), 1u);
    EXPECT_EQ(r.Diagnostico(), k.diagnostico);
    EXPECT_TRUE(r.bitacora.empty());
}

// Ascending by Departamento expects the same answer as the untouched list, while the other wrong
// columns are named in the diagnosis. Descending by Departamento is named like the rest. Puesto
// descending has a wording of its own, since there the column is right and only the direction is
// wrong.
INSTANTIATE_TEST_SUITE_P(
    Casos, Item023,
    ::testing::Values(
        CasoOrden{"intacto", 0, 0, 0, "Reactivo NO resuelto"},
        CasoOrden{"puesto_asc", 'E', 1, 1, ""},
        CasoOrden{"apellidos_asc", 'B', 1, 0,
                  "Ordeno la lista de forma ascendente por la columna Apellidos en lugar de la columna Puesto"},
        CasoOrden{"nombres_asc", 'C', 1, 0,
                  "Ordeno la lista de forma ascendente por la columna Nombres en lugar de la columna Puesto"},
        CasoOrden{"departamento_asc", 'D', 1, 0, "Reactivo NO resuelto"},
        CasoOrden{"sueldo_asc", 'F', 1, 0,
                  "Ordeno la lista de forma ascendente por la columna Sueldo en lugar de la columna Puesto"},
        CasoOrden{"bono_asc", 'G', 1, 0,
                  "Ordeno la lista de forma ascendente por la columna Bono en lugar de la columna Puesto"},
        CasoOrden{"apellidos_desc", 'B', 2, 0,
                  "Ordeno la lista de forma descendente por la columna Apellidos en lugar de ordenar la lista de "
                  "forma ascendente por la columna Puesto"},
        CasoOrden{"nombres_desc", 'C', 2, 0,
                  "Ordeno la lista de forma descendente por la columna Nombres en lugar de ordenar la lista de "
                  "forma ascendente por la columna Puesto"},
        CasoOrden{"departamento_desc", 'D', 2, 0,
                  "Ordeno la lista de forma descendente por la columna Departamento en lugar de ordenar la lista de "
                  "forma ascendente por la columna Puesto"},
        CasoOrden{"puesto_desc", 'E', 2, 0,
                  "Ordeno la lista de forma descendente por la columna Puesto en lugar de ordenarla de forma "
                  "ascendente"},
        CasoOrden{"sueldo_desc", 'F', 2, 0,
                  "Ordeno la lista de forma descendente por la columna Sueldo en lugar de ordenar la lista de "
                  "forma ascendente por la columna Puesto"},
        CasoOrden{"bono_desc", 'G', 2, 0,
                  "Ordeno la lista de forma descendente por la columna Bono en lugar de ordenar la lista de forma "
                  "ascendente por la columna Puesto"}),
    [](const auto& i) { return std::string(i.param.nombre); });

// The text is the same for each change below: the diagnosis does not say which cell differs or
// whether a sort was also made.
constexpr const char* kModifico =
    "Modificó el contenido original, en lugar de ordenar la lista de forma ascendente por la columna Puesto";

// The test calls cambia without a null check, so every case has to supply a function. A lambda
// used here cannot capture, or it would not convert to a plain function pointer.
struct CasoCambio {
    const char* nombre;
    void (*cambia)(hoja::Worksheet&);
};

class Item023Modificado : public ::testing::TestWithParam<CasoCambio> {};

// A list that no single sort of the original gives.
TEST_P(Item023Modificado, ContenidoCambiado) {
    RegistraRecurso(23);
    BancoHoja b;
    b.Escenario(23);
    GetParam().cambia(b.Hoja("Nomina"));
    auto r = b.Califica(23, 1);
    EXPECT_EQ(r.puntaje, 0);
    ASSERT_EQ(r.filas.size(), 1u);
    EXPECT_EQ(r.Diagnostico(), kModifico);
    EXPECT_TRUE(r.bitacora.empty());
}

// The case with two keys edits no cell. Sorting by E ascending and then F descending arranges
// people with the same Puesto by Sueldo, an order that sorting the original by E alone does not
// give, so it is diagnosed as changed content.
INSTANTIATE_TEST_SUITE_P(
    Casos, Item023Modificado,
    ::testing::Values(
        CasoCambio{"ordenada_y_editada",
                   [](hoja::Worksheet& h) {
                       // The sort alone would score 1, as puesto_asc shows. One overwritten amount
                       // is enough to bring it down to 0.
                       Ordena(h, 24, {{'E', 1}});
                       h.Range("F10").Value(Variant(99999.0));
                   }},
        CasoCambio{"dos_claves_propias", [](hoja::Worksheet& h) { Ordena(h, 24, {{'E', 1}, {'F', 2}}); }},
        CasoCambio{"encabezado_cambiado",
                   [](hoja::Worksheet& h) {
                       // E3 is the column's heading, not a record, so the comparison has to take
                       // in the heading row too.
                       Ordena(h, 24, {{'E', 1}});
                       h.Range("E3").Value(Variant("Cargo"));
                   }},
        CasoCambio{"titulo_borrado",
                   [](hoja::Worksheet& h) {
                       Ordena(h, 24, {{'E', 1}});
                       // B2 lies above the headings. Clearing it still counts as a change, so the
                       // area compared is wider than the list itself.
                       h.Range("B2").ClearContents();
                   }},
        CasoCambio{"texto_en_mayusculas",
                   [](hoja::Worksheet& h) {
                       Ordena(h, 24, {{'E', 1}});
                       // Only the letter case of C4 changes. Texts that differ in case count as
                       // different, the same rule that the MismoValor test states for Analista and
                       // ANALISTA.
                       h.Range("C4").Value(Variant(UCase(CStr(h.Range("C4").Value()))));
                   }}),
    [](const auto& i) { return std::string(i.param.nombre); });

// The candidate's sheet is read under its name: a renamed sheet cannot be
// graded, which is logged and stored as wrong.
TEST(Item023Falla, HojaRenombrada) {
    RegistraRecurso(23);
    BancoHoja b;
    b.Escenario(23);
    // The sort has to come before the rename, because the sheet is fetched here by its old name.
    // With the list correctly sorted, the 0 can only come from the new name.
    Ordena(b.Hoja("Nomina"), 24, {{'E', 1}});
    b.Hoja("Nomina").Name("Empleados");
    auto r = b.Califica(23, 1);
    EXPECT_EQ(r.puntaje, 0);
    ASSERT_EQ(r.filas.size(), 1u);
    // The stored diagnosis has no surrounding spaces, so the constant is trimmed before the two
    // are compared.
    EXPECT_EQ(r.Diagnostico(), Trim(hojacal::kNoEvaluable));
    ASSERT_EQ(r.bitacora.size(), 1u);
    // The single log entry has to name the routine that failed. The search accepts the name
    // anywhere in the entry.
    EXPECT_NE(r.bitacora[0].find("CalificaReactivo"), std::string::npos);
}

// The copy is built afresh from the program's scenario: a workbook named
// Original.xlsx that is already open (the candidate's own, say) is not the
// one compared with.
TEST(Item023Original, CopiaSiempreNueva) {
    RegistraRecurso(23);
    BancoHoja b;
    const soporte::CarpetaTemporal dir("tervoxa_g3");
    hoja::Workbook& otro = b.App().Workbooks().Add();
    // The sheet has the expected name but none of the list, so using this workbook as the
    // reference could not lead to the full score expected below.
    otro.Worksheets().Item(1).Name("Nomina");
    otro.SaveAs(dir / "Original.xlsx", hoja::xlOpenXMLWorkbook);
    b.Escenario(23);
    Ordena(b.Hoja("Nomina"), 24, {{'E', 1}});
    auto r = b.Califica(23, 1);
    EXPECT_EQ(r.puntaje, 1);
    // An empty diagnosis goes with full score, so the sorted list was matched against the
    // scenario's data.
    EXPECT_EQ(r.Diagnostico(), "");
    // The candidate's workbook is still there, unchanged by the grading.
    EXPECT_EQ(CStr(b.App().Workbooks().Item("TERVOXA.XLSX").Worksheets().Item("Nomina").Range("E4").Value()),
              "Analista");
    // Grading leaves a workbook called Original.xlsx active instead of the candidate's. Code that
    // runs afterwards has to reach the candidate's workbook by name, as the check above does, and
    // not through ActiveWorkbook.
    EXPECT_EQ(b.App().ActiveWorkbook().Name(), "Original.xlsx");
}

}  // namespace

namespace {

// How the sorting items compare two cell values.
TEST(Item023Comparacion, MismoValor) {
    using tervoxa::Variant;
    struct Caso {
        Variant a, b;
        bool iguales;
    };
    // An empty value equals 0 and also equals an empty text, but not 1 or x. Numbers compare by
    // amount whatever their type, so 12400.0 equals 12400L, while the text 12400 differs from the
    // number. No row says whether 0 equals an empty text, so do not assume that from the other
    // two.
    const Caso casos[] = {
        {Variant(), Variant(), true},
        {Variant(), Variant(0.0), true},
        {Variant(), Variant(""), true},
        {Variant(0L), Variant(), true},
        {Variant(12400.0), Variant(12400L), true},
        {Variant(12400.0), Variant(12400.5), false},
        {Variant("Analista"), Variant("Analista"), true},
        {Variant("Analista"), Variant("ANALISTA"), false},
        {Variant("12400"), Variant(12400.0), false},
        {Variant(), Variant("x"), false},
        {Variant(), Variant(1.0), false},
    };
    for (const auto& k : casos) {
        EXPECT_EQ(tervoxa::hojacal::MismoValor(k.a, k.b), k.iguales) << tervoxa::CStr(k.a) << " / " << tervoxa::CStr(k.b);
        // The same pair is tried the other way round, so the result may not depend on which side
        // is the candidate's cell.
        EXPECT_EQ(tervoxa::hojacal::MismoValor(k.b, k.a), k.iguales);
    }
}

}  // namespace
