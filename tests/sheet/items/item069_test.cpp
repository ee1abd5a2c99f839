/*
 * Tests how item 69 grades subtotals on the sheet Personal: averages of Sueldo and Bono for each
 * Departamento, with a page break between groups. Subtotales builds the finished layout from the
 * plain list, and Con wraps it as a change for a case. The cases vary the grouping column, the
 * function, the labels, the averaged columns and the breaks, and some alter a right layout
 * afterwards. Subtotales expects the plain list in A1:G24, so it must run once on a fresh
 * scenario. A last test reads the helper formula that grading leaves in A1000.
 */
#include "sheet/prueba_hoja.hpp"

namespace {

using namespace prueba_hoja;

// Gives the letter of a column counted from 1: 6 becomes 'A' + 5, which is F. The result is a
// single character, so the valid range is 1 to 26.
std::string Col(long c) { return std::string(1, static_cast<char>('A' + c - 1)); }

// The labels of the subtotal rows: a group's row reads antes + value +
// despues, the grand row `general`.
struct Etiquetas {
    std::string antes, despues, general;
};
// As the spreadsheet application writes them, and as LibreOffice does.
const Etiquetas kPromedio{"Promedio ", "", "Promedio general"}, kTotal{"Total ", "", "Total general"},
    kEditorPromedio{"", " Resultado", "Gran Promedio"}, kEditorSuma{"", " Resultado", "Gran Suma"};

// Lays the list A1:G24 out as the subtotals command leaves it: after each
// run of equal values in column `grupo`, a row with its label in that column
// and SUBTOTAL(funcion, ...) in each column of `columnas`; a grand row at
// the end; data rows on outline level 3, subtotal rows on 2,
// the grand row on 1; with `saltos`, a page break before every group but
// the first.
void Subtotales(hoja::Worksheet& h, long grupo, long funcion, const Etiquetas& etiqueta, std::vector<long> columnas,
                bool saltos) {
    // The 23 data rows are read into memory first, because the subtotal rows push the list down
    // and writing in place would overwrite rows not yet read.
    std::vector<std::vector<Variant>> datos;
    for (long f = 2; f <= 24; ++f) {
        std::vector<Variant> fila;
        for (long c = 1; c <= 7; ++c) fila.push_back(h.Cells(f, c).Value());
        datos.push_back(fila);
    }
    // Even with one group per data row the new layout takes 23 + 23 + 1 = 47 rows and ends at row
    // 48, so it stays within the cleared area. The headings in row 1 are kept.
    h.Range("A2:G60").ClearContents();
    long fila = 2;
    std::size_t i = 0;
    bool primero = true;
    // Groups are runs of equal values and nothing is sorted here: a value that comes back after a
    // different one starts a new group. The inner loop takes at least one row each time, so this
    // loop ends.
    while (i < datos.size()) {
        const long inicio = fila;
        const std::string valor = CStr(datos[i][static_cast<std::size_t>(grupo - 1)]);
        if (saltos && !primero) h.HPageBreaks().Add(h.Range("A" + std::to_string(inicio)));
        primero = false;
        // The bound is tested before datos[i] is read. i and fila advance together, but fila also
        // counts the subtotal rows already written.
        for (; i < datos.size() && CStr(datos[i][static_cast<std::size_t>(grupo - 1)]) == valor; ++i, ++fila) {
            for (long c = 1; c <= 7; ++c) h.Cells(fila, c).Value(datos[i][static_cast<std::size_t>(c - 1)]);
            h.Rows(fila).OutlineLevel(3);
        }
        h.Cells(fila, grupo).Value(Variant(etiqueta.antes + valor + etiqueta.despues));
        for (long c : columnas) {
            // With a first group of five rows, inicio is 2 and fila has reached 7, so column F
            // gets =SUBTOTAL(1,F2:F6) in row 7 and the next group starts at row 8.
            h.Cells(fila, c).Formula("=SUBTOTAL(" + std::to_string(funcion) + "," + Col(c) + std::to_string(inicio) +
                                     ":" + Col(c) + std::to_string(fila - 1) + ")");
        }
        h.Rows(fila).OutlineLevel(2);
        ++fila;
    }
    // No outline level is set for this row, since rows are on level 1 by default.
    h.Cells(fila, grupo).Value(Variant(etiqueta.general));
    // The range also covers the subtotal rows of the groups. SUBTOTAL skips cells that hold a
    // SUBTOTAL themselves, so nothing is counted twice.
    for (long c : columnas) h.Cells(fila, c).Formula("=SUBTOTAL(" + std::to_string(funcion) + "," + Col(c) + "2:" + Col(c) + std::to_string(fila - 1) + ")");
}

// Columns D to G, counted from 1 as Cells and Col take them.
constexpr long kDepartamento = 4, kPuesto = 5, kSueldo = 6, kBono = 7;

// funcion is the first argument of SUBTOTAL: 1 averages, 9 sums, and 101 averages without the rows
// hidden by hand. The closure keeps copies of its arguments, as it runs later.
std::function<void(BancoHoja&)> Con(long grupo, long funcion, Etiquetas etiqueta, std::vector<long> columnas,
                                    bool saltos) {
    return [=](BancoHoja& b) { Subtotales(b.Hoja("Personal"), grupo, funcion, etiqueta, columnas, saltos); };
}

const bool kSolucion = RegistraSolucion(69, [](hoja::Application& app) {
    Subtotales(app.ActiveWorkbook().Sheets().Item("Personal"), kDepartamento, 1, kPromedio, {kSueldo, kBono}, true);
});

class Item069 : public ::testing::TestWithParam<Caso> {};
TEST_P(Item069, DiagnosticoYPuntaje) { Comprueba(69, GetParam()); }

INSTANTIATE_TEST_SUITE_P(
    Casos, Item069,
    ::testing::Values(
        Caso{"intacto", nullptr, 0, {"Reactivo NO resuelto"}},
        Caso{"promedios_con_saltos", Con(kDepartamento, 1, kPromedio, {kSueldo, kBono}, true), 1, {""}},
        Caso{"sin_saltos", Con(kDepartamento, 1, kPromedio, {kSueldo, kBono}, false), 0,
             {"No agregó saltos de línea entre cada grupo de los SUBTOTALES."}},
        Caso{"sumas", Con(kDepartamento, 9, kTotal, {kSueldo, kBono}, true), 0,
             {"No utilizó la función PROMEDIO para calcular los subtotales."}},
        Caso{"agrupado_por_puesto", Con(kPuesto, 1, kPromedio, {kSueldo, kBono}, true), 0,
             {"Agrupó los datos en la columna Puestoen lugar de la columna Departamento."}},
        Caso{"solo_sueldo", Con(kDepartamento, 1, kPromedio, {kSueldo}, true), 0,
             {"No calculó el promedio de los datos en la columna Sueldo."}},
        Caso{"solo_bono", Con(kDepartamento, 1, kPromedio, {kBono}, true), 0,
             {"No calculó el promedio de los datos en la columna Bono."}},
        Caso{"bono_con_otra_funcion",
             [](BancoHoja& b) {
                 Subtotales(b.Hoja("Personal"), kDepartamento, 1, kPromedio, {kSueldo, kBono}, true);
                 // The plain average covers the same rows as the SUBTOTAL it replaces, so the case
                 // fails on the function used and not on the figure.
                 b.Hoja("Personal").Range("G7").Formula("=AVERAGE(G2:G6)");
             },
             0, {"La formula (PROMEDIO) de la celda (G7) no corresponde con la función SUBTOTAL.)"}},
        Caso{"saltos_de_mas",
             [](BancoHoja& b) {
                 Subtotales(b.Hoja("Personal"), kDepartamento, 1, kPromedio, {kSueldo, kBono}, true);
                 // Row 4 lies inside the first group. The expected text counts four breaks: the
                 // three placed by Subtotales and this one.
                 b.Hoja("Personal").HPageBreaks().Add(b.Hoja("Personal").Range("A4"));
             },
             0,
             {"Agregó (4) saltos de línea a la hoja de cálculo pero estos no corresponden a cada grupo de los "
              "SUBTOTALES."}},
        // LibreOffice's labels: averages are told by their SUBTOTAL function.
        Caso{"editor_promedios_con_saltos", Con(kDepartamento, 1, kEditorPromedio, {kSueldo, kBono}, true), 1, {""}},
        Caso{"editor_promedios_sin_ocultas", Con(kDepartamento, 101, kEditorPromedio, {kSueldo, kBono}, true), 1,
             {""}},
        Caso{"editor_sin_saltos", Con(kDepartamento, 1, kEditorPromedio, {kSueldo, kBono}, false), 0,
             {"No agregó saltos de línea entre cada grupo de los SUBTOTALES."}},
        Caso{"editor_sumas", Con(kDepartamento, 9, kEditorSuma, {kSueldo, kBono}, true), 0,
             {"No utilizó la función PROMEDIO para calcular los subtotales."}},
        Caso{"editor_bono_sumado",
             [](BancoHoja& b) {
                 Subtotales(b.Hoja("Personal"), kDepartamento, 1, kEditorPromedio, {kSueldo, kBono}, true);
                 for (long f = 2; f <= 40; ++f) {
                     hoja::Range g = b.Hoja("Personal").Range("G" + std::to_string(f));
                     const std::string t = CStr(g.Formula());
                     // The prefix has 12 characters, so substr(12) keeps the range and
                     // =SUBTOTAL(1,G2:G6) becomes =SUBTOTAL(9,G2:G6). The comma in the prefix
                     // keeps function 101 from matching. Sueldo keeps its averages, so Bono alone
                     // is wrong.
                     if (t.rfind("=SUBTOTAL(1,", 0) == 0) g.Formula("=SUBTOTAL(9," + t.substr(12));
                 }
             },
             0, {"No utilizó la función PROMEDIO para calcular los subtotales."}},
        Caso{"editor_agrupado_por_puesto", Con(kPuesto, 1, kEditorPromedio, {kSueldo, kBono}, true), 0,
             {"Agrupó los datos en la columna Puestoen lugar de la columna Departamento."}},
        Caso{"lista_crecida_sin_esquema", Teclea("A25", "E524"), 0,
             {"El rango (A1:G25) de datos encontrados en la hoja de cálculo no corresponden al rango A1:G24"}}),
    NombreCaso);

// The counting formula the item writes into A1000 must work with the
// Spanish-language formula text (";" between arguments).
TEST(Item069Formula, LaFormulaAuxiliarSeEscribeYSeCalcula) {
    BancoHoja b;
    b.Escenario(69);
    // The kPromedio labels start with "Promedio", which the formula's pattern matches because
    // COUNTIF ignores case; the count is therefore above zero. A kEditorPromedio group label such
    // as "Ventas Resultado" would not match.
    Subtotales(b.Hoja("Personal"), kDepartamento, 1, kPromedio, {kSueldo, kBono}, true);
    b.Califica(69, 1);
    EXPECT_EQ(CStr(b.Hoja("Personal").Range("A1000").FormulaLocal()), "=CONTAR.SI(A1:G24;\"PROMEDIO*\")");
    EXPECT_GT(CDbl(b.Hoja("Personal").Range("A1000").Value()), 0);
}

}  // namespace
