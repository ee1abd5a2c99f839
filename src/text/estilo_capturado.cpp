/*
 * Flattens a paragraph style into an ordered list of name and value pairs, so that two styles can
 * be compared entry by entry without touching the style objects again. The list has the same type
 * as the form's EstiloOriginal, which lets a snapshot outlive the document state it was read from.
 * A second function sorts an entry into its comparison group from its name alone, so the spelling
 * of the names links the two.
 */
#include "text/estilo_capturado.hpp"

#include "office/text/formato.hpp"
#include "runtime/conversion.hpp"

namespace tervoxa::textocal {

PropiedadesEstilo CapturaEstilo(const texto::Style& e) {
    const texto::Font f = e.Font();
    const texto::ParagraphFormat pf = e.ParagraphFormat();
    // Rounds a numeric measure and passes anything non-numeric through unchanged. A spacing of
    // 13.8 is held as 14, and so is one of 14.2, so differences smaller than the rounding
    // disappear.
    const auto entero = [](const Variant& v) { return v.EsNumero() ? Variant(static_cast<long>(CInt(v))) : v; };
    // Colours are stored without the rounding, since a colour number can be far larger than 16
    // bits hold. A measure added to this list needs the rounding to follow the same rule as the
    // others.
    return {
        {"Font.Name", f.Name()},
        {"Font.Size", entero(f.Size())},
        {"Font.Bold", f.Bold()},
        {"Font.Italic", f.Italic()},
        {"Font.Underline", entero(f.Underline())},
        {"Font.UnderlineColor", f.UnderlineColor()},
        {"Font.StrikeThrough", f.StrikeThrough()},
        {"Font.DoubleStrikeThrough", f.DoubleStrikeThrough()},
        {"Font.Outline", f.Outline()},
        {"Font.Emboss", f.Emboss()},
        {"Font.Shadow", f.Shadow()},
        {"Font.Hidden", f.Hidden()},
        {"Font.SmallCaps", f.SmallCaps()},
        {"Font.AllCaps", f.AllCaps()},
        {"Font.Color", f.Color()},
        {"Font.Engrave", f.Engrave()},
        {"Font.Superscript", f.Superscript()},
        {"Font.Subscript", f.Subscript()},
        {"Font.Scaling", entero(f.Scaling())},
        {"Font.Kerning", entero(f.Kerning())},
        {"Font.Animation", entero(f.Animation())},
        {"ParagraphFormat.LeftIndent", entero(pf.LeftIndent())},
        {"ParagraphFormat.RightIndent", entero(pf.RightIndent())},
        {"ParagraphFormat.SpaceBefore", entero(pf.SpaceBefore())},
        {"ParagraphFormat.SpaceBeforeAuto", pf.SpaceBeforeAuto()},
        {"ParagraphFormat.SpaceAfter", entero(pf.SpaceAfter())},
        {"ParagraphFormat.SpaceAfterAuto", pf.SpaceAfterAuto()},
        {"ParagraphFormat.LineSpacingRule", entero(pf.LineSpacingRule())},
        {"ParagraphFormat.LineSpacing", entero(pf.LineSpacing())},
        {"ParagraphFormat.Alignment", entero(pf.Alignment())},
        {"ParagraphFormat.WidowControl", pf.WidowControl()},
        {"ParagraphFormat.KeepWithNext", pf.KeepWithNext()},
        {"ParagraphFormat.KeepTogether", pf.KeepTogether()},
        {"ParagraphFormat.PageBreakBefore", pf.PageBreakBefore()},
        {"ParagraphFormat.NoLineNumber", pf.NoLineNumber()},
        {"ParagraphFormat.Hyphenation", pf.Hyphenation()},
        {"ParagraphFormat.FirstLineIndent", entero(pf.FirstLineIndent())},
        {"ParagraphFormat.OutlineLevel", entero(pf.OutlineLevel())},
        {"ParagraphFormat.CharacterUnitLeftIndent", entero(pf.CharacterUnitLeftIndent())},
        {"ParagraphFormat.CharacterUnitRightIndent", entero(pf.CharacterUnitRightIndent())},
        {"ParagraphFormat.CharacterUnitFirstLineIndent", entero(pf.CharacterUnitFirstLineIndent())},
        {"ParagraphFormat.LineUnitBefore", entero(pf.LineUnitBefore())},
        {"ParagraphFormat.LineUnitAfter", entero(pf.LineUnitAfter())},
        {"ParagraphFormat.MirrorIndents", pf.MirrorIndents()},
        {"ParagraphFormat.TextboxTightWrap", entero(pf.TextboxTightWrap())},
        {"NoSpaceBetweenParagraphsOfSameStyle", Variant(e.NoSpaceBetweenParagraphsOfSameStyle())},
        {"AutomaticallyUpdate", Variant(e.AutomaticallyUpdate())},
        {"BaseStyle", Variant(e.BaseStyle())},
        {"NextParagraphStyle", Variant(e.NextParagraphStyle())},
    };
}

GrupoEstilo GrupoDe(std::string_view propiedad) {
    if (propiedad.starts_with("Font.")) return GrupoEstilo::Fuente;
    // This property is read from the style itself and so has no "ParagraphFormat." prefix; without
    // the explicit name it would land in the style group.
    if (propiedad.starts_with("ParagraphFormat.") || propiedad == "NoSpaceBetweenParagraphsOfSameStyle")
        return GrupoEstilo::Parrafo;
    // Whatever matches no earlier test ends here, including a misspelled or unprefixed name, so a
    // new font or paragraph entry must keep its prefix.
    return GrupoEstilo::Estilo;
}

}  // namespace tervoxa::textocal
