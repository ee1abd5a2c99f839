// Item 22: the text "Plan de lanzamiento" of slide 3 ("Estrategias de
// lanzamiento") circled with the felt-tip pen in blue ink during the slide
// show, the annotations kept.
#include <array>
#include <optional>

#include "slides/calificador.hpp"

namespace tervoxa::diapocal::items {

namespace {

constexpr long kFormasDelEscenario = 7;
constexpr double kGrosor = 1.5;
constexpr long kAzul = 12611584;  // red 0, green 112, blue 192

// One measure of the annotation's box: inside [desde, hasta] (or the open
// interval when `abierto`); outside it, the first text when the measure
// is on the side `primeroSiMayor` names of `umbral`, else the second.
struct Limite {
    double (diapo::Shape::*medida)() const;
    double desde, hasta;
    bool abierto;
    double umbral;
    bool primeroSiMayor;
    std::string_view primero, segundo;
};

const std::array<Limite, 4> kLimites{{
    {&diapo::Shape::Top, 95, 150, false, 150, true,
     "El límite superior de la selección esta sobre ó debajo del texto Plan de lanzamiento. ",
     "El límite superior de la selección esta por arriba del texto Plan de lanzamiento. "},
    {&diapo::Shape::Left, 80, 120, false, 120, true,
     "El límite izquierdo de la selección no se encuentra al inicio del texto Plan de lanzamiento. ",
     "El límite izquierdo de la selección se encuentra antes del texto Plan de lanzamiento. "},
    {&diapo::Shape::Width, 330, 400, true, 330, false,
     "El límite derecho de la de selección NO cubre el texto Plan de lanzamiento. ",
     "El límite derecho de la de selección sobrepasó el texto Plan de lanzamiento. "},
    {&diapo::Shape::Height, 30, 60, true, 35, false,
     "El límite inferior de la de selección NO cubre por completo el texto Plan de lanzamiento. ",
     "El límite inferior de la de selección sobrepasó el texto Plan de lanzamiento. "},
}};

bool Dentro(const Limite& l, double v) { return l.abierto ? v > l.desde && v < l.hasta : v >= l.desde && v <= l.hasta; }

}  // namespace

void Reactivo022(Corrida& c) {
    const diapo::Shapes formas = c.ActivePresentation().Slides().Item(3).Shapes();
    if (formas.Item(1).TextFrame().TextRange().Text() != "Estrategias de lanzamiento")
        return c.Falla(1, "La diapositiva 3 no corresponde con la diapositiva ESTRATEGIAS DE LANZAMIENTO. ");
    // Nothing was added to the scenario's shapes: no annotation to judge.
    const long n = formas.Count();
    if (n <= kFormasDelEscenario) return c.Falla(1, kSinResolver);
    std::optional<diapo::Shape> tinta;
    for (long i = 1; i <= n && !tinta; ++i)
        if (formas.Item(i).Type() == diapo::msoInkComment) tinta = formas.Item(i);
    if (!tinta) return c.Falla(1, kSinResolver);

    for (const Limite& l : kLimites) {
        const double v = ((*tinta).*(l.medida))();
        if (Dentro(l, v)) continue;
        const bool primero = l.primeroSiMayor ? v > l.umbral : v < l.umbral;
        return c.Falla(1, primero ? l.primero : l.segundo);
    }
    const diapo::LineFormat linea = tinta->Line();
    if (linea.Weight() == kGrosor && linea.ForeColor().RGB() == kAzul) return c.Acierto(1);
    c.Falla(1, "");
    if (linea.InsetPen() != diapo::msoTriStateMixed) c.AgregaFalla(1, "No utilizó el comando opción de puntero rotulador. ");
    if (linea.ForeColor().RGB() != kAzul) c.AgregaFalla(1, "No aplicó el color de tinta azul. ");
}

}  // namespace tervoxa::diapocal::items
