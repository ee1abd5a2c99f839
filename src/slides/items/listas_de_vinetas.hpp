#pragma once
// What the items on the lists of slides 2 ("Orden del día") and 3
// ("Factores") share: a list line as they compare it, the check that slide
// 2's list is as the scenario has it, and the guards of slide 3's list.
#include <string>
#include <string_view>

#include "runtime/cadenas.hpp"
#include "slides/calificador.hpp"

namespace tervoxa::diapocal::items {

inline constexpr std::string_view kListaModificada =
    "Modifico el contenido de la lista en viñetas, por lo tanto este ejercicio no se evalúa";

// The title of slide n, trimmed and upper-cased.
inline std::string TituloDe(diapo::Presentation& p, long n) {
    return Trim(UCase(p.Slides().Item(n).Shapes().Item(1).TextFrame().TextRange().Text()));
}

// The list (shape 2) of slide n.
inline diapo::TextRange ListaDe(diapo::Presentation& p, long n) {
    return p.Slides().Item(n).Shapes().Item(2).TextFrame().TextRange();
}

// Line k of a list, trimmed and upper-cased.
inline std::string LineaDe(const diapo::TextRange& lista, long k) { return UCase(lista.Lines(k).TrimText()); }

// Lines 1.. of `lista` read `esperadas` in this order.
template <class Lineas>
bool EmpiezaCon(const diapo::TextRange& lista, const Lineas& esperadas) {
    long k = 0;
    for (std::string_view e : esperadas)
        if (LineaDe(lista, ++k) != e) return false;
    return true;
}

// The lines of slide 2's list in the scenario.
inline constexpr std::string_view kOrdenDelDia[] = {"PRESENTACIÓN", "CONTROL DE INVENTARIOS", "MANEJO DE SALIDAS",
                                                    "EMBARQUES", "FLETES"};

// Slide 3's list still has its picture bullets: the candidate worked on
// slide 2's list instead when its first four lines changed, else on none.
inline void RevisaListaDeDiapositiva2(Corrida& c) {
    const std::string_view primeras[] = {kOrdenDelDia[0], kOrdenDelDia[1], kOrdenDelDia[2], kOrdenDelDia[3]};
    c.Falla(1, EmpiezaCon(ListaDe(c.ActivePresentation(), 2), primeras) ? kSinResolver : kListaModificada);
}

// Slide 3 is "Factores" with its five lines; else the item's diagnosis is
// written and the answer is false.
inline bool ListaDeFactores(Corrida& c) {
    diapo::Presentation& p = c.ActivePresentation();
    if (TituloDe(p, 3) != "FACTORES") {
        c.Falla(1, "La diapositiva 3 no corresponde con la diapositiva Factores. ");
        return false;
    }
    if (ListaDe(p, 3).LinesCount() != 5) {
        c.Falla(1, kListaModificada);
        return false;
    }
    return true;
}

}  // namespace tervoxa::diapocal::items
