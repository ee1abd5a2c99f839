#pragma once
// The frame of a program's graders, on the program's application type. A
// grader covers one identifier range of items; it runs one item at a time:
// it clears the message list, unloads the wait curtain, runs the item's
// probes against the host's application object, shows the curtain again and
// stores one result row per sub-item through the engine's GuardarResultados.
// When a probe fails, every sub-item 1..min(NumIn, 10) is stored as wrong
// with the program's fixed "could not evaluate" text.
//
// A program instantiates it with its own run type, derived from
// Corrida<its Application, its form tables>, and its fixed texts:
//
//     struct Corrida : motor::Corrida<hoja::Application, TablasForma> { ... };
//     class CalificadorHoja : public motor::CalificadorDe<Corrida> { ... };
//
// Its items live one per file (itemNNN.cpp defining <namespace>::items::
// ReactivoNNN(Corrida&)); tervoxa_tabla_reactivos (cmake/TervoxaPrograms.cmake)
// generates the table Reactivos() from the file names.
#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "core/contexto.hpp"
#include "engine/motor.hpp"
#include "runtime/error.hpp"

namespace tervoxa::motor {

// Run-time error numbers the models raise for members they do not provide:
// 438 (the object does not support the property or method) and 445 (the
// object does not support the action); and the one of a question about
// pages or lines that no editor could answer. All three are gaps of ours,
// not the candidate's doing.
inline constexpr long kErrNoAdmitePropiedad = 438;
inline constexpr long kErrNoAdmiteAccion = 445;
inline constexpr long kErrSinMaqueta = err::MaquetaNoDisponible;
bool EsFaltaDelModelo(const ErrorDeEjecucion& e);

// The time one item's probes may take.
inline constexpr std::chrono::seconds kPlazoCalificacion{20};

// The object the graders' failures are logged under.
inline constexpr std::string_view kObjetoMotor = "FrmMotordeReactivos";

// The fixed texts of one program's graders.
struct TextosCalificador {
    // Stored for every sub-item when a probe fails because the candidate's
    // document no longer has what the task works on.
    std::string_view noEvaluable;
    // Stored when the failure comes from a member the program's model does
    // not provide yet (not the candidate's doing).
    std::string_view noEvaluableModelo;
    // Logged before the description of such a failure.
    std::string_view faltaDelModelo;
};

// The state of one grader run that does not depend on the application type.
class CorridaBase {
public:
    CorridaBase(Contexto& ctx, MotorReactivos* motor, std::int16_t IdQ, std::int16_t NumIn, std::int16_t CntPal,
                std::string sNE);

    Contexto& ctx;
    MotorReactivos* motor;  // null in tools that grade without the window

    // The engine's AbreOriginal(IdQ, NumIn, nombre): a pristine copy of the
    // item's scenario opened beside the candidate's document. Without the
    // window, the grader's own hook does it (CalificadorBase::abreOriginal).
    void AbreOriginal(const std::string& nombre);

    // The item's values (by reference in the old interface: items may read them).
    std::int16_t IdQ;
    std::int16_t NumIn;
    std::int16_t CntPal;
    std::string sNE;

    // The message list 0..10 (entry i: diagnosis of sub-item i; "" = right).
    std::array<std::string, 11> sMensajes;
    // The item score: the number of right sub-items. Sub-item 1 starts the
    // count, the later ones add to it.
    std::int16_t puntaje = 0;
    // The item flag.
    bool bandera = false;

    // ---- the bookkeeping of one sub-item, in the order the items probe them
    // Sub-item `inciso` is right: its message is emptied and it counts (the
    // score becomes 1 for sub-item 1, one more for a later one).
    void Acierto(std::int16_t inciso);
    // Sub-item `inciso` is wrong with this diagnosis (sub-item 1 also sets
    // the score back to 0; a later one leaves it as it is).
    void Falla(std::int16_t inciso, std::string_view diagnostico);
    // Sub-item `inciso` is wrong and `mas` is added to what its diagnosis
    // says so far (the score as Falla), for diagnoses built sentence by
    // sentence.
    void AgregaFalla(std::int16_t inciso, std::string_view mas);
    // All three fail with 9 (subscript out of range) outside the list 0..10.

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

    // ---- item handlers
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
    std::string& Mensaje(std::int16_t inciso);

    bool ignorando_ = false;
    bool manejadorPropio_ = false;
};

// Form tables for a program whose graders share none.
struct SinTablas {};

// One grader run, as an item sees it: the run's state and the host object.
template <class Aplicacion_, class Forma_ = SinTablas>
class Corrida : public CorridaBase {
public:
    using Aplicacion = Aplicacion_;
    using Forma = Forma_;
    // Where the graders find the host object goAplicacion; nullptr when there is none.
    using Proveedor = std::function<Aplicacion*()>;

    Corrida(Contexto& ctx, MotorReactivos* motor, Forma& forma, Proveedor proveedor, std::int16_t IdQ,
            std::int16_t NumIn, std::int16_t CntPal, std::string sNE)
        : CorridaBase(ctx, motor, IdQ, NumIn, CntPal, std::move(sNE)), forma(forma), proveedor_(std::move(proveedor)) {}

    // The host object (goAplicacion); 91 when there is none.
    Aplicacion& App() {
        Aplicacion* a = proveedor_ ? proveedor_() : nullptr;
        if (!a) throw ErrorDeEjecucion(err::ObjetoNoEstablecido, "Variable de objeto no establecida", "goAplicacion");
        return *a;
    }

    Forma& forma;

private:
    Proveedor proveedor_;
};

// An item of a program whose run type is C.
template <class C>
struct EntradaReactivo {
    std::int16_t id;
    void (*funcion)(C&);
};

// The item with this identifier in a program's table; nullptr when there is none.
template <class C>
void (*BuscaEn(std::span<const EntradaReactivo<C>> tabla, std::int16_t id))(C&) {
    for (const auto& e : tabla)
        if (e.id == id) return e.funcion;
    return nullptr;
}

// Result of one grader run, for tools and tests that grade without the
// exercise window.
struct Fila {
    std::int16_t inciso = 0;
    std::string diagnostico;  // cleaned as stored
};

// What receives the rows: (IdQ, sub-item, diagnosis as stored).
using GuardaFila = std::function<void(std::int16_t, std::int16_t, std::string&)>;

// The part of a grader that does not depend on the application type.
class CalificadorBase : public Calificador {
public:
    CalificadorBase(Contexto& ctx, std::string nombre, std::int16_t desde, std::int16_t hasta,
                    const TextosCalificador& textos);

    const std::string& Nombre() const { return nombre_; }
    bool Cubre(std::int16_t id) const { return id >= desde_ && id <= hasta_; }

    // What AbreOriginal does in runs without the exercise window (tests,
    // grade-item): open the item's pristine scenario under the given name.
    std::function<void(std::int16_t id, std::int16_t incisos, const std::string& nombre)> abreOriginal;

    // How long one item's probes may run. Past it the work on the document
    // stops at its next check and the item fails as one our model could not
    // grade (a document that takes this long is not the candidate's fault).
    std::chrono::steady_clock::duration plazo = kPlazoCalificacion;

    // Whether the run takes the wait curtain down before the item probes
    // (a grader that leaves it as the flow left it sets false).
    bool quitaCortinaAlEntrar = true;

    // Whether sub-item 1 left wrong without a diagnosis (score 0, empty
    // text, which would be stored as right) gets the fixed text of a
    // document the probes cannot read, for graders none of whose items
    // means an empty diagnosis with score 0.
    bool diagnosticaCadaCero = false;

protected:
    // Runs `reactivo` (the item, or nothing outside the range) on the run
    // `c` under the failure rule and stores the rows; returns the score.
    std::int16_t Corre(CorridaBase& c, const std::function<void()>& reactivo, const GuardaFila& guarda);

    Contexto& ctx_;

private:
    std::string nombre_;
    std::int16_t desde_, hasta_;
    TextosCalificador textos_;
};

// A grader of one identifier range for the run type C (a Corrida<...>),
// finding its items in `reactivos`.
template <class C>
class CalificadorDe : public CalificadorBase {
public:
    using Forma = typename C::Forma;
    using Proveedor = typename C::Proveedor;

    CalificadorDe(Contexto& ctx, std::string nombre, std::int16_t desde, std::int16_t hasta,
                  std::shared_ptr<Forma> tablas, Proveedor proveedor, const TextosCalificador& textos,
                  std::span<const EntradaReactivo<C>> reactivos)
        : CalificadorBase(ctx, std::move(nombre), desde, hasta, textos), tablas_(std::move(tablas)),
          proveedor_(std::move(proveedor)), reactivos_(reactivos) {
        if (!tablas_) tablas_ = std::make_shared<Forma>();
    }

    std::int16_t CalificaReactivo(MotorReactivos& motor, std::int16_t& IdQ, std::int16_t& NumIn, std::int16_t& CntPal,
                                  std::string& sNE) override {
        return Califica(&motor, IdQ, NumIn, CntPal, sNE,
                        [&motor](std::int16_t id, std::int16_t inciso, std::string& s) {
                            motor.GuardarResultados(id, inciso, s);
                        });
    }

    // The same run with the rows handed to `guarda` instead of the window's
    // GuardarResultados (grade-item, tests). `motor` may be null.
    std::int16_t Califica(MotorReactivos* motor, std::int16_t IdQ, std::int16_t NumIn, std::int16_t CntPal,
                          const std::string& sNE, const GuardaFila& guarda) {
        C c(ctx_, motor, *tablas_, proveedor_, IdQ, NumIn, CntPal, sNE);
        c.abreOriginalSinMotor = abreOriginal;
        void (*f)(C&) = Cubre(IdQ) ? BuscaEn(reactivos_, IdQ) : nullptr;
        if (!f && Cubre(IdQ)) f = sinReactivo;
        return Corre(
            c,
            [&] {
                if (f) f(c);
            },
            guarda);
    }

    bool TieneReactivo(std::int16_t IdQ) const override {
        return !Cubre(IdQ) || BuscaEn(reactivos_, IdQ) != nullptr;
    }

    Forma& Tablas() { return *tablas_; }

    // Runs for an identifier of the range that has no item in the table;
    // none: nothing runs and the rows follow the empty message list.
    void (*sinReactivo)(C&) = nullptr;

private:
    std::shared_ptr<Forma> tablas_;
    Proveedor proveedor_;
    std::span<const EntradaReactivo<C>> reactivos_;
};

}  // namespace tervoxa::motor
