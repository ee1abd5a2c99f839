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

namespace tervoxa {

void InstalaServiciosMotor(Contexto& ctx) {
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
#endif
    // Until the editor's host adapter is in, the item flow runs with no host:
    // no host window is looked for and no host process is ended (the pass
    // would end an editor the user has open), and no grader is installed.
    motor::InstalaMotor(ctx, s);
}

}  // namespace tervoxa
