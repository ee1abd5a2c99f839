// Item 44: the table style "Estilo medio 1 - Énfasis 3" on the table of
// slide 4.
#include "slides/prueba_diapo.hpp"

namespace {

using namespace prueba_diapo;

constexpr std::string_view kMedio1Enfasis3 = "{1FECB4D8-DB02-4DC6-A0A2-4F2EBAE1DC90}";
constexpr std::string_view kMedio2Enfasis3 = "{F5AB1C69-6EDB-4FF4-983F-18BD219EF322}";

// The slide is looked up by position at each call, so a step that reorders the slides changes
// which shapes a later call returns.
diapo::Shapes Formas(BancoDiapo& b) { return b.Presentacion().Slides().Item(4).Shapes(); }

// The lambda keeps only a view of the id, not its characters. Both ids passed here are constants
// of static lifetime; a view of a temporary string would dangle before the step runs.
std::function<void(BancoDiapo&)> Estilo(std::string_view id) {
    return [id](BancoDiapo& b) { Formas(b).Item(3).Table().ApplyStyle(id); };
}

const std::string kOtroContenido =
    "Modificó el contenido de la diapositiva 4, por lo tanto este ejercicio no se evalúa. \"";

const Caso kCasos[] = {
    {"intacto", nullptr, 0, {"Ejercicio sin resolver: Las acciones realizadas no se aproximan a la respuesta esperada"}},
    {"medio_1_enfasis_3", Estilo(kMedio1Enfasis3), 1, {""}},
    {"medio_2_enfasis_3", Estilo(kMedio2Enfasis3), 0,
     {"Aplico el estilo (ESTILO MEDIO 2 - ÉNFASIS 3) a la tabla de la diapositiva 4 en lugar de aplicar el estilo "
      "ESTILO MEDIO 1 - ÉNFASIS 3"}},
    // A fourth shape ends the item whatever the style; its text ends in a
    // double quote.
    {"cuarta_forma",
     [](BancoDiapo& b) {
         // The correct style goes on first, so the zero can come only from the added shape.
         Estilo(kMedio1Enfasis3)(b);
         Formas(b).AddTextbox(1, 36, 450, 300, 40).TextFrame().TextRange().Text("Fuente: servicio sismológico");
     },
     0, {kOtroContenido}},
    {"texto_borrado", [](BancoDiapo& b) { Formas(b).Item(2).Delete(); }, 0, {kOtroContenido}},
    {"tabla_cambiada_por_un_cuadro",
     [](BancoDiapo& b) {
         // Deleting the table and adding a box keeps the count at three, with the box now third.
         // The case therefore gets past the check on the number of shapes and reaches the one for
         // the missing table.
         Formas(b).Item(3).Delete();
         Formas(b).AddTextbox(1, 36, 200, 600, 150).TextFrame().TextRange().Text("Chile 1960");
     },
     0, {"Se eliminó la tabla de la diapositiva 4, por lo tanto este ejercicio no se evalúa."}},
    {"otra_diapositiva_4", [](BancoDiapo& b) { b.Presentacion().Slides().Item(3).MoveTo(4); }, 0,
     {"La diapositiva 4 no corresponde con la diapositiva SISMOS."}},
};

class Item044 : public ::testing::TestWithParam<Caso> {};
TEST_P(Item044, Califica) { Comprueba(44, GetParam()); }
INSTANTIATE_TEST_SUITE_P(Casos, Item044, CasosDe(44, kCasos), NombreCaso);

}  // namespace
