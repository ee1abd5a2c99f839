// Item 22: the document saved as the single-file web page PLANTILLA1.MHT.
// The item then closes the document and deletes the file the candidate
// saved (guardado_como.hpp).
#include "text/items/guardado_como.hpp"

namespace tervoxa::textocal::items {

void Reactivo022(Corrida& c) {
    texto::Document& d = c.ActiveDocument();
    const std::string nombre = d.Name();
    if (UCase(nombre) == UCase(c.sNE + ".doc")) {
        c.Falla(1, kNoResuelto);
        return;
    }
    const std::string guardado = d.FullName();
    const std::string tipo = Right(nombre, 3);
    if (UCase(tipo) != "MHT")
        c.Falla(1, "Guardó el archivo como tipo (" + tipo + ") el cual es distinto al solicitado. ");
    else if (UCase(nombre) != "PLANTILLA1.MHT")
        c.Falla(1, "El nombre del archivo (" + nombre + ") es incorrecto. ");
    else
        c.Acierto(1);
    CierraYBorraGuardado(c, guardado);
}

}  // namespace tervoxa::textocal::items
