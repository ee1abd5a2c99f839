// Writes every scenario and auxiliary file of the word-processing program
// into a folder as <TYPE>_<id>.docx, for the program's resource table.
#include "scenarios/comun.hpp"
#include "scenarios/texto/escenarios.hpp"

int main(int argc, char** argv) {
    using namespace tervoxa;
    return escenarios_comun::EscribeTodos(
        argc, argv, escenarios_texto::Todos(),
        [](const escenarios_texto::Escenario& e) { return escenarios_texto::Construye(e); }, "docx");
}
