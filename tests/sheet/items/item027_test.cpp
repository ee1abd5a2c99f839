/*
 * Checks the grading of exercise 27, where B5 to E5 of Ganancias divide the amount above each by
 * the exchange rate in H4. The rate needs an absolute reference and the amount a relative one, and
 * separate diagnoses tell those two mistakes from a constant or another formula. Cells are judged
 * from left to right and only the first error is reported.
 */
#include "sheet/prueba_hoja.hpp"

namespace {

using namespace prueba_hoja;

const bool kSolucion = RegistraSolucion(27, [](hoja::Application& app) {
    auto& h = app.ActiveWorkbook().Sheets().Item("Ganancias");
    // For the letter B this writes =B4/$H$4 in B5. The column changes with each letter while the
    // rate stays at H4.
    for (const char* c : {"B", "C", "D", "E"}) h.Range(std::string(c) + "5").Formula(std::string("=") + c + "4/$H$4");
});

// Like exercise 26, this one has a Caso of its own in place of the shared one, with the four cell
// entries as data instead of a callable.
struct Caso {
    const char* nombre;
    std::array<const char*, 4> b5e5;  // "" leaves the cell; no "=" types a number
    int puntaje;
    const char* diagnostico;
};

class Item027 : public ::testing::TestWithParam<Caso> {};

TEST_P(Item027, DiagnosticoYPuntaje) {
    const Caso& k = GetParam();
    BancoHoja b;
    b.Escenario(27);
    auto& h = b.Hoja("Ganancias");
    const char* celdas[] = {"B5", "C5", "D5", "E5"};
    for (int i = 0; i < 4; ++i) {
        const std::string v = k.b5e5[static_cast<std::size_t>(i)];
        // The empty text has to be skipped before the branches below, because std::stod throws
        // when it finds no number to read.
        if (v.empty()) continue;
        if (v[0] == '=') h.Range(celdas[i]).Formula(v);
        else h.Range(celdas[i]).Value(Variant(std::stod(v)));
    }
    auto r = b.Califica(27, 1);
    EXPECT_EQ(r.puntaje, k.puntaje);
    ASSERT_EQ(r.filas.size(), 1u);
    EXPECT_EQ(r.Diagnostico(), k.diagnostico);
    EXPECT_TRUE(r.bitacora.empty());
    // Grading stores the cell names from position 1, so B5 is at 1 and E5 at 4. This holds in
    // every case, even when the review stops at the first cell.
    EXPECT_EQ(b.Tablas().Celdas[1], "B5");
    EXPECT_EQ(b.Tablas().Celdas[4], "E5");
}

// $H4 passes because filling to the right shifts only columns: =B4/$H4 becomes =C4/$H4, whereas
// =B4/H4 would become =C4/I4. In primer_error_en_D5 both D5 and E5 are wrong, and only D5 is
// reported. A correct B5 followed by untouched cells still reads as not solved.
INSTANTIATE_TEST_SUITE_P(
    Casos, Item027,
    ::testing::Values(
        Caso{"intacto", {"", "", "", ""}, 0, "Reactivo NO resuelto"},
        Caso{"correcto", {"=B4/$H$4", "=C4/$H$4", "=D4/$H$4", "=E4/$H$4"}, 1, ""},
        Caso{"referencia_mixta_y_mas", {"=B4/$H4", "=+C4/$H4", "=D4/$H$4", "=E4/$H4"}, 1, ""},
        Caso{"solo_la_primera", {"=B4/$H$4", "", "", ""}, 0, "Reactivo NO resuelto"},
        Caso{"constante", {"10000", "", "", ""}, 0, "La celda B5 no contiene una formula."},
        Caso{"relativa", {"=B4/H4", "", "", ""}, 0,
             "No utilizó referencia absoluta para la referencia del tipo de cambio en la formula de la celda B5 "
             "(=B4/H4)."},
        Caso{"todo_absoluto", {"=$B$4/$H$4", "", "", ""}, 0,
             "Utilizó referencia absoluta para la referencia de la ganacia en la formula de la celda B5 "
             "(=$B$4/$H$4)."},
        Caso{"otro_divisor_absoluto", {"=B4/$G$4", "", "", ""}, 0,
             "La formula en la celda B5 (=B4/$G$4) no es correcta."},
        Caso{"primer_error_en_D5", {"=B4/$H$4", "=C4/$H$4", "=D4/H4", "=E4*2"}, 0,
             "No utilizó referencia absoluta para la referencia del tipo de cambio en la formula de la celda D5 "
             "(=D4/H4)."},
        // A formula without a division is simply not the one asked for.
        Caso{"sin_division", {"=B4*$H$4", "", "", ""}, 0, "La formula en la celda B5 (=B4*$H$4) no es correcta."}),
    [](const auto& i) { return std::string(i.param.nombre); });

}  // namespace
