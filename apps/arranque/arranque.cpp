#include "arranque/arranque.hpp"

#include <cstdlib>
#include <memory>

#include "arranque/motor_servicios.hpp"
#include "candidate/candidato.hpp"
#include "core/bitacora.hpp"
#include "core/inicio.hpp"
#include "core/sistema.hpp"
#include "lockdown/politicas.hpp"
#include "platform/registry/registry.hpp"
#include "platform/forms_qt/backend_qt.hpp"

namespace tervoxa {

std::shared_ptr<void> PreparaPrograma(Contexto& ctx, const motor::Programa& programa) {
    // The lockdown's routines record through the program's event recorder.
    auto bloqueo = std::make_shared<bloqueo::Entorno>(bloqueo::Entorno{
        ctx.Reg(), ctx.gsProcedimiento,
        [&ctx](long numero, std::string_view descripcion, std::string_view objeto, std::string_view procedimiento,
               std::int16_t estilo, std::int16_t tipo, bool mostrar) {
            ManejaError(ctx, static_cast<double>(numero), descripcion, objeto, procedimiento, estilo, tipo,
                        mostrar);
        },
        nullptr, nullptr});
    ctx.EliminaPoliticas = [b = bloqueo.get()] { bloqueo::EliminaPoliticas(*b); };
    ctx.DeshazBloqueoPendiente = [&ctx, b = bloqueo.get()] {
        return bloqueo::DeshazBloqueoPendiente(*b, ctx.csNombreAplicacion, ctx.gsMisDocumentos,
                                               NombreSistemaOperativo());
    };
    // The program may end at once (End): what the registry holds is written first.
    ctx.forms.AlTerminar([&ctx] {
        if (ctx.registro) ctx.registro->Guardar();
    });

    candidato::InstalaVentanasCandidato(ctx);
    InstalaServiciosMotor(ctx, programa);
    return bloqueo;
}

int EjecutaPrograma(motor::Programa programa, int argc, char** argv) {
#ifdef TERVOXA_PRUEBAS_E2E
    // The copy built for the end-to-end tests draws the same order every run,
    // and its simulation counts down from a short time.
    programa.pruebas.semilla = 20131106;
    programa.pruebas.segundosSimulacion = TERVOXA_PRUEBAS_E2E_SEGUNDOS;
#endif
    auto qt = std::make_unique<forms::BackendQt>(argc, argv);
    forms::BackendQt& pantalla = *qt;
#ifdef TERVOXA_PRUEBAS_E2E
    // The copy built for the end-to-end tests tells the test driving it where
    // its windows' controls are (tests/support/escritorio_virtual.hpp).
    if (const char* carpeta = std::getenv("TERVOXA_PRUEBAS_GEOMETRIA"); carpeta != nullptr && *carpeta != 0)
        pantalla.PublicaGeometria(carpeta);
#endif
    forms::Forms formas(std::move(qt));
    Contexto ctx(programa.host, Configuracion::DesdeEntorno(), formas);
    const std::shared_ptr<void> preparado = PreparaPrograma(ctx, programa);
    formas.Despacha([&] { IniciaPrograma(ctx); });
    return pantalla.Ejecuta();
}

}  // namespace tervoxa
