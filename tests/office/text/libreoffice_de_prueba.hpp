#pragma once
// What the text interop tests share: a document LibreOffice opened and
// saved again as .docx, headless, with a profile of its own.
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "support/archivos.hpp"
#include "support/sistema.hpp"

namespace tervoxa::prueba {

// The document at `origen` as LibreOffice saves it again, written in
// `carpeta`/salida (the profile goes in `carpeta`/perfil); nullopt when the
// conversion failed.
inline std::optional<std::filesystem::path> GuardadoPorLibreOffice(const soporte::CarpetaTemporal& carpeta,
                                                                  const std::filesystem::path& origen) {
    auto salida = carpeta.Ruta() / "salida";
    std::filesystem::create_directories(salida);
    // Built by appending (chains of + on temporaries upset GCC's bounds warnings).
    std::string cmd = "timeout 180 soffice --headless --norestore -env:UserInstallation=file://";
    cmd.append((carpeta.Ruta() / "perfil").string())
        .append(" --convert-to 'docx:MS Word 2007 XML' --outdir ")
        .append(soporte::Comillas(salida.string()))
        .append(" ")
        .append(soporte::Comillas(origen.string()))
        .append(" >/dev/null 2>&1");
    if (std::system(cmd.c_str()) != 0) return std::nullopt;
    auto guardado = salida / origen.filename();
    if (!std::filesystem::exists(guardado)) return std::nullopt;
    return guardado;
}

}  // namespace tervoxa::prueba
