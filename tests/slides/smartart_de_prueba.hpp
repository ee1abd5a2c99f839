#pragma once
// A SmartArt graphic put on a slide of an open presentation through the
// model's writer: one node per preset, each drawn in that preset, in a
// frame that goes last on the slide.
//
//   prueba_diapo::AgregaSmartArt(p, p.Slides().Item(1), "venn1", {"ellipse", "ellipse"});
#include <string>
#include <string_view>
#include <vector>

#include "office/slides/diagramas.hpp"
#include "office/slides/modelo.hpp"

namespace prueba_diapo {

// Returns the frame as a shape of the slide.
inline tervoxa::diapo::Shape AgregaSmartArt(tervoxa::diapo::Presentation&, const tervoxa::diapo::Slide& s,
                                            std::string_view disposicion, const std::vector<std::string>& formas) {
    std::vector<tervoxa::diapo::NodoDeDiagrama> nodos(formas.size());
    for (std::size_t i = 0; i < formas.size(); ++i) nodos[i].geometria = formas[i];
    return s.Shapes().AddSmartArt(disposicion, 120, 110, 480, 320, nodos);
}

}  // namespace prueba_diapo
