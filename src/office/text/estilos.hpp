#pragma once
// The document's style definitions (word/styles.xml) as the formatting
// resolution walks them: styles by identifier, their base chains, the
// default style of each kind and the document defaults.
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <pugixml.hpp>

namespace tervoxa::texto {

// An on/off property as a file may spell it: the bare element, or w:val
// "1", "true", "on" (set) and "0", "false", "off", "none" (cleared).
// nullopt when the element is absent.
std::optional<bool> Activado(pugi::xml_node elemento);
// The on/off property `local` of a property element (w:rPr, w:pPr).
std::optional<bool> Activado(pugi::xml_node propiedades, std::string_view local);

class TablaDeEstilos {
public:
    TablaDeEstilos() = default;
    explicit TablaDeEstilos(pugi::xml_node raiz);  // <w:styles>, or null for none

    pugi::xml_node PorId(std::string_view id) const;
    // The style of kind `tipo` ("paragraph", "character", "table") marked
    // as the default.
    pugi::xml_node Predeterminado(std::string_view tipo) const;
    // The style and its bases, nearest first. A chain that loops stops at
    // the first style seen twice.
    std::vector<pugi::xml_node> Cadena(pugi::xml_node estilo) const;
    // w:docDefaults/w:rPrDefault/w:rPr and w:pPrDefault/w:pPr (null when absent).
    pugi::xml_node RPrPredeterminado() const { return rPrDef_; }
    pugi::xml_node PPrPredeterminado() const { return pPrDef_; }

private:
    std::unordered_map<std::string, pugi::xml_node> porId_;
    std::unordered_map<std::string, pugi::xml_node> predeterminados_;
    pugi::xml_node rPrDef_;
    pugi::xml_node pPrDef_;
};

}  // namespace tervoxa::texto
