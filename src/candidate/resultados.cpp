/*
 * Closes a test in two stages and then waits for the candidate. Form_Load does the housekeeping,
 * counts the rows of Res and starts Tmr1; the tick reads the rows again, works out the score,
 * stores it in the context and logs it. The certificate takes its row count from the first stage
 * and its score from the second, so the buttons stay hidden until the tick. Both stages need the
 * database open, and CmdEnd_Click is what closes it.
 */
#include "candidate/resultados.hpp"

#include <charconv>

#include "candidate/reloj.hpp"
#include "core/archivos_programa.hpp"
#include "core/historial.hpp"
#include "core/sistema.hpp"
#include "lockdown/politicas.hpp"
#include "platform/db/db.hpp"
#include "runtime/cadenas.hpp"
#include "runtime/conversion.hpp"

namespace tervoxa::candidato {

namespace {

constexpr std::string_view kObjeto = "FrmResultados";
constexpr std::uint32_t kGrisClaro = forms::RGB(0xE0, 0xE0, 0xE0);  // &HE0E0E0

db::Connection& Conexion(Contexto& ctx) {
    // Turns a missing connection into a runtime error instead of dereferencing a null pointer.
    if (!ctx.gcnBaseDatos)
        throw ErrorDeEjecucion(err::ObjetoNoEstablecido, "Variable de objeto o bloque With no establecido");
    return *ctx.gcnBaseDatos;
}

// A count kept in a 16-bit variable.
std::int16_t Cuenta16(long n) {
    // 32767 is the largest value 16 bits hold with a sign; a count of 32768 raises the overflow
    // error rather than turning negative.
    if (n > 32767) throw ErrorDeEjecucion(err::Desbordamiento, "Desbordamiento");
    return static_cast<std::int16_t>(n);
}

// The program code read as a number ("002" -> 2).
std::int16_t NumeroDePrograma(const Contexto& ctx) {
    // Stays 0 when the code does not start with a number, because from_chars leaves its target
    // alone on failure. Reading stops at the first character that is no digit, so "12X" gives 12.
    int n = 0;
    const std::string& c = ctx.csCodigoPrograma;
    std::from_chars(c.data(), c.data() + c.size(), n);
    return static_cast<std::int16_t>(n);
}

}  // namespace

std::int16_t CalculaPuntaje(long correctos, long total) {
    // Guards the division below against an empty test. With 17 correct out of 30, 17000 / 30 gives
    // 566; the widening to long long comes before the multiplication, so the product does not
    // overflow a 32-bit long.
    if (total <= 0) return 0;
    // Int(correctos / total * 1000): whole-number arithmetic gives the exact
    // whole part, where the floating quotient may land a hair below it.
    return static_cast<std::int16_t>((static_cast<long long>(correctos) * 1000) / total);
}

std::string_view MensajeDePuntaje(int puntaje) {
    return puntaje >= kPuntajeAprobatorio ? kMensajeAprobado : kMensajeReprobado;
}

std::string TiempoDeHistorial(int minutos, int segundos) {
    // 5 minutes and 7 seconds give "5:7".
    return std::to_string(minutos) + ":" + std::to_string(segundos);
}

void RegresaLlavesDeUsuario(Contexto& ctx) {
    // The callback passes errors reported by the lockdown code to the program's own ManejaError.
    // It holds `ctx` by reference, which is enough because `e` lives only for this call.
    bloqueo::Entorno e{ctx.Reg(), ctx.gsProcedimiento,
                       [&ctx](long numero, std::string_view texto, std::string_view objeto, std::string_view rutina,
                              std::int16_t estilo, std::int16_t tipo, bool mostrar) {
                           ManejaError(ctx, static_cast<double>(numero), texto, objeto, rutina, estilo, tipo, mostrar);
                       },
                       nullptr, nullptr};
    bloqueo::RegresaLlaves(e, ctx.csNombreAplicacion, NombreSistemaOperativo());
}

FrmResultados::FrmResultados(Contexto& ctx)
    : VentanaCandidato(ctx, Diseno{std::string(kObjeto), forms::ColorCian, 740, 476, true, true,
                                   Imagen("resultados_fondo"), Imagen("icono_tervoxa")}) {
    using forms::Alineacion;
    // Both buttons wait for the tick: before it there is no score for a certificate.
    AgregaBoton(*this, "CmdGen", 374, 40, 272, 41, "boton_generar_pdf", "Generar informe en PDF").Visible = false;
    AgregaBoton(*this, "CmdEnd", 664, 24, 13, 13, "boton_cerrar", "Cerrar").Visible = false;
    AgregaEtiqueta(*this, "Label1", 376, 120, 269, 20, "Microsoft Office 2010", 12, Alineacion::Centro);
    auto& tema = AgregaEtiqueta(*this, "LblTema", 376, 154, 269, 50, std::string(kTemaEnviando), 12, Alineacion::Centro);
    tema.WordWrap = true;
    tema.FontBold = true;
    auto& pun = AgregaEtiqueta(*this, "LblPun", 376, 256, 269, 20, "Puntuación:", 12, Alineacion::Centro);
    pun.Visible = false;
    pun.FontBold = true;
    auto& msg = AgregaEtiqueta(*this, "Lblmsg", 376, 288, 269, 74, "", 12, Alineacion::Centro);
    msg.WordWrap = true;
    msg.Visible = false;
    auto& ver = AgregaEtiqueta(*this, "LblVersion", 40, 389, 664, 15, "Versión", 8);
    ver.ForeColor = kGrisClaro;
    // Never made visible here: it only holds the picture that CmdGen_Click passes to the
    // certificate.
    auto& logo = AddControl(forms::Imagen("LOGO", 0, 0, 682, 248, std::string(constancia::kLogoConstancia)));
    logo.Visible = false;

    AddTimer("Tmr1", 100, false, [this] { Tmr1_Timer(); });
    OnClick("CmdEnd", [this] { CmdEnd_Click(); });
    OnClick("CmdGen", [this] { CmdGen_Click(); });
}

void FrmResultados::Form_Load() {
    Centra();
    Rutina("Form_Load", [&] {
        LimpiaCarpetasPersonales(ctx_);
        GeneraRespaldo(ctx_);
        RegresaLlavesDeUsuario(ctx_);
        // Find, unlike Get, does not load a window that is absent, so a clock or counter window
        // that was not open is simply skipped.
        if (forms::Form* f = App().Find(kFrmReloj)) App().Unload(*f, forms::vbFormCode);
        if (forms::Form* f = App().Find(kFrmEjercicios)) App().Unload(*f, forms::vbFormCode);
        App().Sleep(1000);

        db::Recordset rs;
        rs.Open("SELECT * FROM Res;", Conexion(ctx_), db::adOpenDynamic, db::adLockOptimistic);
        long n = 0;
        iTotalRes_ = 0;
        while (!rs.Eof()) {
            // Counted in a long and narrowed row by row, so the first row beyond the 16-bit range
            // raises the error.
            iTotalRes_ = Cuenta16(++n);
            rs.MoveNext();
        }
        if (rs.State() != db::adStateClosed) rs.Close();

        // Started only once the rows are counted and the recordset is closed; if the count throws,
        // this line is not reached and no score step follows.
        Tmr("Tmr1").SetEnabled(true);
        Ctl("Label1").Caption = LineaAplicacion(ctx_);
        Ctl("LblVersion").Caption = LineaVersionLarga(ctx_);
    });
}

void FrmResultados::Tmr1_Timer() {
    Rutina("Tmr1_Timer", [&] {
        // Stopped first so that the step runs once; a second tick would append another score to
        // LblPun and another history line.
        Tmr("Tmr1").SetEnabled(false);
        Ctl("LblTema").Caption = std::string(kTemaResultados);
        for (const char* c : {"LblPun", "Lblmsg", "CmdEnd", "CmdGen"}) Ctl(c).Visible = true;

        db::Recordset rs;
        rs.Open("SELECT * From res;", Conexion(ctx_), db::adOpenDynamic, db::adLockOptimistic);
        std::int16_t puntaje = 0;
        // Bof and Eof together mean that there are no rows. The score then stays 0, and the
        // message and the history line are still written.
        if (!(rs.Bof() && rs.Eof())) {
            long total = 0;
            long correctos = 0;
            iTotal_ = 0;
            while (!rs.Eof()) {
                iTotal_ = Cuenta16(++total);
                const Variant estado = rs.Fields("Status").Value();
                // Letter case does not matter. A status that is null or not text counts as not
                // correct, but its row still adds to the total.
                if (estado.EsTexto() && UCase(estado.Texto()) == "CORRECTO") ++correctos;
                rs.MoveNext();
            }
            puntaje = CalculaPuntaje(correctos, total);
        }
        ctx_.giPuntaje = puntaje;
        Ctl("Lblmsg").Caption = std::string(MensajeDePuntaje(puntaje));
        if (rs.State() != db::adStateClosed) rs.Close();
        // Added to the label's own text, giving for example "Puntuación: 566".
        Ctl("LblPun").Caption += " " + std::to_string(puntaje);
        RegistraHistorial(ctx_, ctx_.gsVoucher, "", NumeroDePrograma(ctx_), ctx_.giPuntaje,
                          TiempoDeHistorial(ctx_.giMinutos, ctx_.giSegundos));
    });
}

void FrmResultados::CmdEnd_Click() {
    // The event log shows this step under the name "CmbClose".
    Rutina("CmbClose", [&] {
        // The database is closed before the cleanup removes the run's files, and ending the
        // program comes last.
        ctx_.CierraBasedeDatos();
        LimpiaSesionAnterior(ctx_);
        App().End();
    });
}

void FrmResultados::CmdGen_Click() {
    constancia::DatosResultados datos;
    datos.iTotalRes = iTotalRes_;
    // Set by the tick, so this step relies on the button having been hidden until then.
    datos.giPuntaje = ctx_.giPuntaje;
    datos.logo = Ctl("LOGO").Picture;
    datos.version = std::to_string(kVersionMayor) + "." + std::to_string(kVersionMenor) + "." +
                    std::to_string(kVersionRevision);
    // `servicios` is a public member, so replacing its parts beforehand changes what the
    // certificate step uses.
    constancia::GeneraConstancia(ctx_, datos, servicios);
}

void MuestraResultados(Contexto& ctx) { ctx.forms.Get<FrmResultados>(kFrmResultados, ctx).Show(); }

}  // namespace tervoxa::candidato
