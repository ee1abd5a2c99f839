// tervoxa-regsvr <file> [/s]: records a component file under
// HKEY_CLASSES_ROOT so that it can be created by its ProgID.
#include "platform/pdf/componente.hpp"

#include "registro.hpp"

#include <iostream>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    std::vector<std::string> argumentos(argv + 1, argv + argc);
    auto registro = tervoxa::regsvr::AbreRegistroDeClases();
    if (!registro) {
        std::cerr << "tervoxa-regsvr: no hay registro de clases disponible\n";
        return 5;
    }
    return tervoxa::pdf::EjecutaRegsvr(argumentos, *registro, std::cout);
}
