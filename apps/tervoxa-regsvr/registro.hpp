#pragma once
// The class registry the command writes to: HKEY_CLASSES_ROOT of the
// registry store in TERVOXA_REGISTRY_DIR (the programs' own store).
#include "platform/pdf/componente.hpp"

#include <ostream>
#include <string>
#include <vector>

namespace tervoxa::regsvr {

// Registers as EjecutaRegsvr does, in the store of `carpeta`, and saves the
// store; a store that cannot be saved gives status 5.
int Ejecuta(const std::vector<std::string>& argumentos, const std::string& carpeta, std::ostream& salida);

}  // namespace tervoxa::regsvr
