/*
 * Builds the Spanish diagnosis for a page background whose theme colour differs from the requested
 * one. The theme index is looked up in a fixed palette to get the colour's name, and the tint then
 * decides between the plain, lighter and darker wording.
 */
#include "text/colores_de_pagina.hpp"

#include "office/text/relleno.hpp"
#include "runtime/conversion.hpp"
#include "runtime/regional.hpp"

namespace tervoxa::textocal {

namespace {

struct ColorDeTema {
    long indice;
    std::string_view nombre;
    // Whether its plain message names the asked colour as "un color de página".
    bool repiteColorDePagina;
};
// In the order the items test them.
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

std::optional<std::string> DiagnosticoDeColorDePagina(long tema, double t, std::string_view pedido) {
    for (const ColorDeTema& color : kColores) {
        if (color.indice != tema) continue;
        std::string d = "Aplicó un color de página '";
        d.append(color.nombre);
        // Zero must be handled first, because the sign test below would word an untinted colour as
        // "Oscuro 0%". The quote closes right after the name here, but after the percentage in the
        // tinted case.
        if (t == 0) {
            d.append("' en lugar de ");
            if (color.repiteColorDePagina) d.append("un color de página ");
            return d.append(pedido);
        }
        // The word carries the sign, so the number is made positive: -0.25 on index 5 gives 'Rojo,
        // Énfasis 2, Oscuro 25%'.
        d.append(t > 0 ? ", Claro " : ", Oscuro ").append(Porcentaje(t > 0 ? t : -t));
        return d.append("%' en lugar de ").append(pedido);
    }
    return std::nullopt;
}

}  // namespace tervoxa::textocal
