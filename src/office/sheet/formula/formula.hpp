#pragma once
// Spreadsheet formula engine: parses a cell formula once into a tree, prints
// it back in the three notations a cell reports (`Formula` with English names
// and A1 references, `FormulaLocal` with Spanish names and ";" between
// arguments, `FormulaR1C1` with references relative to the formula's cell)
// and evaluates it against the workbook through `FuenteDatos`.
//
// Rows and columns are 1-based everywhere. Sheet names compare without regard
// to case (the data source decides). Values are tervoxa::Variant: numbers are
// Double, text String, logicals Boolean, a cell error value Error with the
// codes in `codigo` below, an empty cell Empty.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <set>
#include <tuple>
#include <utility>
#include <vector>

#include "office/sheet/formula/cadena.hpp"
#include "runtime/variant.hpp"

namespace tervoxa::formula {

// Cell error values, as Variant error codes.
namespace codigo {
inline constexpr long Nulo = 2000;     // #NULL!
inline constexpr long Div0 = 2007;     // #DIV/0!
inline constexpr long Valor = 2015;    // #VALUE!
inline constexpr long Ref = 2023;      // #REF!
inline constexpr long Nombre = 2029;   // #NAME?
inline constexpr long Num = 2036;      // #NUM!
inline constexpr long NoDisp = 2042;   // #N/A
}  // namespace codigo

// "#DIV/0!" for 2007 ...; empty for an unknown code.
std::string TextoError(long codigo);
// 2007 for "#DIV/0!" ... (case-free); nullopt when the text is no error value.
std::optional<long> CodigoError(std::string_view texto);

inline constexpr int MaxFilas = 1048576;
inline constexpr int MaxColumnas = 16384;

// A cell or a rectangular area, possibly on another sheet.
struct Referencia {
    std::string hoja;        // as written (unquoted); empty = the formula's own sheet
    int fila1 = 1, col1 = 1; // top-left
    int fila2 = 1, col2 = 1; // bottom-right (== top-left for one cell)
    bool filaAbs1 = false, colAbs1 = false;  // "$" on the row / column of the first corner
    bool filaAbs2 = false, colAbs2 = false;  // ... of the second corner
    bool columnasEnteras = false;  // A:A, A:C (rows 1..MaxFilas)
    bool filasEnteras = false;     // 1:1, 2:5 (columns 1..MaxColumnas)

    bool EsCelda() const noexcept { return fila1 == fila2 && col1 == col2 && !columnasEnteras && !filasEnteras; }
    int Filas() const noexcept { return fila2 - fila1 + 1; }
    int Columnas() const noexcept { return col2 - col1 + 1; }
    static Referencia Celda(int fila, int col, std::string hoja = {});
    static Referencia Area(int fila1, int col1, int fila2, int col2, std::string hoja = {});
};

// "A" for 1, "AB" for 28; 0 for an invalid text.
std::string LetraColumna(int col);
int NumeroColumna(std::string_view letras);
// "$E$2", "A1:B3", "'Hoja 1'!$A$1" (the sheet quoted when it needs quotes).
std::string DireccionA1(const Referencia& r, bool conHoja = true);
// Parses "E2", "$A$1:$B$3", "Hoja1!B9", "'Hoja 1'!A1", "A:A", "1:1"; nullopt when it is not one.
std::optional<Referencia> LeeDireccionA1(std::string_view texto);

// The row part of a table reference ([#All], [#Totals] ...).
enum class ElementoTabla {
    Ninguno,      // Tabla1[Col]: the data rows of the column
    Todo,         // [#All]
    Datos,        // [#Data]
    Encabezados,  // [#Headers]
    Totales,      // [#Totals]
    EstaFila,     // [#This Row] / [@Col]
};

// Tabla1[Alcanzado], Tabla1[[#Totals],[X]], [@X], Tabla1[[Col1]:[Col2]], Tabla1 (whole data).
struct ReferenciaTabla {
    std::string tabla;       // empty for "[@X]" written inside the table
    std::string columna;     // empty = every column
    std::string columnaFin;  // second column of [[A]:[B]]; empty otherwise
    ElementoTabla elemento = ElementoTabla::Ninguno;
};

// What the evaluator asks the workbook for. Implemented by the workbook model.
class FuenteDatos {
public:
    virtual ~FuenteDatos() = default;

    // Value of one cell (a formula cell gives its computed value); Empty for an
    // empty cell. `hoja` is never empty here.
    virtual Variant Valor(const std::string& hoja, int fila, int col) const = 0;

    virtual bool ExisteHoja(const std::string& hoja) const = 0;

    // Last row and column holding anything on the sheet (0, 0 for an empty
    // sheet); whole-row/column references are cut to this area.
    virtual std::pair<int, int> UltimaCelda(const std::string& hoja) const = 0;

    // Calls `f(fila, col)` for the cells of `area` (its sheet filled in) that
    // may hold anything, row by row; every other cell of the area is empty.
    // Range functions walk these, so a range costs what the sheet holds,
    // not what it spans. The default gives every address of the area.
    virtual void Existentes(const Referencia& area, const std::function<void(int fila, int col)>& f) const;

    // Defined name: the text it refers to ("=Hoja1!$B$2:$B$10", "=0.16"), a
    // name scoped to `hoja` first, then a workbook name; nullopt if unknown.
    virtual std::optional<std::string> Nombre(const std::string& nombre, const std::string& hoja) const = 0;

    // Table reference seen from cell (hoja, fila, col) — the current row for
    // [@X], the enclosing table when `t.tabla` is empty; nullopt when the
    // table or column does not exist. The result carries its sheet.
    virtual std::optional<Referencia> Tabla(const ReferenciaTabla& t, const std::string& hoja, int fila,
                                            int col) const = 0;
};

// Parse tree. Kept by the model so a cell prints and converts without parsing again.
struct Nodo;
using PNodo = std::shared_ptr<const Nodo>;

enum class TipoNodo {
    Numero,       // numero
    Texto,        // texto
    Logico,       // numero != 0
    Error,        // numero = code
    Referencia,   // ref (always absolute row/col numbers; flags tell "$")
    Nombre,       // texto = defined name (hoja = sheet qualifier if any)
    Tabla,        // tabla
    Funcion,      // texto = upper-case English name without "_xlfn."; hijos = arguments
    Unario,       // texto = "-" or "+"; hijos[0]
    Porcentaje,   // hijos[0] followed by "%"
    Binario,      // texto = "+","-","*","/","^","&","=","<>","<",">","<=",">=",":"," ",",";
    Parentesis,   // hijos[0] inside "( )" (kept for faithful printing)
    Omitido,      // a missing argument: IF(A1,,2)
    Matriz,       // {1,2;3,4}: filas x columnas constants in hijos, row by row
};

struct Nodo {
    TipoNodo tipo = TipoNodo::Numero;
    double numero = 0;
    std::string texto;   // as described per kind; for Numero the text as typed
    std::string hoja;    // sheet qualifier of a Nombre
    Referencia ref;
    ReferenciaTabla tabla;
    int filas = 0, columnas = 0;  // Matriz
    std::vector<PNodo> hijos;
    // Blanks as typed, kept so the formula prints back as written: before the
    // node's first token; before the operator of a Binario/Porcentaje, or
    // before the ")" of a Funcion/Parentesis.
    std::string espacio, espacioOp;
    std::vector<std::string> espaciosSep;  // Funcion: blanks before each argument separator
};

enum class Notacion { A1, Local, R1C1 };

// A parsed formula. `Analiza` throws ErrorDeEjecucion(err::DefinidoPorAplicacion)
// on a text the application would refuse. The text starts with "=" (a text
// starting with "+" or "-" is read as if "=" preceded it); a formula stored in
// a workbook file has no "=" — put one in front before parsing. Function names
// are taken in any case; "_xlfn." prefixes are dropped. Blanks typed between
// tokens are kept for printing. A default-constructed Formula is empty: it
// prints as "" and evaluates to Empty.
class Formula {
public:
    // (fila, col) is the formula's cell, needed to read relative R1C1 references.
    static Formula Analiza(std::string_view texto, Notacion notacion = Notacion::A1, int fila = 1, int col = 1);

    const PNodo& Raiz() const noexcept { return raiz_; }

    // "=SUM(F3:F19)": upper-case function names and references, "," separators,
    // defined names, table and sheet names as written.
    std::string ImprimeA1() const;
    // "=SUMA(F3:F19)", "=SI(A1>0;1;2)".
    std::string ImprimeLocal() const;
    // "=SUM(R[-27]C:R[-1]C)" seen from (fila, col).
    std::string ImprimeR1C1(int fila, int col) const;

    // Names of functions the evaluator does not know (upper-case); the model
    // uses the cached value for such a cell.
    std::vector<std::string> FuncionesDesconocidas() const;

    // Cells/areas the formula reads (names and table references resolved
    // through `fuente`, whole rows/columns cut to the used area, sheet filled
    // in), so the model can order its recalculation.
    std::vector<Referencia> Precedentes(const FuenteDatos& fuente, const std::string& hoja, int fila, int col) const;

private:
    PNodo raiz_;
};

// Value of the formula in cell (hoja, fila, col). A range used as one value
// follows implicit intersection with the formula's row/column; an unknown
// function gives #NAME?.
Variant Evalua(const Formula& f, const FuenteDatos& fuente, const std::string& hoja, int fila, int col);
// Same, keeping an area result as a matrix (rows of values) — for list
// sources such as "=$J$3:$J$4"; a single value gives a 1x1 matrix.
std::vector<std::vector<Variant>> EvaluaMatriz(const Formula& f, const FuenteDatos& fuente, const std::string& hoja,
                                               int fila, int col);

// On-demand evaluation of formula cells for the workbook model: wraps a data
// source whose `Valor` gives each cell's stored value (for a formula cell its
// cached result) and a function giving a cell's parsed formula (nullptr for a
// constant). Each formula cell is computed once (until `Olvida`); a cell met
// again while it is being computed (a circular reference) gives 0, as the
// application shows it; a formula with an unknown function keeps the cached
// value. A chain of formulas of any length is computed on a bounded stack.
class Recalculo : public FuenteDatos {
public:
    using FormulaDe = std::function<const Formula*(const std::string& hoja, int fila, int col)>;

    Recalculo(const FuenteDatos& base, FormulaDe formulaDe);

    Variant Valor(const std::string& hoja, int fila, int col) const override;
    bool ExisteHoja(const std::string& hoja) const override { return base_.ExisteHoja(hoja); }
    std::pair<int, int> UltimaCelda(const std::string& hoja) const override { return base_.UltimaCelda(hoja); }
    void Existentes(const Referencia& area, const std::function<void(int, int)>& f) const override {
        base_.Existentes(area, f);
    }
    std::optional<std::string> Nombre(const std::string& nombre, const std::string& hoja) const override {
        return base_.Nombre(nombre, hoja);
    }
    std::optional<Referencia> Tabla(const ReferenciaTabla& t, const std::string& hoja, int fila,
                                    int col) const override {
        return base_.Tabla(t, hoja, fila, col);
    }
    // Forget computed values (after a cell changed).
    void Olvida() { calculados_.clear(); }

private:
    struct Clave {
        std::string hoja;  // upper case
        int fila, col;
        bool operator<(const Clave& o) const {
            return std::tie(hoja, fila, col) < std::tie(o.hoja, o.fila, o.col);
        }
        bool operator==(const Clave& o) const { return fila == o.fila && col == o.col && hoja == o.hoja; }
    };
    struct Celda {
        Clave clave;
        std::string hoja;  // as asked for
        bool operator==(const Celda& o) const { return clave == o.clave; }
    };
    Variant Calcula(const Celda& c) const;
    const FuenteDatos& base_;
    FormulaDe formulaDe_;
    mutable std::map<Clave, Variant> calculados_;
    mutable std::set<Clave> enCurso_;
    mutable Cadena<Celda> cadena_;
};

// Text conversions (parse + print). Throw like `Formula::Analiza`.
std::string NormalizaA1(std::string_view texto);                  // "=CountA(g1:g2)" -> "=COUNTA(G1:G2)"
std::string ALocal(std::string_view textoA1);                     // "=IF(A1,1,2)" -> "=SI(A1;1;2)"
std::string DesdeLocal(std::string_view textoLocal);              // "=SI(A1;1;2)" -> "=IF(A1,1,2)"
std::string AR1C1(std::string_view textoA1, int fila, int col);   // from D29: "=D2" -> "=R[-27]C"
std::string DesdeR1C1(std::string_view textoR1C1, int fila, int col);

// Spanish name of an English function name ("SUMIF" -> "SUMAR.SI"), the name
// itself when there is none; and the reverse.
std::string NombreLocal(std::string_view ingles);
std::string NombreIngles(std::string_view local);

// Criteria of SUMIF/COUNTIF...: does `valor` satisfy `criterio` (">=5", "<>x",
// "PROMEDIO*", 3, "")?
bool CumpleCriterio(const Variant& valor, const Variant& criterio);

}  // namespace tervoxa::formula
