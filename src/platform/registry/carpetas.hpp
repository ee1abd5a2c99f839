#pragma once
// The user's desktop folders, as the desktop names them in
// ~/.config/user-dirs.dirs (XDG_DOCUMENTS_DIR ...), with the usual folders
// under the home folder where the file names none.
#include <string>
#include <utility>
#include <vector>

namespace tervoxa::registro {

struct CarpetaDelUsuario {
    std::string nombre;  // the shell's name: "Desktop", "Personal", "My Pictures" ...
    std::string ruta;    // absolute path, UTF-8
};

// home empty: $HOME, else the account's home folder. configuracion empty:
// $XDG_CONFIG_HOME, else home + "/.config".
std::vector<CarpetaDelUsuario> CarpetasDelUsuario(std::string home = {}, std::string configuracion = {});

// The logon name of the account running the program; empty when it has none.
std::string NombreDeCuenta();

}  // namespace tervoxa::registro
