#pragma once
// The candidate's pages before the test: registration (FrmUsuario), the
// welcome page of each test type (FrmBienvenidaST training, FrmBienvenida
// simulation) and the four information pages (FrmInstrucciones,
// FrmControles, FrmSugerencias, FrmImportante). Each page shows the next one
// and unloads itself; the last one asks for a confirmation and hands over to
// the exercise window through the wait curtain.
//
// Every page is loaded under its class name ("FrmUsuario" ...), so the
// runtime finds it by that name.
#include <string_view>

#include "candidate/marco.hpp"

namespace tervoxa::candidato {

// Names the pages are loaded under.
inline constexpr std::string_view kFrmUsuario = "FrmUsuario";
inline constexpr std::string_view kFrmBienvenidaST = "FrmBienvenidaST";
inline constexpr std::string_view kFrmBienvenida = "FrmBienvenida";
inline constexpr std::string_view kFrmInstrucciones = "FrmInstrucciones";
inline constexpr std::string_view kFrmControles = "FrmControles";
inline constexpr std::string_view kFrmSugerencias = "FrmSugerencias";
inline constexpr std::string_view kFrmImportante = "FrmImportante";

// The texts of the pages.
inline constexpr std::string_view kAvisoTipoDePrueba = "Selecciona el tipo de prueba que quieres realizar.";
inline constexpr std::string_view kIndicacionTipo = "Selecciona el tipo de prueba...";
inline constexpr std::string_view kTipoEntrenamiento = "Entrenamiento";
inline constexpr std::string_view kTipoSimulador = "Simulador";
inline constexpr std::string_view kAvisoProducto = "Tervoxa Nalvora · práctica para la certificación en ofimática";

// Letters the registration takes for the given names and for the surnames:
// the whole name (both and a blank, 101 letters) still fits the
// certificate's name line at a readable size.
inline constexpr int kLargoMaximoNombre = 50;
inline constexpr std::string_view kAvisoLargoNombre = "Hasta 50 caracteres";

// The confirmation the last page asks before the test starts.
std::string TextoConfirmacion(bool entrenamiento);

// ------------------------------------------------------------ registration
class FrmUsuario : public VentanaCandidato {
public:
    explicit FrmUsuario(Contexto& ctx);

    void Form_Load() override;
    // Both text boxes: CmdIniciar is visible only when both trimmed names
    // hold something.
    void TxtNombre_Change();
    void TxtApellido_Change();
    // A typed text that is no item of the list means no choice.
    void CmbTipo_Change();
    void CmdIniciar_Click();
    void CmdCancelar_Click();

private:
    void RevisaNombres();
};

// ------------------------------------------------------------ welcome pages
class FrmBienvenidaBase : public VentanaCandidato {
public:
    FrmBienvenidaBase(Contexto& ctx, bool entrenamiento);

    void Form_Load() override;
    void CmdIniciar_Click();
    void CmdRegresar_Click();
    void CmdCancelar_Click();

private:
    bool entrenamiento_;
};

// Training: sets gbEntrenamiento true, the item total doubled.
class FrmBienvenidaST : public FrmBienvenidaBase {
public:
    explicit FrmBienvenidaST(Contexto& ctx) : FrmBienvenidaBase(ctx, true) {}
};

// Simulation: gbEntrenamiento false; shows the fixed time "50".
class FrmBienvenida : public FrmBienvenidaBase {
public:
    explicit FrmBienvenida(Contexto& ctx) : FrmBienvenidaBase(ctx, false) {}
};

// ------------------------------------------------------- information pages
// Pages 1 to 4; the table of each page's key colour, object name and
// neighbours lives in paginas.cpp.
class PaginaInformativa : public VentanaCandidato {
public:
    PaginaInformativa(Contexto& ctx, int numero);

    void Form_Load() override;
    virtual void CmdIniciar_Click();
    virtual void CmdRegresar_Click();
    void CmdCancelar_Click();

protected:
    int numero_;
};

class FrmInstrucciones : public PaginaInformativa {
public:
    explicit FrmInstrucciones(Contexto& ctx) : PaginaInformativa(ctx, 1) {}
};

class FrmControles : public PaginaInformativa {
public:
    explicit FrmControles(Contexto& ctx) : PaginaInformativa(ctx, 2) {}
};

class FrmSugerencias : public PaginaInformativa {
public:
    explicit FrmSugerencias(Contexto& ctx) : PaginaInformativa(ctx, 3) {}
};

// The last page: its forward button asks for the confirmation and shows the
// wait curtain; its back button hides it (it stays loaded, so coming forward
// again shows it as it was). Unloaded by the program (the curtain's timer)
// it shows the exercise window (ctx.MuestraMotor) before the closing is
// logged.
class FrmImportante : public PaginaInformativa {
public:
    explicit FrmImportante(Contexto& ctx) : PaginaInformativa(ctx, 4) {}

    void CmdIniciar_Click() override;
    void CmdRegresar_Click() override;

protected:
    void AntesDeRegistrarSalida(int reason) override;
};

// Shows the page loaded under `nombre` (loading it first when needed).
void MuestraPagina(Contexto& ctx, std::string_view nombre);

// Shows the registration window (what the start-up calls).
void MuestraRegistro(Contexto& ctx);

}  // namespace tervoxa::candidato
