#pragma once
// The document's style definitions (word/styles.xml) as the formatting
// resolution walks them: styles by identifier, their base chains, the
// default style of each kind and the document defaults.
#include <cstddef>
#include <functional>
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
    // Whether the document defaults or any style's run properties hold an
    // element `local` (w:vanish ...): when none does, only a run's own
    // formatting can set that property.
    bool EnAlgunRunDeEstilo(std::string_view local) const;

private:
    // Looked up by any string_view, without building a string.
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    using PorNombre = std::unordered_map<std::string, pugi::xml_node, Hash, std::equal_to<>>;
    PorNombre porId_;
    PorNombre predeterminados_;
    std::vector<std::string_view> enRunDeEstilo_;  // local names, into the tree
    pugi::xml_node rPrDef_;
    pugi::xml_node pPrDef_;
};

}  // namespace tervoxa::texto
