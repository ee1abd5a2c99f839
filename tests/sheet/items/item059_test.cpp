/*
 * Tests how item 59 grades a workbook in which the name NOMBRE must be made to refer to
 * Personal!$B$2:$B$60 while the other names keep their ranges. Each parameterised case pairs a
 * change to the workbook with a score and a diagnosis, and Comprueba runs it under the item's
 * number. Redefine and Borra build those changes as closures. A separate test grades directly, to
 * look at the table of cells that the grader fills.
 */
#include "sheet/prueba_hoja.hpp"

namespace {

using namespace prueba_hoja;

// Initialising this constant registers the solution during static initialisation, before main
// starts.
const bool kSolucion = RegistraSolucion(59, [](hoja::Application& app) {
    app.ActiveWorkbook().Names().Item("NOMBRE").RefersTo("=Personal!$B$2:$B$60");
});

std::function<void(BancoHoja&)> Redefine(std::string nombre, std::string rango) {
    // Captures by copy, because the returned function runs after the arguments are gone.
    // Redefine("CLAVE", "$A$2:$A$40") assigns =Personal!$A$2:$A$40.
    return [=](BancoHoja& b) { b.App().ActiveWorkbook().Names().Item(nombre).RefersTo("=Personal!" + rango); };
}

std::function<void(BancoHoja&)> Borra(std::vector<std::string> nombres) {
    return [=](BancoHoja& b) {
        for (const auto& n : nombres) b.App().ActiveWorkbook().Names().Item(n).Delete();
    };
}

class Item059 : public ::testing::TestWithParam<Caso> {};
TEST_P(Item059, DiagnosticoYPuntaje) { Comprueba(59, GetParam()); }

INSTANTIATE_TEST_SUITE_P(
    Casos, Item059,
    ::testing::Values(
        Caso{"intacto", nullptr, 0, {"Reactivo NO resuelto"}},
        Caso{"nombre_redefinido", Redefine("NOMBRE", "$B$2:$B$60"), 1, {""}},
        Caso{"nombre_a_otro_rango", Redefine("NOMBRE", "$B$3:$B$27"), 0,
             {"Modificó el rango (NOMBRE) para referise al conjunto de celdas (B3:B27) en lugar de referise al "
              "conjunto de celdas B2:B60."}},
        // The third name by position is CLAVE.
        Caso{"tercer_nombre_cambiado", Redefine("CLAVE", "$A$2:$A$40"), 0,
             {"Modificó el rango (CLAVE) para referise al conjunto de celdas (A2:A40) en lugar de referise al "
              "conjunto de celdas A2:A60. La revisión se suspendió"}},
        // A name after NOMBRE changed too: the check stops there.
        Caso{"nombre_bien_y_sueldo_cambiado",
             [](BancoHoja& b) {
                 // NOMBRE is set right first, so SUELDO is the one remaining difference and the
                 // zero score comes from it.
                 Redefine("NOMBRE", "$B$2:$B$60")(b);
                 Redefine("SUELDO", "$F$2:$F$30")(b);
             },
             0,
             {"Modificó el rango (SUELDO) para referise al conjunto de celdas (F2:F30) en lugar de referise al "
              "conjunto de celdas F2:F60. La revisión se suspendió"}},
        Caso{"sin_nombres",
             Borra({"APELLIDO", "CIUDAD", "CLAVE", "CORREO", "DEPARTAMENTO", "FECHA", "NOMBRE", "PUESTO", "SUELDO"}),
             0,
             {"No existen nombres de rango en el libro de trabajo actual, por lo tanto el ejercicio no se evalúa."}},
        Caso{"nombre_borrado", Borra({"NOMBRE"}), 0,
             {"No existen un rango denominado NOMBRE en el libro de trabajo actual, por lo tanto el ejercicio no se "
              "evalúa."}}),
    NombreCaso);

TEST(Item059Celdas, EscribeLosNueveRangosEnLaTablaDeLaForma) {
    BancoHoja b;
    b.Escenario(59);
    // Leaves stale text in slot 1, so the test fails unless grading overwrites it.
    b.Tablas().Celdas[1] = "resto de otro reactivo";
    b.Califica(59, 1);
    // Slots 1 to 9 follow the alphabetical order of the names, so slot 3 is CLAVE. Slot 7, NOMBRE,
    // still reads B2:B30 because the workbook was not changed.
    const char* esperados[] = {"C2:C60", "E2:E60", "A2:A60", "H2:H60", "D2:D60",
                               "G2:G60", "B2:B30", "I2:I60", "F2:F60"};
    for (int i = 0; i < 9; ++i) EXPECT_EQ(b.Tablas().Celdas[static_cast<std::size_t>(i + 1)], esperados[i]);
}

}  // namespace
