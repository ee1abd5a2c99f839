/*
 * Runs the start of the program: a splash window appears, and one timer tick later the
 * single-instance lock is taken, the remains of an interrupted run are removed and the checks lead
 * on to the registration window. IniciaPrograma first puts the editor's folder in the registry,
 * because ExisteApp later reads it back from there. Control then passes from Form_Load to
 * TmrLoad_Timer and on to Main. They share one Contexto, where gsProcedimiento names the procedure
 * for error reports; a handler reads it when it runs, so it reports whichever procedure set it
 * last.
 */
#include "core/inicio.hpp"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "core/archivos_programa.hpp"
#include "core/banco.hpp"
#include "core/bitacora.hpp"
#include "core/fecha_servidor.hpp"
#include "core/instancia.hpp"
#include "core/registro/cqueryreg.hpp"
#include "core/sistema.hpp"
#include "platform/files/files.hpp"
#include "platform/processes/nombres.hpp"
#include "platform/processes/procesos.hpp"
#include "platform/registry/registry.hpp"
#include "platform/resources/resources.hpp"
#include "runtime/ansi.hpp"
#include "runtime/cadenas.hpp"

namespace tervoxa {

namespace {

constexpr std::string_view kModulo = "mFuncionesGlobales";
constexpr std::string_view kCRLF = "\r\n";

// The key comes without its root because its two users add it differently: DerivaRaizInstalacion
// passes HKEY_LOCAL_MACHINE as an argument, ExisteApp puts it in front of the text. Both must
// build the same path, or the derived folder is not found.
std::string ClaveInstalacion(const Contexto& ctx) {
    return "Software\\Microsoft\\Office\\14.0\\" + ctx.csNombreAplicacion + "\\InstallRoot";
}

// The editor's executable as the setting names it: a path, or a bare name
// looked up in PATH. Nothing when it is not an executable file.
std::optional<std::filesystem::path> BuscaEditor(const std::string& editor) {
    namespace fs = std::filesystem;
    // Both tests are needed: access with X_OK also succeeds on a directory that can be searched,
    // and a regular file need not be executable. The error_code form turns an unreachable path
    // into a plain false instead of an exception.
    auto ejecutable = [](const fs::path& p) {
        std::error_code ec;
        return fs::is_regular_file(p, ec) && ::access(p.c_str(), X_OK) == 0;
    };
    if (editor.empty()) return std::nullopt;
    // A slash makes the setting a path, so PATH is not consulted even when the file is missing. A
    // relative path is resolved against the current folder, which gives DerivaRaizInstalacion a
    // full parent folder.
    if (editor.find('/') != std::string::npos) {
        std::error_code ec;
        fs::path p = fs::absolute(editor, ec);
        if (!ec && ejecutable(p)) return p;
        return std::nullopt;
    }
    const char* ruta = std::getenv("PATH");
    std::string_view resto = ruta != nullptr ? ruta : "/usr/local/bin:/usr/bin:/bin";
    // Walks the entries from left to right, so the first match wins. With "/a::/b" it tries /a,
    // skips the empty middle entry and tries /b; the last entry has no colon after it, so substr
    // takes the whole rest and the loop ends.
    while (true) {
        const auto dos = resto.find(':');
        const std::string carpeta(resto.substr(0, dos));
        if (!carpeta.empty()) {
            fs::path p = fs::path(carpeta) / editor;
            if (ejecutable(p)) return p;
        }
        if (dos == std::string_view::npos) break;
        resto.remove_prefix(dos + 1);
    }
    return std::nullopt;
}

void MuestraRegistro(Contexto& ctx) {
    if (ctx.MuestraRegistro) ctx.MuestraRegistro();
    else MuestraRegistroProvisional(ctx);
}

}  // namespace

// ------------------------------------------------------------ frmInicio ---

FrmInicio::FrmInicio(Contexto& ctx) : ctx_(ctx) {
    using namespace forms;
    Caption = std::string(kTituloProducto);
    Width = 640;
    Height = 360;
    BackColor = RGB(208, 213, 221);
    TopMost = false;
    DragByBackground = true;  // dragged by any point of it

    // The start pictures, one per program code.
    for (int i = 1; i <= 3; ++i) {
        // The index equals the program code, which is how Form_Load picks its picture. The
        // pictures stay hidden because Form_Load copies the chosen one to the form itself.
        auto& f = AddControl(Imagen("Fondos", 0, 0, 640, 360, "IMAGENES:" + std::to_string(i)));
        f.Index = i;
        f.Visible = false;
    }
    // Labels on the plain white areas the start pictures leave for them.
    auto& apl = AddControl(Etiqueta("LblApl", 264, 206, 340, 22));
    apl.FontSize = 12;
    apl.FontBold = true;
    apl.ForeColor = RGB(31, 42, 55);
    auto& version = AddControl(Etiqueta("LblVersion", 264, 304, 340, 16));
    version.FontSize = 8;
    version.ForeColor = RGB(75, 85, 99);
    auto& dr = AddControl(Etiqueta("LblDR", 264, 324, 340, 16));
    dr.FontSize = 7;
    dr.ForeColor = RGB(75, 85, 99);
    // Dragged by any point of it, labels included.
    for (const char* l : {"LblApl", "LblVersion", "LblDR"}) Ctl(l).Drag = true;

    // Created disabled: Form_Load turns it on as its last step, so no tick reaches the checks
    // before the window is ready.
    AddTimer("TmrLoad", kIntervaloInicio, false, [this] { TmrLoad_Timer(); });
}

void FrmInicio::Form_Load() {
    ctx_.gsProcedimiento = "Form_Load";
    Protege(ctx_, "FrmInicio", true, [&] {
        ctx_.gsMisDocumentos = AppPath(ctx_) + "\\Personales\\Mis Documentos";
        // The code must be 1, 2 or 3 to match an index made in the constructor.
        const int n = std::atoi(ctx_.csCodigoPrograma.c_str());
        const auto& fondo = Ctl("Fondos", n);
        // Shaped by its picture; without one the window stays a plain panel.
        if (recursos::Busca("IMAGENES", n)) {
            Picture = fondo.Picture;
            TransparentaFormulario(*this, forms::ColorCian);
        }
        Ctl("LblApl").Caption = "Microsoft " + ctx_.csNombreAplicacion + " 2010";
        Ctl("LblVersion").Caption = "Versión 2.0.5    (06-11-2013)";
        Ctl("LblDR").Caption = "© Tervoxa Nalvora. Todos los derechos reservados.";
        const forms::Tamano p = App().Pantalla();
        // Centres the window only when the screen is larger both ways. On 1920 x 1080 this gives
        // (1920 - 640) / 2 = 640 and (1080 - 360) / 2 = 360; on a smaller screen the position is
        // left alone, which avoids negative coordinates.
        if (p.ancho > Width && p.alto > Height) Move((p.ancho - Width) / 2, (p.alto - Height) / 2);
        GeneraVoucher(ctx_);
        Tmr("TmrLoad").SetEnabled(true);
    });
}

void FrmInicio::Form_QueryUnload(int&, int reason) {
    RegistraSalida(ctx_, "frmInicio", static_cast<std::int16_t>(reason));
}

void FrmInicio::TmrLoad_Timer() {
    // Stops the timer before anything else, so the start runs once even if a message box or a slow
    // check outlasts the interval.
    Tmr("TmrLoad").SetEnabled(false);
    ctx_.gsProcedimiento = "TmrLoad_Timer";
    try {
        // The lock comes first: a refused start must leave the running
        // instance's log alone.
        const bool unica = TomaInstancia(ctx_);
        if (unica) IniciaBitacora(ctx_);
        ManejaError(ctx_, 10100, "Inicio de la aplicación", "FrmInicio", ctx_.gsProcedimiento, kEstiloInformacion,
                    kTipoFalla, false);
        // Needs the lock, since it deletes the question bank's copies, which a running instance
        // would be using. It follows IniciaBitacora because it may have event 10105 to report.
        if (unica) RecuperaEjecucionInterrumpida(ctx_);
        if (!unica) {
            // The office policies in the registry belong to the running
            // instance: the refusal's critical path must not remove them.
            ctx_.EliminaPoliticas = [] {};
            throw ErrorDeEjecucion(10101,
                                   "Esta aplicación ya está en uso.\r\n\r\nCierre la instancia anterior antes de continuar.",
                                   ctx_.sEjecutable);
        }
        Main(ctx_);
    } catch (const ErrorDeEjecucion& e) {
        // A numbered error keeps its own number; the handler below reports other exceptions under
        // kErrorNoIdentificado.
        ManejaError(ctx_, static_cast<double>(e.Numero()), e.Descripcion(), "FrmInicio", ctx_.gsProcedimiento,
                    kEstiloCritico, kTipoFalla, true);
    } catch (const std::exception& e) {
        ManejaError(ctx_, static_cast<double>(kErrorNoIdentificado), e.what(), "FrmInicio", ctx_.gsProcedimiento,
                    kEstiloCritico, kTipoFalla, true);
    }
}

// --------------------------------------------------------------- checks ---

void DerivaRaizInstalacion(Contexto& ctx) {
    // Stays empty when BuscaEditor finds nothing. The data is then the terminator alone, which
    // GetReg turns into an empty text, and ExisteApp goes on to the default folders.
    std::string carpeta;
    if (auto e = BuscaEditor(ctx.config.editor)) carpeta = e->parent_path().string();
    std::string t = AAnsi(carpeta);
    std::vector<std::uint8_t> datos(t.begin(), t.end());
    // The terminator belongs to the data because GetReg drops the last byte of a text value. For
    // "/usr/bin" 9 bytes are stored and 8 come back; without the zero the folder would lose its
    // last letter.
    datos.push_back(0);
    ctx.Reg().FijarDerivado(registro::HKEY_LOCAL_MACHINE, AAnsi(ClaveInstalacion(ctx)), "Path", registro::REG_SZ,
                            std::move(datos));
}

// An application missing from the table gives an empty name, which ExisteApp takes as not found.
// When the table entry has an editor process, the setting "/opt/ed/editor" gives "editor"; a
// setting that is empty or ends in a slash has no file name, and the table's own executable is
// used.
std::string EjecutableDelHost(const Contexto& ctx) {
    const auto* p = procesos::PorAplicacion(ctx.csNombreAplicacion);
    if (p == nullptr) return {};
    if (!p->procesoEditor.empty()) {
        const std::filesystem::path editor(ctx.config.editor);
        if (!editor.filename().empty()) return editor.filename().string();
    }
    return std::string(p->ejecutable);
}

bool ExisteApp(Contexto& ctx) {
    ctx.gsProcedimiento = "ExisteApp";
    // Starts as false, so a body that stops early, for want of a name or through an exception,
    // leaves the answer at not found.
    bool existe = false;
    Protege(ctx, kModulo, false, [&] {
        const std::string exe = EjecutableDelHost(ctx);
        if (exe.empty()) return;
        cQueryReg reg(ctx.Reg());
        const std::string raiz =
            Trim(reg.GetReg("HKEY_LOCAL_MACHINE\\" + ClaveInstalacion(ctx), "Path").ATexto());
        // A registered root settles the question by itself: if the executable is not in it, the
        // default folders are not tried.
        if (!raiz.empty()) {
            existe = archivos::ExisteArchivo(raiz + "\\" + exe);
            return;
        }
        existe = archivos::ExisteArchivo("C:\\Program Files (x86)\\Microsoft Office\\Office14\\" + exe) ||
                 archivos::ExisteArchivo("C:\\Program Files\\Microsoft Office\\Office14\\" + exe);
    });
    return existe;
}

std::string ValidaResolucion(Contexto& ctx) {
    std::string texto;
    Protege(ctx, kModulo, true, [&] {
        const forms::Tamano p = ctx.forms.Pantalla();
        ctx.giAnchoPantalla = static_cast<std::int16_t>(p.ancho);
        ctx.giAltoPantalla = static_cast<std::int16_t>(p.alto);
        // One short side is enough: 1024 x 768 passes, while 1920 x 767 gets the warning.
        if (p.ancho < 1024 || p.alto < 768) {
            texto = "La resolución de su pantalla es de " + std::to_string(p.ancho) + " por " +
                    std::to_string(p.alto) + " pixeles" + std::string(kCRLF) +
                    "Esto puede ocasionar que la aplicación no se visualice de forma correcta " + std::string(kCRLF) +
                    "Si requiere ayuda, acuda con el Administrador del Centro de Certificación.";
        }
    });
    return texto;
}

std::string ProgramasOficinaEnCurso(const std::vector<std::string>& nombres) {
    std::string r;
    bool editorNombrado = false;
    for (const auto& nombre : nombres) {
        // The editor's process plays every program of the table, but the
        // candidate knows it by one name: it is listed once, under it.
        if (procesos::IgualesSinMayusculas(nombre, procesos::ProcesoEditor)) {
            if (!editorNombrado) {
                r += procesos::NombreVisibleEditor;
                r += kCRLF;
                editorNombrado = true;
            }
            // Skips the table search below, where the editor's process could match several
            // programs and be listed under each of their names.
            continue;
        }
        for (const auto& programa : procesos::TablaNombres) {
            if (procesos::EsProcesoDe(programa, nombre)) {
                r += programa.nombreVisible;
                r += kCRLF;
            }
        }
    }
    return r;
}

std::string ValidaMSOffice(Contexto& ctx) {
    ctx.gsProcedimiento = "ValidaMSOffice";
    // Stays empty if the process list cannot be read, so after the report in the handlers Main
    // goes on as if no office program were running.
    std::string r;
    try {
        std::vector<std::string> nombres;
        const std::vector<procesos::Proceso> lista = ctx.Procesos().Lista();
        // An editor this program started itself (the spare kept ready for
        // the next item) is not one the candidate left open.
        for (const auto& p : lista)
            if (!procesos::EsDeEsteProceso(lista, p)) nombres.push_back(UCase(p.caption));
        r = ProgramasOficinaEnCurso(nombres);
    } catch (const ErrorDeEjecucion& e) {
        const std::string texto = Trim(ctx.gsMensaje).empty() ? e.Descripcion() : ctx.gsMensaje;
        ManejaError(ctx, static_cast<double>(e.Numero()), texto, kModulo, ctx.gsProcedimiento, kEstiloInformacion,
                    kTipoCondicion, true);
    } catch (const std::exception& e) {
        const std::string texto = Trim(ctx.gsMensaje).empty() ? std::string(e.what()) : ctx.gsMensaje;
        ManejaError(ctx, static_cast<double>(kErrorNoIdentificado), texto, kModulo, ctx.gsProcedimiento,
                    kEstiloInformacion, kTipoCondicion, true);
    }
    return r;
}

void RecuperaEjecucionInterrumpida(Contexto& ctx) {
    // The bank copy holds the questions in a file whose key is known: it
    // never outlives its run, whatever the checks below decide.
    for (const std::string_view extension : {".accdb", ".mdb"}) {
        // Guarded inside the loop, so a copy that cannot be removed does not keep the other from
        // being tried.
        try {
            const std::string ruta = RutaBaseDatos(ctx, extension);
            if (archivos::ExisteArchivo(ruta)) archivos::BorraArchivo(ruta, true);
        } catch (const std::exception&) {
        }
    }
    // The office policies are shared by the three programs: while another
    // of them runs on this registry, what is there may be its lockdown.
    bool deshecho = false;
    try {
        // The order of the operands matters: the pending lockdown is undone only after the other
        // programs' lock files show none of them running. An exception leaves deshecho false, and
        // nothing is reported.
        deshecho = !OtroProgramaEnCurso(ctx) && ctx.DeshazBloqueoPendiente();
    } catch (const std::exception&) {
    }
    if (deshecho) {
        ManejaError(ctx, 10105, "Se retiró el bloqueo del registro que dejó una ejecución anterior que no terminó.",
                    "FrmInicio", "RecuperaEjecucionInterrumpida", kEstiloInformacion, kTipoCondicion, false);
    }
}

void Main(Contexto& ctx) {
    ctx.gsProcedimiento = "Main";
    try {
        if (!ExisteApp(ctx)) {
            ctx.gsMensaje = "No se encontró la versión 2010 del programa " + ctx.csNombreAplicacion +
                            " instalado en su computadora.";
            ManejaError(ctx, 90456, ctx.gsMensaje, kModulo, ctx.gsProcedimiento, kEstiloCritico, kTipoCondicion, true);
            return;
        }
        ctx.gsMensaje = Trim(ValidaResolucion(ctx));
        GetOSDirs(ctx);
        if (!ctx.gsMensaje.empty()) {
            ManejaError(ctx, 10103, ctx.gsMensaje, kModulo, ctx.gsProcedimiento, kEstiloInformacion, kTipoCondicion,
                        false);
            // A small screen is the one finding here that the user may overrule.
            const int r = ctx.forms.MsgBox(TextoEnPantalla(ctx.gsMensaje) + "\r\n\r\n¿Desea continuar con el examen?",
                                           forms::vbYesNo | forms::vbInformation, kTituloProducto);
            if (r == forms::vbNo) ctx.forms.End();
        }
        if (!ValidaMSOffice(ctx).empty()) {
            throw ErrorDeEjecucion(10104,
                                   "Las siguientes Aplicaciones se están ejecutando\r\nDebe cerrarlas antes de usar "
                                   "esté programa\r\n\r\n\r\n" +
                                       ValidaMSOffice(ctx),
                                   ctx.sEjecutable);
        }
        LimpiaSesionAnterior(ctx);
        Charge(ctx);
        // Cleared so that text from an earlier attempt cannot end up in the message below.
        ctx.gsFallaBaseDatos.clear();
        // The chain stops at the first opener that succeeds, so a later one runs only after those
        // before it have failed.
        if (!AbreBasedeDatos2007(ctx) && !AbreBasedeDatos2000(ctx) && !AbreBasedeDatos97(ctx)) {
            ctx.gsMensaje = "Ocurrió un error al intentar de conectarse a la Base de Datos del programa.";
            if (!ctx.gsFallaBaseDatos.empty()) ctx.gsMensaje += "\r\n" + ctx.gsFallaBaseDatos;
            ManejaError(ctx, 70103, ctx.gsMensaje, kModulo, ctx.gsProcedimiento, kEstiloCritico, kTipoCondicion, true);
            return;
        }
        MuestraRegistro(ctx);
    } catch (const ErrorDeEjecucion& e) {
        ManejaError(ctx, static_cast<double>(e.Numero()), e.Descripcion(), kModulo, ctx.gsProcedimiento,
                    kEstiloInformacion, kTipoFalla, true);
    } catch (const std::exception& e) {
        ManejaError(ctx, static_cast<double>(kErrorNoIdentificado), e.what(), kModulo, ctx.gsProcedimiento,
                    kEstiloInformacion, kTipoFalla, true);
    }
    // Exit: the start window goes (an unload made by the program).
    if (forms::Form* f = ctx.forms.Find("frmInicio")) ctx.forms.Unload(*f, forms::vbFormCode);
}

// ------------------------------------------- stand-in registration window ---

FrmUsuarioProvisional::FrmUsuarioProvisional(Contexto& ctx) : ctx_(ctx) {
    using namespace forms;
    Caption = "Registro";
    Width = 480;
    Height = 220;
    BackColor = RGB(240, 240, 240);
    auto& t = AddControl(Etiqueta("LblTitulo", 20, 30, 440, 40, "Registro del candidato"));
    t.FontSize = 16;
    t.FontBold = true;
    t.Alignment = Alineacion::Centro;
    auto& v = AddControl(Etiqueta("LblVoucher", 20, 90, 440, 24, "Voucher: " + ctx.gsVoucher));
    v.Alignment = Alineacion::Centro;
    AddControl(Boton("CmdCancelar", 360, 160, 100, 32, "Salir"));
    OnClick("CmdCancelar", [this] {
        // The exit is recorded before End, with the reason code of the window's close box, so
        // leaving by the button counts like closing the window.
        RegistraSalida(ctx_, "FrmUsuario", forms::vbFormControlMenu);
        App().End();
    });
}

void FrmUsuarioProvisional::Form_QueryUnload(int&, int reason) {
    RegistraSalida(ctx_, "FrmUsuario", static_cast<std::int16_t>(reason));
}

void MuestraRegistroProvisional(Contexto& ctx) {
    auto& f = ctx.forms.Get<FrmUsuarioProvisional>("FrmUsuario", ctx);
    const forms::Tamano p = ctx.forms.Pantalla();
    if (p.ancho > f.Width && p.alto > f.Height) f.Move((p.ancho - f.Width) / 2, (p.alto - f.Height) / 2);
    // Modeless, so Show does not wait for the user and Main can go on to unload the start window.
    f.Show(forms::vbModeless);
}

// ----------------------------------------------------------------- start ---

FrmInicio& IniciaPrograma(Contexto& ctx) {
    InstalaServiciosBanco(ctx);
    // A failure here must not stop the start: ExisteApp still has the default folders to look in.
    try {
        DerivaRaizInstalacion(ctx);
    } catch (const std::exception&) {
    }
    auto& f = ctx.forms.Get<FrmInicio>("frmInicio", ctx);
    f.Show();
    return f;
}

}  // namespace tervoxa
