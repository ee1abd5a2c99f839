// Item 27: a WordArt object "¡Analízate!" in the default style on the
// emptied slide 2 of a three-slide presentation. The default style is
// neither bold nor italic.
#include "office/slides/numeros.hpp"
#include "runtime/cadenas.hpp"
#include "runtime/conversion.hpp"
#include "slides/calificador.hpp"

namespace tervoxa::diapocal::items {

namespace {
// A chain of guards that goes from the presentation's structure to the object's type, then its
// style and last its text. Each guard returns with its own message, so only the first difference
// is reported, and the pass is reached when none applies.
constexpr long kCentrado = 2;  // TextEffect.Alignment
}  // namespace

void Reactivo027(Corrida& c) {
    diapo::Slides diapositivas = c.ActivePresentation().Slides();
    if (diapositivas.Count() != 3)
        return c.Falla(1,
                       "Modificó la estructura original de la presentación. Por lo tanto este ejercicio no se evalúa");
    diapo::Shapes formas = diapositivas.Item(2).Shapes();
    const long n = formas.Count();
    // Slide 2 starts out empty, so no shapes means that nothing was attempted.
    if (n == 0) return c.Falla(1, kSinResolver);
    // With several shapes there is no telling which one to judge; the message gives the total, for
    // example 3. Past this point shape 1 is the only one.
    if (n > 1)
        return c.Falla(1, "Agregó " + TextoDeNumero(n) +
                              " objetos a la diapositiva 2. Por lo tanto este ejercicio no se evalúa");
    diapo::Shape arte = formas.Item(1);
    // The type is settled before the text effect is read from the shape.
    if (arte.Type() != diapo::msoAutoShape)
        return c.Falla(1, "El objeto que insertó no corresponde a un objeto de WordArt. ");
    const diapo::TextEffectFormat efecto = arte.TextEffect();
    if (efecto.Alignment() != kCentrado)
        return c.Falla(1, "El estilo de WordArt que aplicó no corresponde al predeterminado. ");
    if (efecto.FontName() != "Times New Roman")
        return c.Falla(1, "El tipo de fuente que aplicó " + efecto.FontName() +
                              " no corresponde al predeterminado que es Times New Roman. ");
    if (efecto.FontSize() != 54)
        return c.Falla(1, "El tamaño de fuente que aplicó " + TextoDeNumero(efecto.FontSize()) +
                              " no corresponde al predeterminado que es de tamaño 54. ");
    // Comparing with msoFalse, not with msoTrue, makes a mixed state fail as well; the italic
    // check works the same way.
    if (efecto.FontBold() != diapo::msoFalse)
        return c.Falla(1, "El formato NEGRITA que aplicó no corresponde al predeterminado que es formato normal. ");
    if (efecto.FontItalic() != diapo::msoFalse)
        return c.Falla(1, "El formato CURSIVA que aplicó no corresponde al predeterminado que es formato normal. ");
    // Case is ignored here, while the font name above must match exactly.
    if (UCase(efecto.Text()) != UCase("¡Analízate!"))
        return c.Falla(1, "El texto de WordArt que inserto (" + efecto.Text() +
                              ") no corresponde al solicitado ¡Analízate!");
    c.Acierto(1);
}

}  // namespace tervoxa::diapocal::items
