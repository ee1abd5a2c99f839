#pragma once
// Tables of contents: the TOC fields of the main story. Their Format is
// stored nowhere: each table-of-contents format restyles the "toc 1" style
// its own way, and Format reads the format whose mark "toc 1" bears.
#include <vector>

#include "office/text/modelo.hpp"

namespace tervoxa::texto {

// Format (WdTocFormat).
inline constexpr long wdTOCTemplate = 0, wdTOCClassic = 1, wdTOCDistinctive = 2, wdTOCFancy = 3, wdTOCModern = 4,
                      wdTOCFormal = 5, wdTOCSimple = 6;

class TableOfContents {
public:
    TableOfContents(Document& doc, std::size_t campo) : doc_(&doc), campo_(campo) {}
    texto::Range Range() const;  // the field's result: the entries
    std::string Code() const;
    long Format() const;  // of the document's "toc 1" style (one style for all)

private:
    Document* doc_;
    std::size_t campo_;  // in the main story's fields
};

class TablesOfContents {
public:
    explicit TablesOfContents(Document& doc);
    long Count() const { return static_cast<long>(campos_.size()); }
    TableOfContents Item(long indice) const;  // 1-based; 5941 outside
    TableOfContents operator()(long indice) const { return Item(indice); }
    long Format() const;  // 9999999 without tables of contents

private:
    Document* doc_;
    std::vector<std::size_t> campos_;
};

// The format a "toc 1" paragraph style's own properties mark.
long FormatoDeIndice(pugi::xml_node estiloToc1);

}  // namespace tervoxa::texto
