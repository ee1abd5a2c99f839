/*
 * Builds the windows that lead a candidate from registration to the start of the test, and moves
 * between them by name. A forward or back step shows its target first, mostly through
 * MuestraPagina, and then unloads or hides its own window. What one page learns reaches the others
 * through the shared Contexto: registration stores the names there, and a welcome page sets
 * gbEntrenamiento as it loads, which page 1's back button and the last page's confirmation read
 * later. The information pages share one class and find their texts and neighbours in kPaginas by
 * page number. The last page replaces both steps, because its unload is what opens the exercise
 * window.
 */
#include "candidate/paginas.hpp"

#include "core/banco.hpp"
#include "core/cortina.hpp"
#include "runtime/cadenas.hpp"

namespace tervoxa::candidato {

using forms::Alineacion;

namespace {

constexpr int kAnchoPagina = 743;
constexpr int kAltoPagina = 479;
// Object name shared by registration, both welcome pages and three of the four information pages;
// FrmControles alone has its own.
constexpr std::string_view kObjetoInicio = "FrmIniciodeSesion";
constexpr double kPuntosNombre = 14;  // the name on the welcome page, shrunk as it needs

// Pages 1 to 4 in their order.
struct DatosPagina {
    std::string_view nombre;
    std::uint32_t clave;
    // Goes into the window's Diseno and repeats between pages, so it cannot identify one;
    // MuestraPagina compares `nombre` instead.
    std::string_view objeto;
    std::string_view fondo;
};
constexpr DatosPagina kPaginas[] = {
    {kFrmInstrucciones, forms::ColorRojo, kObjetoInicio, "instrucciones_fondo"},
    {kFrmControles, forms::ColorCian, "FrmControles", "controles_fondo"},
    {kFrmSugerencias, forms::ColorRojo, kObjetoInicio, "sugerencias_fondo"},
    {kFrmImportante, forms::ColorCian, kObjetoInicio, "importante_fondo"},
};

// Page numbers start at 1, so Pagina(1) reads kPaginas[0]. The index is not checked: callers must
// pass 1 to 4.
const DatosPagina& Pagina(int numero) { return kPaginas[numero - 1]; }

}  // namespace

// The leading std::string makes the + signs join text; two bare literals could not be added. Only
// the word for the test type varies, and the "\r\n\r\n" leaves a blank line before the warning
// about interrupting.
std::string TextoConfirmacion(bool entrenamiento) {
    return std::string("A partir de este momento iniciará la prueba de ") +
           (entrenamiento ? "entrenamiento" : "simulación") +
           ", si estás seguro da clic en el botón Sí, en caso contrario da clic en el botón No." + "\r\n\r\n" +
           "Si continúas e interrumpes tu prueba, se calificarán sólo los ejercicios que hayas resuelto.";
}

void MuestraPagina(Contexto& ctx, std::string_view nombre) {
    forms::Forms& fs = ctx.forms;
    forms::Form* f = nullptr;
    // Get takes the window's concrete class as a template argument, so a name known only at run
    // time needs one branch per page. A new page must be added here too, or its name falls through
    // with `f` still null and raises the error below.
    if (nombre == kFrmUsuario) f = &fs.Get<FrmUsuario>(nombre, ctx);
    else if (nombre == kFrmBienvenidaST) f = &fs.Get<FrmBienvenidaST>(nombre, ctx);
    else if (nombre == kFrmBienvenida) f = &fs.Get<FrmBienvenida>(nombre, ctx);
    else if (nombre == kFrmInstrucciones) f = &fs.Get<FrmInstrucciones>(nombre, ctx);
    else if (nombre == kFrmControles) f = &fs.Get<FrmControles>(nombre, ctx);
    else if (nombre == kFrmSugerencias) f = &fs.Get<FrmSugerencias>(nombre, ctx);
    else if (nombre == kFrmImportante) f = &fs.Get<FrmImportante>(nombre, ctx);
    if (f == nullptr) throw ErrorDeEjecucion(err::ObjetoNoEstablecido, "No existe la ventana " + std::string(nombre));
    f->Show();
}

void MuestraRegistro(Contexto& ctx) { MuestraPagina(ctx, kFrmUsuario); }

// ------------------------------------------------------------ FrmUsuario ---
FrmUsuario::FrmUsuario(Contexto& ctx)
    : VentanaCandidato(ctx, Diseno{std::string(kObjetoInicio), forms::ColorCian, kAnchoPagina, kAltoPagina, true,
                                   true, Imagen("usuario_fondo"), Imagen("icono_tervoxa")}) {
    AgregaEtiqueta(*this, "Label1", 392, 265, 86, 20, "Nombre(s):", 11);
    AgregaEtiqueta(*this, "Label2", 392, 306, 86, 20, "Apellidos:", 11);

    // Gives both name boxes the same font and limit; only name, height and tab position differ.
    // MaxLength enforces the limit and the tooltip states it in a fixed text, so a change to
    // kLargoMaximoNombre needs kAvisoLargoNombre changed as well.
    const auto caja = [this](std::string nombre, int top, int tab) {
        auto& c = AddControl(forms::CajaTexto(std::move(nombre), 480, top, 161, 18));
        c.FontName = std::string(kFuente);
        c.FontSize = 10;
        c.TabIndex = tab;
        c.MaxLength = kLargoMaximoNombre;
        c.ToolTipText = std::string(kAvisoLargoNombre);
    };
    caja("TxtNombre", 263, 0);
    caja("TxtApellido", 304, 1);
    // Wider than the name boxes, so that its prompt reads whole.
    auto& tipo = AddControl(forms::Combo("CmbTipo", 480, 336, 181, 21,
                                         {std::string(kTipoEntrenamiento), std::string(kTipoSimulador)},
                                         std::string(kIndicacionTipo)));
    tipo.FontName = std::string(kFuente);
    tipo.FontSize = 8;
    tipo.TabIndex = 2;

    // Starts hidden because both name boxes start empty; RevisaNombres shows it once they are
    // filled.
    AgregaBoton(*this, "CmdIniciar", 560, 368, 86, 30, "boton_continuar", "Continuar").Visible = false;
    AgregaBoton(*this, "CmdCancelar", 696, 32, 13, 13, "boton_cerrar", "Cerrar");
    // The texts of this label and the next two are provisional: Form_Load replaces all three.
    AgregaEtiqueta(*this, "LblApl", 364, 224, 300, 24, "Microsoft Office", 14);
    AgregaEtiqueta(*this, "LblDR", 64, 440, 440, 16, "", 8);
    AgregaEtiqueta(*this, "LblVersion", 537, 440, 180, 16, "Versión", 8);

    OnChange("TxtNombre", [this] { TxtNombre_Change(); });
    OnChange("TxtApellido", [this] { TxtApellido_Change(); });
    OnChange("CmbTipo", [this] { CmbTipo_Change(); });
    OnClick("CmdIniciar", [this] { CmdIniciar_Click(); });
    OnClick("CmdCancelar", [this] { CmdCancelar_Click(); });
}

void FrmUsuario::Form_Load() {
    Centra();
    Rutina("Form_Load", [&] {
        Ctl("LblApl").Caption = "Microsoft " + ctx_.csNombreAplicacion;
        Ctl("LblVersion").Caption = LineaVersionCorta();
        Ctl("LblDR").Caption = std::string(kAvisoProducto);
    });
}

void FrmUsuario::RevisaNombres() {
    // Worked out afresh from both boxes on every change, so emptying either one hides the button
    // again. Trim makes a name of blanks only count as empty.
    Ctl("CmdIniciar").Visible = !Trim(Ctl("TxtNombre").Text).empty() && !Trim(Ctl("TxtApellido").Text).empty();
}

void FrmUsuario::TxtNombre_Change() { RevisaNombres(); }
void FrmUsuario::TxtApellido_Change() { RevisaNombres(); }

void FrmUsuario::CmbTipo_Change() {
    // The list is fixed: a typed text chooses an item only when it is one.
    forms::Control& c = Ctl("CmbTipo");
    // Cleared first, so that a text matching no item leaves no earlier choice behind. "Simulador"
    // ends with index 1, while a half-typed "Simula" stays at -1.
    c.ListIndex = -1;
    for (std::size_t i = 0; i < c.Items.size(); ++i)
        if (c.Items[i] == c.Text) c.ListIndex = static_cast<int>(i);
}

void FrmUsuario::CmdIniciar_Click() {
    Rutina("CmdIniciar_Click", [&] {
        // The names are stored before the test type is checked, so they are kept even when the
        // notice below stops the step. The welcome page shows the full name, and its back button
        // writes the two parts into the boxes again.
        ctx_.gsNombre = Trim(Ctl("TxtNombre").Text);
        ctx_.gsApellidos = Trim(Ctl("TxtApellido").Text);
        ctx_.gsNombreCompleto = ctx_.gsNombre + " " + ctx_.gsApellidos;
        const int tipo = Ctl("CmbTipo").ListIndex;
        // The indexes follow the order in which the constructor fills the list: 0 is training, 1
        // is simulation. With -1, no choice, the notice appears and the window stays open with its
        // contents.
        if (tipo != 0 && tipo != 1) {
            App().MsgBox(kAvisoTipoDePrueba, forms::vbOKOnly | forms::vbInformation, kTituloProducto);
            return;
        }
        MuestraPagina(ctx_, tipo == 0 ? kFrmBienvenidaST : kFrmBienvenida);
        // Unloading comes last: if showing the next page throws, this line is not reached and the
        // candidate still has this window.
        App().Unload(*this, forms::vbFormCode);
    });
}

void FrmUsuario::CmdCancelar_Click() {
    Rutina("CmdCancelar_Click", [&] { CancelaPrueba(); });
}

// --------------------------------------------------------- welcome pages ---
FrmBienvenidaBase::FrmBienvenidaBase(Contexto& ctx, bool entrenamiento)
    : VentanaCandidato(ctx, Diseno{std::string(kObjetoInicio), forms::ColorCian, kAnchoPagina, kAltoPagina,
                                   !entrenamiento, true,
                                   Imagen(entrenamiento ? "bienvenida_entrenamiento_fondo" : "bienvenida_simulacion_fondo"),
                                   entrenamiento ? std::string() : Imagen("icono_tervoxa")}),
      entrenamiento_(entrenamiento) {
    // The page's text column between the greeting and the test's heading: a
    // long name shrinks, over two or three lines when it must.
    AgregaEtiqueta(*this, "LblNombre", 88, 124, 567, 36, "Nombre del sustentante", kPuntosNombre, Alineacion::Centro)
        .FontBold = true;
    // The "20" is provisional; Form_Load writes the real total over it.
    auto& preguntas = AgregaEtiqueta(*this, "LblPreguntas", 272, 200, 41, 25, "20", 15.75, Alineacion::Centro);
    preguntas.FontBold = true;
    // LblTiempo exists on the simulation page only, so code shared by both welcome pages must not
    // look it up without checking entrenamiento_.
    if (!entrenamiento) {
        auto& tiempo = AgregaEtiqueta(*this, "LblTiempo", 488, 200, 41, 25, "50", 15.75, Alineacion::Centro);
        tiempo.FontBold = true;
    }
    AgregaControlesDePagina(*this);

    OnClick("CmdIniciar", [this] { CmdIniciar_Click(); });
    OnClick("CmdRegresar", [this] { CmdRegresar_Click(); });
    OnClick("CmdCancelar", [this] { CmdCancelar_Click(); });
}

void FrmBienvenidaBase::Form_Load() {
    Centra();
    Rutina("Form_Load", [&] {
        Ctl("LblNombre").Caption = ctx_.gsNombreCompleto;
        // Runs after the caption is set, because the fitting depends on the text the label holds.
        forms::AjustaTextoAlControl(Ctl("LblNombre"), kPuntosNombre, 7);
        Ctl("LblApp").Caption = LineaAplicacion(ctx_);
        Ctl("LblVersion").Caption = LineaVersionLarga(ctx_);
        // The flag is a number: -1 is Visual Basic's True, and its readers test for != 0. It is
        // set before TotalReactivos because the total depends on the test type, and the label is
        // filled last from giTotalReactivos.
        ctx_.gbEntrenamiento = entrenamiento_ ? -1 : 0;
        TotalReactivos(ctx_);
        Ctl("LblPreguntas").Caption = std::to_string(ctx_.giTotalReactivos);
    });
}

void FrmBienvenidaBase::CmdIniciar_Click() {
    Rutina("CmdIniciar_Click", [&] {
        MuestraPagina(ctx_, kFrmInstrucciones);
        App().Unload(*this, forms::vbFormCode);
    });
}

void FrmBienvenidaBase::CmdRegresar_Click() {
    Rutina("CmdRegresar_Click", [&] {
        // Writing the names into a registration window that is gone loads
        // it anew; each write runs its change rule.
        auto& usuario = App().Get<FrmUsuario>(kFrmUsuario, ctx_);
        // In a freshly loaded window the first write leaves CmdIniciar hidden, since the surname
        // is still empty; the second one makes it visible. The test type is not written back.
        usuario.SetText("TxtNombre", ctx_.gsNombre);
        usuario.SetText("TxtApellido", ctx_.gsApellidos);
        usuario.Show();
        App().Unload(*this, forms::vbFormCode);
    });
}

void FrmBienvenidaBase::CmdCancelar_Click() {
    Rutina("CmdCancelar_Click", [&] { CancelaPrueba(); });
}

// ----------------------------------------------------- information pages ---
PaginaInformativa::PaginaInformativa(Contexto& ctx, int numero)
    : VentanaCandidato(ctx, Diseno{std::string(Pagina(numero).objeto), Pagina(numero).clave, kAnchoPagina,
                                   kAltoPagina, true, true, Imagen(Pagina(numero).fondo), Imagen("icono_tervoxa")}),
      numero_(numero) {
    AgregaControlesDePagina(*this);
    OnClick("CmdIniciar", [this] { CmdIniciar_Click(); });
    OnClick("CmdRegresar", [this] { CmdRegresar_Click(); });
    OnClick("CmdCancelar", [this] { CmdCancelar_Click(); });
}

void PaginaInformativa::Form_Load() {
    Centra();
    Rutina("Form_Load", [&] {
        Ctl("LblApp").Caption = LineaAplicacion(ctx_);
        Ctl("LblVersion").Caption = LineaVersionLarga(ctx_);
    });
}

void PaginaInformativa::CmdIniciar_Click() {
    Rutina("CmdIniciar_Click", [&] {
        // Page 1 goes to Pagina(2), FrmControles, and so on up to page 3. Page 4 must keep its
        // override, since Pagina(5) would read past the end of the table.
        MuestraPagina(ctx_, Pagina(numero_ + 1).nombre);
        App().Unload(*this, forms::vbFormCode);
    });
}

void PaginaInformativa::CmdRegresar_Click() {
    Rutina("CmdRegresar_Click", [&] {
        // Page 1 has no entry before it in the table, so it returns to the welcome page of the
        // test type in gbEntrenamiento. Page 3, for example, returns to Pagina(2).
        if (numero_ == 1) MuestraPagina(ctx_, ctx_.gbEntrenamiento != 0 ? kFrmBienvenidaST : kFrmBienvenida);
        else MuestraPagina(ctx_, Pagina(numero_ - 1).nombre);
        App().Unload(*this, forms::vbFormCode);
    });
}

void PaginaInformativa::CmdCancelar_Click() {
    Rutina("CmdCancelar_Click", [&] { CancelaPrueba(); });
}

// ---------------------------------------------------------- FrmImportante ---
void FrmImportante::CmdIniciar_Click() {
    Rutina("CmdIniciar_Click", [&] {
        const int r = App().MsgBox(TextoConfirmacion(ctx_.gbEntrenamiento != 0), forms::vbYesNo | forms::vbExclamation, "");
        // Answering No changes nothing and leaves this page open. After Yes the page is not
        // unloaded here either; that unload comes later and triggers AntesDeRegistrarSalida.
        if (r == forms::vbYes) MuestraCortina(ctx_);
    });
}

void FrmImportante::CmdRegresar_Click() {
    Rutina("CmdRegresar_Click", [&] {
        MuestraPagina(ctx_, kFrmSugerencias);
        // Hidden, not unloaded: an unload by the program is what starts the test.
        Hide();
    });
}

// The reason separates an unload made by the program from other ways of closing, which must not
// open the exercise window. MuestraMotor is a callback in the context and is skipped when none is
// set.
void FrmImportante::AntesDeRegistrarSalida(int reason) {
    if (reason == forms::vbFormCode && ctx_.MuestraMotor) ctx_.MuestraMotor();
}

}  // namespace tervoxa::candidato
