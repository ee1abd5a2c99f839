/*
 * Checks the grading of exercise 26, where the cells of EMPLEADOS worth 500 have to be shown in
 * red bold. Marca500 gives the right answer, and most cases apply it and then spoil one cell.
 * Grading looks at eleven sample cells and its diagnosis names the first wrong one, so the cases
 * work on those cells. The last tests check the list of samples and what happens when one of them
 * holds text.
 */
#include "sheet/prueba_hoja.hpp"

#include "runtime/conversion.hpp"

namespace {

using namespace prueba_hoja;

// Office colours keep red in the lowest byte, so 255 is full red with no green or blue.
constexpr long kRojo = 255;

// Every cell of F4:G23 whose value is 500 in red bold.
void Marca500(hoja::Worksheet& h) {
    for (long f = 4; f <= 23; ++f)
        for (long c = 6; c <= 7; ++c) {
            auto r = h.Cells(f, c);
            // The type is tested first so that CDbl is not asked to convert a text cell. The &&
            // stops there when the value is not a number.
            if (r.Value().EsNumero() && CDbl(r.Value()) == 500) {
                r.Font().Color(kRojo);
                r.Font().Bold(true);
            }
        }
}

const bool kSolucion = RegistraSolucion(26, [](hoja::Application& app) {
    Marca500(app.ActiveWorkbook().Sheets().Item("EMPLEADOS"));
});

// This Caso hides the one that other tests take from the shared header. Its work receives the
// sheet instead of the bench and it expects a single diagnosis.
struct Caso {
    const char* nombre;
    std::function<void(hoja::Worksheet&)> trabajo;
    int puntaje;
    const char* diagnostico;
};

class Item026 : public ::testing::TestWithParam<Caso> {};

TEST_P(Item026, DiagnosticoYPuntaje) {
    const Caso& k = GetParam();
    BancoHoja b;
    b.Escenario(26);
    // The work is called without a check, and an empty std::function would throw. The untouched
    // case therefore passes a lambda that does nothing, not nullptr.
    k.trabajo(b.Hoja("EMPLEADOS"));
    auto r = b.Califica(26, 1);
    EXPECT_EQ(r.puntaje, k.puntaje);
    ASSERT_EQ(r.filas.size(), 1u);
    EXPECT_EQ(r.Diagnostico(), k.diagnostico);
    EXPECT_TRUE(r.bitacora.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Casos, Item026,
    ::testing::Values(
        Caso{"intacto", [](hoja::Worksheet&) {}, 0, "Reactivo NO resuelto"},
        Caso{"correcto", &Marca500, 1, ""},
        Caso{"negrita_sin_rojo_en_G6",
             [](hoja::Worksheet& h) {
                 Marca500(h);
                 // Bold stays and red goes. A cell with just one of the two marks is an error,
                 // while the case solo_G22_marcada shows that sample cells with neither mark are
                 // let through.
                 h.Range("G6").Font().Color(0);
             },
             0, "Errores en la celda (G6): El color de fuente no es ROJO. Se suspendió la revisión"},
        Caso{"rojo_sin_negrita_en_G22",
             [](hoja::Worksheet& h) {
                 Marca500(h);
                 h.Range("G22").Font().Bold(false);
             },
             0, "Errores en la celda (G22): El estilo de fuente (Normal) no es NEGRITA. Se suspendió la revisión"},
        Caso{"celda_500_cambiada_de_valor",
             [](hoja::Worksheet& h) {
                 Marca500(h);
                 // The value changes after the marking, so G13 stays red and bold and only its 450
                 // is wrong. In the opposite order Marca500 would skip the cell.
                 h.Range("G13").Value(Variant(450));
             },
             0, "Errores en la celda (G13): El valor (450) no es 500. Se suspendió la revisión"},
        // Only the last sampled cell decides once no cell is wrong.
        Caso{"solo_G22_marcada",
             [](hoja::Worksheet& h) {
                 h.Range("G22").Font().Color(kRojo);
                 h.Range("G22").Font().Bold(true);
             },
             1, ""},
        Caso{"solo_G4_marcada",
             [](hoja::Worksheet& h) {
                 // G4 is a sample cell too, but not the last one. With G22 unmarked the exercise
                 // still reads as not solved.
                 h.Range("G4").Font().Color(kRojo);
                 h.Range("G4").Font().Bold(true);
             },
             0, "Reactivo NO resuelto"},
        Caso{"celda_F_en_rojo",
             [](hoja::Worksheet& h) {
                 Marca500(h);
                 // F15 holds 480, so it should have kept its format. Colour alone is enough for
                 // the error, and the diagnosis mentions only the mark that was changed.
                 h.Range("F15").Font().Color(kRojo);
             },
             0,
             "Errores en la celda (F15): Modificó una celda cuyo valor (480) no es 500. Modificó el color de fuente "
             "original. Se suspendió la revisión"},
        Caso{"celda_F_en_negrita",
             [](hoja::Worksheet& h) { h.Range("F10").Font().Bold(true); }, 0,
             "Errores en la celda (F10): Modificó una celda cuyo valor (400) no es 500. Modificó el estilo de fuente "
             "(Negrita) original. Se suspendió la revisión"},
        Caso{"celda_F_cambiada_a_500",
             [](hoja::Worksheet& h) {
                 Marca500(h);
                 // F17 becomes 500 after the marking has passed, so it has no red or bold. The
                 // expected diagnosis names the cell but gives no detail before the suspension.
                 h.Range("F17").Value(Variant(500));
             },
             0, "Errores en la celda (F17): Se suspendió la revisión"}),
    [](const auto& i) { return std::string(i.param.nombre); });

TEST(Item026Celdillas, EscribeLasOnceCeldasDeMuestra) {
    BancoHoja b;
    b.Escenario(26);
    b.Califica(26, 1);
    const char* esperadas[] = {"F10", "F15", "F17", "F18", "F19", "F22", "G4", "G6", "G13", "G18", "G22"};
    // Grading fills Celdas from position 1, so sample i is found at i + 1: F10 is at 1 and G22 at
    // 11.
    for (std::size_t i = 0; i < 11; ++i) EXPECT_EQ(b.Tablas().Celdas[i + 1], esperadas[i]) << i + 1;
}

TEST(Item026Falla, UnTextoEnUnaCeldaDeMuestraNoSePuedeComparar) {
    BancoHoja b;
    b.Escenario(26);
    // F18 is one of the sample cells, and its text cannot be compared with a number. The failure
    // has to end in a score of 0 and one log entry, not in an exception that reaches the test.
    b.Hoja("EMPLEADOS").Range("F18").Value(Variant("pendiente"));
    auto r = b.Califica(26, 1);
    EXPECT_EQ(r.puntaje, 0);
    EXPECT_EQ(r.bitacora.size(), 1u);
}

}  // namespace
