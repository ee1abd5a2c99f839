#pragma once
// The candidate marks the document as final (the editor's custom property).
#include <string>

#include "office/text/documento_de_prueba.hpp"
#include "support/archivos.hpp"
#include "text/prueba_texto.hpp"

namespace prueba_texto {

// Marks the active document as final (unless `final` is false), after
// saving it as `nombre` in Mis Documentos when one is given.
inline std::function<void(BancoTexto&)> MarcaFinal(bool final, const std::string& nombre = {}) {
    return [=](BancoTexto& b) {
        if (!nombre.empty()) b.Documento().SaveAs(b.MisDocumentos() / nombre);
        b.Documento().Save();
        const fs::path ruta = b.Documento().FullName();
        std::string bytes = soporte::Lee(ruta);
        if (final) bytes = tervoxa::prueba::ConPropiedadesPersonalizadas(bytes);
        b.Documento().Close(Variant(false));
        b.App().Documents().Open(ruta, bytes).Activate();
    };
}

}  // namespace prueba_texto
