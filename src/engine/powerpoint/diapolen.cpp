#include "engine/powerpoint/diapolen.hpp"

#include <array>

#include "engine/calificador.hpp"
#include "engine/powerpoint/powerpoint.hpp"
#include "runtime/error.hpp"

namespace tervoxa::motor::powerpoint {

namespace {

using CorridaDiapositivas = Corrida<AplicacionDiapositivas>;

// The presentations graders' fixed texts.
constexpr TextosCalificador kTextos{
    "No fue posible evaluar el ejercicio: la presentación ya no contiene los elementos sobre los que trabaja la "
    "tarea. ",
    "No fue posible evaluar el ejercicio en este equipo. ",
    "Miembro no disponible en el modelo de presentaciones: "};

// Items 1-52 until their graders are written: each one a gap of our model,
// so that its rows say so instead of grading the candidate.
void SinCalificador(CorridaDiapositivas& c) {
    throw ErrorDeEjecucion(kErrNoAdmitePropiedad,
                           "el reactivo " + std::to_string(c.IdQ) + " no tiene calificador todavía");
}

std::span<const EntradaReactivo<CorridaDiapositivas>> Reactivos() {
    static const auto tabla = [] {
        std::array<EntradaReactivo<CorridaDiapositivas>, 52> t{};
        for (std::size_t i = 0; i < t.size(); ++i) t[i] = {static_cast<std::int16_t>(i + 1), &SinCalificador};
        return t;
    }();
    return tabla;
}

using CalificadorDiapositivas = CalificadorDe<CorridaDiapositivas>;

// The presentations on the shared host; the editor where the candidate
// works when the entorno asks for it (its own profile per item).
PiezasPrograma Piezas(Contexto& ctx, const EntornoHost& entorno) {
    ServiciosHost se;
    se.MSOPolicies = entorno.MSOPolicies;
    se.escritorio = entorno.escritorio;
    if (entorno.conEditor) PonEditorDelPrograma(se, ctx, OpcionesEditor(ctx));
    auto host = std::make_shared<HostPowerPoint>(ctx, std::move(se));
    auto proveedor = [h = host.get()] { return h->goAplicacion(); };
    auto tablas = std::make_shared<SinTablas>();
    PiezasPrograma p;
    p.host = host;
    p.calificadores = {
        std::make_shared<CalificadorDiapositivas>(ctx, std::string(kNombreCalificador1), 1, 50, tablas, proveedor,
                                                  kTextos, Reactivos()),
        std::make_shared<CalificadorDiapositivas>(ctx, std::string(kNombreCalificador2), 51, 100, tablas, proveedor,
                                                  kTextos, Reactivos())};
    p.HostPresente = [host] { return host->HostPresente(); };
    p.TerminaHost = [host] { host->TerminaHost(); };
    p.AbreDocumento = [h = host.get()](const std::filesystem::path& ruta) {
        if (!h->goAplicacion()) h->AbrePowerPoint();
        h->Aplicacion().Open(ruta);
    };
    p.GuardaActivoComo = [h = host.get()](const std::filesystem::path& ruta) {
        AplicacionDiapositivas* a = h->goAplicacion();
        if (!a || !a->Activa()) return false;
        a->ActivePresentation().SaveAs(ruta, diapo::ppSaveAsOpenXMLPresentation);
        return true;
    };
    p.AjustesActuales = [] { return AjustesHost{}; };
    p.PonAjuste = [h = host.get()](std::string_view nombre, const std::string& valor) {
        if (!h->goAplicacion()) h->AbrePowerPoint();
        return PonAjusteDiapositivas(h->Aplicacion(), nombre, valor);
    };
    return p;
}

}  // namespace

// The presentations' load lays the bar out before the draw and takes the
// curtain down last; evaluation shows no curtain and takes it down once the
// next item is open; a restart ends the host without closing the
// presentations; the cancel closes them before the host quits.
const Programa& Diapolen() {
    static const Programa p{.host = HostDiapolen(),
                            .claseAutomatizacion = "PowerPoint.Application",
                            .rangos = {{1, 50, std::string(kNombreCalificador1)},
                                       {51, 100, std::string(kNombreCalificador2)}},
                            .flujo = {.fueraDelSorteo = {},
                                      .soloConEscenario = true,
                                      .conRecurso = false,
                                      .cortinaFueraAlCargar = false,
                                      .cortinaFueraAlSortear = false,
                                      .cortinaFueraTrasCargar = true,
                                      .disposicionAntesDelSorteo = true,
                                      .blancosAntesDelVoucher = 90,
                                      .cortinaAlEvaluar = false,
                                      .cortinaFueraTrasEvaluar = true,
                                      .reinicioCierraDocumentos = false,
                                      .cancelacionCierraDocumentos = true},
                            .ajustes = {{"ViewType", "view of the active window, as the editor numbers it "
                                                     "(7: slide sorter, 9: normal)"},
                                        {"ActivePaneViewType", "view of the active pane (7: slide sorter, "
                                                               "11: thumbnails, 1: slide)"},
                                        {"DisplayComments", "comments shown in the active window (true/false)"}},
                            .disposicion = {},
                            .piezas = Piezas,
                            .pruebas = {}};
    return p;
}

}  // namespace tervoxa::motor::powerpoint
