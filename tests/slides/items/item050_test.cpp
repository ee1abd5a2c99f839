// Item 50: the list of slide 2 turned into a SmartArt graphic.
#include "office/slides/diagramas.hpp"
#include "slides/prueba_diapo.hpp"
#include "slides/smartart_de_prueba.hpp"

namespace {

using namespace prueba_diapo;

diapo::Slide Diapositiva2(BancoDiapo& b) { return b.Presentacion().Slides().Item(2); }

// The list replaced by a graphic of `disposicion`: the list's placeholder
// turned into one when `en_marcador`, else as a shape of its own (the list
// deleted).
std::function<void(BancoDiapo&)> Convierte(std::string disposicion, bool en_marcador) {
    // Shape 2 of the slide is the list and shape 1 its title. Both branches must leave the list
    // replaced, because the cases expect the same point for either result.
    return [=](BancoDiapo& b) {
        diapo::Presentation& p = b.Presentacion();
        if (en_marcador) {
            diapo::ConvertirEnSmartArt(Diapositiva2(b).Shapes().Item(2), disposicion);
        } else {
            // The list goes before the graphic is added, while index 2 still surely means the
            // list.
            Diapositiva2(b).Shapes().Item(2).Delete();
            AgregaSmartArt(p, Diapositiva2(b), disposicion, {"rect", "rect", "rect"});
        }
    };
}

// A carriage return in the text separates paragraphs, so one string can rewrite the whole bulleted
// list.
std::function<void(BancoDiapo&)> Texto(long forma, std::string texto) {
    return [=](BancoDiapo& b) { Diapositiva2(b).Shapes().Item(forma).TextFrame().TextRange().Text(texto); };
}

// The changed bullet differs from the prepared list only in its fifth paragraph, "Fletes y
// seguros" for "Fletes". The lower-case title with a trailing space is still taken as the right
// slide: the result is unresolved, not the wrong-slide message.
const Caso kCasos[] = {
    {"intacto",
     nullptr,
     0,
     {"Ejercicio sin resolver: Las acciones realizadas no se aproximan a la respuesta esperada"}},
    {"lista_vertical", Convierte("vList2", false), 1, {""}},
    {"proceso", Convierte("process1", false), 1, {""}},
    {"en_el_marcador_de_la_lista", Convierte("vList2", true), 1, {""}},
    {"una_vineta_cambiada",
     Texto(2, "Presentación\rControl de inventarios\rManejo de salidas\rEmbarques\rFletes y seguros"),
     0,
     {"Modifico el contenido del texto en viñetas."}},
    {"titulo_cambiado",
     [](BancoDiapo& b) {
         // The conversion alone would score, so this shows that a changed title overrides a
         // correct graphic.
         Convierte("vList2", false)(b);
         Texto(1, "Agenda")(b);
     },
     0,
     {"La diapositiva 2 no corresponde con la diapositiva ORDEN DEL DÍA."}},
    {"titulo_en_minusculas", Texto(1, "orden del día "), 0,
     {"Ejercicio sin resolver: Las acciones realizadas no se aproximan a la respuesta esperada"}},
    {"lista_borrada",
     [](BancoDiapo& b) { Diapositiva2(b).Shapes().Item(2).Delete(); },
     0,
     {"No fue posible evaluar el ejercicio: la presentación ya no contiene los elementos sobre los que trabaja la "
      "tarea."},
     {"CalificaReactivo"}},
};

class Item050 : public ::testing::TestWithParam<Caso> {};
TEST_P(Item050, Califica) { Comprueba(50, GetParam()); }
INSTANTIATE_TEST_SUITE_P(Casos, Item050, CasosDe(50, kCasos), NombreCaso);

// The preparation keeps the list's text as the scenario has it.
TEST(Item050Preparacion, GuardaElTextoDeLaLista) {
    // No step is applied here: the stored text is read straight after the scenario is set up, as
    // the reference that the changed-bullet case depends on.
    BancoDiapo b;
    b.Escenario(50);
    EXPECT_EQ(b.Forma().TextoOriginal, "Presentación\rControl de inventarios\rManejo de salidas\rEmbarques\rFletes");
}

}  // namespace
