/*
 * Runs a callable and turns the ErrorDeEjecucion it may throw into a plain number for tests to
 * compare.
 */
#include "support/errores.hpp"

#include "runtime/error.hpp"

namespace tervoxa::soporte {

long NumeroDeError(const std::function<void()>& f, std::string* descripcion) {
    try {
        f();
    } catch (const ErrorDeEjecucion& e) {
        if (descripcion != nullptr) *descripcion = e.Descripcion();
        return e.Numero();
    }
    return 0;
}

}  // namespace tervoxa::soporte
