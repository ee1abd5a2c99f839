/*
 * Checks the grading of item 81, which asks for a table over B5:G14 of the sheet Ventas. Tablas
 * creates one table for each range given, and the cases differ only in those ranges. A single
 * table must match the range exactly, and more than one is reported by number.
 */
#include "sheet/prueba_hoja.hpp"

namespace {

using namespace prueba_hoja;

std::function<void(BancoHoja&)> Tablas(std::vector<std::string> rangos) {
    return [rangos](BancoHoja& b) {
        hoja::Worksheet& h = b.Hoja("Ventas");
        for (const auto& r : rangos) h.ListObjects().Add(h.Range(r));
    };
}

const bool kSolucion = RegistraSolucion(81, [](hoja::Application& app) {
    hoja::Worksheet& h = app.ActiveSheet();
    h.ListObjects().Add(h.Range("B5:G14"));
});

class Item081 : public ::testing::TestWithParam<Caso> {};
TEST_P(Item081, DiagnosticoYPuntaje) { Comprueba(81, GetParam()); }

// B5:G9 and B10:G14 together cover the right cells, yet the message is about having two tables and
// not about the range. One row too many or one column too few is enough to miss the point.
INSTANTIATE_TEST_SUITE_P(
    Casos, Item081,
    ::testing::Values(Caso{"intacto", nullptr, 0, {"Reactivo NO resuelto"}},
                      Caso{"tabla_en_b5_g14", Tablas({"B5:G14"}), 1, {""}},
                      Caso{"una_fila_de_mas", Tablas({"B5:G15"}), 0,
                           {"La lista no fue creada utilizando el rango correcto."}},
                      Caso{"sin_la_columna_total", Tablas({"B5:F14"}), 0,
                           {"La lista no fue creada utilizando el rango correcto."}},
                      Caso{"dos_tablas", Tablas({"B5:G9", "B10:G14"}), 0,
                           {"Existen (2) Listas en la hoja de cálculo."}}),
    NombreCaso);

}  // namespace
