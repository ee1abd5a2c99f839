// Item 70: the page colour 'Anaranjado, Énfasis 6, Claro 40%', read as the
// background's theme colour and its lightening (TintAndShade 0.4). Another
// theme colour, or the asked one lightened or darkened otherwise, is told by
// its name as the colour palette shows it; percentages with "." as the
// decimal point.
#include <string>
#include <string_view>

#include "runtime/conversion.hpp"
#include "runtime/regional.hpp"
#include "text/calificador.hpp"

namespace tervoxa::textocal::items {

namespace {

constexpr std::string_view kPedido = "'Anaranjado, Énfasis 6, Claro 40%'";

struct ColorDeTema {
    long indice;
    std::string_view nombre;
    // Whether its plain message names the asked colour as "un color de página".
    bool repiteColorDePagina;
};
constexpr ColorDeTema kColores[] = {
    {texto::wdThemeColorBackground1, "Blanco, Fondo 1", false},
    {texto::wdThemeColorText1, "Negro, Texto 1", true},
    {texto::wdThemeColorBackground2, "Canela, Fondo 2", true},
    {texto::wdThemeColorText2, "Azul oscuro, Texto 2", true},
    {texto::wdThemeColorAccent1, "Azul, Énfasis 1", true},
    {5, "Rojo, Énfasis 2", true},
    {6, "Verde oliva, Énfasis 3", true},
    {7, "Púrpura, Énfasis 4", true},
    {8, "Aguamarina, Énfasis 5", true},
    {texto::wdThemeColorAccent6, "Anaranjado, Énfasis 6", false},
};

std::string Porcentaje(double x) { return TextoDeNumero(x * 100, Regional{}); }

}  // namespace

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
    for (const ColorDeTema& color : kColores) {
        if (color.indice != tema) continue;
        const std::string inicio = "Aplicó un color de página '" + std::string(color.nombre);
        const std::string fin = "%' en lugar de " + std::string(kPedido);
        if (t > 0)
            c.Falla(1, inicio + ", Claro " + Porcentaje(t) + fin);
        else if (t < 0)
            c.Falla(1, inicio + ", Oscuro " + Porcentaje(-t) + fin);
        else
            c.Falla(1, inicio + "' en lugar de " + (color.repiteColorDePagina ? "un color de página " : "") +
                           std::string(kPedido));
        return;
    }
    c.Falla(1, "No aplicó un color de página 'Anaranjado, Énfasis 6, Claro 40%'");
}

}  // namespace tervoxa::textocal::items
