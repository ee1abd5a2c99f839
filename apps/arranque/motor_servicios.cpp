#include "arranque/motor_servicios.hpp"

#include <memory>

#include "candidate/reloj.hpp"
#include "candidate/resultados.hpp"
#include "candidate/revision.hpp"
#include "core/bitacora.hpp"
#include "core/sistema.hpp"
#include "engine/motor.hpp"
#include "lockdown/politicas.hpp"
#include "platform/desktop/escritorio.hpp"
#ifdef TERVOXA_CON_RESULTADOS
#include "candidate/constancia/instalacion.hpp"
#endif

namespace tervoxa {

void InstalaServiciosMotor(Contexto& ctx, const motor::Programa& programa) {
    auto s = std::make_shared<motor::ServiciosMotor>();
    // The lockdown's registry instances live as long as the services.
    auto bloqueo = std::make_shared<bloqueo::Entorno>(bloqueo::Entorno{
        ctx.Reg(), ctx.gsProcedimiento,
        [&ctx](long numero, std::string_view texto, std::string_view objeto, std::string_view rutina,
               std::int16_t estilo, std::int16_t tipo, bool mostrar) {
            ManejaError(ctx, static_cast<double>(numero), texto, objeto, rutina, estilo, tipo, mostrar);
        },
        nullptr, nullptr});
    std::shared_ptr<escritorio::Escritorio> pantalla = escritorio::AbreEscritorio();

    s->CambiaLlaves = [&ctx, bloqueo] { bloqueo::CambiaLlaves(*bloqueo, ctx.csNombreAplicacion, ctx.gsMisDocumentos); };
    s->RegresaLlaves = [&ctx, bloqueo] {
        bloqueo::RegresaLlaves(*bloqueo, ctx.csNombreAplicacion, NombreSistemaOperativo());
    };
    s->EliminaPoliticas = [bloqueo] { bloqueo::EliminaPoliticas(*bloqueo); };
    s->MSOPolicies = [bloqueo] { bloqueo::MSOPolicies(*bloqueo); };
    s->BarraDeTareas = [pantalla](bool mostrar) { escritorio::MuestraBarraTareas(*pantalla, mostrar); };
    s->CargaReloj = [&ctx]() -> forms::Form& { return ctx.forms.Get<candidato::FrmReloj>(candidato::kFrmReloj, ctx); };
    s->CargaEjercicios = [&ctx]() -> forms::Form& {
        return ctx.forms.Get<candidato::FrmEjercicios>(candidato::kFrmEjercicios, ctx);
    };
    s->MuestraRevision = [&ctx] { candidato::MuestraRevision(ctx); };
#ifdef TERVOXA_CON_RESULTADOS
    s->MuestraResultados = [&ctx] { candidato::MuestraResultados(ctx); };
    s->InstalaLibrerias = [&ctx] { InstalaLibrerias(ctx); };
#endif
    // The program's host adapter and graders; a program without them runs
    // its item flow with no host (no host window looked for, no host
    // process ended).
    motor::EntornoHost entorno;
    entorno.MSOPolicies = s->MSOPolicies;
    entorno.escritorio = pantalla;
    entorno.conEditor = true;
    motor::InstalaPiezas(*s, ctx, programa, programa.piezas ? programa.piezas(ctx, entorno) : motor::PiezasPrograma{});
    motor::InstalaMotor(ctx, s);
    // A test build's simulation counts down from a short time, set once the
    // exercise window has loaded (its load starts the clock at 49:59).
    if (const auto segundos = programa.pruebas.segundosSimulacion) {
        ctx.MuestraMotor = [&ctx, muestra = ctx.MuestraMotor, s = *segundos] {
            muestra();
            if (ctx.gbEntrenamiento == 0) {
                ctx.giMinutos = s / 60;
                ctx.giSegundos = s % 60;
            }
        };
    }
}

}  // namespace tervoxa
