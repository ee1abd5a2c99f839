#include "arranque/motor_servicios.hpp"

#include <memory>

#include "candidate/reloj.hpp"
#include "candidate/resultados.hpp"
#include "candidate/revision.hpp"
#include "core/bitacora.hpp"
#include "core/sistema.hpp"
#include "engine/excel/excel.hpp"
#include "engine/excel/excel_editor.hpp"
#include "engine/motor.hpp"
#include "lockdown/politicas.hpp"
#include "platform/desktop/escritorio.hpp"
#include "sheet/calificador.hpp"
#include "sheet/soporte.hpp"
#ifdef TERVOXA_CON_RESULTADOS
#include "candidate/constancia/instalacion.hpp"
#endif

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
    s->InstalaLibrerias = [&ctx] { InstalaLibrerias(ctx); };
#endif
    if (ctx.csNombreAplicacion == "Excel") {
        // hojalen: the spreadsheet model as host, the editor (TERVOXA_EDITOR)
        // where the candidate works. The host counts as running while the
        // editor process it started is alive (before that, while its object
        // is set), and the termination pass ends only the editor process
        // this adapter started, never another one the user may have open.
        motor::excel::ServiciosExcel se;
        auto tablas = std::make_shared<hojacal::TablasForma>();
        se.CondIni = [tablas] { hojacal::CondIni(*tablas); };
        se.MSOPolicies = s->MSOPolicies;
        se.escritorio = pantalla;
        editor::OpcionesSesion oe;
        oe.editor = ctx.config.editor;
        se.AbreEditor = motor::excel::FabricaEditor(oe);
        auto host = std::make_shared<motor::excel::HostExcel>(ctx, std::move(se));
        s->host = host;
        // The graders of items 1-50 and 51-90 read the workbook through the
        // adapter's host object.
        auto proveedor = [h = host.get()] { return h->goAplicacion(); };
        motor::AsignaCalificadores(*s, hojacal::CreaCalificaReactivo(ctx, tablas, proveedor),
                                   hojacal::CreaCalificaReactivo2(ctx, tablas, proveedor), nullptr);
        s->IsAppLoad = [host] { return host->HostPresente(); };
        s->MostrarWindows = [&ctx, host] {
            if (ctx.gbCerrandoAplicacion != 0) host->TerminaHost();
        };
    }
    // The other programs' adapters are not built yet: their item flow runs
    // with no host (no host window looked for, no host process ended).
#ifdef TERVOXA_PRUEBAS_E2E
    // The copy built for the end-to-end tests draws the same order every run.
    s->semilla = 20131106;
#endif
    motor::InstalaMotor(ctx, s);
#ifdef TERVOXA_PRUEBAS_E2E
    // ... and its simulation counts down from a short time, set once the
    // exercise window has loaded (its load starts the clock at 49:59).
    ctx.MuestraMotor = [&ctx, muestra = ctx.MuestraMotor] {
        muestra();
        if (ctx.gbEntrenamiento == 0) {
            ctx.giMinutos = TERVOXA_PRUEBAS_E2E_SEGUNDOS / 60;
            ctx.giSegundos = TERVOXA_PRUEBAS_E2E_SEGUNDOS % 60;
        }
    };
#endif
}

}  // namespace tervoxa
