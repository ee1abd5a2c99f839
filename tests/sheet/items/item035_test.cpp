// Items 35 and 43: quotients by an absolute reference, judged against a
// pristine copy of the scenario ("Original.xlsx") the item opens itself.
#include "sheet/prueba_hoja.hpp"

namespace {

using namespace prueba_hoja;

// What differs between the two items; the solution and the test are written once and read these
// values.
struct Item {
    int id;
    const char* hoja;
    std::array<const char*, 3> celdas;
    const char* divisor;
};
const Item k35{35, "Hoja1", {"C5", "D5", "E5"}, "$H$4"};
const Item k43{43, "UTILIDADES", {"C6", "D6", "E6"}, "$H$5"};

// The dividend is the cell in row 4 of the same column as the target, found from the first letter
// of its address. So "C5" in item 35 gets "=C4/$H$4", and "D6" in item 43 gets "=D4/$H$5". This
// works for one-letter columns.
void Resuelve(hoja::Application& app, const Item& it) {
    auto& h = app.ActiveWorkbook().Sheets().Item(it.hoja);
    for (const char* c : it.celdas) h.Range(c).Formula(std::string("=") + c[0] + "4/" + it.divisor);
}
// The lambda needs no capture because k35 is a namespace-scope constant.
const bool kSolucion35 = RegistraSolucion(35, [](hoja::Application& app) { Resuelve(app, k35); });
const bool kSolucion43 = RegistraSolucion(43, [](hoja::Application& app) { Resuelve(app, k43); });

struct Caso {
    const char* nombre;
    // Points to k35 or k43, which live for the whole run, so the cases may hold a plain pointer.
    const Item* item;
    std::array<const char*, 3> formulas;  // "" leaves the cell; no "=" types a number
    int puntaje;
    const char* diagnostico;
};

class CocientesAbsolutos : public ::testing::TestWithParam<Caso> {};

TEST_P(CocientesAbsolutos, DiagnosticoYPuntaje) {
    const Caso& k = GetParam();
    BancoHoja b;
    b.Escenario(k.item->id);
    auto& h = b.Hoja(k.item->hoja);
    for (std::size_t i = 0; i < 3; ++i) {
        const std::string v = k.formulas[i];
        // Skipping empty strings first also means that v[0] below is a real character.
        if (v.empty()) continue;
        // Text that starts with "=" goes in as a formula. Anything else must be readable by
        // std::stod, which throws otherwise: "13322" is stored as the number 13322.
        if (v[0] == '=') h.Range(k.item->celdas[i]).Formula(v);
        else h.Range(k.item->celdas[i]).Value(Variant(std::stod(v)));
    }
    auto r = b.Califica(k.item->id, 1);
    EXPECT_EQ(r.puntaje, k.puntaje);
    ASSERT_EQ(r.filas.size(), 1u);
    EXPECT_EQ(r.Diagnostico(), k.diagnostico);
    EXPECT_TRUE(r.bitacora.empty());
}

// Parentheses, a leading plus sign and letter case make no difference to the comparison, but the
// diagnosis quotes the formula with its parentheses. Just the first wrong cell is reported:
// "i43_divisor_equivocado" has three wrong formulas and names C6. A relative or half-absolute
// divisor such as H4 or $H4 is refused.
INSTANTIATE_TEST_SUITE_P(
    Casos, CocientesAbsolutos,
    ::testing::Values(
        Caso{"i35_intacto", &k35, {"", "", ""}, 0, "Reactivo NO resuelto"},
        Caso{"i35_correcto", &k35, {"=C4/$H$4", "=D4/$H$4", "=E4/$H$4"}, 1, ""},
        Caso{"i35_parentesis_y_mas", &k35, {"=(C4)/$H$4", "=+D4/$H$4", "=(E4/$H$4)"}, 1, ""},
        Caso{"i35_relativa", &k35, {"=C4/H4", "=D4/$H$4", "=E4/$H$4"}, 0,
             "La fórmula de la celda C5 =C4/H4 no corresponde con la esperada =C4/$H$4"},
        Caso{"i35_constante_en_D5", &k35, {"=C4/$H$4", "13322", "=E4/$H$4"}, 0,
             "La celda D5 no contiene una fórmula"},
        Caso{"i35_falta_E5", &k35, {"=C4/$H$4", "=D4/$H$4", ""}, 0, "La celda E5 no contiene una fórmula"},
        Caso{"i35_diagnostico_con_parentesis", &k35, {"=(C4/$H4)", "", ""}, 0,
             "La fórmula de la celda C5 =(C4/$H4) no corresponde con la esperada =C4/$H$4"},
        Caso{"i43_intacto", &k43, {"", "", ""}, 0, "Reactivo NO resuelto"},
        Caso{"i43_correcto", &k43, {"=C4/$H$5", "=D4/$H$5", "=E4/$H$5"}, 1, ""},
        Caso{"i43_divisor_equivocado", &k43, {"=C4/$H$4", "=D4/$H$4", "=E4/$H$4"}, 0,
             "La fórmula de la celda C6 =C4/$H$4 no corresponde con la esperada =C4/$H$5"},
        Caso{"i43_minusculas", &k43, {"=c4/$h$5", "=d4/$h$5", "=e4/$h$5"}, 1, ""}),
    [](const auto& i) { return std::string(i.param.nombre); });

// The answer cells are C5:E5. Values typed into J10 and A7 lie outside, so the item still counts
// as untouched rather than as answered wrongly.
TEST(CocientesAbsolutosIntacto, CambiosFueraDelBloqueNoCuentan) {
    BancoHoja b;
    b.Escenario(35);
    b.Hoja("Hoja1").Range("J10").Value(Variant(7));
    b.Hoja("Hoja1").Range("A7").Value(Variant("nota"));
    auto r = b.Califica(35, 1);
    EXPECT_EQ(r.Diagnostico(), "Reactivo NO resuelto");
    EXPECT_EQ(r.puntaje, 0);
}

// Here grading itself fails, which shows as one log entry beside the score of 0. One row is still
// stored, and its diagnosis must not be empty; the exact text is left open.
TEST(CocientesAbsolutosFalla, SinCopiaOriginalNoSeEvalua) {
    BancoHoja b;
    b.SinAbreOriginal();
    b.Escenario(43);
    auto r = b.Califica(43, 1);
    EXPECT_EQ(r.puntaje, 0);
    ASSERT_EQ(r.filas.size(), 1u);
    EXPECT_NE(r.Diagnostico(), "");
    EXPECT_EQ(r.bitacora.size(), 1u);
}

}  // namespace
