#pragma once
// Temporary files and folders of the programs and tools, in private places:
// a folder of our own (0700) made with mkdtemp under the system's temporary
// folder ($TMPDIR, else /tmp), with a name nobody can guess, and files in it
// created exclusively (O_CREAT | O_EXCL | O_NOFOLLOW, 0600). Nothing is ever
// made under a guessable name in a shared folder, so a link or file another
// account plants there is never followed or written.
//
// Failures are ErrorDeEjecucion 75 (path/file access error).
#include <filesystem>
#include <string>
#include <string_view>

namespace tervoxa::archivos {

class CarpetaPrivada {
public:
    // "<temporary folder>/<prefijo>-XXXXXX", 0700.
    explicit CarpetaPrivada(std::string_view prefijo);
    // Removes the folder and everything in it; failures are ignored.
    ~CarpetaPrivada();
    CarpetaPrivada(const CarpetaPrivada&) = delete;
    CarpetaPrivada& operator=(const CarpetaPrivada&) = delete;

    const std::filesystem::path& Ruta() const noexcept { return ruta_; }
    // A new empty file in the folder, "<n><sufijo>" with a number not used
    // before by this object, created exclusively (0600).
    std::filesystem::path NuevoArchivo(std::string_view sufijo);

private:
    std::filesystem::path ruta_;
    unsigned long usados_ = 0;
};

// This process's own private folder, made at the first call and removed
// at exit: the place for a name that must not lie in a shared folder (a
// workbook that lives in memory is named after a file there).
const std::filesystem::path& CarpetaDelProceso();

// Creates `ruta` as a new empty file readable by the user alone, failing
// (75) when anything, a link included, is already there.
void CreaArchivoExclusivo(const std::filesystem::path& ruta);

}  // namespace tervoxa::archivos
