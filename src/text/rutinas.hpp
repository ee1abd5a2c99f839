#pragma once
// Inspection routines the word-processing graders share: the text of a
// border width, whether a document shows the combined recipe of the
// compare-and-combine item, and whether an embedded chart's data sheet holds
// the data of the workbook its item imports.
//
// Each records its own name in ctx.gsProcedimiento and handles the failures
// of the document it reads: logged under "mVariablesIndividuales" (no box)
// and answered as each says. A failure that comes from our model (a member
// it lacks, a layout question no editor answered) is not the document's:
// it reaches the caller, whose grader stores it as such.
#include <string>
#include <string_view>

#include "core/contexto.hpp"
#include "office/text/modelo.hpp"

namespace tervoxa::textocal {

inline constexpr std::string_view kModuloRutinas = "mVariablesIndividuales";

// "1/4 pto" ... "6 pto" for the widths the word processor offers (eighths of
// a point: 2, 4, 6, 8, 12, 18, 24, 36, 48); "No especificado" for any other.
std::string AnchoDeBorde(Contexto& ctx, long ancho);

// Whether `doc` shows the combined recipe: line 1 starts with "Guacamole"
// (12 pt, centred), line 12 with "2 huevos" (12 pt), and the five lines
// from line 17 on are spaced at 18 pt. The document is activated and its
// selection is left where the last test put it. False after a failure.
bool SeRealizoLaCombinacion(Contexto& ctx, texto::Document& doc);

// The workbook data the chart of its item must hold: rows 1-9 by columns 1-2.
inline constexpr std::string_view kDatosGrafico[9][2] = {
    {"Disco", "% Ventas"},
    {"Marea Lenta (1971)", "2.6"},
    {"Puerto Gris (1973)", "3.5"},
    {"Faro Norte (1975)", "13.6"},
    {"Valle Claro 1 & 2 (1977)", "12.5"},
    {"Ritmos Selectos (1979)", "36"},
    {"Noche en Sala Azul (1981)", "16"},
    {"Voces´Lentas (1982)", "11.5"},
    {"Cantos del Alba (1986)", "4.3"},
};
inline constexpr std::string_view kGraficoNoEvaluable =
    "El componente Microsoft Graph instalado en su computadora no permite evaluar esta pregunta. ";
inline constexpr std::string_view kGraficoSinDatos =
    "No importó de forma correcta los datos del archivo Discos(Ruta-Solar).xls ";

// True when the chart of `doc` cannot be evaluated or its data differ, with
// the reason in `mensaje` (gsMensajeGrafico): no inline shape (mensaje
// stays ""), a first inline shape that is no chart object, or the first
// data-sheet cell that does not contain its expected text. False when all
// 18 cells hold their texts. A failure while the object is read is no match
// either: true, with the chart-component diagnosis.
bool MSGraphObjectBearbeiten(Contexto& ctx, texto::Document& doc, std::string& mensaje);

}  // namespace tervoxa::textocal
