// Theme shading after LibreOffice saved the document: a table style's
// themed banding comes back written onto the cells, its theme colour kept,
// and reads the same codes as the original; a cell given a colour in
// Writer loses its theme colour and reads its value. Skipped when soffice
// (or its Python bridge, for the edit) is not installed.
#include <gtest/gtest.h>

#include "documento_de_prueba.hpp"
#include "libreoffice_de_prueba.hpp"
#include "office/text/modelo.hpp"
#include "support/archivos.hpp"
#include "support/sistema.hpp"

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

// The first table's heading cell A1 (themed by the style) given yellow
// through the cell's background, as the table properties give it.
class SombreadoElegidoEnWriter : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        if (!soporte::HaySoffice()) return;
        carpeta_.emplace("text_interop_sombreado");
        const auto origen = carpeta_->Escribe("original.docx", Sombreados::Bytes());
        estado_ = prueba::EditadoEnWriter(origen, carpeta_->Ruta(), soporte::PerfilDeEditor(carpeta_->Ruta() / "perfil"),
                                          "{\"amarillo\": {\"fondo_celda\": [\"A1\", \"FFFF00\"]}}");
    }
    static void TearDownTestSuite() { carpeta_.reset(); }
    void SetUp() override {
        if (!soporte::HaySoffice()) GTEST_SKIP() << "soffice o python3-uno no están instalados";
        ASSERT_EQ(estado_, 0) << "LibreOffice no guardó el documento";
    }
    Application app_;
    static inline std::optional<soporte::CarpetaTemporal> carpeta_;
    static inline int estado_ = -1;
};

TEST_F(SombreadoElegidoEnWriter, TheCellChosenReadsItsValueTheOthersTheirCodes) {
    auto& d = app_.Documents().Open(carpeta_->Ruta() / "amarillo.docx");
    const Table t = d.Tables().Item(1);
    EXPECT_EQ(t.Cell(1, 1).Shading().BackgroundPatternColor(), 65535);
    EXPECT_EQ(t.Cell(1, 2).Shading().BackgroundPatternColor(), -721371137);
    EXPECT_EQ(t.Rows().Item(1).Shading().BackgroundPatternColor(), wdUndefined);
    EXPECT_EQ(t.Rows().Item(2).Shading().BackgroundPatternColor(), -738132161);
    EXPECT_EQ(d.Tables().Item(2).Rows().Item(1).Shading().BackgroundPatternColor(), -603923969);
}

}  // namespace
