// Item 29: the document saved as TABLA DE PRECIOS.DOCX in a folder MIS
// FOTOS: sub-item 1 the folder, sub-item 2 the name. The document stays
// open and the saved file in place.
#include "text/items/guardado_como.hpp"

namespace tervoxa::textocal::items {

void Reactivo029(Corrida& c) {
    texto::Document& d = c.ActiveDocument();
    const std::string ruta = d.Path();
    if (EsElEscenario(c)) {
        c.Falla(1, kNoResuelto);
        c.Falla(2, kNoResuelto);
        return;
    }
    if (UCase(Right(ruta, 9)) != "MIS FOTOS") {
        c.Falla(1, UbicacionIncorrecta(ruta));
        c.Falla(2, "Debido a un error en el inciso anterior, este inciso no se evalúa. ");
        return;
    }
    c.Acierto(1);
    const std::string nombre = d.Name();
    if (UCase(nombre) == "TABLA DE PRECIOS.DOCX")
        c.Acierto(2);
    else
        c.Falla(2, NombreIncorrecto(nombre));
}

}  // namespace tervoxa::textocal::items
