#pragma once
// The frame every candidate window shares: a fixed-size picture window
// without border or title bar, image buttons with tool tips, dragged by its
// background, one key colour made transparent, its closing written to the
// event log with the unload reason, and the object name its failure
// handlers give the event recorder.
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/bitacora.hpp"
#include "core/contexto.hpp"
#include "platform/forms/forms.hpp"

namespace tervoxa::candidato {

// ------------------------------------------------------------ versions ---
inline constexpr int kVersionMayor = 2;
inline constexpr int kVersionMenor = 0;
inline constexpr int kVersionRevision = 5;
inline constexpr std::string_view kFechaVersion = "(06-11-2013)";

// "Versión 2.0.5    (06-11-2013)" (the registration window's line).
std::string LineaVersionCorta();
// The short line + 90 blanks + "Voucher: " + gsVoucher (every other page
// and the results window).
std::string LineaVersionLarga(const Contexto& ctx);
// "Microsoft " + host name + " 2010".
std::string LineaAplicacion(const Contexto& ctx);

// ------------------------------------------------------------ pictures ---
// Resource type of the windows' pictures (ids in imagenes.def).
inline constexpr std::string_view kTipoRecursoImagen = "CANDIDATO";
// The picture a control or window shows, by its file name under
// resources/pictures without ".svg" ("usuario_fondo"): the embedded resource
// "CANDIDATO:<id>" of imagenes.def. Throws std::out_of_range for a name the
// table lacks.
std::string Imagen(std::string_view nombre);
// Digit d (0..9) of the clock's style (reloj) or of the counters' style.
std::string ImagenDigito(bool reloj, int d);
// Every (id, name) of the table, in its order.
std::vector<std::pair<int, std::string>> TablaImagenes();

// --------------------------------------------------------------- fonts ---
// The faces the windows use (free fonts the system ships).
inline constexpr std::string_view kFuente = "Liberation Sans";
inline constexpr std::uint32_t kGrisTexto = forms::RGB(0x40, 0x40, 0x40);  // &H404040

// ------------------------------------------------------------ the frame ---
struct Diseno {
    std::string objeto;               // object name the failure handlers pass to ManejaError
    std::uint32_t clave = forms::ColorCian;  // key colour made transparent
    int ancho = 0;                    // client size in pixels
    int alto = 0;
    bool barraDeTareas = true;        // has a taskbar button
    bool registraSalida = true;       // the query unload logs the closing (RegistraSalida)
    std::string fondo;                // background picture
    std::string icono;                // window icon
};

class VentanaCandidato : public forms::Form {
public:
    VentanaCandidato(Contexto& ctx, const Diseno& d);

    // The name the failure handlers give the event recorder.
    const std::string& Objeto() const { return objeto_; }

    // Stores "Form_Resize" and makes the key colour transparent.
    void Form_Resize() override;
    // Pages and the results window: RegistraSalida(name, reason). A window
    // the candidate closes (reason 0) ends the program when no other window
    // is left on screen (a page hidden behind it does not count). Side
    // windows log nothing.
    void Form_QueryUnload(int& cancel, int reason) override;

protected:
    // A handler that records its name: stores it in gsProcedimiento and
    // catches any run-time failure (ManejaError with the window's object
    // name, style 64, kind 0, the show flag). False when it failed.
    template <class F>
    bool Rutina(std::string_view nombre, F&& cuerpo, bool mostrar = true) {
        ctx_.gsProcedimiento = std::string(nombre);
        return Protege(ctx_, objeto_, mostrar, std::forward<F>(cuerpo));
    }

    // Centres the window on the screen.
    void Centra();
    // Puts the window top-most at screen pixel (left, top) with its own size.
    void FijaArriba(int left, int top);
    // The cancel button of a page: logs the closing with reason 0, then the
    // program ends at once.
    void CancelaPrueba();
    // Runs inside the query unload before the closing is logged.
    virtual void AntesDeRegistrarSalida(int reason) { (void)reason; }

    Contexto& ctx_;

private:
    std::string objeto_;
    std::uint32_t clave_;
    bool registraSalida_;
};

// Builders of the frame's controls.
forms::Control& AgregaEtiqueta(forms::Form& f, std::string nombre, int left, int top, int width, int height,
                               std::string caption, double puntos, forms::Alineacion al = forms::Alineacion::Izquierda);
forms::Control& AgregaBoton(forms::Form& f, std::string nombre, int left, int top, int width, int height,
                            std::string_view imagen, std::string toolTip);

// The labels and buttons of the welcome and information pages: LblApp,
// LblVersion, CmdRegresar ("Regresar..."), CmdIniciar ("Continuar...") and
// CmdCancelar ("Cerrar"), at the places every page has them.
void AgregaControlesDePagina(forms::Form& f);

}  // namespace tervoxa::candidato
