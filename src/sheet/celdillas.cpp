/*
 * Writes a fixed list of cell addresses into the form's shared table, with Protege around the
 * work.
 */
#include "sheet/celdillas.hpp"

#include <array>

#include "core/bitacora.hpp"

namespace tervoxa::hojacal {

void celdillas(Contexto& ctx, TablasForma& forma) {
    Protege(ctx, kObjetoMotor, true, [&] {
        ctx.gsProcedimiento = "celdillas";
        static constexpr std::array<const char*, 11> kMuestra{"F10", "F15", "F17", "F18", "F19", "F22",
                                                               "G4",  "G6",  "G13", "G18", "G22"};
        // Shifts by one: F10 goes to Celdas[1], G22 to Celdas[11].
        for (std::size_t i = 0; i < kMuestra.size(); ++i) forma.Celdas.at(i + 1) = kMuestra[i];
    });
}

}  // namespace tervoxa::hojacal
