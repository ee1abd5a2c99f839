#include "core/instancia.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace tervoxa {

namespace {

// An open lock file holding its flock; closing it releases the lock.
struct Candado {
    int fd = -1;
    ~Candado() {
        if (fd >= 0) ::close(fd);
    }
};

}  // namespace

std::filesystem::path RutaCandado(const Contexto& ctx) {
    return ctx.config.dirRegistro / (ctx.sEjecutable + ".lock");
}

bool TomaInstancia(Contexto& ctx) {
    if (ctx.candadoInstancia) return true;
    const auto ruta = RutaCandado(ctx);
    std::error_code ec;
    std::filesystem::create_directories(ruta.parent_path(), ec);
    auto c = std::make_shared<Candado>();
    c->fd = ::open(ruta.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    // Without a lock file there is no way to see another instance: start.
    if (c->fd < 0) return true;
    if (::flock(c->fd, LOCK_EX | LOCK_NB) != 0) return errno != EWOULDBLOCK;
    ctx.candadoInstancia = std::move(c);
    return true;
}

}  // namespace tervoxa
