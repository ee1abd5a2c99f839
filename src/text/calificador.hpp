#pragma once
// The word-processing graders of the exercise window: CalificaReactivo
// (items 1-50), CalificaReactivo2 (51-100) and CalificaReactivo3 (101-150),
// the engine's grader frame (engine/calificador.hpp) on the document model
// with the word processor's fixed texts.
//
// Each item lives in its own file src/text/items/itemNNN.cpp that defines
//
//     namespace tervoxa::textocal::items { void Reactivo013(Corrida& c); }
//
// and the build collects them into Reactivos(). An identifier of a range
// that has no item file yet is answered with the rows of a gap of our
// model (every sub-item wrong with kNoEvaluableModelo), never as right.
//
//   auto tablas = std::make_shared<textocal::TablasForma>();
//   auto g = textocal::CreaCalificadores(ctx, tablas, proveedor);  // three graders
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/contexto.hpp"
#include "engine/calificador.hpp"
#include "engine/motor.hpp"
#include "office/text/modelo.hpp"
#include "platform/files/files.hpp"

namespace tervoxa::textocal {

inline constexpr std::string_view kNombreCalificador1 = "CalificaReactivo";
inline constexpr std::string_view kNombreCalificador2 = "CalificaReactivo2";
inline constexpr std::string_view kNombreCalificador3 = "CalificaReactivo3";

// The diagnosis of a sub-item whose document still shows the scenario's
// starting state.
inline constexpr std::string_view kNoResuelto =
    "Ejercicio sin resolver: Las acciones realizadas no se aproximan a la respuesta esperada.";

// The diagnosis stored for every sub-item when a probe fails because the
// candidate's document no longer has what the task works on.
inline constexpr std::string_view kNoEvaluable =
    "No fue posible evaluar el ejercicio: el documento ya no contiene los elementos sobre los que trabaja la tarea. ";
// The diagnosis stored when the failure comes from a member the document
// model does not provide yet (not the candidate's doing).
inline constexpr std::string_view kNoEvaluableModelo = "No fue posible evaluar el ejercicio en este equipo. ";
inline constexpr motor::TextosCalificador kTextos{kNoEvaluable, kNoEvaluableModelo,
                                                  "Miembro no disponible en el modelo de documento: "};

// The second sub-item of an item whose first one went wrong.
inline constexpr std::string_view kIncisoAnteriorErroneo =
    "Al haber un error en el inciso anterior, este inciso no se evalúa. ";

// The building-blocks template item 71 works on: its folder is the path
// layer's, whatever the user's profile folder is.
inline constexpr std::string_view kPlantillaBloques = "Building Blocks.dotx";
inline std::string RutaPlantillaBloques() {
    // Built by appending (chains of + on temporaries upset GCC's bounds warnings).
    std::string ruta = archivos::Rutas::CarpetaBloquesDeCreacion();
    return ruta.append("\\").append(kPlantillaBloques);
}

// A table's cell texts, addressed (column, row), 0..10 each; index 0 unused.
using MatrizTabla = std::array<std::array<std::string, 11>, 11>;

// One user's name and initials as the word processor had them.
struct Usuario {
    std::string UserName;
    std::string UserInitials;
};

// The form-level values the scenario preparation leaves for the graders.
// They live as long as the window and are overwritten by the next
// preparation that writes them; the matrices are never cleared.
struct TablasForma {
    std::string msRutaEscenario;   // Mis Documentos\<scenario>.doc, every item
    std::string msRutaAuxiliar;    // the auxiliary document's path (items 4, 6, 44, 145)
    std::string gsRutaDocumentos;  // the folder the scenario was opened from
    std::int16_t giNumBloques = 0; // building blocks left after item 71's cleaning
    std::array<std::string, 6> gsMeses{};  // the month list (item 58)
    MatrizTabla TablaOriginal{};   // items 114 and 123
    MatrizTabla TablaOrdenada{};   // item 114
    Usuario UsuarioOriginal;       // item 115
    // Item 118: the style "Título 2" as the preparation found it, each
    // property by its automation name ("Font.Bold", "ParagraphFormat.LeftIndent").
    std::vector<std::pair<std::string, Variant>> EstiloOriginal;
    // Item 102: the document's built-in properties (rutinas_documento.hpp's
    // eight, in their order) as the editor held the prepared scenario.
    std::array<std::string, 8> gsPropiedadesOriginales{};
};

// Where the graders find the host object goAplicacion; nullptr when there is none.
using ProveedorAplicacion = std::function<texto::Application*()>;

// One grader run, as an item sees it.
class Corrida : public motor::Corrida<texto::Application, TablasForma> {
public:
    using motor::Corrida<texto::Application, TablasForma>::Corrida;

    texto::Document& ActiveDocument() { return App().ActiveDocument(); }

    // The diagnosis the inspection routines leave for their item to copy;
    // empty when the run starts.
    std::string gsMensajeEvaluacion;
};

// The items' idioms: the active document's selection on the bookmark
// `nombre` (5941 when it has none), and a selection's text as a diagnosis
// quotes it (without its last character, the paragraph mark).
texto::Selection VeAlMarcador(Corrida& c, std::string_view nombre);
std::string TextoCitado(const std::string& texto);

using FuncionReactivo = void (*)(Corrida&);
using EntradaReactivo = motor::EntradaReactivo<Corrida>;

// Every item built into the program, by identifier (generated from the files
// of src/text/items).
std::span<const EntradaReactivo> Reactivos();

class CalificadorTexto : public motor::CalificadorDe<Corrida> {
public:
    CalificadorTexto(Contexto& ctx, std::string nombre, std::int16_t desde, std::int16_t hasta,
                     std::shared_ptr<TablasForma> tablas, ProveedorAplicacion proveedor);
};

// The three graders of the word-processing program, sharing the form's tables.
std::vector<std::shared_ptr<CalificadorTexto>> CreaCalificadores(Contexto& ctx, std::shared_ptr<TablasForma> tablas,
                                                                 ProveedorAplicacion proveedor);

}  // namespace tervoxa::textocal
