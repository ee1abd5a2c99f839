/*
 * Grades item 53, where the months after Enero must be filled in from C3 to G3 on Ventas. Meses
 * types a list of texts along row 3, and Comprueba checks the score and the diagnosis.
 */
#include "sheet/prueba_hoja.hpp"

namespace {

using namespace prueba_hoja;

const bool kSolucion = RegistraSolucion(53, [](hoja::Application& app) {
    auto& h = app.ActiveWorkbook().Sheets().Item("Ventas");
    const char* meses[] = {"Febrero", "Marzo", "Abril", "Mayo", "Junio"};
    // The column letter is counted from C: i = 0 writes C3 and i = 4 writes G3.
    for (int i = 0; i < 5; ++i) h.Range(std::string(1, static_cast<char>('C' + i)) + "3").Value(Variant(meses[i]));
});

// Types the texts into C3, D3 ... (an empty text clears the cell).
std::function<void(BancoHoja&)> Meses(std::vector<std::string> t) {
    return [=](BancoHoja& b) {
        // One letter per column, so the list can hold at most 24 texts, from C to Z.
        for (std::size_t i = 0; i < t.size(); ++i)
            Escribe(b, "Ventas", std::string(1, static_cast<char>('C' + i)) + "3", t[i]);
    };
}

class Item053 : public ::testing::TestWithParam<Caso> {};
TEST_P(Item053, Califica) { Comprueba(53, GetParam()); }

// Letter case and outer blanks are ignored. Checking stops at the first wrong cell: in mes_saltado
// C3 is right, so only D3 is reported, though the later cells are wrong too.
INSTANTIATE_TEST_SUITE_P(
    Casos, Item053,
    ::testing::Values(
        // The scenario's "Enero" stays in B3: nothing was filled.
        Caso{"intacto", nullptr, 0, {"Reactivo NO resuelto"}},
        Caso{"serie", Meses({"Febrero", "Marzo", "Abril", "Mayo", "Junio"}), 1, {""}},
        Caso{"minusculas_y_blancos", Meses({"febrero ", " MARZO", "abril", "Mayo", "junio"}), 1, {""}},
        Caso{"mes_saltado", Meses({"Febrero", "Abril", "Mayo", "Junio", "Julio"}), 0,
             {"El contenido de la celda ( D3 =Abril no corresponde con  MARZO por lo tanto se suspende la revisión."}},
        Caso{"solo_c3", Meses({"Febrero"}), 0,
             {"El contenido de la celda ( D3 = no corresponde con  MARZO por lo tanto se suspende la revisión."}},
        Caso{"en_ingles", Meses({"February", "March", "April", "May", "June"}), 0,
             {"El contenido de la celda ( C3 =February no corresponde con  FEBRERO por lo tanto se suspende la "
              "revisión."}},
        Caso{"b3_borrada", [](BancoHoja& b) { Escribe(b, "Ventas", "B3", ""); }, 0, {"Reactivo NO resuelto"}}),
    NombreCaso);

}  // namespace
