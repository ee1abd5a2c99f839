/*
 * Appends step timings to a file named by the environment. Paso keeps the thread's current step
 * name and restores the outer one when it ends; Fase joins that name to its own at the start and
 * writes the elapsed time through Anota when it finishes.
 */
#include "runtime/tiempos.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>

namespace tervoxa::tiempos {

namespace {

thread_local std::string tPaso = "-";

// The file, opened once for appending; -1 when timings are off.
int Archivo() {
    static const int fd = [] {
        const char* ruta = std::getenv("TERVOXA_TIEMPOS");
        if (ruta == nullptr || *ruta == 0) return -1;
        // A failed open also returns -1, which leaves timings off for the life of the process.
        return ::open(ruta, O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
    }();
    return fd;
}

}  // namespace

bool Activos() { return Archivo() >= 0; }

void Anota(std::string_view clave, std::chrono::steady_clock::duration d) {
    const int fd = Archivo();
    if (fd < 0) return;
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(d).count();
    // One write per line: lines from several threads and processes do not mix.
    const std::string linea = "fase " + std::string(clave) + " " + std::to_string(ms) + "\n";
    [[maybe_unused]] const auto n = ::write(fd, linea.data(), linea.size());
}

Paso::Paso(std::string_view nombre) : anterior_(std::move(tPaso)) { tPaso = std::string(nombre); }

Paso::~Paso() { tPaso = std::move(anterior_); }

std::string Paso::Actual() { return tPaso; }

Fase::Fase(std::string_view nombre) {
    // With timings off clave_ stays empty, which makes Termina do nothing.
    if (!Activos()) return;
    clave_ = tPaso + "." + std::string(nombre);
    inicio_ = std::chrono::steady_clock::now();
}

void Fase::Termina() {
    if (clave_.empty()) return;
    Anota(clave_, std::chrono::steady_clock::now() - inicio_);
    // Clearing the key keeps the destructor from writing a second line after an explicit Termina.
    clave_.clear();
}

}  // namespace tervoxa::tiempos
