/*
 * Grades item 34, where the first sheet must be named Agentes and the font of its B1 must be red.
 * Both are needed for the single point, and a missing sheet name is reported before the colour is
 * considered.
 */
#include "sheet/prueba_hoja.hpp"

namespace {

using namespace prueba_hoja;

const bool kSolucion = RegistraSolucion(34, [](hoja::Application& app) {
    // Taken by position, since its name is what changes.
    auto& h = app.ActiveWorkbook().Sheets().Item(1);
    h.Name("Agentes");
    h.Range("B1").Font().Color(255);
});

struct Caso {
    const char* nombre;
    const char* hoja;  // nullptr keeps "Hoja1"
    long color;        // -1 leaves B1's font
    int puntaje;
    const char* diagnostico;
};

class Item034 : public ::testing::TestWithParam<Caso> {};

TEST_P(Item034, DiagnosticoYPuntaje) {
    const Caso& k = GetParam();
    BancoHoja b;
    b.Escenario(34);
    auto& h = b.App().ActiveWorkbook().Sheets().Item(1);
    if (k.hoja) h.Name(k.hoja);
    // Zero is a valid colour, black, so -1 marks "no change". Red is the lowest byte, which makes
    // 255 pure red.
    if (k.color >= 0) h.Range("B1").Font().Color(k.color);
    auto r = b.Califica(34, 1);
    EXPECT_EQ(r.puntaje, k.puntaje);
    ASSERT_EQ(r.filas.size(), 1u);
    EXPECT_EQ(r.Diagnostico(), k.diagnostico);
    EXPECT_TRUE(r.bitacora.empty());
}

// The name is compared without regard to case. 12611584 is 0 + 256 × 112 + 65536 × 192, a blue
// without red.
INSTANTIATE_TEST_SUITE_P(
    Casos, Item034,
    ::testing::Values(
        Caso{"intacto", nullptr, -1, 0, "No existe una hoja con el nombre Agentes."},
        Caso{"solo_color", nullptr, 255, 0, "No existe una hoja con el nombre Agentes."},
        Caso{"solo_nombre", "Agentes", -1, 0, "Reactivo NO resuelto"},
        Caso{"correcto", "Agentes", 255, 1, ""},
        Caso{"nombre_en_mayusculas", "AGENTES", 255, 1, ""},
        Caso{"otro_color", "Agentes", 12611584, 0, "El color de fuente que aplicó no es Rojo"}),
    [](const auto& i) { return std::string(i.param.nombre); });

}  // namespace
