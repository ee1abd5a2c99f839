#pragma once
// Tables of graphic frames (<a:tbl>): rows, columns, cells with their text,
// and the table style by the program's Spanish names of its built-in styles.
#include <optional>
#include <string>
#include <string_view>

#include <pugixml.hpp>

#include "office/slides/modelo.hpp"

namespace tervoxa::diapo {

// The Spanish name of a built-in table style by its identifier ("{...}").
std::optional<std::string> NombreDeEstiloDeTabla(std::string_view id);
// The <a:tblStyle> of a built-in style of that family ("Estilo medio 1" ...)
// and accent ("3"; "1/Énfasis 2" for a pair; "" none), under that
// identifier and name (estilos_de_tabla.cpp).
std::string DefinicionDeEstiloDeTabla(std::string_view familia, std::string_view enfasis, std::string_view id,
                                      std::string_view nombre);

class TableStyle {
public:
    TableStyle(std::string id, std::string nombre) : id_(std::move(id)), nombre_(std::move(nombre)) {}
    std::string Id() const { return id_; }
    std::string Name() const { return nombre_; }

private:
    std::string id_, nombre_;
};

class Cell {
public:
    Cell(Presentation& p, const std::string& parte, pugi::xml_node tc) : forma_(p, parte, tc) {}
    // The cell as a shape, for its TextFrame.
    const diapo::Shape& Shape() const { return forma_; }

private:
    diapo::Shape forma_;
};

class Table {
public:
    explicit Table(const Shape& marco);
    long RowsCount() const;     // Rows.Count
    long ColumnsCount() const;  // Columns.Count
    diapo::Cell Cell(long fila, long columna) const;
    // The built-in style's Spanish name, else the name of the file's own
    // style of that identifier, else "".
    TableStyle Style() const;
    // Writes the identifier; for a built-in style, also its definition into
    // the presentation's table styles part (made when missing) unless the
    // part already defines that identifier.
    void ApplyStyle(std::string_view id);

private:
    pugi::xml_node Tbl() const;
    diapo::Shape marco_;
};

}  // namespace tervoxa::diapo
