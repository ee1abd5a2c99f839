#pragma once
// Host-process control: find the host application's main window, and the
// termination pass that ends the host's process between items and at the end
// of a test. Works on the process table and the desktop windows layer; the
// host's names come from the office program name table.
#include <chrono>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "lockdown/politicas.hpp"
#include "platform/desktop/escritorio.hpp"
#include "platform/processes/nombres.hpp"
#include "platform/processes/procesos.hpp"

namespace tervoxa::bloqueo {

class ControlAnfitrion {
public:
    // `gbCerrandoAplicacion` is the program-wide flag (-1 true, 0 false); it
    // is read at every pass.
    ControlAnfitrion(escritorio::Escritorio& escritorio, procesos::TablaProcesos& procesos,
                     std::string csNombreAplicacion, const std::int16_t& gbCerrandoAplicacion,
                     std::string& gsProcedimiento, ManejadorError maneja);

    // The host's main window (by its class, visible or not); 0 when none.
    escritorio::Ventana IsAppLoad();

    // One termination pass: rebuilds the process table, walks the top-level
    // windows top first, and ends the process of the first titled window that
    // belongs to the host's executable, but only while the closing flag is
    // set. Returns once that process is gone (bounded wait).
    void MostrarWindows();

    // Parts of the pass, public for tests.
    void ActualizarObjetosWMI();
    bool EnumWindowsProc(escritorio::Ventana hwnd, long extra);
    void Matar(int idProceso);

    // Process id as decimal text -> caption, as of the last rebuild.
    const std::map<std::string, std::string>& gcolProcesos() const { return gcolProcesos_; }

private:
    escritorio::Escritorio& escritorio_;
    procesos::TablaProcesos& procesos_;
    std::string aplicacion_;
    const std::int16_t& cerrando_;
    std::string& gsProcedimiento_;
    ManejadorError maneja_;
    std::map<std::string, std::string> gcolProcesos_;
};

// The office programs that run now, as the start-up check names them
// ("EXCEL.EXE" ...), in process order: a process that carries one of the
// table's executable names counts as that program; the editor's process
// counts once for every table program one of its windows belongs to.
std::vector<std::string> ProgramasOficinaEnEjecucion(procesos::TablaProcesos& procesos,
                                                     escritorio::Escritorio& escritorio);

}  // namespace tervoxa::bloqueo
