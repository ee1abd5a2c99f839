/*
 * Keeps a second instance of the same program out by taking flocks on two lock files, one in the
 * program folder and one in the registry folder. The kernel ties the locks to open descriptors, so
 * Candados keeps these open for as long as the context holds it. OtroProgramaEnCurso probes the
 * other lock files in the registry folder without keeping a lock on them.
 */
#include "core/instancia.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>
#include <vector>

namespace tervoxa {

namespace {

// Open lock files holding their flocks; closing them releases the locks.
struct Candados {
    std::vector<int> fds;
    ~Candados() {
        for (int fd : fds) ::close(fd);
    }
};

enum class Toma { Tomado, Ocupado, SinArchivo };

Toma TomaCandado(const std::filesystem::path& ruta, Candados& c) {
    std::error_code ec;
    std::filesystem::create_directories(ruta.parent_path(), ec);
    const int fd = ::open(ruta.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) return Toma::SinArchivo;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int e = errno;
        ::close(fd);
        return e == EWOULDBLOCK ? Toma::Ocupado : Toma::SinArchivo;
    }
    c.fds.push_back(fd);
    return Toma::Tomado;
}

}  // namespace

std::filesystem::path RutaCandado(const Contexto& ctx) {
    return ctx.config.dirPrograma / (ctx.sEjecutable + ".lock");
}

std::filesystem::path RutaCandadoRegistro(const Contexto& ctx) {
    return ctx.config.dirRegistro / (ctx.sEjecutable + ".lock");
}

bool OtroProgramaEnCurso(const Contexto& ctx) {
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator(ctx.config.dirRegistro, ec)) {
        const auto& ruta = e.path();
        if (ruta.extension() != ".lock" || ruta == RutaCandadoRegistro(ctx)) continue;
        const int fd = ::open(ruta.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
        if (fd < 0) continue;
        // The shared lock is only a probe, and the close below drops it again.
        const bool tomado = ::flock(fd, LOCK_SH | LOCK_NB) != 0 && errno == EWOULDBLOCK;
        ::close(fd);
        if (tomado) return true;
    }
    return false;
}

bool TomaInstancia(Contexto& ctx) {
    // flock would refuse a second open of the same file even within this process, so a repeated
    // call must stop here.
    if (ctx.candadoInstancia) return true;
    // If the second file is busy, the early return destroys this object and so frees the first
    // lock.
    auto c = std::make_shared<Candados>();
    // Without a lock file there is no way to see another instance there.
    for (const auto& ruta : {RutaCandado(ctx), RutaCandadoRegistro(ctx)})
        if (TomaCandado(ruta, *c) == Toma::Ocupado) return false;
    ctx.candadoInstancia = std::move(c);
    return true;
}

}  // namespace tervoxa
