// More of what LibreOffice writes when it opens a .docx written here and
// saves it again: properties, comments, revisions, fields, tab stops and
// outline levels read as the original reads the same file. Skipped when
// soffice is not installed.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "documento_de_prueba.hpp"
#include "libreoffice_de_prueba.hpp"
#include "office/text/modelo.hpp"
#include "support/archivos.hpp"
#include "support/sistema.hpp"

using namespace tervoxa;
using namespace tervoxa::texto;

namespace {

std::string Cuerpo() {
    std::string c;
    // 1: a comment over "comentado"
    c += "<w:p><w:commentRangeStart w:id=\"0\"/><w:r><w:t>comentado</w:t></w:r><w:commentRangeEnd w:id=\"0\"/>"
         "<w:r><w:commentReference w:id=\"0\"/></w:r></w:p>";
    // 2: an insertion and a deletion
    c += "<w:p><w:ins w:id=\"1\" w:author=\"Ana\" w:date=\"2024-01-01T00:00:00Z\"><w:r><w:t>nuevo</w:t></w:r></w:ins>"
         "<w:del w:id=\"2\" w:author=\"Ana\" w:date=\"2024-01-01T00:00:00Z\"><w:r><w:delText>viejo</w:delText></w:r></w:del></w:p>";
    // 3: a date field and a HYPERLINK field
    c += "<w:p><w:fldSimple w:instr=\" DATE \\@ &quot;dd/MM/yyyy&quot; \"><w:r><w:t>01/01/2024</w:t></w:r></w:fldSimple>"
         "<w:r><w:t xml:space=\"preserve\"> </w:t></w:r>"
         "<w:r><w:fldChar w:fldCharType=\"begin\"/></w:r><w:r><w:instrText xml:space=\"preserve\"> HYPERLINK \"http://ejemplo.com/\" </w:instrText></w:r>"
         "<w:r><w:fldChar w:fldCharType=\"separate\"/></w:r><w:r><w:t>sitio</w:t></w:r><w:r><w:fldChar w:fldCharType=\"end\"/></w:r></w:p>";
    // 4: two tab stops of its own
    c += "<w:p><w:pPr><w:tabs><w:tab w:val=\"left\" w:pos=\"2000\"/><w:tab w:val=\"right\" w:pos=\"8000\"/></w:tabs></w:pPr>"
         "<w:r><w:t>tabulado</w:t></w:r></w:p>";
    // 5: an outline level on a plain paragraph
    c += "<w:p><w:pPr><w:outlineLvl w:val=\"1\"/></w:pPr><w:r><w:t>nivel</w:t></w:r></w:p>";
    return c;
}

std::string Documento() {
    std::string rel(xml::kRel);
    auto bytes = prueba::ConParte(prueba::DocumentoAMano(Cuerpo()), "/word/comments.xml",
                                  "<w:comments xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\">"
                                  "<w:comment w:id=\"0\" w:author=\"Ana\" w:initials=\"AG\"><w:p><w:r><w:t>Nota</w:t></w:r></w:p>"
                                  "</w:comment></w:comments>",
                                  rel + "comments", true);
    bytes = prueba::ConParte(bytes, "/docProps/core.xml",
                             "<cp:coreProperties xmlns:cp=\"http://schemas.openxmlformats.org/package/2006/metadata/core-properties\" "
                             "xmlns:dc=\"http://purl.org/dc/elements/1.1/\"><dc:title>Informe</dc:title>"
                             "<cp:keywords>ventas, norte</cp:keywords></cp:coreProperties>",
                             std::string(opc::tipos::RelPropiedadesBasicas), false);
    return prueba::ConPropiedadesPersonalizadas(bytes);
}

struct Original {
    static constexpr const char* kCarpeta = "text_interop_reguardado";
    static std::string Bytes() { return Documento(); }
};
using ReguardadoPorLibreOffice = prueba::DocumentoReguardado<Original>;

TEST_F(ReguardadoPorLibreOffice, KeywordsLoseTheirCommasCustomPropertiesAndTheFinalMarkSurvive) {
    EXPECT_EQ(doc_->BuiltInDocumentProperties(1).Texto(), "Informe");
    EXPECT_EQ(doc_->BuiltInDocumentProperties(4).Texto(), "ventas norte");
    EXPECT_TRUE(doc_->Final());
    // A whole number comes back as a double of the same value (vt:r8).
    bool cuenta = false;
    for (const auto& [nombre, valor] : doc_->CustomDocumentProperties()) {
        cuenta = cuenta || (nombre == "Cuenta" && valor.Tipo() == TipoVariant::Double && valor.Real() == 7.0);
    }
    EXPECT_TRUE(cuenta);
}

TEST_F(ReguardadoPorLibreOffice, CommentsAndRevisionsSurvive) {
    ASSERT_EQ(doc_->Comments().Count(), 1);
    auto c = doc_->Comments().Item(1);
    EXPECT_EQ(c.Author(), "Ana");
    EXPECT_EQ(c.Text(), "Nota");
    EXPECT_EQ(c.Scope().Text(), "comentado");
    EXPECT_GE(doc_->RevisionsCount(), 2);
    EXPECT_EQ(doc_->Paragraphs().Item(2).Range().Text(), "nuevo\r");  // deleted text is no text
}

TEST_F(ReguardadoPorLibreOffice, DateFieldsStayDateFieldsAndHyperlinkFieldsBecomeHyperlinks) {
    bool fecha = false;
    auto campos = doc_->Fields();
    for (long i = 1; i <= campos.Count(); ++i) fecha = fecha || campos.Item(i).Type() == wdFieldDate;
    EXPECT_TRUE(fecha);
    ASSERT_EQ(doc_->Hyperlinks().Count(), 1);
    EXPECT_EQ(doc_->Hyperlinks().Item(1L).Address(), "http://ejemplo.com/");
    EXPECT_EQ(doc_->Hyperlinks().Item(1L).TextToDisplay(), "sitio");
}

// LibreOffice adds a cleared stop at the default position: a cleared stop
// is no stop, so the paragraph still has its own two.
TEST_F(ReguardadoPorLibreOffice, TabStopsKeepTheirCountDespiteTheClearedStop) {
    auto tabs = doc_->Paragraphs().Item(4).Format().TabStops();
    ASSERT_EQ(tabs.Count(), 2);
    EXPECT_DOUBLE_EQ(tabs.Item(1).Position(), 100.0);
    EXPECT_DOUBLE_EQ(tabs.Item(2).Position(), 400.0);
}

// LibreOffice gives the paragraph numbering id 0, which is no list.
TEST_F(ReguardadoPorLibreOffice, AnOutlineLevelOnAPlainParagraphIsNoList) {
    auto p = doc_->Paragraphs().Item(5);
    EXPECT_EQ(p.Range().Text(), "nivel\r");
    EXPECT_EQ(p.Range().ListFormat().ListType(), wdListNoNumbering);
}

}  // namespace
