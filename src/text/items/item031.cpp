// Item 31: the document's first line in small caps, bold, 16 pt and the
// font Berlin Sans FB. The first line is the editor's layout (a question to
// the editor); its font is read where the line starts.
#include "office/text/formato.hpp"
#include "office/text/seleccion.hpp"
#include "runtime/cadenas.hpp"
#include "runtime/conversion.hpp"
#include "text/calificador.hpp"

namespace tervoxa::textocal::items {

void Reactivo031(Corrida& c) {
    texto::Selection s = c.App().Selection();
    s.GoTo(texto::wdGoToLine, texto::wdGoToFirst, 1);
    const texto::Font f = s.Font();
    const double versalitas = CDbl(f.SmallCaps());
    const double negrita = CDbl(f.Bold());
    const double tamano = CDbl(f.Size());
    const std::string fuente = CStr(f.Name());
    if (versalitas == 0 && negrita == 0 && tamano == 12 && fuente == "Verdana") {
        c.Falla(1, kNoResuelto);
        return;
    }
    const bool esFuente = UCase(fuente) == "BERLIN SANS FB";
    if (versalitas == -1 && negrita == -1 && tamano == 16 && esFuente) {
        c.Acierto(1);
        return;
    }
    if (versalitas != -1) c.AgregaFalla(1, "No aplicó el efecto Versalitas. ");
    if (negrita != -1) c.AgregaFalla(1, "No aplicó el estilo negrita. ");
    if (tamano != 16) c.AgregaFalla(1, "No aplicó el tamaño de 16 puntos. ");
    if (!esFuente) c.AgregaFalla(1, "No aplicó la fuente BERLIN SANS FB. ");
}

}  // namespace tervoxa::textocal::items
