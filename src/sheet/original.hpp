#pragma once
// The pristine copy of an item's scenario that the sorting items compare
// the candidate's workbook with, and the sort they apply to it.
#include <cstdint>
#include <string>
#include <string_view>

#include "office/sheet/modelo.hpp"
#include "sheet/calificador.hpp"

namespace tervoxa::hojacal {

// Opens a pristine copy of item c.IdQ's scenario, from the program's
// resources (the program's scenario of the item, EscenarioDe), in the grader's spreadsheet
// application as the workbook `nombre` + ".xlsx", beside the candidate's
// workbook; the copy becomes the active workbook. The copy is built in
// memory every time: a workbook of that name already open is closed without
// saving first, and nothing is read from or written to the candidate's
// folders. A scenario the program does not carry fails with 53.
hoja::Workbook& AbreOriginal(Corrida& c, std::int16_t IdQ, std::int16_t NumIn, std::string_view nombre);

// Sorts range `sRango` (its first row is a header) of sheet `sHoja` of
// workbook `sLibro`, rows top to bottom: first key `sClave` in order
// `iOrden` (1 ascending, 2 descending), second key column B of the sorted
// rows ascending; texts without regard to case. Activates the workbook and
// selects `sCeldaSel` first. Failures propagate to the caller.
void OrdenaRango(hoja::Application& app, const std::string& sLibro, const std::string& sHoja,
                 const std::string& sCeldaSel, const std::string& sClave, const std::string& sRango,
                 std::int16_t iOrden);

// Whether two cell values are equal the way the sorting items compare them:
// numbers by value, texts exactly (case counts), an empty cell equal to
// another empty cell, to 0 and to the empty text; a number never equals a
// text.
bool MismoValor(const Variant& a, const Variant& b);

}  // namespace tervoxa::hojacal

namespace tervoxa::hojacal {

// One sorting item: the sheet, the sorted range's last row, and the twelve
// diagnoses, [order - 1][key column - B] (order 1 ascending, 2 descending);
// the combination whose diagnosis is empty is the one asked for.
struct ItemDeOrden {
    const char* hoja;
    long ultimaFila;
    const char* diagnosticos[2][6];
    const char* modificado;  // no sort reproduces the candidate's sheet
};

// Opens the pristine copy "Original.xlsx", then sorts it by every column
// B..G, ascending first, and compares B2:G<ultimaFila> of the candidate's
// workbook "TERVOXA.XLSx" with the copy after each sort; the first sort that
// reproduces the candidate's sheet gives the diagnosis of sub-item 1.
void CalificaOrden(Corrida& c, const ItemDeOrden& item);

}  // namespace tervoxa::hojacal
