/*
 * Checks item 16, which asks for a 3-D pie of A3:B12 from Ventas on a chart sheet with a given
 * name and title. HojaDeGrafico builds such a sheet; Grafico wraps it as the work of a case, and
 * the registered solution calls it directly. The cases change the chart's traits or put it
 * elsewhere and compare the diagnosis, in which several faults are joined into one text. A last
 * test grades a chart that cannot be evaluated.
 */
#include "sheet/prueba_hoja.hpp"

namespace {

using namespace prueba_hoja;

// A chart sheet over `rango` of the data sheet; an empty title leaves the
// chart without one.
hoja::Chart HojaDeGrafico(hoja::Application& app, const char* datos, const char* rango, long tipo,
                          const char* nombre, const char* titulo) {
    hoja::Workbook& l = app.ActiveWorkbook();
    hoja::Chart g = l.Charts().Add(l.Sheets().Item(datos).Range(rango), tipo, nombre);
    // The title is dereferenced, so it must not be null; pass an empty text for none. HasTitle is
    // set first so that there is a title to take the text.
    if (*titulo) {
        g.HasTitle(true);
        g.ChartTitle().Text(titulo);
    }
    return g;
}

std::function<void(BancoHoja&)> Grafico(const char* rango, long tipo, const char* nombre, const char* titulo) {
    // Just the pointers are copied, so the texts must outlive the test run, as the string literals
    // passed by the cases do.
    return [=](BancoHoja& b) { HojaDeGrafico(b.App(), "Ventas", rango, tipo, nombre, titulo); };
}

const bool kSolucion = RegistraSolucion(16, [](hoja::Application& app) {
    HojaDeGrafico(app, "Ventas", "A3:B12", hoja::xl3DPie, "Gráfico circular", "% Automóviles");
});

class Item016 : public ::testing::TestWithParam<Caso> {};
TEST_P(Item016, Califica) { Comprueba(16, GetParam()); }

// Sheet name and chart title are compared without regard to case. The messages separate a chart
// embedded in the data sheet, a new sheet with another name, and a worksheet that has the right
// name but holds no chart.
INSTANTIATE_TEST_SUITE_P(
    Casos, Item016,
    ::testing::Values(
        Caso{"intacto", nullptr, 0, {"Reactivo NO resuelto"}},
        Caso{"correcto", Grafico("A3:B12", hoja::xl3DPie, "Gráfico circular", "% Automóviles"), 1, {""}},
        Caso{"sin_distinguir_mayusculas", Grafico("A3:B12", hoja::xl3DPie, "GRÁFICO CIRCULAR", "% automóviles"), 1,
             {""}},
        Caso{"incrustado",
             [](BancoHoja& b) {
                 hoja::Worksheet& h = b.Hoja("Ventas");
                 h.ChartObjects().Add(h.Range("A3:B12"), hoja::xl3DPie, 200, 20, 300, 200);
             },
             0, {"Agregó el gráfico pero no en una hoja nueva."}},
        Caso{"otra_hoja_sin_grafico",
             [](BancoHoja& b) { b.App().ActiveWorkbook().Sheets().Add().Name("Resumen"); }, 0,
             {"No existe una hoja con el nombre Gráfico circular."}},
        Caso{"hoja_de_calculo_con_el_nombre",
             [](BancoHoja& b) { b.App().ActiveWorkbook().Sheets().Add().Name("Gráfico circular"); }, 0,
             {"No existe un gráfico en este libro."}},
        Caso{"tipo_y_sin_titulo", Grafico("A3:B12", hoja::xlPie, "Gráfico circular", ""), 0,
             {"El tipo de gráfico agregado no es circular 3D. El gráfico no contiene un título."}},
        Caso{"datos_incompletos", Grafico("A3:B8", hoja::xl3DPie, "Gráfico circular", "% Automóviles"), 0,
             {"El origen de datos del gráfico no es correcto."}},
        Caso{"otro_titulo", Grafico("A3:B12", hoja::xl3DPie, "Gráfico circular", "Ventas 2024"), 0,
             {"El título del gráfico (Ventas 2024) no es el que se solicitó"}},
        // Two chart sheets: the first one is read, whatever its name.
        Caso{"lee_la_primera_hoja_de_grafico",
             [](BancoHoja& b) {
                 HojaDeGrafico(b.App(), "Ventas", "A3:B12", hoja::xlColumnClustered, "Columnas", "% Automóviles");
                 HojaDeGrafico(b.App(), "Ventas", "A3:B12", hoja::xl3DPie, "Gráfico circular", "% Automóviles");
                 // The case depends on the wrong chart being first by index, so this confirms the
                 // order in which the two were added. A failed ASSERT returns from this lambda
                 // only, not from the test.
                 ASSERT_EQ(b.App().ActiveWorkbook().Charts().Item(1L).Name(), "Columnas");
             },
             0, {"El tipo de gráfico agregado no es circular 3D. El origen de datos del gráfico no es correcto."}}),
    NombreCaso);

// A chart sheet whose chart has no legend cannot be graded: logged, stored as wrong.
TEST(Item016Falla, GraficoSinLeyenda) {
    BancoHoja b;
    b.Escenario(16);
    // The returned Chart still stands for the one in the workbook, so turning the legend off here
    // reaches the grading. Everything else matches the accepted answer, which leaves the legend as
    // the single cause.
    HojaDeGrafico(b.App(), "Ventas", "A3:B12", hoja::xl3DPie, "Gráfico circular", "% Automóviles").HasLegend(false);
    auto r = b.Califica(16, 1);
    ASSERT_EQ(r.filas.size(), 1u);
    EXPECT_EQ(r.Diagnostico(), Trim(hojacal::kNoEvaluable));
    EXPECT_EQ(r.bitacora.size(), 1u);
}

}  // namespace
