#pragma once
// The office policy lockdown as data: one row per registry call, in the
// order in which the calls are made.
#include <array>
#include <cstdint>

namespace tervoxa::bloqueo {

enum class OperacionPolitica : std::uint8_t {
    CreaClave,   // CreateKey(clave)
    FijaValor,   // SetReg(clave, nombre, dato, HKEY_CURRENT_USER, tipo, true)
    BorraValor,  // DeleteValue(clave, nombre, HKEY_CURRENT_USER)
};

struct FilaPolitica {
    OperacionPolitica operacion;
    const char* clave;   // full path, root name first
    const char* nombre;  // value name; "" for CreaClave
    long tipo;           // 1 REG_SZ, 3 REG_BINARY, 4 REG_DWORD; 0 when no value is written
    const char* dato;    // REG_SZ: the text; REG_DWORD: decimal digits; REG_BINARY: hexadecimal pairs
};

inline constexpr std::size_t FilasPoliticas = 653;
extern const std::array<FilaPolitica, FilasPoliticas> TablaPoliticas;

// The key below which all policies of the suite live (removed as a whole).
inline constexpr const char* ClavePoliticasOficina = "HKEY_CURRENT_USER\\Software\\Policies\\Microsoft\\Office";

}  // namespace tervoxa::bloqueo
