/*
 * Checks the grading of exercise 25, where each Desarrollo in the department column of Nomina has
 * to become Investigación. The cases leave some replacements out, make one too many or rename the
 * sheet afterwards. The new word passes in lower case, and so does the sheet's name, but an added
 * accent makes the sheet impossible to find.
 */
#include "sheet/prueba_hoja.hpp"

namespace {

using namespace prueba_hoja;

// Replaces up to `cuantos` cells of D2:D28 of the sheet equal to `de`.
void Replace(hoja::Worksheet& h, const std::string& de, const std::string& a, int cuantos = 99) {
    // Rows 2 to 28 are 27 cells, so the default of 99 never runs out and means all of them. With
    // 2, the loop ends after the second match and leaves the third Desarrollo in place.
    for (long f = 2; f <= 28 && cuantos > 0; ++f) {
        auto c = h.Range("D" + std::to_string(f));
        // The whole cell has to equal the word, letter case included. A cell that merely contains
        // it is left alone.
        if (CStr(c.Value()) == de) {
            c.Value(Variant(a));
            --cuantos;
        }
    }
}

const bool kSolucion = RegistraSolucion(25, [](hoja::Application& app) {
    Replace(app.ActiveWorkbook().Sheets().Item("Nomina"), "Desarrollo", "Investigación");
});

std::function<void(BancoHoja&)> Cambia(std::string de, std::string a, int cuantos = 99, std::string nombre = {}) {
    return [=](BancoHoja& b) {
        auto& h = b.Hoja("Nomina");
        Replace(h, de, a, cuantos);
        // An empty nombre keeps the sheet's name. The rename can follow the replacement because h
        // still refers to the same sheet.
        if (!nombre.empty()) h.Name(nombre);
    };
}

class Item025 : public ::testing::TestWithParam<Caso> {};
TEST_P(Item025, Califica) { Comprueba(25, GetParam()); }

INSTANTIATE_TEST_SUITE_P(
    Casos, Item025,
    ::testing::Values(
        Caso{"intacto", nullptr, 0, {"Reactivo NO resuelto"}},
        Caso{"reemplazo_completo", Cambia("Desarrollo", "Investigación"), 1, {""}},
        Caso{"en_minusculas", Cambia("Desarrollo", "investigación"), 1, {""}},
        Caso{"dos_de_tres", Cambia("Desarrollo", "Investigación", 2), 0,
             {"No reemplazó todas las instancias de la palabra Desarollo"}},
        Caso{"de_mas",
             [](BancoHoja& b) {
                 Replace(b.Hoja("Nomina"), "Desarrollo", "Investigación");
                 // With every Desarrollo already replaced, one Ventas employee is moved as well,
                 // so the only thing wrong is the extra Investigación.
                 Replace(b.Hoja("Nomina"), "Ventas", "Investigación", 1);
             },
             0, {"Asignó a Investigación uno o más empleados de otro departamento."}},
        Caso{"hoja_con_acento", Cambia("Desarrollo", "Investigación", 99, "NÓMINA"), 0,
             {"No existe una hoja con el nombre Nomina."}},
        Caso{"hoja_en_minusculas", Cambia("Desarrollo", "Investigación", 99, "nomina"), 1, {""}}),
    NombreCaso);

}  // namespace
