/*
 * Small helpers that a desktop program calls for window, font and layout adjustments, on-screen
 * text fixes, and the names of the user and the system. They are independent of each other, except
 * that one overload of the system name feeds the kernel's answer into the other. The only state
 * written outside the arguments' own controls is the procedure name left in the context by the
 * user lookup.
 */
#include "core/sistema.hpp"

#include <pwd.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>
#include <vector>

#include "core/bitacora.hpp"

namespace tervoxa {

void TransparentaFormulario(forms::Form& ventana, std::uint32_t color) { ventana.Transparenta(color); }

// Steps through the cycle 12, 14, 16, 18, 20 and back to 12. Sizes below 12 or between two ranges,
// such as 13.5, stay as they are and still give true; false means an exception was caught.
bool CambiaTamanoLetra(forms::Control& caja) {
    try {
        // Sizes are compared with four decimals.
        const double t = std::round(caja.FontSize * 10000.0) / 10000.0;
        if (t >= 12 && t <= 13) caja.FontSize = 14;
        else if (t >= 14 && t <= 15) caja.FontSize = 16;
        else if (t >= 15.1 && t <= 17) caja.FontSize = 18;
        else if (t >= 18 && t <= 19) caja.FontSize = 20;
        else if (t >= 20) caja.FontSize = 12;
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

// Both dimensions are kept at 1 or more, even when the screen is narrower than the side column.
AreaPantalla AreaDelEditor(int anchoPantalla, int arribaBarra) {
    return {0, 0, std::max(1, anchoPantalla - kAnchoColumnaLateral), std::max(1, arribaBarra)};
}

// Centres a width that fits in the column; a wider one is aligned to the right screen edge and
// spills leftwards, stopping at 0.
int IzquierdaEnColumna(int anchoPantalla, int ancho) {
    const int columna = anchoPantalla - kAnchoColumnaLateral;
    return std::max(0, ancho <= kAnchoColumnaLateral ? columna + (kAnchoColumnaLateral - ancho) / 2
                                                     : anchoPantalla - ancho);
}

std::string TextoEnPantalla(std::string_view texto) {
    // Old spelling -> the right one; only whole phrases, so nothing else moves.
    static constexpr std::pair<std::string_view, std::string_view> kCorrecciones[] = {
        {"usar esté programa", "usar este programa"},
        {" pixeles", " píxeles"},
    };
    std::string r(texto);
    // The search resumes after the inserted text, so a replacement is not scanned again by the
    // same rule.
    for (const auto& [viejo, nuevo] : kCorrecciones)
        for (std::size_t i = r.find(viejo); i != std::string::npos; i = r.find(viejo, i + nuevo.size()))
            r.replace(i, viejo.size(), nuevo);
    return r;
}

std::string sUsername(Contexto& ctx) {
    ctx.gsProcedimiento = "sUsername";
    std::string nombre;
    Protege(ctx, "mFuncionesGlobales", true, [&] {
        // Must outlive the use of pw, whose strings point into it.
        std::vector<char> buffer(16384);
        passwd pw{};
        passwd* encontrado = nullptr;
        if (getpwuid_r(geteuid(), &pw, buffer.data(), buffer.size(), &encontrado) == 0 && encontrado != nullptr &&
            encontrado->pw_name != nullptr) {
            nombre = encontrado->pw_name;
        } else if (const char* u = std::getenv("USER"); u != nullptr) {
            nombre = u;
        } else {
            throw ErrorDeEjecucion(err::LlamadaNoValida, "No se pudo obtener el nombre del usuario");
        }
        if (const auto nul = nombre.find('\0'); nul != std::string::npos) nombre.resize(nul);
    });
    return nombre;
}

std::string NombreSistemaOperativo(std::string_view sistema, std::string_view release) {
    if (sistema.empty()) return {};
    // Major and minor version from the release ("6.1.0-18-amd64" -> "6.1").
    std::string version;
    int puntos = 0;
    for (char c : release) {
        if (c >= '0' && c <= '9') {
            version += c;
        } else if (c == '.' && puntos == 0 && !version.empty()) {
            version += c;
            ++puntos;
        } else {
            break;
        }
    }
    // A release like "6.x" stops the loop at "6.", which becomes "6" here.
    if (!version.empty() && version.back() == '.') version.pop_back();
    return version.empty() ? std::string(sistema) : std::string(sistema) + " " + version;
}

std::string NombreSistemaOperativo() {
    utsname u{};
    if (uname(&u) != 0) return "Unable to identify your version of Windows.";
    return NombreSistemaOperativo(u.sysname, u.release);
}

}  // namespace tervoxa
