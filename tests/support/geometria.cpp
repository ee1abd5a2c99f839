/*
 * Parses the line-based text of a published form into a VentanaPublicada and finds controls in the
 * result. The first word of a line picks its kind and the rest are blank-separated fields. Control
 * returns a pointer into controles, so it holds only while that vector lives unchanged.
 */
#include "support/geometria.hpp"

#include <sstream>

#include "runtime/cadenas.hpp"

namespace tervoxa::soporte {

const ControlPublicado* VentanaPublicada::Control(std::string_view nombre, int indice) const {
    for (const ControlPublicado& c : controles)
        if (c.indice == indice && StrComp(c.nombre, nombre, Comparacion::Texto) == 0) return &c;
    return nullptr;
}

std::optional<VentanaPublicada> LeeVentanaPublicada(std::string_view texto) {
    VentanaPublicada v;
    bool ventana = false;
    std::istringstream in{std::string(texto)};
    for (std::string l; std::getline(in, l);) {
        if (l.empty()) continue;
        std::istringstream campos(l);
        std::string tipo;
        campos >> tipo;
        if (tipo == "ventana") {
            int visible = 0;
            if (!(campos >> v.id >> visible >> v.ancho >> v.alto)) return std::nullopt;
            v.visible = visible != 0;
            ventana = true;
        } else if (tipo == "control") {
            ControlPublicado c;
            int visible = 0, habilitado = 0;
            // The line "control CmdNext -1 1 0 10 20 80 25" gives a visible, disabled control of
            // 80x25 at 10,20. A missing or non-numeric field rejects the whole text, not just this
            // line.
            if (!(campos >> c.nombre >> c.indice >> visible >> habilitado >> c.caja.x >> c.caja.y >> c.caja.ancho >>
                  c.caja.alto))
                return std::nullopt;
            c.visible = visible != 0;
            c.habilitado = habilitado != 0;
            v.controles.push_back(std::move(c));
        } else {
            return std::nullopt;
        }
    }
    if (!ventana) return std::nullopt;
    return v;
}

}  // namespace tervoxa::soporte
