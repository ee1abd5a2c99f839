#pragma once
// The sales list of item 66: the scenario's sheet Hoja1 and the reference
// sheets SR (as delivered) and CORR (sorted by seller, A to Z) of the
// auxiliary workbook EJRES66.
#include <algorithm>
#include <array>
#include <string>

#include "scenarios/escenarios.hpp"

namespace tervoxa::escenarios::vendedores066 {

struct Vendedor {
    long numero;
    const char* nombre;
    const char* zona;
    long enero, febrero, marzo, abril;
};

inline constexpr std::array<Vendedor, 10> kLista{{
    {1, "Manuel Rosas", "Norte", 48200, 51300, 49750, 53800},
    {2, "Beatriz Olmos", "Sur", 39800, 41250, 40100, 42600},
    {3, "Tomás Herrera", "Centro", 55400, 53900, 57250, 58100},
    {4, "Daniela Vega", "Norte", 45100, 46800, 47300, 44950},
    {5, "Jorge Lara", "Occidente", 37650, 39900, 38200, 40400},
    {6, "Sofía Nava", "Sur", 42300, 43750, 45100, 46900},
    {7, "Ernesto Pineda", "Centro", 50800, 49600, 52400, 51700},
    {8, "Lucía Fuentes", "Occidente", 41900, 40250, 43800, 44100},
    {9, "Ramiro Castro", "Norte", 46700, 48100, 47900, 49300},
    {10, "Alicia Duarte", "Sur", 38500, 39700, 41200, 40800},
}};

// Writes the header and the ten rows (A1:G11), sorted by seller if asked.
inline void Escribe(hoja::Worksheet& h, bool ordenada) {
    auto lista = kLista;
    if (ordenada)
        std::sort(lista.begin(), lista.end(),
                  [](const Vendedor& a, const Vendedor& b) { return std::string(a.nombre) < std::string(b.nombre); });
    Fila(h, 1, 1, {"No.", "Vendedor", "Zona", "Enero", "Febrero", "Marzo", "Abril"});
    long fila = 2;
    for (const auto& v : lista)
        Fila(h, fila++, 1, {v.numero, v.nombre, v.zona, v.enero, v.febrero, v.marzo, v.abril});
    h.Range("A1:G1").Font().Bold(true);
    h.Range("D2:G11").NumberFormat("#,##0");
}

}  // namespace tervoxa::escenarios::vendedores066
