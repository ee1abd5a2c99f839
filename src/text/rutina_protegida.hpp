#pragma once
// How the inspection routines of the word-processing graders meet a failure
// of the document they read: logged under the routines' module and their
// own name (no box), and answered as each routine says. A failure that comes
// from our model (a member it lacks, a layout question no editor answered)
// is not the document's: it reaches the caller, whose grader stores it as such.
#include <string>
#include <string_view>

#include "core/bitacora.hpp"
#include "core/contexto.hpp"
#include "engine/calificador.hpp"
#include "runtime/error.hpp"
#include "text/rutinas.hpp"

namespace tervoxa::textocal {

// Runs `cuerpo` under the routine's name `nombre`; true when it finished,
// false after a failure of the document (logged).
template <class F>
bool Protegida(Contexto& ctx, std::string_view nombre, F&& cuerpo) {
    ctx.gsProcedimiento = std::string(nombre);
    try {
        cuerpo();
        return true;
    } catch (const ErrorDeEjecucion& e) {
        if (motor::EsFaltaDelModelo(e)) throw;
        ManejaError(ctx, static_cast<double>(e.Numero()), e.Descripcion(), kModuloRutinas, ctx.gsProcedimiento,
                    kEstiloInformacion, kTipoFalla, false);
    }
    return false;
}

}  // namespace tervoxa::textocal
