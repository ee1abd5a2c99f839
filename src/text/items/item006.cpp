// Item 6: a new document based on the template Calendario.dot (the newest
// document open is the one graded).
#include "office/text/bloques.hpp"
#include "text/calificador.hpp"

namespace tervoxa::textocal::items {

void Reactivo006(Corrida& c) {
    texto::Application& app = c.App();
    if (app.Documents().Count() == 0) {
        c.Falla(1, kNoResuelto);
        return;
    }
    app.Documents().Item(1L).Activate();
    const std::string plantilla = c.ActiveDocument().AttachedTemplate().Name();
    if (plantilla == "Calendario.dot")
        c.Acierto(1);
    else if (plantilla == "Normal.dotm")
        c.Falla(1, "El documento activo corresponde a un documento basado en la plantilla Normal.dotm ");
    else if (c.ActiveDocument().Type() == texto::wdTypeTemplate)
        c.Falla(1, "Creó una plantilla en lugar de crear un documento. ");
    else
        c.Falla(1, "La plantilla seleccionada (" + plantilla +
                       ") no es la solicitada o no creó un Documento sino una Plantilla. ");
}

}  // namespace tervoxa::textocal::items
