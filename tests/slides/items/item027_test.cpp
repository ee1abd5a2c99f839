/*
 * Tests item 27, a WordArt object placed on the empty second slide of a three-slide presentation.
 * Inserta adds a shape and gives it the text and format held in an Arte, whose defaults are the
 * accepted answer, so each case states just the property it gets wrong. Y chains two edits for the
 * cases that need a second object or a fourth slide. A separate test holds the scenario to the
 * slide and shape counts the item starts from.
 */
#include "office/slides/numeros.hpp"
#include "slides/prueba_diapo.hpp"

namespace {

using namespace prueba_diapo;

// The WordArt object as the item asks for it, on slide 2, then `retoque` on it.
struct Arte {
    std::string texto = "¡Analízate!";
    std::string fuente = "Times New Roman";
    double tamano = 54;
    long negrita = diapo::msoFalse, cursiva = diapo::msoFalse;
    long alineacion = 2;  // centred
};
std::function<void(BancoDiapo&)> Inserta(Arte a) {
    return [=](BancoDiapo& b) {
        diapo::Shape s = b.Presentacion().Slides().Item(2).Shapes().AddShape(1, 100, 150, 520, 120);
        diapo::TextRange r = s.TextFrame().TextRange();
        // The text goes in first so that the font and alignment settings below have characters to
        // apply to.
        r.Text(a.texto);
        r.Font().Name(a.fuente);
        r.Font().Size(a.tamano);
        r.Font().Bold(a.negrita);
        r.Font().Italic(a.cursiva);
        r.ParagraphFormat().Alignment(a.alineacion);
    };
}
// Copies both edits into the closure and runs `a` before `b`. With Inserta({}) given twice, slide
// 2 ends up with two objects.
std::function<void(BancoDiapo&)> Y(std::function<void(BancoDiapo&)> a, std::function<void(BancoDiapo&)> b) {
    return [=](BancoDiapo& x) {
        a(x);
        b(x);
    };
}

class Item027 : public ::testing::TestWithParam<Caso> {};
TEST_P(Item027, Califica) { Comprueba(27, GetParam()); }

INSTANTIATE_TEST_SUITE_P(
    Casos, Item027,
    CasosDe(27, {
        Caso{"intacto", nullptr, 0, {std::string(diapocal::kSinResolver)}},
        Caso{"correcta", Inserta({}), 1, {""}},
        Caso{"texto_en_mayusculas", Inserta({.texto = "¡ANALÍZATE!"}), 1, {""}},
        Caso{"dos_objetos", Y(Inserta({}), Inserta({})), 0,
             {"Agregó 2 objetos a la diapositiva 2. Por lo tanto este ejercicio no se evalúa"}},
        Caso{"cuarta_diapositiva",
             Y(Inserta({}), [](BancoDiapo& b) { b.Presentacion().Slides().Add(4, diapo::ppLayoutBlank); }), 0,
             {"Modificó la estructura original de la presentación. Por lo tanto este ejercicio no se evalúa"}},
        Caso{"cuadro_de_texto",
             [](BancoDiapo& b) {
                 // Has the same text, place and size as the accepted object but is made as a text
                 // box. Its font is never set, yet the feedback speaks only of the kind of object,
                 // so that fault is reported ahead of the format.
                 diapo::Shape s = b.Presentacion().Slides().Item(2).Shapes().AddTextbox(1, 100, 150, 520, 120);
                 s.TextFrame().TextRange().Text("¡Analízate!");
             },
             0, {"El objeto que insertó no corresponde a un objeto de WordArt."}},
        Caso{"alineado_a_la_izquierda", Inserta({.alineacion = 1}), 0,
             {"El estilo de WordArt que aplicó no corresponde al predeterminado."}},
        Caso{"otra_fuente", Inserta({.fuente = "Arial"}), 0,
             {"El tipo de fuente que aplicó Arial no corresponde al predeterminado que es Times New Roman."}},
        Caso{"otro_tamano", Inserta({.tamano = 40}), 0,
             {"El tamaño de fuente que aplicó 40 no corresponde al predeterminado que es de tamaño 54."}},
        // The default style is not bold.
        Caso{"negrita", Inserta({.negrita = diapo::msoTrue}), 0,
             {"El formato NEGRITA que aplicó no corresponde al predeterminado que es formato normal."}},
        Caso{"cursiva", Inserta({.cursiva = diapo::msoTrue}), 0,
             {"El formato CURSIVA que aplicó no corresponde al predeterminado que es formato normal."}},
        Caso{"otro_texto", Inserta({.texto = "Analízate"}), 0,
             {"El texto de WordArt que inserto (Analízate) no corresponde al solicitado ¡Analízate!"}}}),
    NombreCaso);

// The scenario gives the item three slides, the second one emptied.
TEST(Item027Escenario, TresDiapositivasConLaSegundaVacia) {
    BancoDiapo b;
    b.Escenario(27);
    // Asserted because the lines below reach slides 1 and 2 by position.
    ASSERT_EQ(b.Presentacion().Slides().Count(), 3);
    // An empty slide lets the item take every shape found there as one the candidate added.
    EXPECT_EQ(b.Presentacion().Slides().Item(2).Shapes().Count(), 0);
    EXPECT_GT(b.Presentacion().Slides().Item(1).Shapes().Count(), 0);
}

}  // namespace
