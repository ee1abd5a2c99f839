// Item 20: the document saved as ARCHIVO CON CAMBIOS.DOCX in a folder
// RESPALDOS with a password to open. The item then closes the document and
// deletes the file the candidate saved (guardado_como.hpp).
#include "text/items/guardado_como.hpp"

namespace tervoxa::textocal::items {

void Reactivo020(Corrida& c) {
    CalificaGuardadoComo(c, [&](const Guardado& g) {
        if (UCase(g.nombre) != "ARCHIVO CON CAMBIOS.DOCX")
            c.Falla(1, NombreIncorrecto(g.nombre));
        else if (UCase(Right(g.ruta, 9)) != "RESPALDOS")
            c.Falla(1, UbicacionIncorrecta(g.ruta));
        else if (c.ActiveDocument().HasPassword())
            c.Acierto(1);
        else
            c.Falla(1, "No guardó el documento con una contraseña de apertura. ");
    });
}

}  // namespace tervoxa::textocal::items
