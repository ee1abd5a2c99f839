#pragma once
// Conversions and comparisons of Variant values as the old desktop language
// does them, with text read and written under the regional settings.
//
// Failures: a value of the wrong kind (text that is no number, an error
// value) raises ErrorDeEjecucion 13; Null where a value is needed raises 94; a
// number outside the target's range raises 6.
#include "runtime/cadenas.hpp"
#include "runtime/regional.hpp"
#include "runtime/variant.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tervoxa {

// Text of a number as CStr writes it: whole numbers without decimals, up to
// 15 significant digits, the regional decimal separator, no thousands
// separator, "1E+15" / "1E-05" beyond that range.
std::string TextoDeNumero(double x, const Regional& r = RegionalActual());
// The language's Str: "." as decimal point whatever the region, and a
// leading blank where a minus sign would stand: Str(5) = " 5", Str(-2.5) = "-2.5".
std::string Str(double x);

// General date form: short date, then the long time unless the time is
// exactly midnight; a serial with no date part (0 <= x < 1) gives the time only.
std::string TextoDeFecha(double serial, const Regional& r = RegionalActual());

// A number written under the regional settings: blanks around it, a sign,
// thousands separators, the decimal separator, an exponent, &H / &O.
std::optional<double> NumeroDeTexto(std::string_view s, const Regional& r = RegionalActual());
// A date and/or time: "06/11/2013", "06/11/2013 10:15:33 a.m.", "10:15",
// "2013-11-06 22:15:33" (year first is always understood), day, month and
// year in the regional order otherwise; designators a.m./p.m., am/pm,
// "a. m." in any case.
std::optional<double> FechaDeTexto(std::string_view s, const Regional& r = RegionalActual());

std::string CStr(const Variant& v, const Regional& r = RegionalActual());
double CDbl(const Variant& v, const Regional& r = RegionalActual());
std::int32_t CLng(const Variant& v, const Regional& r = RegionalActual());
std::int16_t CInt(const Variant& v, const Regional& r = RegionalActual());
bool CBool(const Variant& v, const Regional& r = RegionalActual());
double CDate(const Variant& v, const Regional& r = RegionalActual());  // a serial
inline Variant CVDate(const Variant& v, const Regional& r = RegionalActual()) { return Variant::Fecha(CDate(v, r)); }

bool IsNumeric(const Variant& v, const Regional& r = RegionalActual());
bool IsDate(const Variant& v, const Regional& r = RegionalActual());
inline bool IsNull(const Variant& v) { return v.EsNulo(); }
inline bool IsEmpty(const Variant& v) { return v.EsVacio(); }
inline bool IsError(const Variant& v) { return v.EsError(); }

// Comparison of two values: numbers (and Boolean, Date, Empty as 0)
// numerically; text with text by `modo`; Empty equals "" and 0; a number and a
// text compare as numbers when the text is numeric (a date when the other is a
// date), else error 13; an error value is error 13. Null on either side gives
// nullopt (the language's Null), which the tests below take as false.
std::optional<int> Compara(const Variant& a, const Variant& b, Comparacion modo = Comparacion::Binaria,
                           const Regional& r = RegionalActual());
bool Igual(const Variant& a, const Variant& b, Comparacion modo = Comparacion::Binaria);
bool Distinto(const Variant& a, const Variant& b, Comparacion modo = Comparacion::Binaria);
bool Menor(const Variant& a, const Variant& b, Comparacion modo = Comparacion::Binaria);
bool MenorIgual(const Variant& a, const Variant& b, Comparacion modo = Comparacion::Binaria);
bool Mayor(const Variant& a, const Variant& b, Comparacion modo = Comparacion::Binaria);
bool MayorIgual(const Variant& a, const Variant& b, Comparacion modo = Comparacion::Binaria);

}  // namespace tervoxa
