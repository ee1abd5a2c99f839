/*
 * Checks the grading of exercise 22, where G12, G13 and G14 of Calificaciones need the average,
 * maximum and minimum of D3:D27 while the G15 already there stays as it was. The cells are judged
 * in order and the first wrong formula among the three stops the review. A separate test looks at
 * the counting formula that grading leaves in the sheet.
 */
#include "sheet/prueba_hoja.hpp"

namespace {

using namespace prueba_hoja;

void Llena(hoja::Worksheet& h, const char* g12, const char* g13, const char* g14) {
    h.Range("G12").Formula(g12);
    h.Range("G13").Formula(g13);
    h.Range("G14").Formula(g14);
}

const bool kSolucion = RegistraSolucion(22, [](hoja::Application& app) {
    Llena(app.ActiveWorkbook().Sheets().Item("Calificaciones"), "=AVERAGE(D3:D27)", "=MAX(D3:D27)", "=MIN(D3:D27)");
});

std::function<void(BancoHoja&)> Celdas(std::vector<std::pair<std::string, std::string>> v) {
    // Cells that are not listed keep the scenario's content. That is why a case has to write an
    // empty text to G15 to remove its formula.
    return [v](BancoHoja& b) {
        for (const auto& [celda, texto] : v) Escribe(b, "Calificaciones", celda, texto);
    };
}

// These are the three right answers. A case swaps or drops one of them, so that its diagnosis can
// be tied to that cell.
const std::pair<std::string, std::string> kG12{"G12", "=AVERAGE(D3:D27)"}, kG13{"G13", "=MAX(D3:D27)"},
    kG14{"G14", "=MIN(D3:D27)"};

class Item022 : public ::testing::TestWithParam<Caso> {};
TEST_P(Item022, Califica) { Comprueba(22, GetParam()); }

INSTANTIATE_TEST_SUITE_P(
    Casos, Item022,
    ::testing::Values(
        // The scenario's own G15 is counted: untouched reads as a missing G12.
        Caso{"intacto", nullptr, 0, {"La celda G12 no contiene una formula. Se suspendió la revisión."}},
        Caso{"todo_vacio", Celdas({{"G15", ""}}), 0, {"Reactivo NO resuelto"}},
        Caso{"correcto", Celdas({kG12, kG13, kG14}), 1, {""}},
        Caso{"minusculas", Celdas({{"G12", "=average(d3:d27)"}, kG13, kG14}), 1, {""}},
        Caso{"g13_erronea_se_suspende", Celdas({kG12, {"G13", "=MAX(D3:D26)"}}), 0,
             {"La formula en la celda G13 (=MAX(D3:D26)) no es correcta. Se suspendió la revisión."}},
        Caso{"g14_constante", Celdas({kG12, kG13, {"G14", "5.5"}}), 0,
             {"La celda G14 no contiene una formula. Se suspendió la revisión."}},
        Caso{"g15_eliminada", Celdas({kG12, kG13, kG14, {"G15", ""}}), 0, {"Eliminó la formula de la celda G15."}},
        Caso{"g15_cambiada", Celdas({kG12, kG13, kG14, {"G15", "=STDEVP(D3:D27)"}}), 0,
             {"Modificó la formula en la celda G15 (=STDEVP(D3:D27))."}}),
    NombreCaso);

TEST(Item022Escrituras, LaFormulaDeConteoQuedaEnX1000DeLaHojaActiva) {
    BancoHoja b;
    b.Escenario(22);
    b.Califica(22, 1);
    auto x = b.Hoja("Calificaciones").Range("X1000");
    EXPECT_EQ(UCase(CStr(x.Formula())), "=COUNTA(G12:G15)");
    EXPECT_EQ(CDbl(x.Value()), 1.0);
}

}  // namespace
