/*
 * Checks the grading of item 8, where the title of slide 5 must lose its entrance effect and the
 * text must keep its own. Trabajo builds each edit from one Cambio for the title and one for the
 * text, and Aplica turns each into animation settings. Comprueba then compares the points and the
 * message with the table.
 */
#include "office/slides/efectos.hpp"
#include "office/slides/numeros.hpp"
#include "runtime/cadenas.hpp"
#include "slides/prueba_diapo.hpp"

namespace {

using namespace prueba_diapo;

diapo::AnimationSettings Animacion(BancoDiapo& b, long forma) {
    return b.Presentacion().Slides().Item(5).Shapes().Item(forma).AnimationSettings();
}

// What the candidate does to one shape's entrance of slide 5.
enum class Cambio { Nada, Quita, Otro };
// Nada meets neither condition, so the shape keeps the effect it came with.
void Aplica(BancoDiapo& b, long forma, Cambio c) {
    if (c == Cambio::Quita) Animacion(b, forma).Animate(diapo::msoFalse);
    // The shape stays animated and only its effect differs, which is what separates "Modificó"
    // from "Eliminó" in the messages.
    if (c == Cambio::Otro) Animacion(b, forma).EntryEffect(diapo::ppEffectBlindsHorizontal);
}
// Shape 1 is the title and shape 2 the text.
std::function<void(BancoDiapo&)> Trabajo(Cambio titulo, Cambio texto) {
    return [=](BancoDiapo& b) {
        Aplica(b, 1, titulo);
        Aplica(b, 2, texto);
    };
}

const std::string kTextoQuitado = "Eliminó el efecto al marcador de posición de texto.";
const std::string kTextoCambiado = "Modificó el efecto al marcador de posición de texto.";
const std::string kTituloCambiado = "Modificó el efecto al marcador de posición del título, en lugar de eliminarlo.";

class Item008 : public ::testing::TestWithParam<Caso> {};
TEST_P(Item008, Califica) { Comprueba(8, GetParam()); }

// The point needs both halves: title removed and text untouched. A change to the text costs it
// whatever was done to the title, even nothing.
INSTANTIATE_TEST_SUITE_P(
    Casos, Item008,
    CasosDe(8, {
        Caso{"intacto", nullptr, 0, {std::string(diapocal::kSinResolver)}},
        Caso{"correcta", Trabajo(Cambio::Quita, Cambio::Nada), 1, {""}},
        Caso{"ambas_quitadas", Trabajo(Cambio::Quita, Cambio::Quita), 0, {kTextoQuitado}},
        Caso{"titulo_quitado_texto_cambiado", Trabajo(Cambio::Quita, Cambio::Otro), 0, {kTextoCambiado}},
        Caso{"titulo_cambiado", Trabajo(Cambio::Otro, Cambio::Nada), 0, {kTituloCambiado}},
        // The text's diagnosis replaces the title's.
        Caso{"titulo_cambiado_texto_quitado", Trabajo(Cambio::Otro, Cambio::Quita), 0, {kTextoQuitado}},
        Caso{"titulo_cambiado_texto_cambiado", Trabajo(Cambio::Otro, Cambio::Otro), 0, {kTextoCambiado}},
        Caso{"solo_el_texto_quitado", Trabajo(Cambio::Nada, Cambio::Quita), 0, {kTextoQuitado}},
        Caso{"titulo_en_mayusculas",
             [](BancoDiapo& b) {
                 // The right answer is done in full, so the case shows that the title's capitals
                 // do not cost the point.
                 Trabajo(Cambio::Quita, Cambio::Nada)(b);
                 b.Presentacion().Slides().Item(5).Shapes().Item(1).TextFrame().TextRange().Text("RESUMEN");
             },
             1, {""}},
        Caso{"otra_diapositiva_5",
             [](BancoDiapo& b) {
                 // No animation is touched, yet the message expected is the one about the slide
                 // and not kSinResolver, so the title check comes before that verdict.
                 b.Presentacion().Slides().Item(5).Shapes().Item(1).TextFrame().TextRange().Text("Conclusiones");
             },
             0, {"La diapositiva 5 no corresponde con la diapositiva RESUMEN."}}}),
    NombreCaso);

}  // namespace
