#pragma once
// The host with an editor: what every program's host adapter does around its
// document model, whatever the model is (workbooks, documents,
// presentations).
//
// The host object (goAplicacion) is the program's model; one new instance
// per item. When an editor is configured, making the application visible
// opens the model's documents in the real editor (SesionDocumentos) and the
// host's windows are found by the editor's process and placed above the
// exercise bar. From then on the editor holds the truth: before grading the
// model reloads the live state of every document open in the editor (a copy
// stored to a temporary file, the candidate's file untouched), saves go
// through the editor, and closing / quitting end the editor session. Without
// an editor the model works on the files alone.
//
// A program's host derives from HostEditor<its model> and adds its scenario
// operations (AbreEscenario, ValidaEscenario, AbreOriginal) and the per-item
// preparation:
//
//   struct ModeloHojas { using Aplicacion = hoja::Application; ... };  // see ModeloEditor
//   class HostExcel final : public HostEditor<ModeloHojas> { ... };
#include <chrono>
#include <concepts>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "core/bitacora.hpp"
#include "core/contexto.hpp"
#include "engine/motor.hpp"
#include "office/editor/sesion.hpp"
#include "platform/files/temporales.hpp"
#include "platform/desktop/escritorio.hpp"
#include "runtime/error.hpp"
#include "runtime/tiempos.hpp"
#include "runtime/variant.hpp"

namespace tervoxa::motor {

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

// ------------------------------------------------------------ the editor
// What the host needs of an editor session (office/editor's SesionEditor
// behind a small binding, SesionLibreOffice; tests use a fake). Documents are
// the session's own editor::DocumentoEditor. Failures are ErrorDeEjecucion.
class SesionDocumentos {
public:
    virtual ~SesionDocumentos() = default;
    virtual void Abre(const std::filesystem::path& ruta) = 0;   // visible, for the candidate
    virtual std::vector<editor::DocumentoEditor> Documentos() = 0;
    // Stores the live state of `doc` as OOXML at `copia`; the document's own
    // file is not touched.
    virtual void GuardaCopia(const editor::DocumentoEditor& doc, const std::filesystem::path& copia) = 0;
    virtual void Guarda(const editor::DocumentoEditor& doc) = 0;        // in place, same format
    virtual void Cierra(const editor::DocumentoEditor& doc, bool guardar) = 0;
    virtual void Termina() = 0;                                 // quits; the process is gone after it
    // Readies an editor that has nothing open for the program's documents
    // (the editor's first-use costs paid ahead); nothing stays open or is
    // shown. Nothing by default.
    virtual void Calienta() {}
    virtual bool Activo() = 0;                                  // the editor process is still there
    // No document this session opened has been closed behind its back: one
    // of those it opened and did not close itself is still open in the
    // editor, under whatever name it was stored since (true when there are
    // none). The editor's process outlives its documents: closing the last
    // window leaves it running. A session that cannot tell says true.
    virtual bool SigueAbierto() { return true; }
    virtual std::optional<int> Pid() = 0;
    // Application settings the editor keeps ("UserName",
    // "SheetsInNewWorkbook", "AutoRecover.Time", "AutoRecover.Enabled",
    // "AutoRecover.Path", and what the spreadsheet in view shows:
    // "DisplayFormulaBar", "DisplayCommentIndicator"; what the presentation
    // in view shows: "ViewType", "ActivePaneViewType", "DisplayComments");
    // nullopt / false where it has none.
    virtual std::optional<Variant> LeeAjuste(std::string_view nombre) {
        (void)nombre;
        return std::nullopt;
    }
    virtual bool PonAjuste(std::string_view nombre, const Variant& valor) {
        (void)nombre;
        (void)valor;
        return false;
    }
    // LeeAjuste of each name, in order (an editor may answer all at once).
    virtual std::vector<std::optional<Variant>> LeeAjustes(const std::vector<std::string>& nombres) {
        std::vector<std::optional<Variant>> r;
        for (const auto& n : nombres) r.push_back(LeeAjuste(n));
        return r;
    }
};

// The real editor: office/editor's session seen as SesionDocumentos.
class SesionLibreOffice final : public SesionDocumentos {
public:
    // `extension`: the kind of the program's documents (".xlsx" …) that
    // Calienta readies the editor for; empty: Calienta does nothing.
    explicit SesionLibreOffice(editor::OpcionesSesion opciones, std::string extension = {});
    editor::SesionEditor& Editor() { return s_; }

    void Abre(const std::filesystem::path& ruta) override;
    std::vector<editor::DocumentoEditor> Documentos() override;
    void GuardaCopia(const editor::DocumentoEditor& doc, const std::filesystem::path& copia) override;
    void Guarda(const editor::DocumentoEditor& doc) override;
    void Cierra(const editor::DocumentoEditor& doc, bool guardar) override;
    void Termina() override;
    void Calienta() override;
    bool Activo() override;
    bool SigueAbierto() override;
    std::optional<int> Pid() override;
    std::optional<Variant> LeeAjuste(std::string_view nombre) override { return s_.LeeAjuste(nombre); }
    bool PonAjuste(std::string_view nombre, const Variant& valor) override { return s_.PonAjuste(nombre, valor); }
    std::vector<std::optional<Variant>> LeeAjustes(const std::vector<std::string>& nombres) override {
        return s_.LeeAjustes(nombres);
    }

private:
    editor::SesionEditor s_;
    std::string extension_;
    // The editor's ids of the documents Abre opened and Cierra did not close.
    std::vector<std::string> abiertos_;
};

// The program's editor sessions: its configured editor, and an event-log
// line when an editor's connection point is refused.
editor::OpcionesSesion OpcionesEditor(Contexto& ctx);

// What ServiciosHost::AbreEditor wants: a new session per host instance,
// whose Calienta readies it for documents of `extension` (none: empty).
std::function<std::unique_ptr<SesionDocumentos>()> FabricaEditor(editor::OpcionesSesion opciones,
                                                                 std::string extension = {});

// A new editor per host instance without the wait for its start: once the
// candidate's editor is in place, the next one (its own fresh profile,
// nothing open, no window) starts in the background, and the next host
// instance takes it. A spare that died or could not start is replaced by a
// start there and then. Its callers use it from one thread.
//
// The spare starts `retraso` after Prepara, so that it does not compete with
// the item's last steps on screen (its editor drawing the document, the
// curtain going); a Toma in the meantime has it start at once. Once started,
// and unless someone already waits for it, the spare is readied for the
// program's documents (SesionDocumentos::Calienta); a spare left with a
// document open after that is ended and not handed out.
class ReservaEditor {
public:
    using Arranque = std::function<std::unique_ptr<SesionDocumentos>()>;
    explicit ReservaEditor(Arranque arranca, std::chrono::milliseconds retraso = std::chrono::milliseconds(0));
    ~ReservaEditor();  // Termina()
    ReservaEditor(const ReservaEditor&) = delete;
    ReservaEditor& operator=(const ReservaEditor&) = delete;

    // A session for a new host instance: the spare when it is alive (waited
    // for while its start is under way), else one started now (its failure
    // is the caller's).
    std::unique_ptr<SesionDocumentos> Toma();
    // Starts the next spare in the background (after the delay), unless one
    // is there or on its way. Not while the item's editor starts and opens
    // its document: both would go slower.
    void Prepara();
    // Ends a host instance's editor in the background, its documents closed
    // without saving first. The next Toma (and Termina) waits for it first:
    // two editors never hold the same scenario.
    void Despide(std::unique_ptr<SesionDocumentos> s);
    // The spare once its start is over (a delay still running is cut
    // short); null when it could not start or none was started.
    SesionDocumentos* Reserva();
    // Waits until the editors given to Despide have ended.
    void EsperaDespedidas();
    // Ends the spare (after its start, when one is under way); nothing is
    // started after it.
    void Termina();

private:
    void Espera(std::unique_lock<std::mutex>& cerrojo);

    Arranque arranca_;
    std::chrono::milliseconds retraso_;
    std::vector<std::thread> despedidas_;
    std::mutex m_;
    std::condition_variable cambio_;
    std::thread hilo_;
    bool arrancando_ = false;
    bool prisa_ = false;  // someone waits for the spare: no delay, no readying
    bool terminada_ = false;
    std::unique_ptr<SesionDocumentos> reserva_;
};

struct ServiciosHost;

// The editor of a program into its host's services (AbreEditor,
// PreparaEditor, DespideEditor): FabricaEditor's sessions with a spare kept ready
// (ReservaEditor), the spare ended when the program ends (End included).
// Profile folders older than a day that a dead run left behind are removed
// first. `extension`: the kind of the program's documents (".xlsx" …), which
// each spare is readied for; empty: none.
void PonEditorDelPrograma(ServiciosHost& s, Contexto& ctx, editor::OpcionesSesion opciones,
                          std::string extension = {});

// How long after the item's editor is in place the next spare starts.
inline constexpr std::chrono::milliseconds kRetrasoReserva{1500};

struct ServiciosHost {
    // The office policy lockdown, rewritten before every item.
    std::function<void()> MSOPolicies;
    // Resets the graders' expected-value tables.
    std::function<void()> CondIni;
    // The desktop the host window lives on; none: no window is placed.
    std::shared_ptr<escritorio::Escritorio> escritorio;
    // Starts an editor session; empty: the model works on the files alone.
    std::function<std::unique_ptr<SesionDocumentos>()> AbreEditor;
    // Starts the next host instance's editor ahead of need; called once the
    // item's editor is in place (its window placed). Empty: nothing ahead.
    std::function<void()> PreparaEditor;
    // Ends a host instance's editor in the background, its documents closed
    // without saving first (the next AbreEditor waits for it). Empty:
    // TerminaHost ends it there and then.
    std::function<void(std::unique_ptr<SesionDocumentos>)> DespideEditor;
    // Waits until the editors DespideEditor was given have ended. Empty:
    // nothing to wait for.
    std::function<void()> EsperaDespedidos;
    // How long to look for the editor's main window after opening (ms).
    int esperaVentanaMs = 10000;
};

// ------------------------------------------------- what is not the model
// The host's wait settings, its editor session and its windows. Derive from
// HostEditor<M>, which adds the model.
class HostConEditor : public HostAplicacion {
public:
    ~HostConEditor() override;  // TerminaHost, failures swallowed

    void Conecta(MotorReactivos& motor) override { motor_ = &motor; }
    // Wait settings of the host starter, named after the context's host.
    void AjustaEspera() override;
    void ColocaVentana(int x, int y, int ancho, int alto) override;

    const AjustesEspera& Espera() const { return espera_; }
    // The host is there: the editor of this host is alive and still has the
    // scenario's document open, or, without an editor, the host object is
    // set. (The engine's IsAppLoad.)
    bool HostPresente();
    // Ends the editor process this host started (the termination pass).
    void TerminaHost();
    // The editor session, while one runs.
    SesionDocumentos* Sesion() { return sesion_.get(); }
    // The host's windows on the desktop (with an editor, one per document,
    // the front one first); the first of them; 0 / none when there are none.
    std::vector<escritorio::Ventana> VentanasHost();
    escritorio::Ventana VentanaPrincipal();
    // Clears the minimize and maximize boxes of the host's windows and
    // deletes the items 6..1 of their system menus. Throws on failure.
    void DeshabilitaVentana();

protected:
    HostConEditor(Contexto& ctx, ServiciosHost servicios);

    // Starts the editor session when one is configured and none runs.
    void IniciaSesion();
    // gsMisDocumentos + "\" + nombre.
    std::string Ruta(std::string_view nombre) const;
    // The live state of each of `docs` (in that order), each stored to a
    // temporary file named with `extension` and read back: the document's
    // path (its title when it has none) and its bytes.
    std::vector<std::pair<std::filesystem::path, std::string>> CopiasVivas(
        const std::vector<editor::DocumentoEditor>& docs, std::string_view extension);
    // The editor's document with this file (or, never stored, this title).
    std::optional<editor::DocumentoEditor> DocumentoEditorDe(const std::filesystem::path& ruta,
                                                            std::string_view nombre);
    // Places the editor's windows in the area the exercise window leaves
    // them (without one: beside the side column, above the docked bar).
    void ColocaEnSuArea();
    // A close's "save changes" argument as the editor takes it.
    static bool GuardaAlCerrar(const Variant& guardar);

    Contexto& ctx_;
    ServiciosHost s_;
    MotorReactivos* motor_ = nullptr;
    AjustesEspera espera_;
    std::unique_ptr<SesionDocumentos> sesion_;

private:
    // Where the live copies are stored, made at the first copy.
    std::unique_ptr<archivos::CarpetaPrivada> temporales_;
};

// ------------------------------------------------------------ the model
// What a program's model gives the host, as static members of a small
// binding struct: its application object, its open documents, and the few
// operations the host does on them.
template <class M>
concept ModeloEditor = requires(typename M::Aplicacion& a, typename M::Documento& d,
                                const typename M::Documento& cd, const std::filesystem::path& ruta,
                                std::string_view bytes, const Variant& guardar, SesionDocumentos& s) {
    // Extension of the live copies the editor stores (".xlsx").
    { M::kExtensionCopia } -> std::convertible_to<std::string_view>;
    // The open documents, in the model's order (the last is the newest).
    { M::Documentos(a) } -> std::same_as<std::vector<typename M::Documento*>>;
    // The active document: null when there is none; DocumentoActivo fails
    // as the model does when there is none.
    { M::Activo(a) } -> std::same_as<typename M::Documento*>;
    { M::DocumentoActivo(a) } -> std::same_as<typename M::Documento&>;
    // Opens a document from its bytes under `ruta`.
    { M::Abre(a, ruta, bytes) } -> std::same_as<typename M::Documento&>;
    { M::Ruta(cd) } -> std::convertible_to<std::filesystem::path>;   // FullName
    { M::Nombre(cd) } -> std::convertible_to<std::string>;           // Name
    { M::Guardado(cd) } -> std::same_as<bool>;
    M::Guardado(d, true);
    M::Guarda(d);                 // Save
    M::Cierra(d, guardar);        // Close(guardar)
    M::Activa(d);                 // Activate
    M::Muestra(a);                // Visible = True
    M::Sal(a);                    // Quit
    // Application settings the editor keeps, into the model.
    M::TomaAjustes(a, s);
};

template <ModeloEditor M>
class HostEditor : public HostConEditor {
public:
    using AppModelo = typename M::Aplicacion;
    using Documento = typename M::Documento;

    ~HostEditor() override {
        try {
            TerminaHost();
        } catch (...) {
        }
    }

    bool HayAplicacion() const override { return app_ != nullptr; }
    void MuestraAplicacion() override { PonVisible(); }
    void SalAplicacion() override {
        if (app_) M::Sal(*app_);
        TerminaHost();
    }
    void LiberaAplicacion() override { app_.reset(); }

    // Closes every document (in the editor without saving) and quits the
    // host. Failures are logged. An editor ended in the background closes
    // its documents there: the candidate's next item does not wait for it.
    void CierraEscenario() override {
        ctx_.gsProcedimiento = "CierraEscenario";
        Protege(ctx_, kFrmMotor, false, [&] {
            if (!app_) return;
            if (sesion_ && !s_.DespideEditor) {
                for (const auto& d : sesion_->Documentos()) sesion_->Cierra(d, false);
            }
            // Bounded: every pass closes one document.
            for (auto vueltas = static_cast<long>(M::Documentos(*app_).size());
                 !M::Documentos(*app_).empty() && vueltas >= 0; --vueltas)
                M::Cierra(M::DocumentoActivo(*app_), Variant(false));
            M::Sal(*app_);
            TerminaHost();
        });
    }

    // goAplicacion; 91 when it is not set.
    AppModelo& App() {
        if (!app_) throw ErrorDeEjecucion(err::ObjetoNoEstablecido, "Variable de objeto o bloque With no establecido");
        return *app_;
    }
    AppModelo* goAplicacion() { return app_.get(); }

    // The editor's live state into the model (the model's documents mirror
    // the editor's; the application settings the editor keeps are read
    // back). Nothing without a running session.
    void Sincroniza() {
        if (!sesion_ || !app_) return;
        tiempos::Fase fase("sincroniza");
        {
            tiempos::Fase f("ajustes");
            TomaAjustes();
        }
        const std::vector<editor::DocumentoEditor> docs = sesion_->Documentos();
        // The copies first: a failure leaves the model as it was.
        auto copias = CopiasVivas(docs, M::kExtensionCopia);
        tiempos::Fase lectura("lectura_modelo");
        for (auto abiertos = M::Documentos(*app_); !abiertos.empty(); abiertos = M::Documentos(*app_))
            M::Cierra(*abiertos.back(), Variant(false));
        Documento* activo = nullptr;
        for (std::size_t i = 0; i < copias.size(); ++i) {
            Documento& d = M::Abre(*app_, copias[i].first, copias[i].second);
            M::Guardado(d, !docs[i].modificado);
            if (docs[i].activo) activo = &d;
        }
        // The editor's current document is the active one (else the last).
        if (activo) M::Activa(*activo);
    }

protected:
    using HostConEditor::HostConEditor;

    // The host starter, logged as `procedimiento`: wait settings, a new
    // host object, 1000 ms. Never the object before: an editor of ours still
    // running goes with the object it belonged to.
    void ArrancaHost(std::string_view procedimiento) {
        ctx_.gsProcedimiento = std::string(procedimiento);
        Protege(ctx_, kFrmMotor, true, [&] {
            AjustaEspera();
            TerminaHost();
            app_ = std::make_unique<AppModelo>();
            ctx_.forms.Sleep(1000);
            // The item before's editor, ended in the background, has closed
            // its documents and quit before the next scenario is written
            // where its own was.
            if (s_.EsperaDespedidos) s_.EsperaDespedidos();
        });
    }

    // The application settings the editor keeps, into the model.
    void TomaAjustes() {
        if (!sesion_ || !app_) return;
        M::TomaAjustes(*app_, *sesion_);
    }

    // Visible; with an editor, every document the model holds opens in it,
    // the active one last so that it is the one in front. What the model
    // changed and did not save is stored first: the editor reads files.
    void PonVisible() {
        AppModelo& a = App();
        M::Muestra(a);
        if (!s_.AbreEditor) return;
        IniciaSesion();
        Documento* activo = M::Activo(a);
        std::vector<Documento*> orden;
        for (Documento* d : M::Documentos(a))
            if (d != activo) orden.push_back(d);
        if (activo) orden.push_back(activo);
        for (Documento* d : orden) {
            if (DocumentoDe(*d)) continue;
            if (!M::Guardado(*d)) M::Guarda(*d);
            tiempos::Fase f("carga");
            sesion_->Abre(M::Ruta(*d));
        }
        if (activo) M::Activa(*activo);
    }

    // The editor's document for a document of the model; none without a
    // session or when the editor does not have it open.
    std::optional<editor::DocumentoEditor> DocumentoDe(const Documento& d) {
        if (!sesion_) return std::nullopt;
        return DocumentoEditorDe(M::Ruta(d), M::Nombre(d));
    }

    // Saves the active document: through the editor when it has it open.
    void GuardaActivo() {
        tiempos::Fase fase("guardado");
        Documento& d = M::DocumentoActivo(App());
        if (auto e = DocumentoDe(d)) {
            // A document the candidate made and never stored has no file to
            // be saved over; it is left as it is.
            if (e->ruta.empty()) return;
            // Unchanged since it was opened or stored, in the format and
            // place it has: its file already is the document.
            if (!e->modificado) {
                M::Guardado(d, true);
                return;
            }
            sesion_->Guarda(*e);
            M::Guardado(d, true);
            return;
        }
        M::Guarda(d);
    }

    // Closes a document: in the editor when it has it open (saving only a
    // document that has a file), then in the model.
    void CierraDocumento(Documento& d, const Variant& guardar) {
        if (auto e = DocumentoDe(d)) {
            sesion_->Cierra(*e, GuardaAlCerrar(guardar) && !e->ruta.empty());
            M::Cierra(d, Variant(false));
            return;
        }
        M::Cierra(d, guardar);
    }

    std::unique_ptr<AppModelo> app_;
};

}  // namespace tervoxa::motor
