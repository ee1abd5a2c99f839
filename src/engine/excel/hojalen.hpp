#pragma once
// hojalen's descriptor: the spreadsheet host adapter (HostExcel) and the
// spreadsheet graders, items 1-50 CalificaReactivo, 51-100 CalificaReactivo2.
#include "engine/programa.hpp"

namespace tervoxa::motor::excel {

const Programa& Hojalen();

}  // namespace tervoxa::motor::excel
