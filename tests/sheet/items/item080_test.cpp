/*
 * Checks the grading of item 80, where F6 and G6 of the sheet Nomina must add up the same cell of
 * Desarrollo and Gerencia. Nomina types the two entries for most cases, while the solution sets
 * the formulas directly. The remaining cases alter the sheets of the workbook, and those are
 * reported before any formula is judged.
 */
#include "sheet/prueba_hoja.hpp"

namespace {

using namespace prueba_hoja;

// Types `f6` and `g6` into F6 and G6 of the sheet "Nomina" ("" leaves a cell empty).
std::function<void(BancoHoja&)> Nomina(std::string f6, std::string g6) {
    return [=](BancoHoja& b) {
        // An empty text skips the cell and does not clear it, so the cell keeps what the scenario
        // put there.
        if (!f6.empty()) Escribe(b, "Nomina", "F6", f6);
        if (!g6.empty()) Escribe(b, "Nomina", "G6", g6);
    };
}

const bool kSolucion = RegistraSolucion(80, [](hoja::Application& app) {
    hoja::Worksheet& h = app.ActiveWorkbook().Sheets().Item("Nomina");
    h.Range("F6").Formula("=Desarrollo!F6+Gerencia!F6");
    h.Range("G6").Formula("=Desarrollo!G6+Gerencia!G6");
});

class Item080 : public ::testing::TestWithParam<Caso> {};
TEST_P(Item080, Califica) { Comprueba(80, GetParam()); }

// The order of the addends and a leading plus sign make no difference. With plain numbers in both
// cells only G6 is named, though F6 is just as wrong; with a number in F6 alone, F6 is named. An
// empty G6 gets a message that quotes no formula, as there is none to quote.
INSTANTIATE_TEST_SUITE_P(
    Casos, Item080,
    ::testing::Values(
        Caso{"intacto", nullptr, 0, {"Reactivo NO resuelto"}},
        Caso{"resuelto", Nomina("=Desarrollo!F6+Gerencia!F6", "=Desarrollo!G6+Gerencia!G6"), 1, {""}},
        Caso{"sumandos_invertidos", Nomina("=Gerencia!F6+Desarrollo!F6", "=Desarrollo!G6+Gerencia!G6"), 1, {""}},
        Caso{"con_signo_mas_inicial", Nomina("=+Desarrollo!F6+Gerencia!F6", "=+Gerencia!G6+Desarrollo!G6"), 1,
             {""}},
        Caso{"numero_en_f6", Nomina("100", ""), 0, {"El contenido de la celda F6 no corresponde a una fórmula"}},
        Caso{"numeros_en_ambas", Nomina("100", "200"), 0,
             {"El contenido de la celda G6 no corresponde a una fórmula"}},
        Caso{"g6_vacia", Nomina("=Desarrollo!F6+Gerencia!F6", ""), 0,
             {"La fórmula de la celda G6 no corresponde con la esperada =Desarrollo!G6+Gerencia!G6"}},
        Caso{"f6_con_una_hoja", Nomina("=Desarrollo!F6", "=Desarrollo!G6+Gerencia!G6"), 0,
             {"La fórmula de la celda F6 =Desarrollo!F6no corresponde con la esperada "
              "=Desarrollo!F6+Gerencia!F6"}},
        Caso{"g6_otra_celda", Nomina("=Desarrollo!F6+Gerencia!F6", "=Desarrollo!G5+Gerencia!G5"), 0,
             {"La fórmula de la celda G6 =Desarrollo!G5+Gerencia!G5no corresponde con la esperada "
              "=Desarrollo!G6+Gerencia!G6"}},
        Caso{"hoja_agregada",
             [](BancoHoja& b) {
                 hoja::Sheets s = b.App().ActiveWorkbook().Sheets();
                 // Passing the last sheet as the second argument places the new one at the end, so
                 // the original sheets keep their positions.
                 s.Add(nullptr, &s.Item(s.Count()));
             },
             0, {"Agregó (1)hoja(s) al libro de trabajo por lo que el ejecicio no se evalúa."}},
        Caso{"libro_de_dos_hojas",
             [](BancoHoja& b) {
                 // Has to be set before Add, which takes the number of sheets for the new workbook
                 // from it. Two sheets against the three expected give the "(1)" of the message.
                 b.App().SheetsInNewWorkbook = 2;
                 // Activating the new workbook makes it the one graded, so no sheet has to be
                 // deleted from the original.
                 b.App().Workbooks().Add().Activate();
             },
             0, {"Eliminó (1)hoja(s) del libro de trabajo por lo que el ejecicio no se evalúa."}},
        Caso{"gerencia_renombrada", [](BancoHoja& b) { b.Hoja("Gerencia").Name("Dirección"); }, 0,
             {"No existe la hoja de calculo Gerencia por lo que este ejercicio no se evalúa."}}),
    NombreCaso);

}  // namespace
