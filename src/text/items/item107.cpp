// Item 107: page numbers in capital letters (A, B, C, ...).
#include "text/items/numeros_de_pagina.hpp"

namespace tervoxa::textocal::items {

void Reactivo107(Corrida& c) { CalificaNumerosDelPie(c, texto::wdPageNumberStyleUppercaseLetter); }

}  // namespace tervoxa::textocal::items
