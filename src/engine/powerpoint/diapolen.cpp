#include "engine/powerpoint/diapolen.hpp"

#include "engine/powerpoint/powerpoint.hpp"
#include "slides/calificador.hpp"

namespace tervoxa::motor::powerpoint {

namespace {

// The presentations on the shared host; the editor where the candidate
// works when the entorno asks for it (its own profile per item).
PiezasPrograma Piezas(Contexto& ctx, const EntornoHost& entorno) {
    ServiciosHost se;
    se.MSOPolicies = entorno.MSOPolicies;
    se.escritorio = entorno.escritorio;
    if (entorno.conEditor) PonEditorDelPrograma(se, ctx, OpcionesEditor(ctx));
    auto host = std::make_shared<HostPowerPoint>(ctx, std::move(se));
    auto proveedor = [h = host.get()] { return h->goAplicacion(); };
    // The graders read the form's values the host's preparation writes.
    std::shared_ptr<ValoresForma> forma(host, &host->Forma());
    PiezasPrograma p;
    p.host = host;
    for (auto& c : diapocal::CreaCalificadores(ctx, forma, proveedor)) p.calificadores.push_back(c);
    p.HostPresente = [host] { return host->HostPresente(); };
    p.TerminaHost = [host] {
        host->TerminaHost();
        host->QuitaPlantilla();
    };
    p.AbreDocumento = [h = host.get()](const std::filesystem::path& ruta) {
        if (!h->goAplicacion()) h->AbrePowerPoint();
        h->Aplicacion().Open(ruta);
    };
    // The item's preparation leaves the form's values the graders compare
    // with (TextoOriginal, msZonas, msArchivoEscenario); what it opened goes.
    p.PreparaReactivo = [h = host.get()](std::int16_t id, std::int16_t incisos, const std::string& archivo) {
        h->AbreEscenario(id, incisos, archivo);
        if (AplicacionDiapositivas* a = h->goAplicacion())
            while (a->Count() > 0) a->Close(a->ActivePresentation());
    };
    // Items 6 and 17 open the scenario's ".pptx" copy.
    p.NombreDelEscenario = [](std::int16_t id, const std::string&) {
        return NombreEscenario(id) + (id == 6 || id == 17 ? "x" : "");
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
                            .rangos = {{1, 50, std::string(diapocal::kNombreCalificador1)},
                                       {51, 100, std::string(diapocal::kNombreCalificador2)}},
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
