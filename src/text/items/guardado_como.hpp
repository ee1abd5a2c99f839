#pragma once
// What the save-as items share: whether the active document is still the
// scenario document as the preparation opened it, and the step that ends
// them, the document closed and the file the candidate saved deleted.
#include <filesystem>
#include <string>

#include "engine/carpetas_candidato.hpp"
#include "platform/files/files.hpp"
#include "runtime/cadenas.hpp"
#include "text/calificador.hpp"

namespace tervoxa::textocal::items {

// The active document is the scenario's: its file is msRutaEscenario
// (letter case aside) and its folder the one it was opened from.
inline bool EsElEscenario(Corrida& c) {
    texto::Document& d = c.ActiveDocument();
    const std::string escenario = archivos::Mapea(c.forma.msRutaEscenario).lexically_normal().string();
    const std::string archivo = std::filesystem::path(d.FullName()).lexically_normal().string();
    return UCase(archivo) == UCase(escenario) && d.Path() == c.forma.gsRutaDocumentos;
}

// Closes the active document without saving, then deletes `guardado` (the
// full name it had): only a file inside the candidate's own folders, never
// one saved anywhere else. A document never saved has no file to delete.
inline void CierraYBorraGuardado(Corrida& c, const std::string& guardado) {
    c.ActiveDocument().Close(Variant(false));
    if (motor::DentroDeCarpetasDelCandidato(c.ctx, guardado) && archivos::ExisteArchivo(guardado))
        archivos::BorraArchivo(guardado);
}

}  // namespace tervoxa::textocal::items
