/*
 * Grades item 31, where three words on Participantes must be corrected in B10, B14 and C18 for a
 * single point. Each case loads the scenario, types its values over those cells and then has the
 * sheet graded.
 */
#include "sheet/prueba_hoja.hpp"

namespace {

using namespace prueba_hoja;

const bool kSolucion = RegistraSolucion(31, [](hoja::Application& app) {
    auto& h = app.ActiveWorkbook().Sheets().Item("Participantes");
    h.Range("B10").Value(Variant("Góñel"));
    h.Range("B14").Value(Variant("Vaúz"));
    h.Range("C18").Value(Variant("Tádrel"));
});

struct Caso {
    const char* nombre;
    const char* b10;  // nullptr leaves the cell
    const char* b14;
    const char* c18;
    int puntaje;
    const char* diagnostico;
};

class Item031 : public ::testing::TestWithParam<Caso> {};

TEST_P(Item031, DiagnosticoYPuntaje) {
    const Caso& k = GetParam();
    BancoHoja b;
    b.Escenario(31);
    auto& h = b.Hoja("Participantes");
    // A null value keeps the uncorrected word of the scenario, which is how the "falta" cases
    // leave one mistake behind.
    if (k.b10) h.Range("B10").Value(Variant(k.b10));
    if (k.b14) h.Range("B14").Value(Variant(k.b14));
    if (k.c18) h.Range("C18").Value(Variant(k.c18));
    auto r = b.Califica(31, 1);
    EXPECT_EQ(r.puntaje, k.puntaje);
    ASSERT_EQ(r.filas.size(), 1u);
    EXPECT_EQ(r.Diagnostico(), k.diagnostico);
}

// Letter case and outer blanks do not count, so "  GÓÑEL " passes, but the place of the accent
// does, so "Tadrél" fails. One wrong word out of three already brings the score to 0.
INSTANTIATE_TEST_SUITE_P(
    Casos, Item031,
    ::testing::Values(
        Caso{"intacto", nullptr, nullptr, nullptr, 0, "Reactivo NO resuelto"},
        Caso{"correcto", "Góñel", "Vaúz", "Tádrel", 1, ""},
        Caso{"mayusculas_y_blancos", "  GÓÑEL ", "vaúz", "TÁDREL  ", 1, ""},
        Caso{"falta_B10", nullptr, "Vaúz", "Tádrel", 0, "Error en la celda B10. No corrigió la Palabra Goñel (Góñel)"},
        Caso{"falta_B14", "Góñel", nullptr, "Tádrel", 0, "Error en la celda B14. No corrigió la Palabra Vauz (Vaúz)"},
        Caso{"mal_acento_C18", "Góñel", "Vaúz", "Tadrél", 0,
             "Error en la celda C18. No corrigió la Palabra Tadrel (Tádrel)"}),
    [](const auto& i) { return std::string(i.param.nombre); });

}  // namespace
