/*
 * Creates private temporary folders and numbered files in them: a CarpetaPrivada object owns its
 * folder from mkdtemp to the remove_all in its destructor, and CarpetaDelProceso keeps one such
 * object until exit.
 */
#include "platform/files/temporales.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "runtime/error.hpp"

namespace fs = std::filesystem;

namespace tervoxa::archivos {

namespace {

constexpr const char* kOrigen = "CarpetaPrivada";

[[noreturn]] void Falla(const std::string& que, int error) {
    throw ErrorDeEjecucion(err::AccesoARutaOArchivo, que + ": " + std::strerror(error), kOrigen);
}

fs::path CarpetaTemporalDelSistema() {
    std::error_code ec;
    fs::path t = fs::temp_directory_path(ec);
    return ec ? fs::path("/tmp") : t;
}

}  // namespace

CarpetaPrivada::CarpetaPrivada(std::string_view prefijo) {
    std::string plantilla = (CarpetaTemporalDelSistema() / (std::string(prefijo) + "-XXXXXX")).string();
    // mkdtemp writes the name it chose over the six X's, so it needs a writable buffer, and
    // plantilla then holds the real path.
    if (::mkdtemp(plantilla.data()) == nullptr) Falla("No se pudo crear la carpeta temporal " + plantilla, errno);
    ruta_ = plantilla;
}

CarpetaPrivada::~CarpetaPrivada() {
    std::error_code ec;
    fs::remove_all(ruta_, ec);
}

fs::path CarpetaPrivada::NuevoArchivo(std::string_view sufijo) {
    // The number goes up before the file is made, so a failed creation uses it up.
    fs::path r = ruta_ / (std::to_string(++usados_) + std::string(sufijo));
    CreaArchivoExclusivo(r);
    return r;
}

const fs::path& CarpetaDelProceso() {
    static const CarpetaPrivada carpeta("tervoxa");
    return carpeta.Ruta();
}

void CreaArchivoExclusivo(const fs::path& ruta) {
    const int fd = ::open(ruta.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) Falla("No se pudo crear el archivo temporal " + ruta.string(), errno);
    ::close(fd);
}

}  // namespace tervoxa::archivos
