#pragma once
// A document written here, opened and saved again as .docx by LibreOffice
// (headless, with a profile of its own inside `carpeta`), for the tests
// that read what LibreOffice writes.
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include "support/archivos.hpp"

namespace tervoxa::prueba {

// The path of the file LibreOffice saved; empty when it saved none.
inline std::filesystem::path GuardarConLibreOffice(const soporte::CarpetaTemporal& carpeta, std::string_view nombre,
                                                   std::string_view bytes) {
    auto origen = carpeta.Escribe(std::string(nombre), bytes);
    auto salida = carpeta.Ruta() / "salida";
    std::filesystem::create_directories(salida);
    std::string cmd = "timeout 180 soffice --headless --norestore -env:UserInstallation=file://" +
                      (carpeta.Ruta() / "perfil").string() + " --convert-to 'docx:MS Word 2007 XML' --outdir '" +
                      salida.string() + "' '" + origen.string() + "' >/dev/null 2>&1";
    if (std::system(cmd.c_str()) != 0) return {};
    auto guardado = salida / std::filesystem::path(nombre).replace_extension(".docx");
    return std::filesystem::exists(guardado) ? guardado : std::filesystem::path();
}

}  // namespace tervoxa::prueba
