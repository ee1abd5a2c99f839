// Item 16: the text VACANTES of slide 5 pasted near the bottom of slide 1
// with its source format (Showcard Gothic 60, bold, colour 66FFFF).
#include <string>

#include "slides/items/comunes.hpp"

namespace tervoxa::diapocal::items {

namespace {

constexpr std::string_view kTexto = "VACANTES";
constexpr std::string_view kSinFormatoDeOrigen =
    "No utilizó el botón de opciones de pegado para mantener el formato de origen. ";

// The text is not in the format it had on slide 5.
bool OtroFormato(const diapo::Font& f) {
    return f.Name() != "Showcard Gothic" || f.Size() != 60 || f.Bold() != diapo::msoTrue || f.Color().RGB() != 16777062;
}

bool LejosDelBorde(const diapo::Shape& s) { return Fuera(s.Top(), 430, 475); }

// Nothing added to slide 1: the text pasted on another slide (1 and 5
// skipped), the first shape that reads exactly VACANTES.
void BuscaEnOtraDiapositiva(Corrida& c, diapo::Presentation& p) {
    const long n = p.Slides().Count();
    for (long i = 1; i <= n; ++i) {
        if (i == 1 || i == 5) continue;
        const diapo::Shapes formas = p.Slides().Item(i).Shapes();
        const long m = formas.Count();
        for (long j = 1; j <= m; ++j) {
            const diapo::Shape s = formas.Item(j);
            const diapo::TextRange r = s.TextFrame().TextRange();
            if (r.Text() != kTexto) continue;
            c.Falla(1, "No agregó el texto VACANTES en la diapositiva 1. Dispositiva (" + std::to_string(i) + ")");
            if (OtroFormato(r.Font())) c.AgregaFalla(1, kSinFormatoDeOrigen);
            if (LejosDelBorde(s))
                c.AgregaFalla(1, "El texto se encuentra verticalmente alejado del borde inferior de la diapositiva. ");
            return;
        }
    }
    c.Falla(1, kSinResolver);
}

}  // namespace

void Reactivo016(Corrida& c) {
    diapo::Presentation& p = c.ActivePresentation();
    const diapo::Shapes primera = p.Slides().Item(1).Shapes();
    if (primera.Item(1).TextFrame().TextRange().Text() != "Ofi-Centro") {
        c.Falla(1, "La diapositiva 1 no corresponde a la esperada OFI-CENTRO. ");
        return;
    }
    if (primera.Count() == 2) {
        BuscaEnOtraDiapositiva(c, p);
        return;
    }
    const diapo::Shape pegado = primera.Item(3);
    const diapo::TextRange r = pegado.TextFrame().TextRange();
    c.Acierto(1);
    if (r.Text() != kTexto) c.Falla(1, "El texto pegado (" + r.Text() + ") no corresponde al esperado VACANTES. ");
    if (OtroFormato(r.Font())) c.AgregaFalla(1, kSinFormatoDeOrigen);
    if (LejosDelBorde(pegado))
        c.AgregaFalla(1, "El texto se encuentra horizontalmente alejado del borde inferior de la diapositiva. ");
}

}  // namespace tervoxa::diapocal::items
