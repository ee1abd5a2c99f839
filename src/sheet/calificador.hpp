#pragma once
// The spreadsheet graders of the exercise window: CalificaReactivo (items
// 1-50) and CalificaReactivo2 (items 51-90), the engine's grader frame
// (engine/calificador.hpp) on the spreadsheet application with the
// spreadsheet's fixed texts.
//
// Each item lives in its own file src/sheet/items/itemNNN.cpp (NNN = the
// identifier with three digits) that defines
//
//     namespace tervoxa::hojacal::items { void Reactivo013(Corrida& c); }
//
// The build collects every such file into the table Reactivos(); nothing
// shared needs to be edited to add an item.
//
//   auto tablas = std::make_shared<hojacal::TablasForma>();
//   auto g1 = hojacal::CreaCalificaReactivo(ctx, tablas, proveedor);
//   auto g2 = hojacal::CreaCalificaReactivo2(ctx, tablas, proveedor);
//   motor::AsignaCalificadores(servicios, g1, g2, nullptr);
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "core/contexto.hpp"
#include "engine/calificador.hpp"
#include "engine/motor.hpp"
#include "office/sheet/modelo.hpp"
#include "runtime/cadenas.hpp"
#include "runtime/conversion.hpp"
#include "runtime/error.hpp"

namespace tervoxa::hojacal {

inline constexpr std::string_view kNoResuelto = "Reactivo NO resuelto";
using motor::kObjetoMotor;
inline constexpr std::string_view kNombreCalificador1 = "CalificaReactivo";
inline constexpr std::string_view kNombreCalificador2 = "CalificaReactivo2";

// The diagnosis stored for every sub-item when a probe fails because the
// candidate's workbook no longer has what the task works on (a deleted
// sheet, a renamed table ...).
inline constexpr std::string_view kNoEvaluable =
    "No fue posible evaluar el ejercicio: el libro ya no contiene los elementos sobre los que trabaja la tarea. ";
// The diagnosis stored when the failure comes from a member the spreadsheet
// model does not provide yet (not the candidate's doing).
inline constexpr std::string_view kNoEvaluableModelo =
    "No fue posible evaluar el ejercicio en este equipo. ";
// The spreadsheet graders' fixed texts.
inline constexpr motor::TextosCalificador kTextos{kNoEvaluable, kNoEvaluableModelo,
                                                  "Miembro no disponible en el modelo de hoja de cálculo: "};

using motor::EsFaltaDelModelo;
using motor::kErrNoAdmiteAccion;
using motor::kErrNoAdmitePropiedad;

// Form-level tables of the exercise window that the spreadsheet graders
// and their support routines share. They live as long as the window.
struct TablasForma {
    std::array<std::string, 21> Celdas;             // 0..20
    std::array<std::string, 5> PosicionesEsperadas; // 0..4 (0 stays empty)
    std::array<std::string, 5> CeldasEsperadas;     // 0..4 (0 stays empty)
};

// Where the graders find the host object goAplicacion (the adapter's
// spreadsheet application); nullptr when there is none.
using ProveedorAplicacion = std::function<hoja::Application*()>;

// One grader run, as an item sees it (the frame's run with shortcuts
// through the host object).
class Corrida : public motor::Corrida<hoja::Application, TablasForma> {
public:
    using motor::Corrida<hoja::Application, TablasForma>::Corrida;

    hoja::Worksheet& ActiveSheet() { return App().ActiveSheet(); }
    hoja::Range ActiveCell() { return App().ActiveCell(); }
    hoja::Range Selection() { return App().Selection(); }
    hoja::Range Range(std::string_view a) { return App().Range(a); }
    hoja::Sheets Sheets() { return App().Sheets(); }
    hoja::Workbook& ActiveWorkbook() { return App().ActiveWorkbook(); }
};

// An item: probes the workbook, writes sMensajes(1..NumIn) and the score.
using FuncionReactivo = void (*)(Corrida&);
using EntradaReactivo = motor::EntradaReactivo<Corrida>;

// Every item built into the program, ordered by identifier (generated from
// the files of src/sheet/items).
std::span<const EntradaReactivo> Reactivos();
// The item with this identifier; nullptr when there is none.
FuncionReactivo BuscaReactivo(std::int16_t id);

using motor::Fila;

// A grader of one identifier range.
class CalificadorHoja : public motor::CalificadorDe<Corrida> {
public:
    CalificadorHoja(Contexto& ctx, std::string nombre, std::int16_t desde, std::int16_t hasta,
                    std::shared_ptr<TablasForma> tablas, ProveedorAplicacion proveedor)
        : CalificadorDe(ctx, std::move(nombre), desde, hasta, std::move(tablas), std::move(proveedor), kTextos,
                        Reactivos()) {}
};

// The two graders of the spreadsheet program, sharing the form's tables.
std::shared_ptr<CalificadorHoja> CreaCalificaReactivo(Contexto& ctx, std::shared_ptr<TablasForma> tablas,
                                                      ProveedorAplicacion proveedor);
std::shared_ptr<CalificadorHoja> CreaCalificaReactivo2(Contexto& ctx, std::shared_ptr<TablasForma> tablas,
                                                       ProveedorAplicacion proveedor);

// ---- probing helpers shared by the items
// Items use the runtime's string functions (UCase, Replace, Trim, CStr ...);
// these two do what those do not.
// Every "=+" replaced by "=" (a formula as typed with a leading plus sign).
std::string Normaliza(std::string_view formula);
// Whether a value equals the empty text the way the old comparison does
// (an Empty value or "" compare equal to "").
bool EsVacio(const Variant& v);

}  // namespace tervoxa::hojacal
