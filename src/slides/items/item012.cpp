// Item 12: the picture OFFICELOGO.bmp inserted on slide 1 as an object (not
// shown as an icon) in the slide's upper left corner.
#include "runtime/cadenas.hpp"
#include "slides/items/comunes.hpp"

namespace tervoxa::diapocal::items {

void Reactivo012(Corrida& c) {
    const diapo::Shapes formas = c.ActivePresentation().Slides().Item(1).Shapes();
    if (UCase(formas.Item(1).TextFrame().TextRange().Text()) != "OFI-CENTRO") {
        c.Falla(1, "La diapositiva 1 no corresponde con la diapositiva OFI-CENTRO. ");
        return;
    }
    if (formas.Count() == 2) {
        c.Falla(1, kSinResolver);
        return;
    }
    const diapo::Shape objeto = formas.Item(3);
    if (objeto.Type() != diapo::msoEmbeddedOLEObject) {
        c.Falla(1, "El elemento que agregó no fué insertado como objeto. ");
        return;
    }
    const std::string programa = objeto.OLEFormat().ProgId();
    if (programa != "Paint.Picture" && programa != "Package") {
        c.Falla(1, "El objeto que insertó no corresponde a un archivo de imagen. ");
        return;
    }
    // The size the program gives an object shown as an icon.
    if (objeto.Height() == 56.25 && objeto.Width() == 88.5) {
        c.Falla(1,
                "El objeto que insertó corresponde a un archivo imagen, pero seleccionó la casilla de mostrar como "
                "icono. ");
    } else if (Fuera(objeto.Top(), 0, 50)) {
        c.Falla(1, "El objeto se encuentra horizontalmente alejado del borde superior de la diapositiva. ");
    } else if (Fuera(objeto.Left(), 0, 50)) {
        c.Falla(1, "El objeto se encuentra verticalmente alejado del borde izquierdo de la diapositiva. ");
    } else {
        c.Acierto(1);
    }
}

}  // namespace tervoxa::diapocal::items
