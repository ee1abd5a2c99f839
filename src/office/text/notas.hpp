#pragma once
// Footnotes and endnotes: the notes the main story refers to, in the order
// of their references, each with its own story in the notes part; and the
// numbering and placement options of the sections a range meets (the
// section's own, else the document settings', else the defaults).
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "office/text/modelo.hpp"

namespace tervoxa::texto {

// Footnote Location (WdFootnoteLocation) and endnote Location (WdEndnoteLocation).
inline constexpr long wdBottomOfPage = 0, wdBeneathText = 1;
inline constexpr long wdEndOfSection = 0, wdEndOfDocument = 1;
// NumberStyle (WdNoteNumberStyle), the usual codes.
inline constexpr long wdNoteNumberStyleArabic = 0, wdNoteNumberStyleUppercaseRoman = 1,
                      wdNoteNumberStyleLowercaseRoman = 2, wdNoteNumberStyleUppercaseLetter = 3,
                      wdNoteNumberStyleLowercaseLetter = 4, wdNoteNumberStyleSymbol = 9;
// NumberingRule (WdNumberingRule).
inline constexpr long wdRestartContinuous = 0, wdRestartSection = 1, wdRestartPage = 2;

struct NotaDeHistoria {
    pugi::xml_node nota;        // <w:footnote> / <w:endnote>, null when the part lacks it
    std::string parte;          // the notes part
    long referencia = 0;        // the reference mark's place in the main story
};

class Note {
public:
    Note(Document& doc, NotaDeHistoria n, long indice) : doc_(&doc), n_(std::move(n)), indice_(indice) {}
    // The note's text: its story without the note mark that opens it (and
    // the blanks that part the mark from the text) and without its last
    // paragraph mark.
    texto::Range Range() const;
    texto::Range Reference() const;  // the mark in the main story
    long Index() const { return indice_; }

private:
    Document* doc_;
    NotaDeHistoria n_;
    long indice_;
};

// Numbering and placement of the notes of one kind in some sections: the
// value they share, else 9999999.
class NoteOptions {
public:
    NoteOptions(Document& doc, std::vector<pugi::xml_node> secciones, bool alFinal)
        : doc_(&doc), secciones_(std::move(secciones)), alFinal_(alFinal) {}
    long Location() const;
    long NumberStyle() const;
    long StartingNumber() const;
    long NumberingRule() const;

private:
    pugi::xml_node Propiedad(pugi::xml_node sectPr, std::string_view nombre) const;
    Document* doc_;
    std::vector<pugi::xml_node> secciones_;
    bool alFinal_;
};

class Notes {
public:
    // The notes of one kind whose references lie in [inicio, fin), or all
    // of them; their options are those of the sections the range meets.
    Notes(Document& doc, bool alFinal);
    Notes(Document& doc, bool alFinal, long inicio, long fin);
    long Count() const { return static_cast<long>(notas_.size()); }
    Note Item(long indice) const;  // 1-based; 5941 outside
    Note operator()(long indice) const { return Item(indice); }
    long Location() const { return Opciones().Location(); }
    long NumberStyle() const { return Opciones().NumberStyle(); }
    long StartingNumber() const { return Opciones().StartingNumber(); }
    long NumberingRule() const { return Opciones().NumberingRule(); }

private:
    NoteOptions Opciones() const;
    Document* doc_;
    bool alFinal_;
    long inicio_, fin_;
    std::vector<NotaDeHistoria> notas_;
};
using Footnotes = Notes;
using Endnotes = Notes;

// A WdNoteNumberStyle from a number format (w:numFmt/@w:val).
long EstiloDeNumeroDeNota(std::string_view formato);

}  // namespace tervoxa::texto
