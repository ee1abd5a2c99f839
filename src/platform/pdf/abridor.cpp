/*
 * Builds the callable that hands a PDF path to a viewer program, launches it without waiting, and
 * turns a failed launch into ErrorDeEjecucion.
 */
#include "platform/pdf/pdf.hpp"

#include "platform/processes/lanzar.hpp"
#include "runtime/error.hpp"

#include <cstring>
#include <string>

namespace tervoxa::pdf {
namespace {

// Opens `archivo` with `programa` (looked up in PATH) without waiting for it.
void Lanza(const std::string& programa, const std::string& archivo) {
    const auto r = procesos::LanzaSinEsperar({programa, archivo});
    // Tested apart from other failures because only this branch reports the system's reason, taken
    // from r.error; any other state except Iniciado gets the generic error below.
    if (r.estado == procesos::Lanzamiento::Estado::NoArranco)
        throw ErrorDeEjecucion(err::ArchivoNoEncontrado,
                               std::string("No se pudo abrir el visor de PDF (") + programa + "): " +
                                   std::strerror(r.error),
                               "oPDF.cPDF");
    if (r.estado != procesos::Lanzamiento::Estado::Iniciado)
        throw ErrorDeEjecucion(err::DefinidoPorAplicacion, "No se pudo abrir el visor de PDF", "oPDF.cPDF");
}

}  // namespace

AbridorDeArchivos AbridorDelEscritorio(std::string programa) {
    // The program name is moved into the closure, so the callable can outlive this call.
    return [programa = std::move(programa)](const std::string& ruta) { Lanza(programa, ruta); };
}

}  // namespace tervoxa::pdf
