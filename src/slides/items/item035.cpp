// Item 35: a new slide with the layout "Sólo el título" inserted right after
// the slide FACTORES; the new slide is the one whose title is empty.
#include <array>
#include <string>
#include <string_view>

#include "office/slides/numeros.hpp"
#include "runtime/cadenas.hpp"
#include "slides/items/comunes.hpp"

namespace tervoxa::diapocal::items {

namespace {

// The titles of the scenario's five slides, upper-cased (the last in two
// lines).
constexpr std::array<std::string_view, 5> kTitulos = {"PC OFFICE", "ORDEN DEL DÍA", "FACTORES", "¿CÓMO LO HICIMOS?",
                                                       "INFORMACIÓN GENERAL\vDE LA ORGANIZACIÓN"};
constexpr std::string_view kNoSeEvalua = "'). Por lo tanto este ejercicio no se evalúa";

// The titles of slides 1..n, upper-cased without trailing blanks (index 0 unused).
std::array<std::string, 7> Titulos(diapo::Presentation& p, long n) {
    std::array<std::string, 7> t;
    for (long k = 1; k <= n; ++k)
        t[static_cast<std::size_t>(k)] = UCase(p.Slides().Item(k).Shapes().Item(1).TextFrame().TextRange().TrimText());
    return t;
}

// Slides 1..n, slide `salto` left out, hold the scenario's five titles in order.
bool EnOrden(const std::array<std::string, 7>& t, long n, long salto) {
    std::size_t j = 0;
    for (long k = 1; k <= n; ++k) {
        if (k == salto) continue;
        if (j >= kTitulos.size() || t[static_cast<std::size_t>(k)] != kTitulos[j++]) return false;
    }
    return j == kTitulos.size();
}

void SeisDiapositivas(Corrida& c, diapo::Presentation& p) {
    const std::array<std::string, 7> t = Titulos(p, 6);
    if (t[4].empty() && EnOrden(t, 6, 4)) {
        if (p.Slides().Item(4).Layout() == diapo::ppLayoutTitleOnly)
            c.Acierto(1);
        else
            c.Falla(1, "El diseño de la diapositiva que agregó no corresponde al diseño llamado 'Sólo el título'");
        return;
    }
    std::size_t k = 1;
    while (k <= 6 && !t[k].empty()) ++k;
    if (k > 6) {
        // Every slide has a title: the new one cannot be told apart.
        c.Falla(1, "Modificó la estructura original de la presentación('Ninguna diapositiva nueva tiene el título "
                   "vacío" + std::string(kNoSeEvalua));
    } else if (k > 1) {
        c.Falla(1, "Agregó la diapositiva nueva después de la diapositiva '" + t[k - 1] +
                       "' en lugar de insertarla después de la diapositiva 'FACTORES'");
    } else {
        c.Falla(1, "Agregó la diapositiva nueva antes de la diapositiva '" + t[2] +
                       "' en lugar de insertarla después de la diapositiva 'FACTORES'");
    }
}

}  // namespace

void Reactivo035(Corrida& c) {
    diapo::Presentation& p = c.ActivePresentation();
    const long n = p.Slides().Count();
    if (n == 6) {
        SeisDiapositivas(c, p);
    } else if (n == 5) {
        if (EnOrden(Titulos(p, 5), 5, 0))
            c.Falla(1, kSinResolver);
        else
            c.Falla(1, "Modificó la estructura original de la presentación('Cambio el orden de las diapositivas" +
                           std::string(kNoSeEvalua));
    } else if (n < 5) {
        c.Falla(1, "Modificó la estructura original de la presentación('Eliminó " + std::to_string(5 - n) +
                       " diapositivas" + std::string(kNoSeEvalua));
    } else {
        c.Falla(1, "Modificó la estructura original de la presentación('Agregó " + std::to_string(n - 5) +
                       " diapositivas" + std::string(kNoSeEvalua));
    }
}

}  // namespace tervoxa::diapocal::items
