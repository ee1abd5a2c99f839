#pragma once
// The selection of the active document and Find/Replace. A collapsed
// selection, like one on a paragraph mark, reports the one character at
// its place (Text, Characters). Moves by character and by word, with and
// without extending; the ends of the story; a bookmark or the next field.
#include <string>
#include <string_view>

#include "office/text/modelo.hpp"

namespace tervoxa::texto {

// Units (WdUnits), GoTo targets (WdGoToItem, WdGoToDirection), Find.
inline constexpr long wdCharacter = 1, wdWord = 2, wdStory = 6;
inline constexpr long wdMove = 0, wdExtend = 1;
inline constexpr long wdGoToBookmark = -1, wdGoToField = 7;
inline constexpr long wdGoToFirst = 1, wdGoToNext = 2;
inline constexpr long wdFindStop = 0, wdFindContinue = 1;
inline constexpr long wdReplaceNone = 0, wdReplaceOne = 1, wdReplaceAll = 2;

class Find {
public:
    explicit Find(Document& doc) : doc_(&doc) {}
    void ClearFormatting() {}
    std::string Text;
    struct {
        std::string Text;
        void ClearFormatting() {}
    } Replacement;
    bool Forward = true;
    long Wrap = wdFindStop;
    bool Format = false;
    bool MatchCase = false;
    bool MatchWholeWord = false;
    bool MatchWildcards = false;   // not read: the searches are plain
    bool MatchSoundsLike = false;
    bool MatchAllWordForms = false;
    // Finds Text within each paragraph, across the runs that hold it;
    // replaces with Replacement.Text as `reemplazo` says (the replacement
    // takes the formatting of the match's first run). Without replacing,
    // the selection moves to the first match after it. True when found.
    bool Execute(long reemplazo = wdReplaceNone);

private:
    Document* doc_;
};

class Selection {
public:
    explicit Selection(Document& doc) : doc_(&doc) {}
    long Start() const;
    long End() const;
    void SetRange(long inicio, long fin);
    texto::Range Range() const;
    std::string Text() const;
    texto::Characters Characters() const;
    texto::Words Words() const;
    texto::Font Font() const;
    texto::ParagraphFormat ParagraphFormat() const;
    texto::Paragraphs Paragraphs() const { return Range().Paragraphs(); }
    // The tables the selection meets; the rows, columns and cells it meets
    // of the innermost table at its start (tablas.hpp), 5941 outside a table.
    class Tables Tables() const;
    class Rows Rows() const;
    class Columns Columns() const;
    class Cells Cells() const;
    // The sections the selection meets and their page set-up; in a header
    // or footer view, the header or footer of the section at its start
    // (secciones.hpp).
    class Sections Sections() const;
    class PageSetup PageSetup() const;
    class HeaderFooter HeaderFooter() const;
    // Notes whose marks the selection holds and its sections' options (notas.hpp).
    class Notes Footnotes() const;
    class Notes Endnotes() const;
    class NoteOptions FootnoteOptions() const;
    class NoteOptions EndnoteOptions() const;
    class ShapeRange ShapeRange() const;  // formas.hpp
    class Shapes InlineShapes() const;
    // wdGoToBookmark with a name; wdGoToField with wdGoToNext or wdGoToFirst.
    void GoTo(long que, long cual = wdGoToNext, long cuantos = 1, std::string_view nombre = {});
    long MoveRight(long unidad = wdCharacter, long cuantos = 1, long extender = wdMove);
    long MoveLeft(long unidad = wdCharacter, long cuantos = 1, long extender = wdMove);
    void HomeKey(long unidad = wdStory, long extender = wdMove);
    void EndKey(long unidad = wdStory, long extender = wdMove);
    void WholeStory();
    texto::Find Find() const { return texto::Find(*doc_); }

private:
    long Largo() const;
    Document* doc_;
};

}  // namespace tervoxa::texto
