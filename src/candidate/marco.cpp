/*
 * Supplies what the candidate windows have in common: caption lines, picture lookup, the window
 * base class and builders for labels and buttons. Picture names are resolved through one table
 * built from imagenes.def, which the digit pictures and image buttons also use. A window copies
 * its settings from Diseno when constructed; the resize handler later uses the stored key colour,
 * and the unload handler the stored logging flag.
 */
#include "candidate/marco.hpp"

#include <stdexcept>

#include "core/sistema.hpp"
#include "runtime/cadenas.hpp"

namespace tervoxa::candidato {

namespace {

struct EntradaImagen {
    int id;
    const char* nombre;
};

// Each IMAGEN entry expands to its id and its name turned into a string, so a picture added to
// imagenes.def needs no change here.
constexpr EntradaImagen kImagenes[] = {
#define IMAGEN(id, nombre) {id, #nombre},
#include "candidate/imagenes.def"
#undef IMAGEN
};

}  // namespace

std::string LineaVersionCorta() {
    return "Versión " + std::to_string(kVersionMayor) + "." + std::to_string(kVersionMenor) + "." +
           std::to_string(kVersionRevision) + "    " + std::string(kFechaVersion);
}

std::string LineaVersionLarga(const Contexto& ctx) {
    return LineaVersionCorta() + Space(90) + "Voucher: " + ctx.gsVoucher;
}

std::string LineaAplicacion(const Contexto& ctx) { return "Microsoft " + ctx.csNombreAplicacion + " 2010"; }

std::string Imagen(std::string_view nombre) {
    for (const auto& e : kImagenes)
        if (nombre == e.nombre) return std::string(kTipoRecursoImagen) + ":" + std::to_string(e.id);
    throw std::out_of_range("No hay imagen " + std::string(nombre));
}

std::string ImagenDigito(bool reloj, int d) {
    // Checked first so that a bad index gives run-time error 9 instead of the out_of_range of a
    // failed lookup. For example, reloj true and d = 7 look up "reloj_digito_7".
    if (d < 0 || d > 9) throw ErrorDeEjecucion(9, "El subíndice está fuera del intervalo", "ImgDigitos");
    return Imagen((reloj ? "reloj_digito_" : "ejercicios_digito_") + std::to_string(d));
}

std::vector<std::pair<int, std::string>> TablaImagenes() {
    std::vector<std::pair<int, std::string>> t;
    for (const auto& e : kImagenes) t.emplace_back(e.id, e.nombre);
    return t;
}

// ------------------------------------------------------------ the frame ---
VentanaCandidato::VentanaCandidato(Contexto& ctx, const Diseno& d)
    : ctx_(ctx), objeto_(d.objeto), clave_(d.clave), registraSalida_(d.registraSalida) {
    Width = d.ancho;
    Height = d.alto;
    Borderless = true;
    DragByBackground = true;
    ShowInTaskbar = d.barraDeTareas;
    Picture = d.fondo;
    Icon = d.icono;
    Caption = std::string(kTituloProducto);
}

void VentanaCandidato::Form_Resize() {
    Rutina("Form_Resize", [&] { TransparentaFormulario(*this, clave_); });
}

// The reason steers two steps: with registraSalida_ set, any reason is logged, but only
// vbFormControlMenu goes on to look for other windows. The hook runs before the log entry, so a
// derived window can still act first. Windows without the flag return at once and so never end the
// program from here.
void VentanaCandidato::Form_QueryUnload(int&, int reason) {
    if (!registraSalida_) return;
    AntesDeRegistrarSalida(reason);
    RegistraSalida(ctx_, Name(), static_cast<std::int16_t>(reason));
    // Closed by the candidate: with nothing else on screen (the last
    // information page may still be loaded, hidden) the run is over. The
    // desktop's own closings (session end, task manager) reach every window
    // and end the program by themselves.
    if (reason != forms::vbFormControlMenu) return;
    // This window is left out of the search, as it would otherwise count as a remaining one; a
    // single other visible window keeps the program running.
    for (forms::Form* f : App().Loaded())
        if (f != this && f->Visible()) return;
    App().End();
}

// Does nothing when the screen size is not positive. On a 1024 x 768 screen an 800 x 600 window
// moves to (112, 84).
void VentanaCandidato::Centra() {
    const forms::Tamano p = App().Pantalla();
    if (p.ancho > 0 && p.alto > 0) Move((p.ancho - Width) / 2, (p.alto - Height) / 2);
}

void VentanaCandidato::FijaArriba(int left, int top) {
    TopMost = true;
    Move(left, top, Width, Height);
}

// Logs directly, whatever registraSalida_ says and without calling AntesDeRegistrarSalida; the
// entry has to come before End.
void VentanaCandidato::CancelaPrueba() {
    RegistraSalida(ctx_, Name(), forms::vbFormControlMenu);
    App().End();
}

// ------------------------------------------------------------ builders ---
forms::Control& AgregaEtiqueta(forms::Form& f, std::string nombre, int left, int top, int width, int height,
                               std::string caption, double puntos, forms::Alineacion al) {
    auto& c = f.AddControl(forms::Etiqueta(std::move(nombre), left, top, width, height, std::move(caption)));
    c.FontName = std::string(kFuente);
    c.FontSize = puntos;
    c.Alignment = al;
    c.ForeColor = kGrisTexto;
    return c;
}

// Imagen runs while the arguments are built, so an unknown picture name throws before any control
// is added to the form.
forms::Control& AgregaBoton(forms::Form& f, std::string nombre, int left, int top, int width, int height,
                            std::string_view imagen, std::string toolTip) {
    return f.AddControl(forms::BotonImagen(std::move(nombre), left, top, width, height, Imagen(imagen), std::move(toolTip)));
}

void AgregaControlesDePagina(forms::Form& f) {
    AgregaEtiqueta(f, "LblApp", 160, 431, 438, 23, "Microsoft Office 2010", 12, forms::Alineacion::Centro);
    AgregaEtiqueta(f, "LblVersion", 72, 384, 608, 15, "Versión", 7.5);
    AgregaBoton(f, "CmdRegresar", 112, 420, 45, 45, "boton_regresar", "Regresar...");
    AgregaBoton(f, "CmdIniciar", 600, 420, 44, 45, "boton_siguiente", "Continuar...");
    AgregaBoton(f, "CmdCancelar", 640, 56, 13, 13, "boton_cerrar", "Cerrar");
}

}  // namespace tervoxa::candidato
