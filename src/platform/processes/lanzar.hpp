#pragma once
// Starting a program without a shell and without waiting for it.
#include <string>
#include <vector>

namespace tervoxa::procesos {

struct Lanzamiento {
    enum class Estado {
        Iniciado,    // the program runs
        SinProceso,  // no pipe or no child process could be made
        NoArranco,   // the program could not be started; `error` says why
    };
    Estado estado = Estado::Iniciado;
    int error = 0;  // errno of the failure when NoArranco
};

// Starts `argumentos` (the program first) detached: a child forks the
// program's process and leaves at once, so it is reaped here and the program
// is nobody's to wait for. A close-on-exec pipe tells whether it could be
// started. Without `entorno` the program is looked up in PATH and inherits
// this process's environment; with it, the program's path is taken as given
// and `entorno` ("NAME=value" entries) is its whole environment.
Lanzamiento LanzaSinEsperar(const std::vector<std::string>& argumentos,
                            const std::vector<std::string>* entorno = nullptr);

}  // namespace tervoxa::procesos
