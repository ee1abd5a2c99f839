#pragma once
// A SmartArt graphic put on a slide of an open presentation as an editor
// writes one, through the scenario builders' writer: one drawn box per
// preset, side by side, in a frame that goes last on the slide.
//
//   prueba_diapo::AgregaSmartArt(p, p.Slides().Item(1), "venn1", {"ellipse", "ellipse"});
#include <string>
#include <string_view>
#include <vector>

#include "office/slides/modelo.hpp"
#include "scenarios/presentaciones/escenarios.hpp"

namespace prueba_diapo {

// Returns the frame as a shape of the slide.
inline tervoxa::diapo::Shape AgregaSmartArt(tervoxa::diapo::Presentation& p, const tervoxa::diapo::Slide& s,
                                            std::string_view disposicion, const std::vector<std::string>& formas) {
    namespace ed = tervoxa::escenarios_diapo;
    std::vector<ed::FormaDeDiagrama> cajas;
    double x = 0;
    for (const std::string& prst : formas) {
        ed::FormaDeDiagrama f;
        f.izquierda = x;
        f.ancho = f.alto = 72;
        f.geometria = prst;
        cajas.push_back(f);
        x += 72;
    }
    ed::AgregaSmartArt(p, s, disposicion, cajas, 120, 110, 480, 320);
    tervoxa::diapo::Slide diapositiva = s;
    return diapositiva.Shapes().Item(diapositiva.Shapes().Count());
}

}  // namespace prueba_diapo
