/*
 * Answers questions about a program's descriptor and moves the host and graders built for it into
 * the engine's services. The range table drives both: it decides whether an item is graded and
 * gives each grader its identifiers. A small windowless engine passes result rows to a callback.
 */
#include "engine/programa.hpp"

#include <algorithm>

#include "core/archivos_programa.hpp"

namespace tervoxa::motor {

bool Programa::Califica(std::int16_t id) const {
    // The first range holding the id decides, so a later overlapping range is not consulted even
    // when this one has no entry.
    for (const auto& r : rangos)
        if (id >= r.desde && id <= r.hasta) return !r.entrada.empty() && static_cast<bool>(piezas);
    return false;
}

const DatoEditor* BuscaDato(const std::vector<DatoEditor>& datos, std::string_view nombre) {
    constexpr std::string_view kNumero = "<n>";
    for (const DatoEditor& d : datos) {
        const std::string_view patron = d.nombre;
        if (!patron.ends_with(kNumero)) {
            if (patron == nombre) return &d;
            continue;
        }
        const std::string_view prefijo = patron.substr(0, patron.size() - kNumero.size());
        // With pattern "PaginaDeParrafo.<n>", "PaginaDeParrafo.3" leaves "3" and matches; a bare
        // "PaginaDeParrafo." must be refused here, because all_of accepts an empty string.
        if (!nombre.starts_with(prefijo) || nombre.size() == prefijo.size()) continue;
        const std::string_view numero = nombre.substr(prefijo.size());
        if (std::all_of(numero.begin(), numero.end(), [](char c) { return c >= '0' && c <= '9'; })) return &d;
    }
    return nullptr;
}

std::optional<int> Programa::Escenario(std::int16_t id, std::int16_t recurso, std::string_view archivo) const {
    return EscenarioDe(host.escenarios, id, recurso, archivo);
}

MotorSinVentana::MotorSinVentana(HostAplicacion& host, Guarda guarda) : host_(host), guarda_(std::move(guarda)) {
    inst_.Name = "INST";
}

void MotorSinVentana::GuardarResultados(std::int16_t iIdPregunta, std::int16_t iInciso, std::string& sResultado) {
    if (guarda_) guarda_(iIdPregunta, iInciso, sResultado);
}

void InstalaPiezas(ServiciosMotor& s, Contexto& ctx, const Programa& programa, PiezasPrograma piezas) {
    if (programa.pruebas.semilla) s.semilla = programa.pruebas.semilla;
    s.flujo = programa.flujo;
    if (!piezas.host) return;
    s.host = std::move(piezas.host);
    s.calificadores.clear();
    for (std::size_t i = 0; i < programa.rangos.size(); ++i) {
        const RangoReactivos& r = programa.rangos[i];
        // Graders pair with ranges by position; a range beyond the grader list gets null.
        s.calificadores.push_back(
            {r.desde, r.hasta, i < piezas.calificadores.size() ? piezas.calificadores[i] : nullptr});
    }
    if (piezas.HostPresente) s.IsAppLoad = std::move(piezas.HostPresente);
    // The callback keeps a reference to ctx, so the context must outlive it.
    if (piezas.TerminaHost)
        s.MostrarWindows = [&ctx, termina = std::move(piezas.TerminaHost)] {
            if (ctx.gbCerrandoAplicacion != 0) termina();
        };
}

}  // namespace tervoxa::motor
