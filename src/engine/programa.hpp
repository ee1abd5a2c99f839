#pragma once
// A program's descriptor: what makes hojalen, textalen and diapolen three
// programs on one engine. main() passes its program's descriptor to the
// start code; grade-item and the flow tests take the same one.
//
//   const motor::Programa& p = motor::excel::Hojalen();
//   Contexto ctx(p.host, config, formas);
//   auto s = std::make_shared<motor::ServiciosMotor>();
//   motor::InstalaPiezas(*s, p, p.piezas(ctx, entorno));
//   motor::InstalaMotor(ctx, s);
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/contexto.hpp"
#include "engine/motor.hpp"

namespace tervoxa::escritorio { class Escritorio; }

namespace tervoxa::motor {

// One identifier range of the program's items and the grader entry that
// grades it ("CalificaReactivo"); an empty entry leaves the range ungraded.
struct RangoReactivos {
    std::int16_t desde = 0;
    std::int16_t hasta = 0;
    std::string entrada;
};

// What the program's host adapter needs of the machine it runs on.
struct EntornoHost {
    // The office policy lockdown, rewritten before every item.
    std::function<void()> MSOPolicies;
    // The desktop the host window lives on; none: no window is placed.
    std::shared_ptr<escritorio::Escritorio> escritorio;
    // The candidate works in the configured editor (ctx.config.editor);
    // false: the host works on the files alone (grade-item, tests).
    bool conEditor = false;
};

// The program's host adapter and graders, built for one context.
struct PiezasPrograma {
    std::shared_ptr<HostAplicacion> host;
    // One grader per range of the descriptor, in its order (null: ungraded).
    std::vector<std::shared_ptr<Calificador>> calificadores;
    // The host is there (the engine's IsAppLoad); ends the host process the
    // adapter started (the termination pass).
    std::function<bool()> HostPresente;
    std::function<void()> TerminaHost;
    // Opens a document the candidate left at `ruta` in the host, as the
    // active document graders read, with the graders' tables reset (what the
    // scenario opening leaves before the candidate works).
    std::function<void(const std::filesystem::path& ruta)> AbreDocumento;
    // Saves the active document as `ruta` in the host's own format; false
    // when none is open.
    std::function<bool(const std::filesystem::path& ruta)> GuardaActivoComo;
    // The host settings the engine notes when a scenario opens, as the host
    // has them now.
    std::function<AjustesHost()> AjustesActuales;
};

// Overrides only test builds set.
struct PruebasPrograma {
    // Seed of the draw (the same order every run).
    std::optional<std::uint64_t> semilla;
    // A simulation counts down from this many seconds.
    std::optional<int> segundosSimulacion;
};

struct Programa {
    // Name (sEjecutable: "hojalen"), program code ("002"), host name
    // ("Excel") and subject.
    Host host;
    // The host's automation class ("Excel.Application").
    std::string claseAutomatizacion;
    // The question bank: carried as CUSTOM 101-103, written beside the
    // program as "MSODB" + host name (the build's "MSODB<host>.bank").
    std::string banco;
    // The items' identifier ranges and their graders' entries.
    std::vector<RangoReactivos> rangos;
    // Item n's scenario is the resource ESCENARIOS base + n.
    int baseEscenarios = 1000;
    // Builds the host adapter and graders; empty: the program has neither
    // yet, and its item flow runs with no host.
    std::function<PiezasPrograma(Contexto& ctx, const EntornoHost& entorno)> piezas;
    PruebasPrograma pruebas;

    const std::string& Nombre() const { return host.sEjecutable; }
    // The program grades this item (it lies in a range with a grader entry).
    bool Califica(std::int16_t id) const;
};

// The exercise window as a grader and the host see it, for runs that grade
// without it (grade-item, tests): the rows go to `guarda` (none: dropped),
// the task text box is a control of its own, the noted settings start empty.
class MotorSinVentana final : public MotorReactivos {
public:
    using Guarda = std::function<void(std::int16_t id, std::int16_t inciso, std::string& resultado)>;
    explicit MotorSinVentana(HostAplicacion& host, Guarda guarda = {});
    void GuardarResultados(std::int16_t iIdPregunta, std::int16_t iInciso, std::string& sResultado) override;
    forms::Control& INST() override { return inst_; }
    HostAplicacion& Host() override { return host_; }
    AjustesHost& Ajustes() override { return ajustes_; }

private:
    HostAplicacion& host_;
    Guarda guarda_;
    forms::Control inst_;
    AjustesHost ajustes_;
};

const Programa& Textalen();
const Programa& Diapolen();

// The host and graders of `piezas` into the engine's services: the host,
// the graders by the descriptor's ranges, IsAppLoad, MostrarWindows and the
// test-only seed. Without a host the item flow runs with none.
void InstalaPiezas(ServiciosMotor& s, Contexto& ctx, const Programa& programa, PiezasPrograma piezas);

}  // namespace tervoxa::motor
