// Item 5: a striped right arrow on slide 1 ("¡FENÓMENOS NATURALES!"), 99 by
// 65 points, in the middle of the slide, turned 90 degrees to the left.
#include "runtime/cadenas.hpp"
#include "runtime/formato.hpp"
#include "runtime/numeros.hpp"
#include "slides/calificador.hpp"
#include "slides/items/orden_diapositivas.hpp"

namespace tervoxa::diapocal::items {

namespace {
// Judges the shape added to slide 1, taken as its third. The title and the shape count can end the
// run early; after that the item is marked right and every property that misses adds its own
// diagnosis, so one run can report kind, size, position and turn together.
constexpr long kFlechaConBandas = 49;
constexpr double kPuntosPorCm = 28.3;

// Serves the messages only, since the tests work in points: 99 / 28.3 = 3.498, shown as 3.5.
std::string Centimetros(double puntos) { return Format(puntos / kPuntosPorCm, "0.0"); }
bool Fuera(double v, double desde, double hasta) { return v < desde || v > hasta; }
}  // namespace

void Reactivo005(Corrida& c) {
    c.App().ViewType = diapo::ppViewNormal;
    diapo::Presentation& p = c.ActivePresentation();
    diapo::Slide s = p.Slides().Item(1);
    if (Trim(UCase(s.Shapes().Item(1).TextFrame().TextRange().Text())) != "¡FENÓMENOS NATURALES!")
        return c.Falla(1, kOrdenModificado);
    // The slide has to be selected before its shapes are read, because they are fetched through
    // the window's selection and not from s.
    s.Select();
    const diapo::Shapes seleccion = diapo::Selection(p).SlideRange().Shapes();
    // Two shapes mean nothing was added; returning here keeps Item(3) from being asked for on the
    // untouched slide.
    if (seleccion.Count() == 2) return c.Falla(1, kSinResolver);
    seleccion.Item(3).Select();
    const diapo::Shape a = diapo::Selection(p).SlideRange().Shapes().Item(3);

    c.Acierto(1);
    if (a.AutoShapeType() != kFlechaConBandas)
        c.AgregaFalla(1, "El objeto agregado no corresponde a una autoforma FLECHA A LA DERECHA CON BANDAS. ");
    // Rounding to whole points gives some tolerance: 98.6 becomes 99 and passes, 99.6 becomes 100
    // and fails.
    if (Round(a.Width()) != 99)
        c.AgregaFalla(1, "El ancho establecido (" + Centimetros(a.Width()) + ") no corresponde al solicitadó. ");
    if (Round(a.Height()) != 65)
        c.AgregaFalla(1, "El alto establecido (" + Centimetros(a.Height()) + ") no corresponde al solicitadó. ");
    if (Fuera(a.Left(), 300, 320))
        c.AgregaFalla(1, "La ubicación horizontal de la imagen no corresponde al centro de la diapositiva. ");
    if (Fuera(a.Top(), 200, 250))
        c.AgregaFalla(1, "La ubicación vertical de la imagen no corresponde al centro de la diapositiva. ");
    // Rotation counts clockwise, so a quarter turn to the left reads 360 - 90 = 270.
    if (a.Rotation() != 270) c.AgregaFalla(1, "El giro de la imagen no coresponde a 90º a la izquierda");
}

}  // namespace tervoxa::diapocal::items
