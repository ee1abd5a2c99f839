#pragma once
// Password hashes of sheet and workbook protection; protecting and
// unprotecting are members of Worksheet and Workbook (modelo.hpp).
#include <string>
#include <string_view>

namespace tervoxa::hoja {

// Sheet and workbook protection hashes.
std::string HashDeContrasenaHeredado(std::string_view contrasena);  // "CBEB"-style 16-bit hash
// Modern hash (SHA-512, salt, spin count) as base64.
std::string HashDeContrasenaSha512(std::string_view contrasena, std::string_view sal, long vueltas);

}  // namespace tervoxa::hoja
