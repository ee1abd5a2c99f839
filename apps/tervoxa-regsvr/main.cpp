// tervoxa-regsvr <file> [/s]: records a component file under
// HKEY_CLASSES_ROOT of the programs' registry store so that it can be
// created by its ProgID.
#include "platform/registry/registry.hpp"

#include "registro.hpp"

#include <iostream>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    std::vector<std::string> argumentos(argv + 1, argv + argc);
    return tervoxa::regsvr::Ejecuta(argumentos, tervoxa::registro::CarpetaPorOmision().string(), std::cout);
}
