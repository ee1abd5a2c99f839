// Item 19: the title of the title master in Tahoma 24. The check looks at
// the master in the slide master view and leaves the normal view behind,
// whatever it finds.
#include "office/slides/aplicacion.hpp"
#include "runtime/conversion.hpp"
#include "slides/calificador.hpp"

namespace tervoxa::diapocal::items {

void Reactivo019(Corrida& c) {
    c.App().ViewType = diapo::ppViewSlideMaster;
    const diapo::Font f =
        c.ActivePresentation().TitleMaster().Shapes().Item("Rectangle 8").TextFrame().TextRange().Font();
    const std::string nombre = f.Name();
    const double tamano = f.Size();
    if (nombre == "Tahoma" && tamano == 24) {
        c.Acierto(1);
    } else if (nombre == "Tahoma" && tamano == 28) {
        c.Falla(1, kSinResolver);
    } else {
        if (nombre != "Tahoma") c.Falla(1, "La fuente aplicada (" + nombre + ") no es Tahoma. ");
        if (tamano != 24)
            c.AgregaFalla(1, "El tamaño de fuente aplicado (" + TextoDeNumero(tamano) + ") no es de 24 puntos. ");
    }
    c.App().ViewType = diapo::ppViewNormal;
}

}  // namespace tervoxa::diapocal::items
