/*
 * Builds the program's settings from environment variables and puts a default in place of whatever
 * is unset. The overload without arguments wraps getenv in a lookup function and passes it to the
 * other one, which does all the parsing and never touches the real environment itself. Since the
 * password variable is erased after that, a second read in the same process finds it unset and
 * yields the built-in key. Provider names keep the order they were given in and are matched later
 * without regard to ASCII case.
 */
#include "core/configuracion.hpp"

#include "platform/db/db.hpp"

#include <charconv>
#include <system_error>

namespace tervoxa {

namespace {

// Cuts blanks and tabs from both ends. The early return matters: for a text of nothing else,
// substr would get npos as its start and throw.
std::string Recorta(std::string_view s) {
    const auto a = s.find_first_not_of(" \t");
    if (a == std::string_view::npos) return {};
    const auto b = s.find_last_not_of(" \t");
    return std::string(s.substr(a, b - a + 1));
}

// Folds only A to Z, whatever the locale; accented letters and other bytes must match exactly.
bool IgualSinMayusculas(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        auto m = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; };
        if (m(a[i]) != m(b[i])) return false;
    }
    return true;
}

}  // namespace

std::filesystem::path CarpetaDelEjecutable() {
    std::error_code ec;
    // The error_code overloads keep a failure here from throwing; the current folder then stands
    // in for the program folder.
    auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec || exe.empty()) return std::filesystem::current_path(ec);
    return exe.parent_path();
}

bool Configuracion::ProveedorDisponible(std::string_view nombre) const {
    for (const auto& p : proveedores)
        if (IgualSinMayusculas(p, nombre)) return true;
    return false;
}

Configuracion Configuracion::DesdeEntorno() {
    Configuracion c = DesdeEntorno([](const char* nombre) -> std::optional<std::string> {
        // Copied into a string at once, because the later unsetenv may invalidate the pointer
        // getenv returned. A null pointer means unset, which stays distinct from an empty value.
        if (const char* v = std::getenv(nombre)) return std::string(v);
        return std::nullopt;
    });
    // The secret is kept here only: no program we start (the editor, its
    // bridge, a PDF viewer) inherits it, where a macro could read it.
    ::unsetenv(kVariableClaveBaseDatos);
    return c;
}

Configuracion Configuracion::DesdeEntorno(const LeeVariable& lee) {
    Configuracion c;
    // For settings where an empty value counts as unset, so the default survives.
    auto noVacia = [&](const char* nombre) -> std::optional<std::string> {
        auto v = lee(nombre);
        if (v && !v->empty()) return v;
        return std::nullopt;
    };

    if (auto v = noVacia("TERVOXA_DIR")) c.dirPrograma = *v;
    else c.dirPrograma = CarpetaDelEjecutable();

    if (auto v = noVacia("TERVOXA_REGISTRY_DIR")) {
        c.dirRegistro = *v;
    } else {
        std::filesystem::path datos;
        // A relative XDG_DATA_HOME is ignored and HOME is tried next.
        if (auto x = noVacia("XDG_DATA_HOME"); x && std::filesystem::path(*x).is_absolute()) datos = *x;
        else if (auto h = noVacia("HOME")) datos = std::filesystem::path(*h) / ".local" / "share";
        else datos = std::filesystem::path(".local") / "share";
        c.dirRegistro = datos / "tervoxa-nalvora" / "registry";
    }

    if (auto v = noVacia("TERVOXA_EDITOR")) c.editor = *v;

    // Unset is the bank's built-in key. Set but empty stays empty here
    // (ClaveBaseDatos then falls back on the built-in key).
    if (auto v = lee(kVariableClaveBaseDatos)) c.claveBaseDatos = *v;
    else c.claveBaseDatos = std::string(db::kContrasenaPredeterminada);

    // Set but empty leaves no provider available.
    if (auto v = lee("TERVOXA_DB_PROVIDERS")) {
        std::string_view resto = *v;
        while (!resto.empty()) {
            const auto coma = resto.find(',');
            // Without a comma, substr takes the whole rest. " A, ,B" gives "A" and "B": blank
            // entries are dropped, and a trailing comma leaves nothing for another turn.
            auto p = Recorta(resto.substr(0, coma));
            if (!p.empty()) c.proveedores.push_back(std::move(p));
            if (coma == std::string_view::npos) break;
            resto.remove_prefix(coma + 1);
        }
    } else {
        // the three provider names the bank can be opened with, in the order they are tried
        c.proveedores = {std::string(db::kProveedorAce12), std::string(db::kProveedorJet40),
                         std::string(db::kProveedorJet351)};
    }

    if (auto v = noVacia("TERVOXA_DATE_URL")) c.urlFecha = *v;
    if (auto v = noVacia("TERVOXA_LOCALE")) c.regional = *v;

    if (auto v = noVacia("TERVOXA_LEGAL_NOTICE")) c.avisoLegal = *v;
    if (auto v = noVacia("TERVOXA_WEB_ADDRESS")) c.direccionWeb = *v;
    if (auto v = noVacia("TERVOXA_SUPPORT_ADDRESS")) c.correoSoporte = *v;

    if (auto v = noVacia("TERVOXA_BACKUP_OFFSET")) {
        const std::string t = Recorta(*v);
        int n = 0;
        // The whole trimmed text must be a number that fits an int: " 12 " gives 12 and "-2" is
        // accepted, while "3x", "+3" or an overflow leaves the default.
        auto [fin, ec] = std::from_chars(t.data(), t.data() + t.size(), n);
        if (ec == std::errc() && fin == t.data() + t.size()) c.desplazamientoRespaldo = n;
    }
    return c;
}

}  // namespace tervoxa
