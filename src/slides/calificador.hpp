#pragma once
// The presentation graders of the exercise window: CalificaReactivo
// (items 1-50) and CalificaReactivo2 (51-100), the engine's grader frame
// (engine/calificador.hpp) on the presentations host with the presentation
// program's fixed texts.
//
// Each item lives in its own file src/slides/items/itemNNN.cpp that defines
//
//     namespace tervoxa::diapocal::items { void Reactivo013(Corrida& c); }
//
// and the build collects them into Reactivos(). An item identifier (1 to
// kUltimoReactivo) that has no item file yet is answered with the rows of a
// gap of our model (every sub-item wrong with kNoEvaluableModelo), never as
// right. The identifiers after it probe nothing: every sub-item is stored
// with an empty diagnosis and the score is 0. The second grader leaves the
// wait curtain as it finds it when it starts.
//
//   auto g = diapocal::CreaCalificadores(ctx, forma, proveedor);  // two graders
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/contexto.hpp"
#include "engine/calificador.hpp"
#include "engine/motor.hpp"
#include "engine/powerpoint/powerpoint.hpp"
#include "office/slides/modelo.hpp"
#include "runtime/error.hpp"

namespace tervoxa::diapocal {

inline constexpr std::string_view kNombreCalificador1 = "CalificaReactivo";
inline constexpr std::string_view kNombreCalificador2 = "CalificaReactivo2";
// The diagnosis of an exercise left as the candidate received it.
inline constexpr std::string_view kSinResolver =
    "Ejercicio sin resolver: Las acciones realizadas no se aproximan a la respuesta esperada";

// The last identifier that has an item; the second grader's range goes on
// to 100 with nothing to probe.
inline constexpr std::int16_t kUltimoReactivo = 52;

// The diagnosis stored for every sub-item when a probe fails because the
// candidate's presentation no longer has what the task works on.
inline constexpr std::string_view kNoEvaluable =
    "No fue posible evaluar el ejercicio: la presentación ya no contiene los elementos sobre los que trabaja la "
    "tarea. ";
// The diagnosis stored when the failure comes from a member the presentation
// model does not provide yet (not the candidate's doing).
inline constexpr std::string_view kNoEvaluableModelo = "No fue posible evaluar el ejercicio en este equipo. ";
inline constexpr motor::TextosCalificador kTextos{kNoEvaluable, kNoEvaluableModelo,
                                                  "Miembro no disponible en el modelo de presentaciones: "};

using Aplicacion = motor::powerpoint::AplicacionDiapositivas;
// What the scenario preparation leaves in the form for the graders
// (msArchivoEscenario, TextoOriginal, msZonas).
using ValoresForma = motor::powerpoint::ValoresForma;

// Where the graders find the host object goAplicacion; nullptr when there is none.
using ProveedorAplicacion = std::function<Aplicacion*()>;

// One grader run, as an item sees it.
class Corrida : public motor::Corrida<Aplicacion, ValoresForma> {
public:
    using motor::Corrida<Aplicacion, ValoresForma>::Corrida;

    diapo::Presentation& ActivePresentation() { return App().ActivePresentation(); }
};

// An item's own failure handler for type mismatches: runs `cuerpo`; when it
// fails with error 13, the score goes back to 0 and `diagnostico` writes
// the item's diagnosis, after which the rows are stored as usual. Any other
// failure also sets the score to 0 and goes on to the grader's own
// handling.
template <class F, class D>
void ConManejadorDeTipos(Corrida& c, F&& cuerpo, D&& diagnostico) {
    c.ConManejador(std::forward<F>(cuerpo), [&](const ErrorDeEjecucion& e) {
        c.puntaje = 0;
        if (e.Numero() != err::TiposNoCoinciden) throw;
        std::forward<D>(diagnostico)(c);
    });
}

using FuncionReactivo = void (*)(Corrida&);
using EntradaReactivo = motor::EntradaReactivo<Corrida>;

// Every item built into the program, by identifier (generated from the files
// of src/slides/items).
std::span<const EntradaReactivo> Reactivos();

class CalificadorDiapositivas : public motor::CalificadorDe<Corrida> {
public:
    CalificadorDiapositivas(Contexto& ctx, std::string nombre, std::int16_t desde, std::int16_t hasta,
                            std::shared_ptr<ValoresForma> forma, ProveedorAplicacion proveedor);
};

// The two graders of the presentation program, sharing the form's values
// (the host's, which its preparation writes).
std::vector<std::shared_ptr<CalificadorDiapositivas>> CreaCalificadores(Contexto& ctx,
                                                                        std::shared_ptr<ValoresForma> forma,
                                                                        ProveedorAplicacion proveedor);

}  // namespace tervoxa::diapocal
