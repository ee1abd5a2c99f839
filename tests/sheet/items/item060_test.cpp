/*
 * Tests how item 60 grades the chart DRAMA, which must carry chart style 32 and be the one chart
 * in the workbook. The cases vary the style, the chart's name and the number of charts. A
 * different name or a second chart means that the item is not evaluated.
 */
#include "office/sheet/graficos.hpp"
#include "sheet/prueba_hoja.hpp"

namespace {

using namespace prueba_hoja;

const bool kSolucion = RegistraSolucion(60, [](hoja::Application& app) {
    app.ActiveWorkbook().Charts().Item("DRAMA").ChartStyle(32);
});

std::function<void(BancoHoja&)> Estilo(long n) {
    return [n](BancoHoja& b) { b.App().ActiveWorkbook().Charts().Item("DRAMA").ChartStyle(n); };
}

class Item060 : public ::testing::TestWithParam<Caso> {};
TEST_P(Item060, Califica) { Comprueba(60, GetParam()); }

INSTANTIATE_TEST_SUITE_P(
    Casos, Item060,
    ::testing::Values(
        Caso{"intacto", nullptr, 0, {"Reactivo NO resuelto"}},
        Caso{"estilo_32", Estilo(32), 1, {""}},
        Caso{"estilo_26", Estilo(26), 0,
             {"Aplico el Estilo 26 al gráfico DRAMA en lugar de aplicar el Estilo 32."}},
        Caso{"nombre_en_minusculas",
             [](BancoHoja& b) {
                 b.App().ActiveWorkbook().Sheets().Item("DRAMA").Name("Drama");
                 // Fetched by position, since the sheet has just been renamed. The full score
                 // shows that Drama is accepted for DRAMA, so the case of the name does not
                 // matter.
                 b.App().ActiveWorkbook().Charts().Item(1).ChartStyle(32);
             },
             1, {""}},
        Caso{"otro_nombre", [](BancoHoja& b) { b.App().ActiveWorkbook().Sheets().Item("DRAMA").Name("Comedia"); },
             0,
             {"El gráfico (COMEDIA) en el libro de trabajo actual no corresponde con el esperado denominado "
              "DRAMA, por lo tanto este ejercicio no se evalúa."}},
        Caso{"dos_graficos",
             [](BancoHoja& b) {
                 auto& libro = b.App().ActiveWorkbook();
                 libro.Charts().Add(libro.Sheets().Item("Taquilla").Range("A3:B8"), hoja::xlPie);
                 // DRAMA gets the right style on purpose: the zero score then comes from the
                 // second chart alone.
                 libro.Charts().Item("DRAMA").ChartStyle(32);
             },
             0,
             {"Existen (2) gráficos en el libro de trabajo actual, por lo tanto este ejercicio no se evalúa."}}),
    NombreCaso);

}  // namespace
