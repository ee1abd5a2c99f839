#pragma once
// The host settings the scenario opening noted before the candidate saw the
// workbook (user name, sheets in a new workbook, automatic-recovery folder
// and interval), as the items that check application options read them.
#include "engine/motor.hpp"
#include "sheet/calificador.hpp"

namespace tervoxa::hojacal {

// The exercise window's noted values. A run without the window (grade-item,
// tests) has nobody who noted them: the host's own settings as it starts
// stand for them, the state an untouched host is in.
motor::AjustesHost AjustesAnotados(const Corrida& c);

}  // namespace tervoxa::hojacal
