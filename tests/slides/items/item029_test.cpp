// Item 29: slide 4 ("¿Cómo lo hicimos?", its title named "Rectangle 7")
// advancing after 7 seconds, on a scenario prepared with every slide
// advancing after 15.
#include "runtime/cadenas.hpp"
#include "slides/items/avance_de_prueba.hpp"

namespace {

using namespace prueba_diapo;
using namespace avance_de_prueba;

const Caso kCasos29[] = {
    {"intacto", nullptr, 0, {kSinResolver}},
    {"correcta", Avance({{4, 7}}), 1, {""}},
    {"seis_punto_seis", Avance({{4, 6.6}}), 1, {""}},
    {"ocho", Avance({{4, 8}}), 0, {OtroTiempo(29, "8")}},
    // The guard is the shape named "Rectangle 7", trimmed and upper-cased.
    {"titulo_en_minusculas", Titulo(4, " ¿cómo lo hicimos? ", Avance({{4, 7}})), 1, {""}},
    {"titulo_cambiado", Titulo(4, "Resultados", Avance({{4, 7}})), 0, {kEstructura}},
    {"siete_en_la_3", Avance({{3, 7}}), 0, {OtraDiapositiva(29, 3)}},
    {"diez_en_la_1", Avance({{1, 10}}), 0, {OtraDiapositiva(29, 1) + " " + OtroTiempo(29, "10")}},
    // Without the shape the slide cannot be judged.
    {"sin_rectangle_7",
     [](BancoDiapo& b) {
         Avance({{4, 7}})(b);
         b.Presentacion().Slides().Item(4).Shapes().Item(1).Name("Título 1");
     },
     0, {std::string(Trim(diapocal::kNoEvaluable))}, {"CalificaReactivo"}},
};

class Item029 : public ::testing::TestWithParam<Caso> {};
TEST_P(Item029, Califica) { Comprueba(29, GetParam()); }
INSTANTIATE_TEST_SUITE_P(Casos, Item029, CasosDe(29, kCasos29), NombreCaso);

}  // namespace
