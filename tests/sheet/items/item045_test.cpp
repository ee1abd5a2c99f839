/*
 * Grades item 45, where the list on Hoja1 must be sorted ascending by Sueldo, column F. A table of
 * cases sorts by one column and direction at a time and checks the score, the single result row,
 * the exact diagnosis and an empty log. Two further tests cover what the table cannot: content
 * that differs from a plain sort by salary, and a cell filled in under the list. Every test calls
 * RegistraRecurso, sets up the scenario, acts on the sheet and then grades, in that order.
 */
#include "runtime/conversion.hpp"
#include "sheet/items/orden_prueba.hpp"

namespace {

using namespace prueba_hoja;
using namespace prueba_orden;

const bool kSolucion = RegistraSolucion(45, [](hoja::Application& app) {
    // Each key is a column letter and a direction, 1 for ascending and 2 for descending. Row 21 is
    // the last salary row, the same one the tests below edit and sum.
    Ordena(app.ActiveWorkbook().Sheets().Item("Hoja1"), 21, {{'F', 1}});
});

struct CasoOrden {
    const char* nombre;
    char columna;  // 0 = the list stays as the scenario has it
    // Has no effect when columna is 0, because no sort is run then.
    long orden;
    int puntaje;
    const char* diagnostico;
};

class Item045 : public ::testing::TestWithParam<CasoOrden> {};

TEST_P(Item045, OrdenDelCandidato) {
    const CasoOrden& k = GetParam();
    RegistraRecurso(45);
    BancoHoja b;
    b.Escenario(45);
    // The zero character tests as false, so intacto is graded on the list exactly as the scenario
    // left it.
    if (k.columna) Ordena(b.Hoja("Hoja1"), 21, {{k.columna, k.orden}});
    auto r = b.Califica(45, 1);
    EXPECT_EQ(r.puntaje, k.puntaje);
    // Stops the test when grading gives any number of rows but one, before the diagnosis is
    // compared.
    ASSERT_EQ(r.filas.size(), 1u);
    EXPECT_EQ(r.Diagnostico(), k.diagnostico);
    EXPECT_TRUE(r.bitacora.empty());
}

// Sorting by B ascending must grade just like doing nothing, while B descending is named as a
// wrong sort. The diagnoses are compared whole, so any change of wording in the grader shows up
// here.
INSTANTIATE_TEST_SUITE_P(
    Casos, Item045,
    ::testing::Values(
        CasoOrden{"intacto", 0, 0, 0, "Reactivo NO resuelto"},
        CasoOrden{"sueldo_asc", 'F', 1, 1, ""},
        CasoOrden{"apellidos_asc", 'B', 1, 0, "Reactivo NO resuelto"},
        CasoOrden{"nombres_asc", 'C', 1, 0,
                  "Ordeno la lista de forma ascendente por la columna Nombres en lugar de ordenar la lista de forma "
                  "ascendente por la columna Sueldo"},
        CasoOrden{"departamento_asc", 'D', 1, 0,
                  "Ordeno la lista de forma ascendente por la columna Departamento en lugar de ordenar la lista de "
                  "forma ascendente por la columna Sueldo"},
        CasoOrden{"puesto_asc", 'E', 1, 0,
                  "Ordeno la lista de forma ascendente por la columna Puesto en lugar de ordenar la lista de forma "
                  "ascendente por la columna Sueldo"},
        CasoOrden{"bono_asc", 'G', 1, 0,
                  "Ordeno la lista de forma ascendente por la columna Bono en lugar de ordenar la lista de forma "
                  "ascendente por la columna Sueldo"},
        CasoOrden{"apellidos_desc", 'B', 2, 0,
                  "Ordeno la lista de forma descendente por la columna Apellidos en lugar de ordenar la lista de "
                  "forma ascendente por la columna Sueldo"},
        CasoOrden{"nombres_desc", 'C', 2, 0,
                  "Ordeno la lista de forma descendente por la columna Nombres en lugar de ordenar la lista de "
                  "forma ascendente por la columna Sueldo"},
        CasoOrden{"departamento_desc", 'D', 2, 0,
                  "Ordeno la lista de forma descendente por la columna Departamento en lugar de ordenar la lista de "
                  "forma ascendente por la columna Sueldo"},
        CasoOrden{"puesto_desc", 'E', 2, 0,
                  "Ordeno la lista de forma descendente por la columna Puesto en lugar de ordenarla de forma "
                  "ascendente"},
        CasoOrden{"sueldo_desc", 'F', 2, 0,
                  "Ordeno la lista de forma descendente por la columna Sueldo en lugar de ordenarla lista de forma "
                  "ascendente"},
        CasoOrden{"bono_desc", 'G', 2, 0,
                  "Ordeno la lista de forma descendente por la columna Bono en lugar de ordenar la lista de forma "
                  "ascendente por la columna Sueldo"}),
    [](const auto& i) { return std::string(i.param.nombre); });

// Sorted right but a salary changed, or sorted with a second key of the
// candidate's own.
TEST(Item045Modificado, ContenidoCambiado) {
    RegistraRecurso(45);
    for (int caso = 0; caso < 2; ++caso) {
        // A new bench for each pass, so the second one does not start from the list edited by the
        // first.
        BancoHoja b;
        b.Escenario(45);
        hoja::Worksheet& h = b.Hoja("Hoja1");
        if (caso == 0) {
            Ordena(h, 21, {{'F', 1}});
            // Written after the sort, so the new value stays in the last row instead of being
            // moved by it.
            h.Range("F21").Value(Variant(50000.0));
        } else {
            // Sorting by D alone is reported in the table as a sort by Departamento; with F as
            // second key the order matches no single-column sort, and the content counts as
            // modified.
            Ordena(h, 21, {{'D', 1}, {'F', 1}});
        }
        auto r = b.Califica(45, 1);
        EXPECT_EQ(r.puntaje, 0) << caso;
        EXPECT_EQ(r.Diagnostico(),
                  "Modificó el contenido original, en lugar de ordenar la lista de forma ascendente por la columna "
                  "Sueldo")
            << caso;
        EXPECT_TRUE(r.bitacora.empty());
    }
}

// Rows below the list are not part of the comparison.
TEST(Item045Limites, FilaDebajoDeLaLista) {
    RegistraRecurso(45);
    BancoHoja b;
    b.Escenario(45);
    Ordena(b.Hoja("Hoja1"), 21, {{'F', 1}});
    // Row 23 lies past row 21, where the list ends, so the extra formula must cost nothing.
    b.Hoja("Hoja1").Range("F23").Formula("=SUM(F4:F21)");
    auto r = b.Califica(45, 1);
    EXPECT_EQ(r.puntaje, 1);
    EXPECT_EQ(r.Diagnostico(), "");
}

}  // namespace
