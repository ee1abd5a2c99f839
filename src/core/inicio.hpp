#pragma once
// The start window frmInicio and the start-up checks: one instance, the host
// editor installed, the screen size, no office program running; then the
// clean-up, the working folders, the question bank and the registration
// window.
#include <string>
#include <string_view>
#include <vector>

#include "core/contexto.hpp"
#include "platform/forms/forms.hpp"

namespace tervoxa {

inline constexpr int kIntervaloInicio = 3000;

class FrmInicio : public forms::Form {
public:
    explicit FrmInicio(Contexto& ctx);

    void Form_Load() override;
    void Form_QueryUnload(int& cancel, int reason) override;
    void TmrLoad_Timer();

private:
    Contexto& ctx_;
};

// Records, as value "Path" of the key InstallRoot under
// HKEY_LOCAL_MACHINE\Software\Microsoft\Office\14.0\<host>, the folder of the editor (TERVOXA_EDITOR,
// looked up in PATH when it is a bare name), as a value derived at start;
// no value when the editor cannot be found.
void DerivaRaizInstalacion(Contexto& ctx);

// The executable ExisteApp looks for: the editor's file name for a host the
// editor plays (through the office program name table).
std::string EjecutableDelHost(const Contexto& ctx);

// True when the host's executable is found (registered install root first,
// then the two default Office14 folders). Records "ExisteApp".
bool ExisteApp(Contexto& ctx);

// Measures the primary screen into giAnchoPantalla/giAltoPantalla; the
// warning text when it is smaller than 1024 x 768, else "".
std::string ValidaResolucion(Contexto& ctx);

// The display names (each + CR LF) of the running office programs, in
// process order. The editor's process counts as every program it plays but
// is named once, as its users know it ("LibreOffice"). Records
// "ValidaMSOffice".
std::string ValidaMSOffice(Contexto& ctx);
// The same over a given list of process names (no failure handling).
std::string ProgramasOficinaEnCurso(const std::vector<std::string>& procesos);

// Once the start holds the program's lock, what a run that did not end left
// behind goes first: the question bank's copies in the program folder, and
// the registry lockdown (ctx.DeshazBloqueoPendiente) unless another of the
// programs runs on the same registry, its undoing recorded as event 10105.
// Never fails.
void RecuperaEjecucionInterrumpida(Contexto& ctx);

// The checks and the hand-over, run by the tick of TmrLoad.
void Main(Contexto& ctx);

// The stand-in registration window (loaded under the name "FrmUsuario")
// shown when ctx.MuestraRegistro is empty.
class FrmUsuarioProvisional : public forms::Form {
public:
    explicit FrmUsuarioProvisional(Contexto& ctx);
    void Form_QueryUnload(int& cancel, int reason) override;

private:
    Contexto& ctx_;
};
void MuestraRegistroProvisional(Contexto& ctx);

// Installs the core's services into ctx (question bank closing ...), loads
// and shows frmInicio.
FrmInicio& IniciaPrograma(Contexto& ctx);

}  // namespace tervoxa
