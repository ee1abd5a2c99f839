// Item 25: slide 3's list numbered "1) 2) 3)".
#include "slides/prueba_diapo.hpp"

namespace {

using namespace prueba_diapo;

const std::string kSinResolver(diapocal::kSinResolver);
const std::string kListaModificada =
    "Modifico el contenido de la lista en viñetas, por lo tanto este ejercicio no se evalúa";
const std::string kNoNumerada =
    "Cambió el formato de la lista en viñetas, pero no corresponde al formato de lista numerada.";

// On slides 2 and 3 alike, shape 1 is the title and shape 2 the list.
diapo::TextRange ListaDe(BancoDiapo& b, long n) {
    return b.Presentacion().Slides().Item(n).Shapes().Item(2).TextFrame().TextRange();
}

// Sets the style without touching the bullet type. The correct case passes this way, so choosing a
// numbering style is enough to make the list numbered.
std::function<void(BancoDiapo&)> Estilo(long n, long estilo) {
    return [=](BancoDiapo& b) { ListaDe(b, n).ParagraphFormat().Bullet().Style(estilo); };
}

std::function<void(BancoDiapo&)> Tipo(long tipo) {
    return [=](BancoDiapo& b) { ListaDe(b, 3).ParagraphFormat().Bullet().Type(tipo); };
}

// Style 2 is the accepted 1) 2) 3). Style 3 is numbered too, so it gets its own feedback instead
// of kNoNumerada.
constexpr long kParentesisDerecho = 2, kPunto = 3;

const Caso kCasos[] = {
    {"intacto", nullptr, 0, {kSinResolver}},
    {"correcta", Estilo(3, kParentesisDerecho), 1, {""}},
    {"numerada_con_punto", Estilo(3, kPunto), 0, {"El formato de la lista numerada no corresponde a 1) 2) 3)"}},
    {"vinetas_de_caracter", Tipo(diapo::ppBulletUnnumbered), 0, {kNoNumerada}},
    {"sin_vinetas", Tipo(diapo::ppBulletNone), 0, {kNoNumerada}},
    // Only the first line numbered: the list's bullets are mixed.
    {"solo_la_primera_linea",
     [](BancoDiapo& b) { ListaDe(b, 3).Lines(1).ParagraphFormat().Bullet().Style(kParentesisDerecho); }, 0,
     {kNoNumerada}},
    // Slide 3 untouched: slide 2's list tells whether the candidate worked on it instead.
    {"numerada_la_diapositiva_2", Estilo(2, kParentesisDerecho), 0, {kSinResolver}},
    {"editada_la_diapositiva_2",
     [](BancoDiapo& b) {
         ListaDe(b, 2).Text("Presentación\rInventarios\rManejo de salidas\rEmbarques\rFletes");
     }, 0, {kListaModificada}},
    {"quinta_linea_de_la_diapositiva_2",
     [](BancoDiapo& b) {
         // Only the fifth line is new here and slide 2 still counts as untouched, whereas the row
         // above changes the second line and gets kListaModificada.
         ListaDe(b, 2).Text("Presentación\rControl de inventarios\rManejo de salidas\rEmbarques\rSeguros");
     }, 0, {kSinResolver}},
    {"seis_lineas",
     [](BancoDiapo& b) {
         // The sixth line is the only fault, so the row shows that a changed list is reported even
         // when its numbering is right.
         ListaDe(b, 3).Text(
             "Calidad en el servicio\rPrecios competitivos\rEntregas a tiempo\rAtención personalizada\rInnovación "
             "tecnológica\rGarantía");
         // The style comes after the text so that it covers all six paragraphs.
         Estilo(3, kParentesisDerecho)(b);
     },
     0, {kListaModificada}},
    {"titulo_en_minusculas",
     [](BancoDiapo& b) {
         // Lower case and outer blanks are both ignored when the title is compared.
         b.Presentacion().Slides().Item(3).Shapes().Item(1).TextFrame().TextRange().Text(" factores ");
         Estilo(3, kParentesisDerecho)(b);
     },
     1, {""}},
    {"diapositiva_movida", [](BancoDiapo& b) { b.Presentacion().Slides().Item(3).MoveTo(1); }, 0,
     {"La diapositiva 3 no corresponde con la diapositiva Factores."}},
};

class Item025 : public ::testing::TestWithParam<Caso> {};
TEST_P(Item025, Califica) { Comprueba(25, GetParam()); }
INSTANTIATE_TEST_SUITE_P(Casos, Item025, CasosDe(25, kCasos), NombreCaso);

}  // namespace
