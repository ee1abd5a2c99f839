#pragma once
// Items 20 and 29: one slide set to advance after a number of seconds, on
// a scenario whose preparation makes every slide advance after 15.
#include <functional>
#include <string>
#include <string_view>

#include "office/slides/aplicacion.hpp"
#include "office/slides/efectos.hpp"
#include "runtime/cadenas.hpp"
#include "runtime/conversion.hpp"
#include "runtime/numeros.hpp"
#include "slides/calificador.hpp"

namespace tervoxa::diapocal::items {

struct AvanceEsperado {
    long diapositiva;  // the slide judged
    int segundos;      // its whole seconds when right
    // The shape whose text says the slide is the one the task names.
    std::function<diapo::Shape(const diapo::Slide&)> guia;
    std::string_view titulo;           // its text, trimmed and upper-cased
    std::string_view otraDiapositiva;  // the diagnosis when another slide was set (+ its number)
    std::string_view otroTiempo;       // what follows a wrong time
};

inline constexpr int kAvancePreparado = 15;

// The advance time of slide i as the window's selection gives it (the
// slide stays selected).
inline double AvanceDe(diapo::Presentation& p, long i) {
    p.Slides().Item(i).Select();
    return diapo::Selection(p).SlideRange().SlideShowTransition().AdvanceTime();
}

inline void CalificaAvance(Corrida& c, const AvanceEsperado& e) {
    diapo::Presentation& p = c.ActivePresentation();
    const double t = AvanceDe(p, e.diapositiva);
    const int segundos = CIntDe(t);
    if (segundos == e.segundos) {
        if (Trim(UCase(e.guia(p.Slides().Item(e.diapositiva)).TextFrame().TextRange().Text())) == e.titulo)
            c.Acierto(1);
        else
            c.Falla(1, "Debido a que ha modificado la estructura del ejercicio, este inciso no se evalúa. ");
        return;
    }
    if (segundos != kAvancePreparado) {
        c.Falla(1, "El tiempo de transición (" + TextoDeNumero(t) + std::string(e.otroTiempo));
        return;
    }
    // The slide kept the prepared time: the first other slide that did not.
    const long n = p.Slides().Count();
    for (long i = 1; i <= n; ++i) {
        if (i == e.diapositiva) continue;
        const double otro = AvanceDe(p, i);
        const int s = CIntDe(otro);
        if (s == kAvancePreparado) continue;
        std::string d = std::string(e.otraDiapositiva) + std::to_string(i) + "). ";
        if (s != e.segundos) d += "El tiempo de transición (" + TextoDeNumero(otro) + std::string(e.otroTiempo);
        c.Falla(1, d);
        return;
    }
    c.Falla(1, kSinResolver);
}

}  // namespace tervoxa::diapocal::items
