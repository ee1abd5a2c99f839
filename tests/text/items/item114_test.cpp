#include "text/items/ocho_tablas_prueba.hpp"

namespace {

using namespace prueba_texto;

const std::string kIntacto(textocal::kNoResuelto);

// Table 5 sorted, heading row kept, by column `columna` read as text or as
// dates, ascending.
std::function<void(BancoTexto&)> Ordena(long columna, long tipo, bool conEncabezado = false) {
    return [=](BancoTexto& b) { b.Documento().Tables().Item(5).Sort(!conEncabezado, columna, tipo); };
}

class Item114 : public ::testing::TestWithParam<Caso> {};
TEST_P(Item114, Califica) { Comprueba(114, GetParam()); }

INSTANTIATE_TEST_SUITE_P(
    Casos, Item114,
    CasosDe(114, {
        Caso{"intacto", {}, 0, {kIntacto}},
        Caso{"por_fecha_como_texto", Ordena(3, texto::wdSortFieldAlphanumeric), 1, {""}},
        Caso{"por_fecha_como_fecha", Ordena(3, texto::wdSortFieldDate), 1, {""}},
        Caso{"por_capital", Ordena(2, texto::wdSortFieldAlphanumeric), 0,
             {"No ordenó la tabla de acuerdo a lo solicitado."}},
        // The heading row, sorted with the rest, goes after the dates.
        Caso{"con_el_encabezado", Ordena(3, texto::wdSortFieldAlphanumeric, true), 0,
             {"No ordenó la tabla de acuerdo a lo solicitado."}},
        Caso{"en_mayusculas_sin_ordenar", CambiaCelda(5, 2, 1, "ARGENTINA"), 0, {kIntacto}},
        Caso{"sin_tablas", ConTablas(0), 0, {"No hay ninguna tabla en el documento."}},
        Caso{"siete_tablas", ConTablas(7), 0, {"Eliminó (1 tabla(s) del documento."}}}),
    NombreCaso);

// What the preparation leaves: table 5 back in the scenario's own order
// (its first column), the snapshot of the order asked for different from it.
TEST(Item114Escenario, LaPreparacionDejaLaTablaComoEstaba) {
    BancoTexto b;
    b.Escenario(114);
    const texto::Table t = b.Documento().Tables().Item(5);
    ASSERT_EQ(t.Rows().Count(), 9);
    const auto& tablas = b.Tablas();
    for (long r = 1; r <= 9; ++r)
        for (long c = 1; c <= 4; ++c)
            EXPECT_EQ(t.Cell(r, c).Range().Text(), tablas.TablaOriginal[r][c]) << r << "," << c;
    EXPECT_EQ(tablas.TablaOrdenada[1][3], "Fecha de independencia\r\a");
    EXPECT_EQ(tablas.TablaOrdenada[2][1], "Haití\r\a");
    EXPECT_EQ(tablas.TablaOrdenada[9][1], "República Dominicana\r\a");
}

}  // namespace
