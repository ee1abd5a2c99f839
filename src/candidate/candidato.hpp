#pragma once
// The candidate's windows as the rest of the program reaches them.
//
//   candidato::InstalaVentanasCandidato(ctx);   // main(): FrmUsuario after the start window
//   candidato::MuestraResultados(ctx);          // engine: end of the test
//   auto& reloj = ctx.forms.Get<candidato::FrmReloj>(candidato::kFrmReloj, ctx);
//   candidato::EscribeReloj(reloj, giMinutos, giSegundos);
#include "candidate/marco.hpp"
#include "candidate/paginas.hpp"
#include "candidate/reloj.hpp"
#include "candidate/resultados.hpp"
#include "candidate/revision.hpp"

namespace tervoxa::candidato {

// Installs the registration window as ctx.MuestraRegistro, the window the
// start-up shows once the question bank is open.
void InstalaVentanasCandidato(Contexto& ctx);

}  // namespace tervoxa::candidato
