#pragma once
// The candidate's work on the Waterloo document (items 111, 112 and 116),
// written as the editors save it.
#include <string>
#include <string_view>

#include <pugixml.hpp>

#include "office/text/modelo.hpp"
#include "scenarios/texto/escenarios.hpp"

namespace prueba_texto {

// The body paragraph whose text holds `texto`.
inline pugi::xml_node ParrafoDeWaterloo(tervoxa::texto::Document& d, std::string_view texto) {
    for (pugi::xml_node p : d.Cuerpo().children("w:p")) {
        std::string t;
        for (pugi::xpath_node n : p.select_nodes(".//w:t")) t += n.node().text().get();
        if (t.find(texto) != std::string::npos) return p;
    }
    return {};
}

// Section properties (those of the body's last section) that end a section
// at paragraph `p`, `columnas` columns wide: in an empty paragraph of their
// own after it (`propio`), as LibreOffice writes them, or in `p` itself.
inline void TerminaSeccion(tervoxa::texto::Document& d, pugi::xml_node p, bool propio, int columnas = 1,
                           const char* tipo = "nextPage") {
    pugi::xml_node donde = propio ? d.Cuerpo().insert_child_after("w:p", p) : p;
    pugi::xml_node ppr = donde.child("w:pPr") ? donde.child("w:pPr") : donde.prepend_child("w:pPr");
    pugi::xml_node s = ppr.append_copy(d.Cuerpo().child("w:sectPr"));
    s.remove_child("w:type");
    s.prepend_child("w:type").append_attribute("w:val") = tipo;
    s.remove_child("w:cols");
    s.append_child("w:cols").append_attribute("w:num") = columnas;
    d.MarcarCambiado();
}

// A comment by "Revisor" reading `texto` on the first `palabra` of the
// body, its run split so the comment's range holds that word alone.
inline void ComentaPalabra(tervoxa::texto::Document& d, std::string_view palabra, std::string_view texto) {
    pugi::xml_node t = d.Cuerpo().find_node([&](pugi::xml_node n) {
        return std::string_view(n.name()) == "w:t" && std::string_view(n.text().get()).find(palabra) != std::string_view::npos;
    });
    const std::string todo = t.text().get();
    const std::size_t i = todo.find(palabra);
    pugi::xml_node r = t.parent(), p = r.parent();
    const auto trozo = [&](pugi::xml_node despues, const std::string& s) {
        pugi::xml_node nuevo = p.insert_copy_after(r, despues);
        pugi::xml_node nt = nuevo.child("w:t");
        nt.text().set(s.c_str());
        return nuevo;
    };
    pugi::xml_node palabraR = trozo(r, std::string(palabra));
    pugi::xml_node resto = trozo(palabraR, todo.substr(i + palabra.size()));
    t.text().set(todo.substr(0, i).c_str());
    const std::string ids = tervoxa::escenarios_texto::NuevoComentario(d, texto);
    p.insert_child_before("w:commentRangeStart", palabraR).append_attribute("w:id") = ids.c_str();
    p.insert_child_after("w:commentRangeEnd", palabraR).append_attribute("w:id") = ids.c_str();
    p.insert_child_before("w:r", resto).append_child("w:commentReference").append_attribute("w:id") = ids.c_str();
    d.MarcarCambiado();
}

}  // namespace prueba_texto
