// Writes every scenario and auxiliary file of the presentation program into
// a folder as <TYPE>_<id>.pptx, for the program's resource table.
#include "scenarios/comun.hpp"
#include "scenarios/presentaciones/escenarios.hpp"

int main(int argc, char** argv) {
    using namespace tervoxa;
    return escenarios_comun::EscribeTodos(
        argc, argv, escenarios_diapo::Todos(),
        [](const escenarios_diapo::Escenario& e) { return escenarios_diapo::Construye(e); }, "pptx");
}
