#pragma once
// Sub-documents of a master document: the <w:subDoc> links of the main
// story, each to a document file whose text the sub-document's range
// reads (the file is read, relative to the master's folder, when asked).
#include <string>
#include <vector>

#include "office/text/modelo.hpp"

namespace tervoxa::texto {

class Subdocument {
public:
    Subdocument(Document& maestro, std::string ruta) : maestro_(&maestro), ruta_(std::move(ruta)) {}
    std::string Name() const;
    std::string Path() const { return ruta_; }  // as the link gives it
    // The sub-document's main story; a file that is missing or no
    // document gives a run-time error.
    texto::Range Range() const;

private:
    Document* maestro_;
    std::string ruta_;
};

class Subdocuments {
public:
    explicit Subdocuments(Document& doc);
    long Count() const { return static_cast<long>(subdocs_.size()); }
    const Subdocument& Item(long indice) const;  // 1-based; 5941 outside
    const Subdocument& operator()(long indice) const { return Item(indice); }

private:
    std::vector<Subdocument> subdocs_;
};

}  // namespace tervoxa::texto
