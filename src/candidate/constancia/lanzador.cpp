#include "candidate/constancia/constancia.hpp"

#include "core/configuracion.hpp"
#include "runtime/error.hpp"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace tervoxa::constancia {
namespace {

constexpr const char* kVariableRegistro = "TERVOXA_REGISTRY_DIR=";

// Starts `argumentos` (the program first) detached with the environment
// `entorno`: a child forks the program's process and leaves at once, so it is
// reaped here and the command is nobody's to wait for. A close-on-exec pipe
// tells whether the program could be started.
void LanzaSinEsperar(const std::vector<std::string>& argumentos, const std::vector<std::string>& entorno) {
    std::vector<char*> argv;
    for (const auto& a : argumentos) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    std::vector<char*> envp;
    for (const auto& e : entorno) envp.push_back(const_cast<char*>(e.c_str()));
    envp.push_back(nullptr);

    int tubo[2];
    if (pipe2(tubo, O_CLOEXEC) != 0)
        throw ErrorDeEjecucion(err::ArchivoNoEncontrado, "No se pudo iniciar " + argumentos.front(), "regsvr");
    const pid_t hijo = fork();
    if (hijo < 0) {
        close(tubo[0]);
        close(tubo[1]);
        throw ErrorDeEjecucion(err::ArchivoNoEncontrado, "No se pudo iniciar " + argumentos.front(), "regsvr");
    }
    if (hijo == 0) {
        close(tubo[0]);
        setsid();
        const pid_t nieto = fork();
        if (nieto < 0) {
            const int e = errno;
            (void)!write(tubo[1], &e, sizeof e);
            _exit(1);
        }
        if (nieto > 0) _exit(0);
        execve(argv[0], argv.data(), envp.data());
        const int e = errno;
        (void)!write(tubo[1], &e, sizeof e);
        _exit(127);
    }
    close(tubo[1]);
    int estado = 0;
    while (waitpid(hijo, &estado, 0) < 0 && errno == EINTR) {
    }
    int falla = 0;
    ssize_t leidos;
    do {
        leidos = read(tubo[0], &falla, sizeof falla);
    } while (leidos < 0 && errno == EINTR);
    close(tubo[0]);
    if (leidos > 0)
        throw ErrorDeEjecucion(err::ArchivoNoEncontrado,
                               "No se pudo iniciar " + argumentos.front() + ": " + std::strerror(falla), "regsvr");
}

}  // namespace

std::filesystem::path RutaRegsvr() {
    return CarpetaDelEjecutable() / "tervoxa-regsvr";
}

void RegistraEnSegundoPlano(const Contexto& ctx, const std::filesystem::path& archivo) {
    std::vector<std::string> entorno;
    for (char** e = environ; e != nullptr && *e != nullptr; ++e)
        if (std::strncmp(*e, kVariableRegistro, std::strlen(kVariableRegistro)) != 0) entorno.emplace_back(*e);
    // The command writes to the store this program reads.
    if (!ctx.config.dirRegistro.empty()) entorno.push_back(kVariableRegistro + ctx.config.dirRegistro.string());
    LanzaSinEsperar({RutaRegsvr().string(), archivo.string(), "/s"}, entorno);
}

}  // namespace tervoxa::constancia
