#pragma once
// The check shared by items 35 and 43: a row of three quotients that divide
// by one fixed cell, judged against a pristine copy of the scenario.
#include <array>
#include <string>

#include "sheet/calificador.hpp"

namespace tervoxa::hojacal::items {

struct CocientesAbsolutos {
    const char* hojaOriginal;   // sheet name in "Original.xlsx"
    const char* hojaCandidato;  // sheet name in "TERVOXA.XLSx"
    std::array<const char*, 3> celdas;
    const char* divisor;        // "$H$4"
};

void CalificaCocientesAbsolutos(Corrida& c, const CocientesAbsolutos& d);

}  // namespace tervoxa::hojacal::items
