/*
 * Finds the windows of one office program and ends the process behind them. A termination pass
 * goes from MostrarWindows to ActualizarObjetosWMI, which fills the map from process id to
 * caption, then to EnumWindowsProc for one window after another, and from there to Matar. The map
 * has to be rebuilt before the walk, because EnumWindowsProc and Matar look ids up in it. These
 * methods hand run-time errors to the handler, whereas ProgramasOficinaEnEjecucion stands apart
 * from the class and lets errors reach its caller.
 */
#include "lockdown/anfitrion.hpp"

#include "runtime/error.hpp"

#include <algorithm>
#include <unistd.h>

namespace tervoxa::bloqueo {

namespace {

constexpr const char* kModulo = "mFuncionesGlobales";

// Rows with an empty application name are skipped, so an empty argument matches nothing. The
// pointer leads into the shared name table and is not owned by the caller.
const procesos::ProgramaOficina* FilaDelAnfitrion(std::string_view aplicacion) {
    for (const auto& p : procesos::TablaNombres)
        if (!p.aplicacion.empty() && procesos::IgualesSinMayusculas(p.aplicacion, aplicacion)) return &p;
    return nullptr;
}

}  // namespace

// Apart from the name and the handler, the arguments are kept as references, so the objects behind
// them must outlive this one.
ControlAnfitrion::ControlAnfitrion(escritorio::Escritorio& escritorio, procesos::TablaProcesos& procesos,
                                   std::string csNombreAplicacion, const std::int16_t& gbCerrandoAplicacion,
                                   std::string& gsProcedimiento, ManejadorError maneja)
    : escritorio_(escritorio), procesos_(procesos), aplicacion_(std::move(csNombreAplicacion)),
      cerrando_(gbCerrandoAplicacion), gsProcedimiento_(gsProcedimiento), maneja_(std::move(maneja)) {}

escritorio::Ventana ControlAnfitrion::IsAppLoad() {
    gsProcedimiento_ = "IsAppLoad";
    try {
        const procesos::ProgramaOficina* fila = procesos::PorAplicacion(aplicacion_);
        if (!fila) return 0;
        for (escritorio::Ventana v : escritorio_.VentanasSuperiores()) {
            const std::string clase = escritorio_.Clase(v);
            // A table row can have an empty editor class, so a window whose class reads as empty
            // must not be compared: it would match such a row.
            if (!clase.empty() && (clase == fila->claseVentana || clase == fila->claseEditor)) return v;
        }
    } catch (const ErrorDeEjecucion& x) {
        if (maneja_) maneja_(x.Numero(), x.Descripcion(), kModulo, "IsAppLoad", 64, 0, true);
    }
    return 0;
}

void ControlAnfitrion::MostrarWindows() {
    gsProcedimiento_ = "MostrarWindows";
    try {
        // This call handles its own errors: when the process list cannot be read, the walk below
        // still runs, with the map of the previous rebuild.
        ActualizarObjetosWMI();
        for (escritorio::Ventana v : escritorio_.VentanasSuperiores())
            if (!EnumWindowsProc(v, 0)) break;
    } catch (const ErrorDeEjecucion& x) {
        if (maneja_) maneja_(x.Numero(), x.Descripcion(), kModulo, "MostrarWindows", 64, 0, true);
    }
}

void ControlAnfitrion::ActualizarObjetosWMI() {
    gsProcedimiento_ = "ActualizarObjetosWMI";
    try {
        std::vector<procesos::Proceso> lista = procesos_.Lista();
        gcolProcesos_.clear();  // only once the list is in hand
        for (const auto& p : lista) gcolProcesos_.emplace(std::to_string(p.id), p.caption);
    } catch (const ErrorDeEjecucion& x) {
        if (maneja_) maneja_(x.Numero(), x.Descripcion(), kModulo, "ActualizarObjetosWMI", 64, 0, true);
    }
}

bool ControlAnfitrion::EnumWindowsProc(escritorio::Ventana hwnd, long /*extra*/) {
    gsProcedimiento_ = "EnumWindowsProc";
    try {
        // True asks MostrarWindows for the next window, false ends the pass.
        if (escritorio_.Titulo(hwnd).empty()) return true;
        // A window whose owner cannot be read, or that is our own, is passed over.
        std::optional<int> id = escritorio_.Proceso(hwnd);
        if (!id || *id == static_cast<int>(::getpid())) return true;
        std::string caption;
        if (auto it = gcolProcesos_.find(std::to_string(*id)); it != gcolProcesos_.end()) {
            caption = it->second;
        } else {
            // Started after the table was rebuilt: ask for it directly; one
            // that has already ended is passed over.
            auto p = procesos_.Busca(*id);
            if (!p) return true;
            caption = p->caption;
        }
        const procesos::ProgramaOficina* fila = FilaDelAnfitrion(aplicacion_);
        if (!fila || !procesos::EsProcesoDe(*fila, caption)) return true;
        // A disabled Excel window, as when a modal dialog is open over it, ends the pass with
        // nothing terminated, even while the closing flag is set.
        if (fila->aplicacion == "Excel" && !escritorio_.Habilitada(hwnd)) return false;
        if (cerrando_ == 0) return true;
        Matar(*id);
        // Stops after one process, so a second host process is left for a later pass.
        return false;
    } catch (const ErrorDeEjecucion& x) {
        if (maneja_) maneja_(x.Numero(), x.Descripcion(), kModulo, "EnumWindowsProc", 64, 0, true);
        return false;
    }
}

void ControlAnfitrion::Matar(int idProceso) {
    gsProcedimiento_ = "Matar";
    try {
        auto it = gcolProcesos_.find(std::to_string(idProceso));
        std::string caption = it != gcolProcesos_.end() ? it->second : std::string();
        // Only while the id still names the same program; waits until it is gone.
        procesos_.Termina(idProceso, caption);
    } catch (const ErrorDeEjecucion& x) {
        if (maneja_) maneja_(x.Numero(), x.Descripcion(), kModulo, "Matar", 64, 0, false);
    }
}

std::vector<std::string> ProgramasOficinaEnEjecucion(procesos::TablaProcesos& procesos,
                                                     escritorio::Escritorio& escritorio) {
    std::vector<std::string> r;
    std::vector<procesos::Proceso> lista = procesos.Lista();
    std::multimap<int, std::string> clases;  // process id -> window class
    bool hayEditor = std::any_of(lista.begin(), lista.end(), [](const procesos::Proceso& p) {
        return procesos::IgualesSinMayusculas(p.caption, procesos::ProcesoEditor);
    });
    // Window classes are needed only to tell whose editor is running, so the desktop is not walked
    // without an editor process.
    if (hayEditor)
        for (escritorio::Ventana v : escritorio.VentanasSuperiores())
            if (auto id = escritorio.Proceso(v)) clases.emplace(*id, escritorio.Clase(v));
    for (const auto& p : lista) {
        if (const auto* prog = procesos::PorEjecutable(p.caption)) {
            r.emplace_back(prog->ejecutable);
            continue;
        }
        if (!procesos::IgualesSinMayusculas(p.caption, procesos::ProcesoEditor)) continue;
        auto [a, b] = clases.equal_range(p.id);
        for (const auto& prog : procesos::TablaNombres) {
            if (prog.claseEditor.empty()) continue;
            // A program counts once per editor process however many windows match: two windows of
            // one program's editor class and one of another's add two entries.
            if (std::any_of(a, b, [&](const auto& kv) { return kv.second == prog.claseEditor; }))
                r.emplace_back(prog.ejecutable);
        }
    }
    return r;
}

}  // namespace tervoxa::bloqueo
