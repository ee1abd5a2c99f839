#include "engine/excel/excel.hpp"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <fstream>
#include <iterator>
#include <thread>

#include "core/archivos_programa.hpp"
#include "core/bitacora.hpp"
#include "core/registro/cqueryreg.hpp"
#include "office/sheet/tablas.hpp"
#include "platform/files/files.hpp"
#include "platform/processes/nombres.hpp"
#include "runtime/cadenas.hpp"
#include "runtime/conversion.hpp"
#include "runtime/error.hpp"

namespace tervoxa::motor::excel {

namespace fs = std::filesystem;

std::string AvisoAplicacion(std::string_view host) {
    return "La aplicación " + std::string(host) + " se esta cargando, espere un momento";
}

bool SinGuardarAntesDeCalificar(std::int16_t id) { return id == 9 || id == 73 || id == 85; }

bool AceptaOtroNombre(std::string_view archivo) {
    const std::string n = UCase(archivo);
    return n == "EC07Q08" || n == "EC07Q17" || n == "EC07Q54";
}

namespace {

bool MismaRuta(const fs::path& a, const fs::path& b) {
    if (a.empty() || b.empty()) return false;
    std::error_code ec;
    if (fs::equivalent(a, b, ec)) return true;
    return fs::absolute(a, ec).lexically_normal() == fs::absolute(b, ec).lexically_normal();
}

std::string LeeBinario(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    if (!f) throw ErrorDeEjecucion(err::ArchivoNoEncontrado, "No se encuentra el archivo '" + p.string() + "'.");
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

}  // namespace

HostExcel::HostExcel(Contexto& ctx, ServiciosExcel servicios) : ctx_(ctx), s_(std::move(servicios)) {}

HostExcel::~HostExcel() {
    try {
        TerminaHost();
    } catch (...) {
    }
}

std::string HostExcel::Ruta(std::string_view nombre) const { return ctx_.gsMisDocumentos + "\\" + std::string(nombre); }

hoja::Application& HostExcel::Aplicacion() {
    if (!app_) throw ErrorDeEjecucion(err::ObjetoNoEstablecido, "Variable de objeto o bloque With no establecido");
    return *app_;
}

// ------------------------------------------------------------ starter ---
void HostExcel::AjustaEspera() {
    espera_.reintentoOcupadoMs = 2000;
    espera_.fallaAlAgotar = true;
    espera_.avisoPendienteMs = 2000;
    espera_.titulo = std::string(kTituloEspera);
    espera_.textoPendiente = AvisoAplicacion(ctx_.csNombreAplicacion);
    espera_.textoOcupado = std::string(kAvisoInterfaz);
}

void HostExcel::AbreExcel() {
    ctx_.gsProcedimiento = "AbreExcel";
    Protege(ctx_, kObjeto, true, [&] {
        AjustaEspera();
        // A new instance, never the one before: an editor of ours still
        // running goes with the object it belonged to.
        TerminaHost();
        app_ = std::make_unique<hoja::Application>();
        ctx_.forms.Sleep(1000);
    });
}

void HostExcel::LiberaAplicacion() { app_.reset(); }

void HostExcel::SalAplicacion() {
    if (app_) app_->Quit();
    TerminaHost();
}

bool HostExcel::HostPresente() {
    if (sesion_) return sesion_->Activo();
    return app_ != nullptr;
}

void HostExcel::TerminaHost() {
    if (!sesion_) return;
    std::unique_ptr<SesionHojas> s = std::move(sesion_);
    s->Termina();
}

// ------------------------------------------------------------- window ---
std::vector<escritorio::Ventana> HostExcel::VentanasHost() {
    std::vector<escritorio::Ventana> r;
    if (!s_.escritorio) return r;
    auto& e = *s_.escritorio;
    const procesos::ProgramaOficina* fila = procesos::PorAplicacion(ctx_.csNombreAplicacion);
    if (!sesion_) {
        // The model alone: a window of the host's own class, where one exists.
        if (fila && !fila->claseVentana.empty())
            if (escritorio::Ventana v = e.BuscaPorClase(fila->claseVentana)) r.push_back(v);
        return r;
    }
    // The editor: one window per document, owned by our editor process. They
    // appear a moment after the documents open.
    const std::optional<int> pid = sesion_->Pid();
    if (!pid) return r;
    const std::size_t esperadas = std::max<std::size_t>(1, sesion_->Documentos().size());
    const auto inicio = std::chrono::steady_clock::now();
    for (;;) {
        r.clear();
        const auto ventanas = e.VentanasSuperiores();
        for (escritorio::Ventana v : ventanas) {
            if (e.Proceso(v) != pid) continue;
            const std::string clase = e.Clase(v);
            if (fila == nullptr || clase == fila->claseEditor || clase == fila->claseVentana) r.push_back(v);
        }
        // A desktop without any window is no display at all.
        if (r.size() >= esperadas || ventanas.empty()) return r;
        if (std::chrono::steady_clock::now() - inicio >= std::chrono::milliseconds(s_.esperaVentanaMs)) return r;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
}

escritorio::Ventana HostExcel::VentanaPrincipal() {
    const auto v = VentanasHost();
    return v.empty() ? 0 : v.front();
}

void HostExcel::DeshabilitaVentana() {
    // Bottom first: a redrawn frame comes to the top, and the stacking of the
    // windows stays as it was.
    const auto ventanas = VentanasHost();
    for (auto it = ventanas.rbegin(); it != ventanas.rend(); ++it) {
        const escritorio::Ventana v = *it;
        escritorio::CambiaEstiloVentana(*s_.escritorio, v, kBotonesVentana, false);
        for (int posicion = 6; posicion >= 1; --posicion) s_.escritorio->BorraElementoMenu(v, posicion);
    }
}

void HostExcel::ColocaVentana(int x, int y, int ancho, int alto) {
    const auto ventanas = VentanasHost();
    // The front window goes on top last.
    for (auto it = ventanas.rbegin(); it != ventanas.rend(); ++it) {
        s_.escritorio->Coloca(*it, {x, y, ancho, alto});
        s_.escritorio->RefrescaMarco(*it);
    }
}

// ------------------------------------------------------------- editor ---
std::optional<editor::DocumentoEditor> HostExcel::DocumentoDe(const hoja::Workbook& libro) {
    if (!sesion_) return std::nullopt;
    const fs::path ruta = libro.FullName();
    for (auto& d : sesion_->Documentos()) {
        if (MismaRuta(d.ruta, ruta)) return d;
        if (d.ruta.empty() && UCase(d.titulo) == UCase(libro.Name())) return d;
    }
    return std::nullopt;
}

void HostExcel::IniciaSesion() {
    if (!s_.AbreEditor || sesion_) return;
    sesion_ = s_.AbreEditor();
}

void HostExcel::TomaAjustes() {
    if (!sesion_ || !app_) return;
    hoja::Application& a = *app_;
    if (auto v = sesion_->LeeAjuste("UserName")) a.UserName = CStr(*v);
    if (auto v = sesion_->LeeAjuste("SheetsInNewWorkbook")) a.SheetsInNewWorkbook = CLng(*v);
    if (auto v = sesion_->LeeAjuste("AutoRecover.Path")) a.AutoRecover.Path = CStr(*v);
    if (auto v = sesion_->LeeAjuste("AutoRecover.Time")) a.AutoRecover.Time = CLng(*v);
    if (auto v = sesion_->LeeAjuste("AutoRecover.Enabled")) a.AutoRecover.Enabled = CBool(*v);
}

void HostExcel::PonVisible() {
    hoja::Application& a = Aplicacion();
    a.Visible = true;
    if (!s_.AbreEditor) return;
    IniciaSesion();
    // Every workbook the model holds opens in the editor, the active one
    // last so that it is the one in front. What the model changed and did
    // not save is stored first: the editor reads files.
    hoja::Workbook* activo = a.HayLibroActivo() ? &a.ActiveWorkbook() : nullptr;
    std::vector<hoja::Workbook*> orden;
    for (auto& l : a.Libros())
        if (l.get() != activo) orden.push_back(l.get());
    if (activo) orden.push_back(activo);
    for (hoja::Workbook* l : orden) {
        if (DocumentoDe(*l)) continue;
        if (!l->Saved()) l->Save();
        sesion_->Abre(l->FullName());
    }
    if (activo) activo->Activate();
}

void HostExcel::MuestraAplicacion() { PonVisible(); }

void HostExcel::Sincroniza() {
    if (!sesion_ || !app_) return;
    TomaAjustes();
    const std::vector<editor::DocumentoEditor> docs = sesion_->Documentos();
    // The copies first: a failure leaves the model as it was.
    std::vector<std::pair<fs::path, std::string>> copias;
    for (const auto& d : docs) {
        const fs::path tmp = fs::temp_directory_path() /
                             ("tervoxa-copia-" + std::to_string(::getpid()) + "-" + std::to_string(++copias_) + ".xlsx");
        sesion_->GuardaCopia(d, tmp);
        std::string bytes = LeeBinario(tmp);
        std::error_code ec;
        fs::remove(tmp, ec);
        copias.emplace_back(d.ruta.empty() ? fs::path(d.titulo) : d.ruta, std::move(bytes));
    }
    auto& libros = app_->Libros();
    while (!libros.empty()) libros.back()->Close(Variant(false));
    hoja::Workbook* activo = nullptr;
    for (std::size_t i = 0; i < copias.size(); ++i) {
        hoja::Workbook& l = app_->Workbooks().Open(copias[i].first, copias[i].second);
        l.Saved(!docs[i].modificado);
        if (docs[i].activo) activo = &l;
    }
    // The editor's current document is the active workbook (else the last).
    if (activo) activo->Activate();
}

void HostExcel::GuardaActivo() {
    hoja::Workbook& l = Aplicacion().ActiveWorkbook();
    if (auto d = DocumentoDe(l)) {
        // A document the candidate made and never stored has no file to be
        // saved over; it is left as it is.
        if (d->ruta.empty()) return;
        sesion_->Guarda(*d);
        l.Saved(true);
        return;
    }
    l.Save();
}

void HostExcel::CierraLibro(hoja::Workbook& libro, const Variant& guardar) {
    if (auto d = DocumentoDe(libro)) {
        bool si = false;
        if (guardar.EsBooleano()) si = guardar.Booleano();
        else if (guardar.EsNumero()) si = CDbl(guardar) != 0;
        sesion_->Cierra(*d, si && !d->ruta.empty());
        libro.Close(Variant(false));
        return;
    }
    libro.Close(guardar);
}

// ------------------------------------------------------- preparation ---
void HostExcel::Prepara(std::int16_t id, bool original) {
    hoja::Application& a = Aplicacion();
    const auto pegaTranspuesto = [&] { a.Selection().PasteSpecial(hoja::xlPasteAll, hoja::xlNone, false, true); };
    const auto estiloTabla = [&](std::string_view tabla) {
        a.ActiveSheet().ListObjects().Item(tabla).TableStyle(kEstiloTabla);
    };
    switch (id) {
        case 4:
            if (original) break;
            a.Sheets().Item(1).Select();
            a.Range("K5").Select();
            a.Selection().Copy();
            a.Range("K6").Select();
            pegaTranspuesto();
            a.Range("K5").Value(Variant(std::string()));
            break;
        case 7: {
            hoja::Sheets hojas = a.Sheets();
            hojas.Add(nullptr, &hojas.Item(hojas.Count()));
            a.Sheets().Item("Estadisticas de vehículos").Select();
            a.Range("B5:F14").Select();
            a.Selection().Copy();
            a.Sheets().Item("Hoja1").Select();
            a.Range("B9").Select();
            pegaTranspuesto();
            for (hoja::Worksheet* h : a.ActiveWindow().SelectedSheets()) h->Visible(false);
            a.Sheets().Item("Estadisticas de vehículos").Select();
            a.Range("A1").Select();
            a.CutCopyMode(false);
            break;
        }
        case 18:
            if (original) break;
            a.Sheets().Item("Nomina").Select();
            a.ActiveSheet().Name("Nómina");
            break;
        case 33:
            if (original || motor_ == nullptr) break;
            motor_->INST().Text = Replace(motor_->INST().Text, "ALCANZADOS", "ALCANZADO");
            break;
        case 41:
            a.ActiveWorkbook().Sheets().Item(1).Tab().ColorIndex(51);
            a.ActiveWorkbook().Sheets().Item(2).Tab().ColorIndex(35);
            break;
        case 67: {
            const std::string respaldo = Ruta("RESPALDO.XLS");
            GeneraRecursos(ctx_, kAuxiliarRespaldo, respaldo);
            hoja::Workbook& r = a.Workbooks().Open(archivos::Mapea(respaldo));
            r.SaveAs(archivos::Mapea(Ruta("RESPALDO.XLSX")), hoja::xlOpenXMLWorkbook);
            r.Close();
            a.Workbooks().Open(archivos::Mapea(Ruta("RESPALDO.XLSX")));
            a.Workbooks().Item(kEscenario).Activate();
            break;
        }
        case 71:
            estiloTabla("Tabla1");
            break;
        case 72:
            estiloTabla("Tabla1");
            a.ActiveSheet().ListObjects().Item("Tabla1").ShowTableStyleRowStripes(false);
            break;
        case 73:
            estiloTabla("EMPLEADOS");
            break;
        case 76:
            estiloTabla("ALUMNOS");
            break;
        case 82: {
            if (original) break;
            cQueryReg reg(ctx_.Reg());
            reg.DeleteValue(std::string(kClaveInfoUsuario), "UserName");
            break;
        }
        case 84:
            if (!archivos::ExisteCarpeta(kCarpetaRespaldos)) archivos::CreaCarpeta(kCarpetaRespaldos);
            break;
        default:
            break;
    }
}

AjustesHost HostExcel::AjustesActuales() {
    hoja::Application& a = Aplicacion();
    AjustesHost n;
    n.msRutaAutoRecuperacion = a.AutoRecover.Path;
    n.msTiempoAutoRecuperacion = CStr(Variant(a.AutoRecover.Time));
    n.msUsuarioHost = a.UserName;
    n.msHojasLibroNuevo = CStr(Variant(a.SheetsInNewWorkbook));
    return n;
}

// ----------------------------------------------------------- scenario ---
void HostExcel::AbreEscenario(std::int16_t id, std::int16_t incisos, const std::string& archivo) {
    (void)incisos;
    (void)archivo;
    ctx_.gsProcedimiento = "AbreEscenario";
    Protege(ctx_, kObjeto, true, [&] {
        ctx_.forms.DoEvents();
        if (s_.MSOPolicies) s_.MSOPolicies();
        ctx_.gsProcedimiento = "AbreEscenario";
        LimpiaCarpetasPersonales(ctx_);
        ctx_.gsProcedimiento = "AbreEscenario";

        const std::string ruta = Ruta(kEscenario);
        GeneraRecursos(ctx_, id, ruta);
        ctx_.gsProcedimiento = "AbreEscenario";
        hoja::Application& a = Aplicacion();
        a.Workbooks().Open(archivos::Mapea(ruta));

        Prepara(id, false);

        if (id != 73) {
            a.ActiveWorkbook().SaveAs(archivos::Mapea(UCase(ruta) + "X"), hoja::xlOpenXMLWorkbook);
            a.ActiveWorkbook().Close();
            a.Workbooks().Open(archivos::Mapea(ruta + "X"));
            a.Workbooks().Item(kEscenarioX).Activate();
        }

        // With an editor, its own settings are the host's.
        IniciaSesion();
        TomaAjustes();
        if (motor_ != nullptr) motor_->Ajustes() = AjustesActuales();

        a.WindowState = hoja::xlMaximized;
        a.AutoRecover.Enabled = false;
        if (sesion_) sesion_->PonAjuste("AutoRecover.Enabled", Variant(false));
        a.ActiveWindow().Zoom(100);
        a.DisplayFormulaBar = true;
        ShowDevTools = false;
        DisplayRecentFiles = false;
        PonVisible();

        if (s_.CondIni) s_.CondIni();
        ctx_.gsProcedimiento = "AbreEscenario";

        a.ActiveWorkbook().Activate();
        DeshabilitaVentana();
        ColocaVentana(0, 0, ctx_.giAnchoPantalla, ctx_.giAltoPantalla - kAltoBarraPx);
    });
}

bool HostExcel::ValidaEscenario(std::int16_t id, std::int16_t incisos, const std::string& archivo) {
    bool ok = false;
    ctx_.gsProcedimiento = "ValidaEscenario";
    Protege(ctx_, kObjeto, false, [&] {
        hoja::Application& a = Aplicacion();
        Sincroniza();
        if (a.Workbooks().Count() == 0) {
            ok = false;
            AbreEscenario(id, incisos, archivo);
            return;
        }
        const bool guardar = !SinGuardarAntesDeCalificar(id);
        if (guardar) GuardaActivo();
        while (a.Workbooks().Count() > 0) {
            hoja::Workbook& ultimo = a.Workbooks().Item(a.Workbooks().Count());
            const std::string nombre = UCase(ultimo.Name());
            if (nombre != kEscenarioX && nombre != kEscenario && !AceptaOtroNombre(archivo)) {
                CierraLibro(ultimo, Variant(2));
                ok = false;
                continue;
            }
            ok = true;
            ultimo.Activate();
            if (guardar) GuardaActivo();
            return;
        }
    });
    return ok;
}

void HostExcel::CierraEscenario() {
    ctx_.gsProcedimiento = "CierraEscenario";
    Protege(ctx_, kObjeto, false, [&] {
        if (!app_) return;
        if (sesion_) {
            for (const auto& d : sesion_->Documentos()) sesion_->Cierra(d, false);
        }
        // Bounded: every pass closes one workbook.
        for (long vueltas = app_->WindowsCount(); app_->WindowsCount() > 0 && vueltas >= 0; --vueltas)
            app_->ActiveWorkbook().Close(Variant(false));
        app_->Quit();
        TerminaHost();
    });
}

void HostExcel::AbreOriginal(std::int16_t id, std::int16_t incisos, const std::string& nombre) {
    (void)incisos;
    ctx_.gsProcedimiento = "AbreOriginal";
    Protege(ctx_, kObjeto, true, [&] {
        ctx_.forms.DoEvents();
        const std::string ruta = Ruta(nombre + ".xls");
        GeneraRecursos(ctx_, id, ruta);
        ctx_.gsProcedimiento = "AbreOriginal";
        hoja::Application& a = Aplicacion();
        a.Workbooks().Open(archivos::Mapea(ruta));
        Prepara(id, true);
        if (id != 73) {
            a.ActiveWorkbook().SaveAs(archivos::Mapea(ruta + "X"), hoja::xlOpenXMLWorkbook);
            a.ActiveWorkbook().Close();
            a.Workbooks().Open(archivos::Mapea(ruta + "X"));
        }
    });
}

bool HostExcel::HayCambios(std::int16_t id, std::int16_t incisos, const std::string& archivo) {
    Protege(ctx_, kObjeto, false, [&] { AbreOriginal(id, incisos, archivo); });
    return false;
}

}  // namespace tervoxa::motor::excel
