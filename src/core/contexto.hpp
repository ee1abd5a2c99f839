#pragma once
// The program's context: the program-wide values of the old program under
// their own names, the per-program host constants, the settings, the forms
// runtime, and the services one subsystem offers another. main() makes one;
// every test makes its own, so nothing carries over between runs.
//
// A plain struct: later subsystems add their members here.
#include <cstdint>
#include <functional>
#include <string>

#include "core/configuracion.hpp"
#include "platform/forms/forms.hpp"

namespace tervoxa {

// The per-program constants.
struct Host {
    std::string csNombreAplicacion;  // "Excel", "Word", "PowerPoint"
    std::string csCodigoPrograma;    // "002", "001", "003"
    std::string sEjecutable;         // executable name without extension: "hojalen"
    std::string sMateria;            // what the program teaches, for start pictures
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
          config(std::move(config)),
          forms(forms) {}

    // ---- per-program constants
    std::string csNombreAplicacion;
    std::string csCodigoPrograma;
    std::string sEjecutable;
    std::string sMateria;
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

    // ---- services of other subsystems (no-ops until one is installed)
    // Closes the question bank and deletes its file.
    std::function<void()> CierraBasedeDatos = [] {};
    // Removes the office policy tree from the registry.
    std::function<void()> EliminaPoliticas = [] {};
    // Shows the desktop's taskbar again.
    std::function<void()> MuestraBarraDeTareas = [] {};
};

}  // namespace tervoxa
