#pragma once
// hojalen's host adapter: how the exercise window drives the spreadsheet.
//
// The host object (goAplicacion) is the spreadsheet model (office/sheet); one
// new instance per item. The scenario workbook is written from the program's
// resources into the candidate's documents folder as "TERVOXA.XLS", opened,
// prepared for its item and converted to "TERVOXA.XLSX".
//
// When an editor is configured, making the application visible opens the
// model's workbooks in the real editor (SesionHojas) and places its window
// above the exercise bar. From then on the editor holds the truth: before
// grading the model reloads the live state of every document open in the
// editor (a copy stored to a temporary file, the candidate's file untouched),
// saves go through the editor, and closing / quitting end the editor session.
// Without an editor the model works on the files alone.
//
//   excel::ServiciosExcel s;
//   s.MSOPolicies = ...; s.escritorio = pantalla; s.AbreEditor = ...;
//   auto host = std::make_shared<excel::HostExcel>(ctx, s);
//   servicios->host = host;
//   // a grader: dynamic_cast<excel::HostExcel&>(motor.Host()).Aplicacion()
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/contexto.hpp"
#include "engine/motor.hpp"
#include "office/editor/sesion.hpp"
#include "office/sheet/modelo.hpp"
#include "platform/desktop/escritorio.hpp"

namespace tervoxa::motor::excel {

inline constexpr std::string_view kObjeto = "FrmMotordeReactivos";
inline constexpr std::string_view kEscenario = "TERVOXA.XLS";
inline constexpr std::string_view kEscenarioX = "TERVOXA.XLSX";
inline constexpr std::string_view kCarpetaRespaldos = "C:\\RespaldosTQS";
inline constexpr std::string_view kClaveInfoUsuario =
    "HKEY_CURRENT_USER\\Software\\Policies\\Microsoft\\Office\\Common\\UserInfo";
inline constexpr std::string_view kEstiloTabla = "TableStyleMedium2";
inline constexpr int kAuxiliarRespaldo = 302;        // AUXILIARES resource of item 67
inline constexpr std::uint32_t kBotonesVentana = 0x30000;  // minimize and maximize boxes

// Automation wait settings of the host starter.
inline constexpr std::string_view kTituloEspera = "Tervoxa Nalvora";
inline constexpr std::string_view kAvisoInterfaz = "Se está cargando el Interfaz para esta prueba, espere un momento.";
// "La aplicación <host> se esta cargando, espere un momento".
std::string AvisoAplicacion(std::string_view host);

struct AjustesEspera {
    int reintentoOcupadoMs = 0;     // a call the host rejects as busy is retried this long ...
    bool fallaAlAgotar = false;     // ... and then fails instead of prompting
    int avisoPendienteMs = 0;       // a call still pending this long shows a notice
    std::string titulo;
    std::string textoPendiente;     // the notice of a pending call
    std::string textoOcupado;       // the (never shown) busy-host prompt
};

// Items whose scenario the engine never saves before grading.
bool SinGuardarAntesDeCalificar(std::int16_t id);
// Scenario names for which any workbook the candidate left last is graded.
bool AceptaOtroNombre(std::string_view archivo);

// ------------------------------------------------------------ the editor
// What the adapter needs of an editor session (office/editor's SesionEditor
// behind a small binding; tests use a fake). Documents are the session's own
// editor::DocumentoEditor. Failures are ErrorDeEjecucion.
class SesionHojas {
public:
    virtual ~SesionHojas() = default;
    virtual void Abre(const std::filesystem::path& ruta) = 0;   // visible, for the candidate
    virtual std::vector<editor::DocumentoEditor> Documentos() = 0;
    // Stores the live state of `doc` as OOXML at `copia`; the document's own
    // file is not touched.
    virtual void GuardaCopia(const editor::DocumentoEditor& doc, const std::filesystem::path& copia) = 0;
    virtual void Guarda(const editor::DocumentoEditor& doc) = 0;        // in place, same format
    virtual void Cierra(const editor::DocumentoEditor& doc, bool guardar) = 0;
    virtual void Termina() = 0;                                 // quits; the process is gone after it
    virtual bool Activo() = 0;                                  // the editor process is still there
    virtual std::optional<int> Pid() = 0;
    // Application settings the editor keeps ("UserName",
    // "SheetsInNewWorkbook", "AutoRecover.Time", "AutoRecover.Enabled",
    // "AutoRecover.Path"); nullopt / false where it has none.
    virtual std::optional<Variant> LeeAjuste(std::string_view nombre) {
        (void)nombre;
        return std::nullopt;
    }
    virtual bool PonAjuste(std::string_view nombre, const Variant& valor) {
        (void)nombre;
        (void)valor;
        return false;
    }
};

struct ServiciosExcel {
    // The office policy lockdown, rewritten before every item.
    std::function<void()> MSOPolicies;
    // Resets the graders' expected-value tables.
    std::function<void()> CondIni;
    // The desktop the host window lives on; none: no window is placed.
    std::shared_ptr<escritorio::Escritorio> escritorio;
    // Starts an editor session; empty: the model works on the files alone.
    std::function<std::unique_ptr<SesionHojas>()> AbreEditor;
    // How long to look for the editor's main window after opening (ms).
    int esperaVentanaMs = 10000;
};

// ------------------------------------------------------------ the adapter
class HostExcel final : public HostAplicacion {
public:
    HostExcel(Contexto& ctx, ServiciosExcel servicios);
    ~HostExcel() override;

    // ---- what the item flow calls
    void Conecta(MotorReactivos& motor) override { motor_ = &motor; }
    void AbreAplicacion() override { AbreExcel(); }
    void AjustaEspera() override;
    bool HayAplicacion() const override { return app_ != nullptr; }
    void MuestraAplicacion() override;
    void SalAplicacion() override;
    void LiberaAplicacion() override;
    void AbreEscenario(std::int16_t id, std::int16_t incisos, const std::string& archivo) override;
    bool ValidaEscenario(std::int16_t id, std::int16_t incisos, const std::string& archivo) override;
    void CierraEscenario() override;
    void AbreOriginal(std::int16_t id, std::int16_t incisos, const std::string& nombre) override;
    bool HayCambios(std::int16_t id, std::int16_t incisos, const std::string& archivo) override;
    void ColocaVentana(int x, int y, int ancho, int alto) override;

    // ---- the spreadsheet program's own operations
    // The host starter: wait settings, a new host instance, 1000 ms.
    void AbreExcel();
    // Clears the minimize and maximize boxes of the host's main window and
    // deletes the items 6..1 of its system menu. Throws on failure.
    void DeshabilitaVentana();

    // goAplicacion; 91 when it is not set.
    hoja::Application& Aplicacion();
    hoja::Application* goAplicacion() { return app_.get(); }
    const AjustesEspera& Espera() const { return espera_; }
    // Application settings the model does not keep.
    bool ShowDevTools = true;
    bool DisplayRecentFiles = true;

    // The host is there: the editor process of this adapter is alive, or,
    // without an editor, the host object is set. (The engine's IsAppLoad.)
    bool HostPresente();
    // The settings the engine notes when a scenario opens, as the host has
    // them now. 91 without a host object.
    AjustesHost AjustesActuales();
    // Ends the editor process this adapter started (the termination pass).
    void TerminaHost();
    // The editor session, while one runs.
    SesionHojas* Sesion() { return sesion_.get(); }
    // The host's windows on the desktop (with an editor, one per document,
    // the front one first); the first of them; 0 / none when there are none.
    std::vector<escritorio::Ventana> VentanasHost();
    escritorio::Ventana VentanaPrincipal();

    // The editor's live state into the model (Workbooks mirrors the editor's
    // documents; the application settings the editor keeps are read back).
    // Nothing without a running session.
    void Sincroniza();

private:
    void Prepara(std::int16_t id, bool original);
    void IniciaSesion();
    void TomaAjustes();
    void PonVisible();
    void GuardaActivo();
    void CierraLibro(hoja::Workbook& libro, const Variant& guardar);
    std::optional<editor::DocumentoEditor> DocumentoDe(const hoja::Workbook& libro);
    std::string Ruta(std::string_view nombre) const;  // gsMisDocumentos + "\" + nombre

    Contexto& ctx_;
    ServiciosExcel s_;
    MotorReactivos* motor_ = nullptr;
    AjustesEspera espera_;
    std::unique_ptr<hoja::Application> app_;
    std::unique_ptr<SesionHojas> sesion_;
    int copias_ = 0;
};

}  // namespace tervoxa::motor::excel
