// Item 5: a striped right arrow on slide 1, 99 x 65 points, in the middle
// of the slide, turned 90 degrees to the left (the preparation leaves
// slide 1 alone with its title and one more shape).
#include "slides/prueba_diapo.hpp"

namespace {

using namespace prueba_diapo;

constexpr long kFlechaConBandas = 49, kFlechaDerecha = 33;

struct Flecha {
    long tipo = kFlechaConBandas;
    double izquierda = 310.5, arriba = 237.5, ancho = 99, alto = 65, giro = 270;
};

std::function<void(BancoDiapo&)> Dibuja(Flecha f) {
    return [f](BancoDiapo& b) {
        b.Presentacion()
            .Slides()
            .Item(1)
            .Shapes()
            .AddShape(f.tipo, f.izquierda, f.arriba, f.ancho, f.alto)
            .Rotation(f.giro);
    };
}

const std::string kAncho = "El ancho establecido (3.5) no corresponde al solicitadó. ";
const std::string kHorizontal = "La ubicación horizontal de la imagen no corresponde al centro de la diapositiva. ";
const std::string kVertical = "La ubicación vertical de la imagen no corresponde al centro de la diapositiva. ";
const std::string kGiro = "El giro de la imagen no coresponde a 90º a la izquierda";

const Caso kCasos[] = {
    {"intacto", nullptr, 0, {"Ejercicio sin resolver: Las acciones realizadas no se aproximan a la respuesta esperada"}},
    {"correcta", Dibuja({}), 1, {""}},
    // 3.5 cm is 99.2 points: it rounds to 99.
    {"tres_cm_y_medio", Dibuja({.ancho = 99.2}), 1, {""}},
    {"en_los_bordes", Dibuja({.izquierda = 300, .arriba = 250}), 1, {""}},
    {"flecha_sin_bandas", Dibuja({.tipo = kFlechaDerecha}), 0,
     {"El objeto agregado no corresponde a una autoforma FLECHA A LA DERECHA CON BANDAS."}},
    {"ancho_de_100", Dibuja({.ancho = 100}), 0, {"El ancho establecido (3.5) no corresponde al solicitadó."}},
    {"alto_de_70", Dibuja({.alto = 70}), 0, {"El alto establecido (2.5) no corresponde al solicitadó."}},
    {"a_la_izquierda", Dibuja({.izquierda = 299}), 0, {"La ubicación horizontal de la imagen no corresponde al centro de la diapositiva."}},
    {"abajo", Dibuja({.arriba = 251}), 0, {"La ubicación vertical de la imagen no corresponde al centro de la diapositiva."}},
    {"sin_girar", Dibuja({.giro = 0}), 0, {kGiro}},
    {"girada_a_la_derecha", Dibuja({.giro = 90}), 0, {kGiro}},
    // Every check runs, each adding its sentence.
    {"todo_distinto", Dibuja({.tipo = kFlechaDerecha, .izquierda = 10, .arriba = 10, .ancho = 100, .alto = 70, .giro = 0}),
     0,
     {"El objeto agregado no corresponde a una autoforma FLECHA A LA DERECHA CON BANDAS. " + kAncho +
      "El alto establecido (2.5) no corresponde al solicitadó. " + kHorizontal + kVertical + kGiro}},
    {"otro_titulo",
     [](BancoDiapo& b) {
         b.Presentacion().Slides().Item(1).Shapes().Item(1).TextFrame().TextRange().Text("Fenómenos naturales");
         Dibuja({})(b);
     },
     0, {"El orden de las diapositivas fué modificado por lo que esta pregunta no se evalúa."}},
};

class Item005 : public ::testing::TestWithParam<Caso> {};
TEST_P(Item005, Califica) { Comprueba(5, GetParam()); }
INSTANTIATE_TEST_SUITE_P(Casos, Item005, CasosDe(5, kCasos), NombreCaso);

// The preparation leaves the title and the text box of slide 1 alone; the
// grader puts the window in the normal view and selects the arrow.
TEST(Item005Ventana, LaVistaVuelveALaNormalYLaFlechaQuedaSeleccionada) {
    BancoDiapo b;
    b.Escenario(5);
    diapo::Presentation& p = b.Presentacion();
    ASSERT_EQ(p.Slides().Count(), 1);
    ASSERT_EQ(p.Slides().Item(1).Shapes().Count(), 2);
    EXPECT_EQ(p.Slides().Item(1).Shapes().Item(2).TextFrame().TextRange().Text(), "Centro de monitoreo sísmico");
    Dibuja({})(b);
    b.App().ViewType = diapo::ppViewSlideSorter;
    EXPECT_EQ(b.Califica(5).puntaje, 1);
    EXPECT_EQ(b.App().ViewType, diapo::ppViewNormal);
    const std::vector<diapo::Shape> seleccion = diapo::Selection(p).ShapeRange();
    ASSERT_EQ(seleccion.size(), 1u);
    EXPECT_EQ(seleccion.front().AutoShapeType(), kFlechaConBandas);
}

}  // namespace
