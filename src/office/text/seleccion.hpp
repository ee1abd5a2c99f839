#pragma once
// The selection of the active document and Find/Replace. A collapsed
// selection, like one on a paragraph mark, reports the one character at
// its place (Text, Characters). Moves by character and by word, with and
// without extending; the ends of the story; a bookmark or the next field.
// Lines and pages are the editor's (the document's Maqueta): moves by line,
// the ends of a line, going to a line or a page. While the view shows a
// header or footer (SeekView) the selection stands in that story: its
// text, moves by character and word, the ends of the story, its formatting.
#include <string>
#include <string_view>
#include <utility>

#include "office/text/modelo.hpp"

namespace tervoxa::texto {

// Units (WdUnits), GoTo targets (WdGoToItem, WdGoToDirection), Find.
inline constexpr long wdCharacter = 1, wdWord = 2, wdLine = 5, wdStory = 6;
inline constexpr long wdMove = 0, wdExtend = 1;
inline constexpr long wdGoToBookmark = -1, wdGoToPage = 1, wdGoToLine = 3, wdGoToField = 7;
inline constexpr long wdGoToFirst = 1, wdGoToAbsolute = 1, wdGoToNext = 2, wdGoToRelative = 2, wdGoToPrevious = 3,
                      wdGoToLast = -1;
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
    std::string Style() const { return Range().Style(); }
    texto::Characters Characters() const;
    texto::Words Words() const;
    texto::Font Font() const;
    texto::ParagraphFormat ParagraphFormat() const;
    texto::Paragraphs Paragraphs() const { return Range().Paragraphs(); }
    // The fields that begin inside the selection and, first, those it lies
    // inside: the cursor in a field's result has that field.
    class Fields Fields() const;
    // The tables the selection meets; the rows, columns and cells it meets
    // of the innermost table at its start (tablas.hpp), 5941 outside a table.
    class Tables Tables() const;
    class Rows Rows() const;
    class Columns Columns() const;
    class Cells Cells() const;
    // The borders of the table the selection holds whole, as the table
    // reports them (seleccion_bordes.cpp); 438 for any other selection.
    class TableBorders Borders() const;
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
    class Comments Comments() const;  // comentarios.hpp
    // wdGoToBookmark with a name; wdGoToField with wdGoToNext or wdGoToFirst;
    // wdGoToLine and wdGoToPage: the start of line/page `cuantos` (0 counts
    // as 1; past the last, the last), or `cuantos` on from (wdGoToNext) or
    // back from (wdGoToPrevious) the one the selection starts in; wdGoToLast
    // the last one.
    void GoTo(long que, long cual = wdGoToNext, long cuantos = 1, std::string_view nombre = {});
    long MoveRight(long unidad = wdCharacter, long cuantos = 1, long extender = wdMove);
    long MoveLeft(long unidad = wdCharacter, long cuantos = 1, long extender = wdMove);
    // By wdLine: `cuantos` lines down/up from the line of the selection's
    // moving end, keeping its distance in characters from the line's start
    // (within the line reached); returns the lines moved.
    long MoveDown(long unidad = wdLine, long cuantos = 1, long extender = wdMove);
    long MoveUp(long unidad = wdLine, long cuantos = 1, long extender = wdMove);
    // wdStory or wdLine (the end of a paragraph's last line is before its mark).
    void HomeKey(long unidad = wdStory, long extender = wdMove);
    void EndKey(long unidad = wdStory, long extender = wdMove);
    Variant Information(long tipo) const { return Range().Information(tipo); }
    void WholeStory();
    texto::Find Find() const { return texto::Find(*doc_); }

private:
    // Where the selection stands: in the header or footer the window's view
    // shows (SeekView), else in the main story.
    std::pair<long, long>& Donde() const;
    pugi::xml_node StoryXml() const;  // null for the main story
    const Historia& Story() const;
    texto::Range Tramo(long inicio, long fin) const;
    long Largo() const;
    long MueveLineas(long cuantos, long extender);
    void Extiende(long ancla, long pos, long extender);
    Document* doc_;
};

}  // namespace tervoxa::texto
