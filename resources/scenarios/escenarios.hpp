#pragma once
// Builders of the spreadsheet program's scenario workbooks. Each scenario is
// one source file of this folder:
//
//   escenarioNNN.cpp  defines  void tervoxa::escenarios::Escenario013(hoja::Workbook&)
//                     -> resource ESCENARIOS 1000 + NNN
//   auxiliarNNN.cpp   defines  void tervoxa::escenarios::Auxiliar302(hoja::Workbook&)
//                     -> resource AUXILIARES NNN
//
// The builder receives a new, empty workbook with one sheet ("Hoja1") and
// fills it through the spreadsheet model (sheets, values, formulas, styles,
// tables). The build runs tervoxa_genera_escenarios, which writes every
// workbook as OOXML, and embeds the files into hojalen; tests and grade-item
// build them in memory with Construye().
#include <span>
#include <string>
#include <string_view>

#include "office/sheet/modelo.hpp"

namespace tervoxa::escenarios {

using Constructor = void (*)(hoja::Workbook& libro);

struct Escenario {
    std::string_view tipo;  // "ESCENARIOS" or "AUXILIARES"
    int id;                 // resource id (1000 + item for scenarios)
    Constructor construye;
};

// Every builder, ordered by type and id (generated from the file names).
std::span<const Escenario> Todos();
// The builder of resource (tipo, id); nullptr when there is none.
const Escenario* Busca(std::string_view tipo, int id);
// The scenario of item `id` (ESCENARIOS 1000 + id); nullptr when none.
inline const Escenario* DeReactivo(int id) { return Busca("ESCENARIOS", 1000 + id); }

// The workbook's file (OOXML bytes). `nombre` is the file name the workbook
// takes ("TERVOXA.XLS").
std::string Construye(const Escenario& e, std::string_view nombre = "TERVOXA.XLS");

// Builds the workbook into `app`, as if the file had been opened under
// `ruta` (it becomes the active workbook).
hoja::Workbook& Abre(hoja::Application& app, const Escenario& e, const std::string& ruta = "TERVOXA.XLSX");

// Makes every workbook a resource of the running program (ESCENARIOS /
// AUXILIARES with its id), as hojalen carries them, each built when it is
// first asked for; for tools and tests that run the host adapter without
// the embedded table. Once per process.
void RegistraComoRecursos();

// ---- helpers for the builders
// Writes a row of values from (fila, columna) on: numbers, texts, and
// formulas (texts that begin with "=").
void Fila(hoja::Worksheet& h, long fila, long columna, std::initializer_list<Variant> valores);

}  // namespace tervoxa::escenarios
