/*
 * Checks how item 70 is graded, where the repeated rows of the sheet EMPLEADOS must be deleted.
 * BorraFilas plays the candidate: the registered solution calls it on the active workbook, and
 * Borra wraps it in a closure for the parameterized cases. Each case pairs such work with a score
 * and a diagnosis, which Comprueba receives together with the item number.
 */
#include "sheet/prueba_hoja.hpp"

namespace {

using namespace prueba_hoja;

// Rows of the list (2..27) the candidate deletes, the rows below moving up.
void BorraFilas(hoja::Worksheet& h, std::vector<long> filas) {
    std::vector<std::vector<Variant>> quedan;
    for (long f = 2; f <= 27; ++f) {
        if (std::find(filas.begin(), filas.end(), f) != filas.end()) continue;
        // Rows are copied out before the clear, because they go back into the same cells. The
        // numbers in `filas` therefore refer to the list as it stood at the start: deleting 4 does
        // not turn row 7 into row 6.
        quedan.push_back(h.Range("A" + std::to_string(f) + ":E" + std::to_string(f)).Valores()[0]);
    }
    // With four rows deleted, 22 remain and fill rows 2 to 23; without this clear, rows 24 to 27
    // would keep their old text.
    h.Range("A2:E27").ClearContents();
    for (std::size_t i = 0; i < quedan.size(); ++i)
        for (std::size_t j = 0; j < quedan[i].size(); ++j)
            h.Cells(static_cast<long>(i + 2), static_cast<long>(j + 1)).Value(quedan[i][j]);
}

// The second entries of Goñel, Zurbeta, Tárvez and Gorfón.
const std::vector<long> kRepetidas = {9, 14, 18, 23};

const bool kSolucion = RegistraSolucion(70, [](hoja::Application& app) {
    BorraFilas(app.ActiveWorkbook().Sheets().Item("EMPLEADOS"), kRepetidas);
});

std::function<void(BancoHoja&)> Borra(std::vector<long> filas) {
    return [=](BancoHoja& b) { BorraFilas(b.Hoja("EMPLEADOS"), filas); };
}

class Item070 : public ::testing::TestWithParam<Caso> {};
TEST_P(Item070, Califica) { Comprueba(70, GetParam()); }

// In the eight-row case 18 rows are left under the header, hence the A1:E19 in its message.
INSTANTIATE_TEST_SUITE_P(
    Casos, Item070,
    ::testing::Values(
        Caso{"intacto", nullptr, 0, {"Reactivo NO resuelto"}},
        Caso{"sin_repetidos", Borra(kRepetidas), 1, {""}},
        Caso{"primeras_apariciones_borradas", Borra({4, 7, 11, 15}), 0,
             {"El contenido de la celda (A4=Cisneros) de la hoja de cálculo EMPLEADOS no corresponde con el esperado "
              "(Goñel). Se suspende la revisión"}},
        Caso{"cambiada_sin_borrar", [](BancoHoja& b) { Escribe(b, "EMPLEADOS", "B2", "Rebeca Ana"); }, 0,
             {"El contenido de la celda (B2=Rebeca Ana) de la hoja de cálculo EMPLEADOS no corresponde con el "
              "original (Rebeca). Se suspende la revisión"}},
        Caso{"cinco_filas", Borra({2, 9, 14, 18, 23}), 0,
             {"No eliminó el contenido del Empleado (Goñel Patricia) de la hoja de cálculo EMPLEADOS."}},
        Caso{"sin_apellidos_de_la_lista", Borra({4, 7, 9, 11, 14, 15, 18, 23}), 0,
             {"El rango (A1:E19) no corresponde con el esperado A1:E27."}},
        // Only the header left: too short for the search, still a diagnosis.
        Caso{"solo_encabezado", [](BancoHoja& b) { b.Hoja("EMPLEADOS").Range("A2:E27").ClearContents(); }, 0,
             {"El rango (A1:E1) no corresponde con el esperado A1:E27."}}),
    NombreCaso);

}  // namespace
