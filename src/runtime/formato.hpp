#pragma once
// The language's Format: a value written by a format text.
//
// Numbers: placeholders "0" (a digit, zero when none) and "#" (a digit when
// there is one), "." (the regional decimal separator), "," between
// placeholders (regional thousands separators), "%" (the value times 100),
// literal text in double quotes or after "\"; up to three sections
// "positive;negative;zero". Halves round away from zero here, as the language's
// Format does (Format(2.5, "0") is "3"), unlike Round.
// Dates: d dd ddd dddd, m mm mmm mmmm (minutes right after h or before s),
// yy yyyy, h hh, n nn, s ss, AM/PM am/pm A/P a/p AMPM (12-hour clock; the
// regional designators for AMPM), "/" and ":" as the regional separators;
// "hh:mm:ss" alone is the 24-hour clock.
// Named formats: "General Date", "Long Date", "Short Date", "Long Time",
// "Short Time", "General Number", "Fixed", "Standard", "Percent".
// An empty format writes the value as CStr does. Null gives "".
#include "runtime/regional.hpp"
#include "runtime/variant.hpp"

#include <string>
#include <string_view>

namespace tervoxa {

std::string Format(const Variant& valor, std::string_view formato = {}, const Regional& r = RegionalActual());

// Names of months (1-12) and weekdays (1 = Sunday) under the settings.
std::string MonthName(int mes, bool abreviado = false, const Regional& r = RegionalActual());
std::string WeekdayName(int dia, bool abreviado = false, const Regional& r = RegionalActual());

}  // namespace tervoxa
