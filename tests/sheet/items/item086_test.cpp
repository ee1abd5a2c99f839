/*
 * Tests item 86, which asks for the two pictures of the active sheet to be grouped. The cases go
 * through Comprueba and change how many pictures exist and how many of them end up in the group.
 */
#include "office/sheet/formas.hpp"
#include "scenarios/lamina_png.hpp"
#include "sheet/prueba_hoja.hpp"

namespace {

using namespace prueba_hoja;
using namespace tervoxa::escenarios;

// Takes the application, not the bench, so that the registered solution and the passing case run
// the same code.
void Agrupa(hoja::Application& app) { app.ActiveSheet().Shapes().Group({"Picture 1", "Picture 2"}); }

void OtraImagen(BancoHoja& b) {
    // The name matters: tres_agrupadas refers to this picture by it when grouping. Left ungrouped,
    // it gives the case with three loose pictures.
    lamina::Coloca(b.App().ActiveSheet(), lamina::Png(20, 20, 0xFF0000, 0x00FF00, 0x0000FF), "Picture 3", 10, 200);
}

const bool kSolucion = RegistraSolucion(86, Agrupa);

class Item086 : public ::testing::TestWithParam<Caso> {};
TEST_P(Item086, Califica) { Comprueba(86, GetParam()); }

INSTANTIATE_TEST_SUITE_P(
    Casos, Item086,
    ::testing::Values(
        Caso{"intacto", nullptr, 0, {"Reactivo NO resuelto"}},
        Caso{"agrupadas", [](BancoHoja& b) { Agrupa(b.App()); }, 1, {""}},
        Caso{"tres_agrupadas",
             [](BancoHoja& b) {
                 OtraImagen(b);
                 b.App().ActiveSheet().Shapes().Group({"Picture 1", "Picture 2", "Picture 3"});
             },
             0, {"El objeto agrupado contiene más de 2 imágenes (3)."}},
        Caso{"una_borrada", [](BancoHoja& b) { b.App().ActiveSheet().Shapes().Item(1).Delete(); }, 0,
             {"No agrupó las imágenes."}},
        Caso{"sin_imagenes",
             [](BancoHoja& b) {
                 // Index 1 is deleted twice because the remaining picture moves down to place 1
                 // after the first call.
                 b.App().ActiveSheet().Shapes().Item(1).Delete();
                 b.App().ActiveSheet().Shapes().Item(1).Delete();
             },
             0, {"No existe ninguna imagen en el libro de trabajo actual. Se suspendió el análisis."}},
        Caso{"tres_imagenes", OtraImagen, 0, {"Existen (3) imagenes por lo tanto este inciso no se evalúa."}}),
    NombreCaso);

}  // namespace
