#pragma once
// Whether one paragraph of the Waterloo document stands alone in a section
// laid out in two text columns.
#include <string>
#include <string_view>

#include "office/text/modelo.hpp"

namespace tervoxa::textocal {

// The paragraph the candidate sets in two columns, as the document has it
// (763 characters, without its mark).
inline constexpr std::string_view kParrafoEnColumnas =
    "Quzmián se defendió ante los prusianos con su guardia imperial, su facción del ejército más experimentada, "
    "pero poco a poco se vieron superados por los prusianos. Los veteranos resistieron varias cargas en la llanura, "
    "formados en cuadros que se sostenían entre el humo y el barro, mientras la caballería enemiga cerraba el paso "
    "hacia el camino de Charleroi. Al caer la tarde la línea francesa se rompió en el centro y la retirada se volvió "
    "una huida desordenada en la que se perdieron cañones, estandartes y bagajes. El emperador abandonó el campo "
    "escoltado por un último batallón y llegó a París tres días después, sin un ejército con el cual continuar la "
    "guerra ni apoyo en las cámaras, que le exigieron la abdicación. Días más tarde se rindió a los británicos.";

// A section's text as the check compares it: without blanks, in capitals,
// and without the marks that end it (13 and 12 in any order and number), so
// that a section whose properties sit in an empty paragraph of their own
// ("...\r\f") reads as one whose properties sit in its last paragraph
// ("...\f") or as the document's last section ("...\r").
std::string TextoDeSeccionNormalizado(std::string_view texto);

// The first section whose text is kParrafoEnColumnas alone decides: true
// when it has two text columns. False when no section holds the paragraph
// alone, or when the document fails while it is read (a gap of our model
// reaches the caller).
bool RevisaColumnasParrafo(texto::Document& doc);

}  // namespace tervoxa::textocal
