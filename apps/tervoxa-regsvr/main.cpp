// tervoxa-regsvr <file> [/s]: records a component file under
// HKEY_CLASSES_ROOT of the registry store so that it can be created by its
// ProgID.
#include "platform/pdf/componente.hpp"
#include "platform/pdf/registro_clases.hpp"
#include "platform/registry/registry.hpp"

#include <iostream>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    const std::vector<std::string> argumentos(argv + 1, argv + argc);
    tervoxa::pdf::RegistroClasesDelAlmacen clases(tervoxa::registro::RegistroDelProceso());
    return tervoxa::pdf::EjecutaRegsvr(argumentos, clases, std::cout);
}
