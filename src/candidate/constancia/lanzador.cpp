/*
 * Starts the registration command as a detached process with an environment built for it. The
 * parent's variables are copied except the registry folder, which is set anew from the
 * configuration, and a launch that does not succeed becomes a run-time error for the caller.
 */
#include "candidate/constancia/constancia.hpp"

#include "core/configuracion.hpp"
#include "platform/processes/lanzar.hpp"
#include "runtime/error.hpp"

#include <cstring>
#include <string>
#include <vector>

extern char** environ;

namespace tervoxa::constancia {
namespace {

// The "=" belongs to the prefix, so the comparison matches this exact variable and not a longer
// name that begins the same way.
constexpr const char* kVariableRegistro = "TERVOXA_REGISTRY_DIR=";

// Starts `argumentos` (the program first, by its path) detached with the
// environment `entorno`.
void LanzaSinEsperar(const std::vector<std::string>& argumentos, const std::vector<std::string>& entorno) {
    const auto r = procesos::LanzaSinEsperar(argumentos, &entorno);
    // Only this state adds the system's error text to the message.
    if (r.estado == procesos::Lanzamiento::Estado::NoArranco)
        throw ErrorDeEjecucion(err::ArchivoNoEncontrado,
                               "No se pudo iniciar " + argumentos.front() + ": " + std::strerror(r.error), "regsvr");
    if (r.estado != procesos::Lanzamiento::Estado::Iniciado)
        throw ErrorDeEjecucion(err::ArchivoNoEncontrado, "No se pudo iniciar " + argumentos.front(), "regsvr");
}

}  // namespace

std::filesystem::path RutaRegsvr() {
    return CarpetaDelEjecutable() / "tervoxa-regsvr";
}

void RegistraEnSegundoPlano(const Contexto& ctx, const std::filesystem::path& archivo) {
    std::vector<std::string> entorno;
    // Dropping the inherited entry first avoids two values for one variable; with an empty
    // dirRegistro the command gets none.
    for (char** e = environ; e != nullptr && *e != nullptr; ++e)
        if (std::strncmp(*e, kVariableRegistro, std::strlen(kVariableRegistro)) != 0) entorno.emplace_back(*e);
    // The command writes to the store this program reads.
    if (!ctx.config.dirRegistro.empty()) entorno.push_back(kVariableRegistro + ctx.config.dirRegistro.string());
    LanzaSinEsperar({RutaRegsvr().string(), archivo.string(), "/s"}, entorno);
}

}  // namespace tervoxa::constancia
