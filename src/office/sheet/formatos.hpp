#pragma once
// Number formats: the built-in codes behind numFmtId, as the application
// reports them (English codes), and whether a code shows a date.
#include <optional>
#include <string>
#include <string_view>

namespace tervoxa::hoja {

// Code of a built-in format id; nullopt for an id that is not built in.
std::optional<std::string> FormatoIntegrado(long id);
// Id of a code that is built in, to reuse it when writing; nullopt otherwise.
std::optional<long> IdDeFormatoIntegrado(std::string_view codigo);
// A code as the application shows it: a character that shows as itself in
// any section ($ - + / ( ) : ! ^ & ' ~ { } < > = and the blank) needs no
// backslash, so "\$#,##0.00" reads "$#,##0.00". Every other escape changes
// what the code means (\0, \#, \, \. \% \E, letters) and stays, and so does
// everything inside quotes and brackets.
std::string CodigoComoSeMuestra(std::string_view codigo);
// True when the code's first section formats a date or time.
bool EsFormatoDeFecha(std::string_view codigo);

}  // namespace tervoxa::hoja
