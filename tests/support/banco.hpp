#pragma once
// The programs' question bank as the tests build and open it.
#include <filesystem>
#include <string>
#include <string_view>

namespace tervoxa::soporte {

// The programs' bank schema (resources/banks/esquema.sql); throws
// std::runtime_error when it cannot be read.
std::string EsquemaBanco();
// The connection string the bank openers use for a bank file, with the
// database password when there is one.
std::string CadenaConexion(const std::filesystem::path& banco, std::string_view clave = {});
// The bank the build made under the program's bank name ("MSODBExcel"):
// <build folder>/resources/banks/<nombre>.bank.
std::filesystem::path BancoConstruido(std::string_view nombre);

}  // namespace tervoxa::soporte
