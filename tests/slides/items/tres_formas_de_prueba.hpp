#pragma once
// The candidate's work on the three shapes of slide 1 (rectangle 1,
// triangle 2, oval 3) that the preparation of items 39 to 43 draws: fills
// written into a shape's own properties as an editor writes them, and the
// cases every one of those items shares.
#include <string>

#include <pugixml.hpp>

#include "slides/prueba_diapo.hpp"

namespace prueba_diapo {

// Shape k of slide 1.
inline tervoxa::diapo::Shape Forma(BancoDiapo& b, long k) {
    return b.Presentacion().Slides().Item(1).Shapes().Item(k);
}

// Shape k's own fill replaced by `relleno` (a DrawingML fill element).
inline void PonRelleno(BancoDiapo& b, long k, const std::string& relleno) {
    const tervoxa::diapo::Shape f = Forma(b, k);
    pugi::xml_node spPr = f.Xml().child("p:spPr");
    for (const char* n : {"a:noFill", "a:solidFill", "a:gradFill", "a:blipFill", "a:pattFill", "a:grpFill"})
        spPr.remove_child(n);
    pugi::xml_document d;
    d.load_string(relleno.c_str());
    spPr.insert_copy_after(d.first_child(), spPr.child("a:prstGeom"));
    b.Presentacion().Cambio();
}

// A two-stop gradient from `desde` to `hasta` (colour elements).
inline std::string Degradado(const std::string& desde, const std::string& hasta) {
    return "<a:gradFill xmlns:a=\"http://schemas.openxmlformats.org/drawingml/2006/main\" rotWithShape=\"1\">"
           "<a:gsLst><a:gs pos=\"0\">" + desde + "</a:gs><a:gs pos=\"100000\">" + hasta +
           "</a:gs></a:gsLst><a:lin ang=\"5400000\" scaled=\"0\"/></a:gradFill>";
}
inline std::string Color(std::string_view elemento, std::string_view valor) {
    std::string c = "<a:";
    c.append(elemento).append(" val=\"").append(valor).append("\"/>");
    return c;
}
inline std::string Rgb(std::string_view v) { return Color("srgbClr", v); }
inline std::string DeTema(std::string_view v) { return Color("schemeClr", v); }

}  // namespace prueba_diapo
