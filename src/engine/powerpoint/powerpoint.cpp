#include "engine/powerpoint/powerpoint.hpp"

#include <algorithm>
#include <cstdio>
#include <map>

#include <unistd.h>

#include "core/archivos_programa.hpp"
#include "core/bitacora.hpp"
#include "core/registro/cqueryreg.hpp"
#include "engine/powerpoint/preparacion.hpp"
#include "platform/files/files.hpp"
#include "platform/registry/registry.hpp"
#include "runtime/cadenas.hpp"
#include "runtime/conversion.hpp"
#include "runtime/error.hpp"

namespace tervoxa::motor::powerpoint {

namespace {
// The item graded on a slide show's ink: the exercise window goes behind
// the editor's.
constexpr std::int16_t kItemBarraAlFondo = 22;
}  // namespace

std::string NombreEscenario(std::int16_t id) {
    char dos[8];
    std::snprintf(dos, sizeof dos, "%02d", static_cast<int>(id));
    return std::string("PC03Q") + dos + ".ppt";
}

// ------------------------------------------------------------- model ---
namespace {
// Which application holds each open presentation (the items run on one thread).
std::map<const diapo::Presentation*, AplicacionDiapositivas*>& Duenos() {
    static std::map<const diapo::Presentation*, AplicacionDiapositivas*> m;
    return m;
}
}  // namespace

AplicacionDiapositivas* AplicacionDiapositivas::De(const diapo::Presentation& p) {
    const auto it = Duenos().find(&p);
    return it == Duenos().end() ? nullptr : it->second;
}

diapo::Presentation& AplicacionDiapositivas::Item(long i) {
    if (i < 1 || i > Count()) throw ErrorDeEjecucion(err::SubindiceFueraDeRango, "El subíndice está fuera del intervalo");
    return *abiertas_[static_cast<std::size_t>(i - 1)];
}

diapo::Presentation& AplicacionDiapositivas::Open(const std::filesystem::path& ruta, std::string_view bytes) {
    auto p = bytes.empty() ? std::make_unique<diapo::Presentation>(ruta)
                           : std::make_unique<diapo::Presentation>(ruta, bytes);
    Duenos()[p.get()] = this;
    abiertas_.push_back(std::move(p));
    activa_ = abiertas_.back().get();
    return *activa_;
}

diapo::Presentation& AplicacionDiapositivas::ActivePresentation() {
    if (!activa_) throw ErrorDeEjecucion(err::ObjetoNoEstablecido, "No hay ninguna presentación activa");
    return *activa_;
}

void AplicacionDiapositivas::Close(diapo::Presentation& p) {
    const auto it = std::find_if(abiertas_.begin(), abiertas_.end(), [&](const auto& a) { return a.get() == &p; });
    if (it == abiertas_.end()) return;
    Duenos().erase(&p);
    abiertas_.erase(it);
    if (activa_ == &p) activa_ = abiertas_.empty() ? nullptr : abiertas_.back().get();
}

std::vector<diapo::Presentation*> AplicacionDiapositivas::Todas() {
    std::vector<diapo::Presentation*> r;
    for (auto& p : abiertas_) r.push_back(p.get());
    return r;
}

void AplicacionDiapositivas::Quit() {
    for (const auto& p : abiertas_) Duenos().erase(p.get());
    abiertas_.clear();
    activa_ = nullptr;
    Visible = false;
}

// Closing never saves: what is kept of a presentation is stored through
// the editor or by the preparation itself.
void ModeloDiapositivas::Cierra(diapo::Presentation& p, const Variant& guardar) {
    (void)guardar;
    if (AplicacionDiapositivas* a = AplicacionDiapositivas::De(p)) a->Close(p);
}
void ModeloDiapositivas::Activa(diapo::Presentation& p) {
    if (AplicacionDiapositivas* a = AplicacionDiapositivas::De(p)) a->Activate(p);
}

// The editor's window as the presentation window numbers it, in one request
// (each apart would be a round trip to the editor). A state the editor does
// not have, or a value that does not convert, leaves the model's as it was.
void ModeloDiapositivas::TomaAjustes(AplicacionDiapositivas& a, SesionDocumentos& s) {
    static const std::vector<std::string> nombres{"ViewType", "ActivePaneViewType", "DisplayComments"};
    const std::vector<std::optional<Variant>> v = s.LeeAjustes(nombres);
    const auto pon = [&](std::size_t i, auto&& asigna) {
        if (i >= v.size() || !v[i]) return;
        try {
            asigna(*v[i]);
        } catch (const ErrorDeEjecucion&) {
        }
    };
    pon(0, [&](const Variant& x) { a.ViewType = CLng(x); });
    pon(1, [&](const Variant& x) { a.ActivePaneViewType = CLng(x); });
    pon(2, [&](const Variant& x) { a.DisplayComments = CBool(x) ? -1 : 0; });
}

bool PonAjusteDiapositivas(AplicacionDiapositivas& a, std::string_view nombre, const std::string& valor) {
    try {
        if (nombre == "ViewType") a.ViewType = CLng(Variant(valor));
        else if (nombre == "ActivePaneViewType") a.ActivePaneViewType = CLng(Variant(valor));
        else if (nombre == "DisplayComments") a.DisplayComments = CBool(Variant(valor)) ? -1 : 0;
        else return false;
        return true;
    } catch (const ErrorDeEjecucion&) {
        return false;
    }
}

// ----------------------------------------------------------- adapter ---
HostPowerPoint::HostPowerPoint(Contexto& ctx, ServiciosHost servicios)
    : HostEditor(ctx, std::move(servicios)),
      plantilla_(ctx.DirPrograma() / "Plantillas" / (std::string(kPlantilla) + ".potx")) {}

// The host may outlive its context: the template's path is its own.
HostPowerPoint::~HostPowerPoint() { QuitaPlantilla(); }

void HostPowerPoint::QuitaPlantilla() {
    std::error_code e;
    std::filesystem::remove(plantilla_, e);
}

std::filesystem::path HostPowerPoint::CarpetaPlantillas() const { return plantilla_.parent_path(); }
std::filesystem::path HostPowerPoint::Plantilla() const { return plantilla_; }

void HostPowerPoint::AbrePowerPoint() { ArrancaHost("AbrePowerPoint"); }

// The recovery list of the host: its key removed; a missing key is fine,
// another failure is logged without a box.
void HostPowerPoint::NoRecovery() {
    ctx_.gsProcedimiento = "NoRecovery";
    Protege(ctx_, kFrmMotor, false, [&] {
        const registro::LONG r = ctx_.Reg().RegDeleteKey(registro::HKEY_CURRENT_USER, kClaveRecuperacion);
        if (r != registro::ERROR_SUCCESS && r != registro::ERROR_FILE_NOT_FOUND)
            throw ErrorDeEjecucion(static_cast<long>(r), "No se pudo borrar la clave de recuperación");
    });
}

void HostPowerPoint::AbreEscenario(std::int16_t id, std::int16_t incisos, const std::string& archivo) {
    (void)incisos;
    ctx_.gsProcedimiento = "AbreEscenario";
    ctx_.forms.DoEvents();
    NoRecovery();
    RestauraBarra();
    ctx_.gsProcedimiento = "AbreEscenario";
    // The preparation stops at its first failure, shown in a box naming the
    // routine of the moment.
    Protege(ctx_, kFrmMotor, true, [&] {
        if (s_.MSOPolicies) s_.MSOPolicies();
        if (!app_) app_ = std::make_unique<AplicacionDiapositivas>();
        AplicacionDiapositivas& a = Aplicacion();
        a.WindowState = 1;
        // A template an earlier item installed goes.
        GetOSDirs(ctx_);
        ctx_.gsProcedimiento = "AbreEscenario";
        std::filesystem::remove(Plantilla());
        LimpiaCarpetasPersonales(ctx_);
        ctx_.gsProcedimiento = "AbreEscenario";

        forma_.msArchivoEscenario = NombreEscenario(id);
        const std::optional<int> recurso = EscenarioDe(ctx_.escenarios, id, 0, archivo);
        const std::string ruta = Ruta(forma_.msArchivoEscenario);
        const bool pptx = archivo == "Estructura KVB";
        GeneraRecursos(ctx_, static_cast<std::int16_t>(recurso.value_or(0)), pptx ? ruta + "x" : ruta);
        a.Visible = true;

        if (id == 31) {
            // The template installed in our templates folder; nothing stays open.
            const std::string origen = AppPath(ctx_) + "\\" + std::string(kPlantilla) + ".ppt";
            GeneraRecursos(ctx_, kAuxiliarPlantilla, origen);
            diapo::Presentation& p = a.Open(archivos::Mapea(origen));
            std::filesystem::create_directories(CarpetaPlantillas());
            p.SaveAs(Plantilla(), diapo::ppSaveAsOpenXMLTemplate);
            a.Close(p);
            // Its source was only for the template.
            std::error_code e;
            std::filesystem::remove(archivos::Mapea(origen), e);
        } else {
            a.Open(archivos::Mapea(id == 6 || id == 17 ? ruta + "x" : ruta));
        }

        Prepara(id, Preparando{a, ctx_, motor_, forma_});

        // The editor opens exactly what the preparation left: stored first.
        if (a.Activa() != nullptr) a.ActivePresentation().Save();
        IniciaSesion();
        SiembraEditor();
        PonVisible();
        TomaAjustes();
        ColocaEnSuArea();
        if (id == kItemBarraAlFondo) BarraAlFondo();
    });
}

void HostPowerPoint::BarraAlFondo() {
    if (!s_.escritorio) return;
    escritorio::Escritorio& e = *s_.escritorio;
    const int pid = static_cast<int>(::getpid());
    for (const escritorio::Ventana v : e.VentanasSuperiores())
        if (e.Proceso(v) == pid && e.Visible(v)) alFondo_.push_back(v);
    for (const escritorio::Ventana v : alFondo_) e.AlFondo(v, true);
}

void HostPowerPoint::RestauraBarra() {
    if (alFondo_.empty() || !s_.escritorio) return;
    // The bottom one first, so that the stacking among them stays.
    for (auto it = alFondo_.rbegin(); it != alFondo_.rend(); ++it) s_.escritorio->AlFondo(*it, false);
    alFondo_.clear();
}

// Every start and restart of an item has an editor with a new profile: the
// user CambiaLlaves wrote for the office programs and our templates folder go
// into it. Failures leave the editor's defaults.
void HostPowerPoint::SiembraEditor() {
    SesionDocumentos* s = Sesion();
    if (s == nullptr) return;
    std::string nombre, iniciales;
    {
        cQueryReg reg(ctx_.Reg());
        nombre = reg.GetRegString(std::string(kClaveUsuario), "UserName");
        iniciales = reg.GetRegString(std::string(kClaveUsuario), "UserInitials");
    }
    auto* lo = dynamic_cast<SesionLibreOffice*>(s);
    try {
        if (!nombre.empty()) s->PonAjuste("UserName", Variant(nombre));
        if (!iniciales.empty() && !s->PonAjuste("UserInitials", Variant(iniciales)) && lo != nullptr)
            lo->Editor().PonAjusteTexto("UserInitials", Variant(iniciales));
        if (lo != nullptr) {
            std::filesystem::create_directories(CarpetaPlantillas());
            lo->Editor().CarpetaPlantillas(CarpetaPlantillas());
        }
    } catch (const ErrorDeEjecucion& e) {
        AnotaEnBitacora(ctx_, static_cast<double>(e.Numero()), e.Descripcion(), "SesionEditor", "SiembraEditor",
                        kEstiloInformacion, kTipoCondicion);
    } catch (const std::filesystem::filesystem_error& e) {
        AnotaEnBitacora(ctx_, static_cast<double>(err::DefinidoPorAplicacion), e.what(), "SesionEditor",
                        "SiembraEditor", kEstiloInformacion, kTipoCondicion);
    }
}

bool HostPowerPoint::ValidaEscenario(std::int16_t id, std::int16_t incisos, const std::string& archivo) {
    (void)id;
    (void)incisos;
    (void)archivo;
    ctx_.gsProcedimiento = "ValidaEscenario";
    Protege(ctx_, kFrmMotor, false, [&] { Sincroniza(); });
    return true;
}

void HostPowerPoint::CierraPresentaciones() {
    const auto paso = [](auto&& f) {
        try {
            f();
        } catch (const std::exception&) {
        }
    };
    if (!app_) return;
    AplicacionDiapositivas& a = *app_;
    long n = 1;
    paso([&] { n = a.Count(); });
    for (long i = 1; i <= n; ++i) {
        bool quikanim = false;
        paso([&] { quikanim = UCase(a.Item(i).Name()) == kQuikanim; });
        if (quikanim) continue;
        paso([&] {
            diapo::Presentation& activa = a.ActivePresentation();
            if (auto e = DocumentoDe(activa)) sesion_->Cierra(*e, false);
            a.Close(activa);
        });
    }
}

}  // namespace tervoxa::motor::powerpoint
