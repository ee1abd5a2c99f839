/*
 * Answers page and line questions by searching one cached list of visual lines. The queries reach
 * it through Actual(), which measures on demand and rejects an empty list, so front() and back()
 * need no check. The binary search relies on Mide() giving lines in ascending order of start.
 */
#include "office/text/maqueta.hpp"

#include <algorithm>

#include "office/text/falla.hpp"

namespace tervoxa::texto {

const Disposicion& MaquetaDeLineas::Actual() {
    if (!medida_) {
        auto d = Mide();
        // Thrown before the cache is touched, so the next question measures again.
        if (d.lineas.empty()) Falla(err::MaquetaNoDisponible, "El editor no informó ninguna línea del documento.");
        d.paginas = std::max(d.paginas, d.lineas.back().pagina);
        disp_ = std::move(d);
        medida_ = true;
    }
    return disp_;
}

// The last line that starts at or before `pos`.
const LineaDeMaqueta& MaquetaDeLineas::LineaEn(long pos) {
    const auto& l = Actual().lineas;
    auto it = std::upper_bound(l.begin(), l.end(), pos, [](long p, const LineaDeMaqueta& x) { return p < x.inicio; });
    // With lines starting at 0, 10 and 25, position 12 finds 25 and steps back to 10.
    return it == l.begin() ? l.front() : *(it - 1);
}

long MaquetaDeLineas::Paginas() { return Actual().paginas; }
long MaquetaDeLineas::PaginaDe(long pos) { return LineaEn(pos).pagina; }

std::pair<long, long> MaquetaDeLineas::LineaDe(long pos) {
    const auto& l = LineaEn(pos);
    return {l.inicio, l.fin};
}

long MaquetaDeLineas::Lineas() { return static_cast<long>(Actual().lineas.size()); }

std::pair<long, long> MaquetaDeLineas::Linea(long n) {
    const auto& l = Actual().lineas;
    const auto& x = l[static_cast<std::size_t>(std::clamp(n, 1L, static_cast<long>(l.size())) - 1)];
    return {x.inicio, x.fin};
}

// A page no line starts on (left blank by breaks) begins where the next text does.
long MaquetaDeLineas::InicioDePagina(long n) {
    const auto& d = Actual();
    n = std::clamp(n, 1L, d.paginas);
    for (const auto& x : d.lineas) {
        // With lines on pages 1, 1 and 3, asking for page 2 gives the third line's start.
        if (x.pagina >= n) return x.inicio;
    }
    return d.lineas.back().inicio;
}

}  // namespace tervoxa::texto
