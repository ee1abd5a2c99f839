#pragma once
// The candidate's notes, written as the editor saves them: the note's mark
// at the end of a paragraph of the body and the note in the notes part
// (made with its relationship the first time), and the numbering options of
// the notes of one kind in the document settings or the body's section.
#include <string>
#include <string_view>

#include <pugixml.hpp>

#include "office/text/modelo.hpp"
#include "office/text/secciones.hpp"
#include "office/xml/relaciones.hpp"

namespace prueba_texto {

// A note of kind `tipo` ("footnote", "endnote") reading `texto`, its mark
// at the end of paragraph `p`.
inline void AgregaNota(tervoxa::texto::Document& d, pugi::xml_node p, std::string_view tipo, std::string_view texto) {
    namespace xml = tervoxa::xml;
    const std::string t(tipo);
    const std::string parte = "/word/" + t + "s.xml";
    tervoxa::opc::Paquete& paquete = d.Paquete();
    if (!paquete.Existe(parte)) {
        pugi::xml_document& nuevo = paquete.NuevaXml(
            parte, "application/vnd.openxmlformats-officedocument.wordprocessingml." + t + "s+xml");
        nuevo.append_child(("w:" + t + "s").c_str()).append_attribute("xmlns:w") =
            "http://schemas.openxmlformats.org/wordprocessingml/2006/main";
        std::string relacion(xml::kRel);
        relacion.append(t).append("s");
        xml::Relacionar(paquete, d.ParteDocumento(), relacion, parte);
    }
    pugi::xml_node notas = paquete.Xml(parte).document_element();
    const std::string id = std::to_string(std::distance(notas.children().begin(), notas.children().end()) + 1);
    pugi::xml_node nota = notas.append_child(("w:" + t).c_str());
    nota.append_attribute("w:id") = id.c_str();
    pugi::xml_node np = nota.append_child("w:p");
    np.append_child("w:r").append_child(("w:" + t + "Ref").c_str());
    pugi::xml_node texto_ = np.append_child("w:r").append_child("w:t");
    texto_.append_attribute("xml:space") = "preserve";
    texto_.text().set((" " + std::string(texto)).c_str());
    p.append_child("w:r").append_child(("w:" + t + "Reference").c_str()).append_attribute("w:id") = id.c_str();
    d.MarcarCambiado();
}

// The body paragraph whose text holds `texto`.
inline pugi::xml_node ParrafoCon(tervoxa::texto::Document& d, std::string_view texto) {
    return d.Cuerpo()
        .find_node([&](pugi::xml_node n) {
            return std::string_view(n.name()) == "w:t" && std::string_view(n.text().get()).find(texto) != std::string_view::npos;
        })
        .parent()
        .parent();
}

// The notes' option `nombre` ("numFmt", "pos") set to `valor` in the
// document settings (`enSeccion` false) or in the body's section.
inline void PonOpcionDeNotas(tervoxa::texto::Document& d, std::string_view tipo, std::string_view nombre,
                             std::string_view valor, bool enSeccion) {
    pugi::xml_node dueno = enSeccion ? d.Cuerpo().child("w:sectPr") : tervoxa::texto::ConfiguracionDe(d);
    if (!dueno) {  // a document without settings gets them, as the editor always writes them
        const std::string parte = "/word/settings.xml";
        pugi::xml_document& nuevo = d.Paquete().NuevaXml(
            parte, "application/vnd.openxmlformats-officedocument.wordprocessingml.settings+xml");
        dueno = nuevo.append_child("w:settings");
        dueno.append_attribute("xmlns:w") = "http://schemas.openxmlformats.org/wordprocessingml/2006/main";
        std::string relacion(tervoxa::xml::kRel);
        relacion.append("settings");
        tervoxa::xml::Relacionar(d.Paquete(), d.ParteDocumento(), relacion, parte);
    }
    const std::string pr = "w:" + std::string(tipo) + "Pr";
    pugi::xml_node opciones = dueno.child(pr.c_str());
    if (!opciones) opciones = dueno.prepend_child(pr.c_str());
    const std::string n = "w:" + std::string(nombre);
    pugi::xml_node o = opciones.child(n.c_str());
    if (!o) o = opciones.append_child(n.c_str());
    o.remove_attributes();
    o.append_attribute("w:val") = std::string(valor).c_str();
    d.MarcarCambiado();
}

}  // namespace prueba_texto
