/*
 * Grades item 1 after B1:F1 on Ventas has been merged, aligned and coloured in different ways.
 * Each row of the case table is applied to a newly opened scenario, then the score and both stored
 * diagnoses are compared with the expected ones. The right answer is also registered as the item's
 * solution while the program's statics are initialised.
 */
#include "sheet/prueba_hoja.hpp"

namespace {

using namespace prueba_hoja;

// Colours are red + 256 * green + 65536 * blue: 65535 is 255 + 256 * 255, and 12611584 is 256 *
// 112 + 65536 * 192.
constexpr long kAmarillo = 65535, kAzul = 12611584, kRojo = 255;

const bool kSolucion = RegistraSolucion(1, [](hoja::Application& app) {
    auto r = app.ActiveWorkbook().Sheets().Item("Ventas").Range("B1:F1");
    r.MergeCells(true);
    r.HorizontalAlignment(hoja::xlCenter);
    r.Font().Color(kAmarillo);
    r.Interior().Color(kAzul);
});

struct Caso {
    const char* nombre;
    bool combinar;
    long alineacion;  // 0 leaves it
    long fuente;      // -1 leaves it
    long relleno;     // -1 leaves it
    int puntaje;
    const char* combinado;
    const char* colores;
};

class Item001 : public ::testing::TestWithParam<Caso> {};

TEST_P(Item001, DiagnosticosYPuntaje) {
    const Caso& k = GetParam();
    BancoHoja b;
    b.Escenario(1);
    auto r = b.Hoja("Ventas").Range("B1:F1");
    if (k.combinar) r.MergeCells(true);
    if (k.alineacion) r.HorizontalAlignment(k.alineacion);
    // Zero is a real colour (black) in this encoding, so the mark for no change is -1 and the test
    // is >= 0.
    if (k.fuente >= 0) r.Font().Color(k.fuente);
    if (k.relleno >= 0) r.Interior().Color(k.relleno);
    auto res = b.Califica(1, 2);
    EXPECT_EQ(res.puntaje, k.puntaje);
    // Ends the test if a row is missing, before both rows are read by their one-based number.
    ASSERT_EQ(res.filas.size(), 2u);
    EXPECT_EQ(res.Diagnostico(1), k.combinado);
    EXPECT_EQ(res.Diagnostico(2), k.colores);
    EXPECT_TRUE(res.bitacora.empty());
}

// Merging earns its point without centring, as combinado_azul_fuente_negra shows with alignment 0.
// The colour point needs the yellow font and the blue fill together; one of them alone only
// changes the diagnosis.
INSTANTIATE_TEST_SUITE_P(
    Casos, Item001,
    ::testing::Values(
        Caso{"intacto", false, 0, -1, -1, 0, "Reactivo NO resuelto",
             "Reactivo NO resueltoNo aplicó un FONDO de color azul."},
        Caso{"correcto", true, hoja::xlCenter, kAmarillo, kAzul, 2, "", ""},
        Caso{"combinado_azul_fuente_negra", true, 0, -1, kAzul, 1, "", "Reactivo NO resuelto"},
        Caso{"centrado_en_seleccion", false, hoja::xlCenterAcrossSelection, kAmarillo, kAzul, 1,
             "Utilizó la opción de alineación Centrar en la Selección, lo cual es incorrecto.No utilizó la opción "
             "Combinar (y centrar/celdas)",
             ""},
        Caso{"sin_combinar_alineado_a_la_derecha", false, hoja::xlRight, -1, -1, 0,
             "No utilizó la opción Combinar (y centrar/celdas)", "Reactivo NO resueltoNo aplicó un FONDO de color azul."},
        Caso{"fuente_amarilla_sin_relleno", true, 0, kAmarillo, -1, 1, "", "No aplicó un FONDO de color azul."},
        Caso{"fuente_roja_relleno_rojo", true, 0, kRojo, kRojo, 1, "",
             "No aplicó el color de fuente amarillo. No aplicó un FONDO de color azul."},
        Caso{"fuente_roja_relleno_azul", true, 0, kRojo, kAzul, 1, "", "Reactivo NO resuelto"}),
    [](const auto& i) { return std::string(i.param.nombre); });

}  // namespace
