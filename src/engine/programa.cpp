#include "engine/programa.hpp"

namespace tervoxa::motor {

bool Programa::Califica(std::int16_t id) const {
    for (const auto& r : rangos)
        if (id >= r.desde && id <= r.hasta) return !r.entrada.empty() && static_cast<bool>(piezas);
    return false;
}

MotorSinVentana::MotorSinVentana(HostAplicacion& host, Guarda guarda) : host_(host), guarda_(std::move(guarda)) {
    inst_.Name = "INST";
}

void MotorSinVentana::GuardarResultados(std::int16_t iIdPregunta, std::int16_t iInciso, std::string& sResultado) {
    if (guarda_) guarda_(iIdPregunta, iInciso, sResultado);
}

// The word processor and the presentations: their descriptors, without a host
// adapter or graders yet.
const Programa& Textalen() {
    static const Programa p{HostTextalen(), "Word.Application", "MSODBWord", {}, 1000, {}, {}};
    return p;
}

const Programa& Diapolen() {
    static const Programa p{HostDiapolen(), "PowerPoint.Application", "MSODBPowerPoint", {}, 1000, {}, {}};
    return p;
}

void InstalaPiezas(ServiciosMotor& s, Contexto& ctx, const Programa& programa, PiezasPrograma piezas) {
    if (programa.pruebas.semilla) s.semilla = programa.pruebas.semilla;
    if (!piezas.host) return;
    s.host = std::move(piezas.host);
    s.calificadores.clear();
    for (std::size_t i = 0; i < programa.rangos.size(); ++i) {
        const RangoReactivos& r = programa.rangos[i];
        s.calificadores.push_back(
            {r.desde, r.hasta, i < piezas.calificadores.size() ? piezas.calificadores[i] : nullptr});
    }
    if (piezas.HostPresente) s.IsAppLoad = std::move(piezas.HostPresente);
    if (piezas.TerminaHost)
        s.MostrarWindows = [&ctx, termina = std::move(piezas.TerminaHost)] {
            if (ctx.gbCerrandoAplicacion != 0) termina();
        };
}

}  // namespace tervoxa::motor
