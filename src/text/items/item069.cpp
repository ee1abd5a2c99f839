// Item 69: page numbers in upper-case roman numerals.
#include "text/items/numeros_de_pagina.hpp"

namespace tervoxa::textocal::items {

void Reactivo069(Corrida& c) { CalificaNumerosDelPie(c, texto::wdPageNumberStyleUppercaseRoman); }

}  // namespace tervoxa::textocal::items
