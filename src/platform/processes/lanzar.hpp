#pragma once
// Starting a program without a shell: the one place that forks and execs.
#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

namespace tervoxa::procesos {

struct Lanzamiento {
    enum class Estado {
        Iniciado,     // the program runs
        SinPreparar,  // its log file or a pipe could not be made
        SinProceso,   // no child process could be made
        NoArranco,    // the program could not be started; `error` says why
    };
    Estado estado = Estado::Iniciado;
    int error = 0;     // errno of the failure
    pid_t pid = -1;    // the child (Lanza only)
    int entrada = -1;  // our end of the child's stdin (Lanza with `tuberias`)
    int salida = -1;   // our end of the child's stdout (Lanza with `tuberias`)
};

struct OpcionesLanzamiento {
    // Without it the program is looked up in PATH and inherits this
    // process's environment; with it, the program's path is taken as given
    // and these "NAME=value" entries are its whole environment.
    const std::vector<std::string>* entorno = nullptr;
    bool grupoPropio = false;  // the child leads a process group of its own
    bool tuberias = false;     // its stdin and stdout are pipes to us
    // Its stderr (and its stdout without pipes) appended to this file, its
    // stdin /dev/null without pipes. Empty: what is not piped is ours.
    std::filesystem::path registro;
    // The child's umask (077: what it creates is the user's alone); -1: ours.
    int mascara = -1;
};

// Every program starts with no signal blocked, SIGPIPE at its default, and
// none of our file descriptors but the three standard ones. A close-on-exec
// pipe tells whether it could be started.

// Starts `argumentos` (the program first) as our child, to be waited for
// with waitpid; the caller owns `pid`, `entrada` and `salida` when Iniciado.
Lanzamiento Lanza(const std::vector<std::string>& argumentos, const OpcionesLanzamiento& opciones);

// Starts `argumentos` detached: a child forks the program's process in a
// session of its own and leaves at once, so it is reaped here and the program
// is nobody's to wait for.
Lanzamiento LanzaSinEsperar(const std::vector<std::string>& argumentos,
                            const std::vector<std::string>* entorno = nullptr);

}  // namespace tervoxa::procesos
