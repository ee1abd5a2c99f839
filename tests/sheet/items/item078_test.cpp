/*
 * Checks the grading of item 78, a pie chart whose slices must be labelled with the years 1997 to
 * 2001 and whose first slice alone must be pulled out. Trabaja does both jobs, and the solution,
 * Con and ConLista all go through it. Other cases change the chart type, the sheet name or the
 * number of charts. A last test looks at the cells that grading itself writes.
 */
#include "office/sheet/graficos.hpp"
#include "sheet/prueba_hoja.hpp"

namespace {

using namespace prueba_hoja;

hoja::Chart Pastel(hoja::Application& app) { return app.ActiveWorkbook().Charts().Item(1); }

// Labels the slices with the cells `rango` of the data sheet and pulls out
// the slices listed (1-based).
void Trabaja(hoja::Application& app, const std::string& rango, std::vector<long> seccionados) {
    hoja::Series s = Pastel(app).SeriesCollection(1);
    // An empty `rango` keeps the labels the series already has; ConLista relies on this.
    if (!rango.empty()) s.XValues(app.ActiveWorkbook().Sheets().Item("Estadisticas de vehículos").Range(rango));
    // Slices not listed are left as they are, so an empty list pulls none out.
    for (long k : seccionados) s.Points().Item(k).Explosion(25);
}

std::function<void(BancoHoja&)> Con(std::string rango, std::vector<long> seccionados) {
    return [=](BancoHoja& b) { Trabaja(b.App(), rango, seccionados); };
}

// Labels typed in as a list instead of taken from the cells.
std::function<void(BancoHoja&)> ConLista(std::vector<Variant> rotulos, std::vector<long> seccionados) {
    return [=](BancoHoja& b) {
        Pastel(b.App()).SeriesCollection(1).XValues(rotulos);
        // The empty range keeps Trabaja from replacing the labels just typed in.
        Trabaja(b.App(), "", seccionados);
    };
}

const bool kSolucion = RegistraSolucion(78, [](hoja::Application& app) { Trabaja(app, "A4:A8", {1}); });

class Item078 : public ::testing::TestWithParam<Caso> {};
TEST_P(Item078, Califica) { Comprueba(78, GetParam()); }

// Slice k stands for the year 1996 + k, so pulling out slice 3 is reported as 1999, and 2005 in
// third place is compared with 1999. Years typed as text are accepted like those taken from the
// cells. With no labels assigned, the first slice reads as 1.
INSTANTIATE_TEST_SUITE_P(
    Casos, Item078,
    ::testing::Values(
        Caso{"intacto", nullptr, 0, {"Reactivo NO resuelto"}},
        Caso{"anios_y_1997_seccionado", Con("A4:A8", {1}), 1, {""}},
        Caso{"anios_como_texto", ConLista({"1997", "1998", "1999", "2000", "2001"}, {1}), 1, {""}},
        Caso{"anios_sin_seccionar", Con("A4:A8", {}), 0, {"El sector 1997 no fué seccionado."}},
        Caso{"dos_sectores_seccionados", Con("A4:A8", {1, 3}), 0,
             {"El sector (1999) fué seccionado lo cual es incorrecto. Se suspendió el análisis."}},
        Caso{"rotulos_de_texto", ConLista({"A", "B", "C", "D", "E"}, {1}), 0,
             {"El rótulo del sector 1 (A) no corresponde con el valor esperado (1997). Se suspendió el análisis."}},
        Caso{"solo_seccionado", Con("", {1}), 0,
             {"No asignó rótulos a la leyenda del gráfico. El rótulo del sector 1 (1) no corresponde con el valor "
              "esperado (1997). Se suspendió el análisis."}},
        Caso{"otros_numeros", ConLista({1997, 1998, 2005, 2000, 2001}, {1}), 0,
             {"No asignó rótulos a la leyenda del gráfico. El rótulo del sector 3 (2005) no corresponde con el valor "
              "esperado (1999). Se suspendió el análisis."}},
        Caso{"grafico_de_columnas",
             [](BancoHoja& b) { Pastel(b.App()).ChartType(hoja::xlColumnClustered); }, 0,
             {"El tipo de la gráfica no es el original."}},
        Caso{"hoja_renombrada",
             [](BancoHoja& b) {
                 // Comes before the renaming because Trabaja finds the sheet by its old name. With
                 // the work done correctly, the 0 can only come from the new name.
                 Trabaja(b.App(), "A4:A8", {1});
                 b.App().ActiveWorkbook().Sheets().Item("Estadisticas de vehículos").Name("Vehículos");
             },
             0, {"No existe una hoja llamada Estadisticas de vehículos."}},
        Caso{"dos_graficos",
             [](BancoHoja& b) {
                 auto& libro = b.App().ActiveWorkbook();
                 // The second pie is reported although the first was left untouched, so the number
                 // of charts outranks the verdict for an unsolved item.
                 libro.Charts().Add(libro.Sheets().Item("Estadisticas de vehículos").Range("B4:B8"), hoja::xlPie);
             },
             0, {"Existen (2) gráficos en el libro actual, por lo tanto el ejercicio no se evalúa."}},
        // More slices than the five years.
        Caso{"seis_sectores",
             [](BancoHoja& b) {
                 auto& h = b.App().ActiveWorkbook().Sheets().Item("Estadisticas de vehículos");
                 // A4:A9 has six cells, one more than the years, and that alone makes the grader
                 // count six slices.
                 Pastel(b.App()).SeriesCollection(1).XValues(h.Range("A4:A9"));
             },
             0, {"El gráfico tiene (6) sectores en lugar de los 5 originales. Se suspendió el análisis."}}),
    NombreCaso);

// The grader leaves the chart's categories below the data.
TEST(Item078Escrituras, CategoriasEnA201) {
    BancoHoja b;
    b.Escenario(78);
    Trabaja(b.App(), "A4:A8", {1});
    // The result is dropped: this test is only about what grading leaves on the sheet.
    b.Califica(78, 1);
    auto& h = b.App().ActiveSheet();
    // Makes sure the cells read next belong to the data sheet.
    EXPECT_EQ(h.Name(), "Estadisticas de vehículos");
    EXPECT_EQ(CStr(h.Range("A201").Value()), "1997");
    // Five categories, one to a row from 201, put the last in row 205. CStr lets the comparison
    // hold for numbers and for text.
    EXPECT_EQ(CStr(h.Range("A205").Value()), "2001");
}

}  // namespace
