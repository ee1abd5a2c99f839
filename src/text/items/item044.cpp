// Item 44: a new template document made from the template Triptico (the
// first open document is the one graded; the editor names a new template
// "Plantilla" and a new document "Documento").
#include "runtime/cadenas.hpp"
#include "text/calificador.hpp"

namespace tervoxa::textocal::items {

void Reactivo044(Corrida& c) {
    texto::Application& app = c.App();
    if (app.Documents().Count() == 0) {
        c.Falla(1, kNoResuelto);
        return;
    }
    texto::Document& d = app.Documents().Item(1L);
    d.Activate();
    const std::string inicio = UCase(Left(d.Name(), 9));
    if (inicio == "PLANTILLA") {
        if (InStr(d.Content().Text(), "BITS, BYTES AND CHIPS") > 0)
            c.Acierto(1);
        else
            c.Falla(1, "No creó un nuevo documento de plantilla basado en la Plantilla Triptico.dotx ");
    } else if (inicio == "DOCUMENTO") {
        c.Falla(1, "Generó un documento nuevo de tipo .DOCX y no de tipo Plantilla (.DOTX) ");
    } else {
        c.Falla(1, "El documento que abrió no es una Plantilla de documento. ");
    }
}

}  // namespace tervoxa::textocal::items
