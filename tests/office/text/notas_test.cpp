// Footnotes and endnotes in the order of their marks, their text, the notes
// a selection holds, and the numbering and placement options by section.
#include <gtest/gtest.h>

#include "documento_de_prueba.hpp"
#include "office/text/falla.hpp"
#include "office/text/modelo.hpp"
#include "support/errores.hpp"

using namespace tervoxa;
using namespace tervoxa::texto;
using soporte::NumeroDeError;

namespace {

// Builds small .docx packages by hand and checks what the document model reads of their notes.
// Referencia puts a note's mark in the body, Nota writes the note itself, Partes wraps notes into
// a footnotes or endnotes part, and Abrir joins these with the body and optional settings, then
// opens the result. Mark and note are tied only by kind and w:id, so an id in the body must match
// one that Abrir writes. Both tests open a fresh Application for each document, so no state passes
// between them.
constexpr const char* kNsW = "xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\"";

// The kind is the element stem, "footnote" or "endnote", so ("footnote", 1) gives
// w:footnoteReference with w:id 1.
std::string Referencia(std::string_view tipo, int id) {
    return "<w:r><w:" + std::string(tipo) + "Reference w:id=\"" + std::to_string(id) + "\"/></w:r>";
}

// A note as the editors write it: the note mark, a blank or a tab, the text.
std::string Nota(std::string_view tipo, int id, std::string_view separador, std::string_view texto) {
    std::string s = "<w:" + std::string(tipo) + " w:id=\"" + std::to_string(id) + "\"><w:p><w:r><w:" + std::string(tipo) +
                    "Ref/></w:r><w:r>";
    s.append(separador).append("</w:r><w:r><w:t>").append(texto).append("</w:t></w:r></w:p></w:").append(tipo).append(">");
    return s;
}

// A separator entry with id -1 comes before the real notes. It is a w:footnote or w:endnote
// element too, so the counts below also show that it is not taken for a note.
std::string Partes(std::string_view tipo, const std::string& notas) {
    std::string s = "<w:" + std::string(tipo) + "s ";
    s.append(kNsW).append("><w:").append(tipo).append(" w:type=\"separator\" w:id=\"-1\"><w:p><w:r><w:separator/></w:r></w:p></w:");
    s.append(tipo).append(">").append(notas).append("</w:").append(tipo).append("s>");
    return s;
}

// The notes are fixed: footnotes 2 and 1, in that order, and endnote 1. Their relationship ids are
// left empty because the body names notes by w:id and never by r:id. The returned document was
// opened by the given Application, which the tests keep alive while they use it.
Document& Abrir(Application& app, const std::string& cuerpo, const std::string& ajustes = {}) {
    auto bytes = prueba::ConPartes(
        prueba::DocumentoAMano(cuerpo),
        {{"", "/word/footnotes.xml",
          Partes("footnote", Nota("footnote", 2, "<w:t xml:space=\"preserve\"> </w:t>", "Propiedades generales del planeta") +
                                 Nota("footnote", 1, "<w:tab/>", "Otra")),
          "footnotes"},
         {"", "/word/endnotes.xml", Partes("endnote", Nota("endnote", 1, "<w:t xml:space=\"preserve\"> </w:t>", "Bajo supervisión")),
          "endnotes"}});
    if (!ajustes.empty()) {
        std::string tipo(xml::kRel);
        tipo += "settings";
        bytes = prueba::ConParte(bytes, "/word/settings.xml", "<w:settings " + std::string(kNsW) + ">" + ajustes + "</w:settings>",
                                 tipo, true);
    }
    return app.Documents().Open("N.docx", bytes);
}

TEST(Notas, InTheOrderOfTheirMarksWithTheirText) {
    Application app;
    // Note 1 is referred to first although the part holds note 2 first.
    auto& d = Abrir(app, "<w:p><w:r><w:t>Júpiter</w:t></w:r>" + Referencia("footnote", 1) + "<w:r><w:t> y </w:t></w:r>" +
                             Referencia("footnote", 2) + "</w:p>" + "<w:p><w:r><w:t>Fin</w:t></w:r>" +
                             Referencia("endnote", 1) + "</w:p>");
    auto notas = d.Footnotes();
    ASSERT_EQ(notas.Count(), 2);
    EXPECT_EQ(notas.Item(1).Range().Text(), "Otra");  // the tab after the mark is no text
    EXPECT_EQ(notas.Item(2).Range().Text(), "Propiedades generales del planeta");
    // Positions count characters, not UTF-8 bytes: "Júpiter" fills 0 to 6, so its mark stands at
    // 7, though the ú takes two bytes.
    EXPECT_EQ(notas.Item(1).Reference().Start(), 7);
    EXPECT_EQ(notas.Item(2).Range().Words().Count(), 4);
    ASSERT_EQ(d.Endnotes().Count(), 1);
    EXPECT_EQ(d.Endnotes().Item(1).Range().Text(), "Bajo supervisión");
    EXPECT_EQ(NumeroDeError([&] { notas.Item(3); }), errt::MiembroInexistente);
    // The selection holds the notes whose marks it covers.
    app.Selection().SetRange(0, 8);
    // The range 0 to 8 covers the mark at 7 but not the second one, at 11 after " y ".
    EXPECT_EQ(app.Selection().Footnotes().Count(), 1);
    EXPECT_EQ(app.Selection().Endnotes().Count(), 0);
    app.Selection().SetRange(0, d.Content().End());
    EXPECT_EQ(app.Selection().Footnotes().Count(), 2);
}

TEST(Notas, OptionsFromTheSectionTheSettingsOrTheDefaults) {
    struct Caso {
        const char* nombre;
        std::string sectPr;
        std::string ajustes;
        long pieLugar, pieEstilo, finLugar, finEstilo;
    };
    // In the third case the settings give only number formats, so the locations stay at their
    // defaults while the styles change.
    const Caso casos[] = {
        {"por omisión", "", "", wdBottomOfPage, wdNoteNumberStyleArabic, wdEndOfDocument, wdNoteNumberStyleLowercaseRoman},
        {"de la sección",
         "<w:footnotePr><w:pos w:val=\"beneathText\"/><w:numFmt w:val=\"lowerLetter\"/></w:footnotePr>"
         "<w:endnotePr><w:pos w:val=\"sectEnd\"/><w:numFmt w:val=\"upperRoman\"/></w:endnotePr>",
         "", wdBeneathText, wdNoteNumberStyleLowercaseLetter, wdEndOfSection, wdNoteNumberStyleUppercaseRoman},
        {"de la configuración", "",
         "<w:footnotePr><w:numFmt w:val=\"lowerLetter\"/></w:footnotePr><w:endnotePr><w:numFmt w:val=\"chicago\"/></w:endnotePr>",
         wdBottomOfPage, wdNoteNumberStyleLowercaseLetter, wdEndOfDocument, wdNoteNumberStyleSymbol},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        Application app;
        auto& d = Abrir(app, "<w:p><w:pPr><w:sectPr>" + c.sectPr + "</w:sectPr></w:pPr><w:r><w:t>a</w:t></w:r>" +
                                 Referencia("endnote", 1) + "</w:p>" + prueba::P("b"),
                        c.ajustes);
        // Only the "a" of the first section is selected. The endnote mark at 1 lies outside, yet
        // Endnotes() still answers for location and style, which come from the section and not
        // from a note.
        d.Range(0, 1).Select();
        auto s = app.Selection();
        EXPECT_EQ(s.FootnoteOptions().Location(), c.pieLugar);
        EXPECT_EQ(s.FootnoteOptions().NumberStyle(), c.pieEstilo);
        EXPECT_EQ(s.Endnotes().Location(), c.finLugar);
        EXPECT_EQ(s.Endnotes().NumberStyle(), c.finEstilo);
        // Over both sections: the one written and the last, which has none.
        if (!c.sectPr.empty()) {
            // The first section says lowerLetter and the last falls back to Arabic, so no single
            // style holds for the whole content.
            EXPECT_EQ(d.Content().FootnoteOptions().NumberStyle(), wdUndefined);
        }
    }
}

}  // namespace
