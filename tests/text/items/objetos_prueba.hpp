#pragma once
// An embedded object put into a paragraph of the candidate's document as
// the word processor writes it: a legacy <w:object> whose shape shows the
// picture `imagen` (a Windows metafile) and whose <o:OLEObject> of class
// `progId` keeps `datos` (a compound file) as its embedding; drawn as an
// icon or as its content.
#include <string>

#include <pugixml.hpp>

#include "office/opc/paquete.hpp"
#include "office/text/modelo.hpp"
#include "office/xml/relaciones.hpp"

namespace prueba_texto {

// Paragraph i (from 0) of the document's body.
inline pugi::xml_node ParrafoDelCuerpo(tervoxa::texto::Document& d, int i) {
    pugi::xml_node p = d.Cuerpo().child("w:p");
    while (i-- > 0) p = p.next_sibling("w:p");
    return p;
}

inline void PonObjeto(tervoxa::texto::Document& d, pugi::xml_node parrafo, const std::string& progId,
                      const std::string& datos, const std::string& imagen, bool icono = true) {
    namespace xml = tervoxa::xml;
    tervoxa::opc::Paquete& p = d.Paquete();
    const std::string parteOle = xml::ParteLibre(p, "/word/embeddings/oleObject", ".bin");
    const std::string parteImagen = xml::ParteLibre(p, "/word/media/image", ".wmf");
    p.PonerBytes(parteOle, datos);
    p.PonerTipoPorExtension("bin", "application/vnd.openxmlformats-officedocument.oleObject");
    p.PonerBytes(parteImagen, imagen);
    p.PonerTipoPorExtension("wmf", "image/x-wmf");
    std::string tipoOle(xml::kRel), tipoImagen(xml::kRel);
    tipoOle += "oleObject";
    tipoImagen += "image";
    const std::string idOle = xml::Relacionar(p, d.ParteDocumento(), tipoOle, parteOle);
    const std::string idImagen = xml::Relacionar(p, d.ParteDocumento(), tipoImagen, parteImagen);

    pugi::xml_node objeto = parrafo.append_child("w:r").append_child("w:object");
    objeto.append_attribute("w:dxaOrig") = "1440";
    objeto.append_attribute("w:dyaOrig") = "960";
    pugi::xml_node forma = objeto.append_child("v:shape");
    forma.append_attribute("id") = "_x0000_i1025";
    forma.append_attribute("type") = "#_x0000_t75";
    forma.append_attribute("style") = "width:72pt;height:48pt";
    forma.append_attribute("o:ole") = "";
    pugi::xml_node dibujo = forma.append_child("v:imagedata");
    dibujo.append_attribute("r:id") = idImagen.c_str();
    dibujo.append_attribute("o:title") = "";
    pugi::xml_node ole = objeto.append_child("o:OLEObject");
    ole.append_attribute("Type") = "Embed";
    ole.append_attribute("ProgID") = progId.c_str();
    ole.append_attribute("ShapeID") = "_x0000_i1025";
    ole.append_attribute("DrawAspect") = icono ? "Icon" : "Content";
    ole.append_attribute("ObjectID") = "_1234";
    ole.append_attribute("r:id") = idOle.c_str();
    d.MarcarCambiado();
}

}  // namespace prueba_texto
