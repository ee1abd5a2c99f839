/*
 * Tests how item 65 grades the filter on the list EMPLEADOS!A2:E27, which must select by automatic
 * font colour. Filtro builds a closure that applies one filter, and the cases vary its column and
 * kind, remove the filters or rename the sheet. A last test checks which sheet and cell are active
 * after grading.
 */
#include "sheet/prueba_hoja.hpp"

namespace {

using namespace prueba_hoja;

const bool kSolucion = RegistraSolucion(65, [](hoja::Application& app) {
    app.ActiveWorkbook().Sheets().Item("EMPLEADOS").Range("A2:E27").AutoFilter(2, Variant(),
                                                                               hoja::xlFilterAutomaticFontColor);
});

std::function<void(BancoHoja&)> Filtro(long campo, long operador, Variant criterio = Variant()) {
    // AutoFilter takes the criterion before the operator; this helper puts it last so that it can
    // be omitted. The automatic font colour needs no criterion, while the other colour filters
    // pass a colour value, such as 255 for red.
    return [=](BancoHoja& b) { b.Hoja("EMPLEADOS").Range("A2:E27").AutoFilter(campo, criterio, operador); };
}

const char* const kOtroFiltro = "El filtro que aplicó no corresponde con el solicitado (Color de fuente Automático)";

class Item065 : public ::testing::TestWithParam<Caso> {};
TEST_P(Item065, DiagnosticoYPuntaje) { Comprueba(65, GetParam()); }

// Field numbers count from the left edge of A2:E27, so 2 is column B and 5 is column E. The
// automatic font colour passes in either.
INSTANTIATE_TEST_SUITE_P(
    Casos, Item065,
    ::testing::Values(
        Caso{"intacto", nullptr, 0, {"Reactivo NO resuelto"}},
        Caso{"color_de_fuente_automatico", Filtro(2, hoja::xlFilterAutomaticFontColor), 1, {""}},
        Caso{"automatico_en_la_ultima_columna", Filtro(5, hoja::xlFilterAutomaticFontColor), 1, {""}},
        Caso{"fuente_roja_en_la_ultima_columna", Filtro(5, hoja::xlFilterFontColor, Variant(255L)), 0,
             {kOtroFiltro}},
        Caso{"relleno_en_la_ultima_columna", Filtro(5, hoja::xlFilterCellColor, Variant(65535L)), 0, {kOtroFiltro}},
        // Columns without a criterion after the wrong one leave "untouched".
        Caso{"relleno_en_la_primera_columna", Filtro(1, hoja::xlFilterCellColor, Variant(65535L)), 0,
             {"Reactivo NO resuelto"}},
        // The automatic filter removed: no filter list is left to read.
        Caso{"filtro_quitado", [](BancoHoja& b) { b.Hoja("EMPLEADOS").AutoFilterMode(false); }, 0,
             {"Se eliminaron los filtros de la hoja de cálculo Empleados. Por lo tanto el ejercicio no se evalúa."}},
        Caso{"hoja_renombrada", [](BancoHoja& b) { b.Hoja("EMPLEADOS").Name("PERSONAL"); }, 0,
             {"No se encontró la hoja EMPLEADOS en el libro de trabajo actual."}}),
    NombreCaso);

TEST(Item065Hoja, QuedaActivaConA2Seleccionada) {
    BancoHoja b;
    b.Escenario(65);
    // In Excel a new sheet becomes the active one, so the checks below depend on grading to
    // activate EMPLEADOS again.
    b.App().Sheets().Add();
    b.Califica(65, 1);
    EXPECT_EQ(b.App().ActiveSheet().Name(), "EMPLEADOS");
    EXPECT_EQ(b.App().ActiveCell().Address(), "$A$2");
}

}  // namespace
