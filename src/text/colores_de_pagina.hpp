#pragma once
// The page colours of the theme palette as the page-colour items name them
// in their diagnoses: the colour the candidate applied, plain, lighter or
// darker, against the one the task asked for.
#include <optional>
#include <string>
#include <string_view>

namespace tervoxa::textocal {

// The diagnosis for the page colour of theme index `tema` with
// TintAndShade `t`, when the task asked for `pedido` (quoted as the texts
// quote it: "'Rojo, Énfasis 2, Oscuro 25%'"); nullopt for an index outside
// the palette. Percentages are 100 × |t| with "." as the decimal point.
std::optional<std::string> DiagnosticoDeColorDePagina(long tema, double t, std::string_view pedido);

}  // namespace tervoxa::textocal
