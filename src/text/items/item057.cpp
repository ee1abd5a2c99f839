// Item 57: the only floating picture placed 2.5 cm below and 11 cm right of
// the margin. Positions are read in single precision, as the word processor
// gives them; the band takes Top / 23.5 and Left / 28 to whole numbers (a
// half to the even neighbour), and the messages quote both positions over
// 28, to two decimals, written with a decimal point.
#include "office/text/formas.hpp"
#include "office/text/seleccion.hpp"
#include "runtime/conversion.hpp"
#include "runtime/numeros.hpp"
#include "text/calificador.hpp"

namespace tervoxa::textocal::items {

namespace {
std::string Centimetros(float puntos) {
    return CStr(Variant(Round(static_cast<double>(puntos) / 28.0, 2)), Regional::EsMX());
}
}  // namespace

void Reactivo057(Corrida& c) {
    texto::Shapes formas = c.ActiveDocument().Shapes();
    if (formas.Count() != 1) {
        c.Falla(1, "No existe ningún objeto en el documento. ");
        return;
    }
    formas(1).Select();
    const texto::ShapeRange r = c.App().Selection().ShapeRange();
    const float arriba = static_cast<float>(r.Top());
    const float izquierda = static_cast<float>(r.Left());
    if (arriba == 0.05f && izquierda == -0.35f) {
        c.Falla(1, kNoResuelto);
        return;
    }
    const bool vertical = r.RelativeVerticalPosition() == texto::wdRelativeVerticalPositionMargin;
    const bool horizontal = r.RelativeHorizontalPosition() == texto::wdRelativeHorizontalPositionMargin;
    if (vertical && horizontal) {
        if (Round(arriba / 23.5) == 3 && Round(izquierda / 28.0) == 11) {
            c.Acierto(1);
            return;
        }
        if (arriba != 70.9f)
            c.Falla(1, "Estableció la posición vertical absoluta en (" + Centimetros(arriba) + ") cm. ");
        if (izquierda != 311.85f)
            c.AgregaFalla(1, "Estableció la posición horizontal absoluta en (" + Centimetros(izquierda) + ") cm. ");
        return;
    }
    if (!vertical) c.Falla(1, "No estableció la posición vertical absoluta de la imagen por debajo del margen. ");
    if (!horizontal)
        c.AgregaFalla(1, "No estableció la posición horizontal absoluta de la imagen a la derecha del margen. ");
}

}  // namespace tervoxa::textocal::items
