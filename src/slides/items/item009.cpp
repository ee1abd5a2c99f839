// Item 9: the comment "¡Mejor!" on slide 1 ("Plan de mercadotecnia", its
// 33rd shape), at the slide's own comment position.
#include "runtime/cadenas.hpp"
#include "slides/calificador.hpp"

namespace tervoxa::diapocal::items {

namespace {
// Where a comment attached to the slide sits, in points.
constexpr double kPosicionDeLaDiapositiva = 1.25;
}  // namespace

void Reactivo009(Corrida& c) {
    const diapo::Slide s = c.ActivePresentation().Slides().Item(1);
    if (s.Shapes().Item(33).TextFrame().TextRange().Text() != "Plan de mercadotecnia")
        return c.Falla(1, "La diapositiva 1 no corresponde con la diapositiva PLAN DE MERCADOTECNIA. ");
    if (s.Comments().Count() <= 0) return c.Falla(1, kSinResolver);
    const diapo::Comment comentario = s.Comments().Item(1);
    if (UCase(comentario.Text()) != UCase("¡Mejor!"))
        return c.Falla(1, "El comentario que agregó (" + comentario.Text() + ") no corresponde a ¡Mejor!. ");
    if (comentario.Top() != kPosicionDeLaDiapositiva || comentario.Left() != kPosicionDeLaDiapositiva)
        return c.Falla(1, "Agregó el comentario pero no lo asocio a la diapositiva. ");
    c.Acierto(1);
}

}  // namespace tervoxa::diapocal::items
