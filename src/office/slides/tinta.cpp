// Ink: a content part's strokes, drawn with the brush of its ink part.
#include <cmath>
#include <cstdlib>
#include <string>

#include "office/slides/partes.hpp"
#include "office/xml/elementos.hpp"
#include "office/xml/relaciones.hpp"

namespace tervoxa::diapo {

using xml::Local;

namespace {

// A brush width as the ink part gives it, in points.
double Puntos(std::string_view valor, std::string_view unidades) {
    double v = std::strtod(std::string(valor).c_str(), nullptr);
    if (unidades == "mm") return v * 72.0 / 25.4;
    if (unidades == "in") return v * 72.0;
    if (unidades == "pt") return v;
    if (unidades == "himetric") return v * 72.0 / 2540.0;
    return v * 72.0 / 2.54;  // cm, the unit ink parts are written in
}

}  // namespace

std::optional<Pincel> PincelDeTinta(const Shape& s) {
    auto nodo = s.Xml();
    if (Local(nodo) != "contentPart") return std::nullopt;
    auto id = RIdDe(nodo);
    auto& p = s.Parent();
    auto parte = id.empty() ? std::nullopt : xml::ParteDeRelacion(p.Paquete(), s.Parte(), id);
    if (!parte) return std::nullopt;
    auto pincel = xml::BuscarL(p.RaizDe(*parte), "brush");
    Pincel r{Puntos("0.03528", "cm"), 0};  // the pen's default: one point, black
    for (auto prop : xml::HijosL(pincel, "brushProperty")) {
        std::string_view nombre = prop.attribute("name").as_string(), valor = prop.attribute("value").as_string();
        if (nombre == "width") r.puntos = Puntos(valor, prop.attribute("units").as_string("cm"));
        if (nombre == "color" && valor.size() == 7 && valor[0] == '#') {
            long rgb = std::strtol(std::string(valor.substr(1)).c_str(), nullptr, 16);
            r.rgb = ((rgb >> 16) & 0xFF) | (rgb & 0xFF00) | ((rgb & 0xFF) << 16);
        }
    }
    // Reported as every length is, to the nearest eighth of a point: a
    // 1.5-point pen is written 0.05292 cm.
    r.puntos = std::round(r.puntos * 8) / 8;
    return r;
}

}  // namespace tervoxa::diapo
