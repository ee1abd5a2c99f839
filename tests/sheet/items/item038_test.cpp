/*
 * Grades item 38, where the tab of the Ventas sheet must take one particular blue. The cases set
 * the colour by palette index or by RGB value, and Comprueba compares the score and the diagnosis.
 */
#include "sheet/prueba_hoja.hpp"

namespace {

using namespace prueba_hoja;

// The tab of "Ventas" in a colour given as red + 256 × green + 65536 × blue.
std::function<void(BancoHoja&)> Color(long rgb) {
    return [rgb](BancoHoja& b) { b.Hoja("Ventas").Tab().Color(rgb); };
}
// Rgb(0, 102, 204) is 256 × 102 + 65536 × 204 = 13395456.
constexpr long Rgb(long r, long g, long b) { return r + 256 * g + 65536 * b; }

const bool kSolucion =
    RegistraSolucion(38, [](hoja::Application& app) { app.ActiveWorkbook().Sheets().Item("Ventas").Tab().ColorIndex(23); });

constexpr const char* kNoAzul = "El color de la etiqueta de la hoja Ventas no es azul.";

class Item038 : public ::testing::TestWithParam<Caso> {};
TEST_P(Item038, Califica) { Comprueba(38, GetParam()); }

// Index 23 and RGB 0, 102, 204 are both accepted, but pure blue is refused with the same text as
// red. Colouring the tab of Metas leaves the item untouched.
INSTANTIATE_TEST_SUITE_P(
    Casos, Item038,
    ::testing::Values(
        Caso{"intacto", nullptr, 0, {"Reactivo NO resuelto"}},
        Caso{"indice_23", [](BancoHoja& b) { b.Hoja("Ventas").Tab().ColorIndex(23); }, 1, {""}},
        Caso{"rgb_0066CC", Color(Rgb(0, 102, 204)), 1, {""}},
        // A colour is read as the nearest palette entry.
        Caso{"casi_0066CC", Color(Rgb(4, 100, 200)), 1, {""}},
        Caso{"azul_puro", Color(Rgb(0, 0, 255)), 0, {kNoAzul}},
        Caso{"azul_grisaceo", Color(Rgb(42, 96, 153)), 0, {kNoAzul}},
        Caso{"rojo", Color(Rgb(255, 0, 0)), 0, {kNoAzul}},
        Caso{"en_la_otra_hoja", [](BancoHoja& b) { b.Hoja("Metas").Tab().ColorIndex(23); }, 0,
             {"Reactivo NO resuelto"}},
        Caso{"quitado",
             [](BancoHoja& b) {
                 b.Hoja("Ventas").Tab().ColorIndex(23);
                 // Removing the colour again counts as no answer, not as a wrong colour.
                 b.Hoja("Ventas").Tab().ColorIndex(hoja::xlNone);
             },
             0, {"Reactivo NO resuelto"}}),
    NombreCaso);

}  // namespace
