// Item 20: the document saved as ARCHIVO CON CAMBIOS.DOCX in a folder
// RESPALDOS with a password to open. The item then closes the document and
// deletes the file the candidate saved (guardado_como.hpp).
#include "text/items/guardado_como.hpp"

namespace tervoxa::textocal::items {

void Reactivo020(Corrida& c) {
    if (EsElEscenario(c)) {
        c.Falla(1, kNoResuelto);
        return;
    }
    texto::Document& d = c.ActiveDocument();
    const std::string guardado = d.FullName();
    const std::string nombre = d.Name();
    const std::string ruta = d.Path();
    if (UCase(nombre) != "ARCHIVO CON CAMBIOS.DOCX")
        c.Falla(1, NombreIncorrecto(nombre));
    else if (UCase(Right(ruta, 9)) != "RESPALDOS")
        c.Falla(1, UbicacionIncorrecta(ruta));
    else if (d.HasPassword())
        c.Acierto(1);
    else
        c.Falla(1, "No guardó el documento con una contraseña de apertura. ");
    CierraYBorraGuardado(c, guardado);
}

}  // namespace tervoxa::textocal::items
