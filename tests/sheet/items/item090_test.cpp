/*
 * Tests item 90, which asks for A2:E27 of the sheet "Empleados" to become a table with the style
 * TableStyleDark4. Tabla builds the work for a given range and style, and Comprueba plays and
 * grades it.
 */
#include "sheet/prueba_hoja.hpp"

namespace {

using namespace prueba_hoja;

const bool kSolucion = RegistraSolucion(90, [](hoja::Application& app) {
    auto& h = app.ActiveWorkbook().Sheets().Item("Empleados");
    h.ListObjects().Add(h.Range("A2:E27")).TableStyle("TableStyleDark4");
});

// Returns the work instead of doing it, so a case can store it, or call it at once with a bench as
// dos_tablas does.
std::function<void(BancoHoja&)> Tabla(std::string rango, std::string estilo) {
    return [=](BancoHoja& b) {
        hoja::Worksheet& h = b.Hoja("Empleados");
        h.ListObjects().Add(h.Range(rango)).TableStyle(estilo);
    };
}

class Item090 : public ::testing::TestWithParam<Caso> {};
TEST_P(Item090, DiagnosticoYPuntaje) { Comprueba(90, GetParam()); }

// Item 90 asks what item 3 asks; the cases below are those its own
// description names.
INSTANTIATE_TEST_SUITE_P(
    Casos, Item090,
    ::testing::Values(
        Caso{"intacto", nullptr, 0, {"Reactivo NO resuelto"}},
        Caso{"correcto", Tabla("A2:E27", "TableStyleDark4"), 1, {""}},
        Caso{"otro_estilo", Tabla("A2:E27", "TableStyleLight9"), 0, {"No aplicó el estilo de tabla oscuro 4"}},
        Caso{"una_fila_de_menos", Tabla("A2:E26", "TableStyleDark4"), 0,
             {"Aplicó el estilo al rango A2:E26 en lugar del rango A2:E27"}},
        Caso{"dos_tablas",
             [](BancoHoja& b) {
                 // The two ranges leave row 11 free between them, so the tables don't overlap and
                 // two lists are counted.
                 Tabla("A2:E10", "TableStyleDark4")(b);
                 Tabla("A12:E27", "TableStyleDark4")(b);
             },
             0, {"Existen 2 listas definidas en la hoja activa"}},
        Caso{"cuerpo_amarillo", [](BancoHoja& b) { b.Hoja("Empleados").Range("A3:E27").Interior().Color(65535); }, 0,
             {"No aplicó nigún estilo a la tabla. Modificó el color de relleno."}}),
    NombreCaso);

}  // namespace
