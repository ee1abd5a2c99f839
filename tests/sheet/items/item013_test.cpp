/*
 * Checks item 13, a percentage in E2 of Ventas. The text of each case is entered as a formula or a
 * number and then graded. A right value earns the point however it was reached, and the kind of
 * entry decides the message for a wrong one.
 */
#include "sheet/prueba_hoja.hpp"

namespace {

using namespace prueba_hoja;

const bool kSolucion = RegistraSolucion(13, [](hoja::Application& app) {
    app.ActiveWorkbook().Sheets().Item("Ventas").Range("E2").Formula("=D2*100/B2");
});

struct Caso {
    const char* nombre;
    const char* formula;  // "" leaves E2 untouched; a text without "=" is typed as a value
    int puntaje;
    const char* diagnostico;
};

class Item013 : public ::testing::TestWithParam<Caso> {};

TEST_P(Item013, DiagnosticoYPuntaje) {
    const Caso& k = GetParam();
    BancoHoja b;
    b.Escenario(13);
    auto e2 = b.Hoja("Ventas").Range("E2");
    const std::string f = k.formula;
    // Text without = goes on to std::stod, which throws if no number can be read, so such a case
    // must be numeric.
    if (!f.empty() && f[0] == '=') e2.Formula(f);
    else if (!f.empty()) e2.Value(Variant(std::stod(f)));
    auto r = b.Califica(13, 1);
    EXPECT_EQ(r.puntaje, k.puntaje);
    ASSERT_EQ(r.filas.size(), 1u);
    EXPECT_EQ(r.Diagnostico(), k.diagnostico);
    EXPECT_TRUE(r.bitacora.empty());
}

// =D2/B2*100 and the typed 5.56 pass on their value, while =D2/B2 gives a hundredth of it, about
// 0.056.
INSTANTIATE_TEST_SUITE_P(
    Casos, Item013,
    ::testing::Values(
        Caso{"intacto", "", 0, "Reactivo NO resuelto"},
        Caso{"correcta", "=D2*100/B2", 1, ""},
        Caso{"con_parentesis", "=(D2*100)/B2", 1, ""},
        Caso{"con_mas", "=+D2*100/B2", 1, ""},
        Caso{"otra_forma_mismo_valor", "=D2/B2*100", 1, ""},
        Caso{"constante_correcta", "5.56", 1, ""},
        Caso{"formula_erronea", "=D2/B2", 0,
             "El contenido de la celda E2 (=D2/B2) de la hoja Ventas no corresponde a la formula solicitada."},
        Caso{"constante_erronea", "7", 0, "La celda E2 no contiene una formula (7)."}),
    [](const auto& i) { return std::string(i.param.nombre); });

}  // namespace
