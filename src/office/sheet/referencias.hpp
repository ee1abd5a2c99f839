#pragma once
// Cell references: column letters, A1 and R1C1 addresses, and the
// reference rewriting that copying, shared formulas and R1C1 text need.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "office/sheet/formula/nombre_hoja.hpp"

namespace tervoxa::hoja {

inline constexpr long kMaxFilas = 1048576;
inline constexpr long kMaxColumnas = 16384;
inline constexpr long xlA1 = 1;
inline constexpr long xlR1C1 = -4150;

struct Rect {
    long fila1 = 1, col1 = 1, fila2 = 1, col2 = 1;
    long Filas() const { return fila2 - fila1 + 1; }
    long Columnas() const { return col2 - col1 + 1; }
    bool Contiene(long f, long c) const { return f >= fila1 && f <= fila2 && c >= col1 && c <= col2; }
    bool Interseca(const Rect& o) const {
        return !(o.fila2 < fila1 || o.fila1 > fila2 || o.col2 < col1 || o.col1 > col2);
    }
    bool operator==(const Rect&) const = default;
};

std::string LetrasDeColumna(long columna);          // 1 → "A", 28 → "AB"
long ColumnaDeLetras(std::string_view letras);      // 0 when not letters or beyond XFD

// "A1", "$B$2", "A1:C3", "A:C", "3:5" (no sheet part); nullopt if not one.
std::optional<Rect> ParsearRango(std::string_view texto);

// Address text of a rectangle, in A1 or R1C1 style. Whole columns and rows
// are written "$H:$H" / "$3:$3". R1C1 relative parts are measured from
// (filaBase, colBase).
std::string Direccion(const Rect& r, bool filaAbsoluta = true, bool columnaAbsoluta = true, long estilo = xlA1,
                      long filaBase = 1, long colBase = 1);

// A list of ranges as the files write it ("A1:B2 C3") and back; parts that
// are no range are left out.
std::vector<Rect> ParsearSqref(std::string_view sqref);
std::string EscribirSqref(const std::vector<Rect>& rs);
// The cells of `lista` outside `b`, as rectangles.
std::vector<Rect> RestarDeLista(const std::vector<Rect>& lista, const Rect& b);

// Move the relative references of an A1 formula by the given offsets, as
// copying a formula does. References pushed off the sheet become #REF!.
std::string DesplazarFormula(std::string_view formula, long dFilas, long dColumnas);

// Sheet references "Viejo!A1" / "'Hoja vieja'!A1" renamed, outside text
// literals; the new name is quoted when it needs quotes.
std::string RenombrarHojaEnFormula(std::string_view formula, std::string_view viejo, std::string_view nuevo);
// Sheet names in references: office/sheet/formula/nombre_hoja.hpp.
using formula::NombreDeHojaEnFormula;
using formula::NombreDeHojaSinComillas;
using formula::SeparaHoja;

// A1 formula text to R1C1 and back, for the cell at (fila, columna).
std::string FormulaAR1C1(std::string_view formula, long fila, long columna);
std::string FormulaDeR1C1(std::string_view formula, long fila, long columna);

}  // namespace tervoxa::hoja
