#pragma once
// Sheet names inside references ("Hoja1!A1", "'Mi hoja'!A1", "'O''Brien'!A1"):
// the one place that decides when a name is quoted and how quotes are read.
#include <optional>
#include <string>
#include <string_view>

namespace tervoxa::formula {

// A name is written bare when it holds only letters (accented ones too),
// digits, "_" and ".", does not start with a digit and does not read as a
// cell (A1, XFD10) or an R1C1 reference (R, C, R2, C3, R2C3). Any other name
// is quoted, with each apostrophe inside doubled.
bool HojaNecesitaComillas(std::string_view nombre);

// "Hoja1", "'Mi hoja'", "'O''Brien'", "'1er'", "'A1'". With a workbook the
// external form "[Libro1.xlsx]Hoja1" / "'[Mi libro.xlsx]Hoja1'", quoted as a
// whole when the sheet or the workbook name needs it.
std::string NombreDeHojaEnFormula(std::string_view hoja, std::string_view libro = {});

// The sheet part of a reference as the name it stands for: "'O''Brien'" ->
// "O'Brien"; an unquoted text comes back as it is.
std::string NombreDeHojaSinComillas(std::string_view texto);

// A reference split at the "!" that ends its sheet part: "Hoja1!A1",
// "'O''Brien'!A1:B2" (sheet "O'Brien"), "'Uno!Dos'!C3" (a "!" inside the
// quotes belongs to the name). A text with no sheet part ("A1", "Tabla")
// has no sheet and is all address.
struct ReferenciaConHoja {
    std::optional<std::string> hoja;  // the name it stands for, quotes undone
    std::string direccion;            // what follows the "!"
};
ReferenciaConHoja SeparaHoja(std::string_view referencia);

}  // namespace tervoxa::formula
