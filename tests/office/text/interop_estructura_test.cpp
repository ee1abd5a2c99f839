// Tables, sections, page colour and drawings of a document LibreOffice
// saved read as the model reads the same meaning written by hand: one test
// per thing LibreOffice writes its own way. Skipped when soffice is not
// installed.
#include <gtest/gtest.h>

#include "documento_de_prueba.hpp"
#include "libreoffice_de_prueba.hpp"
#include "office/opc/compuesto.hpp"
#include "office/text/modelo.hpp"
#include "office/xml/colores.hpp"

using namespace tervoxa;
using namespace tervoxa::texto;

namespace {

// Writes a .docx by hand, has LibreOffice save it again and checks that the model still reads the
// same meaning. Cuerpo() joins the table, the section break, the text box and the WordArt;
// ConNombresDeDibujo patches the main part, and Estructura::Bytes adds the page colour and the
// setting that shows it. DocumentoReguardado converts those bytes once per suite, and each test
// opens the saved copy as doc_. Many expected numbers come straight from the literals in Cuerpo(),
// so the two change together. Objetos takes the same path for one embedded object.
constexpr const char* kNsDibujo =
    "xmlns:a=\"http://schemas.openxmlformats.org/drawingml/2006/main\" "
    "xmlns:wps=\"http://schemas.microsoft.com/office/word/2010/wordprocessingShape\" "
    "xmlns:v=\"urn:schemas-microsoft-com:vml\" xmlns:o=\"urn:schemas-microsoft-com:office:office\" ";

// The document with the drawing namespaces declared, and `fondo` before its body.
std::string ConNombresDeDibujo(const std::string& bytes, std::string_view fondo = {}) {
    auto p = opc::Paquete::DesdeMemoria(bytes);
    auto doc = p.Bytes("/word/document.xml");
    // The first match is taken as the root element's own declaration, and kNsDibujo ends in a
    // space to keep the attributes apart. Both markers must be present: otherwise find() gives
    // npos and insert() throws std::out_of_range. An empty `fondo` inserts nothing.
    doc.insert(doc.find("xmlns:w="), kNsDibujo);
    doc.insert(doc.find("<w:body>"), fondo);
    p.PonerBytes("/word/document.xml", doc);
    return p.AMemoria();
}

// w:sz counts eighths of a point, so 4 is a half-point line; the border test expects the same 4
// back from LineWidth().
std::string Borde(std::string_view lado) {
    return "<w:" + std::string(lado) + " w:val=\"single\" w:sz=\"4\" w:space=\"0\" w:color=\"000000\"/>";
}

std::string Celda(std::string_view texto, std::string_view tcPr = {}) {
    return "<w:tc><w:tcPr><w:tcW w:w=\"2000\" w:type=\"dxa\"/>" + std::string(tcPr) + "</w:tcPr>" + prueba::P(texto) + "</w:tc>";
}

std::string Cuerpo() {
    // Row heights are in twips, twentieths of a point: 850 / 20 = 42.5 points, the height the
    // table test expects.
    std::string alto = "<w:trPr><w:trHeight w:val=\"850\" w:hRule=\"exact\"/></w:trPr>";
    // The first row is one cell across both grid columns (2000 + 2000 = 4000 twips), so it counts
    // one cell where the others count two. Borders are given on the table alone, none on a cell.
    std::string tabla = "<w:tbl><w:tblPr><w:tblW w:w=\"4000\" w:type=\"dxa\"/><w:tblBorders>" + Borde("top") + Borde("left") +
                        Borde("bottom") + Borde("right") + Borde("insideH") + Borde("insideV") +
                        "</w:tblBorders></w:tblPr><w:tblGrid><w:gridCol w:w=\"2000\"/><w:gridCol w:w=\"2000\"/></w:tblGrid>"
                        "<w:tr>" + alto + "<w:tc><w:tcPr><w:tcW w:w=\"4000\" w:type=\"dxa\"/><w:gridSpan w:val=\"2\"/></w:tcPr>" +
                        prueba::P("Título") + "</w:tc></w:tr>"
                        "<w:tr>" + alto + Celda("a") + Celda("b") + "</w:tr>"
                        "<w:tr>" + alto + Celda("c") + Celda("d") + "</w:tr></w:tbl>";
    // Drawing sizes are in EMU, 12700 to the point: the box sits 127000 / 12700 = 10 points below
    // its paragraph and is 157.5 points wide. Its horizontal place is an alignment, not an offset,
    // so Left() has a constant to report instead of a distance.
    std::string caja =
        "<w:p><w:r><w:drawing><wp:anchor distT=\"0\" distB=\"0\" distL=\"114300\" distR=\"114300\" simplePos=\"0\" "
        "relativeHeight=\"251659264\" behindDoc=\"0\" locked=\"0\" layoutInCell=\"1\" allowOverlap=\"1\"><wp:simplePos x=\"0\" y=\"0\"/>"
        "<wp:positionH relativeFrom=\"margin\"><wp:align>right</wp:align></wp:positionH>"
        "<wp:positionV relativeFrom=\"paragraph\"><wp:posOffset>127000</wp:posOffset></wp:positionV>"
        "<wp:extent cx=\"2000250\" cy=\"1000125\"/><wp:effectExtent l=\"0\" t=\"0\" r=\"0\" b=\"0\"/><wp:wrapSquare wrapText=\"bothSides\"/>"
        "<wp:docPr id=\"1\" name=\"Cuadro de texto 1\" descr=\"Cita\"/><wp:cNvGraphicFramePr/><a:graphic>"
        "<a:graphicData uri=\"http://schemas.microsoft.com/office/word/2010/wordprocessingShape\"><wps:wsp><wps:cNvSpPr txBox=\"1\"/>"
        "<wps:spPr><a:xfrm><a:off x=\"0\" y=\"0\"/><a:ext cx=\"2000250\" cy=\"1000125\"/></a:xfrm><a:prstGeom prst=\"bracketPair\">"
        "<a:avLst/></a:prstGeom><a:noFill/><a:ln w=\"9525\"><a:solidFill><a:srgbClr val=\"000000\"/></a:solidFill></a:ln></wps:spPr>"
        "<wps:txbx><w:txbxContent>" + prueba::P("Cita austera") + "</w:txbxContent></wps:txbx>"
        "<wps:bodyPr rot=\"0\" vert=\"horz\" wrap=\"square\" lIns=\"91440\" tIns=\"45720\" rIns=\"91440\" bIns=\"45720\" anchor=\"t\">"
        "<a:noAutofit/></wps:bodyPr></wps:wsp></a:graphicData></a:graphic></wp:anchor></w:drawing></w:r></w:p>";
    // The shape finds its type through the "#_x0000_t158" reference, which must match the
    // shapetype's id. Its words are in the textpath's string attribute, not in a paragraph.
    std::string letras =
        "<w:p><w:r><w:pict><v:shapetype id=\"_x0000_t158\" coordsize=\"21600,21600\" o:spt=\"158\" adj=\"2809,10800\">"
        "<v:textpath on=\"t\" fitshape=\"t\"/></v:shapetype><v:shape id=\"WordArt 1\" o:spid=\"_x0000_s1026\" type=\"#_x0000_t158\" "
        "style=\"position:absolute;margin-left:0;margin-top:200pt;width:200pt;height:50pt;z-index:251660288\" fillcolor=\"black\">"
        "<v:textpath style=\"font-family:&quot;Arial&quot;\" trim=\"t\" fitpath=\"t\" string=\"Arte\"/></v:shape></w:pict></w:r></w:p>";
    // A w:sectPr inside a paragraph's properties ends the section at that paragraph: section 1 is
    // "Uno dos tres" and "fin", and the table opens section 2.
    return prueba::P("Uno dos tres") +
           "<w:p><w:pPr><w:sectPr><w:pgSz w:w=\"12240\" w:h=\"15840\"/><w:pgMar w:top=\"850\" w:right=\"1134\" w:bottom=\"850\" "
           "w:left=\"1134\" w:header=\"708\" w:footer=\"708\" w:gutter=\"0\"/></w:sectPr></w:pPr><w:r><w:t>fin</w:t></w:r></w:p>" +
           tabla + caja + letras + prueba::P("Último");
}

struct Estructura {
    static constexpr const char* kCarpeta = "estructura";
    static std::string Bytes();
};
using EstructuraGuardadaPorLibreOffice = prueba::DocumentoReguardado<Estructura>;

// The document with the drawing namespaces and a page colour of the theme.
std::string Estructura::Bytes() {
    // The background has a plain colour and also a theme reference with a tint, so the page colour
    // test can tell which of them comes back.
    auto bytes = ConNombresDeDibujo(prueba::DocumentoAMano(Cuerpo()),
                                    "<w:background w:color=\"FAC090\" w:themeColor=\"accent6\" w:themeTint=\"99\"/>");
    std::string tipo(xml::kRel);
    tipo += "settings";
    // Word paints the page background only when displayBackgroundShape is set, so the colour needs
    // this part as well as w:background.
    return prueba::ConParte(bytes, "/word/settings.xml",
                            "<w:settings xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\">"
                            "<w:displayBackgroundShape/></w:settings>",
                            tipo, true);
}

TEST_F(EstructuraGuardadaPorLibreOffice, CellBordersReadAsTheTableBorders) {
    ASSERT_EQ(doc_->Tables().Count(), 1);
    auto t = doc_->Tables().Item(1);
    auto b = t.Borders();
    // Covers the four outer edges and both inner ones, since a border moved onto the cells has to
    // be gathered again from different sides of different cells.
    for (long i : {wdBorderTop, wdBorderLeft, wdBorderBottom, wdBorderRight, wdBorderHorizontal, wdBorderVertical}) {
        SCOPED_TRACE(i);
        EXPECT_EQ(b.Item(i).LineStyle(), 1);
        EXPECT_EQ(b.Item(i).LineWidth(), 4);
        EXPECT_EQ(b.Item(i).Color(), 0);
    }
    // Merges and exact heights survive.
    EXPECT_EQ(t.Rows().Item(1).Cells().Count(), 1);
    EXPECT_EQ(t.Rows().Item(2).Cells().Count(), 2);
    EXPECT_DOUBLE_EQ(t.Rows().Item(2).Height(), 42.5);
    // All three rows were written with `alto`, so the collection as a whole has a single rule to
    // answer.
    EXPECT_EQ(t.Rows().HeightRule(), wdRowHeightExactly);
    // The cell's text ends with its end-of-cell mark, which reads as the two characters "\r\a".
    EXPECT_EQ(t.Cell(2, 2).Range().Text(), "b\r\a");
}

// The section's properties stay on its last paragraph, or move into an
// empty paragraph of their own after it: the section then ends "\r\f".
TEST_F(EstructuraGuardadaPorLibreOffice, SectionsEndAtTheParagraphWithTheirProperties) {
    auto s = doc_->Sections();
    ASSERT_EQ(s.Count(), 2);
    auto texto = s.Item(1).Range().Text();
    EXPECT_TRUE(texto == "Uno dos tres\rfin\f" || texto == "Uno dos tres\rfin\r\f") << texto;
    // The text is UTF-8 and substr counts bytes: "Título" has six letters but takes seven bytes,
    // because "í" needs two.
    EXPECT_EQ(s.Item(2).Range().Text().substr(0, 7), "Título");
    // 72 points is one inch, unlike the 42.5 of section 1, so this also shows that the first
    // section's margins do not leak into the second.
    EXPECT_EQ(s.Item(2).PageSetup().TopMargin(), 72);
}

TEST_F(EstructuraGuardadaPorLibreOffice, MarginsStayInTwips) {
    auto ps = doc_->Sections().Item(1).PageSetup();
    EXPECT_DOUBLE_EQ(ps.TopMargin(), 42.5);
    // 1134 / 20 = 56.7 has no exact binary form, so it is compared in single precision; 42.5 above
    // is exact and can be compared as a double.
    EXPECT_EQ(static_cast<float>(ps.LeftMargin()), 56.7f);
    // 12240 by 15840 twips is 8.5 by 11 inches, which is Letter.
    EXPECT_EQ(ps.PaperSize(), wdPaperLetter);
}

TEST_F(EstructuraGuardadaPorLibreOffice, PageColourKeepsItsValueButNotItsThemeColour) {
    auto f = doc_->Background().Fill();
    EXPECT_EQ(f.Visible, -1);
    EXPECT_EQ(f.ForeColor.RGB, xml::ColorDeHex(0xFAC090));
    // Only the plain colour is left after saving: with no theme reference there is no tint to
    // report either.
    EXPECT_EQ(f.ForeColor.ObjectThemeColor, wdNotThemeColor);
    EXPECT_EQ(f.ForeColor.TintAndShade, 0);
}

// The text box keeps its geometry, text and alternative text; the legacy
// WordArt becomes a text warp of the same number.
TEST_F(EstructuraGuardadaPorLibreOffice, DoubleBracketTextBoxAndWordArt) {
    auto formas = doc_->Shapes();
    ASSERT_EQ(formas.Count(), 2);
    long cajas = 0, letras = 0;
    // The order of the shapes is not assumed: the text effect's number tells the WordArt from the
    // box. The two counts after the loop are needed, because two WordArts would otherwise pass
    // without one check of the box being run.
    for (long i = 1; i <= formas.Count(); ++i) {
        auto s = formas.Item(i);
        if (s.TextEffect().PresetShape == 23) {
            ++letras;
        } else {
            ++cajas;
            EXPECT_EQ(s.AutoShapeType(), 26);
            EXPECT_EQ(s.AlternativeText(), "Cita");
            EXPECT_EQ(s.TextFrame().ContainingRange().Text(), "Cita austera\r");
            EXPECT_EQ(s.Left(), wdShapeRight);
            EXPECT_EQ(s.RelativeHorizontalPosition(), wdRelativeHorizontalPositionMargin);
        }
    }
    EXPECT_EQ(cajas, 1);
    EXPECT_EQ(letras, 1);
}

// An object shown as an icon keeps its program, its icon flag and its data.
struct Objetos {
    static constexpr const char* kCarpeta = "objetos";
    static std::string Bytes() {
        // The embedded data is a compound file with one short stream, and the icon picture is just
        // the eight-byte PNG signature with no image chunks. The test therefore relies on the
        // object's description, not on a presentation that could be opened.
        auto bytes = prueba::ConObjetoIncrustado(prueba::P("Atmósfera:"), "PowerPoint.Show.8",
                                                 opc::EscribirArchivoCompuesto({{"PowerPoint Document", "datos"}}),
                                                 std::string("\x89PNG\r\n\x1a\n", 8), "png");
        return ConNombresDeDibujo(bytes);
    }
};
using ObjetosGuardadosPorLibreOffice = prueba::DocumentoReguardado<Objetos>;

// The program name and the icon flag are read through OLEFormat(), so the count and the type are
// checked first.
TEST_F(ObjetosGuardadosPorLibreOffice, EmbeddedObjectsKeepTheirProgramAndIcon) {
    ASSERT_EQ(doc_->InlineShapes().Count(), 1);
    auto objeto = doc_->InlineShapes().Item(1);
    EXPECT_EQ(objeto.Type(), wdInlineShapeEmbeddedOLEObject);
    EXPECT_EQ(objeto.OLEFormat().ProgId(), "PowerPoint.Show.8");
    EXPECT_TRUE(objeto.OLEFormat().DisplayAsIcon());
}

}  // namespace
