#pragma once
// The exercise window FrmMotordeReactivos: the bar docked along the bottom of
// the screen that runs a test. It draws the test (Inicio), keeps one item open
// in the host application, grades it through the program's graders, runs the
// clock and the item counters, and ends the test through Finaliza and
// Saliendo, handing over to the results window.
//
// What it reaches of the rest of the program comes in through ServiciosMotor
// (installed once by main(), replaced by tests): the host adapter, the
// graders by identifier range, the lockdown routines, the side windows, the
// review and results windows and the desktop's taskbar.
//
//   auto s = std::make_shared<motor::ServiciosMotor>();
//   s->host = std::make_shared<MiHost>();
//   motor::AsignaCalificadores(*s, calificador1, calificador2, nullptr);
//   motor::InstalaMotor(ctx, s);   // ctx.MuestraMotor shows the window
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/contexto.hpp"
#include "core/sistema.hpp"
#include "platform/db/db.hpp"
#include "platform/forms/forms.hpp"

namespace tervoxa::motor {

inline constexpr std::string_view kFrmMotor = "FrmMotordeReactivos";
inline constexpr std::string_view kFrmReloj = "FrmReloj";
inline constexpr std::string_view kFrmEjercicios = "FrmEjercicios";

// ------------------------------------------------------------ texts ---
inline constexpr std::string_view kMensajeOmitir =
    "Al seleccionar Dejar para después, perderá los cambios realizados en esta pregunta y deberá "
    "resolverla al final de la prueba. ¿Desea continuar?";
inline constexpr std::string_view kMensajeReiniciar = "Perderá los cambios realizados en esta pregunta. ¿Desea continuar?";
inline constexpr std::string_view kTituloRestablecer = "Restablecer";
// The cancel box's text (three lines, a blank line before the question).
std::string MensajeCancelar();
inline constexpr std::string_view kMensajeTiempoAgotado = "El tiempo límite para esta aplicación ha terminado";

inline constexpr std::string_view kNoResueltoTiempo = "Reactivo NO resuelto. Tiempo de prueba agotado";
inline constexpr std::string_view kNoResueltoCancelado = "Reactivo NO resuelto. El usuario canceló la prueba";
inline constexpr std::string_view kNoResueltoAdministrador =
    "Reactivo NO resuelto. El Administrador de tareas finalizó la aplicación.";
// The not-done text of Finaliza(iTipo) (1, 2, 3); "" for any other type.
std::string_view TextoNoResuelto(int iTipo);

inline constexpr std::string_view kCaptionMinimizar = "Minimizar";
inline constexpr std::string_view kCaptionMaximizar = "Maximizar";
inline constexpr std::string_view kCaptionAjustaResolucion = "Ajustar Resolución de pantalla";

// "Versión 2.0.5    (06-11-2013)" + `blancos` blanks + "Voucher: <voucher>".
std::string LineaVersionMotor(std::string_view voucher, int blancos = 4);

// The queries of the item flow, as the window sends them.
inline constexpr std::string_view kSqlPendientes = "SELECT * From preg WHERE Cont=0 And Ini=1 ORDER BY preg.No;";
inline constexpr std::string_view kSqlOmitidas = "SELECT * From preg WHERE Cont=2 And Ini=1 ORDER BY preg.No;";
inline constexpr std::string_view kSqlNoHechas = "SELECT * From preg WHERE (Cont=0 OR Cont=2) And Ini=1;";
inline constexpr std::string_view kSqlRestantes =
    "SELECT count(Cont) as Total From preg WHERE (Cont=0 or Cont=2) And Ini=1;";
inline constexpr std::string_view kSqlEvaluadas = "SELECT count(Cont) as Total From preg WHERE Cont=1 And Ini=1;";
inline constexpr std::string_view kSqlEnviadas = "SELECT count(Cont) as Total From preg WHERE Cont=2 And Ini=1;";

// Message cleaning before a diagnosis is stored: every character 7 removed,
// every apostrophe removed, every CR LF pair replaced by "{ENTER}", blanks
// trimmed at both ends.
std::string LimpiaMensaje(std::string_view s);

// ------------------------------------------------------ the item on screen
struct ReactivoActual {
    std::int16_t No = 0;
    std::int16_t ID = 0;
    std::int16_t Incisos = 0;
    std::string Archivo;
};

// One entry of the draw's quota table.
struct CuotaCategoria {
    std::string Categoria;
    std::int16_t Apariciones = 0;
    std::int16_t usados = 0;
};
inline constexpr int kEntradasCuotas = 51;   // indexes 0..50
inline constexpr int kEntradasSorteadas = 5;  // entries 0..4 take part in the draw

// The position key the draw gives an item for r in [0, 1): Int(r * 10000) + 1.
std::int16_t ClaveAleatoria(double r);

// ---------------------------------------------------------- callbacks ---
class HostAplicacion;

// Host settings the adapter notes when a scenario opens, for the graders.
struct AjustesHost {
    std::string msRutaAutoRecuperacion;
    std::string msTiempoAutoRecuperacion;
    std::string msUsuarioHost;
    std::string msHojasLibroNuevo;
};

// The rules in which the programs' item flows differ, as data of the
// program's descriptor. The defaults are the spreadsheet program's flow.
struct ReglasFlujo {
    // Items the draw never takes, whatever their category's quota.
    std::vector<std::int16_t> fueraDelSorteo;
    // The draw passes over an item whose scenario document the program does
    // not carry among its resources (the item could not be worked on).
    bool soloConEscenario = false;
    // The item on screen carries its scenario selector (Preg.Recurso), which
    // the host's scenario preparation reads (MotorReactivos::Recurso).
    bool conRecurso = false;
    // The wait curtain: taken down when the window starts loading, by the
    // draw as it begins, and when the window has loaded.
    bool cortinaFueraAlCargar = true;
    bool cortinaFueraAlSortear = false;
    bool cortinaFueraTrasCargar = true;
    // The bar's layout and version line come before the draw at load.
    bool disposicionAntesDelSorteo = false;
    // Blanks between the date and "Voucher: " in the bar's version line.
    int blancosAntesDelVoucher = 4;
    // Evaluation puts the curtain up as it starts, and takes it down once
    // the next item is open (otherwise it closes by itself).
    bool cortinaAlEvaluar = true;
    bool cortinaFueraTrasEvaluar = true;
    // A restart closes the documents before the host is ended.
    bool reinicioCierraDocumentos = true;
    // The deferred cancel closes the documents before the host is told to quit.
    bool cancelacionCierraDocumentos = false;

    bool FueraDelSorteo(std::int16_t id) const;
};

// What graders and the host adapter call back on the exercise window.
class MotorReactivos {
public:
    virtual ~MotorReactivos() = default;
    // Appends one result row for the run (never throws; failures are logged).
    virtual void GuardarResultados(std::int16_t iIdPregunta, std::int16_t iInciso, std::string& sResultado) = 0;
    // The task text box of the bar (a scenario preparation may rewrite it).
    virtual forms::Control& INST() = 0;
    virtual HostAplicacion& Host() = 0;
    virtual AjustesHost& Ajustes() = 0;
    // The scenario selector of the item on screen (Preg.Recurso; 0 when the
    // program's items carry none). A preparation may change it.
    virtual std::int16_t& Recurso() = 0;
    // The screen area the editor's window gets now (beside the clock's
    // column, above the bar where the bar stands); none without a bar.
    virtual std::optional<AreaPantalla> AreaEditor() { return std::nullopt; }
    // The category and topic of one sub-item's detail row (ObtenerDetalles,
    // which also notes them in the window); empty without a window.
    virtual std::pair<std::string, std::string> DetallesInciso(std::int16_t IdQ, std::int16_t nIn) {
        (void)IdQ;
        (void)nIn;
        return {};
    }
};

// A grader: grades the item on screen while the candidate's document is open
// in the host, writes one result row per sub-item 1..NumIn through
// motor.GuardarResultados, and returns the item's score. All four values
// by reference: IdQ the item's identifier, NumIn its sub-item count, CntPal
// the test's length, sNE its scenario name.
class Calificador {
public:
    virtual ~Calificador() = default;
    virtual std::int16_t CalificaReactivo(MotorReactivos& motor, std::int16_t& IdQ, std::int16_t& NumIn,
                                          std::int16_t& CntPal, std::string& sNE) = 0;
    // Whether the item has a grader of its own: false for an item whose
    // grader is not written yet, which the draw passes over (its rows could
    // only say the program cannot evaluate it).
    virtual bool TieneReactivo(std::int16_t IdQ) const {
        (void)IdQ;
        return true;
    }
};

struct RangoCalificador {
    std::int16_t desde = 0;
    std::int16_t hasta = 0;
    std::shared_ptr<Calificador> calificador;
};

// The host application as the item flow uses it (one host instance per
// item). Each operation handles and logs its own failures; an exception that
// still escapes is the calling command's failure.
class HostAplicacion {
public:
    virtual ~HostAplicacion() = default;
    // Called by the window's load before any other operation.
    virtual void Conecta(MotorReactivos& motor) { (void)motor; }
    // The host starter: automation wait settings, then a new host object
    // (goAplicacion); never attaches to a running one.
    virtual void AbreAplicacion() = 0;
    // The automation wait settings alone.
    virtual void AjustaEspera() = 0;
    // goAplicacion is set.
    virtual bool HayAplicacion() const = 0;
    virtual void MuestraAplicacion() = 0;  // goAplicacion.Visible = True
    virtual void SalAplicacion() = 0;      // goAplicacion.Quit
    virtual void LiberaAplicacion() = 0;   // releases goAplicacion
    // Lets pending window messages run once (timer ticks may run inside),
    // then writes, opens and prepares the item's scenario and shows the host
    // above the bar.
    virtual void AbreEscenario(std::int16_t id, std::int16_t incisos, const std::string& archivo) = 0;
    // Before grading: true when the scenario document is active (and saved);
    // false when there is none to grade (it opened it afresh or closed all).
    virtual bool ValidaEscenario(std::int16_t id, std::int16_t incisos, const std::string& archivo) = 0;
    // Closes every document without saving and quits the host.
    virtual void CierraEscenario() = 0;
    // For graders: opens a pristine copy of the scenario under `nombre`.
    virtual void AbreOriginal(std::int16_t id, std::int16_t incisos, const std::string& nombre) = 0;
    virtual bool HayCambios(std::int16_t id, std::int16_t incisos, const std::string& archivo) {
        AbreOriginal(id, incisos, archivo);
        return false;
    }
    // Places the host's main window at the top of the window order.
    virtual void ColocaVentana(int x, int y, int ancho, int alto) = 0;
};

// A host that opens nothing: the item flow runs with no editor behind it
// (every scenario counts as present). For programs whose adapter is not
// built yet.
class HostSinEditor : public HostAplicacion {
public:
    void AbreAplicacion() override { abierta_ = true; }
    void AjustaEspera() override {}
    bool HayAplicacion() const override { return abierta_; }
    void MuestraAplicacion() override {}
    void SalAplicacion() override { abierta_ = false; }
    void LiberaAplicacion() override { abierta_ = false; }
    void AbreEscenario(std::int16_t, std::int16_t, const std::string&) override {}
    bool ValidaEscenario(std::int16_t, std::int16_t, const std::string&) override { return true; }
    void CierraEscenario() override {}
    void AbreOriginal(std::int16_t, std::int16_t, const std::string&) override {}
    void ColocaVentana(int, int, int, int) override {}

private:
    bool abierta_ = false;
};

// Services of other subsystems the exercise window calls. Empty functions
// are skipped (side-window loaders: the window is then not shown).
struct ServiciosMotor {
    std::shared_ptr<HostAplicacion> host = std::make_shared<HostSinEditor>();
    std::vector<RangoCalificador> calificadores;
    ReglasFlujo flujo;

    // Lockdown and registry set-up.
    std::function<void()> CambiaLlaves;
    std::function<void()> RegresaLlaves;
    std::function<void()> EliminaPoliticas;
    std::function<void()> MSOPolicies;
    // Registers the PDF writer component.
    std::function<void()> InstalaLibrerias;
    // The host's main window exists (no function: taken as present).
    std::function<bool()> IsAppLoad;
    // Ends the host process while ctx.gbCerrandoAplicacion is set.
    std::function<void()> MostrarWindows;
    // Shows (true) or hides the desktop's taskbar.
    std::function<void(bool)> BarraDeTareas;

    // The side windows, loaded when they are not (the candidate's FrmReloj /
    // FrmEjercicios, each with a control array ImgDigitos(0..9)).
    std::function<forms::Form&()> CargaReloj;
    std::function<forms::Form&()> CargaEjercicios;
    // The review window (modeless) and the results window (modeless).
    std::function<void()> MuestraRevision;
    std::function<void()> MuestraResultados;

    // Seed of the draw's random generator; none: from the system's entropy.
    std::optional<std::uint64_t> semilla;
};

// Graders for identifiers 1-50, 51-100 and 101-150 (a null grader leaves its
// range ungraded).
void AsignaCalificadores(ServiciosMotor& s, std::shared_ptr<Calificador> c1, std::shared_ptr<Calificador> c2,
                         std::shared_ptr<Calificador> c3);

// ----------------------------------------------------------- the bar ---
// Position and size of one control of the bar, in twips.
struct CajaTwips {
    int left = 0, top = 0, width = 0, height = 0;
    bool visible = true;
    bool operator==(const CajaTwips&) const = default;
};

// Design sizes of the bar's controls (twips).
inline constexpr int kAnchoBotonTw = 2400;
inline constexpr int kAltoBotonTw = 540;
inline constexpr int kLadoIconoTw = 540;
inline constexpr int kAltoBarraPx = 120;

struct DisposicionBarra {
    int miMargenSuperior = 0;
    int anchoTwips = 0;  // the window's width in twips
    CajaTwips ImgReporte, ImgReloj, CmdReset, CmdNext, LblTam, CmdEnd, CmdSkip, ImgEjercicios, INST;
};

// The layout Interfaz applies for a screen of anchoPx x altoPx.
DisposicionBarra CalculaDisposicion(int anchoPx, int altoPx, bool entrenamiento);

// ------------------------------------------------------------ the window
class FrmMotordeReactivos : public forms::Form, public MotorReactivos {
public:
    FrmMotordeReactivos(Contexto& ctx, std::shared_ptr<ServiciosMotor> servicios);
    ~FrmMotordeReactivos() override;

    // ---- events
    void Form_Load() override;
    void Form_QueryUnload(int& cancel, int reason) override;
    void CmdNext_Click();
    void CmdSkip_Click();
    void CmdReset_Click();
    void CmdEnd_Click();
    void TmrUnload_Timer();
    void Tmr1_Timer();
    void TmrAct_Timer();
    void LblTam_Click();
    void LblAjustaResolucion_Click();
    void INST_Click();
    void Inst_SelChange();
    void ImgReloj_Click();
    void ImgEjercicios_Click();
    void ImgReporte_Click();

    // ---- routines
    void Inicio();
    void Interfaz();
    void Saliendo(bool bandera);
    void Finaliza(int iTipo);
    void ObtenerDetalles(std::int16_t IdQ, std::int16_t nIn);
    void GuardarResultados(std::int16_t iIdPregunta, std::int16_t iInciso, std::string& sResultado) override;
    std::optional<AreaPantalla> AreaEditor() override;
    std::pair<std::string, std::string> DetallesInciso(std::int16_t IdQ, std::int16_t nIn) override {
        ObtenerDetalles(IdQ, nIn);
        return {gsCategoriaDet, gsTemaDet};
    }
    forms::Control& INST() override { return Ctl("INST"); }
    HostAplicacion& Host() override { return *servicios_->host; }
    AjustesHost& Ajustes() override { return ajustesHost; }
    std::int16_t& Recurso() override { return miRecursoActual; }

    // ---- state
    std::int16_t miNoActual = 0;
    std::int16_t miIdActual = 0;
    std::int16_t miIncisosActual = 0;
    std::string msArchivoActual;
    std::int16_t miRecursoActual = 0;
    std::vector<CuotaCategoria> maCuotas;
    std::int16_t miMargenSuperior = 0;
    AjustesHost ajustesHost;
    // Category and topic of the last sub-item ObtenerDetalles read.
    std::string gsCategoriaDet;
    std::string gsTemaDet;

    // The test has ended (Finaliza and Saliendo ran or are running).
    bool Terminada() const { return terminada_; }
    // The twips layout Interfaz applied last.
    const DisposicionBarra& Disposicion() const { return disposicion_; }

private:
    // When a host restart lets go of the old host object: before its process
    // is terminated (evaluation), after it (restart, end of the test), or
    // never, the new object simply taking its place (send to the end).
    enum class Liberacion { AntesDeTerminar, TrasTerminar, AlReemplazar };

    db::Connection& Banco();
    std::shared_ptr<Calificador> CalificadorDe(std::int16_t id) const;
    void CargaActual(db::Recordset& rs);
    bool AbreActual(db::Recordset& rs);
    // False: the test ended while the scenario opened (the time ran out).
    bool AbreEscenarioActual();
    void EntraEnRondaFinal();

    // ---- the host
    void ArrancaHost();
    void TerminaHost(Liberacion liberacion);
    void ReiniciaHost(Liberacion liberacion, int esperaPreviaMs);

    // ---- the draw (Inicio), in the order it runs
    void PonRelojInicial();
    void LeeCuotas();
    void SorteaPrueba();
    void DaClavesNuevas(db::Connection& cn);
    void EligeReactivos(db::Connection& cn);
    // Whether the draw may take the item the recordset is on.
    bool Sorteable(db::Recordset& rs) const;
    void CargaPrimero();
    void AbrePrimerHost();
    void Presenta();

    // ---- the commands' steps, in the order they run. A step answering
    // false has ended its command (the test may have ended with it).
    // Evaluate (CmdNext_Click):
    void Evalua();
    void DetieneParaEvaluar();
    bool HostPresenteOReabre();
    bool EscenarioACalificar();
    bool CargaEnPantalla(db::Recordset& rs);
    void CalificaActual(db::Recordset& rs);
    bool MarcaEvaluado(db::Recordset& rs);
    bool SigueTrasEvaluar();
    void AbreSiguiente();
    // Send to the end (CmdSkip_Click), restart (CmdReset_Click), cancel
    // (CmdEnd_Click), each after a confirmation box:
    std::optional<bool> Confirma(std::string_view texto, std::string_view titulo);
    bool EnviaAlFinal();
    void MarcaEnviado();
    bool CargaTrasEnviar();
    bool ReabreActual();
    bool TerminaDeReabrir();
    void VuelveALaBarra();
    void Cancela();

    void HabilitaReloj();
    void OcultaLaterales();
    void MuestraLaterales();
    void PonDigito(std::string_view ventana, std::string_view slot, int digito);
    void EscribeReloj(int minutos, int segundos);
    void AvanzaCronometro();
    void DescuentaReloj();
    void TiempoAgotado();
    void FinDePrueba(int iTipo);
    void FinPorCierre(int reason);
    void DevuelveEquipo();
    void AplicaDisposicion();
    void ColocaBarra(int y);
    // Places the host's window in AreaEditor().
    void ColocaEditor();
    // Runs a command: a time-out that falls inside it waits until it is done.
    template <class F>
    void Comando(F&& cuerpo);

    Contexto& ctx_;
    std::shared_ptr<ServiciosMotor> servicios_;
    std::mt19937_64 azar_;
    DisposicionBarra disposicion_;
    int ocupado_ = 0;
    bool terminada_ = false;
    bool tiempoAgotado_ = false;   // the countdown reached zero
    bool tiempoPendiente_ = false; // ... inside a command, not handled yet
    bool cancelando_ = false;      // a confirmed cancel waits for TmrUnload
};

// Installs ctx.MuestraMotor: loads the exercise window with these services
// and shows it modeless.
void InstalaMotor(Contexto& ctx, std::shared_ptr<ServiciosMotor> servicios);

}  // namespace tervoxa::motor
