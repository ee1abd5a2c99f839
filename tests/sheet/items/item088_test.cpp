/*
 * Tests item 88, which asks for the list A2:E27 of the sheet EMPLEADOS to be filtered by the
 * department RECURSOS HUMANOS. The table of cases goes through Comprueba, with Filtro building
 * most of the work. The failure on a renamed sheet has its own test, because Comprueba accepts no
 * logged line and that run logs one.
 */
#include "sheet/prueba_hoja.hpp"

namespace {

using namespace prueba_hoja;

// AutoFilter counts its field from the left edge of the range, so column E is 5 because the list
// starts in A.
constexpr long kDepartamento = 5;  // last column of the list A2:E27

const bool kSolucion = RegistraSolucion(88, [](hoja::Application& app) {
    app.ActiveWorkbook().Sheets().Item("EMPLEADOS").Range("A2:E27").AutoFilter(kDepartamento,
                                                                               Variant("=RECURSOS HUMANOS"));
});

std::function<void(BancoHoja&)> Filtro(long campo, std::string c1, long op = 1, std::string c2 = {}) {
    return [=](BancoHoja& b) {
        // Without a second criterion an empty Variant is passed, not an empty text.
        b.Hoja("EMPLEADOS").Range("A2:E27").AutoFilter(campo, Variant(c1), op, c2.empty() ? Variant() : Variant(c2));
    };
}

class Item088 : public ::testing::TestWithParam<Caso> {};
TEST_P(Item088, DiagnosticoYPuntaje) { Comprueba(88, GetParam()); }

INSTANTIATE_TEST_SUITE_P(
    Casos, Item088,
    ::testing::Values(
        Caso{"intacto", nullptr, 0, {"No filtró correctamente la información"}},
        Caso{"correcto", Filtro(kDepartamento, "=RECURSOS HUMANOS"), 1, {""}},
        Caso{"correcto_en_minusculas", Filtro(kDepartamento, "=Recursos Humanos"), 1, {""}},
        Caso{"correcto_por_lista_de_valores",
             [](BancoHoja& b) {
                 // Filters by a list of values, here with a single one; the value carries no "="
                 // as the criteria of Filtro do.
                 b.Hoja("EMPLEADOS").Range("A2:E27").AutoFilter(kDepartamento, std::vector<std::string>{"RECURSOS HUMANOS"});
             },
             1, {""}},
        Caso{"filas_ocultas",
             [](BancoHoja& b) {
                 // Hides the rows one by one without turning AutoFilter on, which has a diagnosis
                 // of its own.
                 for (long f : {10L, 16L, 17L, 18L, 19L, 20L}) b.Hoja("EMPLEADOS").Rows(f).Hidden(true);
             },
             0, {"Oculto las filas que contienen a los empleados del departamento de RECURSOS HUMANOS, en lugar de aplicar filtros"}},
        Caso{"autofiltro_sin_criterio", [](BancoHoja& b) { b.Hoja("EMPLEADOS").Range("A2:E27").AutoFilter(); }, 0,
             {"Activó el comando autofiltro pero no aplicó un filtro a la columna DEPARTAMENTO"}},
        Caso{"otro_departamento", Filtro(kDepartamento, "=ventas"), 0,
             {"Aplicó adecuadamente el filtro a la columna DEPARTAMENTO pero seleccionó el criterio (ventas) en lugar de "
              "RECURSOS HUMANOS"}},
        Caso{"dos_criterios", Filtro(kDepartamento, "=RECURSOS HUMANOS", hoja::xlOr, "=VENTAS"), 0,
             {"Filtró la hoja de cálculo EMPLEADOS usando varios criterios en la columna DEPARTAMENTO en lugar de usar "
              "el criterio RECURSOS HUMANOS"}},
        // The loop does not ask for the column: a single criterion before the
        // last column is overwritten by the empty columns after it.
        Caso{"criterio_en_otra_columna", Filtro(3, "=RECLUTADOR"), 0,
             {"Activó el comando autofiltro pero no aplicó un filtro a la columna DEPARTAMENTO"}}),
    NombreCaso);

TEST(Item088Falla, SinHojaEmpleadosGuardaLasFilasComoNoEvaluables) {
    BancoHoja b;
    b.Escenario(88);
    // Renaming the sheet takes away the name the item works on while the workbook stays open.
    b.Hoja("EMPLEADOS").Name("PERSONAL");
    auto r = b.Califica(88, 1);
    EXPECT_EQ(r.puntaje, 0);
    ASSERT_EQ(r.filas.size(), 1u);
    // Stored diagnoses are cleaned, so the expected constant goes through LimpiaMensaje before the
    // comparison.
    EXPECT_EQ(r.Diagnostico(), motor::LimpiaMensaje(kNoEvaluable));
    EXPECT_EQ(r.bitacora.size(), 1u);
}

}  // namespace
