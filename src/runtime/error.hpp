#pragma once
// The run-time failure every layer throws and every failure handler records:
// a number the callers branch on (9, 13, 91, 94, 1004 ...), a description
// and the source that raised it.
#include <stdexcept>
#include <string>

namespace tervoxa {

class ErrorDeEjecucion : public std::runtime_error {
public:
    ErrorDeEjecucion(long numero, std::string descripcion, std::string origen = {})
        : std::runtime_error(descripcion), numero_(numero), descripcion_(std::move(descripcion)),
          origen_(std::move(origen)) {}

    long Numero() const noexcept { return numero_; }
    const std::string& Descripcion() const noexcept { return descripcion_; }
    const std::string& Origen() const noexcept { return origen_; }

private:
    long numero_;
    std::string descripcion_;
    std::string origen_;
};

// Run-time error numbers used across the layers.
namespace err {
inline constexpr long LlamadaNoValida = 5;          // invalid procedure call or argument
inline constexpr long Desbordamiento = 6;           // overflow
inline constexpr long SubindiceFueraDeRango = 9;    // subscript out of range
inline constexpr long TiposNoCoinciden = 13;        // type mismatch
inline constexpr long ArchivoNoEncontrado = 53;     // file not found
inline constexpr long DiscoLleno = 61;              // disk full
inline constexpr long PermisoDenegado = 70;         // permission denied
inline constexpr long AccesoARutaOArchivo = 75;     // path/file access error
inline constexpr long RutaNoEncontrada = 76;        // path not found
inline constexpr long ObjetoNoEstablecido = 91;     // object variable not set
inline constexpr long UsoNoValidoDeNull = 94;       // invalid use of Null
inline constexpr long NoPuedeCrearObjeto = 429;     // cannot create object
inline constexpr long DefinidoPorAplicacion = 1004; // application-defined or object-defined error
// Ours: a question about pages or lines that no running editor answered
// (none started, it went away or took too long). Never answered by a guess.
inline constexpr long MaquetaNoDisponible = 32100;
}  // namespace err

}  // namespace tervoxa
