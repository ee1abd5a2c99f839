/*
 * Adds, updates and deletes entries in the package part that holds a workbook's custom document
 * properties. Both entry points first fetch the root element of that part and then look the entry
 * up by name, leaving letter case aside; adding creates the part on demand, deleting does not.
 * Elements are matched by local name, so the namespace prefix in use does not affect the lookup. A
 * change that succeeds ends by marking the workbook as changed.
 */
#include "office/sheet/propiedades.hpp"

#include <algorithm>
#include <string>

#include "office/sheet/falla.hpp"
#include "office/sheet/textos.hpp"
#include "office/xml/elementos.hpp"

namespace tervoxa::hoja {

namespace {
constexpr std::string_view kNsCustom = "http://schemas.openxmlformats.org/officeDocument/2006/custom-properties";
constexpr std::string_view kNsVt = "http://schemas.openxmlformats.org/officeDocument/2006/docPropsVTypes";
constexpr std::string_view kCtCustom = "application/vnd.openxmlformats-officedocument.custom-properties+xml";
constexpr std::string_view kFmtId = "{D5CDD505-2E9C-101B-9397-08002B2CF9AE}";

// With crear false, a workbook without the part gives an empty node, which the caller has to test.
// The relationship is added together with the part because DestinoPorTipo finds the part through
// it on the next call.
pugi::xml_node RaizPropiedades(Workbook& libro, bool crear) {
    auto& p = libro.Paquete();
    auto parte = p.DestinoPorTipo("/", opc::tipos::RelPropiedadesPersonalizadas);
    if (!parte) {
        if (!crear) return {};
        parte = "/docProps/custom.xml";
        auto& doc = p.NuevaXml(*parte, kCtCustom);
        auto r = doc.append_child("Properties");
        r.append_attribute("xmlns") = std::string(kNsCustom).c_str();
        r.append_attribute("xmlns:vt") = std::string(kNsVt).c_str();
        p.AgregarRelacion("/", opc::tipos::RelPropiedadesPersonalizadas, "docProps/custom.xml");
    }
    return p.Xml(*parte).document_element();
}

pugi::xml_node Busca(pugi::xml_node raiz, std::string_view nombre) {
    for (auto pr : raiz.children())
        if (xml::Local(pr) == "property" && IgualSinCaso(pr.attribute("name").as_string(), nombre)) return pr;
    return {};
}

// The element name carries the type, so the old child is removed and a new one made instead of
// changing its text. An empty value is stored as an empty lpwstr.
void PonValor(pugi::xml_node pr, const std::string& vt, const Variant& v) {
    while (pr.first_child()) pr.remove_child(pr.first_child());
    if (v.EsBooleano()) {
        pr.append_child((vt + "bool").c_str()).text().set(v.Booleano() ? "true" : "false");
    } else if (v.EsNumero() && v.Tipo() != TipoVariant::Double) {
        pr.append_child((vt + "i4").c_str()).text().set(static_cast<long long>(v.Entero()));
    } else if (v.EsNumero()) {
        pr.append_child((vt + "r8").c_str()).text().set(v.Real());
    } else {
        pr.append_child((vt + "lpwstr").c_str()).text().set(v.EsVacio() ? "" : v.Texto().c_str());
    }
}
}  // namespace

void AgregaPropiedadPersonalizada(Workbook& libro, std::string_view nombre, const Variant& valor) {
    if (nombre.empty()) Falla(err::LlamadaNoValida, "El nombre de la propiedad no es válido.");
    auto raiz = RaizPropiedades(libro, true);
    const std::string vt = xml::Prefijo(raiz, kNsVt, "vt");
    auto pr = Busca(raiz, nombre);
    if (!pr) {
        // Starting from 1 gives the first property pid 2, the lowest id the format allows here.
        // With pids 2 and 5 present the next one is 6; gaps are not filled.
        long pid = 1;
        for (auto x : raiz.children())
            if (xml::Local(x) == "property") pid = std::max(pid, static_cast<long>(x.attribute("pid").as_int()));
        pr = raiz.append_child((xml::Prefijo(raiz, kNsCustom, "op") + "property").c_str());
        pr.append_attribute("fmtid") = std::string(kFmtId).c_str();
        pr.append_attribute("pid") = pid + 1;
        pr.append_attribute("name") = std::string(nombre).c_str();
    }
    PonValor(pr, vt, valor);
    libro.MarcarCambiado();
}

void BorraPropiedadPersonalizada(Workbook& libro, std::string_view nombre) {
    auto raiz = RaizPropiedades(libro, false);
    // A missing part and a missing property both end in an empty node, and so in the same error.
    auto pr = raiz ? Busca(raiz, nombre) : pugi::xml_node();
    if (!pr) Falla(err::LlamadaNoValida, "No existe la propiedad de documento '" + std::string(nombre) + "'.");
    raiz.remove_child(pr);
    libro.MarcarCambiado();
}

}  // namespace tervoxa::hoja
