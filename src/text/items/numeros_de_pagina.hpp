#pragma once
// What the items that ask for a page-number format share: the footer of the
// current page is opened and its number format read; the one asked for is
// right, arabic numerals (the scenario's) are untouched, and each other
// format the word processor offers names itself in its diagnosis. The view
// returns to the main document.
#include <string>
#include <string_view>

#include "office/text/secciones.hpp"
#include "office/text/seleccion.hpp"
#include "text/calificador.hpp"

namespace tervoxa::textocal::items {

// A page-number style as the diagnoses show it; empty for one they do not name.
inline std::string_view MuestraDeNumeros(long estilo) {
    switch (estilo) {
    case texto::wdPageNumberStyleUppercaseRoman: return "I,II,III, ...";
    case texto::wdPageNumberStyleNumberInDash: return "- 1 -, - 2 -, - 3 -, ...";
    case texto::wdPageNumberStyleLowercaseLetter: return "a, b, c, ...";
    case texto::wdPageNumberStyleUppercaseLetter: return "A, B, C, ...";
    case texto::wdPageNumberStyleLowercaseRoman: return "i, ii, iii, ...";
    default: return {};
    }
}

// Sub-item 1: the current page's footer numbers its pages in style `pedido`.
inline void CalificaNumerosDelPie(Corrida& c, long pedido) {
    texto::Application& app = c.App();
    app.WordBasic().ViewFooterOnly();
    texto::Selection s = app.Selection();
    s.MoveRight(texto::wdCharacter, 1, texto::wdExtend);
    const long estilo = s.HeaderFooter().PageNumbers().NumberStyle();
    const std::string formato(MuestraDeNumeros(pedido));
    if (estilo == pedido) {
        c.Acierto(1);
    } else if (estilo == texto::wdPageNumberStyleArabic) {
        c.Falla(1, kNoResuelto);
    } else if (const std::string_view aplicado = MuestraDeNumeros(estilo); !aplicado.empty()) {
        std::string d = "Aplicó la númeración de página al formato '";
        d.append(aplicado).append("' en lugar del formato '").append(formato).append("'");
        c.Falla(1, d);
    } else {
        c.Falla(1, "No aplicó la númeración de página al formato '" + formato + "'");
    }
    app.ActiveWindow().View.SeekView = texto::wdSeekMainDocument;
}

}  // namespace tervoxa::textocal::items
