#pragma once
// The page colour the candidate gives a document, as <w:background> stores it.
#include <functional>

#include "text/prueba_texto.hpp"

namespace prueba_texto {

// A colour, and a theme colour lightened (tint) or darkened (shade) by a byte.
inline std::function<void(BancoTexto&)> Fondo(const char* color, const char* tema = nullptr,
                                              const char* tinte = nullptr, const char* sombra = nullptr) {
    return [=](BancoTexto& b) {
        pugi::xml_node f = b.Documento().XmlDocumento().prepend_child("w:background");
        f.append_attribute("w:color") = color;
        if (tema) f.append_attribute("w:themeColor") = tema;
        if (tinte) f.append_attribute("w:themeTint") = tinte;
        if (sombra) f.append_attribute("w:themeShade") = sombra;
        b.Documento().MarcarCambiado();
    };
}

}  // namespace prueba_texto
