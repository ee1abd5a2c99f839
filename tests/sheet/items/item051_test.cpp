/*
 * Grades item 51, where the window on Ventas must be split between rows 7 and 8 with the lower
 * pane starting at row 51. Divide makes the split for the solution, the table of cases and the
 * saved-file test alike. The cases vary the rows, the columns and the scroll position, and one
 * freezes panes instead of splitting.
 */
#include "sheet/prueba_hoja.hpp"

namespace {

using namespace prueba_hoja;

// Splits the active sheets window `filas` rows down and `columnas` columns
// across, as dragging the split bars does, and scrolls the lower pane to
// `primera` (0: where the split leaves it).
void Divide(hoja::Application& app, long filas, long columnas, long primera) {
    hoja::Window w = app.ActiveWindow();
    // A count of 0 leaves that direction unsplit. The diagnoses name the count and the next
    // number, so 5 rows read as (5 y 6).
    if (filas > 0) w.SplitRow(filas);
    if (columnas > 0) w.SplitColumn(columnas);
    // The split has to exist before its panes can be addressed. With columns there are four panes
    // and the lower left is number 3; with rows alone there are two and the lower is number 2.
    if (primera > 0) w.Panes(columnas > 0 ? 3 : 2).ScrollRow(primera);
}

std::function<void(BancoHoja&)> Division(long filas, long columnas, long primera) {
    return [=](BancoHoja& b) { Divide(b.App(), filas, columnas, primera); };
}

const bool kSolucion = RegistraSolucion(51, [](hoja::Application& app) {
    // Divide works on the active window, so Ventas must be in front first.
    app.ActiveWorkbook().Sheets().Item("Ventas").Activate();
    Divide(app, 7, 0, 51);
});

class Item051 : public ::testing::TestWithParam<Caso> {};
TEST_P(Item051, Califica) { Comprueba(51, GetParam()); }

INSTANTIATE_TEST_SUITE_P(
    Casos, Item051,
    ::testing::Values(
        Caso{"intacto", nullptr, 0, {"Reactivo NO resuelto"}},
        Caso{"filas_7_y_8_desde_51", Division(7, 0, 51), 1, {""}},
        Caso{"panel_inferior_sin_desplazar", Division(7, 0, 0), 0,
             {"Dividió la ventana entre las filas 7 y 8 pero estableció la fila (8) como la primer fila del "
              "panel inferior en lugar de la fila 51"}},
        Caso{"panel_inferior_desde_40", Division(7, 0, 40), 0,
             {"Dividió la ventana entre las filas 7 y 8 pero estableció la fila (40) como la primer fila del "
              "panel inferior en lugar de la fila 51"}},
        Caso{"filas_5_y_6_columnas_b_y_c", Division(5, 2, 51), 0,
             {"Dividió la ventana entre las filas (5 y 6) en lugar de las filas 7 y 8 Dividió la ventana en "
              "forma vertical entre las columnas (2 y 3) lo cual es incorrecto"}},
        Caso{"solo_vertical", Division(0, 3, 0), 0,
             {"Dividió la ventana entre las filas (0 y 1) en lugar de las filas 7 y 8 Dividió la ventana en "
              "forma vertical entre las columnas (3 y 4) lo cual es incorrecto"}},
        Caso{"filas_correctas_y_columnas", Division(7, 1, 51), 0,
             {"Dividió la ventana en forma vertical entre las columnas (1 y 2) lo cual es incorrecto"}},
        Caso{"inmovilizada_en_fila_8",
             [](BancoHoja& b) {
                 // Freezing at A8 holds rows 1 to 7 and no column, so the lower part starts at row
                 // 8 and is graded like a split that was never scrolled.
                 b.App().Range("A8").Select();
                 b.App().ActiveWindow().FreezePanes(true);
             },
             0,
             {"Dividió la ventana entre las filas 7 y 8 pero estableció la fila (8) como la primer fila del "
              "panel inferior en lugar de la fila 51"}}),
    NombreCaso);

// The split is read from the sheet as a saved file carries it.
TEST(Item051Archivo, LaDivisionGuardadaSeLeeIgual) {
    BancoHoja b;
    b.Escenario(51);
    Divide(b.App(), 7, 0, 51);
    const fs::path ruta = b.Guarda("reabierto.xlsx");
    BancoHoja otro;
    // This bench gets no scenario, so the split it grades can come only from the saved file.
    otro.Abre(ruta);
    auto r = otro.Califica(51, 1);
    EXPECT_EQ(r.puntaje, 1);
    EXPECT_EQ(r.Diagnostico(), "");
}

}  // namespace
