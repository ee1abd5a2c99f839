/*
 * Creates the two slide graders, one for items 1 to 50 and one for 51 to 100, which share the same
 * form values and application provider. The constructor hands the texts and the item table to the
 * common base and installs SinReactivo as the answer for an item without a grader.
 */
#include "slides/calificador.hpp"

#include "runtime/error.hpp"

namespace tervoxa::diapocal {

namespace {
// An item whose file is not built yet: a gap of our model, stored as such.
// Past the last item there is nothing to probe.
void SinReactivo(Corrida& c) {
    // Returning quietly here lets the second grader's range run to 100 even where the items end
    // sooner.
    if (c.IdQ > kUltimoReactivo) return;
    throw ErrorDeEjecucion(motor::kErrNoAdmitePropiedad,
                           "el reactivo " + std::to_string(c.IdQ) + " no tiene calificador en este programa",
                           "CalificaReactivo");
}
}  // namespace

CalificadorDiapositivas::CalificadorDiapositivas(Contexto& ctx, std::string nombre, std::int16_t desde,
                                                 std::int16_t hasta, std::shared_ptr<ValoresForma> forma,
                                                 ProveedorAplicacion proveedor)
    : CalificadorDe(ctx, std::move(nombre), desde, hasta, std::move(forma), std::move(proveedor), kTextos,
                    Reactivos()) {
    sinReactivo = &SinReactivo;
}

std::vector<std::shared_ptr<CalificadorDiapositivas>> CreaCalificadores(Contexto& ctx,
                                                                        std::shared_ptr<ValoresForma> forma,
                                                                        ProveedorAplicacion proveedor) {
    // The form and provider are copied, not moved, because the first grader, built below, needs
    // them too.
    auto segundo =
        std::make_shared<CalificadorDiapositivas>(ctx, std::string(kNombreCalificador2), 51, 100, forma, proveedor);
    segundo->quitaCortinaAlEntrar = false;
    return {std::make_shared<CalificadorDiapositivas>(ctx, std::string(kNombreCalificador1), 1, 50, forma, proveedor),
            segundo};
}

}  // namespace tervoxa::diapocal
