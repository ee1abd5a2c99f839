#include "arranque/arranque.hpp"

#include <cstdlib>
#include <memory>

#include "arranque/motor_servicios.hpp"
#include "candidate/candidato.hpp"
#include "core/bitacora.hpp"
#include "core/inicio.hpp"
#include "lockdown/politicas.hpp"
#include "platform/registry/registry.hpp"
#include "platform/forms_qt/backend_qt.hpp"

namespace tervoxa {

int EjecutaPrograma(Host host, int argc, char** argv) {
    auto qt = std::make_unique<forms::BackendQt>(argc, argv);
    forms::BackendQt& pantalla = *qt;
#ifdef TERVOXA_PRUEBAS_E2E
    // The copy built for the end-to-end tests tells the test driving it where
    // its windows' controls are (tests/support/escritorio_virtual.hpp).
    if (const char* carpeta = std::getenv("TERVOXA_PRUEBAS_GEOMETRIA"); carpeta != nullptr && *carpeta != 0)
        pantalla.PublicaGeometria(carpeta);
#endif
    forms::Forms formas(std::move(qt));
    Contexto ctx(std::move(host), Configuracion::DesdeEntorno(), formas);

    // The lockdown's routines record through the program's event recorder.
    bloqueo::Entorno bloqueo{ctx.Reg(), ctx.gsProcedimiento,
                             [&ctx](long numero, std::string_view descripcion, std::string_view objeto,
                                    std::string_view procedimiento, std::int16_t estilo, std::int16_t tipo,
                                    bool mostrar) {
                                 ManejaError(ctx, static_cast<double>(numero), descripcion, objeto, procedimiento,
                                             estilo, tipo, mostrar);
                             },
                             nullptr, nullptr};
    ctx.EliminaPoliticas = [&bloqueo] { bloqueo::EliminaPoliticas(bloqueo); };
    // The program may end at once (End): what the registry holds is written first.
    formas.AlTerminar([&ctx] {
        if (ctx.registro) ctx.registro->Guardar();
    });

    candidato::InstalaVentanasCandidato(ctx);
    InstalaServiciosMotor(ctx);
    formas.Despacha([&] { IniciaPrograma(ctx); });
    return pantalla.Ejecuta();
}

}  // namespace tervoxa
