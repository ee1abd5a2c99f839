#include "registro.hpp"

#include "platform/pdf/registro_clases.hpp"
#include "platform/registry/registry.hpp"

#include <iostream>

namespace tervoxa::regsvr {

int Ejecuta(const std::vector<std::string>& argumentos, const std::string& carpeta, std::ostream& salida) {
    registro::Registro store(carpeta, [](std::string_view linea) { std::cerr << "tervoxa-regsvr: " << linea << "\n"; });
    pdf::ClasesDelRegistro clases(store, false);
    const int estado = pdf::EjecutaRegsvr(argumentos, clases, salida);
    if (!store.Guardar()) return estado == 0 ? 5 : estado;
    return estado;
}

}  // namespace tervoxa::regsvr
