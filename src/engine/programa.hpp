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
#include <string_view>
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
    // active document graders read, with the application settings and the
    // graders' tables as the scenario opening leaves them before the
    // candidate works.
    std::function<void(const std::filesystem::path& ruta)> AbreDocumento;
    // Before AbreDocumento, for items whose grading compares with what the
    // scenario opening left (snapshots, options): the item's scenario opened
    // and prepared as the candidate gets it, its documents then closed.
    // Empty: nothing to prepare.
    std::function<void(std::int16_t id, std::int16_t incisos, const std::string& archivo)> PreparaReactivo;
    // The name, inside the candidate's documents folder, the item's scenario
    // document has when the candidate starts; empty function: "TERVOXA.XLSX".
    std::function<std::string(std::int16_t id, const std::string& archivo)> NombreDelEscenario;
    // Saves the active document as `ruta` in the host's own format; false
    // when none is open.
    std::function<bool(const std::filesystem::path& ruta)> GuardaActivoComo;
    // The host settings the engine notes when a scenario opens, as the host
    // has them now.
    std::function<AjustesHost()> AjustesActuales;
    // Puts one of the descriptor's application settings (DatoEditor::nombre)
    // into the host as the candidate left it in the editor; false when the
    // host does not know the name or the value does not fit it.
    std::function<bool(std::string_view nombre, const std::string& valor)> PonAjuste;
    // Gives the host one of the descriptor's layout answers (DatoEditor of
    // Programa::disposicion) for the graders; false as PonAjuste.
    std::function<bool(std::string_view nombre, const std::string& valor)> PonDisposicion;
};

// Something the graders read from the editor that a document file does not
// carry: an application setting, or an answer of the editor's page layout.
struct DatoEditor {
    // As given to grade-item: "AutoRecover.Time"; a name ending in ".<n>"
    // stands for every name with a number there ("PaginaDeParrafo.3").
    std::string nombre;
    std::string descripcion;  // one line for grade-item --help
};
// The entry of `datos` that `nombre` names; nullptr when none does.
const DatoEditor* BuscaDato(const std::vector<DatoEditor>& datos, std::string_view nombre);

// Overrides only test builds set.
struct PruebasPrograma {
    // Seed of the draw (the same order every run).
    std::optional<std::uint64_t> semilla;
    // A simulation counts down from this many seconds.
    std::optional<int> segundosSimulacion;
};

struct Programa {
    // Name (sEjecutable: "hojalen"), program code ("002"), host name
    // ("Excel"), subject, the question bank's name (csBanco: carried as
    // CUSTOM 101-103, built as <name>.bank) and where the items' scenarios
    // lie among the resources (escenarios: EscenarioDe).
    Host host;
    // The host's automation class ("Excel.Application").
    std::string claseAutomatizacion;
    // The items' identifier ranges and their graders' entries.
    std::vector<RangoReactivos> rangos;
    // Where the program's item flow differs from the others.
    ReglasFlujo flujo;
    // What the graders read from the editor beyond the document: application
    // settings, and answers of the page layout (pages, lines).
    std::vector<DatoEditor> ajustes;
    std::vector<DatoEditor> disposicion;
    // Builds the host adapter and graders; empty: the program has neither
    // yet, and its item flow runs with no host.
    std::function<PiezasPrograma(Contexto& ctx, const EntornoHost& entorno)> piezas;
    PruebasPrograma pruebas;

    const std::string& Nombre() const { return host.sEjecutable; }
    const std::string& Banco() const { return host.csBanco; }
    // The resource of item `id`'s scenario (see EscenarioDe).
    std::optional<int> Escenario(std::int16_t id, std::int16_t recurso = 0, std::string_view archivo = {}) const;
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
    std::int16_t& Recurso() override { return recurso_; }

private:
    HostAplicacion& host_;
    Guarda guarda_;
    forms::Control inst_;
    AjustesHost ajustes_;
    std::int16_t recurso_ = 0;
};


// The host and graders of `piezas` into the engine's services: the host,
// the graders by the descriptor's ranges, the flow's rules, IsAppLoad,
// MostrarWindows and the test-only seed. Without a host the item flow runs with none.
void InstalaPiezas(ServiciosMotor& s, Contexto& ctx, const Programa& programa, PiezasPrograma piezas);

}  // namespace tervoxa::motor
