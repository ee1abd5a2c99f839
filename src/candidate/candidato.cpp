/*
 * Connects the registration window through a callback holding ctx by reference.
 */
#include "candidate/candidato.hpp"

namespace tervoxa::candidato {

void InstalaVentanasCandidato(Contexto& ctx) {
    ctx.MuestraRegistro = [&ctx] { MuestraRegistro(ctx); };
}

}  // namespace tervoxa::candidato
