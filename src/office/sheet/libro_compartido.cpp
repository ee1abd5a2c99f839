// A shared workbook: whether it is one (it keeps revision headers) and how
// often it takes the other users' changes.
#include "office/sheet/esquema_xml.hpp"
#include "office/sheet/estado_de_hoja.hpp"
#include "office/sheet/falla.hpp"
#include "office/sheet/modelo.hpp"

namespace tervoxa::hoja {

// Sharing is detected from a revisionHeaders relationship of the workbook part, and both interval
// overloads depend on it: the getter answers 0 without it, the setter fails. The interval is kept
// in a customWorkbookView matched by UserName at the start of its name, as autoUpdate plus
// mergeInterval.
bool Workbook::MultiUserEditing() const {
    auto& p = const_cast<Workbook*>(this)->Paquete();
    return ParteRelacionada(p, parteLibro_, "revisionHeaders").has_value();
}

long Workbook::AutoUpdateFrequency() const {
    if (!MultiUserEditing()) return 0;
    auto vistas = const_cast<Workbook*>(this)->XmlLibro().child("customWorkbookViews");
    pugi::xml_node elegida;
    for (auto v : vistas.children("customWorkbookView")) {
        std::string n = v.attribute("name").as_string();
        // A match replaces any earlier choice, so the last one wins; the first view serves only as
        // a fallback.
        if (n.rfind(app_->UserName, 0) == 0) elegida = v;
        if (!elegida) elegida = v;
    }
    if (!elegida || !elegida.attribute("autoUpdate").as_bool()) return 0;
    return elegida.attribute("mergeInterval").as_int();
}

void Workbook::AutoUpdateFrequency(long minutos) {
    if (!MultiUserEditing()) Falla(err::DefinidoPorAplicacion, "El libro no es compartido.");
    // Zero passes as the off value, while 4 or 1441 fails before any view is changed.
    if (minutos != 0 && (minutos < 5 || minutos > 1440)) Falla(err::DefinidoPorAplicacion, "El intervalo debe estar entre 5 y 1440 minutos.");
    auto raiz = XmlLibro();
    auto vistas = HijoEnOrden(raiz, "customWorkbookViews", OrdenLibro());
    pugi::xml_node v;
    for (auto x : vistas.children("customWorkbookView")) {
        if (std::string(x.attribute("name").as_string()).rfind(app_->UserName, 0) == 0) v = x;
    }
    // Unlike the getter, there is no fallback to the first view: without a name match a new one is
    // added.
    if (!v) {
        v = vistas.append_child("customWorkbookView");
        v.append_attribute("name") = (app_->UserName + " - Vista personal").c_str();
        v.append_attribute("guid") = "{6F0C5E2A-1D3B-4C5E-9A7B-2C4D6E8F0A1B}";
        v.append_attribute("mergeInterval") = 0;
        v.append_attribute("personalView") = "1";
        v.append_attribute("windowWidth") = 1280;
        v.append_attribute("windowHeight") = 800;
        v.append_attribute("activeSheetId") = 1;
    }
    // Without autoUpdate the getter returns 0; 15 stores autoUpdate 1 and mergeInterval 15, and
    // reads back as 15.
    if (minutos == 0) {
        v.remove_attribute("autoUpdate");
        PonerAtributo(v, "mergeInterval", "0");
    } else {
        PonerAtributo(v, "autoUpdate", "1");
        PonerAtributo(v, "mergeInterval", std::to_string(minutos));
    }
    MarcarObjetosCambiados(*this);
}

}  // namespace tervoxa::hoja
