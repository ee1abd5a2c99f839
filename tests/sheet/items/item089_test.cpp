/*
 * Tests item 89, which asks for a number format that puts XR before the number in A4:A24 of the
 * sheet "Inventario". Formato builds the work of the cases, and Comprueba plays and grades it.
 */
#include "sheet/prueba_hoja.hpp"

namespace {

using namespace prueba_hoja;

// The number format `codigo` on `rango` of the sheet "Inventario".
std::function<void(BancoHoja&)> Formato(std::string rango, std::string codigo) {
    return [=](BancoHoja& b) { b.Hoja("Inventario").Range(rango).NumberFormat(codigo); };
}

const bool kSolucion = RegistraSolucion(89, [](hoja::Application& app) {
    // Without the C++ escapes the code is "XR"0, which shows 5 as XR5.
    app.ActiveWorkbook().Sheets().Item("Inventario").Range("A4:A24").NumberFormat("\"XR\"0");
});

class Item089 : public ::testing::TestWithParam<Caso> {};
TEST_P(Item089, Califica) { Comprueba(89, GetParam()); }

// Quoted and backslash-escaped letters both pass, as does General in place of 0. The diagnoses
// quote the code without its quotation marks: "XR"0.00 appears as XR0.00.
INSTANTIATE_TEST_SUITE_P(
    Casos, Item089,
    ::testing::Values(
        Caso{"intacto", nullptr, 0, {"Reactivo NO resuelto."}},
        Caso{"iniciales_y_cero", Formato("A4:A24", "\"XR\"0"), 1, {""}},
        Caso{"iniciales_blanco_y_general", Formato("A4:A24", "\"XR\" General"), 1, {""}},
        Caso{"iniciales_escapadas", Formato("A4:A24", "\\X\\R0"), 1, {""}},
        Caso{"con_decimales", Formato("A4:A24", "\"XR\"0.00"), 0,
             {"El formato personalizado ( XR0.00 ) que eligio contiene decimales y no corresponde con el "
              "solicitado."}},
        Caso{"con_miles", Formato("A4:A24", "\"XR\"#,##0"), 0,
             {"El formato personalizado ( XR#,##0 ) que eligio no corresponde con el solicitado."}},
        Caso{"otras_iniciales", Formato("A4:A24", "\"ZR\"0"), 0,
             {"El formato personalizado ( ZR0 ) que eligio no contiene los caracteres XR."}},
        Caso{"solo_parte_del_rango", Formato("A4:A10", "\"XR\"0"), 0,
             {"No aplicó el formato solicitado al rango A4:A24"}}),
    NombreCaso);

}  // namespace
