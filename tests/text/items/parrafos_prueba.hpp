#pragma once
// The candidate's edits on paragraphs, made on the document's XML as the
// editor would save them: the paragraph style, direct paragraph properties
// and the text of a paragraph.
#include <string>
#include <string_view>

#include <pugixml.hpp>

#include "office/text/modelo.hpp"

namespace prueba_texto {

// The paragraph's properties element, made when it has none.
inline pugi::xml_node PropiedadesDe(pugi::xml_node p) {
    pugi::xml_node ppr = p.child("w:pPr");
    return ppr ? ppr : p.prepend_child("w:pPr");
}

// Paragraph style `id` ("Ttulo2") on the paragraph that holds bookmark `marcador`.
inline void PonEstilo(tervoxa::texto::Document& d, std::string_view marcador, std::string_view id) {
    pugi::xml_node ppr = PropiedadesDe(d.Bookmarks().Item(marcador).Range().Paragraphs().First().Xml());
    pugi::xml_node estilo = ppr.child("w:pStyle");
    if (!estilo) estilo = ppr.prepend_child("w:pStyle");
    estilo.remove_attributes();
    estilo.append_attribute("w:val") = std::string(id).c_str();
    d.MarcarCambiado();
}

// The runs of the paragraph that holds bookmark `marcador` replaced by one
// run of `texto` (its bookmarks stay).
inline void PonTexto(tervoxa::texto::Document& d, std::string_view marcador, std::string_view texto) {
    pugi::xml_node p = d.Bookmarks().Item(marcador).Range().Paragraphs().First().Xml();
    for (pugi::xml_node r = p.child("w:r"); r; r = p.child("w:r")) p.remove_child(r);
    pugi::xml_node t = p.append_child("w:r").append_child("w:t");
    t.append_attribute("xml:space") = "preserve";
    t.text().set(std::string(texto).c_str());
    d.MarcarCambiado();
}

}  // namespace prueba_texto
