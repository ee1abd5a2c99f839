#pragma once
// The candidate's own folders, as the items that grade a saved file see
// them: the folder that holds the candidate's documents folder (Personales,
// gsMisDocumentos is a Windows path of the path layer), at any depth. An
// item deletes a file the candidate saved only when it lies there.
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

#include "core/contexto.hpp"
#include "platform/files/files.hpp"

namespace tervoxa::motor {

// Whether `archivo` (a local path) lies inside the candidate's own folders.
// Links are followed, so a link inside cannot lead outside.
inline bool DentroDeCarpetasDelCandidato(const Contexto& ctx, std::string_view archivo) {
    namespace fs = std::filesystem;
    if (ctx.gsMisDocumentos.empty() || archivo.empty()) return false;
    std::error_code ec;
    const fs::path raiz = fs::weakly_canonical(archivos::Mapea(ctx.gsMisDocumentos).parent_path(), ec);
    if (ec || raiz.empty() || raiz == raiz.root_path()) return false;
    const fs::path ruta(std::string{archivo});
    if (!ruta.is_absolute()) return false;
    const fs::path carpeta = fs::weakly_canonical(ruta.parent_path(), ec);
    if (ec) return false;
    const std::string nombre = ruta.filename().string();
    if (nombre.empty() || nombre == "." || nombre == "..") return false;
    auto r = raiz.begin();
    auto p = carpeta.begin();
    for (; r != raiz.end(); ++r, ++p)
        if (p == carpeta.end() || *p != *r) return false;
    return true;
}

}  // namespace tervoxa::motor
