// Documents LibreOffice saved (it opens a document written here and saves it
// again as .docx) read as the original reads the same file: one test per
// thing LibreOffice writes its own way. Skipped when soffice is not installed.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "documento_de_prueba.hpp"
#include "libreoffice_de_prueba.hpp"
#include "office/text/modelo.hpp"

using namespace tervoxa;
using namespace tervoxa::texto;

namespace {

// Writes a short document by hand, has LibreOffice save it again and pins down what the model then
// reads, including what LibreOffice drops or changes. Original hands Cuerpo() and these styles to
// DocumentoReguardado, which converts them once for the suite and opens the saved copy as doc_ for
// each test. The tests find their text by paragraph number and character offset, so an edit to the
// body moves what they look at.
const char* kEstilos =
    "<w:style w:type=\"paragraph\" w:styleId=\"Ttulo1\"><w:name w:val=\"heading 1\"/><w:basedOn w:val=\"Normal\"/>"
    "<w:next w:val=\"Normal\"/><w:qFormat/><w:pPr><w:keepNext/><w:outlineLvl w:val=\"0\"/></w:pPr>"
    "<w:rPr><w:b/><w:sz w:val=\"32\"/></w:rPr></w:style>";

std::string Cuerpo() {
    // Five paragraphs in a fixed order: heading, formatted runs, hyperlink, check box, custom XML.
    // The second reads "Texto" at 0-5, " subrayado" at 5-15 and " junto" at 15-21, offsets that
    // the underline and kerning tests use.
    return "<w:p><w:pPr><w:pStyle w:val=\"Ttulo1\"/></w:pPr><w:r><w:t>Capítulo</w:t></w:r></w:p>"
           "<w:p><w:bookmarkStart w:id=\"0\" w:name=\"marca\"/><w:r><w:t>Texto</w:t></w:r><w:bookmarkEnd w:id=\"0\"/>"
           "<w:r><w:rPr><w:u w:val=\"words\"/></w:rPr><w:t xml:space=\"preserve\"> subrayado</w:t></w:r>"
           "<w:r><w:rPr><w:kern w:val=\"28\"/></w:rPr><w:t xml:space=\"preserve\"> junto</w:t></w:r></w:p>"
           "<w:p><w:hyperlink r:id=\"rId9\" w:tooltip=\"Consejo\"><w:r><w:t>enlace</w:t></w:r></w:hyperlink></w:p>"
           "<w:p><w:r><w:fldChar w:fldCharType=\"begin\"><w:ffData><w:name w:val=\"Casilla1\"/><w:enabled/>"
           "<w:checkBox><w:sizeAuto/><w:default w:val=\"0\"/></w:checkBox></w:ffData></w:fldChar></w:r>"
           "<w:r><w:instrText xml:space=\"preserve\"> FORMCHECKBOX </w:instrText></w:r><w:r><w:fldChar w:fldCharType=\"separate\"/></w:r>"
           "<w:r><w:fldChar w:fldCharType=\"end\"/></w:r></w:p>"
           "<w:p><w:customXml w:element=\"nombre\"><w:r><w:t>Ana</w:t></w:r></w:customXml></w:p>";
}

struct Original {
    static constexpr const char* kCarpeta = "text_interop";
    static std::string Bytes() { return prueba::DocumentoAMano(Cuerpo(), kEstilos); }
};
using GuardadoPorLibreOffice = prueba::DocumentoReguardado<Original>;

TEST_F(GuardadoPorLibreOffice, BuiltInStylesKeepTheirSpanishName) {
    // The file names the style "heading 1" with the id "Ttulo1"; the model answers with the
    // Spanish built-in name for it.
    EXPECT_EQ(doc_->Paragraphs().First().Style(), "Título 1");
    auto s = doc_->Styles().Item("Título 1");
    EXPECT_EQ(s.BaseStyle(), "Normal");
    EXPECT_TRUE(s.QuickStyle());
    EXPECT_EQ(s.Font().Bold().Entero(), -1);
}

TEST_F(GuardadoPorLibreOffice, TextAndFieldMarksCountAsBefore) {
    auto p = doc_->Paragraphs();
    // A minimum, not an exact count: paragraphs after the fifth do no harm, but Item(5) must
    // exist.
    ASSERT_GE(p.Count(), 5);
    EXPECT_EQ(p.Item(1).Range().Text(), "Capítulo\r");
    EXPECT_EQ(p.Item(2).Range().Text(), "Texto subrayado junto\r");
    EXPECT_EQ(doc_->XMLNodes().Count(), 0);  // custom XML elements are dropped, their text stays
    EXPECT_EQ(p.Item(5).Range().Text(), "Ana\r");
}

TEST_F(GuardadoPorLibreOffice, WordsOnlyUnderlineBecomesSingle) {
    auto r = doc_->Paragraphs().Item(2).Range();
    // Offsets are added to the paragraph's start because the heading comes before it. 6 to 15 is
    // "subrayado" without its leading space.
    EXPECT_EQ(doc_->Range(r.Start() + 6, r.Start() + 15).Font().Underline().Entero(), wdUnderlineSingle);
}

TEST_F(GuardadoPorLibreOffice, AnyKerningBecomesOnePoint) {
    auto r = doc_->Paragraphs().Item(2).Range();
    // 16 to 21 is "junto". It was written with w:kern 28, in half-points, so 14 points went in and
    // 1 comes back.
    EXPECT_DOUBLE_EQ(doc_->Range(r.Start() + 16, r.Start() + 21).Font().Kerning().Real(), 1.0);
}

TEST_F(GuardadoPorLibreOffice, HyperlinksKeepTheirAddressButNotTheirScreenTip) {
    ASSERT_EQ(doc_->Hyperlinks().Count(), 1);
    auto h = doc_->Hyperlinks().Item(1L);
    EXPECT_EQ(h.Address(), "http://ejemplo.com/");
    EXPECT_EQ(h.TextToDisplay(), "enlace");
    EXPECT_EQ(h.ScreenTip(), "");
}

TEST_F(GuardadoPorLibreOffice, CheckBoxesLoseTheirNameAndGainHiddenBookmarks) {
    ASSERT_EQ(doc_->FormFields().Count(), 1);
    EXPECT_EQ(doc_->FormFields().Item(1).Type(), wdFieldFormCheckBox);
    // The bookmarks LibreOffice adds around the check box are hidden and must stay out of the
    // count, which leaves only "marca".
    EXPECT_EQ(doc_->Bookmarks().Count(), 1);
    EXPECT_EQ(doc_->Bookmarks().Item(1L).Name(), "marca");
    EXPECT_EQ(doc_->Bookmarks().Item("marca").Range().Text(), "Texto");
}

}  // namespace
