#pragma once
// Tables of a sheet (ListObjects) and the table styles of a workbook: the
// file's own styles and the application's built-in ones.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <pugixml.hpp>

#include "runtime/variant.hpp"

namespace tervoxa::hoja {

class Range;
class Workbook;
class Worksheet;

// Table style elements (XlTableStyleElementType).
inline constexpr long xlWholeTable = 0, xlHeaderRow = 1, xlTotalRow = 2, xlFirstColumn = 3, xlLastColumn = 4,
                      xlRowStripe1 = 5, xlRowStripe2 = 6, xlColumnStripe1 = 7, xlColumnStripe2 = 8,
                      xlFirstHeaderCell = 9, xlLastHeaderCell = 10, xlFirstTotalCell = 11, xlLastTotalCell = 12;

class ListObject {
public:
    ListObject(Worksheet& hoja, std::string parte) : hoja_(&hoja), parte_(std::move(parte)) {}
    hoja::Worksheet& Parent() const { return *hoja_; }
    const std::string& Parte() const { return parte_; }
    std::string Name() const;  // the display name
    void Name(std::string_view v);
    hoja::Range Range() const;
    hoja::Range DataBodyRange() const;   // 91 when the table has no data rows
    hoja::Range HeaderRowRange() const;  // 91 without a header row
    hoja::Range TotalsRowRange() const;  // 91 without a totals row
    bool ShowTotals() const;
    void ShowTotals(bool v);
    bool ShowHeaders() const;
    std::string TableStyle() const;  // "" without a style
    void TableStyle(std::string_view v);
    bool ShowTableStyleRowStripes() const;
    void ShowTableStyleRowStripes(bool v);
    bool ShowTableStyleColumnStripes() const;
    void ShowTableStyleColumnStripes(bool v);
    bool ShowTableStyleFirstColumn() const;
    bool ShowTableStyleLastColumn() const;
    pugi::xml_node Xml() const;

private:
    Worksheet* hoja_;
    std::string parte_;
};

class ListObjects {
public:
    explicit ListObjects(Worksheet& hoja) : hoja_(&hoja) {}
    long Count() const;
    ListObject Item(long indice) const;            // 9 outside 1..Count
    ListObject Item(std::string_view nombre) const;  // without regard to case; 9 when missing
    ListObject Item(const char* nombre) const { return Item(std::string_view(nombre)); }
    template <class T>
    ListObject operator()(T&& k) const { return Item(std::forward<T>(k)); }
    // A table over `origen`; the first row holds the headers. 1004 when the
    // range meets another table. Named "TablaN" unless a name is given.
    ListObject Add(const hoja::Range& origen, std::string_view nombre = {});
private:
    std::vector<std::string> Partes() const;
    Worksheet* hoja_;
};

// A format that a table style gives one element of the table.
class TableStyleElement {
public:
    TableStyleElement(bool tieneFormato, std::optional<long> relleno) : tiene_(tieneFormato), relleno_(relleno) {}
    bool HasFormat() const { return tiene_; }
    struct InteriorDeEstilo {
        std::optional<long> color;
        Variant Color() const { return color ? Variant(*color) : Variant(16777215L); }
    };
    InteriorDeEstilo Interior() const { return {relleno_}; }
private:
    bool tiene_;
    std::optional<long> relleno_;
};

class TableStyle {
public:
    TableStyle(Workbook& libro, std::string nombre, bool integrado, pugi::xml_node nodo)
        : libro_(&libro), nombre_(std::move(nombre)), integrado_(integrado), nodo_(nodo) {}
    const std::string& Name() const { return nombre_; }
    bool BuiltIn() const { return integrado_; }
    TableStyleElement TableStyleElements(long elemento) const;  // xlWholeTable ... xlLastTotalCell
private:
    Workbook* libro_;
    std::string nombre_;
    bool integrado_;
    pugi::xml_node nodo_;  // <tableStyle> of a custom style
};

class TableStyles {
public:
    explicit TableStyles(Workbook& libro) : libro_(&libro) {}
    // A built-in style ("TableStyleMedium2") or one of the file's own; 9 when
    // there is no style of that name.
    TableStyle Item(std::string_view nombre) const;
    template <class T>
    TableStyle operator()(T&& k) const { return Item(std::forward<T>(k)); }
private:
    Workbook* libro_;
};

}  // namespace tervoxa::hoja
