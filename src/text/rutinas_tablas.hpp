#pragma once
// Table snapshots of the word-processing graders: a table's cell texts taken
// into a matrix when a scenario is prepared, and the comparison of a table
// of the candidate's document with such a matrix (items 114 and 123).
//
// The matrix is addressed (row, column), both from 1 (index 0 unused), in
// the capture and in the comparison alike: m[fila][columna].
#include <string>

#include "office/text/modelo.hpp"
#include "text/calificador.hpp"

namespace tervoxa::textocal {

// Table n of `doc`, row by row, into `m`: m[r][c] gets the text of
// Rows(r).Cells(c).Range as read (end-of-cell marks kept, case kept), the
// column count read again for each row. A row or column beyond the matrix
// fails with 9 (subscript out of range), what was written before kept; the
// other elements keep what they held.
void CapturaTabla(texto::Document& doc, long n, MatrizTabla& m);

// Whether table n of `doc` holds, cell for cell and regardless of case, the
// texts of `foto`. Every cell of every row is compared; a table with no
// cell, a table that is missing, a cell that cannot be addressed, or a row
// or column beyond the matrix's ten answers false, whatever the cells
// before it compared. A failure that comes from our model reaches the
// caller.
bool TablaComoLaFoto(texto::Document& doc, long n, const MatrizTabla& foto);

// Table n against the scenario's table as the preparation found it
// (TablaOriginal), and against the order the candidate is asked for
// (TablaOrdenada).
bool EsLaTablaOriginal(Corrida& c, long n);
bool EstaOrdenada(Corrida& c, long n);

// The table items work on a document of eight tables. The diagnosis of a
// document with n tables: none, how many more ("Agregó" and the number
// without a blank) or how many fewer (the parenthesis left open); "" for
// eight.
std::string DiagnosticoDeOchoTablas(long n);
// Whether the active document has its eight tables; when it has not,
// sub-item 1 gets the diagnosis of its count.
bool HayOchoTablas(Corrida& c);

}  // namespace tervoxa::textocal
