/*
 * Starts a program by fork and exec and reports whether the exec itself worked. Lanza and
 * LanzaSinEsperar share Arranca: the first leaves the caller a child to wait for, the second a
 * detached process. The child sends its errno through a close-on-exec pipe; if the exec succeeds
 * the pipe just closes, and the parent reads end of file.
 */
#include "platform/processes/lanzar.hpp"

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <utility>

namespace tervoxa::procesos {

namespace {

using Estado = Lanzamiento::Estado;

// Resetting to -1 makes a second close harmless, so cierraTodo can run at any stage.
void Cierra(int& fd) {
    if (fd >= 0) ::close(fd);
    fd = -1;
}

void Espera(pid_t pid) {
    int estado = 0;
    // A signal may interrupt the wait; without the retry the child could stay a zombie.
    while (::waitpid(pid, &estado, 0) < 0 && errno == EINTR) {
    }
}

// Only async-signal-safe calls run in the child between fork and exec: all
// that it needs is made before the fork.
Lanzamiento Arranca(const std::vector<std::string>& argumentos, const OpcionesLanzamiento& op, bool desligado) {
    if (argumentos.empty()) return {Estado::NoArranco, ENOENT};
    // These pointers borrow the caller's strings, which must outlive the exec; exec does not
    // modify them.
    std::vector<char*> argv;
    for (const auto& a : argumentos) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    std::vector<char*> envp;
    if (op.entorno != nullptr) {
        for (const auto& e : *op.entorno) envp.push_back(const_cast<char*>(e.c_str()));
        envp.push_back(nullptr);
    }

    int registro = -1, nulo = -1, aviso[2] = {-1, -1}, in[2] = {-1, -1}, out[2] = {-1, -1};
    auto cierraTodo = [&] {
        for (int* fd : {&registro, &nulo, &aviso[0], &aviso[1], &in[0], &in[1], &out[0], &out[1]}) Cierra(*fd);
    };
    // errno is copied into e at the call, before the closes can change it.
    auto falla = [&](Estado estado, int e) {
        cierraTodo();
        return Lanzamiento{estado, e};
    };
    if (!op.registro.empty()) {
        registro = ::open(op.registro.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
        if (registro < 0) return falla(Estado::SinPreparar, errno);
        if (!op.tuberias && (nulo = ::open("/dev/null", O_RDONLY | O_CLOEXEC)) < 0) return falla(Estado::SinPreparar, errno);
    }
    if (::pipe2(aviso, O_CLOEXEC) != 0 ||
        (op.tuberias && (::pipe2(in, O_CLOEXEC) != 0 || ::pipe2(out, O_CLOEXEC) != 0))) {
        return falla(Estado::SinPreparar, errno);
    }

    const pid_t pid = ::fork();
    if (pid < 0) return falla(Estado::SinProceso, errno);
    if (pid == 0) {
        auto avisa = [&](int e) { [[maybe_unused]] auto n = ::write(aviso[1], &e, sizeof e); };
        if (desligado) {
            ::setsid();
            // The second fork leaves the program without session leadership, so it cannot acquire
            // a controlling terminal.
            const pid_t nieto = ::fork();
            if (nieto < 0) {
                avisa(errno);
                ::_exit(1);
            }
            if (nieto > 0) ::_exit(0);
        } else if (op.grupoPropio) {
            ::setpgid(0, 0);
        }
        // The signal mask and ignored signals survive an exec, so they are reset for the new
        // program.
        sigset_t ninguna;
        sigemptyset(&ninguna);
        ::sigprocmask(SIG_SETMASK, &ninguna, nullptr);
        ::signal(SIGPIPE, SIG_DFL);
        if (op.mascara >= 0) ::umask(static_cast<mode_t>(op.mascara));
        // The copies made by dup2 do not inherit close-on-exec, so they stay open in the program.
        if (op.tuberias) {
            ::dup2(in[0], 0);
            ::dup2(out[1], 1);
        } else if (nulo >= 0) {
            ::dup2(nulo, 0);
        }
        if (registro >= 0) {
            if (!op.tuberias) ::dup2(registro, 1);
            ::dup2(registro, 2);
        }
        // Nothing else of ours reaches the new program.
        ::close_range(3, ~0U, CLOSE_RANGE_CLOEXEC);
        if (op.entorno != nullptr)
            ::execve(argv[0], argv.data(), envp.data());
        else
            ::execvp(argv[0], argv.data());
        // Reached only when the exec failed.
        avisa(errno);
        ::_exit(127);
    }
    if (op.grupoPropio && !desligado) ::setpgid(pid, pid);  // either side may win the race; both set the same group
    // Our write end must go before the read, or end of file would never come.
    Cierra(aviso[1]);
    if (desligado) Espera(pid);
    int e = 0;
    ssize_t n;
    do n = ::read(aviso[0], &e, sizeof e);
    while (n < 0 && errno == EINTR);
    // A full int is the errno of a failed fork or exec.
    if (n == static_cast<ssize_t>(sizeof e)) {
        if (!desligado) Espera(pid);
        return falla(Estado::NoArranco, e);
    }
    Lanzamiento r;
    if (!desligado) r.pid = pid;
    // Swapping with the -1 defaults hands our pipe ends to the caller, so cierraTodo closes only
    // what is left.
    std::swap(r.entrada, in[1]);
    std::swap(r.salida, out[0]);
    cierraTodo();
    return r;
}

}  // namespace

Lanzamiento Lanza(const std::vector<std::string>& argumentos, const OpcionesLanzamiento& opciones) {
    return Arranca(argumentos, opciones, false);
}

Lanzamiento LanzaSinEsperar(const std::vector<std::string>& argumentos, const std::vector<std::string>* entorno) {
    OpcionesLanzamiento op;
    op.entorno = entorno;
    return Arranca(argumentos, op, true);
}

}  // namespace tervoxa::procesos
