#include "engine/motor.hpp"

#include <algorithm>
#include <cmath>

#include "core/archivos_programa.hpp"
#include "core/bitacora.hpp"
#include "core/cortina.hpp"
#include "core/historial.hpp"
#include "core/inicio.hpp"
#include "core/sistema.hpp"
#include "runtime/cadenas.hpp"
#include "runtime/conversion.hpp"
#include "runtime/numeros.hpp"
#include "runtime/tiempos.hpp"

namespace tervoxa::motor {

namespace {

constexpr std::string_view kObjeto = kFrmMotor;
constexpr std::string_view kVersion = "2.0.5";
constexpr std::string_view kFechaVersion = "(06-11-2013)";
constexpr std::uint32_t kGrisOscuro = forms::RGB(64, 64, 64);
// What a new host gets to settle before its scenario opens (ms).
constexpr int kEsperaHostMs = 500;

// Picture resources of the bar (type IMAGEN; see engine/CMakeLists.txt).
std::string ImagenBarra(int id) { return "IMAGEN:" + std::to_string(id); }
constexpr int kImgFondo = 60;  // + the program's number: 61 textalen, 62 hojalen, 63 diapolen
constexpr int kImgEvaluar = 64;
constexpr int kImgDejar = 65;
constexpr int kImgReiniciar = 66;
constexpr int kImgCancelar = 67;
constexpr int kImgReloj = 68;
constexpr int kImgEjercicios = 69;
constexpr int kImgRevisar = 70;

// Design sizes of the labels (twips).
constexpr int kLblTamAncho = 1200;
constexpr int kLblAlto = 255;
constexpr int kLblAjustaAncho = 3000;
constexpr int kMargenInferiorPx = 4;
constexpr double kPuntosVersion = 9.75;

void Llama(const std::function<void()>& f) {
    if (f) f();
}

int NumeroPrograma(const Contexto& ctx) {
    int n = 0;
    for (char c : ctx.csCodigoPrograma)
        if (c >= '0' && c <= '9') n = n * 10 + (c - '0');
    return n;
}

int Digito(char c) {
    if (c < '0' || c > '9') throw ErrorDeEjecucion(err::TiposNoCoinciden, "No coinciden los tipos", "ImgDigitos");
    return c - '0';
}

// n in decimal with zeros in front up to `ancho` characters.
std::string Rellena(long n, std::size_t ancho) {
    std::string s = std::to_string(n);
    if (s.size() < ancho) s.insert(0, ancho - s.size(), '0');
    return s;
}

std::int16_t Campo16(db::Recordset& rs, std::string_view nombre) { return CInt(rs.Fields(nombre).Value()); }

// The item's scenario selector (Preg.Recurso) where the program's items carry
// one; 0 otherwise and for an empty field.
std::int16_t SelectorDe(db::Recordset& rs, bool conRecurso) {
    if (!conRecurso) return 0;
    const Variant r = rs.Fields("Recurso").Value();
    return r.EsNulo() ? std::int16_t{0} : CInt(r);
}

// The first of the entries that take part in the draw with this category
// (blanks around the name do not count); none when no such entry.
CuotaCategoria* CuotaSorteada(std::vector<CuotaCategoria>& cuotas, const std::string& categoria) {
    for (int j = 0; j < kEntradasSorteadas; ++j) {
        CuotaCategoria& q = cuotas[static_cast<std::size_t>(j)];
        if (categoria == Trim(q.Categoria)) return &q;
    }
    return nullptr;
}

}  // namespace

// ---------------------------------------------------------------- texts ---
std::string MensajeCancelar() {
    return "Está a punto de cancelar este examen.\r\n"
           "Si continúa con esta operación, su resultado se calculará en base a los aciertos obtenidos del total "
           "de preguntas.\r\n\r\n¿Desea cancelar esta prueba?";
}

std::string_view TextoNoResuelto(int iTipo) {
    switch (iTipo) {
        case 1: return kNoResueltoTiempo;
        case 2: return kNoResueltoCancelado;
        case 3: return kNoResueltoAdministrador;
        default: return {};
    }
}

std::string LineaVersionMotor(std::string_view voucher, int blancos) {
    return "Versión " + std::string(kVersion) + "    " + std::string(kFechaVersion) +
           std::string(static_cast<std::size_t>(std::max(blancos, 0)), ' ') + "Voucher: " + std::string(voucher);
}

bool ReglasFlujo::FueraDelSorteo(std::int16_t id) const {
    return std::find(fueraDelSorteo.begin(), fueraDelSorteo.end(), id) != fueraDelSorteo.end();
}

std::string LimpiaMensaje(std::string_view s) {
    std::string a;
    a.reserve(s.size());
    for (char c : s)
        if (c != '\x07' && c != '\'') a += c;
    std::string b;
    b.reserve(a.size());
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i] == '\r' && i + 1 < a.size() && a[i + 1] == '\n') {
            b += "{ENTER}";
            ++i;
        } else {
            b += a[i];
        }
    }
    return Trim(b);
}

std::int16_t ClaveAleatoria(double r) { return static_cast<std::int16_t>(std::floor(r * 10000.0) + 1.0); }

void AsignaCalificadores(ServiciosMotor& s, std::shared_ptr<Calificador> c1, std::shared_ptr<Calificador> c2,
                         std::shared_ptr<Calificador> c3) {
    s.calificadores = {{1, 50, std::move(c1)}, {51, 100, std::move(c2)}, {101, 150, std::move(c3)}};
}

// ------------------------------------------------------------- layout ---
DisposicionBarra CalculaDisposicion(int anchoPx, int altoPx, bool entrenamiento) {
    DisposicionBarra d;
    d.miMargenSuperior = altoPx >= 800 ? 480 : 360;
    d.anchoTwips = forms::Twips(anchoPx);
    const int m = d.miMargenSuperior;
    const auto boton = [](int left, int top) { return CajaTwips{left, top, kAnchoBotonTw, kAltoBotonTw, true}; };
    const auto icono = [](int left, int top) { return CajaTwips{left, top, kLadoIconoTw, kLadoIconoTw, true}; };
    if (entrenamiento) {
        d.ImgReporte = icono(d.anchoTwips - kLadoIconoTw - 400, m);
        d.ImgReloj = icono(d.ImgReporte.left - kLadoIconoTw - 180, m);
    } else {
        d.ImgReporte = icono(0, m);
        d.ImgReporte.visible = false;
        d.ImgReloj = icono(d.anchoTwips - kLadoIconoTw - 400, m);
    }
    d.CmdReset = boton(d.ImgReloj.left - kAnchoBotonTw - 180, m);
    d.CmdNext = boton(d.CmdReset.left - kAnchoBotonTw - 180, m);
    d.LblTam = {d.CmdNext.left, 60, kLblTamAncho, kLblAlto, true};
    const int segunda = m + d.CmdReset.height + 60;
    d.CmdEnd = boton(d.CmdReset.left, segunda);
    d.CmdSkip = boton(d.CmdNext.left, segunda);
    d.ImgEjercicios = icono(d.ImgReloj.left, segunda);
    d.INST = {240, m, d.CmdNext.left - 360, d.CmdNext.height + d.CmdSkip.height, true};
    return d;
}

// ------------------------------------------------------------- window ---
FrmMotordeReactivos::FrmMotordeReactivos(Contexto& ctx, std::shared_ptr<ServiciosMotor> servicios)
    : ctx_(ctx), servicios_(std::move(servicios)) {
    using namespace forms;
    if (!servicios_) servicios_ = std::make_shared<ServiciosMotor>();
    if (!servicios_->host) servicios_->host = std::make_shared<HostSinEditor>();
    if (servicios_->semilla) {
        azar_.seed(*servicios_->semilla);
    } else {
        std::random_device rd;
        azar_.seed((static_cast<std::uint64_t>(rd()) << 32) ^ rd());
    }
    maCuotas.assign(kEntradasCuotas, {});

    Caption = std::string(kFrmMotor);
    Borderless = true;
    TopMost = true;
    ShowInTaskbar = false;
    DragByBackground = false;
    BackColor = RGB(0xEE, 0xF1, 0xF5);
    Picture = ImagenBarra(kImgFondo + NumeroPrograma(ctx_));
    Width = 1024;
    Height = kAltoBarraPx;

    auto& inst = AddControl(CajaTexto("INST", 16, 24, 545, 72));
    inst.FontName = "Arial Narrow";
    inst.FontSize = 12;
    inst.ForeColor = kGrisOscuro;
    inst.BackColor = ColorBlanco;
    inst.WordWrap = true;
    inst.Locked = true;  // the candidate reads the task; clicking it changes the size of its letters
    const int b = Px(kAnchoBotonTw), h = Px(kAltoBotonTw), i = Px(kLadoIconoTw);
    AddControl(BotonImagen("CmdNext", 569, 24, b, h, ImagenBarra(kImgEvaluar), "Evaluar"));
    AddControl(BotonImagen("CmdSkip", 569, 64, b, h, ImagenBarra(kImgDejar), "Dejar para después"));
    AddControl(BotonImagen("CmdReset", 741, 24, b, h, ImagenBarra(kImgReiniciar), "Reiniciar"));
    AddControl(BotonImagen("CmdEnd", 741, 64, b, h, ImagenBarra(kImgCancelar), "Cancelar"));
    AddControl(BotonImagen("ImgReloj", 913, 24, i, i, ImagenBarra(kImgReloj), "Mostrar/Ocultar reloj"));
    AddControl(BotonImagen("ImgEjercicios", 913, 64, i, i, ImagenBarra(kImgEjercicios), "Mostrar/Ocultar Ejercicios"));
    AddControl(BotonImagen("ImgReporte", 961, 24, i, i, ImagenBarra(kImgRevisar), "Revisar resultados..."));
    for (auto [nombre, caption, left, ancho] :
         {std::tuple{"LblTam", kCaptionMinimizar, 569, kLblTamAncho},
          std::tuple{"LblAjustaResolucion", kCaptionAjustaResolucion, 16, kLblAjustaAncho}}) {
        auto& l = AddControl(Etiqueta(nombre, left, 4, Px(ancho), Px(kLblAlto), std::string(caption)));
        l.FontName = "Calibri";
        l.FontSize = 9.75;
    }
    auto& ver = AddControl(Etiqueta("LblVersion", 16, 104, 600, 15));
    // A face with the widths the layout measures by (the line is fitted
    // beside the buttons).
    ver.FontName = "Liberation Sans";
    ver.FontSize = kPuntosVersion;

    AddTimer("Tmr1", 1000, false, [this] { Tmr1_Timer(); });
    AddTimer("TmrAct", 1000, true, [this] { TmrAct_Timer(); });
    AddTimer("TmrUnload", 1000, false, [this] { TmrUnload_Timer(); });

    OnClick("CmdNext", [this] { CmdNext_Click(); });
    OnClick("CmdSkip", [this] { CmdSkip_Click(); });
    OnClick("CmdReset", [this] { CmdReset_Click(); });
    OnClick("CmdEnd", [this] { CmdEnd_Click(); });
    OnClick("ImgReloj", [this] { ImgReloj_Click(); });
    OnClick("ImgEjercicios", [this] { ImgEjercicios_Click(); });
    OnClick("ImgReporte", [this] { ImgReporte_Click(); });
    OnClick("LblTam", [this] { LblTam_Click(); });
    OnClick("LblAjustaResolucion", [this] { LblAjustaResolucion_Click(); });
    OnClick("INST", [this] { INST_Click(); });
}

FrmMotordeReactivos::~FrmMotordeReactivos() = default;

db::Connection& FrmMotordeReactivos::Banco() {
    if (!ctx_.gcnBaseDatos)
        throw ErrorDeEjecucion(err::ObjetoNoEstablecido, "Variable de objeto o bloque With no establecido");
    return *ctx_.gcnBaseDatos;
}

std::shared_ptr<Calificador> FrmMotordeReactivos::CalificadorDe(std::int16_t id) const {
    for (const auto& r : servicios_->calificadores)
        if (id >= r.desde && id <= r.hasta) return r.calificador;
    return nullptr;
}

template <class F>
void FrmMotordeReactivos::Comando(F&& cuerpo) {
    if (terminada_) return;
    ++ocupado_;
    try {
        std::forward<F>(cuerpo)();
    } catch (...) {
        --ocupado_;
        throw;
    }
    --ocupado_;
    // A countdown that ran out while the command ran ends the test now, once.
    if (ocupado_ == 0 && tiempoPendiente_) {
        tiempoPendiente_ = false;
        if (terminada_ || cancelando_) return;
        ctx_.gsProcedimiento = "Tmr1_Timer";
        Protege(ctx_, kObjeto, true, [&] { TiempoAgotado(); });
    }
}

// ------------------------------------------------------ current item ---
void FrmMotordeReactivos::CargaActual(db::Recordset& rs) {
    rs.MoveFirst();
    miNoActual = Campo16(rs, "No");
    miIdActual = Campo16(rs, "ID");
    miIncisosActual = Campo16(rs, "Incisos");
    msArchivoActual = CStr(rs.Fields("Archivo").Value());
    miRecursoActual = SelectorDe(rs, servicios_->flujo.conRecurso);
    Ctl("INST").Text = CStr(rs.Fields("QUEST").Value());
    Inst_SelChange();
}

bool FrmMotordeReactivos::AbreActual(db::Recordset& rs) {
    rs.Open(Ctl("CmdSkip").Visible ? kSqlPendientes : kSqlOmitidas, Banco(), db::adOpenDynamic, db::adLockOptimistic);
    return !rs.Eof();
}

bool FrmMotordeReactivos::AbreEscenarioActual() {
    Host().AbreEscenario(miIdActual, miIncisosActual, msArchivoActual);
    return !terminada_;
}

// The end pass: the items sent to the end come back, none can be sent again.
void FrmMotordeReactivos::EntraEnRondaFinal() {
    ctx_.gbEnRondaFinal = -1;
    Ctl("CmdSkip").Visible = false;
}

void FrmMotordeReactivos::HabilitaReloj() {
    if (!tiempoAgotado_ && !terminada_) Tmr("Tmr1").SetEnabled(true);
}

void FrmMotordeReactivos::OcultaLaterales() {
    if (servicios_->CargaReloj) servicios_->CargaReloj().Hide();
    if (servicios_->CargaEjercicios) servicios_->CargaEjercicios().Hide();
}

void FrmMotordeReactivos::MuestraLaterales() {
    if (servicios_->CargaReloj) servicios_->CargaReloj().Show(forms::vbModeless);
    if (servicios_->CargaEjercicios) servicios_->CargaEjercicios().Show(forms::vbModeless);
}

// ------------------------------------------------------------ load ---
// The program's rules say when the curtain goes and whether the bar is laid
// out before or after the draw.
void FrmMotordeReactivos::Form_Load() {
    ctx_.gsProcedimiento = "Form_Load";
    Host().Conecta(*this);
    const ReglasFlujo& flujo = servicios_->flujo;
    Protege(ctx_, kObjeto, true, [&] {
        if (flujo.cortinaFueraAlCargar) QuitaCortina(ctx_);
        Llama(servicios_->CambiaLlaves);
        Llama(servicios_->InstalaLibrerias);
        if (flujo.disposicionAntesDelSorteo) Presenta();
        Inicio();
        Tmr("Tmr1").SetEnabled(true);
        Tmr("TmrAct").SetEnabled(true);
        MuestraLaterales();
        if (!flujo.disposicionAntesDelSorteo) Presenta();
        if (flujo.cortinaFueraTrasCargar) QuitaCortina(ctx_);
    });
}

// The bar's layout and its version line.
void FrmMotordeReactivos::Presenta() {
    // The version line first: the layout fits it between its neighbours.
    Ctl("LblVersion").Caption = LineaVersionMotor(ctx_.gsVoucher, servicios_->flujo.blancosAntesDelVoucher);
    Interfaz();
}

// ------------------------------------------------------------ host ---
// The host starter, then the wait every new host gets before its scenario
// opens.
void FrmMotordeReactivos::ArrancaHost() {
    Host().AbreAplicacion();
    ctx_.forms.Sleep(kEsperaHostMs);
}

// The host process is terminated; the old host object is let go before or
// after that, or left to be replaced.
void FrmMotordeReactivos::TerminaHost(Liberacion liberacion) {
    if (liberacion == Liberacion::AntesDeTerminar) Host().LiberaAplicacion();
    ctx_.gbCerrandoAplicacion = -1;
    Llama(servicios_->MostrarWindows);
    if (liberacion == Liberacion::TrasTerminar) Host().LiberaAplicacion();
}

// A new host in place of the current one. The commands differ in when the
// old object goes and in the wait before the new one starts; the caller opens
// the scenario.
void FrmMotordeReactivos::ReiniciaHost(Liberacion liberacion, int esperaPreviaMs) {
    TerminaHost(liberacion);
    if (esperaPreviaMs > 0) ctx_.forms.Sleep(esperaPreviaMs);
    ArrancaHost();
}

// ------------------------------------------------------------ draw ---
void FrmMotordeReactivos::Inicio() {
    if (servicios_->flujo.cortinaFueraAlSortear) QuitaCortina(ctx_);
    ctx_.gsProcedimiento = "Inicio";
    Protege(ctx_, kObjeto, false, [&] {
        PonRelojInicial();
        LeeCuotas();
        SorteaPrueba();
        CargaPrimero();
        AbrePrimerHost();
    });
}

// The clock counts up from 0:00 in training and down from 49:59 otherwise.
void FrmMotordeReactivos::PonRelojInicial() {
    if (ctx_.gbEntrenamiento != 0) {
        ctx_.giMinutos = 0;
        ctx_.giSegundos = 0;
    } else {
        ctx_.giMinutos = 49;
        ctx_.giSegundos = 59;
    }
    ctx_.giPreguntasOmitidas = 0;
}

// The quota of each category, doubled in training.
void FrmMotordeReactivos::LeeCuotas() {
    const bool entrenamiento = ctx_.gbEntrenamiento != 0;
    maCuotas.assign(kEntradasCuotas, {});
    db::Recordset rs;
    rs.Open("SELECT * FROM TDF;", Banco(), db::adOpenDynamic, db::adLockOptimistic);
    rs.MoveFirst();
    std::size_t i = 0;
    while (!rs.Eof()) {
        if (i >= maCuotas.size())
            throw ErrorDeEjecucion(err::SubindiceFueraDeRango, "El subíndice está fuera del intervalo");
        maCuotas[i].Categoria = CStr(rs.Fields("Categoria").Value());
        const double ap = CDbl(rs.Fields("Apariciones").Value());
        maCuotas[i].Apariciones = CIntDe(entrenamiento ? ap * 2 : ap);
        maCuotas[i].usados = 0;
        ++i;
        rs.MoveNext();
    }
    rs.Close();
}

// New keys and the draw, stored together.
void FrmMotordeReactivos::SorteaPrueba() {
    db::Connection& cn = Banco();
    cn.BeginTrans();
    try {
        DaClavesNuevas(cn);
        EligeReactivos(cn);
        cn.CommitTrans();
    } catch (...) {
        try {
            cn.RollbackTrans();
        } catch (const std::exception&) {
        }
        throw;
    }
}

// Every item gets a random position key and starts not drawn and not done.
void FrmMotordeReactivos::DaClavesNuevas(db::Connection& cn) {
    std::uniform_real_distribution<double> r(0.0, 1.0);
    db::Recordset rs;
    rs.Open("SELECT Preg.* FROM Preg;", cn, db::adOpenDynamic, db::adLockOptimistic);
    while (!rs.Eof()) {
        rs.Fields("No") = Variant(static_cast<int>(ClaveAleatoria(r(azar_))));
        rs.Fields("Aciertos") = Variant(0);
        rs.Fields("Cont") = Variant(0);
        rs.Fields("Ini") = Variant(0);
        rs.Update();
        rs.MoveNext();
    }
    rs.Close();
}

// In key order, an item whose category still has quota is drawn and numbered
// 1, 2, ...; the items the program keeps out of every draw, and those whose
// scenario document it does not carry, are passed over.
void FrmMotordeReactivos::EligeReactivos(db::Connection& cn) {
    db::Recordset rs;
    rs.Open("SELECT Preg.* FROM Preg ORDER BY Preg.[NO];", cn, db::adOpenDynamic, db::adLockOptimistic);
    std::int16_t n = 1;
    while (!rs.Eof()) {
        const Variant categoria = rs.Fields("categoria").Value();
        CuotaCategoria* q = categoria.EsNulo() ? nullptr : CuotaSorteada(maCuotas, Trim(CStr(categoria)));
        if (q != nullptr && q->usados < q->Apariciones && Sorteable(rs)) {
            ++q->usados;
            rs.Fields("ini") = Variant(1);
            rs.Fields("No") = Variant(static_cast<int>(n));
            rs.Update();
            n = Entero16(static_cast<long long>(n) + 1);
        }
        rs.MoveNext();
    }
    rs.Close();
}

bool FrmMotordeReactivos::Sorteable(db::Recordset& rs) const {
    const std::int16_t id = Campo16(rs, "ID");
    const ReglasFlujo& f = servicios_->flujo;
    if (f.FueraDelSorteo(id)) return false;
    for (const auto& r : servicios_->calificadores)
        if (id >= r.desde && id <= r.hasta && r.calificador && !r.calificador->TieneReactivo(id)) return false;
    return !f.soloConEscenario ||
           LlevaEscenario(ctx_.escenarios, id, SelectorDe(rs, f.conRecurso), CStr(rs.Fields("Archivo").Value()));
}

void FrmMotordeReactivos::CargaPrimero() {
    db::Recordset rs;
    rs.Open("SELECT Preg.* FROM Preg WHERE Ini=1 ORDER BY Preg.[NO];", Banco(), db::adOpenDynamic,
            db::adLockOptimistic);
    CargaActual(rs);
    rs.Close();
}

void FrmMotordeReactivos::AbrePrimerHost() {
    tiempos::Paso paso("primero");
    tiempos::Fase total("total");
    Llama(servicios_->MSOPolicies);
    {
        tiempos::Fase f("arranque_y_esperas");
        ArrancaHost();
    }
    tiempos::Fase f("escenario");
    AbreEscenarioActual();
}

// -------------------------------------------------------- evaluate ---
void FrmMotordeReactivos::CmdNext_Click() {
    Comando([&] {
        ctx_.gsProcedimiento = "CmdNext_Click";
        const bool hecho = Protege(ctx_, kObjeto, true, [&] { Evalua(); });
        // A failure must not leave the clock standing (free time).
        if (!hecho) HabilitaReloj();
    });
}

void FrmMotordeReactivos::Evalua() {
    tiempos::Paso paso("evaluar");
    tiempos::Fase total("total");
    DetieneParaEvaluar();
    {
        tiempos::Fase f("presente");
        if (!HostPresenteOReabre()) return;
    }
    {
        tiempos::Fase f("valida");
        if (!EscenarioACalificar()) return;
    }
    db::Recordset rs;
    if (!CargaEnPantalla(rs)) return;
    {
        tiempos::Fase f("calificacion");
        CalificaActual(rs);
    }
    {
        tiempos::Fase f("cierre");
        if (!MarcaEvaluado(rs) || !SigueTrasEvaluar()) return;
    }
    {
        tiempos::Fase f("reinicio_y_esperas");
        ReiniciaHost(Liberacion::AntesDeTerminar, kEsperaHostMs);
    }
    tiempos::Fase f("escenario");
    AbreSiguiente();
}

// The clock stands while the host works.
void FrmMotordeReactivos::DetieneParaEvaluar() {
    if (servicios_->flujo.cortinaAlEvaluar) MuestraCortina(ctx_);
    Tmr("Tmr1").SetEnabled(false);
    Host().AjustaEspera();
}

// The host is gone: reopen the item, grade nothing.
bool FrmMotordeReactivos::HostPresenteOReabre() {
    if (!servicios_->IsAppLoad || servicios_->IsAppLoad()) return true;
    Host().AbreAplicacion();
    AbreEscenarioActual();
    HabilitaReloj();
    return false;
}

// No scenario to grade: the clock runs on, nothing is graded.
bool FrmMotordeReactivos::EscenarioACalificar() {
    if (Host().HayAplicacion()) Host().MuestraAplicacion();
    if (!Host().ValidaEscenario(miIdActual, miIncisosActual, msArchivoActual)) {
        HabilitaReloj();
        return false;
    }
    return !terminada_;
}

// The item on screen is the one graded, also when it is the last item the
// candidate tried to send to the end (still pending while the end pass has
// begun). No item left: the test ends.
bool FrmMotordeReactivos::CargaEnPantalla(db::Recordset& rs) {
    bool hay = false;
    if (miIdActual != 0) {
        rs.Open("SELECT * From preg WHERE ID=? And Ini=1 And (Cont=0 Or Cont=2) ORDER BY preg.No;",
                {Variant(static_cast<int>(miIdActual))}, Banco(), db::adOpenDynamic, db::adLockOptimistic);
        hay = !rs.Eof();
        if (!hay) rs.Close();
    }
    if (!hay) hay = AbreActual(rs);
    if (!hay) {
        FinDePrueba(1);
        return false;
    }
    CargaActual(rs);
    return true;
}

// The grader of the item's range writes its rows; the score goes to the row.
void FrmMotordeReactivos::CalificaActual(db::Recordset& rs) {
    auto c = CalificadorDe(miIdActual);
    if (!c) return;
    std::int16_t idQ = miIdActual;
    std::int16_t numIn = miIncisosActual;
    std::int16_t cntPal = Entero16(ctx_.giNumReactivos);
    std::string sNE = msArchivoActual;
    const std::int16_t puntos = c->CalificaReactivo(*this, idQ, numIn, cntPal, sNE);
    rs.Fields("Aciertos") = Variant(static_cast<int>(puntos));
}

bool FrmMotordeReactivos::MarcaEvaluado(db::Recordset& rs) {
    if (terminada_) return false;
    Host().CierraEscenario();
    if (terminada_) return false;
    rs.Fields("Cont") = Variant(1);
    rs.Update();
    rs.Close();
    return true;
}

// After the test's last number the end pass begins; each item sent to the end
// takes one more evaluation, and with none left the test ends.
bool FrmMotordeReactivos::SigueTrasEvaluar() {
    if (ctx_.gbEnRondaFinal == 0 && miNoActual < ctx_.giNumReactivos) {
        HabilitaReloj();
        return true;
    }
    EntraEnRondaFinal();
    if (ctx_.giPreguntasOmitidas > 0) {
        --ctx_.giPreguntasOmitidas;
        return true;
    }
    FinDePrueba(1);
    return false;
}

void FrmMotordeReactivos::AbreSiguiente() {
    db::Recordset sig;
    if (!AbreActual(sig)) {
        FinDePrueba(1);
        return;
    }
    CargaActual(sig);
    sig.Close();
    if (!AbreEscenarioActual()) return;
    HabilitaReloj();
    if (servicios_->flujo.cortinaFueraTrasEvaluar) QuitaCortina(ctx_);
}

// ---------------------------------------- send to the end, restart ---
// With the side windows hidden, asks `texto` (Yes / No) under `titulo`.
// None: the test ended while the box was open.
std::optional<bool> FrmMotordeReactivos::Confirma(std::string_view texto, std::string_view titulo) {
    OcultaLaterales();
    const int r = ctx_.forms.MsgBox(texto, forms::vbYesNo | forms::vbInformation, titulo);
    if (terminada_) return std::nullopt;
    return r == forms::vbYes;
}

// The side windows come back and the counters run again.
void FrmMotordeReactivos::VuelveALaBarra() {
    MuestraLaterales();
    Tmr("TmrAct").SetEnabled(true);
}

void FrmMotordeReactivos::CmdSkip_Click() {
    Comando([&] {
        ctx_.gsProcedimiento = "CmdSkip";
        Protege(ctx_, kObjeto, true, [&] {
            const std::optional<bool> si = Confirma(kMensajeOmitir, kTituloRestablecer);
            if (!si || (*si && !EnviaAlFinal())) return;
            VuelveALaBarra();
        });
    });
}

// The clock keeps running throughout.
bool FrmMotordeReactivos::EnviaAlFinal() {
    MuestraCortina(ctx_);
    MarcaEnviado();
    if (!CargaTrasEnviar()) return false;
    ++ctx_.giPreguntasOmitidas;
    ReiniciaHost(Liberacion::AlReemplazar, 0);
    return TerminaDeReabrir();
}

// The first pending item goes to the end, unless it is the test's last
// number (or there is none): then the end pass begins and nothing is marked.
void FrmMotordeReactivos::MarcaEnviado() {
    db::Recordset rs;
    rs.Open(kSqlPendientes, Banco(), db::adOpenDynamic, db::adLockOptimistic);
    if (rs.Eof() || Campo16(rs, "No") == ctx_.giNumReactivos) {
        EntraEnRondaFinal();
    } else {
        rs.Fields("Cont") = Variant(2);
        rs.Update();
    }
    rs.Close();
}

// The next pending item; none left: the end pass begins with the first item
// sent to the end, and with none of those either the test ends.
bool FrmMotordeReactivos::CargaTrasEnviar() {
    db::Connection& cn = Banco();
    db::Recordset rs;
    rs.Open(kSqlPendientes, cn, db::adOpenDynamic, db::adLockOptimistic);
    if (!rs.Eof()) {
        CargaActual(rs);
    } else {
        EntraEnRondaFinal();
        rs.Close();
        rs.Open(kSqlOmitidas, cn, db::adOpenDynamic, db::adLockOptimistic);
        if (rs.Eof()) {
            FinDePrueba(1);
            return false;
        }
        CargaActual(rs);
    }
    rs.Close();
    return true;
}

void FrmMotordeReactivos::CmdReset_Click() {
    Comando([&] {
        ctx_.gsProcedimiento = "Cmd_Reset";
        Protege(ctx_, kObjeto, true, [&] {
            const std::optional<bool> si = Confirma(kMensajeReiniciar, kTituloRestablecer);
            if (!si || (*si && !ReabreActual())) return;
            VuelveALaBarra();
        });
    });
}

// The same item afresh in a new host; no row or counter changes and the
// clock keeps running.
bool FrmMotordeReactivos::ReabreActual() {
    MuestraCortina(ctx_);
    if (servicios_->flujo.reinicioCierraDocumentos) Host().CierraEscenario();
    ReiniciaHost(Liberacion::TrasTerminar, 0);
    return TerminaDeReabrir();
}

// The current item opens in the new host and the curtain goes.
bool FrmMotordeReactivos::TerminaDeReabrir() {
    if (!AbreEscenarioActual()) return false;
    QuitaCortina(ctx_);
    return true;
}

// ----------------------------------------------------------- cancel ---
void FrmMotordeReactivos::CmdEnd_Click() {
    Comando([&] {
        ctx_.gsProcedimiento = "CmdEnd_Click";
        Protege(ctx_, kObjeto, true, [&] {
            const std::optional<bool> si = Confirma(MensajeCancelar(), kTituloProducto);
            if (!si) return;
            if (*si) Cancela();
            else MuestraLaterales();
        });
    });
}

// The test ends at TmrUnload's tick; the side windows stay hidden and the
// clock keeps running until then.
void FrmMotordeReactivos::Cancela() {
    MuestraCortina(ctx_);
    ctx_.forms.Sleep(1000);
    cancelando_ = true;
    Tmr("TmrUnload").SetEnabled(true);
}

void FrmMotordeReactivos::TmrUnload_Timer() {
    const auto paso = [](auto&& f) {
        try {
            f();
        } catch (const std::exception&) {
        }
    };
    paso([&] { Tmr("TmrUnload").SetEnabled(false); });
    if (terminada_) return;
    if (servicios_->flujo.cancelacionCierraDocumentos) paso([&] { Host().CierraEscenario(); });
    paso([&] {
        if (Host().HayAplicacion()) Host().SalAplicacion();
    });
    paso([&] { FinDePrueba(2); });
}

// ------------------------------------------------------ end of test ---
void FrmMotordeReactivos::FinDePrueba(int iTipo) {
    if (terminada_) return;
    terminada_ = true;
    Tmr("Tmr1").SetEnabled(false);
    Tmr("TmrAct").SetEnabled(false);
    Tmr("TmrUnload").SetEnabled(false);
    Finaliza(iTipo);
    Saliendo(false);
}

void FrmMotordeReactivos::Saliendo(bool bandera) {
    (void)bandera;
    ctx_.gsProcedimiento = "Saliendo";
    Protege(ctx_, kObjeto, false, [&] {
        DevuelveEquipo();
        App().Unload(*this, forms::vbFormCode);
        Llama(servicios_->MuestraResultados);
    });
}

// The computer as it was before the test: registry and policies restored,
// the taskbar back, the host ended.
void FrmMotordeReactivos::DevuelveEquipo() {
    Llama(servicios_->RegresaLlaves);
    Llama(servicios_->EliminaPoliticas);
    if (servicios_->BarraDeTareas) servicios_->BarraDeTareas(true);
    TerminaHost(Liberacion::TrasTerminar);
}

// The window is closed from outside the program (by the candidate, the end
// of the desktop session or a termination): the test ends here, with its
// result rows, backup and restored settings written before the question
// bank is closed. No results window follows: the program is going away.
void FrmMotordeReactivos::FinPorCierre(int reason) {
    if (terminada_) return;
    terminada_ = true;
    for (const char* t : {"Tmr1", "TmrAct", "TmrUnload"}) Tmr(t).SetEnabled(false);
    Finaliza(reason == forms::vbFormControlMenu ? 2 : 3);
    GeneraRespaldo(ctx_);
    ctx_.gsProcedimiento = "Saliendo";
    Protege(ctx_, kObjeto, false, [&] {
        DevuelveEquipo();
        for (std::string_view v : {kFrmReloj, kFrmEjercicios})
            if (forms::Form* f = App().Find(v)) App().Unload(*f, forms::vbFormCode);
    });
}

void FrmMotordeReactivos::Form_QueryUnload(int& cancel, int reason) {
    (void)cancel;
    if (reason != forms::vbFormCode) FinPorCierre(reason);
    RegistraSalida(ctx_, Name(), static_cast<std::int16_t>(reason));
    if (reason == forms::vbFormControlMenu) {
        // Closed by the candidate with nothing else on screen: the run is over.
        for (forms::Form* f : App().Loaded())
            if (f != this && f->Visible()) return;
        App().End();
    }
}

// ------------------------------------------------------ result rows ---
void FrmMotordeReactivos::GuardarResultados(std::int16_t iIdPregunta, std::int16_t iInciso, std::string& sResultado) {
    const auto registra = [&](double numero, std::string_view texto) {
        ManejaError(ctx_, numero, texto, kObjeto, "GuardarResultados", kEstiloInformacion, kTipoFalla, false);
    };
    try {
        db::Recordset rs;
        rs.Open("SELECT * FROM Res;", Banco(), db::adOpenDynamic, db::adLockOptimistic);
        rs.AddNew();
        rs.Fields("IdExamen") = Variant(ctx_.gsVoucher);
        rs.Fields("IdPregunta") = Variant(static_cast<int>(iIdPregunta));
        rs.Fields("Fecha") = Variant(TextoDeFecha(ctx_.forms.Now().Serial()));
        rs.Fields("Inciso") = Variant(static_cast<int>(iInciso));
        rs.Fields("App_Ide") = Variant(ctx_.csCodigoPrograma);
        rs.Fields("Resultado") = Variant(LimpiaMensaje(sResultado));
        ObtenerDetalles(iIdPregunta, iInciso);
        rs.Fields("Categoria") = Variant(gsCategoriaDet);
        rs.Fields("SubCategoria") = Variant(gsTemaDet);
        rs.Fields("Status") = Variant(sResultado.empty() ? "Correcto" : "Incorrecto");
        rs.Update();
        rs.Close();
    } catch (const ErrorDeEjecucion& e) {
        registra(static_cast<double>(e.Numero()), e.Descripcion());
    } catch (const std::exception& e) {
        registra(static_cast<double>(kErrorNoIdentificado), e.what());
    }
}

void FrmMotordeReactivos::ObtenerDetalles(std::int16_t IdQ, std::int16_t nIn) {
    ctx_.gsProcedimiento = "ObtenerDetalles";
    Protege(ctx_, kObjeto, false, [&] {
        db::Recordset rs;
        rs.Open("SELECT * FROM DET  where  IdPregunta=? and Inciso=?;",
                {Variant(static_cast<int>(IdQ)), Variant(static_cast<int>(nIn))}, Banco(), db::adOpenDynamic,
                db::adLockOptimistic);
        gsCategoriaDet = CStr(rs.Fields("Categoria").Value());
        gsTemaDet = CStr(rs.Fields("Tema").Value());
        rs.Close();
    });
}

void FrmMotordeReactivos::Finaliza(int iTipo) {
    ctx_.gsProcedimiento = "Finaliza";
    Protege(ctx_, kObjeto, false, [&] {
        const std::string texto(TextoNoResuelto(iTipo));
        db::Recordset rs;
        rs.Open(kSqlNoHechas, Banco(), db::adOpenDynamic, db::adLockOptimistic);
        while (!rs.Eof()) {
            const std::int16_t id = Campo16(rs, "ID");
            const std::int16_t incisos = Campo16(rs, "Incisos");
            for (std::int16_t i = 1; i <= incisos; ++i) {
                std::string t = texto;
                GuardarResultados(id, i, t);
            }
            rs.MoveNext();
        }
        rs.Close();
    });
}

// ----------------------------------------------------------- clocks ---
void FrmMotordeReactivos::PonDigito(std::string_view ventana, std::string_view slot, int digito) {
    forms::Form* f = App().Find(ventana);
    if (f == nullptr) return;
    f->Ctl(slot).Picture = f->Ctl("ImgDigitos", digito).Picture;
}

void FrmMotordeReactivos::EscribeReloj(int minutos, int segundos) {
    const std::string m = Rellena(minutos, 3);
    const std::string s = Rellena(segundos, 2);
    ctx_.gsTiempo = m + ":" + s;
    PonDigito(kFrmReloj, "ImgMinCen", Digito(m.front()));
    PonDigito(kFrmReloj, "ImgMinDec", Digito(m[1]));
    PonDigito(kFrmReloj, "ImgMinUni", Digito(m.back()));
    PonDigito(kFrmReloj, "ImgSecDec", Digito(s.front()));
    PonDigito(kFrmReloj, "ImgSecUni", Digito(s.back()));
}

void FrmMotordeReactivos::Tmr1_Timer() {
    ctx_.gsProcedimiento = "Tmr1_Timer";
    Protege(ctx_, kObjeto, true, [&] {
        if (ctx_.gbEntrenamiento != 0) AvanzaCronometro();
        else DescuentaReloj();
    });
}

// Training: the clock counts up and shows the time before the tick.
void FrmMotordeReactivos::AvanzaCronometro() {
    int& m = ctx_.giMinutos;
    int& s = ctx_.giSegundos;
    if (s == 60) {
        s = 0;
        ++m;
    }
    const int vm = m, vs = s;
    ++s;
    EscribeReloj(vm, vs);
}

// The countdown; at 0:00 the time is over.
void FrmMotordeReactivos::DescuentaReloj() {
    int& m = ctx_.giMinutos;
    int& s = ctx_.giSegundos;
    if (s == -1) {
        s = 59;
        --m;
    }
    const int vm = m, vs = s;
    --s;
    if (m != 0 || s != 0) {
        EscribeReloj(vm, vs);
        return;
    }
    tiempoAgotado_ = true;
    Tmr("Tmr1").SetEnabled(false);
    // Inside a command (a confirmation box, an evaluation) the test ends once
    // that command is done; a confirmed cancel ends it anyway.
    if (ocupado_ > 0) {
        tiempoPendiente_ = true;
        return;
    }
    if (cancelando_ || terminada_) return;
    TiempoAgotado();
}

void FrmMotordeReactivos::TiempoAgotado() {
    ++ocupado_;
    struct Baja {
        int& n;
        ~Baja() { --n; }
    } baja{ocupado_};
    Tmr("Tmr1").SetEnabled(false);
    PonDigito(kFrmReloj, "ImgSecUni", 0);
    for (std::string_view v : {kFrmReloj, kFrmEjercicios})
        if (forms::Form* f = App().Find(v)) App().Unload(*f, forms::vbFormCode);
    Tmr("TmrAct").SetEnabled(false);
    ctx_.forms.MsgBox(kMensajeTiempoAgotado, forms::vbOKOnly, "");
    if (terminada_) return;
    MuestraCortina(ctx_);
    FinDePrueba(1);
}

void FrmMotordeReactivos::TmrAct_Timer() {
    ctx_.gsProcedimiento = "TmrAct_Timer";
    // A failing count is logged without a box (one every second otherwise).
    Protege(ctx_, kObjeto, false, [&] {
        const auto cuenta = [&](std::string_view sql) {
            db::Recordset rs;
            rs.Open(sql, Banco(), db::adOpenDynamic, db::adLockOptimistic);
            std::string t = CStr(rs.Fields("Total").Value());
            rs.Close();
            if (t.size() < 2) t.insert(0, "0");
            return t;
        };
        const std::string restantes = cuenta(kSqlRestantes);
        const std::string evaluadas = cuenta(kSqlEvaluadas);
        const std::string enviadas = cuenta(kSqlEnviadas);
        PonDigito(kFrmEjercicios, "ImgResuDec", Digito(evaluadas.front()));
        PonDigito(kFrmEjercicios, "ImgResuUni", Digito(evaluadas.back()));
        PonDigito(kFrmEjercicios, "ImgRestDec", Digito(restantes.front()));
        PonDigito(kFrmEjercicios, "ImgRestUni", Digito(restantes.back()));
        PonDigito(kFrmEjercicios, "ImgOmiDec", Digito(enviadas.front()));
        PonDigito(kFrmEjercicios, "ImgOmiUni", Digito(enviadas.back()));
    });
}

// -------------------------------------------------------------- bar ---
void FrmMotordeReactivos::ColocaBarra(int y) {
    TopMost = true;
    Move(0, y, ctx_.giAnchoPantalla, kAltoBarraPx);
}

void FrmMotordeReactivos::AplicaDisposicion() {
    const auto aplica = [&](const char* nombre, const CajaTwips& c) {
        forms::Control& k = Ctl(nombre);
        k.Left = forms::Px(c.left);
        k.Top = forms::Px(c.top);
        k.Width = forms::Px(c.width);
        k.Height = forms::Px(c.height);
        k.Visible = c.visible;
    };
    const DisposicionBarra& d = disposicion_;
    aplica("ImgReporte", d.ImgReporte);
    aplica("ImgReloj", d.ImgReloj);
    aplica("CmdReset", d.CmdReset);
    aplica("CmdNext", d.CmdNext);
    forms::Control& tam = Ctl("LblTam");
    tam.Left = forms::Px(d.LblTam.left);
    tam.Top = forms::Px(d.LblTam.top);
    forms::Control& fin = Ctl("CmdEnd");
    fin.Left = forms::Px(d.CmdEnd.left);
    fin.Top = forms::Px(d.CmdEnd.top);
    forms::Control& omitir = Ctl("CmdSkip");  // its visibility tells the passes apart: left alone
    omitir.Left = forms::Px(d.CmdSkip.left);
    omitir.Top = forms::Px(d.CmdSkip.top);
    aplica("ImgEjercicios", d.ImgEjercicios);
    aplica("INST", d.INST);
    // The task text takes the bar's height down to its lower edge, so that a
    // long task reads whole on a narrow screen; the version line moves to the
    // top row, between the resolution label and the buttons, shrunk to fit.
    forms::Control& inst = Ctl("INST");
    inst.Height = kAltoBarraPx - inst.Top - kMargenInferiorPx;
    const forms::Control& ajusta = Ctl("LblAjustaResolucion");
    forms::Control& ver = Ctl("LblVersion");
    ver.Left = ajusta.Left + ajusta.Width + kMargenInferiorPx * 4;
    ver.Top = ajusta.Top;
    ver.Width = std::max(1, forms::Px(d.CmdNext.left) - ver.Left - kMargenInferiorPx * 2);
    ver.Height = ajusta.Height;
    forms::AjustaTextoAlControl(ver, kPuntosVersion, 6);
}

void FrmMotordeReactivos::Interfaz() {
    ctx_.gsProcedimiento = "Interfaz";
    Protege(ctx_, kObjeto, false, [&] {
        if (servicios_->BarraDeTareas) servicios_->BarraDeTareas(false);
        disposicion_ = CalculaDisposicion(ctx_.giAnchoPantalla, ctx_.giAltoPantalla, ctx_.gbEntrenamiento != 0);
        miMargenSuperior = static_cast<std::int16_t>(disposicion_.miMargenSuperior);
        ColocaBarra(ctx_.giAltoPantalla - kAltoBarraPx);
        AplicaDisposicion();
    });
}

void FrmMotordeReactivos::LblTam_Click() {
    ctx_.gsProcedimiento = "LblTam_Click";
    Protege(ctx_, kObjeto, false, [&] {
        forms::Control& l = Ctl("LblTam");
        if (l.Caption != kCaptionMinimizar) {
            l.Caption = std::string(kCaptionMinimizar);
            ColocaBarra(ctx_.giAltoPantalla - kAltoBarraPx);
        } else {
            l.Caption = std::string(kCaptionMaximizar);
            ColocaBarra(CIntDe(ctx_.giAltoPantalla * 0.89));
        }
        // The editor takes the room the bar gives up, and gives it back.
        ColocaEditor();
    });
}

void FrmMotordeReactivos::LblAjustaResolucion_Click() {
    ctx_.gsProcedimiento = "LblAjustaResolucion_Click";
    Protege(ctx_, kObjeto, false, [&] {
        ValidaResolucion(ctx_);
        Interfaz();
        ColocaEditor();
    });
}

std::optional<AreaPantalla> FrmMotordeReactivos::AreaEditor() {
    // Before the bar has its place, where it will be docked.
    return AreaDelEditor(ctx_.giAnchoPantalla, Top > 0 ? Top : ctx_.giAltoPantalla - kAltoBarraPx);
}

void FrmMotordeReactivos::ColocaEditor() {
    const AreaPantalla a = *AreaEditor();
    Host().ColocaVentana(a.x, a.y, a.ancho, a.alto);
}

void FrmMotordeReactivos::INST_Click() {
    ctx_.gsProcedimiento = "Inst_Click";
    Protege(ctx_, kObjeto, true, [&] { CambiaTamanoLetra(Ctl("INST")); });
}

void FrmMotordeReactivos::Inst_SelChange() { ctx_.gsProcedimiento = "Inst_SelChange"; }

void FrmMotordeReactivos::ImgReloj_Click() {
    if (!servicios_->CargaReloj) return;
    forms::Form& f = servicios_->CargaReloj();
    if (f.Visible()) f.Hide();
    else f.Show(forms::vbModeless);
}

void FrmMotordeReactivos::ImgEjercicios_Click() {
    if (!servicios_->CargaEjercicios) return;
    forms::Form& f = servicios_->CargaEjercicios();
    if (f.Visible()) f.Hide();
    else f.Show(forms::vbModeless);
}

void FrmMotordeReactivos::ImgReporte_Click() {
    ctx_.gsProcedimiento = "ImgReporte_Click";
    Protege(ctx_, kObjeto, false, [&] { Llama(servicios_->MuestraRevision); });
}

// ------------------------------------------------------------ install ---
void InstalaMotor(Contexto& ctx, std::shared_ptr<ServiciosMotor> servicios) {
    ctx.MuestraMotor = [&ctx, servicios] {
        ctx.forms.Get<FrmMotordeReactivos>(kFrmMotor, ctx, servicios).Show(forms::vbModeless);
    };
}

}  // namespace tervoxa::motor
