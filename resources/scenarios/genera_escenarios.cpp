// Writes every scenario and auxiliary workbook of the spreadsheet program
// into a folder as <TYPE>_<id>.xlsx, for the program's resource table.
#include "scenarios/comun.hpp"
#include "scenarios/escenarios.hpp"

int main(int argc, char** argv) {
    using namespace tervoxa;
    return escenarios_comun::EscribeTodos(
        argc, argv, escenarios::Todos(), [](const escenarios::Escenario& e) { return escenarios::Construye(e); },
        "xlsx");
}
