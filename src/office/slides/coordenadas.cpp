// Lengths of a grouped shape written in the slide's coordinates: taken
// into the child coordinates of the groups that hold it, outermost first
// (the inverse of FueraDeGrupos).
#include <cmath>
#include <vector>

#include "office/slides/partes.hpp"
#include "office/xml/elementos.hpp"

namespace tervoxa::diapo {

using xml::HijoL;

long long DentroDeGrupos(pugi::xml_node forma, std::string_view eje, long long valor) {
    std::vector<pugi::xml_node> grupos;
    for (auto g = forma.parent(); xml::EsLocal(g, "grpSp"); g = g.parent()) grupos.push_back(g);
    const bool largo = eje == "cx" || eje == "cy";
    const bool horizontal = eje == "x" || eje == "cx";
    const char* ejeDeLargo = horizontal ? "cx" : "cy";
    const char* ejeDePosicion = horizontal ? "x" : "y";
    for (auto g = grupos.rbegin(); g != grupos.rend(); ++g) {
        auto t = HijoL(HijoL(*g, "grpSpPr"), "xfrm");
        auto ext = HijoL(t, "ext").attribute(ejeDeLargo).as_llong(), chExt = HijoL(t, "chExt").attribute(ejeDeLargo).as_llong();
        // A group squeezed to nothing keeps its children's lengths.
        double escala = chExt > 0 && ext > 0 ? static_cast<double>(ext) / static_cast<double>(chExt) : 1.0;
        if (largo) {
            valor = std::llround(static_cast<double>(valor) / escala);
        } else {
            auto off = HijoL(t, "off").attribute(ejeDePosicion).as_llong();
            auto chOff = HijoL(t, "chOff").attribute(ejeDePosicion).as_llong();
            valor = chOff + std::llround(static_cast<double>(valor - off) / escala);
        }
    }
    return valor;
}

}  // namespace tervoxa::diapo
