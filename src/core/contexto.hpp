#pragma once
// The program's context: the program-wide values of the old program under
// their own names, the per-program host constants, the settings, the forms
// runtime, and the services one subsystem offers another. main() makes one;
// every test makes its own, so nothing carries over between runs.
//
// A plain struct: later subsystems add their members here.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/configuracion.hpp"
#include "platform/forms/forms.hpp"

namespace tervoxa {

namespace db { class Connection; }
namespace registro { class Registro; }
namespace procesos { class TablaProcesos; }

// Where a program finds the scenario document of an item among its
// resources (EscenarioDe in core/archivos_programa.hpp).
struct ReglaEscenarios {
    // Item n's scenario is ESCENARIOS base + n.
    int base = 1000;
    // From this item identifier on (0: never), the item's own selector
    // (Preg.Recurso) chooses: ESCENARIOS baseRecurso + selector.
    std::int16_t desdeRecurso = 0;
    int baseRecurso = 0;
    // When not empty, the item's scenario name (Preg.Archivo, exactly)
    // chooses the resource instead: name -> ESCENARIOS id.
    std::vector<std::pair<std::string, int>> porArchivo;
};

// The per-program constants.
struct Host {
    std::string csNombreAplicacion;  // "Excel", "Word", "PowerPoint"
    std::string csCodigoPrograma;    // "002", "001", "003"
    std::string sEjecutable;         // executable name without extension: "hojalen"
    std::string sMateria;            // what the program teaches, for start pictures
    // The question bank's file name without extension: the program carries
    // it as CUSTOM 101-103 and writes it into its folder under this name
    // ("MSODBExcel" -> MSODBExcel.accdb); the build makes it as <name>.bank.
    std::string csBanco;
    ReglaEscenarios escenarios;
};

Host HostHojalen();    // Excel, 002
Host HostTextalen();   // Word, 001
Host HostDiapolen();   // PowerPoint, 003

struct Contexto {
    Contexto(Host host, Configuracion config, forms::Forms& forms)
        : csNombreAplicacion(std::move(host.csNombreAplicacion)),
          csCodigoPrograma(std::move(host.csCodigoPrograma)),
          sEjecutable(std::move(host.sEjecutable)),
          sMateria(std::move(host.sMateria)),
          csBanco(std::move(host.csBanco)),
          escenarios(std::move(host.escenarios)),
          config(std::move(config)),
          forms(forms) {}

    // ---- per-program constants
    std::string csNombreAplicacion;
    std::string csCodigoPrograma;
    std::string sEjecutable;
    std::string sMateria;
    std::string csBanco;
    ReglaEscenarios escenarios;
    const std::string& sHost() const { return csNombreAplicacion; }
    // The program folder (App.Path).
    const std::filesystem::path& DirPrograma() const { return config.dirPrograma; }

    Configuracion config;
    forms::Forms& forms;

    // ---- program-wide values
    std::string gsProcedimiento;        // name stored last by a routine that records one
    std::string gsMensaje;              // last program-defined message
    std::string gsVoucher;              // run identifier
    std::int16_t gbEntrenamiento = 0;   // -1 training, 0 simulation
    int giNumReactivos = 0;             // test length
    std::string gsMisDocumentos;        // program folder + "\Personales\Mis Documentos"
    std::int16_t gbCerrandoAplicacion = 0;  // -1 while the host is being terminated
    std::int16_t giAnchoPantalla = 0;
    std::int16_t giAltoPantalla = 0;
    std::string gsDirWindows;
    std::string gsDirSistema;
    std::int16_t gbEnRondaFinal = 0;
    int giPreguntasOmitidas = 0;
    int giMinutos = 0;
    int giSegundos = 0;
    std::string gsTiempo;
    std::string gsNombre;
    std::string gsApellidos;
    std::string gsNombreCompleto;
    std::int16_t giPuntaje = 0;         // score out of 1000 (results window)

    // ---- question bank (core/banco.hpp)
    std::shared_ptr<db::Connection> gcnBaseDatos;  // made by the opener that succeeds
    std::string gsRutaBaseDatos;                   // file of the extracted bank
    std::int16_t giTotalReactivos = 0;             // items of the test (TotalReactivos)
    // Description of the last failure of a question-bank opener, for the
    // message of the start-up's fatal event.
    std::string gsFallaBaseDatos;
    // Set by the first write the disk had no room for: the run is ending
    // (core/bitacora.hpp), later failures of that kind are only logged.
    bool discoLleno = false;
    // The result backup file this run writes (core/historial.hpp); chosen on
    // the first write so that an earlier run's file is never replaced.
    std::string gsRutaRespaldo;

    // ---- platform stores, made on first use; tests may put their own in
    std::shared_ptr<registro::Registro> registro;  // under config.dirRegistro
    std::shared_ptr<procesos::TablaProcesos> procesos;  // /proc
    registro::Registro& Reg();
    procesos::TablaProcesos& Procesos();
    // Held for the life of the run once the start-up took the program's
    // one-instance lock (core/instancia.hpp).
    std::shared_ptr<void> candadoInstancia;

    // ---- services of other subsystems (no-ops until one is installed)
    // Closes the question bank and deletes its file.
    std::function<void()> CierraBasedeDatos = [] {};
    // Removes the office policy tree from the registry.
    std::function<void()> EliminaPoliticas = [] {};
    // Undoes a lockdown or shell-folder change that a run which did not end
    // left in the registry; true when there was one to undo.
    std::function<bool()> DeshazBloqueoPendiente = [] { return false; };
    // Shows the desktop's taskbar again.
    std::function<void()> MuestraBarraDeTareas = [] {};
    // Shows the registration window FrmUsuario modeless; empty: the core's
    // stand-in window of that name (core/inicio.hpp).
    std::function<void()> MuestraRegistro;
    // Shows the exercise window FrmMotordeReactivos modeless (the engine's);
    // the last information page calls it when the program unloads it.
    std::function<void()> MuestraMotor;
};

}  // namespace tervoxa
