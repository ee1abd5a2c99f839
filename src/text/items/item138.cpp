// Item 138: the page colour 'Rojo, Énfasis 2, Oscuro 25%', read as the
// background's theme colour (accent 2, index 5) and its darkening; any
// darker variant of that colour counts. Another theme colour, or the red
// plain or lighter, is told by its name as the colour palette shows it.
#include <optional>
#include <string>

#include "text/calificador.hpp"
#include "text/colores_de_pagina.hpp"

namespace tervoxa::textocal::items {

namespace {
constexpr long kRojoEnfasis2 = 5;
constexpr const char* kNoAplico = "No aplicó un color de página 'Rojo, Énfasis 2, Oscuro 25%'";
}  // namespace

void Reactivo138(Corrida& c) {
    const texto::FillFormat relleno = c.ActiveDocument().Background().Fill();
    const long tema = relleno.ForeColor.ObjectThemeColor;
    if (tema == texto::wdNotThemeColor) {
        c.Falla(1, relleno.Visible == 0 ? std::string(kNoResuelto) : kNoAplico);
        return;
    }
    const double t = relleno.ForeColor.TintAndShade;
    if (tema == kRojoEnfasis2 && t < 0) {
        c.Acierto(1);
        return;
    }
    const std::optional<std::string> otro = DiagnosticoDeColorDePagina(tema, t, "'Rojo, Énfasis 2, Oscuro 25%'");
    c.Falla(1, otro ? *otro : kNoAplico);
}

}  // namespace tervoxa::textocal::items
