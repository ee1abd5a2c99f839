#pragma once
// celdillas: the eleven sample cells of the sheet "EMPLEADOS" that item 26
// judges, written into Celdas(1..11) of the exercise window's tables.
#include "core/contexto.hpp"
#include "sheet/calificador.hpp"

namespace tervoxa::hojacal {

// Stores "celdillas" as the current procedure, then F10, F15, F17, F18,
// F19, F22, G4, G6, G13, G18, G22 into forma.Celdas[1..11]. A failure is
// recorded with the message box and the routine leaves.
void celdillas(Contexto& ctx, TablasForma& forma);

}  // namespace tervoxa::hojacal
