/*
 * Checks how item 7 is graded: the block B5:F14 of the statistics sheet must end up transposed at
 * B9 of Resumen. Prepara first builds the hidden sheet Hoja1 with the same transposed block, then
 * the case does its work, and Califica grades the workbook last. A further test looks at what the
 * grading leaves behind in the workbook.
 */
#include "sheet/prueba_hoja.hpp"

namespace {

using namespace prueba_hoja;

// The engine's preparation of item 7: a new last sheet ("Hoja1") gets the
// statistics transposed at B9 and is hidden.
void Prepara(hoja::Application& app) {
    auto& libro = app.ActiveWorkbook();
    // The null first argument leaves the "before" position unset and the second puts the new sheet
    // after the current last one. The lookups of Hoja1 rely on the default name it gets.
    libro.Sheets().Add(nullptr, &libro.Sheets().Item(libro.Sheets().Count()));
    libro.Sheets().Item("Estadisticas de vehículos").Select();
    app.Range("B5:F14").Select();
    app.Selection().Copy();
    libro.Sheets().Item("Hoja1").Select();
    app.Range("B9").Select();
    // The last argument transposes: 10 rows by 5 columns become 5 rows by 10 columns, so the copy
    // fills B9:K13.
    app.Selection().PasteSpecial(hoja::xlPasteAll, hoja::xlNone, false, true);
    libro.Sheets().Item("Hoja1").Visible(false);
    libro.Sheets().Item("Estadisticas de vehículos").Select();
    app.Range("A1").Select();
    app.CutCopyMode(false);
}

void Transpone(hoja::Application& app) {
    auto& libro = app.ActiveWorkbook();
    libro.Sheets().Item("Estadisticas de vehículos").Range("B5:F14").Copy();
    libro.Sheets().Item("Resumen").Range("B9").PasteSpecial(hoja::xlPasteAll, hoja::xlNone, false, true);
    app.CutCopyMode(false);
}

// The initialiser is there for its side effect: it registers the solution of item 7 while the
// program's static objects are set up.
const bool kSolucion = RegistraSolucion(7, [](hoja::Application& app) { Transpone(app); });

struct Caso {
    const char* nombre;
    std::function<void(hoja::Application&)> trabajo;
    int puntaje;
    const char* diagnostico;
};

class Item007 : public ::testing::TestWithParam<Caso> {};

TEST_P(Item007, DiagnosticoYPuntaje) {
    const Caso& k = GetParam();
    BancoHoja b;
    b.Escenario(7);
    Prepara(b.App());
    ASSERT_EQ(b.Hoja("Hoja1").Visible(), hoja::xlSheetHidden);
    k.trabajo(b.App());
    auto r = b.Califica(7, 1);
    EXPECT_EQ(r.puntaje, k.puntaje);
    ASSERT_EQ(r.filas.size(), 1u);
    EXPECT_EQ(r.Diagnostico(), k.diagnostico);
    EXPECT_TRUE(r.bitacora.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Casos, Item007,
    ::testing::Values(
        Caso{"intacto", [](hoja::Application&) {}, 0, "Reactivo NO resuelto"},
        Caso{"correcto", &Transpone, 1, ""},
        Caso{"pegado_sin_transponer",
             [](hoja::Application& app) {
                 auto& libro = app.ActiveWorkbook();
                 libro.Sheets().Item("Estadisticas de vehículos").Range("B5:F14").Copy();
                 libro.Sheets().Item("Resumen").Range("B9").PasteSpecial(hoja::xlPasteAll);
             },
             0, "No transpuso correctamente el rango de celdas."},
        Caso{"una_celda_distinta",
             [](hoja::Application& app) {
                 // E12 is the fourth column and fourth row of the pasted block B9:K13, so it holds
                 // what came from E8. One changed cell is enough to lose the point.
                 Transpone(app);
                 app.ActiveWorkbook().Sheets().Item("Resumen").Range("E12").Value(Variant(1));
             },
             0, "No transpuso correctamente el rango de celdas."}),
    [](const auto& i) { return std::string(i.param.nombre); });

TEST(Item007Escrituras, DejaLaFormulaDeConteoYLaHojaDeRespuestasVisible) {
    BancoHoja b;
    b.Escenario(7);
    Prepara(b.App());
    Transpone(b.App());
    b.Califica(7, 1);
    EXPECT_EQ(CStr(b.Hoja("Resumen").Range("K2").Formula()), "=COUNTA(B6:F14)");
    // Prepara hid this sheet, so finding it visible shows that the grading turned it back on.
    EXPECT_EQ(b.Hoja("Hoja1").Visible(), hoja::xlSheetVisible);
}

}  // namespace
