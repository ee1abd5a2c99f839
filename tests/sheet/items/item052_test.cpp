/*
 * Grades item 52, where A4:A24 on Clientes needs a custom number format that puts TQ before the
 * number. Formato applies one format code to one range, and Comprueba checks how it is graded.
 */
#include "sheet/prueba_hoja.hpp"

namespace {

using namespace prueba_hoja;

const bool kSolucion = RegistraSolucion(52, [](hoja::Application& app) {
    // The quoted letters are literal text and the 0 is the digit place, so 15 shows as TQ15.
    app.ActiveWorkbook().Sheets().Item("Clientes").Range("A4:A24").NumberFormat("\"TQ\"0");
});

std::function<void(BancoHoja&)> Formato(std::string rango, std::string codigo) {
    return [=](BancoHoja& b) { b.Hoja("Clientes").Range(rango).NumberFormat(codigo); };
}

class Item052 : public ::testing::TestWithParam<Caso> {};
TEST_P(Item052, Califica) { Comprueba(52, GetParam()); }

// Quoting, backslashes, letter case and blanks make no difference to the accepted forms. The
// diagnoses quote the code without its quotation marks and blanks: "TQ" 0.00 is reported as
// TQ0.00.
INSTANTIATE_TEST_SUITE_P(
    Casos, Item052,
    ::testing::Values(
        Caso{"intacto", nullptr, 0, {"Reactivo NO resuelto."}},
        Caso{"entre_comillas", Formato("A4:A24", "\"TQ\"0"), 1, {""}},
        Caso{"escapado", Formato("A4:A24", "\\T\\Q0"), 1, {""}},
        Caso{"minusculas_con_blanco", Formato("A4:A24", "\"tq \"0"), 1, {""}},
        Caso{"con_general", Formato("A4:A24", "\"TQ\"General"), 1, {""}},
        Caso{"decimales", Formato("A4:A24", "\"TQ\" 0.00"), 0,
             {"El formato personalizado ( TQ0.00 ) que eligio contiene decimales y no corresponde con el "
              "solicitado."}},
        Caso{"otro_con_tq", Formato("A4:A24", "\"TQ\"#,##0"), 0,
             {"El formato personalizado ( TQ#,##0 ) que eligio no corresponde con el solicitado."}},
        Caso{"sin_tq", Formato("A4:A24", "#,##0"), 0,
             {"El formato personalizado ( #,##0 ) que eligio no contiene los caracteres TQ."}},
        // Part of the range only: the range has no single format.
        Caso{"solo_una_parte", Formato("A4:A10", "\"TQ\"0"), 0,
             {"No aplicó el formato solicitado al rango A4:A24"}}),
    NombreCaso);

}  // namespace
