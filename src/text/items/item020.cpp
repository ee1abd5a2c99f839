// Item 20: the document saved as ARCHIVO CON CAMBIOS.DOCX in a folder
// RESPALDOS with a password to open. The item then closes the document and
// deletes the file the candidate saved (guardado_como.hpp).
#include "text/items/guardado_como.hpp"

namespace tervoxa::textocal::items {

void Reactivo020(Corrida& c) {
    CalificaGuardadoComo(c, [&](const Guardado& g) {
        if (UCase(g.nombre) != "ARCHIVO CON CAMBIOS.DOCX")
            c.Falla(1, "El nombre con el cual guardó el archivo (" + g.nombre + ") no es correcto. ");
        else if (UCase(Right(g.ruta, 9)) != "RESPALDOS")
            c.Falla(1, "La ubicación en la cual guardó el archivo (" + g.ruta + ") no es correcta. ");
        else if (c.ActiveDocument().HasPassword())
            c.Acierto(1);
        else
            c.Falla(1, "No guardó el documento con una contraseña de apertura. ");
    });
}

}  // namespace tervoxa::textocal::items
