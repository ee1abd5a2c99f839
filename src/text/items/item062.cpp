// Item 62: brightness and contrast of the scenario's only picture,
// "Imagen 2", both at 92 % (the scenario leaves them at 50 %). Each is
// told apart when it is wrong; the contrast's text is added to the
// brightness's.
#include <cmath>
#include <string>

#include "text/calificador.hpp"

namespace tervoxa::textocal::items {

namespace {
// A setting of 0..1 as a whole percentage, halves to the even neighbour.
long Porcentaje(double valor) { return std::lrint(valor * 100); }
}  // namespace

void Reactivo062(Corrida& c) {
    const texto::Shapes formas = c.ActiveDocument().Shapes();
    if (formas.Count() == 0) {
        c.Falla(1, "No hay ninguna imagen en el documento por lo que este ejercicio no se evalúa. ");
        return;
    }
    if (formas.Count() > 1) {
        c.Falla(1, "Existe más de una imagen en el documento por lo que este ejercicio no se evalúa. ");
        return;
    }
    const texto::Shape imagen = formas.Item(1);
    const texto::PictureFormat f = imagen.PictureFormat();
    const long brillo = Porcentaje(f.Brightness), contraste = Porcentaje(f.Contrast);
    if (imagen.Name() != "Imagen 2") {
        c.Falla(1, "La imagen en le documento no es la original. ");
    } else if (brillo == 92 && contraste == 92) {
        c.Acierto(1);
    } else if (brillo == 50 && contraste == 50) {
        c.Falla(1, kNoResuelto);
    } else {
        if (brillo != 92) c.Falla(1, "Establecio el brillo de la imagen a un " + std::to_string(brillo) + "% ");
        if (contraste != 92)
            c.AgregaFalla(1, "Establecio el contrate de la imagen a un " + std::to_string(contraste) + "% ");
    }
}

}  // namespace tervoxa::textocal::items
