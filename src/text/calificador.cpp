#include "text/calificador.hpp"

#include "office/text/seleccion.hpp"
#include "runtime/error.hpp"

namespace tervoxa::textocal {

namespace {
// The second grader has items up to 71; the rest of its range runs no
// probe and its sub-items are stored as they start, right, with score 0.
constexpr std::int16_t kUltimoDelSegundo = 71;
constexpr std::int16_t kFinDelSegundo = 100;

// An item whose file is not built yet: a gap of our model, stored as such.
void SinReactivo(Corrida& c) {
    if (c.IdQ > kUltimoDelSegundo && c.IdQ <= kFinDelSegundo) return;
    throw ErrorDeEjecucion(motor::kErrNoAdmiteAccion,
                           "el reactivo " + std::to_string(c.IdQ) + " no tiene calificador en este programa",
                           "CalificaReactivo");
}
}  // namespace

CalificadorTexto::CalificadorTexto(Contexto& ctx, std::string nombre, std::int16_t desde, std::int16_t hasta,
                                   std::shared_ptr<TablasForma> tablas, ProveedorAplicacion proveedor)
    : CalificadorDe(ctx, std::move(nombre), desde, hasta, std::move(tablas), std::move(proveedor), kTextos,
                    Reactivos()) {
    sinReactivo = &SinReactivo;
}

texto::Selection VeAlMarcador(Corrida& c, std::string_view nombre) {
    texto::Selection s = c.App().Selection();
    s.GoTo(texto::wdGoToBookmark, texto::wdGoToNext, 1, nombre);
    return s;
}

std::string TextoCitado(const std::string& texto) {
    // One character, however many bytes it takes.
    std::size_t fin = texto.size();
    while (fin > 0 && (static_cast<unsigned char>(texto[fin - 1]) & 0xC0) == 0x80) --fin;
    return texto.substr(0, fin > 0 ? fin - 1 : 0);
}

std::vector<std::shared_ptr<CalificadorTexto>> CreaCalificadores(Contexto& ctx, std::shared_ptr<TablasForma> tablas,
                                                                 ProveedorAplicacion proveedor) {
    auto tercero = std::make_shared<CalificadorTexto>(ctx, std::string(kNombreCalificador3), 101, 150, tablas, proveedor);
    // Every item of the third grader decides sub-item 1 only: right or with a diagnosis.
    tercero->diagnosticaCadaCero = true;
    return {std::make_shared<CalificadorTexto>(ctx, std::string(kNombreCalificador1), 1, 50, tablas, proveedor),
            std::make_shared<CalificadorTexto>(ctx, std::string(kNombreCalificador2), 51, 100, tablas, proveedor),
            std::move(tercero)};
}

}  // namespace tervoxa::textocal
