#include "platform/pdf/pdf.hpp"

#include "runtime/error.hpp"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace tervoxa::pdf {
namespace {

// Starts `programa archivo` detached: the child forks the program's process
// and leaves at once, so the caller reaps the child right away and the viewer
// is nobody's to wait for. A close-on-exec pipe tells whether exec succeeded.
void Lanza(const std::string& programa, const std::string& archivo) {
    char* argv[] = {const_cast<char*>(programa.c_str()), const_cast<char*>(archivo.c_str()), nullptr};
    int tubo[2];
    if (pipe2(tubo, O_CLOEXEC) != 0)
        throw ErrorDeEjecucion(err::DefinidoPorAplicacion, "No se pudo abrir el visor de PDF", "oPDF.cPDF");
    const pid_t hijo = fork();
    if (hijo < 0) {
        close(tubo[0]);
        close(tubo[1]);
        throw ErrorDeEjecucion(err::DefinidoPorAplicacion, "No se pudo abrir el visor de PDF", "oPDF.cPDF");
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
        execvp(argv[0], argv);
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
                               std::string("No se pudo abrir el visor de PDF (") + programa + "): " +
                                   std::strerror(falla),
                               "oPDF.cPDF");
}

}  // namespace

AbridorDeArchivos AbridorDelEscritorio(std::string programa) {
    return [programa = std::move(programa)](const std::string& ruta) { Lanza(programa, ruta); };
}

}  // namespace tervoxa::pdf
