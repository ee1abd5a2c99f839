// Item 38: the list of slide 3 in two columns 1.3 cm apart.
#include "slides/prueba_diapo.hpp"

namespace {

using namespace prueba_diapo;

// The list of slide 3 set in `n` columns `cm` apart (no spacing written when negative).
std::function<void(BancoDiapo&)> Columnas(long n, double cm = -1) {
    return [=](BancoDiapo& b) {
        diapo::TextColumn2 c = b.Presentacion().Slides().Item(3).Shapes().Item(2).TextFrame2().Column();
        c.Number(n);
        // Spacing is set in points, 72 / 2.54 = 28.34646 to the centimetre, so 1.3 cm gives about
        // 36.85. Zero is still written; only a negative `cm` skips the call, and the spacing is
        // then reported as 0.
        if (cm >= 0) c.Spacing(cm * 28.34646);
    };
}

const Caso kCasos[] = {
    {"intacto",
     nullptr,
     0,
     {"Ejercicio sin resolver: Las acciones realizadas no se aproximan a la respuesta esperada"}},
    {"dos_a_1_3_cm", Columnas(2, 1.3), 1, {""}},
    // What the editor writes for 1.3 cm: 468000 EMU.
    {"dos_a_468000_emu", Columnas(2, 468000.0 / 360000), 1, {""}},
    {"dos_a_1_26_cm", Columnas(2, 1.26), 1, {""}},
    {"dos_a_1_34_cm", Columnas(2, 1.34), 1, {""}},
    {"dos_a_1_cm", Columnas(2, 1), 0, {"El espacio entre las columnas (1 ) no corresponde a 1.3 cm"}},
    {"dos_a_1_24_cm", Columnas(2, 1.24), 0, {"El espacio entre las columnas (1.2 ) no corresponde a 1.3 cm"}},
    {"dos_a_1_36_cm", Columnas(2, 1.36), 0, {"El espacio entre las columnas (1.4 ) no corresponde a 1.3 cm"}},
    {"dos_sin_espacio", Columnas(2), 0, {"El espacio entre las columnas (0 ) no corresponde a 1.3 cm"}},
    {"tres_a_1_3_cm", Columnas(3, 1.3), 0, {"Formateó el texto en viñetas en 3 columnas, en lugar de 2"}},
    {"titulo_cambiado",
     [](BancoDiapo& b) {
         // Columns and spacing are right, so only the changed title can cost the point.
         Columnas(2, 1.3)(b);
         b.Presentacion().Slides().Item(3).Shapes().Item(1).TextFrame().TextRange().Text("Factores clave");
     },
     0,
     {"La diapositiva 3 no corresponde con la diapositiva FACTORES."}},
    {"lista_borrada",
     [](BancoDiapo& b) { b.Presentacion().Slides().Item(3).Shapes().Item(2).Delete(); },
     0,
     {"No fue posible evaluar el ejercicio: la presentación ya no contiene los elementos sobre los que trabaja la "
      "tarea."},
     {"CalificaReactivo"}},
};

class Item038 : public ::testing::TestWithParam<Caso> {};
TEST_P(Item038, Califica) { Comprueba(38, GetParam()); }
// gtest takes only unique test names made of letters, digits and underscores, a form the table's
// names keep, as in dos_a_1_3_cm.
INSTANTIATE_TEST_SUITE_P(Casos, Item038, CasosDe(38, kCasos), NombreCaso);

}  // namespace
