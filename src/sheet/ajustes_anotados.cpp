/*
 * Takes the host settings from the run's motor when there is one; otherwise it builds a fresh
 * Application and reads them there, with numeric settings turned into text.
 */
#include "sheet/ajustes_anotados.hpp"

#include "runtime/conversion.hpp"

namespace tervoxa::hojacal {

motor::AjustesHost AjustesAnotados(const Corrida& c) {
    if (c.motor != nullptr) return c.motor->Ajustes();
    const hoja::Application nueva;
    motor::AjustesHost a;
    a.msRutaAutoRecuperacion = nueva.AutoRecover.Path;
    a.msTiempoAutoRecuperacion = CStr(Variant(nueva.AutoRecover.Time));
    a.msUsuarioHost = nueva.UserName;
    a.msHojasLibroNuevo = CStr(Variant(nueva.SheetsInNewWorkbook));
    return a;
}

}  // namespace tervoxa::hojacal
