/*
 * Reads and writes the document properties of an OOXML package. Each function follows a
 * relationship from the package root "/" to the part it needs and works on the direct children of
 * that part's root element. When the relationship is missing, the readers return an empty result,
 * while the writers create the part, relate it to the root and then carry on as if it had been
 * there. Core properties are written by their prefixed name; extended ones are matched by local
 * name, so they work under whatever prefix the file uses.
 */
#include "office/xml/propiedades.hpp"

#include "office/xml/elementos.hpp"

namespace tervoxa::xml {

std::string PropiedadDelPaquete(opc::Paquete& p, bool extendida, std::string_view local) {
    auto parte = p.DestinoPorTipo("/", extendida ? opc::tipos::RelPropiedadesExtendidas : opc::tipos::RelPropiedadesBasicas);
    if (!parte) return "";
    auto raiz = p.Xml(*parte).document_element();
    // The first child whose local name matches wins, and elements nested deeper are not searched.
    for (auto e : raiz.children()) {
        if (Local(e) == local) return e.text().get();
    }
    return "";
}

void PonerPropiedadBasica(opc::Paquete& p, std::string_view elemento, std::string_view valor) {
    auto parte = p.DestinoPorTipo("/", opc::tipos::RelPropiedadesBasicas);
    if (!parte) {
        auto& doc = p.NuevaXml("/docProps/core.xml", "application/vnd.openxmlformats-package.core-properties+xml");
        auto r = doc.append_child("cp:coreProperties");
        // The prefixes have to be declared on the root, because callers pass names such as
        // "dc:title" that are appended below it as they stand.
        r.append_attribute("xmlns:cp") = "http://schemas.openxmlformats.org/package/2006/metadata/core-properties";
        r.append_attribute("xmlns:dc") = "http://purl.org/dc/elements/1.1/";
        r.append_attribute("xmlns:dcterms") = "http://purl.org/dc/terms/";
        r.append_attribute("xmlns:xsi") = "http://www.w3.org/2001/XMLSchema-instance";
        // The relationship is what makes the new part findable: without it the next DestinoPorTipo
        // would miss the part and this branch would run again.
        p.AgregarRelacion("/", opc::tipos::RelPropiedadesBasicas, "docProps/core.xml");
        parte = "/docProps/core.xml";
    }
    auto raiz = p.Xml(*parte).document_element();
    std::string el(elemento);
    auto e = raiz.child(el.c_str());
    if (!e) e = raiz.append_child(el.c_str());
    e.text().set(std::string(valor).c_str());
}

void PonerPropiedadExtendida(opc::Paquete& p, std::string_view elemento, std::string_view valor) {
    auto parte = p.DestinoPorTipo("/", opc::tipos::RelPropiedadesExtendidas);
    if (!parte) {
        auto& doc = p.NuevaXml("/docProps/app.xml",
                               "application/vnd.openxmlformats-officedocument.extended-properties+xml");
        auto r = doc.append_child("Properties");
        r.append_attribute("xmlns") = "http://schemas.openxmlformats.org/officeDocument/2006/extended-properties";
        r.append_attribute("xmlns:vt") = "http://schemas.openxmlformats.org/officeDocument/2006/docPropsVTypes";
        p.AgregarRelacion("/", opc::tipos::RelPropiedadesExtendidas, "docProps/app.xml");
        parte = "/docProps/app.xml";
    }
    auto raiz = p.Xml(*parte).document_element();
    pugi::xml_node e;
    for (auto h : raiz.children())
        if (Local(h) == elemento) e = h;
    if (!e) {
        // Under the root's own prefix, if it has one.
        const std::string_view nombreRaiz = raiz.name();
        // A root named "ap:Properties" gives dos = 2 and the prefix "ap:", so "Company" is added
        // as "ap:Company"; a plain "Properties" adds "Company" in the default namespace.
        const auto dos = nombreRaiz.find(':');
        std::string nombre = dos == std::string_view::npos ? "" : std::string(nombreRaiz.substr(0, dos + 1));
        nombre += elemento;
        e = raiz.append_child(nombre.c_str());
    }
    e.text().set(std::string(valor).c_str());
}

std::vector<std::pair<std::string, Variant>> PropiedadesPersonalizadas(opc::Paquete& p) {
    std::vector<std::pair<std::string, Variant>> r;
    auto parte = p.DestinoPorTipo("/", opc::tipos::RelPropiedadesPersonalizadas);
    if (!parte) return r;
    auto raiz = p.Xml(*parte).document_element();
    for (auto pr : raiz.children("property")) {
        auto v = pr.first_child();
        std::string_view tipo = v.name();
        // The value starts out as text and is replaced only for the types tested below, so other
        // types keep their text. A property without a child gives an empty text, since pugixml
        // answers "" for a null node.
        Variant val(std::string(v.text().get()));
        if (tipo == "vt:bool") val = Variant(v.text().as_bool());
        else if (tipo == "vt:i4" || tipo == "vt:int") val = Variant(static_cast<long>(v.text().as_llong()));
        else if (tipo == "vt:r8") val = Variant(v.text().as_double());
        r.emplace_back(pr.attribute("name").as_string(), std::move(val));
    }
    return r;
}

}  // namespace tervoxa::xml
