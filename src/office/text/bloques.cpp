/*
 * Finds the template a document is attached to and reads or deletes the building blocks in its
 * glossary part. AttachedTemplate yields a Template holding the open document or null, and its
 * entries are collected from the glossary when the list is constructed. Each BuildingBlock reads
 * straight from the XML node it points to. A list is not updated by Delete, so build a new one
 * after deleting.
 */
#include "office/text/bloques.hpp"

#include <filesystem>

#include "office/text/falla.hpp"
#include "office/xml/elementos.hpp"
#include "office/xml/propiedades.hpp"
#include "office/xml/relaciones.hpp"
#include "runtime/cadenas.hpp"

namespace tervoxa::texto {

using xml::AtributoL;
using xml::HijoL;
using xml::HijosL;

namespace {
pugi::xml_node Propiedades(pugi::xml_node parte) { return HijoL(parte, "docPartPr"); }
}  // namespace

std::string BuildingBlock::Name() const { return AtributoL(HijoL(Propiedades(parte_), "name"), "val"); }

Category BuildingBlock::Category() const {
    return {AtributoL(HijoL(HijoL(Propiedades(parte_), "category"), "name"), "val")};
}

std::string BuildingBlock::Gallery() const {
    return AtributoL(HijoL(HijoL(Propiedades(parte_), "category"), "gallery"), "val");
}

std::string BuildingBlock::Description() const { return AtributoL(HijoL(Propiedades(parte_), "description"), "val"); }

std::string BuildingBlock::Value() const {
    Historia h(HijoL(parte_, "docPartBody"), doc_->Resolver(), false);
    // Drops only the final paragraph mark: "a\rb\r" becomes "a\rb".
    auto t = DesdeUtf32(h.Texto());
    if (!t.empty() && t.back() == '\r') t.pop_back();
    return t;
}

void BuildingBlock::Delete() {
    if (!parte_) return;
    parte_.parent().remove_child(parte_);
    // Clearing the node makes a second Delete on this object do nothing.
    parte_ = {};
    doc_->MarcarCambiado();
}

BuildingBlockEntries::BuildingBlockEntries(Document* plantilla) : doc_(plantilla) {
    // A template that is not open, or has no content, gives an empty list instead of an error.
    if (!doc_ || !doc_->TieneContenido()) return;
    auto& p = doc_->Paquete();
    auto glosario = xml::ParteRelacionada(p, doc_->ParteDocumento(), "glossaryDocument");
    if (!glosario || !p.Existe(*glosario)) return;
    partes_ = HijosL(HijoL(p.Xml(*glosario).document_element(), "docParts"), "docPart");
}

BuildingBlock BuildingBlockEntries::Item(long i) const {
    if (i < 1 || i > Count()) FallaMiembroInexistente();
    return BuildingBlock(*doc_, partes_[static_cast<std::size_t>(i - 1)]);
}

void Template::Save() {
    if (!abierta_) Falla(errt::NoHayDocumento, "La plantilla '" + nombre_ + "' no está abierta.");
    abierta_->Save();
}

// A template's own content is its template; a document names its template
// in the settings, and the template is read when it is open.
Template Document::AttachedTemplate() {
    if (Type() == wdTypeTemplate) return Template(Name(), FullName(), this);
    std::string ruta;
    if (auto parte = xml::ParteRelacionada(Paquete(), parteDoc_, "settings")) {
        auto adjunta = HijoL(Paquete().Xml(*parte).document_element(), "attachedTemplate");
        if (auto r = Paquete().RelacionPorId(*parte, AtributoL(adjunta, "id"))) ruta = r->destino;
    }
    if (ruta.rfind("file:///", 0) == 0) ruta = ruta.substr(8);
    auto nombre = std::filesystem::path(ruta).filename().string();
    // Without one in the settings, the name the extended properties keep
    // (the word processor writes both; an editor may write only this one).
    if (nombre.empty()) nombre = xml::PropiedadDelPaquete(Paquete(), true, "Template");
    if (nombre.empty()) nombre = "Normal.dotm";
    for (long i = 1; i <= Parent().Documents().Count(); ++i) {
        auto& d = Parent().Documents().Item(i);
        // Matched by file name without regard to case, not by path, and only among open templates.
        if (UCase(d.Name()) == UCase(nombre) && d.Type() == wdTypeTemplate) return Template(d.Name(), d.FullName(), &d);
    }
    // With a null document the entries are empty and Save fails.
    return Template(nombre, ruta, nullptr);
}

}  // namespace tervoxa::texto
