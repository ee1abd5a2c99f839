#pragma once
// Builders of the presentation program's scenario files. Each file is one
// source file of this folder:
//
//   escenarioNNN.cpp  defines  void tervoxa::escenarios_diapo::Escenario006(std::string& bytes)
//                     -> resource ESCENARIOS 1000 + NNN (1001-1008: the scenarios by name)
//   auxiliarNNN.cpp   defines  void tervoxa::escenarios_diapo::Auxiliar305(std::string& bytes)
//                     -> resource AUXILIARES NNN
//
// A builder usually fills a new presentation through the presentation model
// (Presentacion below). The build runs tervoxa_genera_escenarios_diapo, which
// writes every file, and embeds them into diapolen; tests and grade-item
// build them in memory with Construye().
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "office/slides/en_blanco.hpp"
#include "office/slides/modelo.hpp"

namespace tervoxa::escenarios_diapo {

using Constructor = void (*)(std::string& bytes);

struct Escenario {
    std::string_view tipo;  // "ESCENARIOS" or "AUXILIARES"
    int id;
    Constructor construye;
};

// Every builder, ordered by type and id (generated from the file names).
std::span<const Escenario> Todos();
const Escenario* Busca(std::string_view tipo, int id);
std::string Construye(const Escenario& e);
// Makes every file a resource of the running program, each built when first
// asked for; for tools and tests. Once per process.
void RegistraComoRecursos();

// ---- helpers for the builders
// A new 4:3 presentation with one master (its theme named `tema`) and the
// layouts "Diapositiva de título", "Título y objetos", "Dos objetos", "Sólo
// el título" and "En blanco", no slides, filled by `llena`; its .pptx bytes.
std::string Presentacion(const std::function<void(diapo::Presentation&)>& llena, std::string_view tema = "Oficina");
// Slide `s`'s placeholder of `tipo` (its first); the text set to `texto`,
// paragraphs split at "\r".
void PonTexto(diapo::Slide& s, long tipoMarcador, std::string_view texto);
// A new slide at `indice` on the title-and-content layout with its title
// and its list (paragraphs split at "\r").
diapo::Slide DiapositivaConLista(diapo::Presentation& p, long indice, std::string_view titulo,
                                 std::string_view lista);
// A text on slide `s` in a rectangle without fill or outline, in black
// (paragraphs split at "\r"). Not a text box: LibreOffice stores every text
// box it saves as such a rectangle, so the scenario reads the same after it.
diapo::Shape Rotulo(diapo::Slide& s, double izquierda, double arriba, double ancho, double alto,
                    std::string_view texto);

// A placeholder of a master, layout or notes master, as XML (the model's).
inline std::string Marcador(int id, std::string_view nombre, std::string_view ph, long x, long y, long cx, long cy) {
    return diapo::MarcadorEnXml(id, nombre, ph, x, y, cx, cy);
}

}  // namespace tervoxa::escenarios_diapo
