#pragma once
// Builders of the word-processing program's scenario and auxiliary files.
// Each is one source file of this folder:
//
//   escenarioNNN.cpp  defines  void tervoxa::escenarios_texto::Escenario009(std::string& bytes)
//                     -> resource ESCENARIOS 1000 + NNN (items 1-71; 1101-1107
//                        are the documents of items 101-144 by their selector)
//   auxiliarNNN.cpp   defines  void tervoxa::escenarios_texto::Auxiliar302(std::string& bytes)
//                     -> resource AUXILIARES NNN
//
// A builder gives the file's bytes: a document through the document model
// (Documento below), a workbook through the spreadsheet model, or another
// package. Files keep the names the program writes them under (".doc" and
// ".dot" names hold OOXML; the editor opens them by content). The build runs
// tervoxa_genera_escenarios_texto and embeds the files into textalen; tests
// and grade-item build them in memory.
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "office/text/modelo.hpp"

namespace tervoxa::escenarios_texto {

using Constructor = void (*)(std::string& bytes);

struct Escenario {
    std::string_view tipo;  // "ESCENARIOS" or "AUXILIARES"
    int id;                 // resource id
    Constructor construye;
};

// Every builder, ordered by type and id (generated from the file names).
std::span<const Escenario> Todos();
// The builder of resource (tipo, id); nullptr when there is none.
const Escenario* Busca(std::string_view tipo, int id);
// The file's bytes.
std::string Construye(const Escenario& e);

// Makes every file a resource of the running program, each built when it is
// first asked for (tools and tests). Once per process.
void RegistraComoRecursos();

// ---- helpers for the builders
// A document made through the model: a new empty document whose body gets
// `cuerpo` (WordprocessingML inside <w:body>, before the section
// properties), then `ajusta` (properties, styles ...), saved as a document
// or, with `plantilla`, as a template. Its bytes.
std::string Documento(std::string_view cuerpo, const std::function<void(texto::Document&)>& ajusta = {},
                      bool plantilla = false);
// A workbook made through the spreadsheet model (one sheet to start with);
// its bytes.
}  // namespace tervoxa::escenarios_texto
namespace tervoxa::hoja { class Workbook; }
namespace tervoxa::escenarios_texto {
std::string Libro(const std::function<void(hoja::Workbook&)>& llena);
// One paragraph of plain text, with a paragraph style when one is given.
std::string Parrafo(std::string_view texto, std::string_view estilo = {});
// The same under the bookmark `marcador` (its id `id`), which holds the text.
std::string ParrafoMarcado(std::string_view texto, std::string_view marcador, int id = 0,
                           std::string_view estilo = {});
// A table's <w:tblBorders>: the four sides and both inside borders, single
// lines `ancho` eighths of a point wide in the colour `color` (hex RRGGBB).
std::string BordesDeTabla(int ancho = 4, std::string_view color = "000000");
// The styles a scenario uses (Normal and the headings), as paragraph styles
// with the ids and names the Spanish interface gives them.
void EstilosBasicos(texto::Document& d);
// A new paragraph style `id` named `nombre` on `basadoEn`, for the caller to
// give its properties.
pugi::xml_node EstiloDeParrafo(texto::Document& d, std::string_view id, std::string_view nombre,
                               std::string_view basadoEn = "Normal");
// The document defaults of a scenario: the font (name and size in points)
// every run has unless told otherwise, and single line spacing.
void Predeterminados(texto::Document& d, std::string_view fuente, int puntos);
// The root of the main document's part of relationship `relacion`
// ("comments", "numbering"), made at `parte` with `tipo` and `xmlVacio`
// when the document has none.
pugi::xml_node ParteDelDocumento(texto::Document& d, std::string_view relacion, std::string_view parte,
                                 std::string_view tipo, std::string_view xmlVacio);
// A comment by "Revisor" with `texto` on the whole text of paragraph `p`
// of the main story.
void Comenta(texto::Document& d, pugi::xml_node p, std::string_view texto);
// The text of a new comment by "Revisor" in the comments part, under the
// next free id (returned); its marks in the story are the caller's.
std::string NuevoComentario(texto::Document& d, std::string_view texto);
// The first section's footer (the one of every page): a footer part holding
// `cuerpo` (WordprocessingML paragraphs; none: one empty paragraph).
void PieDePagina(texto::Document& d, std::string_view cuerpo = {});
// A paragraph holding a floating picture named `nombre` (drawing id `id`),
// 180 x 120 points, placed from the paragraph; its picture comes from
// PonImagen.
std::string ParrafoConImagenFlotante(std::string_view nombre, int id);
// One PNG picture for every picture of the body that has none yet.
void PonImagen(texto::Document& d);
// A settings part for a document that has none (every document the editor
// saves has one).
void PonAjustes(texto::Document& d);

}  // namespace tervoxa::escenarios_texto
