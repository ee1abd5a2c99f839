// Stand-ins for the core services the certificate calls, until the core's
// own are in this branch. Removed then.
#include "core/archivos_programa.hpp"
#include "core/fecha_servidor.hpp"
#include "platform/files/files.hpp"
#include "platform/registry/registry.hpp"
#include "platform/resources/resources.hpp"

namespace tervoxa {

// Opens the registry on the first call and keeps it in the context, so later calls share one
// object. GeneraRecursos and GetOSDirs record their name in the context and swallow standard
// exceptions, so a failure reaches the caller only as a missing result.
registro::Registro& Contexto::Reg() {
    if (!registro) registro = std::make_shared<registro::Registro>(config.dirRegistro);
    return *registro;
}

// An existing file is left as it is; a number outside 101 to 300, such as 100, or an unknown
// resource writes nothing.
void GeneraRecursos(Contexto& ctx, std::int16_t numero, std::string_view ruta) {
    ctx.gsProcedimiento = "GeneraRecursos";
    try {
        if (archivos::ExisteArchivo(ruta)) return;
        if (numero < 101 || numero > 300) return;
        const auto datos = recursos::Busca("CUSTOM", numero);
        if (!datos) return;
        archivos::EscribeBytes(ruta, *datos);
    } catch (const std::exception&) {
    }
}

void GetOSDirs(Contexto& ctx) {
    ctx.gsProcedimiento = "GetOSDirs";
    try {
        ctx.gsDirWindows = archivos::Rutas::CarpetaWindows();
        ctx.gsDirSistema = archivos::Rutas::CarpetaSistema();
        archivos::CreaCarpeta(ctx.gsDirSistema);
    } catch (const std::exception&) {
    }
}

double FechaServidor(Contexto& ctx, std::chrono::milliseconds) {
    return ctx.forms.Now().Serial();
}

}  // namespace tervoxa
