#include "arranque/arranque.hpp"

#include <memory>

#include "arranque/motor_servicios.hpp"
#include "candidate/candidato.hpp"
#include "core/inicio.hpp"
#include "platform/forms_qt/backend_qt.hpp"

namespace tervoxa {

int EjecutaPrograma(Host host, int argc, char** argv) {
    auto qt = std::make_unique<forms::BackendQt>(argc, argv);
    forms::BackendQt& pantalla = *qt;
    forms::Forms formas(std::move(qt));
    Contexto ctx(std::move(host), Configuracion::DesdeEntorno(), formas);
    candidato::InstalaVentanasCandidato(ctx);
    InstalaServiciosMotor(ctx);
    formas.Despacha([&] { IniciaPrograma(ctx); });
    return pantalla.Ejecuta();
}

}  // namespace tervoxa
