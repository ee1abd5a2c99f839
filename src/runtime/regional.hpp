#pragma once
// Regional settings: how numbers and dates are written as text and read back
// (decimal separator, order of day, month and year, 12- or 24-hour clock and
// its day designators). The programs take them from TERVOXA_LOCALE; tests
// build one and pass it in or make it the current one.
#include <optional>
#include <string>
#include <string_view>

namespace tervoxa {

enum class OrdenFecha { DiaMesAnio, MesDiaAnio, AnioMesDia };

struct Regional {
    std::string nombre = "es-MX";
    char separadorDecimal = '.';
    char separadorMiles = ',';
    char separadorFecha = '/';
    char separadorHora = ':';
    OrdenFecha orden = OrdenFecha::DiaMesAnio;
    bool diaConCero = true;       // "06/11/2013" rather than "6/11/2013"
    bool mesConCero = true;
    bool reloj12 = true;          // 12-hour clock with am / pm designators
    bool horaConCero = true;      // "09:05:03" rather than "9:05:03"
    std::string am = "a.m.";
    std::string pm = "p.m.";
    bool nombresEnEspanol = true; // month and weekday names for "mmmm", "dddd"

    // Spanish-Mexico, the default: "." decimals, dd/mm/yyyy, hh:mm:ss a.m./p.m.
    static Regional EsMX();
    // Spanish-Spain: "," decimals, "." thousands, dd/mm/yyyy, 24-hour HH:mm:ss.
    static Regional EsES();
    // English-United States: "." decimals, M/d/yyyy, h:mm:ss AM/PM.
    static Regional EnUS();

    // A value of TERVOXA_LOCALE ("es-MX", "es_ES", "es-ES.UTF-8", case
    // ignored); nullopt for a name this program does not know.
    static std::optional<Regional> DesdeNombre(std::string_view nombre);
};

// The settings in force: TERVOXA_LOCALE read on first use (es-MX when unset or
// unknown), or what EstableceRegional set last.
const Regional& RegionalActual();
void EstableceRegional(const Regional& r);

}  // namespace tervoxa
