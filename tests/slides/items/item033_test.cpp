// Item 33: the five lines of slide 3's list one level down.
#include "slides/prueba_diapo.hpp"

namespace {

using namespace prueba_diapo;

const std::string kSinResolver(diapocal::kSinResolver);
const std::string kListaModificada =
    "Modifico el contenido de la lista en viñetas, por lo tanto este ejercicio no se evalúa";

// The list is shape 2 of slide `n`, counting from 1. What comes back works on the presentation
// itself: the cases edit through it and never write it back. It is looked up afresh at each call,
// so a case can chain several edits.
diapo::TextRange ListaDe(BancoDiapo& b, long n) {
    return b.Presentacion().Slides().Item(n).Shapes().Item(2).TextFrame().TextRange();
}

std::string Nivel(int k) {
    return "No disminuyó el nivel de la linea No " + std::to_string(k) + " de la lista con viñetas.";
}

// Lines `desde`..`hasta` of slide 3's list at `nivel`, with a character
// bullet as the editor gives a demoted line.
std::function<void(BancoDiapo&)> Baja(long desde, long hasta, long nivel = 2) {
    // Captured by value, because the function is kept in kCasos and runs long after Baja has
    // returned.
    return [=](BancoDiapo& b) {
        for (long k = desde; k <= hasta; ++k) {
            diapo::TextRange l = ListaDe(b, 3).Lines(k);
            l.IndentLevel(nivel);
            // The bullet type goes with the level: a list demoted with its picture bullets kept is
            // answered with kSinResolver, not scored.
            l.ParagraphFormat().Bullet().Type(diapo::ppBulletUnnumbered);
        }
    };
}

const Caso kCasos[] = {
    {"intacto", nullptr, 0, {kSinResolver}},
    {"correcta", Baja(1, 5), 1, {""}},
    {"la_cuarta_sin_bajar",
     [](BancoDiapo& b) {
         Baja(1, 5)(b);
         ListaDe(b, 3).Lines(4).IndentLevel(1);
     },
     0, {Nivel(4)}},
    {"solo_la_primera",
     [](BancoDiapo& b) {
         ListaDe(b, 3).ParagraphFormat().Bullet().Type(diapo::ppBulletUnnumbered);
         Baja(1, 1)(b);
     },
     0, {Nivel(2)}},
    // Lines 2 to 5 keep their picture bullets: the list's bullets are mixed.
    {"solo_la_primera_con_vinetas_mezcladas", Baja(1, 1), 0,
     {"Modifico el formato de la lista en viñetas, por lo tanto este ejercicio no se evalúa"}},
    {"dos_niveles", Baja(1, 5, 3), 0, {Nivel(1)}},
    // Demoted with its picture bullets kept, slide 3 reads as not worked on.
    {"con_vinetas_de_imagen", [](BancoDiapo& b) { ListaDe(b, 3).IndentLevel(2); }, 0, {kSinResolver}},
    {"con_vinetas_de_imagen_y_la_diapositiva_2_editada",
     [](BancoDiapo& b) {
         ListaDe(b, 3).IndentLevel(2);
         // Paragraphs are parted by \r, so this is still five lines. The edit to slide 2 alone
         // turns the previous case's answer from unsolved into modified list.
         ListaDe(b, 2).Text("Introducción\rControl de inventarios\rManejo de salidas\rEmbarques\rFletes");
     },
     0, {kListaModificada}},
    {"numerada",
     [](BancoDiapo& b) {
         ListaDe(b, 3).IndentLevel(2);
         ListaDe(b, 3).ParagraphFormat().Bullet().Type(diapo::ppBulletNumbered);
     },
     0, {"Modifico el formato de la lista en viñetas, por lo tanto este ejercicio no se evalúa"}},
    {"cuatro_lineas",
     [](BancoDiapo& b) {
         ListaDe(b, 3).Text("Calidad en el servicio\rPrecios competitivos\rEntregas a tiempo\rAtención personalizada");
     },
     0, {kListaModificada}},
    {"otro_titulo",
     [](BancoDiapo& b) {
         // The list is solved correctly first, so the score of 0 can come only from the title.
         Baja(1, 5)(b);
         b.Presentacion().Slides().Item(3).Shapes().Item(1).TextFrame().TextRange().Text("Factores clave");
     },
     0, {"La diapositiva 3 no corresponde con la diapositiva Factores."}},
};

class Item033 : public ::testing::TestWithParam<Caso> {};
TEST_P(Item033, Califica) { Comprueba(33, GetParam()); }
INSTANTIATE_TEST_SUITE_P(Casos, Item033, CasosDe(33, kCasos), NombreCaso);

}  // namespace
