// Item 30: the right arrow of slide 1 (its shape 31) made 6.5 cm wide, its
// height and place unchanged.
#include "engine/powerpoint/powerpoint.hpp"
#include "runtime/cadenas.hpp"
#include "runtime/formato.hpp"
#include "runtime/numeros.hpp"
#include "slides/items/comunes.hpp"
#include "slides/items/orden_diapositivas.hpp"

namespace tervoxa::diapocal::items {

namespace {
// Confirms slide 1 by its title, then compares the arrow's type, place and size with these values,
// the measures being in points.
constexpr long kFlechaDerecha = 33;
constexpr double kAnchoInicial = 56.625, kAncho = 184.25, kAlto = 18, kIzquierda = 463.5, kArriba = 398.25;
}  // namespace

void Reactivo030(Corrida& c) {
    // Selecting a slide or a shape depends on the view, so the normal view is set before both
    // Select calls.
    c.App().ViewType = motor::powerpoint::ppViewNormal;
    diapo::Slide s = c.ActivePresentation().Slides().Item(1);
    if (UCase(Trim(s.Shapes().Item(1).TextFrame().TextRange().Text())) != "CRONOGRAMA ANUAL") {
        c.Falla(1, kOrdenModificado);
        return;
    }
    s.Select();
    diapo::Shape flecha = s.Shapes().Item(31);
    // The starting width means the task wasn't attempted.
    if (Round(flecha.Width(), 3) == kAnchoInicial) {
        c.Falla(1, kSinResolver);
        return;
    }
    flecha.Select();
    // The pass is recorded first, and the checks below replace it with a failure.
    c.Acierto(1);
    if (flecha.AutoShapeType() != kFlechaDerecha || flecha.Left() != kIzquierda || flecha.Top() != kArriba) {
        c.Falla(1, "Debido a que ha modificado la estructura del ejercicio, este inciso no se evalúa. ");
        return;
    }
    // 6.5 cm is about 184.252 points, which rounds to 184.25; the message divides by 28.3 to get
    // back to 6.5.
    if (Round(flecha.Width(), 2) != kAncho)
        c.Falla(1, "El ancho establecido (" + Format(flecha.Width() / 28.3, "0.0") +
                       ") no es el ancho solicitadó (6.5 cm.). ");
    if (flecha.Height() != kAlto)
        c.AgregaFalla(1, "El alto que aplicó no corresponde al predeterminado que es de 0.64 cm. ");
}

}  // namespace tervoxa::diapocal::items
