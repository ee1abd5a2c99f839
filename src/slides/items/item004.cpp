// Item 4: a return action button on slide 5, linked on mouse over to the
// first slide, near the slide's lower right corner.
#include <string>

#include "runtime/cadenas.hpp"
#include "slides/items/comunes.hpp"

namespace tervoxa::diapocal::items {

namespace {

constexpr long kBotonVolver = 133;  // the return action button's AutoShapeType
constexpr std::string_view kSinVinculo = "El BOTÓN DE ACCIÓN VOLVER no vincula a la PRIMERA DIAPOSITIVA. ";
constexpr std::string_view kLejosDeAbajo =
    "El Botón de ACCIÓN VOLVER que insertó se encuentra horizontalmente alejado del borde inferior de la "
    "diapositiva. ";
constexpr std::string_view kLejosDeLaDerecha =
    "El Botón de ACCIÓN VOLVER que insertó se encuentra verticalmente alejado del borde derecho de la diapositiva. ";

// The action on mouse over is the move to the first slide.
bool VaALaPrimera(const diapo::Shape& b) {
    return b.ActionSettings(diapo::ppMouseOver).Action() == diapo::ppActionFirstSlide;
}
bool LejosDeAbajo(const diapo::Shape& b) { return Fuera(b.Top(), 420, 470); }
// Left must lie strictly between 609 and 690.
bool CercaDeLaDerecha(const diapo::Shape& b) { return b.Left() > 609 && b.Left() < 690; }

// Slide 5 as the scenario gives it: its two shapes, the title and the list
// that opens with the introduction. All three tests are made.
bool QuintaSinCambios(const diapo::Slide& s) {
    const diapo::Shapes formas = s.Shapes();
    const bool dos = formas.Count() == 2;
    const bool titulo = InStr(UCase(formas.Item(1).TextFrame().TextRange().Text()), "INFORMACIÓN GENERAL") > 0;
    const bool lista = InStr(UCase(formas.Item(2).TextFrame().TextRange().Lines(1).Text()),
                             "INTRODUCCIÓN Y METAS DE CADA ORGANIZACIÓN") > 0;
    return dos && titulo && lista;
}

// Slide 5 untouched: the first return button on another slide, if any.
void BuscaEnOtraDiapositiva(Corrida& c, diapo::Presentation& p) {
    const long n = p.Slides().Count();
    for (long i = 1; i <= n; ++i) {
        if (i == 5) continue;
        const diapo::Shapes formas = p.Slides().Item(i).Shapes();
        const long m = formas.Count();
        for (long j = 1; j <= m; ++j) {
            const diapo::Shape b = formas.Item(j);
            if (b.AutoShapeType() != kBotonVolver) continue;
            c.Falla(1, "No agregó El BOTÓN DE ACCIÓN en la diapositiva 5. Dispositiva (" + std::to_string(i) + ")");
            if (!VaALaPrimera(b)) c.AgregaFalla(1, kSinVinculo);
            if (LejosDeAbajo(b)) c.AgregaFalla(1, kLejosDeAbajo);
            if (!CercaDeLaDerecha(b)) c.AgregaFalla(1, kLejosDeLaDerecha);
            return;
        }
    }
    c.Falla(1, kSinResolver);
}

}  // namespace

void Reactivo004(Corrida& c) {
    diapo::Presentation& p = c.ActivePresentation();
    const diapo::Slide quinta = p.Slides().Item(5);
    if (QuintaSinCambios(quinta)) {
        BuscaEnOtraDiapositiva(c, p);
        return;
    }
    const diapo::Shape b = quinta.Shapes().Item(3);
    if (b.AutoShapeType() != kBotonVolver) {
        c.Falla(1, "El BOTÓN DE ACCIÓN que agregó no corresponde con la acción VOLVER. ");
        return;
    }
    bool fallo = false;
    if (!VaALaPrimera(b)) {
        fallo = true;
        c.Falla(1, kSinVinculo);
    }
    if (LejosDeAbajo(b)) {
        fallo = true;
        c.AgregaFalla(1, kLejosDeAbajo);
    }
    if (!CercaDeLaDerecha(b))
        c.AgregaFalla(1, kLejosDeLaDerecha);
    else if (!fallo)
        c.Acierto(1);
}

}  // namespace tervoxa::diapocal::items
