// Item 32: the presentation saved as a PowerPoint XML presentation named
// CRONOGRAMA in the candidate's documents folder. The names are the ones
// the host reports; the file is looked for in the documents folder.
#include <string>

#include "engine/powerpoint/powerpoint.hpp"
#include "platform/files/files.hpp"
#include "runtime/cadenas.hpp"
#include "slides/items/comunes.hpp"

namespace tervoxa::diapocal::items {

void Reactivo032(Corrida& c) {
    Aplicacion& app = c.App();
    if (UCase(app.Item(1).Name()) == UCase(motor::powerpoint::NombreEscenario(32))) {
        c.Falla(1, kSinResolver);
        return;
    }
    diapo::Presentation& activa = app.ActivePresentation();
    const std::string nombre = activa.Name();
    if (UCase(Right(nombre, 3)) != "XML") {
        c.Falla(1, "No guardó la presentación como Presentación XML de PowerPoint(*.xml).");
        return;
    }
    // The name before its first period; a name without one fails (Left of -1).
    const std::string base = Left(nombre, InStr(nombre, ".") - 1);
    if (UCase(base) != "CRONOGRAMA") {
        c.Falla(1, "El nombre de la página web (" + base + ") no corresponde al nombre CRONOGRAMA. ");
    } else if (archivos::ExisteArchivo(c.ctx.gsMisDocumentos + "\\CRONOGRAMA.XML")) {
        c.Acierto(1);
    } else {
        c.Falla(1, "No guardó la presentación (" + activa.Path() + ") en el directorio de Mis documentos.");
    }
}

}  // namespace tervoxa::diapocal::items
