/*
 * Builds the two graders, which differ only in name and identifier range, and holds the lookup and
 * text helpers the items share. Each factory moves its table pointer into the grader, so passing
 * the same pointer to both makes them share one set of tables.
 */
#include "sheet/calificador.hpp"

namespace tervoxa::hojacal {

FuncionReactivo BuscaReactivo(std::int16_t id) { return motor::BuscaEn(Reactivos(), id); }

std::shared_ptr<CalificadorHoja> CreaCalificaReactivo(Contexto& ctx, std::shared_ptr<TablasForma> tablas,
                                                      ProveedorAplicacion proveedor) {
    return std::make_shared<CalificadorHoja>(ctx, std::string(kNombreCalificador1), 1, 50, std::move(tablas),
                                             std::move(proveedor));
}

std::shared_ptr<CalificadorHoja> CreaCalificaReactivo2(Contexto& ctx, std::shared_ptr<TablasForma> tablas,
                                                       ProveedorAplicacion proveedor) {
    return std::make_shared<CalificadorHoja>(ctx, std::string(kNombreCalificador2), 51, 90, std::move(tablas),
                                             std::move(proveedor));
}

// ------------------------------------------------------------ helpers
std::string Normaliza(std::string_view formula) { return Replace(formula, "=+", "="); }
// The type test comes first, so CStr runs only on text; the number 0 is not empty.
bool EsVacio(const Variant& v) { return v.EsVacio() || (v.EsTexto() && CStr(v).empty()); }

}  // namespace tervoxa::hojacal
