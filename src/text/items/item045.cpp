// Item 45: the document saved as the template CONTRATO.DOTX in the folder
// Mis Documentos. The item then closes the document and deletes the file the
// candidate saved (guardado_como.hpp).
#include "text/items/guardado_como.hpp"

namespace tervoxa::textocal::items {

void Reactivo045(Corrida& c) {
    if (EsElEscenario(c)) {
        c.Falla(1, kNoResuelto);
        return;
    }
    texto::Document& d = c.ActiveDocument();
    const std::string guardado = d.FullName();
    const std::string nombre = d.Name();
    const std::string ruta = d.Path();
    if (UCase(nombre) == "CONTRATO.DOTX") {
        if (UCase(Right(ruta, 14)) == "MIS DOCUMENTOS")
            c.Acierto(1);
        else
            c.Falla(1, "La ubicación en la cual guardó el archivo (" + ruta + ") no es correcta. ");
    } else if (UCase(Left(nombre, 9)) == "DOCUMENTO") {
        c.Falla(1, "No existe un documento válido para evaluar este inciso. Cerró o eliminó el documento original. ");
    } else if (UCase(Right(nombre, 4)) == "DOTX") {
        c.Falla(1, "El nombre con el cual guardó el archivo (" + nombre + ") no es correcto. ");
    } else {
        c.Falla(1, "No guardó el archivo como PLANTILLA DE DOCUMENTO. ");
    }
    CierraYBorraGuardado(c, guardado);
}

}  // namespace tervoxa::textocal::items
