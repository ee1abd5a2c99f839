#pragma once
// The formatting views of a range: Font, ParagraphFormat with its TabStops
// and Borders, and ListFormat. Values are resolved through the layers of
// resolucion.hpp; a property that differs over the range reads 9999999
// (wdUndefined), a font name "".
#include <array>
#include <string>
#include <vector>

#include "office/text/modelo.hpp"
#include "runtime/variant.hpp"

namespace tervoxa::texto {

inline constexpr long wdColorAutomatic = -16777216;
// Underline (WdUnderline), the codes read most.
inline constexpr long wdUnderlineNone = 0, wdUnderlineSingle = 1, wdUnderlineWords = 2, wdUnderlineDouble = 3;
// Alignment (WdParagraphAlignment).
inline constexpr long wdAlignParagraphLeft = 0, wdAlignParagraphCenter = 1, wdAlignParagraphRight = 2,
                      wdAlignParagraphJustify = 3;
// LineSpacingRule (WdLineSpacing).
inline constexpr long wdLineSpaceSingle = 0, wdLineSpace1pt5 = 1, wdLineSpaceDouble = 2, wdLineSpaceAtLeast = 3,
                      wdLineSpaceExactly = 4, wdLineSpaceMultiple = 5;
// OutlineLevel of body text.
inline constexpr long wdOutlineLevelBodyText = 10;
// TabStop.Alignment (WdTabAlignment).
inline constexpr long wdAlignTabLeft = 0, wdAlignTabCenter = 1, wdAlignTabRight = 2, wdAlignTabDecimal = 3,
                      wdAlignTabBar = 4, wdAlignTabList = 6;
// Borders by index (WdBorderType).
inline constexpr long wdBorderTop = -1, wdBorderLeft = -2, wdBorderBottom = -3, wdBorderRight = -4,
                      wdBorderHorizontal = -5, wdBorderVertical = -6;
// ListFormat.ListType (WdListType).
inline constexpr long wdListNoNumbering = 0, wdListBullet = 2, wdListSimpleNumbering = 3, wdListOutlineNumbering = 4;

// What a font or paragraph format is read over: the run-property (or
// paragraph-property) layers of each run (paragraph) the range touches.
using Tramos = std::vector<Capas>;

class Font {
public:
    Font(Document& doc, Tramos tramos) : doc_(&doc), tramos_(std::move(tramos)) {}
    Variant Name() const;
    Variant Size() const;
    Variant Bold() const;
    Variant Italic() const;
    Variant Underline() const;
    Variant UnderlineColor() const;
    Variant StrikeThrough() const;
    Variant DoubleStrikeThrough() const;
    Variant Outline() const;
    Variant Emboss() const;
    Variant Shadow() const;
    Variant Hidden() const;
    Variant SmallCaps() const;
    Variant AllCaps() const;
    Variant Color() const;
    Variant Engrave() const;
    Variant Superscript() const;
    Variant Subscript() const;
    Variant Spacing() const;
    Variant Scaling() const;
    Variant Position() const;
    Variant Kerning() const;
    Variant Animation() const;

private:
    Document* doc_;
    Tramos tramos_;
};

class TabStop {
public:
    TabStop(double posicion, long alineacion, long relleno) : pos_(posicion), alin_(alineacion), relleno_(relleno) {}
    double Position() const { return pos_; }  // points
    long Alignment() const { return alin_; }
    long Leader() const { return relleno_; }

private:
    double pos_;
    long alin_;
    long relleno_;
};

// The stops in force after the layers are applied in order: a stop of a
// higher layer replaces one at the same place, and a cleared stop cancels
// an inherited one without being a stop itself.
class TabStops {
public:
    explicit TabStops(std::vector<TabStop> paradas) : paradas_(std::move(paradas)) {}
    long Count() const { return static_cast<long>(paradas_.size()); }
    TabStop Item(long indice) const;  // 1-based, left to right
    TabStop operator()(long indice) const { return Item(indice); }

private:
    std::vector<TabStop> paradas_;
};

class Border {
public:
    explicit Border(pugi::xml_node borde, const texto::Tema* tema) : borde_(borde), tema_(tema) {}
    bool Visible() const;
    long LineStyle() const;  // WdLineStyle: 0 none, 1 single, 7 double ...
    long LineWidth() const;  // eighths of a point
    long Color() const;
    bool Shadow() const;

private:
    pugi::xml_node borde_;
    const texto::Tema* tema_;
};

// A paragraph's borders: positions 1 to 6 are top, left, bottom, right,
// between paragraphs and bar; indices wdBorderTop .. wdBorderVertical.
class Borders {
public:
    Borders(std::array<pugi::xml_node, 6> bordes, const texto::Tema* tema) : bordes_(bordes), tema_(tema) {}
    long Count() const { return 6; }
    Border Item(long indice) const;  // 1..6 or -1..-6
    Border operator()(long indice) const { return Item(indice); }
    // The four outer sides' width when they agree, else 9999999.
    long OutsideLineWidth() const;
    bool Shadow() const;  // an outer side has a shadow

private:
    std::array<pugi::xml_node, 6> bordes_;
    const texto::Tema* tema_;
};

class ParagraphFormat {
public:
    ParagraphFormat(Document& doc, Tramos tramos) : doc_(&doc), tramos_(std::move(tramos)) {}
    Variant LeftIndent() const;
    Variant RightIndent() const;
    Variant FirstLineIndent() const;
    Variant CharacterUnitLeftIndent() const;
    Variant CharacterUnitRightIndent() const;
    Variant CharacterUnitFirstLineIndent() const;
    Variant SpaceBefore() const;
    Variant SpaceBeforeAuto() const;
    Variant SpaceAfter() const;
    Variant SpaceAfterAuto() const;
    Variant LineSpacingRule() const;
    Variant LineSpacing() const;
    Variant LineUnitBefore() const;
    Variant LineUnitAfter() const;
    Variant Alignment() const;
    Variant WidowControl() const;
    Variant KeepWithNext() const;
    Variant KeepTogether() const;
    Variant PageBreakBefore() const;
    Variant NoLineNumber() const;
    Variant Hyphenation() const;
    Variant OutlineLevel() const;
    Variant MirrorIndents() const;
    Variant TextboxTightWrap() const;
    Variant NoSpaceBetweenParagraphsOfSameStyle() const;
    // Of the first paragraph.
    texto::TabStops TabStops() const;
    texto::Borders Borders() const;

private:
    Document* doc_;
    Tramos tramos_;
};

class ListFormat {
public:
    ListFormat(Document& doc, std::vector<pugi::xml_node> niveles) : doc_(&doc), niveles_(std::move(niveles)) {}
    // From the level each paragraph uses: 0 none, 2 bullets, 3 simple
    // numbering, 4 numbering that draws on higher levels; 9999999 mixed.
    long ListType() const;

private:
    Document* doc_;
    std::vector<pugi::xml_node> niveles_;  // per paragraph, null for none
};

// The type a numbering level gives (see ListFormat::ListType).
long TipoDeLista(pugi::xml_node nivel);

}  // namespace tervoxa::texto
