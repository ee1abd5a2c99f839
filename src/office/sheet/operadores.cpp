/*
 * Translates comparison operators between file names and numeric constants by searching one table
 * in both directions, so a new operator needs a single entry.
 */
#include "office/sheet/operadores.hpp"

#include <array>
#include <utility>

#include "office/sheet/falla.hpp"

namespace tervoxa::hoja {

namespace {
constexpr std::array<std::pair<std::string_view, long>, 8> kOperadores = {{
    {"between", xlBetween}, {"notBetween", xlNotBetween}, {"equal", xlEqual}, {"notEqual", xlNotEqual},
    {"greaterThan", xlGreater}, {"lessThan", xlLess}, {"greaterThanOrEqual", xlGreaterEqual},
    {"lessThanOrEqual", xlLessEqual}}};
}  // namespace

long OperadorDeNombre(std::string_view nombre, long siNoEs) {
    for (const auto& o : kOperadores) {
        if (o.first == nombre) return o.second;
    }
    return siNoEs;
}

// The returned view points at a string literal and stays valid. An unknown number ends in Falla,
// which must not return because no value follows it.
std::string_view NombreDeOperador(long operador) {
    for (const auto& o : kOperadores) {
        if (o.second == operador) return o.first;
    }
    Falla(err::LlamadaNoValida, "Argumento no válido.");
}

}  // namespace tervoxa::hoja
