#pragma once
// Support routines of the spreadsheet graders: Spanish wording of the
// model's codes, the built-in colour schemes, the row-stripe colour of a
// table, and CondIni, which resets the expected-value tables before an item.
#include <cstdint>
#include <string>
#include <string_view>

#include "office/sheet/modelo.hpp"
#include "runtime/variant.hpp"
#include "sheet/calificador.hpp"

namespace tervoxa::hojacal {

// Writes PosicionesEsperadas 1..4 ("83.25", "98.25", "188.25", "263.25")
// and CeldasEsperadas 1..4 ("C3", "C6", "C15", "C17").
void CondIni(TablasForma& t);

// Whether two number format codes show a value alike. These are ways of
// writing the same format: quotes around text that shows as itself without
// them ("-" and -, "-$" and -$), a last section "@" (text shown as it is),
// and a negative section that is the first with a minus sign before it
// ("$#,##0.00;-$#,##0.00" and "$#,##0.00").
bool MismoFormatoNumerico(std::string_view uno, std::string_view otro);

// Condition operator (1 "entre" ... 8 "menor o igual que"); "" otherwise.
std::string TipoOperador(std::int16_t ValType);
// Data-validation kind (1 "Número entero" ... 7 "Personalizada"); "" otherwise.
std::string TipoValidacion(std::int16_t ValType);
// Bevel type of a shape's 3-D format (-2, 1..13); "" otherwise.
std::string Efecto3D(std::int16_t ValType);
// "Sombra N" for 1..20; "" otherwise.
std::string TipoSombra(std::int16_t Sombra);

// Loads colour scheme ValType (1 Office ... 21 Viajes) into the theme of
// workbook sFile and returns its Spanish name ("" for other codes). Every
// failure inside is ignored: a workbook that is not open leaves the active
// one active, and the name is returned all the same. The scheme files are
// looked for under "Document Themes 12/Theme Colors"; where the office
// suite's folder is not there, the model's own copy of the built-in scheme
// is loaded.
std::string Temas(hoja::Application& app, std::int16_t ValType, const std::string& sFile);

// The fill colour the table style gives the row stripe under cell sCelda of
// workbook sFile, or the 16-bit -1 (no table, stripes off, outside the data
// body, or no format of its own). Failures propagate to the caller.
Variant GetTableRowStripeColour(hoja::Application& app, const std::string& sFile, const std::string& sCelda);

}  // namespace tervoxa::hojacal
