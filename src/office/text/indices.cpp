/*
 * Finds the tables of contents among the main story's fields and tells the range, code and format
 * of each. The collection keeps indices into that story's field list, and each item looks its
 * field up again on every call, so the indices hold only while the list stays the same. The format
 * is not stored with the field: it is inferred from the document's first-level contents style, so
 * all the tables share one answer.
 */
#include "office/text/indices.hpp"

#include <cctype>

#include "office/text/falla.hpp"
#include "office/xml/elementos.hpp"
#include "office/xml/relaciones.hpp"
#include "runtime/cadenas.hpp"

namespace tervoxa::texto {

using xml::AtributoL;
using xml::HijoL;

namespace {
// Ignores case and leading spaces, and needs a space or the end after the word: " toc \o" passes,
// "TOCX" does not.
bool EsIndice(std::string_view codigo) {
    std::size_t i = 0;
    while (i < codigo.size() && codigo[i] == ' ') ++i;
    return UCase(codigo.substr(i, 3)) == "TOC" && (i + 3 == codigo.size() || codigo[i + 3] == ' ');
}

pugi::xml_node EstiloToc1(Document& doc) {
    // By its identifier as the editors write it, else by its name.
    const auto& t = doc.Estilos();
    if (auto s = t.PorId("TOC1")) return s;
    if (auto s = t.PorId("Contents1")) return s;
    auto parte = xml::ParteRelacionada(doc.Paquete(), doc.ParteDocumento(), "styles");
    if (!parte) return {};
    for (auto s : doc.Paquete().Xml(*parte).document_element().children()) {
        if (UCase(AtributoL(HijoL(s, "name"), "val")) == "TOC 1") return s;
    }
    return {};
}
}  // namespace

// What sets each format apart in its "toc 1" entries: bold, italic,
// capitals, small capitals. A style with none of these marks, or with a
// mix no format makes, is the template's own.
long FormatoDeIndice(pugi::xml_node estilo) {
    auto rPr = HijoL(estilo, "rPr");
    auto on = [&](std::string_view n) { return Activado(rPr, n).value_or(false); };
    struct Firma {
        bool negrita, cursiva, mayusculas, versalitas;
        long formato;
    };
    static const Firma kFirmas[] = {
        {true, false, true, false, wdTOCClassic},  {true, false, false, false, wdTOCDistinctive},
        {true, false, false, true, wdTOCFancy},    {false, false, false, true, wdTOCModern},
        {false, false, true, false, wdTOCFormal},  {false, true, false, false, wdTOCSimple},
    };
    for (const auto& f : kFirmas) {
        // All four marks must match, so bold with capitals is classic, but bold with italic fits
        // no row and falls to the template.
        if (on("b") == f.negrita && on("i") == f.cursiva && on("caps") == f.mayusculas && on("smallCaps") == f.versalitas) {
            return f.formato;
        }
    }
    return wdTOCTemplate;
}

TablesOfContents::TablesOfContents(Document& doc) : doc_(&doc) {
    const auto& campos = doc.Principal().Campos();
    for (std::size_t i = 0; i < campos.size(); ++i) {
        if (EsIndice(campos[i].codigo)) campos_.push_back(i);
    }
}

TableOfContents TablesOfContents::Item(long i) const {
    if (i < 1 || i > Count()) FallaMiembroInexistente();
    return TableOfContents(*doc_, campos_[static_cast<std::size_t>(i - 1)]);
}

long TablesOfContents::Format() const { return Count() == 0 ? wdUndefined : Item(1).Format(); }

Range TableOfContents::Range() const {
    const auto& c = doc_->Principal().Campos()[campo_];
    // Covers the result only, without the field's marks. With the separator at 20 and `fin` at 50,
    // the end mark is at 49 and the range is 21 to 49. An unended field has no end mark to leave
    // out.
    long inicio = c.separador >= 0 ? c.separador + 1 : c.inicio;
    long fin = c.sinFin ? c.fin : c.fin - 1;
    return texto::Range(*doc_, inicio, std::max(inicio, fin));
}

std::string TableOfContents::Code() const { return doc_->Principal().Campos()[campo_].codigo; }

long TableOfContents::Format() const { return FormatoDeIndice(EstiloToc1(*doc_)); }

TablesOfContents Document::TablesOfContents() { return texto::TablesOfContents(*this); }

}  // namespace tervoxa::texto
