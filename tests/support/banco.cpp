/*
 * Finds the question bank's schema in the source tree and built banks in the build tree, and
 * composes the connection string that opens one.
 */
#include "support/banco.hpp"

#include <stdexcept>

#include "support/archivos.hpp"

namespace tervoxa::soporte {

namespace fs = std::filesystem;

std::string EsquemaBanco() {
    std::string esquema = Lee(fs::path(TERVOXA_SOURCE_DIR) / "resources" / "banks" / "esquema.sql");
    // Lee returns "" for an unreadable file, so an empty schema is reported here instead of
    // passing for a valid one.
    if (esquema.empty()) throw std::runtime_error("the bank schema resources/banks/esquema.sql cannot be read");
    return esquema;
}

std::string CadenaConexion(const fs::path& banco, std::string_view clave) {
    std::string s = "Provider=Microsoft.ACE.OLEDB.12.0;Data Source=" + banco.string() + ";";
    if (!clave.empty()) s += "Jet OLEDB:Database Password=" + std::string(clave) + ";";
    return s;
}

fs::path BancoConstruido(std::string_view nombre) {
    return fs::path(TERVOXA_BUILD_DIR) / "resources/banks" / (std::string(nombre) + ".bank");
}

}  // namespace tervoxa::soporte
