/*
 * Checks the grading of item 79, which wants the categories of the chart Gráfico1 in reverse order
 * and its value axis without decimals. Ejes makes either change or both, and serves the solution
 * as well as the cases built by Con. The last two cases do the work properly and then rename the
 * chart's sheet or add another chart, which stops the grading.
 */
#include "office/sheet/graficos.hpp"
#include "sheet/prueba_hoja.hpp"

namespace {

using namespace prueba_hoja;

// The four sections apply to positive numbers, negative numbers, zero and text. None shows
// decimals, and zero is printed as a dash.
const std::string kFormato9 = "_(* #,##0_);_(* (#,##0);_(* \"-\"_);_(@_)";

// Reverses the categories (or not) and sets the value axis's format ("" keeps it).
void Ejes(hoja::Application& app, bool inverso, const std::string& formato) {
    hoja::Chart g = app.ActiveWorkbook().Charts().Item("Gráfico1");
    // When `inverso` is false the axis is left alone, not set back to normal order.
    if (inverso) g.Axes(hoja::xlCategory).ReversePlotOrder(true);
    if (!formato.empty()) g.Axes(hoja::xlValue).TickLabels().NumberFormat(formato);
}

std::function<void(BancoHoja&)> Con(bool inverso, std::string formato) {
    return [=](BancoHoja& b) { Ejes(b.App(), inverso, formato); };
}

const bool kSolucion = RegistraSolucion(79, [](hoja::Application& app) { Ejes(app, true, kFormato9); });

const std::string kSinDecimales =
    "No modificó el eje de valores para que los números se presenten con cero dígitos decimales.";

class Item079 : public ::testing::TestWithParam<Caso> {};
TEST_P(Item079, Califica) { Comprueba(79, GetParam()); }

// Several formats earn the point, General among them, while keeping the chart's own format does
// not. Without the reversal, the format "0" alone is judged as no work at all, but kFormato9 alone
// gets the message about the category axis.
INSTANTIATE_TEST_SUITE_P(
    Casos, Item079,
    ::testing::Values(
        Caso{"intacto", nullptr, 0, {"Reactivo NO resuelto"}},
        Caso{"inverso_formato_9", Con(true, kFormato9), 1, {""}},
        Caso{"inverso_general", Con(true, "General"), 1, {""}},
        Caso{"inverso_rojo", Con(true, "#,##0_);[Red](#,##0)"), 1, {""}},
        Caso{"inverso_con_decimales", Con(true, ""), 0, {kSinDecimales}},
        Caso{"inverso_dos_decimales", Con(true, "0.00"), 0, {kSinDecimales}},
        Caso{"solo_formato_0", Con(false, "0"), 0, {"Reactivo NO resuelto"}},
        Caso{"solo_formato_9", Con(false, kFormato9), 0,
             {"No modificó la escala del eje de categorías de manera que las categorías aparezcan en el orden "
              "inverso."}},
        Caso{"hoja_renombrada",
             [](BancoHoja& b) {
                 // Must precede the renaming, since Ejes looks the chart up as Gráfico1.
                 Ejes(b.App(), true, kFormato9);
                 b.App().ActiveWorkbook().Sheets().Item("Gráfico1").Name("Ventas gráfico");
             },
             0, {"No existe la hoja de calculo Gráfico1 por lo tanto el ejercicio no se evalúa."}},
        Caso{"dos_graficos",
             [](BancoHoja& b) {
                 auto& libro = b.App().ActiveWorkbook();
                 Ejes(b.App(), true, kFormato9);
                 // Added after the work is complete, so the 0 is owed to the count of two charts.
                 libro.Charts().Add(libro.Sheets().Item("Ventas").Range("A3:B7"), hoja::xlColumnClustered);
             },
             0, {"Existen (2) gráficos en el libro de trabajo por lo que el ejecicio no se evalúa."}}),
    NombreCaso);

}  // namespace
