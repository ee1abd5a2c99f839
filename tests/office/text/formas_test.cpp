// Drawings: floating and inline shapes in both spellings, positions and
// alignment codes, shape and text-effect numbers, text-box stories,
// SmartArt shapes, embedded objects, the selection's shape range.
#include <gtest/gtest.h>

#include "documento_de_prueba.hpp"
#include "office/text/falla.hpp"
#include "office/text/modelo.hpp"
#include "office/xml/colores.hpp"
#include "office/xml/elementos.hpp"
#include "office/xml/formas.hpp"
#include "support/errores.hpp"

using namespace tervoxa;
using namespace tervoxa::texto;
using soporte::NumeroDeError;

namespace {

constexpr const char* kUriForma = "http://schemas.microsoft.com/office/word/2010/wordprocessingShape";

// Puts a drawing alone in a paragraph of its own. A floating drawing adds no character there, so
// the paragraph counts just its mark, while an inline one adds one character before the mark.
std::string EnRun(std::string_view dentro) { return "<w:p><w:r>" + std::string(dentro) + "</w:r></w:p>"; }

// A floating DrawingML shape; `posiciones` holds <wp:positionH> and <wp:positionV>.
std::string Ancla(std::string_view nombre, std::string_view posiciones, std::string_view uri, std::string_view grafico,
                  std::string_view extension = "<wp:extent cx=\"1270000\" cy=\"635000\"/>") {
    // Sizes and offsets are in EMU, 12700 to the point, so the default extent of 1270000 by 635000
    // is 100 by 50 points. Another extension replaces the whole element, which is how the test for
    // drawings without a size drops it. The arguments are pasted in unescaped, so a name with a
    // quote or an angle bracket would break the XML.
    std::string s = "<w:drawing><wp:anchor behindDoc=\"0\">";
    s.append(posiciones).append(extension).append("<wp:docPr id=\"1\" name=\"").append(nombre);
    s.append("\" descr=\"Texto alternativo\"/><a:graphic><a:graphicData uri=\"").append(uri).append("\">");
    s.append(grafico).append("</a:graphicData></a:graphic></wp:anchor></w:drawing>");
    return s;
}

// The inline counterpart of Ancla has no position elements, a fixed name and a square size of 100
// points a side. A test that must tell several inline drawings apart by name builds its own.
std::string EnLinea(std::string_view uri, std::string_view grafico) {
    std::string s = "<w:drawing><wp:inline><wp:extent cx=\"1270000\" cy=\"1270000\"/><wp:docPr id=\"2\" name=\"En línea\"/>"
                    "<a:graphic><a:graphicData uri=\"";
    s.append(uri).append("\">").append(grafico).append("</a:graphicData></a:graphic></wp:inline></w:drawing>");
    return s;
}

// resto lands between the shape properties and an empty wps:bodyPr, the place for a text box. A
// case that needs something inside bodyPr, such as a text warp, would end up with two of them and
// so writes its wsp out in full.
std::string Wsp(std::string_view spPr, std::string_view resto = {}) {
    std::string s = "<wps:wsp><wps:spPr>";
    s.append(spPr).append("</wps:spPr>").append(resto).append("<wps:bodyPr/></wps:wsp>");
    return s;
}

// h and v are the whole inner element, either a wp:align with a word or a wp:posOffset in EMU.
// With both frames left at margin, the tests expect 0 for each relative position.
std::string Posiciones(std::string_view h, std::string_view v, std::string_view desdeH = "margin",
                       std::string_view desdeV = "margin") {
    std::string s = "<wp:positionH relativeFrom=\"";
    s.append(desdeH).append("\">").append(h).append("</wp:positionH><wp:positionV relativeFrom=\"").append(desdeV);
    s.append("\">").append(v).append("</wp:positionV>");
    return s;
}

std::string Imagen(std::string_view efectos = {}, std::string_view blip = {}) {
    std::string s = "<pic:pic><pic:blipFill><a:blip r:embed=\"rId5\">";
    s.append(blip).append("</a:blip></pic:blipFill><pic:spPr><a:prstGeom prst=\"rect\"/>").append(efectos);
    s.append("</pic:spPr></pic:pic>");
    return s;
}

constexpr const char* kUriImagen = "http://schemas.openxmlformats.org/drawingml/2006/picture";

// The document is reached through app, which has to outlive the reference. The looping tests
// declare a new Application in each pass, so no selection or view setting carries over from one
// case to the next.
Document& Abrir(Application& app, const std::string& cuerpo) {
    return app.Documents().Open("D.docx", prueba::DocumentoAMano(cuerpo));
}

TEST(Formas, PositionsAndAlignmentCodes) {
    // left and top hold points for a shape placed by offset, but a wdShape constant for one placed
    // by alignment, since Left and Top return the code itself then.
    struct Caso {
        const char* nombre;
        std::string dibujo;
        double left, top;
        long relH, relV;
    };
    // Offsets divide by 12700: 635 gives 0.05, 3960495 gives 311.85 and 900430 gives 70.9. VML
    // writes its units out, so 2.5cm becomes 72 * 2.5 / 2.54, about 70.87 points. The last row has
    // margin-left 0 beside an alignment to the right, and the alignment wins; it names no vertical
    // frame, and the paragraph is expected then.
    const Caso casos[] = {
        {"alineada a la derecha del margen",
         Ancla("Imagen 1", Posiciones("<wp:align>right</wp:align>", "<wp:posOffset>635</wp:posOffset>"), kUriImagen, Imagen()),
         wdShapeRight, 0.05, 0, 0},
        {"alineada a la izquierda",
         Ancla("Imagen 1", Posiciones("<wp:align>left</wp:align>", "<wp:align>top</wp:align>", "column", "page"), kUriImagen,
               Imagen()),
         wdShapeLeft, wdShapeTop, wdRelativeHorizontalPositionColumn, wdRelativeVerticalPositionPage},
        {"desplazada en EMU",
         Ancla("Imagen 1", Posiciones("<wp:posOffset>3960495</wp:posOffset>", "<wp:posOffset>900430</wp:posOffset>"),
               kUriImagen, Imagen()),
         311.85, 70.9, 0, 0},
        {"VML absoluta",
         "<w:pict><v:shape id=\"Imagen 1\" type=\"#_x0000_t75\" style=\"position:absolute;margin-left:311.85pt;margin-top:2.5cm;"
         "width:100pt;height:50pt;mso-position-horizontal-relative:margin;mso-position-vertical-relative:page\"/></w:pict>",
         311.85, 72 * 2.5 / 2.54, 0, 1},
        {"VML alineada",
         "<w:pict><v:rect id=\"Imagen 1\" style=\"position:absolute;margin-left:0;margin-top:0;width:10pt;height:10pt;"
         "mso-position-horizontal:right;mso-position-horizontal-relative:margin\"/></w:pict>",
         wdShapeRight, 0, 0, wdRelativeVerticalPositionParagraph},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        Application app;
        auto& d = Abrir(app, EnRun(c.dibujo) + prueba::P("Texto"));
        ASSERT_EQ(d.Shapes().Count(), 1);
        EXPECT_EQ(d.InlineShapes().Count(), 0);
        auto s = d.Shapes().Item(1);
        EXPECT_EQ(s.Name(), "Imagen 1");
        // Compared as float because turning EMU or centimetres into points isn't exact in binary;
        // EXPECT_FLOAT_EQ allows four units in the last place.
        EXPECT_FLOAT_EQ(static_cast<float>(s.Left()), static_cast<float>(c.left));
        EXPECT_FLOAT_EQ(static_cast<float>(s.Top()), static_cast<float>(c.top));
        EXPECT_EQ(s.RelativeHorizontalPosition(), c.relH);
        EXPECT_EQ(s.RelativeVerticalPosition(), c.relV);
        // The selection's shape range reads the same, and nothing once it moves.
        s.Select();
        auto rango = app.Selection().ShapeRange();
        ASSERT_EQ(rango.Count(), 1);
        EXPECT_EQ(rango.Left(), s.Left());
        EXPECT_EQ(rango.RelativeVerticalPosition(), c.relV);
        app.Selection().MoveRight();
        EXPECT_EQ(app.Selection().ShapeRange().Count(), 0);
        // An empty range can be counted without trouble, but reading a property of it raises an
        // error, as with an object variable that was never set.
        EXPECT_EQ(NumeroDeError([&] { app.Selection().ShapeRange().Left(); }), err::ObjetoNoEstablecido);
    }
}

TEST(Formas, ShapeAndTextEffectNumbersInBothSpellings) {
    // Three separate answers: the kind of object, its outline and the warp of its text. efecto is
    // -2 in the rows that have neither a warp nor a text path.
    struct Caso {
        const char* nombre;
        std::string dibujo;
        long tipo, autoforma, efecto;
    };
    const std::string geometria = "<a:xfrm><a:off x=\"0\" y=\"0\"/><a:ext cx=\"1\" cy=\"1\"/></a:xfrm>";
    const std::string pos = Posiciones("<wp:posOffset>0</wp:posOffset>", "<wp:posOffset>0</wp:posOffset>");
    // A floating VML shape named F; position:absolute is what puts it under Shapes. The caller
    // gives the shape type either as a reference to a numbered type or as o:spt, and the rows use
    // both.
    auto vml = [](std::string_view atributos, std::string_view dentro = {}) {
        std::string s = "<w:pict><v:shape id=\"F\" ";
        s.append(atributos).append(" style=\"position:absolute;width:10pt;height:10pt\">").append(dentro);
        s.append("</v:shape></w:pict>");
        return s;
    };
    // The same outline must give the same number in either spelling: bracketPair and VML type 185
    // both read 26. A text box makes the type msoTextBox without touching the outline. Lettering
    // differs by spelling: textDoubleWave1 and VML type 158 both give effect 23, but the DrawingML
    // shape keeps its rectangle and text-box type, while the VML one is msoTextEffect with no
    // primitive outline. A warp without a text box, as in the last row, leaves msoAutoShape.
    const Caso casos[] = {
        {"doble corchete con texto",
         Ancla("F", pos, kUriForma,
               Wsp(geometria + "<a:prstGeom prst=\"bracketPair\"/>",
                   "<wps:txbx><w:txbxContent>" + prueba::P("Cita") + "</w:txbxContent></wps:txbx>")),
         msoTextBox, 26, -2},
        {"rectángulo", Ancla("F", pos, kUriForma, Wsp("<a:prstGeom prst=\"rect\"/>")), msoAutoShape, 1, -2},
        {"onda", Ancla("F", pos, kUriForma, Wsp("<a:prstGeom prst=\"wave\"/>")), msoAutoShape, 103, -2},
        {"doble corchete VML", vml("type=\"#_x0000_t185\"", "<v:textbox><w:txbxContent>" + prueba::P("Cita") + "</w:txbxContent></v:textbox>"),
         msoTextBox, 26, -2},
        {"cuadro de texto VML", vml("o:spt=\"202\"", "<v:textbox><w:txbxContent>" + prueba::P("x") + "</w:txbxContent></v:textbox>"),
         msoTextBox, 1, -2},
        {"letras con onda doble",
         Ancla("F", pos, kUriForma,
               "<wps:wsp><wps:spPr><a:prstGeom prst=\"rect\"/></wps:spPr><wps:txbx><w:txbxContent>" + prueba::P("Arte") +
                   "</w:txbxContent></wps:txbx><wps:bodyPr><a:prstTxWarp prst=\"textDoubleWave1\"/></wps:bodyPr></wps:wsp>"),
         msoTextBox, 1, 23},
        {"letras VML con onda doble", vml("type=\"#_x0000_t158\"", "<v:textpath on=\"t\" string=\"Arte\"/>"), msoTextEffect,
         xml::kAutoformaNoPrimitiva, 23},
        {"letras VML desinfladas", vml("o:spt=\"166\"", "<v:textpath on=\"t\" string=\"Arte\"/>"), msoTextEffect,
         xml::kAutoformaNoPrimitiva, 31},
        {"letras desinfladas",
         Ancla("F", pos, kUriForma,
               "<wps:wsp><wps:spPr><a:prstGeom prst=\"rect\"/></wps:spPr><wps:bodyPr><a:prstTxWarp prst=\"textDeflateInflate\"/>"
               "</wps:bodyPr></wps:wsp>"),
         msoAutoShape, 1, 31},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        Application app;
        // One shape per alternate-content block: the fallback is the same shape.
        auto& d = Abrir(app, EnRun("<mc:AlternateContent><mc:Choice Requires=\"wps\">" + c.dibujo +
                                   "</mc:Choice><mc:Fallback>" + vml("o:spt=\"1\"") + "</mc:Fallback></mc:AlternateContent>"));
        ASSERT_EQ(d.Shapes().Count(), 1);
        auto s = d.Shapes().Item(1);
        EXPECT_EQ(s.Type(), c.tipo);
        EXPECT_EQ(s.AutoShapeType(), c.autoforma);
        EXPECT_EQ(s.TextEffect().PresetShape, c.efecto);
    }
}

TEST(Formas, TextBoxStoryAndItsRange) {
    Application app;
    auto caja = Ancla("Cuadro de texto 2", Posiciones("<wp:posOffset>0</wp:posOffset>", "<wp:posOffset>0</wp:posOffset>"),
                      kUriForma,
                      Wsp("<a:prstGeom prst=\"bracketPair\"/>",
                          "<wps:txbx><w:txbxContent>" + prueba::P("Primera línea") + prueba::P("y segunda") +
                              "</w:txbxContent></wps:txbx>"));
    // The box is anchored in a paragraph with no text of its own. In the main story that paragraph
    // is a lone mark, which gives the two marks in a row between Antes and Después.
    auto& d = Abrir(app, prueba::P("Antes") + EnRun(caja) + prueba::P("Después"));
    // Lookup by name ignores case: the shape is called Cuadro de texto 2, with a capital.
    auto s = d.Shapes().Item("cuadro de texto 2");
    EXPECT_EQ(s.AlternativeText(), "Texto alternativo");
    auto marco = s.TextFrame();
    EXPECT_TRUE(marco.HasText());
    auto r = marco.ContainingRange();
    EXPECT_EQ(r.Text(), "Primera línea\ry segunda\r");
    EXPECT_EQ(r.Paragraphs().Count(), 2);
    // The box's text is no text of the main story.
    EXPECT_EQ(d.Content().Text(), "Antes\r\rDespués\r");
    EXPECT_FLOAT_EQ(static_cast<float>(s.Width()), 100.0f);
    EXPECT_EQ(NumeroDeError([&] { d.Shapes().Item("otra"); }), errt::MiembroInexistente);
}

TEST(Formas, FillLineShadowAndPicture) {
    // brillo and contraste have 0.5 as their neutral value, so a picture without a:lum reads 0.5
    // for both.
    struct Caso {
        const char* nombre;
        std::string grafico;
        long sombra;
        double brillo, contraste;
    };
    // a:lum is in thousandths of a percent: 84000 is 84%, and 0.5 + 0.84 / 2 = 0.92. The shadow's
    // dir is in 60000ths of a degree, so 2700000 is 45 degrees, down to the right, and the row
    // expects type 2 for it. With no shadow at all the type is msoShadowMixed.
    const Caso casos[] = {
        {"sin efectos", Imagen(), msoShadowMixed, 0.5, 0.5},
        {"sombra a la derecha abajo",
         Imagen("<a:effectLst><a:outerShdw blurRad=\"50800\" dist=\"38100\" dir=\"2700000\" algn=\"tl\"><a:prstClr val=\"black\"/>"
                "</a:outerShdw></a:effectLst>"),
         2, 0.5, 0.5},
        {"brillo y contraste", Imagen({}, "<a:lum bright=\"84000\" contrast=\"84000\"/>"), msoShadowMixed, 0.92, 0.92},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        Application app;
        auto& d = Abrir(app, EnRun(Ancla("Imagen 6", Posiciones("<wp:posOffset>0</wp:posOffset>", "<wp:posOffset>0</wp:posOffset>"),
                                         kUriImagen, c.grafico)));
        auto s = d.Shapes().Item(1);
        EXPECT_EQ(s.Type(), msoPicture);
        s.Select();
        EXPECT_EQ(app.Selection().ShapeRange().Shadow().Type, c.sombra);
        EXPECT_NEAR(s.PictureFormat().Brightness, c.brillo, 1e-9);
        EXPECT_NEAR(s.PictureFormat().Contrast, c.contraste, 1e-9);
    }
    // Fill and line of an autoshape, theme colours included.
    Application app;
    // lumMod 60% with lumOff 40% is a theme colour lightened by 40%, and it has to come back as a
    // theme index with TintAndShade 0.4. The line is 19050 EMU wide, and 19050 / 12700 = 1.5
    // points.
    auto& d = Abrir(app, EnRun(Ancla("F", Posiciones("<wp:posOffset>0</wp:posOffset>", "<wp:posOffset>0</wp:posOffset>"), kUriForma,
                                     Wsp("<a:prstGeom prst=\"rect\"/><a:solidFill><a:schemeClr val=\"accent6\"><a:lumMod val=\"60000\"/>"
                                         "<a:lumOff val=\"40000\"/></a:schemeClr></a:solidFill><a:ln w=\"19050\"><a:solidFill>"
                                         "<a:srgbClr val=\"FFFFFF\"/></a:solidFill></a:ln>"))));
    auto s = d.Shapes().Item(1);
    EXPECT_EQ(s.Fill().Visible, -1);
    EXPECT_EQ(s.Fill().ForeColor.ObjectThemeColor, 9);
    EXPECT_DOUBLE_EQ(s.Fill().ForeColor.TintAndShade, 0.4);
    // The XML gives this solid fill no background colour; white is expected then.
    EXPECT_EQ(s.Fill().BackColor.RGB, 0xFFFFFF);
    EXPECT_EQ(s.Line().ForeColor.RGB, 0xFFFFFF);
    EXPECT_DOUBLE_EQ(s.Line().Weight, 1.5);
}

TEST(Formas, InlineShapesOfEachKind) {
    Application app;
    // ShapeID links the OLE object to the VML shape that shows it. The two are one embedded
    // object, so this block must add one to the inline count, not two, and its shape must not turn
    // up under Shapes either.
    const std::string ole =
        "<w:object><v:shape id=\"_x0000_i1025\" type=\"#_x0000_t75\" style=\"width:72pt;height:48pt\">"
        "<v:imagedata r:id=\"rId7\"/></v:shape><o:OLEObject Type=\"Embed\" ProgID=\"PowerPoint.Show.8\" ShapeID=\"_x0000_i1025\" "
        "DrawAspect=\"Icon\" ObjectID=\"_1\" r:id=\"rId8\"/></w:object>";
    // "Atmósfera:" has 10 characters and its mark is the eleventh, so the first drawing stands at
    // position 11. Positions count characters, not bytes: the accented letter takes two bytes in
    // UTF-8 and must not shift the drawing.
    auto& d = Abrir(app, prueba::P("Atmósfera:") + EnRun(EnLinea(kUriImagen, Imagen())) +
                             EnRun(EnLinea("http://schemas.openxmlformats.org/drawingml/2006/chart", "<c:chart r:id=\"rId6\"/>")) +
                             EnRun(ole));
    auto formas = d.InlineShapes();
    ASSERT_EQ(formas.Count(), 3);
    EXPECT_EQ(d.Shapes().Count(), 0);
    EXPECT_EQ(formas.Item(1).Type(), wdInlineShapePicture);
    EXPECT_EQ(formas.Item(2).Type(), wdInlineShapeChart);
    EXPECT_TRUE(formas.Item(2).HasChart());
    auto objeto = formas.Item(3);
    EXPECT_EQ(objeto.Type(), wdInlineShapeEmbeddedOLEObject);
    EXPECT_EQ(objeto.OLEFormat().ProgId(), "PowerPoint.Show.8");
    EXPECT_EQ(objeto.OLEFormat().ClassType(), "PowerPoint.Show.8");
    EXPECT_TRUE(objeto.OLEFormat().DisplayAsIcon());
    // Asking a picture for its OLE data is an error, so a caller has to look at Type first.
    EXPECT_EQ(NumeroDeError([&] { formas.Item(1).OLEFormat(); }), err::LlamadaNoValida);
    // Each stands in the text as one character; selecting one selects it.
    formas.Item(1).Select();
    EXPECT_EQ(app.Selection().Text(), "\x01");
    EXPECT_EQ(app.Selection().Start(), 11);
    EXPECT_EQ(app.Selection().InlineShapes().Count(), 1);
    // The end of a range is exclusive: 0 to 11 covers the first paragraph with its mark and stops
    // just short of the drawing.
    EXPECT_EQ(d.Range(0, 11).InlineShapes().Count(), 0);
}

// The drawings are gathered once per count of the main story: a count
// that changes (hidden text shown, the document changed) moves them.
TEST(Formas, DrawingsFollowTheStoryAsItIsCountedAnew) {
    Application app;
    // Hidden abc comes before the drawing in the same paragraph, so the view decides whether the
    // drawing stands at 0 or at 3.
    auto& d = Abrir(app, "<w:p><w:r><w:rPr><w:vanish/></w:rPr><w:t>abc</w:t></w:r><w:r>" +
                             EnLinea(kUriImagen, Imagen()) + "</w:r></w:p>");
    app.ActiveWindow().View.ShowAll = false;
    EXPECT_EQ(d.Range(0, 1).InlineShapes().Count(), 1);
    app.ActiveWindow().View.ShowAll = true;
    EXPECT_EQ(d.Range(0, 1).InlineShapes().Count(), 0);
    EXPECT_EQ(d.Range(3, 4).InlineShapes().Count(), 1);
    // A drawing added to the XML counts once the document is marked changed.
    d.Cuerpo().prepend_copy(xml::HijoL(d.Cuerpo(), "p"));
    d.MarcarCambiado();
    EXPECT_EQ(d.InlineShapes().Count(), 2);
    // Each copy of the paragraph takes 5 positions: abc, the drawing and the mark. The copy in
    // front has its drawing at 3, and the original, now starting at 5, has its own at 5 + 3 = 8.
    EXPECT_EQ(d.Range(3, 4).InlineShapes().Count(), 1);
    EXPECT_EQ(d.Range(8, 9).InlineShapes().Count(), 1);
}

// The drawings are found by the walk that counts the story, also where the
// story passes over their text: a hidden run, the choice of an alternate
// content block (not its fallback), a table cell, a math zone, a content
// control around a cell (whose text the story leaves out), a hyperlink;
// never in deleted text nor in a text box's content. Where the story holds
// no character of theirs, they stand at their paragraph's start (0 outside
// the story's paragraphs).
TEST(Formas, DrawingsWhereverTheStoryPassesOverTheirText) {
    auto enLinea = [](std::string_view nombre) {
        std::string s = "<w:drawing><wp:inline><wp:extent cx=\"1270000\" cy=\"1270000\"/><wp:docPr id=\"2\" name=\"";
        s.append(nombre).append("\"/><a:graphic><a:graphicData uri=\"").append(kUriImagen).append("\">").append(Imagen());
        return s.append("</a:graphicData></a:graphic></wp:inline></w:drawing>");
    };
    auto flotante = [](std::string_view nombre, std::string_view resto = {}) {
        return Ancla(nombre, Posiciones("<wp:posOffset>0</wp:posOffset>", "<wp:posOffset>0</wp:posOffset>"), kUriForma,
                     Wsp("<a:prstGeom prst=\"rect\"/>", resto));
    };
    // Two drawings are here to be left out: borrada, inside a deletion, and dentro de la caja,
    // inside a text box. The rectangle in the fallback must not appear either. The blocks follow
    // one another in one story, so a miscount in one shows in later starts.
    const std::string cuerpo =
        "<w:p><w:r><w:t>ab</w:t></w:r><w:r><w:rPr><w:vanish/></w:rPr><w:t>cd</w:t>" + enLinea("oculta") + "</w:r></w:p>" +
        "<w:p><w:r><mc:AlternateContent><mc:Choice Requires=\"wps\">" + flotante("elegida") +
        "</mc:Choice><mc:Fallback><w:pict><v:rect style=\"position:absolute;width:9pt;height:9pt\"/></w:pict>"
        "</mc:Fallback></mc:AlternateContent></w:r></w:p>" +
        "<w:tbl><w:tr><w:tc><w:p><w:r><w:t>x</w:t></w:r><w:r>" + enLinea("en celda") + "</w:r></w:p></w:tc></w:tr></w:tbl>" +
        "<w:p><m:oMath><m:r>" + enLinea("en fórmula") + "</m:r></m:oMath></w:p>" +
        "<w:p><w:del w:id=\"1\" w:author=\"A\"><w:r>" + enLinea("borrada") + "</w:r></w:del></w:p>" +
        "<w:tbl><w:tr><w:sdt><w:sdtContent><w:tc><w:p><w:r>" + flotante("control de celda") +
        "</w:r></w:p></w:tc></w:sdtContent></w:sdt></w:tr></w:tbl>" +
        EnRun(flotante("caja", "<wps:txbx><w:txbxContent>" + EnRun(enLinea("dentro de la caja")) + "</w:txbxContent></wps:txbx>")) +
        "<w:p><w:hyperlink r:id=\"rId9\"><w:r>" + enLinea("en vínculo") + "</w:r></w:hyperlink></w:p>";
    struct Caso {
        bool todo;  // the view shows all marks (hidden text is text)
        std::vector<std::pair<std::string, long>> flotantes, enLinea;  // name and start, in document order
    };
    // Without hidden text the first paragraph is a, b and its mark, so elegida stands at 3.
    // Showing it adds c, d and the drawing's character, which moves later starts by 3: 3 to 6, 5
    // to 8, 50 to 53. control de celda stays at 0 because its cell lies outside the story's
    // paragraphs. The link's paragraph begins at 15, right after the mark of caja, yet its drawing
    // stands at 50: the link takes up 35 positions ahead of its content.
    const Caso casos[] = {
        {false, {{"elegida", 3}, {"control de celda", 0}, {"caja", 14}}, {{"oculta", 0}, {"en celda", 5}, {"en fórmula", 10}, {"en vínculo", 50}}},
        {true, {{"elegida", 6}, {"control de celda", 0}, {"caja", 17}}, {{"oculta", 2}, {"en celda", 8}, {"en fórmula", 13}, {"en vínculo", 53}}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.todo ? "todo a la vista" : "sin el texto oculto");
        Application app;
        auto& d = Abrir(app, cuerpo);
        app.ActiveWindow().View.ShowAll = c.todo;
        for (bool esEnLinea : {false, true}) {
            auto formas = esEnLinea ? d.InlineShapes() : d.Shapes();
            const auto& esperadas = esEnLinea ? c.enLinea : c.flotantes;
            // The exact count also shows that the deleted drawing and the one in the text box were
            // left out. It has to stop the case, because the loop asks for as many items as are
            // expected.
            ASSERT_EQ(formas.Count(), static_cast<long>(esperadas.size()));
            for (std::size_t i = 0; i < esperadas.size(); ++i) {
                auto f = formas.Item(static_cast<long>(i + 1));
                EXPECT_EQ(f.Name(), esperadas[i].first);
                EXPECT_EQ(f.Range().Start(), esperadas[i].second) << esperadas[i].first;
            }
        }
        // Those with a character of their own stand on it.
        EXPECT_EQ(d.Range(c.todo ? 8 : 5, c.todo ? 9 : 6).Text(), "\x01");
        EXPECT_EQ(d.Range(c.todo ? 53 : 50, c.todo ? 54 : 51).Text(), "\x01");
    }
}

// Nesting deeper than the story follows (only a hostile file has it) is left
// out: a drawing's run counts one level below the body, the paragraph and
// each wrapper the story does not know.
TEST(Formas, DrawingsNestedDeeperThanTheStoryFollowsAreLeftOut) {
    struct Caso {
        int envolturas;
        long cuenta;
    };
    // The limit lies between 61 and 62: body, paragraph and 61 wrappers make 63 containers, and a
    // run inside them is still reached; with a 64th it is not.
    const Caso casos[] = {{0, 1}, {61, 1}, {62, 0}, {200, 0}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.envolturas);
        std::string cuerpo = "<w:p>";
        for (int i = 0; i < c.envolturas; ++i) cuerpo += "<x:envoltura>";
        cuerpo += "<w:r>" + EnLinea(kUriImagen, Imagen()) + "</w:r>";
        for (int i = 0; i < c.envolturas; ++i) cuerpo += "</x:envoltura>";
        Application app;
        auto& d = Abrir(app, cuerpo + "</w:p>");
        // Count and text part ways at 61 wrappers: the drawing is found, but its character isn't
        // in the text, which is the bare mark.
        EXPECT_EQ(d.InlineShapes().Count(), c.cuenta);
        // The wrappers' content is no text of the story.
        EXPECT_EQ(d.Content().Text(), c.envolturas == 0 ? "\x01\r" : "\r");
    }
}

TEST(Formas, SmartArtShapesFromItsDrawingPart) {
    Application app;
    std::string dsp = "<dsp:drawing xmlns:dsp=\"http://schemas.microsoft.com/office/drawing/2008/diagram\" "
                      "xmlns:a=\"http://schemas.openxmlformats.org/drawingml/2006/main\"><dsp:spTree>";
    // Only the last of the 13 shapes has text, so a wrong order or an early stop would show. That
    // text is split over two runs, which must be joined into Inicio without a gap.
    for (int i = 1; i <= 13; ++i) {
        dsp += "<dsp:sp><dsp:nvSpPr><dsp:cNvPr id=\"" + std::to_string(i) + "\" name=\"\"/></dsp:nvSpPr><dsp:spPr>"
               "<a:prstGeom prst=\"roundRect\"/></dsp:spPr>";
        dsp += i == 13 ? "<dsp:txBody><a:bodyPr/><a:p><a:r><a:t>Ini</a:t></a:r><a:r><a:t>cio</a:t></a:r></a:p></dsp:txBody>"
                       : "<dsp:txBody><a:bodyPr/><a:p/></dsp:txBody>";
        dsp += "</dsp:sp>";
    }
    dsp += "</dsp:spTree></dsp:drawing>";
    // @DM@ and @DR@ are replaced by relationship ids, known only once the parts are added. The
    // first appears in the document, but the second sits inside the data part and is filled in by
    // hand below.
    auto bytes = prueba::ConPartes(
        prueba::DocumentoAMano(EnRun(EnLinea("http://schemas.openxmlformats.org/drawingml/2006/diagram",
                                             "<dgm:relIds r:dm=\"@DM@\" r:lo=\"rId91\" r:qs=\"rId92\" r:cs=\"rId93\"/>"))),
        {{"@DM@", "/word/diagrams/data1.xml",
          "<dgm:dataModel xmlns:dgm=\"http://schemas.openxmlformats.org/drawingml/2006/diagram\"><dgm:extLst><a:ext>"
          "<dsp:dataModelExt relId=\"@DR@\"/></a:ext></dgm:extLst></dgm:dataModel>",
          "diagramData"},
         {"@DR@", "/word/diagrams/drawing1.xml", dsp, "diagramDrawing"}});
    // The data part names the drawing by the document's relationship id.
    auto p = opc::Paquete::DesdeMemoria(bytes);
    // Relies on the drawing part being last in the list above, so that the document's last
    // relationship is its own. A part added after it would put the wrong id into the data.
    auto id = p.Relaciones("/word/document.xml").back().id;
    auto datos = p.Bytes("/word/diagrams/data1.xml");
    // 4 is the length of the mark. If it weren't found, find would return npos and replace would
    // throw, so the test can't go on with the id unfilled.
    datos.replace(datos.find("@DR@"), 4, id);
    p.PonerBytes("/word/diagrams/data1.xml", datos);
    auto& d = app.Documents().Open("S.docx", p.AMemoria());
    auto arte = d.InlineShapes().Item(1);
    EXPECT_EQ(arte.Type(), wdInlineShapeSmartArt);
    auto grupo = arte.GroupItems();
    ASSERT_EQ(grupo.Count(), 13);
    EXPECT_TRUE(grupo.Item(13).TextFrame2().HasText());
    EXPECT_EQ(grupo.Item(13).TextFrame2().TextRange(), "Inicio");
    // A paragraph without runs is no text, although the shape does have a text body.
    EXPECT_FALSE(grupo.Item(1).TextFrame2().HasText());
    EXPECT_EQ(grupo.Item(1).AutoShapeType(), 5);
}

TEST(Formas, DrawingsWithoutSizeFailWithADescription) {
    Application app;
    // One drawing in each spelling lacks a size: the DrawingML picture has no wp:extent, and the
    // VML rectangle's style has no width or height. Both must still be listed.
    auto& d = Abrir(app, EnRun(Ancla("Sin tamaño", Posiciones("<wp:posOffset>0</wp:posOffset>", "<wp:posOffset>0</wp:posOffset>"),
                                     kUriImagen, Imagen(), "")) +
                             EnRun("<w:pict><v:rect id=\"R\" style=\"position:absolute\"/></w:pict>"));
    ASSERT_EQ(d.Shapes().Count(), 2);
    for (long i = 1; i <= 2; ++i) {
        std::string descripcion;
        // The error text comes out through the second argument. A missing size is an error and not
        // 0, so a caller can't take it for a real width.
        EXPECT_EQ(NumeroDeError([&] { d.Shapes().Item(i).Width(); }, &descripcion), err::DefinidoPorAplicacion);
        EXPECT_NE(descripcion.find("no tiene tamaño"), std::string::npos);
        EXPECT_EQ(d.Shapes().Item(i).Left(), 0);  // what it has still reads
    }
    EXPECT_EQ(NumeroDeError([&] { d.Shapes().Item(1).GroupItems(); }), 13);
}

}  // namespace
