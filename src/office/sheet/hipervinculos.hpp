#pragma once
// Hyperlinks of cells (the sheet's <hyperlinks>) and of shapes
// (<a:hlinkClick> in the drawing), to web addresses, files or places in the
// workbook.
#include <string>
#include <string_view>
#include <vector>

#include <pugixml.hpp>

namespace tervoxa::hoja {

class Range;
class Worksheet;

class Shape;

class Hyperlink {
public:
    // A cell's link (<hyperlink> of the sheet) or a shape's (<a:hlinkClick>).
    Hyperlink(Worksheet& hoja, pugi::xml_node nodo, bool deForma, std::string parteDibujo = {})
        : hoja_(&hoja), nodo_(nodo), forma_(deForma), parte_(std::move(parteDibujo)) {}
    std::string Address() const;     // external target ("" for a link inside the workbook)
    void Address(std::string_view v);
    std::string SubAddress() const;  // place inside the workbook ("Hoja2!A1")
    std::string ScreenTip() const;
    void ScreenTip(std::string_view v);
    std::string TextToDisplay() const;
    long Type() const;  // 0 range, 1 shape (msoHyperlinkRange / msoHyperlinkShape)
    hoja::Range Range() const;   // 1004 for a shape's link
    hoja::Shape Shape() const;   // 1004 for a cell's link
    void Delete();
private:
    Worksheet* hoja_;
    pugi::xml_node nodo_;
    bool forma_;
    std::string parte_;
};

class Hyperlinks {
public:
    explicit Hyperlinks(Worksheet& hoja) : hoja_(&hoja) {}
    // Cells' links in the sheet's order, then the shapes' links in drawing order.
    long Count() const;
    Hyperlink Item(long indice) const;  // 9 outside
    Hyperlink operator()(long i) const { return Item(i); }
    Hyperlink Add(const hoja::Range& ancla, std::string_view direccion, std::string_view subDireccion = {},
                  std::string_view sugerencia = {}, std::string_view texto = {});
    Hyperlink Add(const hoja::Shape& ancla, std::string_view direccion, std::string_view subDireccion = {},
                  std::string_view sugerencia = {});
    void Delete();
private:
    std::vector<Hyperlink> Lista() const;
    Worksheet* hoja_;
};

}  // namespace tervoxa::hoja
