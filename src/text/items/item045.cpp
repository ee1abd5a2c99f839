// Item 45: the document saved as the template CONTRATO.DOTX in the folder
// Mis Documentos. The item then closes the document and deletes the file the
// candidate saved (guardado_como.hpp).
#include "text/items/guardado_como.hpp"

namespace tervoxa::textocal::items {

void Reactivo045(Corrida& c) {
    CalificaGuardadoComo(c, [&](const Guardado& g) {
        if (UCase(g.nombre) == "CONTRATO.DOTX") {
            if (UCase(Right(g.ruta, 14)) == "MIS DOCUMENTOS")
                c.Acierto(1);
            else
                c.Falla(1, "La ubicación en la cual guardó el archivo (" + g.ruta + ") no es correcta. ");
        } else if (UCase(Right(g.nombre, 4)) == "DOTX") {
            c.Falla(1, "El nombre con el cual guardó el archivo (" + g.nombre + ") no es correcto. ");
        } else {
            c.Falla(1, "No guardó el archivo como PLANTILLA DE DOCUMENTO. ");
        }
    });
}

}  // namespace tervoxa::textocal::items
