#include "platform/processes/lanzar.hpp"

#include <cerrno>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace tervoxa::procesos {

Lanzamiento LanzaSinEsperar(const std::vector<std::string>& argumentos, const std::vector<std::string>* entorno) {
    if (argumentos.empty()) return {Lanzamiento::Estado::NoArranco, ENOENT};
    std::vector<char*> argv;
    for (const auto& a : argumentos) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    std::vector<char*> envp;
    if (entorno != nullptr) {
        for (const auto& e : *entorno) envp.push_back(const_cast<char*>(e.c_str()));
        envp.push_back(nullptr);
    }

    int tubo[2];
    if (pipe2(tubo, O_CLOEXEC) != 0) return {Lanzamiento::Estado::SinProceso, errno};
    const pid_t hijo = fork();
    if (hijo < 0) {
        const int e = errno;
        close(tubo[0]);
        close(tubo[1]);
        return {Lanzamiento::Estado::SinProceso, e};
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
        if (entorno != nullptr)
            execve(argv[0], argv.data(), envp.data());
        else
            execvp(argv[0], argv.data());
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
    if (leidos > 0) return {Lanzamiento::Estado::NoArranco, falla};
    return {};
}

}  // namespace tervoxa::procesos
