#pragma once
// A worksheet's cells read straight from its part's XML text, in one pass
// and without building the document. A sheet that is only read (the common
// case: a grader opens a workbook and looks at its cells) answers Value and
// Formula from here; the first use that needs the document itself parses
// the part as before and this copy is dropped.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace tervoxa::hoja {

// A cell's t attribute, as far as its stored value depends on it.
enum class TipoDeCelda : std::uint8_t { Numero, Compartido, Texto, Logico, Error, EnLinea };
TipoDeCelda TipoDeCeldaDe(std::string_view t);  // "s" → Compartido; anything unknown reads as a number

class CeldasLeidas {
public:
    // The cells of `xml`, or null when the text is not well formed or holds
    // anything this reader does not take (a DOCTYPE, CDATA, an encoding
    // other than UTF-8, carriage returns, rows out of order …): the
    // document parser then reads the part and reports what is wrong.
    static std::unique_ptr<CeldasLeidas> Leer(std::string_view xml);

    static constexpr std::uint32_t kNada = UINT32_MAX;
    struct Celda {
        std::uint32_t columna = 0;
        std::uint32_t xf = 0;             // s attribute
        std::uint32_t valor = kNada;      // <v> text (for EnLinea: the inline string); kNada without <v>
        std::uint32_t formula = kNada;    // <f> text; kNada without <f>
        std::int32_t entero = 0;          // <v> as an integer, for shared strings and logicals
        std::int32_t si = 0;              // si of a shared formula
        TipoDeCelda tipo = TipoDeCelda::Numero;
        bool compartida = false;          // <f t="shared">
    };

    const Celda* Buscar(long fila, long columna) const;
    // Appends the positions of the cells held in rows fila1..fila2 and
    // columns col1..col2, row by row.
    void Posiciones(long fila1, long col1, long fila2, long col2, std::vector<std::pair<long, long>>& v) const;
    // Texts are kept NUL-terminated.
    const char* Texto(std::uint32_t desplazamiento) const { return textos_.data() + desplazamiento; }
    // A1 text of the cell's formula without "=" (shared formulas expanded),
    // nullopt without one; as Worksheet::TextoFormula gives it.
    std::optional<std::string> Formula(const Celda& c, long fila, long columna) const;

    // The smallest block that holds every cell written (a cell with only a
    // style counts, as it does for the document); nullopt without cells.
    struct Extremos {
        long fila1, col1, fila2, col2;
    };
    std::optional<Extremos> ExtremosDeCeldas() const;
    // Whether the cell holds a value or a formula (an empty inline string
    // and a style alone do not count).
    bool Llena(long fila, long columna) const;

    // The first selection of the first sheet view, as written.
    bool haySeleccion = false;
    std::string celdaActiva, sqref;

private:
    friend class LectorDeHoja;
    std::vector<Celda> celdas_;  // by row, then by column
    // Row r's cells are celdas_[inicio_[r - primera_] .. inicio_[r - primera_ + 1]).
    std::vector<std::uint32_t> inicio_;
    long primera_ = 1;
    std::string textos_;
    struct Maestra {
        std::uint32_t texto;
        long fila, columna;
    };
    std::unordered_map<std::int32_t, Maestra> maestras_;  // shared formulas by si
};

}  // namespace tervoxa::hoja
