#pragma once
// How the document model's views fail: a run-time error with the number
// callers branch on and the model as its source.
#include <string>

#include "runtime/error.hpp"

namespace tervoxa::texto {

// Numbers of the word processor's own failures, beside the common ones in
// err:: (runtime/error.hpp).
namespace errt {
inline constexpr long PropiedadNoAdmitida = 438;   // the object has no such member (a gap of the model)
inline constexpr long AccionNoAdmitida = 445;      // the object does not take this action
inline constexpr long NoHayDocumento = 4248;       // no document is open
inline constexpr long ContrasenaIncorrecta = 5485;
inline constexpr long NombreIncorrecto = 4160;     // no open document of that name
inline constexpr long MiembroInexistente = 5941;   // the requested member of the collection does not exist
}  // namespace errt

[[noreturn]] inline void Falla(long numero, std::string descripcion, std::string origen = "Procesador de textos") {
    throw ErrorDeEjecucion(numero, std::move(descripcion), std::move(origen));
}

// A collection asked for a member it does not have.
[[noreturn]] inline void FallaMiembroInexistente() {
    Falla(errt::MiembroInexistente, "El miembro solicitado de la colección no existe.");
}

}  // namespace tervoxa::texto
