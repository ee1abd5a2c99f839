// Styles: built-in names in Spanish whatever the file calls them, look-up
// by name, the style's own members, and the description composed from its
// definition.
#include <gtest/gtest.h>

#include "documento_de_prueba.hpp"
#include "office/text/falla.hpp"
#include "office/text/modelo.hpp"
#include "runtime/cadenas.hpp"
#include "support/errores.hpp"

using namespace tervoxa;
using namespace tervoxa::texto;
using soporte::NumeroDeError;

namespace {

// `resto` goes in right after the name, so it carries any further children of the style, such as
// w:basedOn or w:rPr. The texts are inserted as they are, without escaping, so they must already
// be valid XML.
std::string Estilo(std::string_view id, std::string_view nombre, std::string_view resto = {}, std::string_view tipo = "paragraph") {
    return "<w:style w:type=\"" + std::string(tipo) + "\" w:styleId=\"" + std::string(id) + "\"><w:name w:val=\"" +
           std::string(nombre) + "\"/>" + std::string(resto) + "</w:style>";
}

// The paragraph refers to the style by its id, not by its name. The definition has to be passed
// separately, as the styles of DocumentoAMano.
std::string ConEstilo(std::string_view id, std::string_view texto) {
    return "<w:p><w:pPr><w:pStyle w:val=\"" + std::string(id) + "\"/></w:pPr><w:r><w:t>" + std::string(texto) + "</w:t></w:r></w:p>";
}

TEST(Estilos, BuiltInStylesShowTheirSpanishNameWhateverTheFileCallsThem) {
    struct Caso {
        const char* id;
        const char* nombre;  // as the file writes it
        const char* local;   // as the model shows it
    };
    // The ids and the letter case of the names vary on purpose: "heading 1" and "Heading 2" must
    // both come out as "Título" with their number.
    const Caso casos[] = {
        {"Ttulo1", "heading 1", "Título 1"},           // the original, Spanish interface
        {"Heading2", "Heading 2", "Título 2"},         // LibreOffice
        {"Title", "Title", "Título"},
        {"Prrafodelista", "List Paragraph", "Párrafo de lista"},
        {"NormalWeb", "Normal (Web)", "Normal (Web)"},
        {"Hyperlink", "Hyperlink", "Hipervínculo"},
        {"Elementos", "Elementos", "Elementos"},        // a style of the user's keeps its name
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        Application app;
        auto& d = app.Documents().Open("E.docx", prueba::DocumentoAMano(ConEstilo(c.id, "x"), Estilo(c.id, c.nombre)));
        EXPECT_EQ(d.Paragraphs().First().Style(), c.local);
        EXPECT_EQ(d.Styles().Item(c.local).NameLocal(), c.local);
        // The local name in capitals and the name in the file must lead to the same definition.
        // UCase has to turn "í" into "Í" as well, so the look-up ignores case for accented letters
        // too.
        EXPECT_EQ(d.Styles().Item(UCase(c.local)).Xml(), d.Styles().Item(c.nombre).Xml());
    }
    Application app;
    auto& d = app.Documents().Open("E.docx", prueba::DocumentoAMano(prueba::P("x")));
    // The paragraph names no style, so it gets the one marked as default in the styles part.
    EXPECT_EQ(d.Paragraphs().First().Style(), "Normal");
    EXPECT_EQ(NumeroDeError([&] { d.Styles().Item("Morvasco"); }), errt::MiembroInexistente);
}

// A range's style is the paragraph style its paragraphs share, by the name
// the interface shows; "" when they differ. A selection reads its range's.
TEST(Estilos, TheStyleOfARangeIsItsParagraphsShared) {
    Application app;
    // "Uno\r" 0-4, "Dos\r" 4-8 (Título 2), "Tres\r" 8-13 (Título 2)
    auto& d = app.Documents().Open(
        "E.docx", prueba::DocumentoAMano(prueba::P("Uno") + ConEstilo("Heading2", "Dos") + ConEstilo("Heading2", "Tres"),
                                         Estilo("Heading2", "Heading 2")));
    // Ranges are half open. From 2 to 6 covers "o\r" of the first paragraph and "Do" of the
    // second, which is enough for the styles to differ; from 4 to 13 ends exactly after the mark
    // of "Tres".
    struct Caso {
        long inicio, fin;
        const char* estilo;
        const char* que;
    } casos[] = {
        {0, 3, "Normal", "the text of a paragraph without a style"},
        {5, 5, "Título 2", "collapsed inside a styled paragraph"},
        {4, 13, "Título 2", "two paragraphs of one style"},
        {2, 6, "", "paragraphs of two styles"},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(d.Range(c.inicio, c.fin).Style(), c.estilo) << c.que;
        // Sets the selection's bounds directly on the document, then reads it through the
        // application, whose only open document is this one.
        d.Seleccion() = {c.inicio, c.fin};
        EXPECT_EQ(app.Selection().Style(), c.estilo) << c.que;
    }
}

TEST(Estilos, MembersReadTheDefinitionAndDeleteRemovesIt) {
    Application app;
    auto& d = app.Documents().Open("E.docx", prueba::DocumentoAMano(
        prueba::P("x"),
        Estilo("Ttulo2", "heading 2",
               "<w:basedOn w:val=\"Normal\"/><w:next w:val=\"Normal\"/><w:link w:val=\"Ttulo2Car\"/><w:autoRedefine/>"
               "<w:qFormat/><w:pPr><w:contextualSpacing/><w:jc w:val=\"center\"/></w:pPr><w:rPr><w:sz w:val=\"26\"/></w:rPr>") +
            Estilo("Ttulo2Car", "Título 2 Car", "<w:link w:val=\"Ttulo2\"/>", "character") +
            Estilo("Suelto", "Suelto", "<w:autoRedefine w:val=\"0\"/>")));
    // Found by its Spanish name, although the file calls it "heading 2".
    auto s = d.Styles().Item("Título 2");
    EXPECT_EQ(s.Type(), wdStyleTypeParagraph);
    EXPECT_EQ(s.BaseStyle(), "Normal");
    EXPECT_EQ(s.NextParagraphStyle(), "Normal");
    // The element stands without a value, which means on. "Suelto" below writes the same element
    // with the value 0, which means off.
    EXPECT_TRUE(s.AutomaticallyUpdate());
    EXPECT_TRUE(s.QuickStyle());
    EXPECT_TRUE(s.Linked());
    EXPECT_TRUE(s.NoSpaceBetweenParagraphsOfSameStyle());
    // w:sz counts half points, so 26 reads as 13 points.
    EXPECT_DOUBLE_EQ(s.Font().Size().Real(), 13.0);
    EXPECT_EQ(s.ParagraphFormat().Alignment().Entero(), wdAlignParagraphCenter);
    EXPECT_EQ(d.Styles().Item("Título 2 Car").Type(), wdStyleTypeCharacter);

    auto suelto = d.Styles().Item("suelto");
    // With no w:basedOn the base reads as empty, while with no w:next the following style is the
    // style itself.
    EXPECT_EQ(suelto.BaseStyle(), "");
    EXPECT_EQ(suelto.NextParagraphStyle(), "Suelto");
    EXPECT_FALSE(suelto.AutomaticallyUpdate());
    EXPECT_FALSE(suelto.Linked());

    // Compared with a count taken beforehand, so the test does not depend on how many other styles
    // the document lists.
    long antes = d.Styles().Count();
    suelto.Delete();
    EXPECT_EQ(d.Styles().Count(), antes - 1);
    EXPECT_EQ(NumeroDeError([&] { d.Styles().Item("Suelto"); }), errt::MiembroInexistente);
}

// Deleting a style a paragraph (or the table around it) uses: after its
// formatting was read once, the paragraph reads the defaults' again.
TEST(Estilos, AParagraphReadsItsStylesAfreshAfterOneIsDeleted) {
    // The paragraphs count as a 1, b 2, c 3 and d 4, the one in the table cell included. Paragraph
    // 3 names no style of its own, so a change in its size can only come from the table style.
    const std::string cuerpo = prueba::P("a") + ConEstilo("Mio", "b") +
                               "<w:tbl><w:tblPr><w:tblStyle w:val=\"Tabla\"/></w:tblPr><w:tblGrid><w:gridCol w:w=\"2000\"/>"
                               "</w:tblGrid><w:tr><w:tc><w:p><w:r><w:t>c</w:t></w:r></w:p></w:tc></w:tr></w:tbl>" +
                               prueba::P("d");
    // The sizes are half points: 30 gives 15 points for "Mio" and 18 gives 9 for "Tabla". Only
    // "Mio" sets an alignment, so the cell's paragraph stays at the left throughout.
    const std::string estilos = Estilo("Mio", "Mio", "<w:pPr><w:jc w:val=\"center\"/></w:pPr><w:rPr><w:sz w:val=\"30\"/></w:rPr>") +
                                Estilo("Tabla", "Tabla", "<w:rPr><w:sz w:val=\"18\"/></w:rPr>", "table");
    struct Caso {
        const char* estilo;
        long parrafo;
        double tamano;  // while the style is there
        long alineacion;
    };
    const Caso casos[] = {
        {"Mio", 2, 15.0, wdAlignParagraphCenter},
        {"Tabla", 3, 9.0, wdAlignParagraphLeft},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.estilo);
        // A new application and document for each case, so that the style deleted in one is there
        // again for the next.
        Application app;
        auto& d = app.Documents().Open("E.docx", prueba::DocumentoAMano(cuerpo, estilos));
        auto ps = d.Paragraphs();
        // The unstyled size is read from the first paragraph, not written as a number, because the
        // file sets no default size.
        const double normal = ps.Item(1).Range().Font().Size().Real();
        // If the style's size equalled the default, the checks after the deletion would pass
        // without proving anything.
        ASSERT_NE(normal, c.tamano);
        // The values are dropped; the reads matter because formatting kept from them would go
        // stale when the style is deleted, and the checks below would then see the old size.
        for (long i = 1; i <= ps.Count(); ++i) ps.Item(i).Range().Font().Size();  // every paragraph's formatting read once
        EXPECT_DOUBLE_EQ(ps.Item(c.parrafo).Range().Font().Size().Real(), c.tamano);
        EXPECT_EQ(ps.Item(c.parrafo).Format().Alignment().Entero(), c.alineacion);
        d.Styles().Item(c.estilo).Delete();
        // The paragraphs are fetched again after the deletion, and the checks below go through
        // this new collection.
        auto despues = d.Paragraphs();
        EXPECT_DOUBLE_EQ(despues.Item(c.parrafo).Range().Font().Size().Real(), normal);
        EXPECT_EQ(despues.Item(c.parrafo).Format().Alignment().Entero(), wdAlignParagraphLeft);
        // The paragraph after the table used neither style, so it must read the same as before.
        EXPECT_DOUBLE_EQ(despues.Item(4).Range().Font().Size().Real(), normal);
    }
}

// The two descriptions the graders compare: the whole text of a linked
// quick style with font, size, colour and effects; and the colour read
// between "Color de fuente: " and ", Interlineado:".
TEST(Estilos, DescriptionIsComposedFromTheDefinition) {
    Application app;
    auto& d = app.Documents().Open("E.docx", prueba::DocumentoAMano(
        prueba::P("x"),
        Estilo("Morvasco", "Morvasco",
               "<w:basedOn w:val=\"Normal\"/><w:link w:val=\"MorvascoCar\"/><w:qFormat/>"
               "<w:rPr><w:rFonts w:ascii=\"Arial\" w:hAnsi=\"Arial\"/><w:smallCaps/><w:shadow/>"
               "<w:color w:val=\"000000\"/><w:sz w:val=\"25\"/></w:rPr>") +
            Estilo("MorvascoCar", "Morvasco Car", "<w:link w:val=\"Morvasco\"/>", "character") +
            Estilo("Elementos", "Elementos",
                   "<w:basedOn w:val=\"Normal\"/><w:qFormat/><w:pPr><w:spacing w:line=\"240\" w:lineRule=\"auto\"/></w:pPr>"
                   "<w:rPr><w:color w:val=\"FF0000\"/></w:rPr>")));
    // Letter case and outer spaces do not count, but order and punctuation do. The definition
    // writes w:smallCaps before w:shadow, yet "SOMBRA" comes first, so the order is the
    // description's own. The size of 25 half points gives 12.5.
    EXPECT_EQ(UCase(Trim(d.Styles().Item("Morvasco").Description())),
              "FUENTE: (PREDETERMINADO) ARIAL, 12.5 PTO, COLOR DE FUENTE: NEGRO, SOMBRA, VERSALES, ESTILO: VINCULADO, "
              "ESTILO RÁPIDO, BASADO EN: NORMAL");
    auto elementos = d.Styles().Item("Elementos").Description();
    // InStr counts from 1 and gives 0 when nothing is found. The search runs on a copy in
    // capitals, while the cut below is made from the original text to keep the case of "Rojo".
    auto p = InStr(UCase(elementos), "COLOR DE FUENTE: ");
    auto q = InStr(UCase(elementos), ", INTERLINEADO:");
    // Both marks must be there and in this order before the cut, or its start and length would
    // make no sense.
    ASSERT_GT(p, 0) << elementos;
    ASSERT_GT(q, p) << elementos;
    // 17 is the length of "Color de fuente: ". If that label began at 1, ", Interlineado:" would
    // begin at 22, and Mid would take 22 - 1 - 17 = 4 characters from position 18: "Rojo".
    EXPECT_EQ(Trim(Mid(elementos, p + 17, q - p - 17)), "Rojo");
    EXPECT_GT(InStr(UCase(elementos), "ESTILO RÁPIDO"), 0);
}

}  // namespace
