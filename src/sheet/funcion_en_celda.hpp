#pragma once
// The items that ask for one worksheet function in one cell (conditional
// sum, conditional count, count of non-empty cells, vertical lookup): the
// function is recognised by its Spanish name in the upper-cased local
// formula and the computed value is compared with the expected one.
#include <optional>
#include <string>

#include "sheet/calificador.hpp"

namespace tervoxa::hojacal {

struct ItemDeFuncion {
    const char* celda;         // "K10"
    const char* funcion;       // "CONTAR.SI"
    std::optional<double> numero;  // expected number, or
    const char* texto;             // expected text (upper case) when there is no number
    // Selects the cell and runs the untouched test in ignore-failures mode;
    // false: the cell is read by address with the failure handler in force
    // and an error value in it is a run-time failure.
    bool seleccionando;
    const char* cabezaError;   // "La fórmula que escribio en la celda K10 ('" (null when not used)
    const char* sinFormula;    // "La celda 'K10' no contiene ninguna función o fórmula"
    const char* cabezaFuncion; // "La fórmula escrita en la celda K10 ('"
    const char* colaFuncion;   // "') no corresponde con la función CONTAR.SI"
    const char* colaResultado; // "') no corresponde con el total esperado ('9')"
};

void CalificaFuncion(Corrida& c, const ItemDeFuncion& item);

}  // namespace tervoxa::hojacal
