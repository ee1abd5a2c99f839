#pragma once
// Folders and saved files of the candidate, as the folder and save items
// look at them: the candidate's documents folder (gsMisDocumentos, a Windows
// path of the path layer) and the folder and file of the workbook the
// candidate saved last.
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

#include "engine/carpetas_candidato.hpp"
#include "platform/files/files.hpp"
#include "sheet/calificador.hpp"

namespace tervoxa::hojacal::items {

// The last component of a folder path: the text after its last separator
// ("\" or "/"); the whole text when it has none.
inline std::string UltimoNombre(std::string_view ruta) {
    const auto p = ruta.find_last_of("\\/");
    return std::string(p == std::string_view::npos ? ruta : ruta.substr(p + 1));
}

// Whether the workbook still carries the scenario's name (the candidate did
// not save it under another one).
inline bool ConNombreDelEscenario(Corrida& c) {
    const std::string nombre = UCase(c.ActiveWorkbook().Name());
    const std::string escenario = UCase(c.sNE);
    return nombre == escenario + ".XLSX" || nombre == escenario;
}

// Whether a workbook's folder (Workbook::Path, a local path) is the folder
// `carpeta` names (a path of the path layer), letter case aside.
inline bool EsLaCarpeta(std::string_view rutaLibro, std::string_view carpeta) {
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::path a = fs::absolute(fs::path(std::string(rutaLibro)), ec).lexically_normal();
    const fs::path b = fs::absolute(archivos::Mapea(carpeta), ec).lexically_normal();
    auto texto = [](const fs::path& p) {
        std::string s = p.string();
        while (s.size() > 1 && s.back() == '/') s.pop_back();
        return UCase(s);
    };
    return texto(a) == texto(b);
}

// Whether `archivo` (a local path) lies inside the candidate's own folders
// (engine/carpetas_candidato.hpp).
inline bool DentroDeCarpetasDelCandidato(Corrida& c, std::string_view archivo) {
    return motor::DentroDeCarpetasDelCandidato(c.ctx, archivo);
}

}  // namespace tervoxa::hojacal::items
