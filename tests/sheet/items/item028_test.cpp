/*
 * Checks the grading of exercise 28, where the data on Sucursales has to be charted as an exploded
 * doughnut under the name Objetivo. The registered answer and the chart cases share one helper and
 * differ only in type and title. A wrong type and a wrong title are reported together, but a new
 * sheet under another name gets the diagnosis about the missing sheet.
 */
#include "sheet/prueba_hoja.hpp"

namespace {

using namespace prueba_hoja;

void Anillos(hoja::Application& app, long tipo, const char* titulo) {
    hoja::Workbook& l = app.ActiveWorkbook();
    hoja::Chart g = l.Charts().Add(l.Sheets().Item("Sucursales").Range("A3:B19"), tipo, "Objetivo");
    // In the Excel object model a chart has a title object only while HasTitle is true, so the
    // flag is set before the text is written.
    g.HasTitle(true);
    g.ChartTitle().Text(titulo);
}

const bool kSolucion = RegistraSolucion(
    28, [](hoja::Application& app) { Anillos(app, hoja::xlDoughnutExploded, "Objetivos Alcanzados"); });

class Item028 : public ::testing::TestWithParam<Caso> {};
TEST_P(Item028, Califica) { Comprueba(28, GetParam()); }

INSTANTIATE_TEST_SUITE_P(
    Casos, Item028,
    ::testing::Values(
        Caso{"intacto", nullptr, 0, {"Reactivo NO resuelto"}},
        Caso{"correcto", [](BancoHoja& b) { Anillos(b.App(), hoja::xlDoughnutExploded, "Objetivos Alcanzados"); }, 1,
             {""}},
        Caso{"anillo_sin_seccionar_y_otro_titulo",
             [](BancoHoja& b) { Anillos(b.App(), hoja::xlDoughnut, "Metas"); }, 0,
             {"El tipo de gráfico agregado no es Anillos Seccionados. El título del gráfico (Metas) no es el que se "
              "solicitó."}},
        Caso{"otra_hoja_sin_grafico",
             [](BancoHoja& b) { b.App().ActiveWorkbook().Sheets().Add().Name("Gráfica"); }, 0,
             {"No existe una hoja con el nombre Objetivo."}}),
    NombreCaso);

}  // namespace
