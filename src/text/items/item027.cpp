// Item 27: the document saved as CUIDADOS ANTES DE NACER.DOCX in a folder
// MI EMBARAZO. The item then closes the document and deletes the file the
// candidate saved (guardado_como.hpp).
#include "text/items/guardado_como.hpp"

namespace tervoxa::textocal::items {

void Reactivo027(Corrida& c) {
    texto::Document& d = c.ActiveDocument();
    const std::string nombre = d.Name();
    const std::string ruta = d.Path();
    if (UCase(nombre) == UCase(c.sNE + ".doc") && ruta == c.forma.gsRutaDocumentos) {
        c.Falla(1, kNoResuelto);
        return;
    }
    const std::string guardado = d.FullName();
    if (UCase(nombre) != "CUIDADOS ANTES DE NACER.DOCX")
        c.Falla(1, NombreIncorrecto(nombre));
    else if (UCase(Right(ruta, 11)) != "MI EMBARAZO")
        c.Falla(1, UbicacionIncorrecta(ruta));
    else
        c.Acierto(1);
    CierraYBorraGuardado(c, guardado);
}

}  // namespace tervoxa::textocal::items
