#pragma once
// Inspection routines over the whole document: whether its properties are
// still those the scenario opened with, and which built-in cover page the
// candidate inserted.
#include <array>
#include <string>
#include <string_view>

#include "core/contexto.hpp"
#include "office/text/modelo.hpp"

namespace tervoxa::textocal {

// The built-in properties compared, by number, in the order compared:
// author, category, comments, company, keywords, subject, creation time, title.
inline constexpr std::array<long, 8> kPropiedadesComparadas = {3, 18, 5, 21, 4, 2, 11, 1};
using PropiedadesDocumento = std::array<std::string, 8>;

// Those eight properties of `doc` as text, in that order (what the
// scenario's preparation keeps as the references).
PropiedadesDocumento PropiedadesDe(texto::Document& doc);

// Whether each of the eight properties of `doc` reads as its reference text.
// All eight are compared; a failure of the document answers what the
// properties compared before it said (logged).
bool EsElDocumentoOriginal(Contexto& ctx, texto::Document& doc, const PropiedadesDocumento& referencias);

// The verdicts of TipodePortada.
inline constexpr std::string_view kPortadaDeTipo = "Insertó una portada de tipo ";
inline constexpr std::string_view kPortadaModificada = "Mofdificó alguna de las características de la portada";
// The filler text of the "Alfabeto" cover page: 539 letters of the keyboard rows.
std::string RellenoAlfabeto();

// Which built-in cover page `doc` holds, told by its count of floating
// shapes and of tables and a few colours: `mensaje` becomes
// kPortadaDeTipo + its name, or kPortadaModificada. A failure of the
// document sets no verdict (logged).
void TipodePortada(Contexto& ctx, texto::Document& doc, std::string& mensaje);

}  // namespace tervoxa::textocal
