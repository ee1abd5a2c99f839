// Item 30: the right arrow of slide 1 made 6.5 cm wide.
#include "slides/prueba_diapo.hpp"

namespace {

using namespace prueba_diapo;

diapo::Shape Flecha(BancoDiapo& b) { return b.Presentacion().Slides().Item(1).Shapes().Item(31); }

// The arrow's box changed; a negative value is left as it is.
std::function<void(BancoDiapo&)> Caja(double ancho, double alto = -1, double izquierda = -1, double arriba = -1) {
    return [=](BancoDiapo& b) {
        diapo::Shape f = Flecha(b);
        if (ancho >= 0) f.Width(ancho);
        if (alto >= 0) f.Height(alto);
        if (izquierda >= 0) f.Left(izquierda);
        if (arriba >= 0) f.Top(arriba);
    };
}

constexpr const char* kEstructura = "Debido a que ha modificado la estructura del ejercicio, este inciso no se evalúa.";

const Caso kCasos[] = {
    {"intacto",
     nullptr,
     0,
     {"Ejercicio sin resolver: Las acciones realizadas no se aproximan a la respuesta esperada"}},
    {"a_6_5_cm", Caja(184.25), 1, {""}},
    {"a_6_5_cm_casi", Caja(184.254), 1, {""}},
    {"a_200_puntos", Caja(200), 0, {"El ancho establecido (7.1) no es el ancho solicitadó (6.5 cm.)."}},
    {"a_6_5_cm_mas_alta",
     Caja(184.25, 20),
     0,
     {"El alto que aplicó no corresponde al predeterminado que es de 0.64 cm."}},
    {"a_200_puntos_mas_alta",
     Caja(200, 20),
     0,
     {"El ancho establecido (7.1) no es el ancho solicitadó (6.5 cm.). El alto que aplicó no corresponde al "
      "predeterminado que es de 0.64 cm."}},
    // Only the height changed: the width still reads as the scenario's.
    {"solo_mas_alta",
     Caja(-1, 20),
     0,
     {"Ejercicio sin resolver: Las acciones realizadas no se aproximan a la respuesta esperada"}},
    {"movida", Caja(184.25, -1, 400), 0, {kEstructura}},
    {"bajada", Caja(184.25, -1, -1, 400), 0, {kEstructura}},
    {"otra_forma",
     [](BancoDiapo& b) {
         Caja(184.25)(b);
         Flecha(b).Xml().child("p:spPr").child("a:prstGeom").attribute("prst").set_value("leftArrow");
         b.Presentacion().Cambio();
     },
     0,
     {kEstructura}},
    // A shape deleted before it: shape 31 is now the label beside the arrow.
    {"una_forma_borrada",
     [](BancoDiapo& b) { b.Presentacion().Slides().Item(1).Shapes().Item(5).Delete(); },
     0,
     {kEstructura}},
    {"titulo_cambiado",
     [](BancoDiapo& b) {
         Caja(184.25)(b);
         b.Presentacion().Slides().Item(1).Shapes().Item(1).TextFrame().TextRange().Text("Calendario");
     },
     0,
     {"El orden de las diapositivas fué modificado por lo que esta pregunta no se evalúa."}},
};

class Item030 : public ::testing::TestWithParam<Caso> {};
TEST_P(Item030, Califica) { Comprueba(30, GetParam()); }
INSTANTIATE_TEST_SUITE_P(Casos, Item030, CasosDe(30, kCasos), NombreCaso);

// Grading leaves the normal view with slide 1's arrow selected.
TEST(Item030Vista, QuedaLaVistaNormal) {
    BancoDiapo b;
    b.Escenario(30);
    Caja(184.25)(b);
    b.App().ViewType = motor::powerpoint::ppViewSlideSorter;
    EXPECT_EQ(b.Califica(30, 1).puntaje, 1);
    EXPECT_EQ(b.App().ViewType, motor::powerpoint::ppViewNormal);
}

}  // namespace
