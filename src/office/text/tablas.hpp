#pragma once
// Tables of the main story: Tables, Rows, Columns and Cells over <w:tbl>,
// with merged cells (grid spans, vertical and legacy horizontal merges),
// widths and heights in points, and shading and borders resolved from the
// cell, the table and the table style with its conditional formats.
//
// A table is read into a grid once per view (ModeloDeTabla): each row's
// cells with the grid column they start at and how many they span, and the
// story positions of cells, rows and the whole table. A cell that goes on a
// vertical merge is no cell of its row. A row whose cells overrun the grid
// is a damaged file: the views that need the grid fail with a run-time
// error.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "office/text/modelo.hpp"

namespace tervoxa::texto {

// Row.HeightRule (WdRowHeightRule).
inline constexpr long wdRowHeightAuto = 0, wdRowHeightAtLeast = 1, wdRowHeightExactly = 2;
// Rows.Alignment (WdRowAlignment).
inline constexpr long wdAlignRowLeft = 0, wdAlignRowCenter = 1, wdAlignRowRight = 2;
// Cell.VerticalAlignment (WdCellVerticalAlignment).
inline constexpr long wdCellAlignVerticalTop = 0, wdCellAlignVerticalCenter = 1, wdCellAlignVerticalBottom = 3;
// PreferredWidthType (WdPreferredWidthType).
inline constexpr long wdPreferredWidthAuto = 1, wdPreferredWidthPercent = 2, wdPreferredWidthPoints = 3;
// The diagonal borders of cells (WdBorderType).
inline constexpr long wdBorderDiagonalDown = -7, wdBorderDiagonalUp = -8;
// BackgroundPatternColor of what has no shading.
inline constexpr long kSinSombreado = -1;
// Table.Sort's key types (WdSortFieldType).
inline constexpr long wdSortFieldAlphanumeric = 0, wdSortFieldDate = 2;

struct CeldaDeTabla {
    pugi::xml_node tc;
    long fila = 0;        // 1-based
    long columna = 0;     // grid column it starts at, 1-based
    long abarca = 1;      // grid columns it spans
    long filasAbarca = 1; // rows a vertical merge joins to it
    long inicio = 0, fin = 0;  // story positions, its end-of-cell mark included
};

struct FilaDeTabla {
    pugi::xml_node tr;
    std::vector<CeldaDeTabla> celdas;  // the row's cells as merged
    long inicio = 0, fin = 0;          // its end-of-row mark included
};

struct ModeloDeTabla {
    pugi::xml_node tbl;
    std::vector<double> rejilla;  // grid column widths in points
    std::vector<FilaDeTabla> filas;
    long inicio = 0, fin = 0;
    std::string error;  // why the grid cannot be read ("" when it can)
    long Columnas() const { return static_cast<long>(rejilla.size()); }
    void Validar() const;  // fails with `error`
};

class Shading {
public:
    explicit Shading(long color) : color_(color) {}
    long BackgroundPatternColor() const { return color_; }

private:
    long color_;
};

// A table border as its edges resolve: one value when all the edges it
// covers agree, else 9999999 (LineWidth −1).
class TableBorder {
public:
    TableBorder(long estilo, long ancho, long color) : estilo_(estilo), ancho_(ancho), color_(color) {}
    bool Visible() const { return estilo_ != 0; }
    long LineStyle() const { return estilo_; }
    long LineWidth() const { return ancho_; }
    long Color() const { return color_; }

private:
    long estilo_, ancho_, color_;
};

// Positions 1 to 8 are top, left, bottom, right, inside horizontal, inside
// vertical, diagonal down and diagonal up: the indices wdBorderTop (−1) to
// wdBorderDiagonalUp (−8).
class TableBorders {
public:
    TableBorders(std::vector<TableBorder> bordes, bool sombra) : bordes_(std::move(bordes)), sombra_(sombra) {}
    long Count() const { return static_cast<long>(bordes_.size()); }
    TableBorder Item(long indice) const;
    TableBorder operator()(long indice) const { return Item(indice); }
    bool Shadow() const { return sombra_; }
    long OutsideLineWidth() const;  // the four sides' width when they agree, else 9999999
    long InsideLineWidth() const;

private:
    std::vector<TableBorder> bordes_;
    bool sombra_;
};

class Table;
class Tables;

class Cell {
public:
    Cell(Document& doc, std::shared_ptr<const ModeloDeTabla> m, std::size_t fila, std::size_t indice)
        : doc_(&doc), m_(std::move(m)), fila_(fila), indice_(indice) {}
    texto::Range Range() const;
    long RowIndex() const;
    long ColumnIndex() const;  // the cell's place in its row
    double Width() const;
    double PreferredWidth() const;
    long PreferredWidthType() const;
    long VerticalAlignment() const;
    texto::Shading Shading() const;
    texto::Tables Tables() const;  // the tables nested in the cell
    void Select() const { Range().Select(); }
    pugi::xml_node Xml() const;

private:
    const CeldaDeTabla& C() const { return m_->filas[fila_].celdas[indice_]; }
    Document* doc_;
    std::shared_ptr<const ModeloDeTabla> m_;
    std::size_t fila_, indice_;
};

class Cells {
public:
    Cells(Document& doc, std::shared_ptr<const ModeloDeTabla> m, std::vector<std::pair<std::size_t, std::size_t>> celdas)
        : doc_(&doc), m_(std::move(m)), celdas_(std::move(celdas)) {}
    long Count() const { return static_cast<long>(celdas_.size()); }
    Cell Item(long indice) const;  // 1-based; 5941 outside
    Cell operator()(long indice) const { return Item(indice); }
    double Width() const;  // 9999999 when the cells differ
    double PreferredWidth() const;
    long VerticalAlignment() const;

private:
    Document* doc_;
    std::shared_ptr<const ModeloDeTabla> m_;
    std::vector<std::pair<std::size_t, std::size_t>> celdas_;  // (row, cell in row)
};

class Row {
public:
    Row(Document& doc, std::shared_ptr<const ModeloDeTabla> m, std::size_t fila) : doc_(&doc), m_(std::move(m)), fila_(fila) {}
    texto::Cells Cells() const;
    texto::Range Range() const;
    long Index() const { return static_cast<long>(fila_) + 1; }
    double Height() const;
    long HeightRule() const;
    long Alignment() const;
    texto::Shading Shading() const;
    bool HeadingFormat() const;
    void Select() const { Range().Select(); }

private:
    Document* doc_;
    std::shared_ptr<const ModeloDeTabla> m_;
    std::size_t fila_;
};

class Rows {
public:
    Rows(Document& doc, std::shared_ptr<const ModeloDeTabla> m, std::size_t desde, std::size_t hasta)
        : doc_(&doc), m_(std::move(m)), desde_(desde), hasta_(hasta) {}
    long Count() const { return static_cast<long>(hasta_ - desde_); }
    Row Item(long indice) const;
    Row operator()(long indice) const { return Item(indice); }
    Row First() const { return Item(1); }
    Row Last() const { return Item(Count()); }
    // Common to the rows, else 9999999.
    double Height() const;
    long HeightRule() const;
    long Alignment() const;
    texto::Shading Shading() const;

private:
    Document* doc_;
    std::shared_ptr<const ModeloDeTabla> m_;
    std::size_t desde_, hasta_;  // rows [desde, hasta) of the table
};

class Column {
public:
    Column(Document& doc, std::shared_ptr<const ModeloDeTabla> m, long columna) : doc_(&doc), m_(std::move(m)), col_(columna) {}
    long Index() const { return col_; }
    texto::Cells Cells() const;  // the cells that start at this grid column
    double Width() const;
    double PreferredWidth() const;
    void Select() const;

private:
    Document* doc_;
    std::shared_ptr<const ModeloDeTabla> m_;
    long col_;
};

class Columns {
public:
    Columns(Document& doc, std::shared_ptr<const ModeloDeTabla> m, long desde, long hasta)
        : doc_(&doc), m_(std::move(m)), desde_(desde), hasta_(hasta) {}
    long Count() const { return hasta_ - desde_ + 1; }
    Column Item(long indice) const;
    Column operator()(long indice) const { return Item(indice); }
    Column First() const { return Item(1); }
    Column Last() const { return Item(Count()); }
    double Width() const;           // 9999999 when the columns differ
    double PreferredWidth() const;  // likewise

private:
    Document* doc_;
    std::shared_ptr<const ModeloDeTabla> m_;
    long desde_, hasta_;  // grid columns, 1-based, inclusive
};

class Table {
public:
    Table(Document& doc, std::shared_ptr<const ModeloDeTabla> m) : doc_(&doc), m_(std::move(m)) {}
    texto::Rows Rows() const;
    texto::Columns Columns() const;
    texto::Cell Cell(long fila, long columna) const;  // 5941 when the row has no such cell
    texto::Range Range() const;
    texto::Shading Shading() const;
    TableBorders Borders() const;
    texto::Tables Tables() const;  // the tables nested in its cells
    std::string Style() const;     // the name of its table style, "" for none
    long NestingLevel() const;
    bool Uniform() const;  // every row has the same cells as the grid
    // Orders the rows, ascending and stable, by the first paragraph of
    // their cell in grid column `columna` (the first row stays on top when
    // `excluirEncabezado`): wdSortFieldAlphanumeric ignores case and puts
    // letters in Spanish order; wdSortFieldDate compares the days the texts
    // name (day first), what names no day after them. Fails with 5941 for a
    // column outside the grid or a vertically merged cell. The document
    // changes: take the table again to read it.
    void Sort(bool excluirEncabezado, long columna, long tipo);
    void Select() const { Range().Select(); }
    pugi::xml_node Xml() const { return m_->tbl; }
    const ModeloDeTabla& Modelo() const { return *m_; }

private:
    Document* doc_;
    std::shared_ptr<const ModeloDeTabla> m_;
};

class Tables {
public:
    Tables(Document& doc, std::vector<pugi::xml_node> tablas) : doc_(&doc), tablas_(std::move(tablas)) {}
    long Count() const { return static_cast<long>(tablas_.size()); }
    Table Item(long indice) const;  // 1-based, document order; 5941 outside
    Table operator()(long indice) const { return Item(indice); }

private:
    Document* doc_;
    std::vector<pugi::xml_node> tablas_;
};

// The grid of a table as the main story lays it out.
std::shared_ptr<const ModeloDeTabla> LeerTabla(Document& doc, pugi::xml_node tbl);
// The tables directly inside `contenedor` (a body, a cell), content
// controls and custom XML passed through, nested tables left out.
std::vector<pugi::xml_node> TablasEn(pugi::xml_node contenedor);

}  // namespace tervoxa::texto
