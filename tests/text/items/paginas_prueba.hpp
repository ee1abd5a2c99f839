#pragma once
// The candidate's page-number format, as the section stores it.
#include <functional>

#include "office/text/secciones.hpp"
#include "text/prueba_texto.hpp"

namespace prueba_texto {

// The page numbers of the body's section in `formato` (w:pgNumType/@w:fmt).
inline std::function<void(BancoTexto&)> Formato(const char* formato) {
    return [=](BancoTexto& b) {
        b.Documento().Cuerpo().child("w:sectPr").child("w:pgNumType").attribute("w:fmt").set_value(formato);
        b.Documento().MarcarCambiado();
    };
}

}  // namespace prueba_texto
