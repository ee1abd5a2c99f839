#pragma once
// Resources written to files and the program's working folders: Personales
// (Mis Documentos, Mis imágenes), Resultados, Constancias, Historial.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/contexto.hpp"

namespace tervoxa {

// The program folder as a path text ("App.Path").
std::string AppPath(const Contexto& ctx);

struct RecursoElegido {
    std::string tipo;  // "ESCENARIOS", "CUSTOM", "AUXILIARES"
    int id = 0;
};
// 1-100: ESCENARIOS 1000 + n; 101-300: CUSTOM n; 301-400: AUXILIARES n;
// 1001 and above: ESCENARIOS n; nothing for any other number.
std::optional<RecursoElegido> EligeRecurso(int numero);

// The resource (ESCENARIOS id) of the scenario document of item `id` by the
// program's rule: the item's scenario name when the rule names them, else
// its selector `recurso` from the rule's desdeRecurso on, else base + id.
// Nothing when the rule gives none (a name the rule does not list). The
// number passes to GeneraRecursos as it is.
std::optional<int> EscenarioDe(const ReglaEscenarios& regla, std::int16_t id, std::int16_t recurso = 0,
                               std::string_view archivo = {});

// False when the rule gives item `id` a scenario resource the program does
// not carry (an item that cannot be worked on); true otherwise, also when
// the rule gives the item no scenario at all.
bool LlevaEscenario(const ReglaEscenarios& regla, std::int16_t id, std::int16_t recurso = 0,
                    std::string_view archivo = {});

// Writes the resource that `numero` chooses to `ruta` unless a file exists
// there (an existing file is left as it is). A resource the program does not
// carry (or a number outside the ranges) is recorded without a box and no
// file is written. Records "GeneraRecursos".
void GeneraRecursos(Contexto& ctx, std::int16_t numero, std::string_view ruta);

// Sets gsDirWindows and gsDirSistema (Windows paths of the path layer).
void GetOSDirs(Contexto& ctx);

// Creates the missing working folders; a failure is recorded with a box.
void Charge(Contexto& ctx);

// Removes what a run leaves: the Personales tree, the extracted banks, and
// the documents the program itself wrote into the program folder. Never
// reports anything.
void LimpiaSesionAnterior(Contexto& ctx);

// Empties the candidate's documents area: sub-folders of Personales emptied
// (Escritorio and Mis Documentos kept, the rest removed), then sub-folders of
// Mis Documentos (Mis imágenes kept). Files directly in Personales stay.
void LimpiaCarpetasPersonales(Contexto& ctx);

}  // namespace tervoxa
