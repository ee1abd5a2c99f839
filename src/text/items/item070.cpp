// Item 70: the page colour 'Anaranjado, Énfasis 6, Claro 40%', read as the
// background's theme colour and its lightening (TintAndShade 0.4). Another
// theme colour, or the asked one lightened or darkened otherwise, is told by
// its name as the colour palette shows it; percentages with "." as the
// decimal point.
#include <optional>
#include <string>

#include "text/calificador.hpp"
#include "text/colores_de_pagina.hpp"

namespace tervoxa::textocal::items {

void Reactivo070(Corrida& c) {
    const texto::FillFormat relleno = c.ActiveDocument().Background().Fill();
    const long tema = relleno.ForeColor.ObjectThemeColor;
    const double t = relleno.ForeColor.TintAndShade;
    if (tema == texto::wdNotThemeColor) {
        c.Falla(1, relleno.Visible == 0 ? kNoResuelto
                                        : "No aplicó un color de página 'Anaranjado, Énfasis 6, Claro 40%'");
        return;
    }
    if (tema == texto::wdThemeColorAccent6 && t == 0.4) {
        c.Acierto(1);
        return;
    }
    const std::optional<std::string> otro =
        DiagnosticoDeColorDePagina(tema, t, "'Anaranjado, Énfasis 6, Claro 40%'");
    c.Falla(1, otro ? *otro : "No aplicó un color de página 'Anaranjado, Énfasis 6, Claro 40%'");
}

}  // namespace tervoxa::textocal::items
