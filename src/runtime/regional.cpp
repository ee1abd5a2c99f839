/*
 * Builds the known regional presets and holds the one in force for the whole process. Each preset
 * starts from the struct's defaults, which are the es-MX values, and changes what differs, so
 * editing a default affects them all.
 */
#include "runtime/regional.hpp"

#include <cctype>
#include <cstdlib>

namespace tervoxa {

Regional Regional::EsMX() { return Regional{}; }

Regional Regional::EsES() {
    Regional r;
    r.nombre = "es-ES";
    r.separadorDecimal = ',';
    r.separadorMiles = '.';
    r.reloj12 = false;
    r.am.clear();
    r.pm.clear();
    return r;
}

Regional Regional::EnUS() {
    Regional r;
    r.nombre = "en-US";
    r.orden = OrdenFecha::MesDiaAnio;
    r.diaConCero = false;
    r.mesConCero = false;
    r.horaConCero = false;
    r.am = "AM";
    r.pm = "PM";
    r.nombresEnEspanol = false;
    return r;
}

std::optional<Regional> Regional::DesdeNombre(std::string_view nombre) {
    std::string n;
    for (char c : nombre) {
        // Cutting at the suffix and normalising case and "_" turns "es_ES.UTF-8" into "es-es".
        if (c == '.' || c == '@') break;  // encoding or modifier suffix
        n += c == '_' ? '-' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    while (!n.empty() && n.back() == ' ') n.pop_back();
    while (!n.empty() && n.front() == ' ') n.erase(n.begin());
    if (n == "es-mx") return EsMX();
    if (n == "es-es") return EsES();
    if (n == "en-us") return EnUS();
    return std::nullopt;
}

namespace {
Regional& Actual() {
    // The environment is read once, on the first call; later changes to the variable have no
    // effect.
    static Regional r = [] {
        const char* v = std::getenv("TERVOXA_LOCALE");
        if (v && *v)
            if (auto p = Regional::DesdeNombre(v)) return *p;
        return Regional::EsMX();
    }();
    return r;
}
}  // namespace

const Regional& RegionalActual() { return Actual(); }
// Assigns into the same object RegionalActual refers to, so references obtained earlier see the
// new settings.
void EstableceRegional(const Regional& r) { Actual() = r; }

}  // namespace tervoxa
