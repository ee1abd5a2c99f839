#include "engine/excel/hojalen.hpp"

#include "engine/excel/excel.hpp"
#include "sheet/calificador.hpp"
#include "sheet/soporte.hpp"

namespace tervoxa::motor::excel {

namespace {

// The spreadsheet model as host, with the editor where the candidate works
// when the entorno asks for it. The host counts as running while the editor
// process it started is alive (before that, while its object is set), and the
// termination pass ends only the editor process this adapter started, never
// another one the user may have open. The graders read the workbook through
// the adapter's host object and share the form's tables.
PiezasPrograma Piezas(Contexto& ctx, const EntornoHost& entorno) {
    auto tablas = std::make_shared<hojacal::TablasForma>();
    ServiciosHost se;
    se.CondIni = [tablas] { hojacal::CondIni(*tablas); };
    se.MSOPolicies = entorno.MSOPolicies;
    se.escritorio = entorno.escritorio;
    if (entorno.conEditor) {
        PonEditorDelPrograma(se, ctx, OpcionesEditor(ctx), std::string(ModeloHojas::kExtensionCopia));
    }
    auto host = std::make_shared<HostExcel>(ctx, std::move(se));
    auto proveedor = [h = host.get()] { return h->goAplicacion(); };
    PiezasPrograma p;
    p.host = host;
    p.calificadores = {hojacal::CreaCalificaReactivo(ctx, tablas, proveedor),
                       hojacal::CreaCalificaReactivo2(ctx, tablas, proveedor), nullptr};
    p.HostPresente = [host] { return host->HostPresente(); };
    p.TerminaHost = [host] { host->TerminaHost(); };
    p.AbreDocumento = [h = host.get(), tablas](const std::filesystem::path& ruta) {
        h->Aplicacion().Workbooks().Open(ruta).Activate();
        h->AjustesDeApertura();
        hojacal::CondIni(*tablas);
    };
    p.GuardaActivoComo = [h = host.get()](const std::filesystem::path& ruta) {
        hoja::Application& app = h->Aplicacion();
        if (!app.HayLibroActivo()) return false;
        app.ActiveWorkbook().SaveAs(ruta, hoja::xlOpenXMLWorkbook);
        return true;
    };
    p.AjustesActuales = [h = host.get()] { return h->AjustesActuales(); };
    p.PonAjuste = [h = host.get()](std::string_view nombre, const std::string& valor) {
        return PonAjusteHoja(h->Aplicacion(), nombre, valor);
    };
    return p;
}

std::vector<DatoEditor> Ajustes() {
    std::vector<DatoEditor> r;
    for (const AjusteHoja& a : AjustesHoja()) r.push_back({std::string(a.nombre), std::string(a.descripcion)});
    return r;
}

}  // namespace

const Programa& Hojalen() {
    // The spreadsheet flow is the engine's default one.
    static const Programa p{.host = HostHojalen(),
                            .claseAutomatizacion = "Excel.Application",
                            .rangos = {{1, 50, std::string(hojacal::kNombreCalificador1)},
                                       {51, 100, std::string(hojacal::kNombreCalificador2)},
                                       {101, 150, ""}},
                            .flujo = {.fueraDelSorteo = {}, .soloConEscenario = true},
                            .ajustes = Ajustes(),
                            .disposicion = {},
                            .piezas = Piezas,
                            .pruebas = {}};
    return p;
}

}  // namespace tervoxa::motor::excel
