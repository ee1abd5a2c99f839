/*
 * Grades item 41, which asks for red tabs on the sheets Baile and Respaldo, against a table of
 * candidate actions. Each case pairs an action on the workbook with the score and diagnosis it
 * must give. The test wraps that action so the tabs get their starting colours first, then passes
 * the wrapped case to Comprueba.
 */
#include "sheet/prueba_hoja.hpp"

namespace {

using namespace prueba_hoja;

// The engine's preparation when it opens the item.
void Prepara(hoja::Application& app) {
    // Neither starting colour is 3, the index the passing case sets, so a tab left alone differs
    // from a red one.
    app.ActiveWorkbook().Sheets().Item(1).Tab().ColorIndex(51);
    app.ActiveWorkbook().Sheets().Item(2).Tab().ColorIndex(35);
}

// Palette index for each tab; 0 leaves the tab as prepared.
std::function<void(BancoHoja&)> Colores(long baile, long respaldo) {
    return [baile, respaldo](BancoHoja& b) {
        // xlNone is not zero, so sin_color does apply it and gets the "no es rojo" text instead of
        // "No cambió".
        if (baile) b.Hoja("Baile").Tab().ColorIndex(baile);
        if (respaldo) b.Hoja("Respaldo").Tab().ColorIndex(respaldo);
    };
}

void Resuelve(hoja::Application& app) {
    app.ActiveWorkbook().Sheets().Item("Baile").Tab().ColorIndex(3);
    app.ActiveWorkbook().Sheets().Item("Respaldo").Tab().ColorIndex(3);
}
const bool kSolucion = RegistraSolucion(41, &Resuelve);

class Item041 : public ::testing::TestWithParam<Caso> {};

TEST_P(Item041, Califica) {
    const Caso& k = GetParam();
    Comprueba(41, Caso{k.nombre,
                       [&k](BancoHoja& b) {
                           // Runs for intacto too, whose action is empty; calling an empty
                           // std::function would throw, hence the test before the call.
                           Prepara(b.App());
                           if (k.trabajo) k.trabajo(b);
                       },
                       k.puntaje, k.diagnosticos});
}

INSTANTIATE_TEST_SUITE_P(
    Casos, Item041,
    ::testing::Values(
        Caso{"intacto", nullptr, 0, {"Reactivo NO resuelto"}},
        Caso{"ambas_rojas", Colores(3, 3), 1, {""}},
        Caso{"rojo_por_rgb",
             [](BancoHoja& b) {
                 // Red is the low byte of the colour value, so 255 is pure red; 250 is slightly
                 // darker and must still pass.
                 b.Hoja("Baile").Tab().Color(255);
                 b.Hoja("Respaldo").Tab().Color(250);
             },
             1, {""}},
        // The names count only for the untouched test.
        Caso{"rojas_y_renombradas",
             [](BancoHoja& b) {
                 // Painting comes before renaming because Colores finds the sheet by the name
                 // Baile.
                 Colores(3, 3)(b);
                 b.Hoja("Baile").Name("Cursos");
             },
             1, {""}},
        Caso{"solo_la_segunda", Colores(0, 3), 0, {"No cambió el color de la etiqueta de la hoja Baile."}},
        Caso{"primera_azul", Colores(5, 3), 0, {"El color de la etiqueta de la hoja Baile no es rojo."}},
        Caso{"solo_la_primera", Colores(3, 0), 0, {"No cambió el color de la etiqueta de la hoja Respaldo."}},
        Caso{"segunda_verde", Colores(3, 10), 0, {"El color de la etiqueta de la hoja Respaldo no es rojo."}},
        Caso{"sin_color",
             [](BancoHoja& b) { Colores(hoja::xlNone, hoja::xlNone)(b); }, 0,
             {"El color de la etiqueta de la hoja Baile no es rojo. El color de la etiqueta de la hoja Respaldo no "
              "es rojo."}},
        Caso{"renombradas_sin_color", [](BancoHoja& b) { b.Hoja("Respaldo").Name("Notas"); }, 0,
             {"No cambió el color de la etiqueta de la hoja Baile. No cambió el color de la etiqueta de la hoja "
              "Respaldo."}}),
    NombreCaso);

}  // namespace
