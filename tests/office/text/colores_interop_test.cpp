// Theme shading after LibreOffice saved the document: a table style's
// themed banding comes back written onto the cells, its theme colour kept,
// and reads the same codes as the original. Skipped when soffice is not
// installed.
#include <gtest/gtest.h>

#include "documento_de_prueba.hpp"
#include "libreoffice_de_prueba.hpp"
#include "office/text/modelo.hpp"

using namespace tervoxa;
using namespace tervoxa::texto;

namespace {

std::string Shd(std::string_view atributos) {
    return "<w:shd w:val=\"clear\" w:color=\"auto\" " + std::string(atributos) + "/>";
}

const std::string kEstilo =
    "<w:style w:type=\"table\" w:styleId=\"Bandas\"><w:name w:val=\"Bandas\"/>"
    "<w:tblPr><w:tblStyleRowBandSize w:val=\"1\"/></w:tblPr>"
    "<w:tblStylePr w:type=\"firstRow\"><w:tcPr>" + Shd("w:fill=\"943634\" w:themeFill=\"accent2\" w:themeFillShade=\"BF\"") +
    "</w:tcPr></w:tblStylePr><w:tblStylePr w:type=\"band1Horz\"><w:tcPr>" +
    Shd("w:fill=\"D3DFEE\" w:themeFill=\"accent1\" w:themeFillTint=\"3F\"") + "</w:tcPr></w:tblStylePr></w:style>";

std::string Cuerpo() {
    const auto tc = [](std::string_view texto, std::string_view pr = {}) {
        return "<w:tc><w:tcPr><w:tcW w:w=\"2000\" w:type=\"dxa\"/>" + std::string(pr) + "</w:tcPr>" + prueba::P(texto) + "</w:tc>";
    };
    const std::string rejilla = "<w:tblGrid><w:gridCol w:w=\"2000\"/><w:gridCol w:w=\"2000\"/></w:tblGrid>";
    const std::string bandas = "<w:tbl><w:tblPr><w:tblStyle w:val=\"Bandas\"/><w:tblW w:w=\"4000\" w:type=\"dxa\"/>"
                               "<w:tblLook w:val=\"04A0\" w:firstRow=\"1\" w:noHBand=\"0\" w:noVBand=\"1\"/></w:tblPr>" +
                               rejilla + "<w:tr>" + tc("a") + tc("b") + "</w:tr><w:tr>" + tc("c") + tc("d") +
                               "</w:tr><w:tr>" + tc("e") + tc("f") + "</w:tr></w:tbl>" + prueba::P("entre");
    const std::string celdas = Shd("w:fill=\"D9D9D9\" w:themeFill=\"background1\" w:themeFillShade=\"D9\"");
    const std::string directa = "<w:tbl><w:tblPr><w:tblW w:w=\"4000\" w:type=\"dxa\"/></w:tblPr>" + rejilla + "<w:tr>" +
                                tc("g", celdas) + tc("h", celdas) + "</w:tr><w:tr>" + tc("i") + tc("j") + "</w:tr></w:tbl>";
    return bandas + directa + prueba::P("fin");
}

struct Sombreados {
    static constexpr const char* kCarpeta = "sombreados";
    static std::string Bytes() { return prueba::DocumentoAMano(Cuerpo(), kEstilo); }
};
using SombreadoDeTemaGuardadoPorLibreOffice = prueba::DocumentoReguardado<Sombreados>;

TEST_F(SombreadoDeTemaGuardadoPorLibreOffice, ReadsTheCodesOfTheOriginal) {
    Application app;
    auto& original = app.Documents().Open("Original.docx", Sombreados::Bytes());
    ASSERT_EQ(doc_->Tables().Count(), 2);
    const struct {
        long tabla, fila, codigo;
    } casos[] = {
        {1, 1, -721371137},  // &HD500BFFF, the style's heading row
        {1, 2, -738132161},  // &HD400FF3F, its first band
        {1, 3, -1},
        {2, 1, -603923969},  // &HDC00D9FF, the cells' own shading
        {2, 2, -1},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << "tabla " << c.tabla << ", fila " << c.fila);
        EXPECT_EQ(original.Tables().Item(c.tabla).Rows().Item(c.fila).Shading().BackgroundPatternColor(), c.codigo);
        EXPECT_EQ(doc_->Tables().Item(c.tabla).Rows().Item(c.fila).Shading().BackgroundPatternColor(), c.codigo);
    }
}

}  // namespace
