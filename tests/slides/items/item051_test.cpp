// Item 51: a SmartArt graphic of five ovals as the only object of the one
// slide the preparation adds to the empty presentation.
#include "slides/prueba_diapo.hpp"
#include "slides/smartart_de_prueba.hpp"

namespace {

using namespace prueba_diapo;

const std::string kOtroObjeto =
    "El objeto que agregó a la diapositiva de la presentación no corresponde al solicitado, por lo tanto este ejercicio "
    "no se evalúa.";

// The number of names in formas is the number of shapes in the graphic, so the cases vary count
// and kind through this list alone. The slide is fetched when the step runs, so it must still
// exist then.
std::function<void(BancoDiapo&)> SmartArt(std::string disposicion, std::vector<std::string> formas) {
    return [=](BancoDiapo& b) {
        diapo::Presentation& p = b.Presentacion();
        AgregaSmartArt(p, p.Slides().Item(1), disposicion, formas);
    };
}

// Parentheses matter: this is five copies of one string. It must stay above kCasos, whose
// initialiser copies it.
const std::vector<std::string> kCincoElipses(5, "ellipse");

// Five ovals is an exact count, so four and six both fail, as does a graphic with one rectangle
// among them. A lone oval drawn as an ordinary shape gets the same message.
const Caso kCasos[] = {
    {"intacto", nullptr, 0, {"Ejercicio sin resolver: Las acciones realizadas no se aproximan a la respuesta esperada."}},
    {"correcta", SmartArt("venn1", kCincoElipses), 1, {""}},
    {"cuatro_elipses", SmartArt("venn1", std::vector<std::string>(4, "ellipse")), 0, {kOtroObjeto}},
    {"seis_elipses", SmartArt("venn1", std::vector<std::string>(6, "ellipse")), 0, {kOtroObjeto}},
    {"una_no_es_elipse", SmartArt("venn1", {"ellipse", "ellipse", "ellipse", "ellipse", "rect"}), 0, {kOtroObjeto}},
    {"elipse_suelta", [](BancoDiapo& b) { b.Presentacion().Slides().Item(1).Shapes().AddShape(9, 100, 100, 200, 200); },
     0, {kOtroObjeto}},
    {"con_cuadro_de_texto",
     [](BancoDiapo& b) {
         // The graphic is correct by itself; the text box brings the objects to two, the number
         // quoted in the message.
         SmartArt("venn1", kCincoElipses)(b);
         b.Presentacion().Slides().Item(1).Shapes().AddTextbox(1, 10, 10, 100, 20);
     },
     0, {"Agregó 2 objetos a la diapositiva de la presentación, por lo tanto este ejercicio no se evalúa."}},
    {"otra_diapositiva",
     [](BancoDiapo& b) {
         // The blank slide goes in at position 2, so the prepared slide stays first and still
         // receives the correct graphic. Only the extra slide can cause the zero.
         b.Presentacion().Slides().Add(2, diapo::ppLayoutBlank);
         SmartArt("venn1", kCincoElipses)(b);
     },
     0, {"Agregó 1 diapositivas a la presentación, por lo tanto este ejercicio no se evalúa."}},
    {"sin_diapositivas", [](BancoDiapo& b) { b.Presentacion().Slides().Item(1).Delete(); }, 0,
     {"Eliminó la diapositiva de la presentación, por lo tanto este ejercicio no se evalúa."}},
};

class Item051 : public ::testing::TestWithParam<Caso> {};
TEST_P(Item051, Califica) { Comprueba(51, GetParam()); }
INSTANTIATE_TEST_SUITE_P(Casos, Item051, CasosDe(51, kCasos), NombreCaso);

}  // namespace
