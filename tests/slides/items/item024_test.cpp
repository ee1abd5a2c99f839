// Item 24: the line EMBARQUES moved to the top of slide 2's list.
#include "slides/prueba_diapo.hpp"

namespace {

using namespace prueba_diapo;

const std::string kSinResolver(diapocal::kSinResolver);
const std::string kListaModificada =
    "Modifico el contenido de la lista en viñetas, por lo tanto este ejercicio no se evalúa";

std::string PrimeraLinea(std::string linea) {
    return "El texto con viñeta que apararece en primer lugar (" + linea + ") no corresponde con Embarques.";
}

// Slide 2's list rewritten (paragraphs split at "\r"; each keeps the
// picture bullets of the list).
std::function<void(BancoDiapo&)> Lista(std::string texto) {
    return [=](BancoDiapo& b) {
        b.Presentacion().Slides().Item(2).Shapes().Item(2).TextFrame().TextRange().Text(texto);
    };
}

const Caso kCasos[] = {
    {"intacto", nullptr, 0, {kSinResolver}},
    {"correcta", Lista("Embarques\rPresentación\rControl de inventarios\rManejo de salidas\rFletes"), 1, {""}},
    // The line is compared trimmed and upper-cased.
    {"en_minusculas_con_blancos",
     Lista("embarques  \rPresentación\rControl de inventarios\rManejo de salidas\rFletes"), 1, {""}},
    // The line count is looked at only when line 1 is wrong.
    {"seis_lineas_embarques_primero",
     Lista("Embarques\rPresentación\rControl de inventarios\rManejo de salidas\rFletes\rSeguros"), 1, {""}},
    {"seis_lineas_sin_mover",
     Lista("Presentación\rControl de inventarios\rManejo de salidas\rEmbarques\rFletes\rSeguros"), 0,
     {kListaModificada}},
    {"cuatro_lineas", Lista("Presentación\rControl de inventarios\rManejo de salidas\rFletes"), 0, {kListaModificada}},
    // The first line is quoted in the case the slide shows it.
    {"fletes_primero", Lista("Fletes\rPresentación\rControl de inventarios\rManejo de salidas\rEmbarques"), 0,
     {PrimeraLinea("Fletes")}},
    // Quoted without its trailing blanks.
    {"fletes_primero_con_blancos",
     Lista("Fletes  \rPresentación\rControl de inventarios\rManejo de salidas\rEmbarques"), 0,
     {PrimeraLinea("Fletes")}},
    {"embarques_segundo", Lista("Presentación\rEmbarques\rControl de inventarios\rManejo de salidas\rFletes"), 0,
     {PrimeraLinea("Presentación")}},
    // Five lines in the old order but one of them rewritten is no longer the scenario's list.
    {"ultima_linea_cambiada",
     Lista("Presentación\rControl de inventarios\rManejo de salidas\rEmbarques\rFletes y seguros"), 0,
     {PrimeraLinea("Presentación")}},
    {"otro_titulo",
     [](BancoDiapo& b) {
         Lista("Embarques\rPresentación\rControl de inventarios\rManejo de salidas\rFletes")(b);
         b.Presentacion().Slides().Item(2).Shapes().Item(1).TextFrame().TextRange().Text("Agenda");
     },
     0, {"La diapositiva 2 no corresponde con la diapositiva Orden del día."}},
    {"diapositiva_movida", [](BancoDiapo& b) { b.Presentacion().Slides().Item(2).MoveTo(5); }, 0,
     {"La diapositiva 2 no corresponde con la diapositiva Orden del día."}},
};

class Item024 : public ::testing::TestWithParam<Caso> {};
TEST_P(Item024, Califica) { Comprueba(24, GetParam()); }
INSTANTIATE_TEST_SUITE_P(Casos, Item024, CasosDe(24, kCasos), NombreCaso);

}  // namespace
