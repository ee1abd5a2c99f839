#pragma once
// The template a document is attached to, and the building-block entries
// of a template's glossary part (<w:docPart>: name, category, gallery,
// description). Deleting an entry removes it from the part; saving the
// template writes it without the entry.
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "office/text/modelo.hpp"

namespace tervoxa::texto {

struct Category {
    std::string Name;
};

class BuildingBlock {
public:
    BuildingBlock(Document& doc, pugi::xml_node parte) : doc_(&doc), parte_(parte) {}
    std::string Name() const;
    texto::Category Category() const;
    std::string Gallery() const;  // the gallery as the file names it ("docParts", "autoTxt" ...)
    std::string Description() const;
    std::string Value() const;  // the entry's text
    void Delete();

private:
    Document* doc_;
    pugi::xml_node parte_;  // <w:docPart>
};

class BuildingBlockEntries {
public:
    explicit BuildingBlockEntries(Document* plantilla);  // null: a template the model has not open
    long Count() const { return static_cast<long>(partes_.size()); }
    BuildingBlock Item(long indice) const;  // 1-based, in the part's order; 5941 outside
    BuildingBlock operator()(long indice) const { return Item(indice); }

private:
    Document* doc_;
    std::vector<pugi::xml_node> partes_;
};

class Template {
public:
    Template(std::string nombre, std::string ruta, Document* abierta)
        : nombre_(std::move(nombre)), ruta_(std::move(ruta)), abierta_(abierta) {}
    std::string Name() const { return nombre_; }
    std::string FullName() const { return ruta_; }
    // The entries of the template when it is open in the application;
    // none otherwise.
    texto::BuildingBlockEntries BuildingBlockEntries() const { return texto::BuildingBlockEntries(abierta_); }
    void Save();  // the open template; 4248 when it is not open

private:
    std::string nombre_, ruta_;
    Document* abierta_;
};

}  // namespace tervoxa::texto
