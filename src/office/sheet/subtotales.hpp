#pragma once
// Subtotal rows as the spreadsheet application labels them.
#include "office/sheet/modelo.hpp"

namespace tervoxa::hoja {

// LibreOffice's subtotal command labels a group's row "<group> Resultado"
// whatever the function, and the grand row "Gran Promedio" when it averages;
// the spreadsheet application labels the same averaging rows
// "Promedio <group>" and "Promedio general". Gives the rows of `region`
// whose formulas are all SUBTOTAL(1, ...) or SUBTOTAL(101, ...) and that
// carry one of LibreOffice's labels the application's label instead. Other
// rows, and labels the application wrote, are left as they are.
void EtiquetasDePromedios(const Range& region);

}  // namespace tervoxa::hoja
