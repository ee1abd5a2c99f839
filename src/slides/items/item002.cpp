// Item 2: a relief on the title of slide 3 ("ÚLTIMOS SISMOS"), read as the
// characters' height equalised.
#include "runtime/cadenas.hpp"
#include "slides/calificador.hpp"
#include "slides/items/orden_diapositivas.hpp"

namespace tervoxa::diapocal::items {

void Reactivo002(Corrida& c) {
    c.puntaje = 0;
    const diapo::Shape titulo = c.ActivePresentation().Slides().Item(3).Shapes().Item(1);
    if (Trim(UCase(titulo.TextFrame().TextRange().Text())) != "ÚLTIMOS SISMOS") return c.Falla(1, kOrdenModificado);
    if (titulo.TextEffect().NormalizedHeight() == diapo::msoTrue) return c.Acierto(1);
    const diapo::Font f = titulo.TextFrame().TextRange().Font();
    if (f.Emboss() == 0 && f.Bold() == 0 && f.Italic() == 0 && f.Underline() == 0 && f.Shadow() == 0 &&
        f.BaselineOffset() == 0)
        c.Falla(1, kSinResolver);
    else
        c.Falla(1, "No aplicó un efecto de RELIEVE al título. ");
}

}  // namespace tervoxa::diapocal::items
