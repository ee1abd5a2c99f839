// Item 8: outline numbering on the headings: the style and the left indent
// of the paragraphs at the bookmarks e1 to e10, against the scenario's
// starting state (no indent) and the expected one.
#include <array>
#include <string_view>

#include "runtime/conversion.hpp"
#include "text/calificador.hpp"

namespace tervoxa::textocal::items {

namespace {
struct Fila {
    std::string_view marcador;
    std::string_view estilo;
    double inicial;
    double esperada;
};
constexpr std::array<Fila, 10> kFilas{{{"e1", "Título 1", 0, 21.6},
                                       {"e2", "Título 2", 0, 28.8},
                                       {"e3", "Título 3", 0, 36},
                                       {"e4", "Normal", 0, 0},
                                       {"e5", "Título 3", 0, 36},
                                       {"e6", "Normal", 0, 0},
                                       {"e7", "Título 2", 0, 28.8},
                                       {"e8", "Normal", 0, 0},
                                       {"e9", "Título 2", 0, 28.8},
                                       {"e10", "Normal", 0, 0}}};

// Every bookmarked paragraph has its row's style and the indent `sangria`
// picks from the row (points, compared as the word processor keeps them:
// in single precision).
template <class Sangria>
bool EnEstado(texto::Application& app, Sangria sangria) {
    texto::Selection s = app.Selection();
    for (const Fila& f : kFilas) {
        s.GoTo(texto::wdGoToBookmark, texto::wdGoToNext, 1, f.marcador);
        const texto::Range r = s.Range().FormattedText();
        if (r.Style() != f.estilo) return false;
        if (static_cast<float>(CDbl(r.ParagraphFormat().LeftIndent())) != static_cast<float>(sangria(f)))
            return false;
    }
    return true;
}
}  // namespace

void Reactivo008(Corrida& c) {
    texto::Application& app = c.App();
    c.Falla(1, "No aplicó correctamente el esquema numerado. ");
    if (EnEstado(app, [](const Fila& f) { return f.inicial; }))
        c.Falla(1, kNoResuelto);
    else if (EnEstado(app, [](const Fila& f) { return f.esperada; }))
        c.Acierto(1);
}

}  // namespace tervoxa::textocal::items
