/*
 * Works out where the user's desktop folders are. CarpetasDelUsuario settles the home and
 * configuration folders, has LeerUserDirs parse the settings file into a map, then walks
 * kCarpetas, so the result has one entry per table row in table order whatever the file holds.
 * Whether the folders exist is not checked.
 */
#include "platform/registry/carpetas.hpp"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <map>

namespace tervoxa::registro {
namespace {

// Ties a variable of the settings file to the name callers receive and to the folder under home
// used when the file gives no usable value.
struct Entrada {
    const char* variable;
    const char* shell;
    const char* porOmision;
};

constexpr Entrada kCarpetas[] = {
    {"XDG_DESKTOP_DIR", "Desktop", "Desktop"},       {"XDG_DOCUMENTS_DIR", "Personal", "Documents"},
    {"XDG_PICTURES_DIR", "My Pictures", "Pictures"}, {"XDG_MUSIC_DIR", "My Music", "Music"},
    {"XDG_VIDEOS_DIR", "My Video", "Videos"},        {"XDG_TEMPLATES_DIR", "Templates", "Templates"},
};

std::string HomeDeCuenta() {
    if (const passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_dir) return pw->pw_dir;
    return {};
}

// Reads the NAME="value" lines of user-dirs.dirs; "$HOME" at the start of a
// value stands for the home folder.
std::map<std::string, std::string> LeerUserDirs(const std::string& archivo, const std::string& home) {
    std::map<std::string, std::string> r;
    // A file that cannot be opened ends the loop at once, leaving an empty map and thus the
    // default folders.
    std::ifstream in(archivo);
    std::string l;
    while (std::getline(in, l)) {
        auto ini = l.find_first_not_of(" \t");
        if (ini == std::string::npos || l[ini] == '#') continue;
        auto igual = l.find('=', ini);
        if (igual == std::string::npos) continue;
        std::string nombre = l.substr(ini, igual - ini);
        std::string valor = l.substr(igual + 1);
        while (!valor.empty() && (valor.back() == ' ' || valor.back() == '\t' || valor.back() == '\r')) valor.pop_back();
        // The length test keeps a lone quote from passing as both the opening and the closing one.
        if (valor.size() < 2 || valor.front() != '"' || valor.back() != '"') continue;
        valor = valor.substr(1, valor.size() - 2);
        std::string limpio;
        for (std::size_t i = 0; i < valor.size(); ++i) {
            // A backslash is dropped and the character after it kept as it stands, so \" becomes a
            // plain quote.
            if (valor[i] == '\\' && i + 1 < valor.size()) ++i;
            limpio += valor[i];
        }
        // With home "/home/u", "$HOME/Docs" becomes "/home/u/Docs". Other values must be absolute;
        // a relative one is skipped, so it does not replace an earlier entry or the default.
        if (limpio.rfind("$HOME", 0) == 0) {
            limpio = home + limpio.substr(5);
        } else if (limpio.empty() || limpio.front() != '/') {
            continue;
        }
        while (limpio.size() > 1 && limpio.back() == '/') limpio.pop_back();
        r[nombre] = limpio;
    }
    return r;
}

}  // namespace

std::vector<CarpetaDelUsuario> CarpetasDelUsuario(std::string home, std::string configuracion) {
    // Home has to be settled first, because the default configuration path and the expansion of
    // "$HOME" are built from it.
    if (home.empty()) {
        if (const char* h = std::getenv("HOME"); h && *h) home = h;
        else home = HomeDeCuenta();
    }
    if (configuracion.empty()) {
        if (const char* c = std::getenv("XDG_CONFIG_HOME"); c && *c) configuracion = c;
        else configuracion = home + "/.config";
    }
    auto leidas = LeerUserDirs(configuracion + "/user-dirs.dirs", home);
    std::vector<CarpetaDelUsuario> r;
    for (const auto& e : kCarpetas) {
        auto it = leidas.find(e.variable);
        r.push_back({e.shell, it != leidas.end() ? it->second : home + "/" + e.porOmision});
    }
    return r;
}

std::string NombreDeCuenta() {
    if (const passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_name) return pw->pw_name;
    return {};
}

}  // namespace tervoxa::registro
