#pragma once
// The one table that names the office programs: the host application's name,
// the executable and main-window class the programs were written against, the
// name shown to the candidate, and what stands for them on this desktop (the
// editor's X11 window class and process name). The start-up checks, the
// termination pass and the main-window lookup all read it.
#include <array>
#include <string_view>

namespace tervoxa::procesos {

struct ProgramaOficina {
    std::string_view aplicacion;     // host name ("Excel"); empty for programs that are never a host
    std::string_view ejecutable;     // "EXCEL.EXE"
    std::string_view nombreVisible;  // "Microsoft Office Excel"
    std::string_view claseVentana;   // main window class: "XLMAIN"; empty when none is used
    std::string_view claseEditor;    // the editor's WM_CLASS class for it; empty when it has none
    std::string_view procesoEditor;  // the editor's process name; empty when it has none
};

// The editor's process: one process serves every module.
inline constexpr std::string_view ProcesoEditor = "soffice.bin";
// The editor as its users know it, for texts that name what runs.
inline constexpr std::string_view NombreVisibleEditor = "LibreOffice";

// In the order in which the start-up check tests for running office programs.
inline constexpr std::array<ProgramaOficina, 5> TablaNombres{{
    {"", "OUTLOOK.EXE", "Microsoft Office Outlook", "", "", ""},
    {"Excel", "EXCEL.EXE", "Microsoft Office Excel", "XLMAIN", "libreoffice-calc", ProcesoEditor},
    {"PowerPoint", "POWERPNT.EXE", "Microsoft Office Power Point", "PPTFrameClass", "libreoffice-impress",
     ProcesoEditor},
    {"", "MSACCESS.EXE", "Microsoft Office Access", "", "libreoffice-base", ProcesoEditor},
    {"Word", "WINWORD.EXE", "Microsoft Office Word", "OpusApp", "libreoffice-writer", ProcesoEditor},
}};

// Lookups; nullptr when nothing matches. The host name is compared exactly,
// executable and process names without regard to letter case, window classes
// exactly (X11 classes are case-sensitive).
const ProgramaOficina* PorAplicacion(std::string_view aplicacion);
const ProgramaOficina* PorEjecutable(std::string_view ejecutable);
const ProgramaOficina* PorClaseVentana(std::string_view clase);  // "XLMAIN" or "libreoffice-calc"

// The editor's X11 class that stands for a main window class of the table
// ("XLMAIN" -> "libreoffice-calc"); the text itself when it is not in the table.
std::string_view ClaseEnEscritorio(std::string_view clase);

// True when a process of this caption is the given program: its own executable
// name ("EXCEL.EXE", any case) or the editor process that stands for it.
bool EsProcesoDe(const ProgramaOficina& programa, std::string_view caption);

}  // namespace tervoxa::procesos
