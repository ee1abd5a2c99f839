/*
 * Collects the sub-document links of a master document's body and opens the linked files on
 * demand. Building the list resolves each link's relationship to a path and reads no file; that
 * happens when a sub-document's Range is asked for. The master keeps each document read under its
 * path, so links with the same target share one copy.
 */
#include "office/text/subdocumentos.hpp"

#include "office/text/falla.hpp"
#include "office/xml/elementos.hpp"

namespace tervoxa::texto {

using xml::AtributoL;
using xml::Local;

namespace {
void Vinculos(pugi::xml_node n, std::vector<pugi::xml_node>& fuera, int profundidad = 0) {
    if (profundidad > 64) return;  // deeper than the story follows
    for (auto c : n.children()) {
        // Links inside a tracked deletion are left out, so a removed sub-document is not counted.
        if (Local(c) == "subDoc") fuera.push_back(c);
        else if (c.type() == pugi::node_element && Local(c) != "del") Vinculos(c, fuera, profundidad + 1);
    }
}
}  // namespace

Subdocuments::Subdocuments(Document& doc) {
    std::vector<pugi::xml_node> vinculos;
    Vinculos(doc.Cuerpo(), vinculos);
    for (auto v : vinculos) {
        auto r = doc.Paquete().RelacionPorId(doc.ParteDocumento(), AtributoL(v, "id"));
        // A link without its relationship still takes a place, with an empty path, so that indexes
        // match the links in the body.
        subdocs_.emplace_back(doc, r ? r->destino : std::string());
    }
}

const Subdocument& Subdocuments::Item(long i) const {
    if (i < 1 || i > Count()) FallaMiembroInexistente();
    return subdocs_[static_cast<std::size_t>(i - 1)];
}

std::string Subdocument::Name() const { return std::filesystem::path(Path()).filename().string(); }

// The sub-document is read once and kept by the master document.
Range Subdocument::Range() const {
    auto& leidos = maestro_->SubdocumentosLeidos();
    auto& doc = leidos[ruta_];
    if (!doc) {
        auto ruta = ruta_;
        if (ruta.rfind("file:///", 0) == 0) ruta = ruta.substr(8);
        std::filesystem::path p(ruta);
        if (p.is_relative() && !maestro_->Path().empty()) p = std::filesystem::path(maestro_->Path()) / p;
        std::unique_ptr<Document> leido;
        try {
            leido = std::make_unique<Document>(maestro_->Parent(), p);
        } catch (const ErrorDeEjecucion& e) {
            // The look-up above already made an empty entry for the path; a failed reading must
            // not leave it behind.
            leidos.erase(ruta_);
            Falla(err::DefinidoPorAplicacion, "El subdocumento '" + Name() + "' no se puede leer: " + e.what());
        }
        if (!leido->TieneContenido()) {
            leidos.erase(ruta_);
            Falla(err::DefinidoPorAplicacion, "El subdocumento '" + Name() + "' no se puede leer.");
        }
        doc = std::move(leido);
    }
    return doc->Content();
}

Subdocuments Document::Subdocuments() { return texto::Subdocuments(*this); }
bool Document::IsMasterDocument() { return texto::Subdocuments(*this).Count() > 0; }

}  // namespace tervoxa::texto
