#pragma once
// The spreadsheet graders of the exercise window: CalificaReactivo (items
// 1-50) and CalificaReactivo2 (items 51-90). The frame here runs one item:
// it clears the message list, unloads the wait curtain, runs the item's
// probes against the host's workbook, shows the curtain again and stores one
// result row per sub-item through the engine's GuardarResultados.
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
#include "engine/motor.hpp"
#include "office/sheet/modelo.hpp"
#include "runtime/error.hpp"

namespace tervoxa::hojacal {

inline constexpr std::string_view kNoResuelto = "Reactivo NO resuelto";
inline constexpr std::string_view kObjetoMotor = "FrmMotordeReactivos";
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

// Run-time error numbers the model raises for members it does not provide:
// 438 (the object does not support the property or method) and 445 (the
// object does not support the action).
inline constexpr long kErrNoAdmitePropiedad = 438;
inline constexpr long kErrNoAdmiteAccion = 445;
bool EsFaltaDelModelo(const ErrorDeEjecucion& e);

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

// One grader run, as an item sees it.
class Corrida {
public:
    Corrida(Contexto& ctx, motor::MotorReactivos* motor, TablasForma& forma, ProveedorAplicacion proveedor,
            std::int16_t IdQ, std::int16_t NumIn, std::int16_t CntPal, std::string sNE);

    // The host object (goAplicacion); 91 when there is none.
    hoja::Application& App();
    // Shortcuts through the host object.
    hoja::Worksheet& ActiveSheet() { return App().ActiveSheet(); }
    hoja::Range ActiveCell() { return App().ActiveCell(); }
    hoja::Range Selection() { return App().Selection(); }
    hoja::Range Range(std::string_view a) { return App().Range(a); }
    hoja::Sheets Sheets() { return App().Sheets(); }
    hoja::Workbook& ActiveWorkbook() { return App().ActiveWorkbook(); }

    Contexto& ctx;
    motor::MotorReactivos* motor;  // null in tools that grade without the window
    TablasForma& forma;

    // The engine's AbreOriginal(IdQ, NumIn, nombre): a pristine copy of the
    // item's scenario opened beside the candidate's workbook. Without the
    // window, the grader's own hook does it (see CalificadorHoja).
    void AbreOriginal(const std::string& nombre);

    // The item's values (by reference in the old interface: items may read them).
    std::int16_t IdQ;
    std::int16_t NumIn;
    std::int16_t CntPal;
    std::string sNE;

    // The message list 0..10 (entry i: diagnosis of sub-item i; "" = right).
    std::array<std::string, 11> sMensajes;
    // The item score.
    std::int16_t puntaje = 0;
    // The item flag.
    bool bandera = false;

    // ---- ignore-failures mode
    // While on, Paso() swallows a failing step and the item goes on with the
    // next one; off, failures reach the grader's failure handler.
    void IgnoraFallas(bool activo) { ignorando_ = activo; }
    bool IgnorandoFallas() const { return ignorando_; }
    // Runs one step. Returns true when it finished; false when it failed in
    // ignore-failures mode (what it was to set keeps its previous value).
    // Outside that mode the failure propagates.
    template <class F>
    bool Paso(F&& paso) {
        if (!ignorando_) {
            std::forward<F>(paso)();
            return true;
        }
        try {
            std::forward<F>(paso)();
            return true;
        } catch (const ErrorDeEjecucion&) {
            return false;
        }
    }

    // ---- item handlers (second grader)
    // Runs `cuerpo` with the item's own failure handler in force: a failure
    // inside calls `manejador`, which writes the item's diagnosis; the run
    // then carries on to the storing of the rows. The storing itself always
    // runs under the frame's own handling.
    template <class F, class H>
    void ConManejador(F&& cuerpo, H&& manejador) {
        manejadorPropio_ = true;
        try {
            std::forward<F>(cuerpo)();
        } catch (const ErrorDeEjecucion& e) {
            std::forward<H>(manejador)(e);
        }
    }
    bool ManejadorPropio() const { return manejadorPropio_; }

    // Set by the frame: AbreOriginal when there is no window.
    std::function<void(std::int16_t, std::int16_t, const std::string&)> abreOriginalSinMotor;

private:
    ProveedorAplicacion proveedor_;
    bool ignorando_ = false;
    bool manejadorPropio_ = false;
};

// An item: probes the workbook, writes sMensajes(1..NumIn) and the score.
using FuncionReactivo = void (*)(Corrida&);

struct EntradaReactivo {
    std::int16_t id;
    FuncionReactivo funcion;
};

// Every item built into the program, ordered by identifier (generated from
// the files of src/sheet/items).
std::span<const EntradaReactivo> Reactivos();
// The item with this identifier; nullptr when there is none.
FuncionReactivo BuscaReactivo(std::int16_t id);

// Result of one grader run, for tools and tests that grade without the
// exercise window.
struct Fila {
    std::int16_t inciso = 0;
    std::string diagnostico;  // cleaned as stored
};

// A grader of one identifier range.
class CalificadorHoja : public motor::Calificador {
public:
    CalificadorHoja(Contexto& ctx, std::string nombre, std::int16_t desde, std::int16_t hasta,
                    std::shared_ptr<TablasForma> tablas, ProveedorAplicacion proveedor);

    std::int16_t CalificaReactivo(motor::MotorReactivos& motor, std::int16_t& IdQ, std::int16_t& NumIn,
                                  std::int16_t& CntPal, std::string& sNE) override;

    // The same run with the rows handed to `guarda` instead of the window's
    // GuardarResultados (grade-item, tests). `motor` may be null.
    std::int16_t Califica(motor::MotorReactivos* motor, std::int16_t IdQ, std::int16_t NumIn, std::int16_t CntPal,
                          const std::string& sNE,
                          const std::function<void(std::int16_t, std::int16_t, std::string&)>& guarda);

    const std::string& Nombre() const { return nombre_; }
    TablasForma& Tablas() { return *tablas_; }

    // What AbreOriginal does in runs without the exercise window (tests,
    // grade-item): open the item's pristine scenario under the given name.
    std::function<void(std::int16_t id, std::int16_t incisos, const std::string& nombre)> abreOriginal;

private:
    Contexto& ctx_;
    std::string nombre_;
    std::int16_t desde_, hasta_;
    std::shared_ptr<TablasForma> tablas_;
    ProveedorAplicacion proveedor_;
};

// The two graders of the spreadsheet program, sharing the form's tables.
std::shared_ptr<CalificadorHoja> CreaCalificaReactivo(Contexto& ctx, std::shared_ptr<TablasForma> tablas,
                                                      ProveedorAplicacion proveedor);
std::shared_ptr<CalificadorHoja> CreaCalificaReactivo2(Contexto& ctx, std::shared_ptr<TablasForma> tablas,
                                                       ProveedorAplicacion proveedor);

// ---- probing helpers shared by the items
// Every "=+" replaced by "=".
std::string Normaliza(std::string_view formula);
// Ordinary upper-casing (accented letters keep their accent).
std::string Mayusculas(std::string_view s);
// Every occurrence of `de` replaced by `a`.
std::string Reemplaza(std::string_view s, std::string_view de, std::string_view a);
// Blanks trimmed at both ends.
std::string Recorta(std::string_view s);
// A value as text with the regional settings (CStr).
std::string Texto(const Variant& v);
// The formula text of a Variant read from Formula ("" for Empty).
std::string TextoDe(const Variant& v);
// Whether a value equals the empty text the way the old comparison does
// (an Empty value or "" compare equal to "").
bool EsVacio(const Variant& v);

}  // namespace tervoxa::hojacal
