#include "sheet/prueba_hoja.hpp"

namespace {

using namespace prueba_hoja;

const bool kSol36 = RegistraSolucion(36, [](hoja::Application& app) {
    app.ActiveWorkbook().Sheets().Item("Ventas").Columns("D:F").Hidden(true);
});
const bool kSol42 = RegistraSolucion(42, [](hoja::Application& app) {
    app.ActiveWorkbook().Sheets().Item("Calificaciones").Columns("D:F").Hidden(true);
});

struct Caso {
    const char* nombre;
    // A list, because D and F without E cannot be written as one range.
    std::vector<const char*> ocultas;  // column ranges the candidate hides
    int puntaje;
    const char* diagnostico;
};

// A missing column among D, E and F fails, and so does an extra B, C or G, while an extra A or K
// is tolerated. If D, E and F are all visible, the first hidden column is named, AB for "AB:AC".
// That text begins with "Oculto" without an accent, and the comparison is exact, so keep both
// spellings.
const Caso kCasos[] = {
    {"intacto", {}, 0, "Reactivo NO resuelto"},
    {"d_e_f", {"D:F"}, 1, ""},
    {"d_e", {"D:E"}, 0, "No ocultó la columna F"},
    {"e_f", {"E:F"}, 0, "No ocultó la columna D"},
    {"d_f", {"D", "F"}, 0, "No ocultó la columna E"},
    {"b_d_e_f", {"B", "D:F"}, 0, "Ocultó la columna B, en lugar de ocultar las columnas D,E y F"},
    {"c_d_e_f", {"C:F"}, 0, "Ocultó la columna C, en lugar de ocultar las columnas D,E y F"},
    {"d_e_f_g", {"D:G"}, 0, "Ocultó la columna G, en lugar de ocultar las columnas D,E y F"},
    {"solo_h", {"H"}, 0, "Oculto la columna H, en lugar de ocultar las columnas D,E y F"},
    {"solo_ab", {"AB:AC"}, 0, "Oculto la columna AB, en lugar de ocultar las columnas D,E y F"},
    {"a_d_e_f", {"A", "D:F"}, 1, ""},
    {"d_e_f_k", {"D:F", "K"}, 1, ""},
};

struct CasoItem {
    int item;
    const char* hoja;
    Caso caso;
};

class Item036y042 : public ::testing::TestWithParam<CasoItem> {};

// Items 36 and 42 share the check; each runs on its own scenario.
TEST_P(Item036y042, ColumnasOcultas) {
    const CasoItem& k = GetParam();
    BancoHoja b;
    b.Escenario(k.item);
    hoja::Worksheet& h = b.Hoja(k.hoja);
    // Each range adds to what is already hidden, so {"B", "D:F"} ends with four hidden columns.
    for (const char* c : k.caso.ocultas) h.Columns(c).Hidden(true);
    // The grader looks at the first sheet even when another one is active.
    b.App().ActiveWorkbook().Sheets().Add(nullptr, &h);
    // The new sheet was placed after the graded one, so that one stays first.
    auto r = b.Califica(k.item, 1);
    EXPECT_EQ(r.puntaje, k.caso.puntaje);
    ASSERT_EQ(r.filas.size(), 1u);
    EXPECT_EQ(r.Diagnostico(), k.caso.diagnostico);
    EXPECT_TRUE(r.bitacora.empty());
    // Grading has to end with the graded sheet active, not the one just added.
    EXPECT_EQ(b.App().ActiveSheet().Name(), k.hoja);
}

// Turns the 12 shared cases into 24, each with its own copy of the Caso.
std::vector<CasoItem> Todos() {
    std::vector<CasoItem> v;
    for (const auto& c : kCasos) {
        v.push_back({36, "Ventas", c});
        v.push_back({42, "Calificaciones", c});
    }
    return v;
}

// The item number is part of the name because both items use the same case names, and test names
// must not repeat: "item36_d_e" and "item42_d_e".
INSTANTIATE_TEST_SUITE_P(Casos, Item036y042, ::testing::ValuesIn(Todos()), [](const auto& i) {
    return "item" + std::to_string(i.param.item) + "_" + i.param.caso.nombre;
});

struct Caso44 {
    const char* nombre;
    const char* mostradas;  // columns the candidate shows again ("" none)
    int puntaje;
    const char* diagnostico;
};

class Item044 : public ::testing::TestWithParam<Caso44> {};

TEST_P(Item044, ColumnasMostradas) {
    const Caso44& k = GetParam();
    BancoHoja b;
    b.Escenario(44);
    // The first character of "" is the terminator, so "intacto" changes nothing.
    if (*k.mostradas) b.Hoja("Hoja1").Columns(k.mostradas).Hidden(false);
    auto r = b.Califica(44, 1);
    EXPECT_EQ(r.puntaje, k.puntaje);
    ASSERT_EQ(r.filas.size(), 1u);
    EXPECT_EQ(r.Diagnostico(), k.diagnostico);
    EXPECT_TRUE(r.bitacora.empty());
}

// E and F start hidden. Showing the wider range D:G also solves the item, while one column alone
// earns nothing and the other is named.
INSTANTIATE_TEST_SUITE_P(Casos, Item044,
                         ::testing::Values(Caso44{"intacto", "", 0, "Reactivo NO resuelto"},
                                           Caso44{"ambas", "E:F", 1, ""},
                                           Caso44{"solo_e", "E", 0, "La columna F no se mostró."},
                                           Caso44{"solo_f", "F", 0, "La columna E no se mostró."},
                                           Caso44{"desde_vecinas", "D:G", 1, ""}),
                         [](const auto& i) { return std::string(i.param.nombre); });

const bool kSol44 = RegistraSolucion(44, [](hoja::Application& app) {
    app.ActiveWorkbook().Sheets().Item("Hoja1").Columns("E:F").Hidden(false);
});

// "Hoja1" under another name cannot be graded: logged, stored as wrong.
TEST(Item044Falla, HojaRenombrada) {
    BancoHoja b;
    b.Escenario(44);
    // The work is right, so the new sheet name is the one obstacle. It must precede the rename,
    // because the sheet is looked up by its old name.
    b.Hoja("Hoja1").Columns("E:F").Hidden(false);
    b.Hoja("Hoja1").Name("Inventario");
    auto r = b.Califica(44, 1);
    EXPECT_EQ(r.puntaje, 0);
    ASSERT_EQ(r.filas.size(), 1u);
    EXPECT_EQ(r.Diagnostico(), Trim(hojacal::kNoEvaluable));
    EXPECT_EQ(r.bitacora.size(), 1u);
}

}  // namespace
