/*
 * Checks how item 12 tells apart the ways of picking one department from the list A2:E27. Each
 * case works on the sheet EMPLEADOS, and the test then grades the workbook and compares score,
 * diagnosis and log. The point goes to a filter on the DEPARTAMENTO column with OPERACIONES as its
 * single criterion; rows hidden by hand, a missing or extra criterion and another department get
 * messages of their own.
 */
#include "sheet/prueba_hoja.hpp"

namespace {

using namespace prueba_hoja;

// AutoFilter counts fields from 1 at the left edge of the range, so A is 1 and E is 5.
constexpr long kDepartamento = 5;  // last column of the list A2:E27

const bool kSolucion = RegistraSolucion(12, [](hoja::Application& app) {
    app.ActiveWorkbook().Sheets().Item("EMPLEADOS").Range("A2:E27").AutoFilter(kDepartamento, Variant("=OPERACIONES"));
});

// Hides the header's Caso, as the work here receives the worksheet. The test calls trabajo without
// a null check, so even the untouched case needs an empty lambda.
struct Caso {
    const char* nombre;
    std::function<void(hoja::Worksheet&)> trabajo;
    int puntaje;
    const char* diagnostico;
};

class Item012 : public ::testing::TestWithParam<Caso> {};

TEST_P(Item012, DiagnosticoYPuntaje) {
    const Caso& k = GetParam();
    BancoHoja b;
    b.Escenario(12);
    k.trabajo(b.Hoja("EMPLEADOS"));
    auto r = b.Califica(12, 1);
    EXPECT_EQ(r.puntaje, k.puntaje);
    ASSERT_EQ(r.filas.size(), 1u);
    EXPECT_EQ(r.Diagnostico(), k.diagnostico);
    EXPECT_TRUE(r.bitacora.empty());
}

// The criterion may be =OPERACIONES, in capitals or not, or a list holding that one value. The
// leading = is not part of the value, so the message for another department shows plain VENTAS.
// AutoFilter without arguments just turns the filter on, and a criterion on field 3, column C, is
// reported in the same words.
INSTANTIATE_TEST_SUITE_P(
    Casos, Item012,
    ::testing::Values(
        Caso{"intacto", [](hoja::Worksheet&) {}, 0, "No filtró correctamente la información"},
        Caso{"correcto",
             [](hoja::Worksheet& h) { h.Range("A2:E27").AutoFilter(kDepartamento, Variant("=OPERACIONES")); }, 1, ""},
        Caso{"correcto_en_minusculas",
             [](hoja::Worksheet& h) { h.Range("A2:E27").AutoFilter(kDepartamento, Variant("=Operaciones")); }, 1, ""},
        Caso{"correcto_por_lista_de_valores",
             [](hoja::Worksheet& h) { h.Range("A2:E27").AutoFilter(kDepartamento, std::vector<std::string>{"OPERACIONES"}); },
             1, ""},
        Caso{"filas_ocultas",
             [](hoja::Worksheet& h) {
                 // The expected message takes these six rows for the employees of OPERACIONES;
                 // hiding them by hand is recognised and earns nothing.
                 for (long f : {10L, 16L, 17L, 18L, 19L, 20L}) h.Rows(f).Hidden(true);
             },
             0,
             "Oculto las filas que contienen a los empleados del departamento de OPERACIONES, en lugar de aplicar filtros"},
        Caso{"autofiltro_sin_criterio", [](hoja::Worksheet& h) { h.Range("A2:E27").AutoFilter(); }, 0,
             "Activó el comando autofiltro pero no aplicó un filtro a la columna DEPARTAMENTO"},
        Caso{"otro_departamento",
             [](hoja::Worksheet& h) { h.Range("A2:E27").AutoFilter(kDepartamento, Variant("=VENTAS")); }, 0,
             "Aplicó adecuadamente el filtro a la columna DEPARTAMENTO pero seleccionó el criterio (VENTAS) en lugar de "
             "OPERACIONES"},
        Caso{"dos_criterios",
             [](hoja::Worksheet& h) {
                 h.Range("A2:E27").AutoFilter(kDepartamento, Variant("=OPERACIONES"), hoja::xlOr, Variant("=VENTAS"));
             },
             0,
             "Aplicó el filtro a la columna DEPARTAMENTO con varios criterios en lugar de seleccionar únicamente "
             "OPERACIONES"},
        Caso{"criterio_en_otra_columna",
             [](hoja::Worksheet& h) { h.Range("A2:E27").AutoFilter(3, Variant("=OPERADOR")); }, 0,
             "Activó el comando autofiltro pero no aplicó un filtro a la columna DEPARTAMENTO"}),
    [](const auto& i) { return std::string(i.param.nombre); });

}  // namespace
