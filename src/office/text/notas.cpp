/*
 * Finds the footnotes or endnotes that the marks in the main story refer to, and gives their text,
 * place and options. NotasDe pairs the marks with elements of the notes part; Notes keeps the
 * resulting list, whole or cut to a range, and Item hands out one entry as a Note. Options take
 * another path: SeccionesEn gathers section nodes, and NoteOptions reads a property from them and
 * merges the answers through Comun. The list is built with the Notes object and does not follow
 * later edits.
 */
#include "office/text/notas.hpp"

#include <cstdlib>
#include <optional>
#include <unordered_map>

#include "office/text/falla.hpp"
#include "office/text/mixto.hpp"
#include "office/xml/elementos.hpp"
#include "office/xml/relaciones.hpp"

namespace tervoxa::texto {

using xml::AtributoL;
using xml::HijoL;
using xml::Local;

namespace {
constexpr char32_t kMarcaNota = 2;

// The end is exclusive, but an empty range takes a mark exactly at its position: a mark at 5 is
// touched by 5-5 and 5-6, not by 3-5.
bool Toca(long inicio, long fin, long pos) { return inicio == fin ? pos == inicio : (inicio <= pos && pos < fin); }

// The notes of one kind the main story refers to, in the order of their marks.
std::vector<NotaDeHistoria> NotasDe(Document& doc, bool alFinal) {
    std::string_view referencia = alFinal ? "endnoteReference" : "footnoteReference";
    auto parte = xml::ParteRelacionada(doc.Paquete(), doc.ParteDocumento(), alFinal ? "endnotes" : "footnotes");
    std::unordered_map<std::string, pugi::xml_node> porId;
    // Without a notes part the map stays empty, and the marks below still give entries, with a
    // null note.
    if (parte && doc.Paquete().Existe(*parte)) {
        for (auto n : doc.Paquete().Xml(*parte).document_element().children()) {
            // When two elements share an id, emplace keeps the first.
            if (Local(n) == (alFinal ? "endnote" : "footnote")) porId.emplace(AtributoL(n, "id"), n);
        }
    }
    const auto& h = doc.Principal();
    std::vector<NotaDeHistoria> t;
    // A run may hold several marks: each mark of the run takes the next reference in it.
    pugi::xml_node run;
    std::size_t vistas = 0;
    for (long i : h.MarcasDeNota()) {
        auto r = h.NodoEn(i);
        // vistas counts the marks already handled in this run, so it restarts when the run
        // changes. This needs the marks of one run to come one after another.
        if (r != run) {
            run = r;
            vistas = 0;
        }
        std::size_t k = 0;
        for (auto c : r.children()) {
            auto l = Local(c);
            // References of both kinds count here, whichever is wanted, or the pairing would
            // shift. Take a run with a footnote reference and then an endnote reference: in the
            // endnote pass the first mark (vistas 0) stops at the footnote and adds nothing, and
            // the second (vistas 1) reaches the endnote.
            if (l != "footnoteReference" && l != "endnoteReference" && l != "footnoteRef" && l != "endnoteRef") continue;
            if (k++ != vistas) continue;
            if (l == referencia) {
                auto it = porId.find(AtributoL(c, "id"));
                t.push_back({it == porId.end() ? pugi::xml_node() : it->second, parte.value_or(""), i});
            }
            break;
        }
        ++vistas;
    }
    return t;
}

std::vector<pugi::xml_node> SeccionesEn(Document& doc, long inicio, long fin) {
    auto secciones = Sections(doc, inicio, fin);
    std::vector<pugi::xml_node> t;
    for (long i = 1; i <= secciones.Count(); ++i) t.push_back(secciones.Item(i).Xml());
    return t;
}
}  // namespace

// Formats outside the table, empty text included, read as Arabic, so a caller with another default
// must test for empty first.
long EstiloDeNumeroDeNota(std::string_view f) {
    static const std::pair<std::string_view, long> kEstilos[] = {
        {"decimal", wdNoteNumberStyleArabic},
        {"upperRoman", wdNoteNumberStyleUppercaseRoman},
        {"lowerRoman", wdNoteNumberStyleLowercaseRoman},
        {"upperLetter", wdNoteNumberStyleUppercaseLetter},
        {"lowerLetter", wdNoteNumberStyleLowercaseLetter},
        {"chicago", wdNoteNumberStyleSymbol},
        {"decimalFullWidth", 14},
        {"decimalEnclosedCircle", 18},
    };
    for (const auto& [nombre, codigo] : kEstilos) {
        if (nombre == f) return codigo;
    }
    return wdNoteNumberStyleArabic;
}

// ---------------------------------------------------------------- Note
Range Note::Range() const {
    // A mark whose note was not found gives an empty range at the mark, in the main story.
    if (!n_.nota) return texto::Range(*doc_, n_.referencia, n_.referencia);
    const auto& h = doc_->HistoriaDe(n_.nota, n_.parte);
    const auto& t = h.Texto();
    long inicio = 0, fin = h.Largo();
    // For a story of mark, space, "Hola" and paragraph mark, 7 characters long, inicio moves to 2
    // and fin to 6. Blanks are skipped only after a mark; without one they belong to the text.
    if (inicio < fin && t[0] == kMarcaNota) {
        ++inicio;
        while (inicio < fin && (t[static_cast<std::size_t>(inicio)] == U' ' || t[static_cast<std::size_t>(inicio)] == U'\t')) {
            ++inicio;
        }
    }
    // Drops one paragraph mark at most, so those between the note's paragraphs stay. The test on
    // inicio keeps fin from passing below it.
    if (fin > inicio && t[static_cast<std::size_t>(fin - 1)] == 13) --fin;
    return texto::Range(*doc_, inicio, fin, n_.nota);
}

// No story node is passed, so the range lies in the main story and covers the mark's one
// character.
Range Note::Reference() const { return texto::Range(*doc_, n_.referencia, n_.referencia + 1); }

// ---------------------------------------------------------------- Notes
Notes::Notes(Document& doc, bool alFinal)
    : doc_(&doc), alFinal_(alFinal), inicio_(0), fin_(doc.Principal().Largo()), notas_(NotasDe(doc, alFinal)) {}

Notes::Notes(Document& doc, bool alFinal, long inicio, long fin)
    : doc_(&doc), alFinal_(alFinal), inicio_(inicio), fin_(fin) {
    for (auto& n : NotasDe(doc, alFinal)) {
        if (Toca(inicio, fin, n.referencia)) notas_.push_back(std::move(n));
    }
}

// The position i becomes the note's Index, so it counts within this list, which may be just a
// range's notes.
Note Notes::Item(long i) const {
    if (i < 1 || i > Count()) FallaMiembroInexistente();
    return Note(*doc_, notas_[static_cast<std::size_t>(i - 1)], i);
}

// Built from the bounds and not from the notes, so a range without notes still has options.
NoteOptions Notes::Opciones() const { return NoteOptions(*doc_, SeccionesEn(*doc_, inicio_, fin_), alFinal_); }

// ---------------------------------------------------------------- NoteOptions
pugi::xml_node NoteOptions::Propiedad(pugi::xml_node sectPr, std::string_view nombre) const {
    std::string_view pr = alFinal_ ? "endnotePr" : "footnotePr";
    // The fallback goes property by property: a section that sets just pos still takes numFmt from
    // the settings.
    if (auto e = HijoL(HijoL(sectPr, pr), nombre)) return e;
    return HijoL(HijoL(ConfiguracionDe(*doc_), pr), nombre);
}


long NoteOptions::Location() const {
    return Comun<long>(secciones_, wdUndefined, wdUndefined, [&](pugi::xml_node s) {
        auto v = AtributoL(Propiedad(s, "pos"), "val");
        // The two kinds share codes: 0 is end of section or bottom of page, 1 is end of document
        // or beneath text. The result can be read only together with the kind.
        if (alFinal_) return v == "sectEnd" ? wdEndOfSection : wdEndOfDocument;
        return v == "beneathText" ? wdBeneathText : wdBottomOfPage;
    });
}

long NoteOptions::NumberStyle() const {
    return Comun<long>(secciones_, wdUndefined, wdUndefined, [&](pugi::xml_node s) {
        auto v = AtributoL(Propiedad(s, "numFmt"), "val");
        // Settled before the table is asked, since that would give Arabic for empty text, while
        // endnotes default to lowercase Roman.
        if (v.empty()) return alFinal_ ? wdNoteNumberStyleLowercaseRoman : wdNoteNumberStyleArabic;
        return EstiloDeNumeroDeNota(v);
    });
}

long NoteOptions::StartingNumber() const {
    return Comun<long>(secciones_, wdUndefined, wdUndefined, [&](pugi::xml_node s) {
        auto v = AtributoL(Propiedad(s, "numStart"), "val");
        return v.empty() ? 1L : std::atol(v.c_str());
    });
}

long NoteOptions::NumberingRule() const {
    return Comun<long>(secciones_, wdUndefined, wdUndefined, [&](pugi::xml_node s) {
        auto v = AtributoL(Propiedad(s, "numRestart"), "val");
        if (v == "eachSect") return wdRestartSection;
        if (v == "eachPage") return wdRestartPage;
        return wdRestartContinuous;
    });
}

// ---------------------------------------------------------------- hooks
Notes Document::Footnotes() { return Notes(*this, false); }
Notes Document::Endnotes() { return Notes(*this, true); }
Notes Range::Footnotes() const { return Notes(*doc_, false, inicio_, fin_); }
Notes Range::Endnotes() const { return Notes(*doc_, true, inicio_, fin_); }
// Goes straight to the sections, without building the list of notes.
NoteOptions Range::FootnoteOptions() const { return NoteOptions(*doc_, SeccionesEn(*doc_, inicio_, fin_), false); }
NoteOptions Range::EndnoteOptions() const { return NoteOptions(*doc_, SeccionesEn(*doc_, inicio_, fin_), true); }
Notes Selection::Footnotes() const { return Range().Footnotes(); }
Notes Selection::Endnotes() const { return Range().Endnotes(); }
NoteOptions Selection::FootnoteOptions() const { return Range().FootnoteOptions(); }
NoteOptions Selection::EndnoteOptions() const { return Range().EndnoteOptions(); }

}  // namespace tervoxa::texto
