/*
 * Indexes a style sheet once, when the table is built, so that later questions are answered from
 * maps and a short list instead of by searching the tree. Cadena then follows the basedOn links
 * through PorId. The table holds nodes and name views that point into the XML tree, so the tree
 * must outlive it.
 */
#include "office/text/estilos.hpp"

#include <algorithm>

#include "office/xml/elementos.hpp"

namespace tervoxa::texto {

using xml::AtributoL;
using xml::HijoL;

std::optional<bool> Activado(pugi::xml_node e) {
    if (!e) return std::nullopt;
    std::string_view val;
    for (auto a = e.first_attribute(); a; a = a.next_attribute()) {
        if (xml::EsLocal(a.name(), "val")) {
            val = a.value();
            break;
        }
    }
    // A val that is present but empty counts as the bare element: set. Spellings outside the four
    // cleared ones are set too.
    if (val.empty()) return true;
    return !(val == "0" || val == "false" || val == "off" || val == "none");
}

std::optional<bool> Activado(pugi::xml_node propiedades, std::string_view local) {
    return Activado(HijoL(propiedades, local));
}

TablaDeEstilos::TablaDeEstilos(pugi::xml_node raiz) {
    if (!raiz) return;
    if (auto dd = HijoL(raiz, "docDefaults")) {
        rPrDef_ = HijoL(HijoL(dd, "rPrDefault"), "rPr");
        pPrDef_ = HijoL(HijoL(dd, "pPrDefault"), "pPr");
    }
    auto anotar = [&](pugi::xml_node rPr) {
        for (auto h = rPr.first_child(); h; h = h.next_sibling()) {
            if (h.type() != pugi::node_element) continue;
            auto local = xml::Local(h.name());
            // Each name is kept once, so the list EnAlgunRunDeEstilo scans grows with the distinct
            // properties and not with the styles.
            if (std::find(enRunDeEstilo_.begin(), enRunDeEstilo_.end(), local) == enRunDeEstilo_.end()) {
                enRunDeEstilo_.push_back(local);
            }
        }
    };
    anotar(rPrDef_);
    for (auto s : xml::HijosL(raiz, "style")) {
        // Done before the identifier is stored, so a style that loses to an earlier one of the
        // same identifier still counts for EnAlgunRunDeEstilo.
        anotar(HijoL(s, "rPr"));
        auto id = AtributoL(s, "styleId");
        porId_.emplace(id, s);  // the first of a repeated identifier wins
        auto def = AtributoL(s, "default");
        // emplace again: the first default of a kind wins over later ones.
        if (def == "1" || def == "true" || def == "on") predeterminados_.emplace(AtributoL(s, "type"), s);
    }
}

bool TablaDeEstilos::EnAlgunRunDeEstilo(std::string_view local) const {
    // Asked for every run: the names are short, compared in place.
    for (auto n : enRunDeEstilo_) {
        if (n.size() != local.size()) continue;
        std::size_t i = 0;
        while (i < n.size() && n[i] == local[i]) ++i;
        if (i == n.size()) return true;
    }
    return false;
}

pugi::xml_node TablaDeEstilos::PorId(std::string_view id) const {
    auto it = porId_.find(id);
    return it == porId_.end() ? pugi::xml_node() : it->second;
}

pugi::xml_node TablaDeEstilos::Predeterminado(std::string_view tipo) const {
    auto it = predeterminados_.find(tipo);
    return it == predeterminados_.end() ? pugi::xml_node() : it->second;
}

std::vector<pugi::xml_node> TablaDeEstilos::Cadena(pugi::xml_node estilo) const {
    std::vector<pugi::xml_node> cadena;
    for (auto s = estilo; s;) {
        if (std::find(cadena.begin(), cadena.end(), s) != cadena.end()) break;
        cadena.push_back(s);
        auto base = HijoL(s, "basedOn");
        // A basedOn that names an unknown identifier gives a null node, which ends the chain just
        // as a style without basedOn does.
        s = base ? PorId(AtributoL(base, "val")) : pugi::xml_node();
    }
    return cadena;
}

}  // namespace tervoxa::texto
