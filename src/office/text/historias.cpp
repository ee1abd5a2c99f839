// The stories beside the main one (headers, footers, notes, text boxes),
// built on first use and kept until the document changes.
#include "office/text/modelo.hpp"

namespace tervoxa::texto {

const Historia& Document::HistoriaDe(pugi::xml_node contenedor, std::string_view parte) {
    if (!contenedor) return Principal();
    bool todo = MostrarTodo();
    auto& otra = otras_[contenedor.internal_object()];
    if (!parte.empty()) otra.parte = std::string(parte);
    if (!otra.historia || otra.conTodo != todo) {
        auto& p = Paquete();
        std::string origen = otra.parte.empty() ? parteDoc_ : otra.parte;
        otra.historia = std::make_unique<Historia>(contenedor, Resolver(), todo, [&p, origen](std::string_view id) {
            auto r = p.RelacionPorId(origen, id);
            return r ? r->destino : std::string();
        });
        otra.conTodo = todo;
    }
    return *otra.historia;
}

}  // namespace tervoxa::texto
