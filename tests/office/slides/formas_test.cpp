// Shapes: the program's numbers for kinds, presets and placeholders, names,
// geometry from the transform or the placeholders above, the 1/8-point
// rounding, rotation, and the shapes the model adds.
#include <gtest/gtest.h>

#include "office/slides/falla.hpp"
#include "office/slides/modelo.hpp"
#include "presentacion_de_prueba.hpp"
#include "support/errores.hpp"

using namespace tervoxa;
using namespace tervoxa::diapo;
using soporte::NumeroDeError;

namespace {

// Measures are text in EMU, 12700 to the point, and `rot` is in 60000ths of a degree: "16200000"
// is 270 degrees. With a null `rot` the attribute is left out altogether, which must read as no
// rotation.
std::string Xfrm(const char* x, const char* y, const char* cx, const char* cy, const char* rot = nullptr) {
    std::string s = "<a:xfrm";
    if (rot) s.append(" rot=\"").append(rot).append("\"");
    s.append("><a:off x=\"").append(x).append("\" y=\"").append(y).append("\"/><a:ext cx=\"").append(cx);
    return s.append("\" cy=\"").append(cy).append("\"/></a:xfrm>");
}

// Tables, diagrams and embedded objects share this frame; `uri` and the element in `datos` are
// what tell them apart. The box is a fixed 1 × 1 point at the origin because the callers check
// only the kind of shape.
std::string Marco(int id, const char* nombre, const char* uri, const char* datos) {
    std::string s = "<p:graphicFrame><p:nvGraphicFramePr><p:cNvPr id=\"" + std::to_string(id) + "\" name=\"";
    s.append(nombre).append("\"/><p:cNvGraphicFramePr/><p:nvPr/></p:nvGraphicFramePr>");
    s.append("<p:xfrm><a:off x=\"0\" y=\"0\"/><a:ext cx=\"12700\" cy=\"12700\"/></p:xfrm><a:graphic><a:graphicData uri=\"");
    return s.append(uri).append("\">").append(datos).append("</a:graphicData></a:graphic></p:graphicFrame>");
}

// One slide holds a shape of each kind, and the shapes are looked up by name, so a failure message
// names the kind that was misread.
TEST(Shapes, KindsAndPresetsReadAsTheProgramsNumbers) {
    // The autoshape and the text box share this geometry and both read autoshape number 1, so only
    // the txBox="1" mark can separate their types.
    const std::string rect = "<a:prstGeom prst=\"rect\"><a:avLst/></a:prstGeom>";
    // Twelve entries in a fixed order. The content part goes last and carries no name, which is
    // why it is read by position further down.
    std::string formas =
        prueba::Forma(2, "Autoforma", rect) +
        prueba::Forma(3, "Cuadro", rect, {}, "<a:bodyPr/><a:p/>", "<p:cNvSpPr txBox=\"1\"/>") +
        prueba::Forma(4, "Libre", "<a:custGeom><a:pathLst/></a:custGeom>") +
        prueba::Marcador(5, "Marcador", "type=\"ftr\" idx=\"11\"") +
        "<p:pic><p:nvPicPr><p:cNvPr id=\"6\" name=\"Imagen\"/><p:cNvPicPr/><p:nvPr/></p:nvPicPr><p:blipFill/>"
        "<p:spPr><a:prstGeom prst=\"rect\"/></p:spPr></p:pic>"
        "<p:grpSp><p:nvGrpSpPr><p:cNvPr id=\"7\" name=\"Grupo\"/><p:cNvGrpSpPr/><p:nvPr/></p:nvGrpSpPr><p:grpSpPr/></p:grpSp>"
        "<p:cxnSp><p:nvCxnSpPr><p:cNvPr id=\"8\" name=\"Línea\"/><p:cNvCxnSpPr/><p:nvPr/></p:nvCxnSpPr>"
        "<p:spPr><a:prstGeom prst=\"line\"/></p:spPr></p:cxnSp>" +
        Marco(9, "Tabla", "http://schemas.openxmlformats.org/drawingml/2006/table", "<a:tbl/>") +
        Marco(10, "SmartArt", "http://schemas.openxmlformats.org/drawingml/2006/diagram", "<dgm:relIds xmlns:dgm=\"urn:d\"/>") +
        Marco(11, "Incrustado", "http://schemas.openxmlformats.org/presentationml/2006/ole", "<p:oleObj progId=\"Excel.Sheet.12\"/>") +
        Marco(12, "Vinculado", "http://schemas.openxmlformats.org/presentationml/2006/ole",
              "<p:oleObj progId=\"Excel.Sheet.12\"><p:link/></p:oleObj>") +
        "<p:contentPart r:id=\"rId9\"/>";
    Presentation p("x.pptx", prueba::UnaDiapositiva(formas, 5));
    auto shapes = p.Slides().Item(1).Shapes();
    struct Caso {
        const char* nombre;
        long tipo, autoforma;
    };
    // In Office's numbering 138 is msoShapeNotPrimitive, expected for a free path, a line, a table
    // and OLE objects, and -2 is msoShapeMixed, expected for the group and the SmartArt. The
    // placeholder is given no geometry here and still reads 1, a rectangle.
    const Caso casos[] = {
        {"Autoforma", msoAutoShape, 1}, {"Cuadro", msoTextBox, 1},       {"Libre", msoFreeform, 138},
        {"Marcador", msoPlaceholder, 1}, {"Imagen", msoPicture, 1},       {"Grupo", msoGroup, -2},
        {"Línea", msoLine, 138},         {"Tabla", msoTable, 138},        {"SmartArt", msoSmartArt, -2},
        {"Incrustado", msoEmbeddedOLEObject, 138}, {"Vinculado", msoLinkedOLEObject, 138},
    };
    ASSERT_EQ(shapes.Count(), 12);
    for (auto& c : casos) {
        EXPECT_EQ(shapes.Item(c.nombre).Type(), c.tipo) << c.nombre;
        EXPECT_EQ(shapes.Item(c.nombre).AutoShapeType(), c.autoforma) << c.nombre;
    }
    // Position 12 is the content part, which has no name to look it up by.
    EXPECT_EQ(shapes.Item(12).Type(), msoInkComment);
    EXPECT_EQ(shapes.Item("Cuadro").HasTextFrame(), msoTrue);
    EXPECT_EQ(shapes.Item("Imagen").HasTextFrame(), msoFalse);
    // A shape that exists but has no text frame and a name that does not exist give the same error
    // number.
    EXPECT_EQ(NumeroDeError([&] { shapes.Item("Imagen").TextFrame(); }), errp::NoEncontrado);
    EXPECT_EQ(NumeroDeError([&] { shapes.Item("Nadie"); }), errp::NoEncontrado);
    // Placeholders are numbered among themselves from 1: this one is the fourth shape of the slide
    // but the first placeholder.
    EXPECT_EQ(shapes.PlaceholdersCount(), 1);
    EXPECT_EQ(shapes.Placeholders(1).Name(), "Marcador");
}

TEST(Shapes, PresetNumbersBothWays) {
    const std::pair<const char*, long> casos[] = {
        {"rect", 1}, {"roundRect", 5}, {"triangle", 7}, {"ellipse", 9}, {"rightArrow", 33},
        {"stripedRightArrow", 49}, {"homePlate", 51}, {"chevron", 52}, {"flowChartDecision", 63},
        {"star5", 92}, {"wedgeRectCallout", 105}, {"actionButtonReturn", 133}, {"actionButtonHome", 126},
    };
    // Each pair is checked in both directions, so the number of a preset must also lead back to
    // that preset and not to another one sharing it.
    for (auto& [prst, n] : casos) {
        EXPECT_EQ(NumeroDeAutoforma(prst), n) << prst;
        EXPECT_EQ(PresetDeAutoforma(n), prst) << n;
    }
    // An unknown preset name is not an error: it reads as a shape that is no primitive, so a file
    // with an unfamiliar geometry can still be read.
    EXPECT_EQ(NumeroDeAutoforma("noExiste"), msoShapeNotPrimitive);
}

// The number depends on the type and on the vertical flag together: title goes from 1 to 5 and
// body from 2 to 6 when vertical. The slide built afterwards repeats the vertical body through the
// model.
TEST(Shapes, PlaceholderKindsReadAsTheProgramsNumbers) {
    const std::tuple<const char*, bool, long> casos[] = {
        {"title", false, 1}, {"body", false, 2}, {"ctrTitle", false, 3}, {"subTitle", false, 4},
        {"title", true, 5},  {"body", true, 6},  {"", false, 7},         {"obj", true, 17},
        {"chart", false, 8}, {"tbl", false, 12}, {"sldNum", false, 13},  {"hdr", false, 14},
        {"ftr", false, 15},  {"dt", false, 16},  {"pic", false, 18},     {"dgm", false, 11},
    };
    for (auto& [tipo, vertical, n] : casos) EXPECT_EQ(NumeroDeMarcador(tipo, vertical), n) << tipo << vertical;
    // orient="vert" in the XML is what must arrive as the vertical flag, so this body placeholder
    // reads 6 and not 2.
    Presentation p("x.pptx", prueba::UnaDiapositiva(
                                 prueba::Marcador(2, "V", "type=\"body\" orient=\"vert\" idx=\"1\"") +
                                 prueba::Forma(3, "Forma", "<a:prstGeom prst=\"rect\"/>")));
    auto shapes = p.Slides().Item(1).Shapes();
    EXPECT_EQ(shapes.Item("V").PlaceholderFormat().Type(), 6);
    // A shape that is not a placeholder has no placeholder format: asking for it is an error, not
    // a default kind.
    EXPECT_EQ(NumeroDeError([&] { shapes.Item("Forma").PlaceholderFormat(); }), errp::NoEncontrado);
}

// The program reports lengths to the nearest 1/8 point: what the editor
// stores in 1/100 mm reads as the program measured it.
TEST(Geometry, EighthOfAPointRounding) {
    // An eighth of a point is 1587.5 EMU. 228219 EMU is 17.97 points, or 143.76 eighths, which
    // rounds to 144 and so to 18; 719138 is 453 eighths and a fraction, so 56.625. Negative
    // positions follow the same rule.
    const std::pair<long long, double> casos[] = {
        {3810254, 300},      // centred by the editor: 300.02
        {228219, 18},        // an 18-point arrow the editor stores as 17.97
        {719138, 56.625},    {5886450, 463.5}, {5057775, 398.25}, {1800225, 141.75},
        {1123950, 88.5},     {714375, 56.25},  {15875, 1.25},     {6697663, 527.375},
        {2376488, 187.125},  {2339975, 184.25}, {0, 0},           {-12700, -1},
    };
    // Eighths are exact in binary floating point, so the comparison needs no tolerance.
    for (auto& [emu, puntos] : casos) EXPECT_EQ(PuntosDeEmu(emu), puntos) << emu;
    // 56.625 × 12700 is 719137.5, and the half goes up to 719138. The table above reads that value
    // back as 56.625, so writing a length and reading it again is stable.
    EXPECT_EQ(EmuDePuntos(56.625), 719138);
    EXPECT_EQ(EmuDePuntos(300), 3810000);
}

TEST(Geometry, FromTheTransformOrTheLayoutThenTheMaster) {
    // The arrow and "Propio" carry a transform; "Título 1" and "Contenido" have none and must find
    // theirs further up. The box of "Propio" is written as x, y, width and height in EMU, which
    // makes 1, 2, 3 and 4 points.
    std::string formas =
        prueba::Forma(2, "Flecha", "<a:prstGeom prst=\"rightArrow\"/>" + Xfrm("3810254", "1841500", "2339975", "228219", "16200000")) +
        prueba::Marcador(3, "Título 1", "type=\"title\"") + prueba::Marcador(4, "Contenido", "idx=\"2\"") +
        prueba::Marcador(5, "Propio", "idx=\"1\"", "12700 25400 38100 50800");
    Presentation p("x.pptx", prueba::UnaDiapositiva(formas, 3));
    auto shapes = p.Slides().Item(1).Shapes();
    struct Caso {
        const char* nombre;
        double izq, arriba, ancho, alto;
    };
    const Caso casos[] = {
        {"Flecha", 300, 145, 184.25, 18},
        {"Título 1", 36, 21.625, 648, 90},        // the layout has none: the master's title
        {"Contenido", 366, 126, 318, 356.375},   // the layout's second content (idx 2)
        {"Propio", 1, 2, 3, 4},
    };
    for (auto& c : casos) {
        auto s = shapes.Item(c.nombre);
        EXPECT_EQ(s.Left(), c.izq) << c.nombre;
        EXPECT_EQ(s.Top(), c.arriba) << c.nombre;
        EXPECT_EQ(s.Width(), c.ancho) << c.nombre;
        EXPECT_EQ(s.Height(), c.alto) << c.nombre;
    }
    // 16200000 divided by 60000 units to the degree is 270.
    EXPECT_EQ(shapes.Item("Flecha").Rotation(), 270);
    EXPECT_EQ(shapes.Item("Título 1").Rotation(), 0);
    // Setting one measure of an inheriting placeholder keeps the others.
    auto t = shapes.Item("Título 1");
    // The first write gives the placeholder a transform of its own, and that has to take in the
    // inherited position and height, or they would be lost. 100.5 points are stored as 1276350
    // EMU, the cx checked at the end.
    t.Width(100.5);
    EXPECT_EQ(t.Left(), 36);
    EXPECT_EQ(t.Width(), 100.5);
    EXPECT_EQ(t.Height(), 90);
    // Angles are brought into the range of a full turn: -90 is kept and read as 270.
    t.Rotation(-90);
    EXPECT_EQ(t.Rotation(), 270);
    // Reading the XML itself shows that the transform now belongs to the shape and in which units
    // it is stored.
    EXPECT_EQ(t.Xml().child("p:spPr").child("a:xfrm").attribute("rot").as_llong(), 16200000);
    EXPECT_EQ(t.Xml().child("p:spPr").child("a:xfrm").child("a:ext").attribute("cx").as_llong(), 1276350);
}

// A view that already read its geometry sees every later move: one made
// through another view of the shape, and one of the layout placeholder
// the shape inherits from.
TEST(Geometry, AViewThatReadSeesLaterMoves) {
    // One shape with a transform of its own, at 1, 2 and 3 × 4 points, and one placeholder that
    // takes its box from the layout: the two ways a value already read could go out of date.
    std::string formas = prueba::Forma(2, "Flecha", Xfrm("12700", "25400", "38100", "50800")) +
                         prueba::Marcador(4, "Contenido", "idx=\"2\"");
    Presentation p("x.pptx", prueba::UnaDiapositiva(formas, 3));
    auto flecha = p.Slides().Item(1).Shapes().Item("Flecha");
    auto contenido = p.Slides().Item(1).Shapes().Item("Contenido");
    // These reads are part of the test: they make both views look up their geometry before
    // anything moves. Without them a view that kept old values would go unnoticed.
    ASSERT_EQ(flecha.Left(), 1);
    ASSERT_EQ(flecha.Rotation(), 0);
    ASSERT_EQ(contenido.Left(), 366);
    ASSERT_EQ(contenido.Height(), 356.375);
    // A second view of the same shape, obtained separately; the changes made through it must show
    // in `flecha`.
    auto otra = p.Slides().Item(1).Shapes().Item("Flecha");
    otra.Left(50);
    otra.Height(7.5);
    otra.Rotation(90);
    EXPECT_EQ(flecha.Left(), 50);
    // Top was not touched through the other view, so it keeps its 2 points while its neighbours
    // change.
    EXPECT_EQ(flecha.Top(), 2);
    EXPECT_EQ(flecha.Height(), 7.5);
    EXPECT_EQ(flecha.Rotation(), 90);
    // The layout shape that "Contenido" inherits from. Only its left and height change, so the
    // placeholder still reads the old width of 318.
    auto delDiseno = p.Slides().Item(1).CustomLayout().Shapes().Item("Contenido 3");
    delDiseno.Left(20);
    delDiseno.Height(40);
    EXPECT_EQ(contenido.Left(), 20);
    EXPECT_EQ(contenido.Height(), 40);
    EXPECT_EQ(contenido.Width(), 318);
    // Its own transform, once written, takes over from the layout's.
    contenido.Top(3);
    // Writing Top copied the whole inherited box into the placeholder, with the left of 20 it had
    // at that moment, so moving the layout to 99 no longer reaches it.
    delDiseno.Left(99);
    EXPECT_EQ(contenido.Left(), 20);
    EXPECT_EQ(contenido.Top(), 3);
}

// The slide begins with a title of id 2. The shapes added after it must get the next ids, names in
// Spanish, the requested box and the look taken from the theme.
TEST(Shapes, AddShapeLooksAsTheProgramMakesIt) {
    Presentation p("x.pptx", prueba::UnaDiapositiva(prueba::Marcador(2, "Título 1", "type=\"title\"")));
    auto shapes = p.Slides().Item(1).Shapes();
    auto r = shapes.AddShape(1, 56.625, 463.5, 398.25, 141.75);
    auto t = shapes.AddShape(7, 10, 10, 10, 10);
    auto e = shapes.AddShape(9, 10, 10, 10, 10);
    // The number in a new name is one less than the id: ids 3, 4 and 5 give "2", "3" and "4", in
    // one running count across the different presets.
    EXPECT_EQ(r.Name(), "Rectángulo 2");
    EXPECT_EQ(t.Name(), "Triángulo isósceles 3");
    EXPECT_EQ(e.Name(), "Elipse 4");
    EXPECT_EQ(e.Id(), 5);
    EXPECT_EQ(r.Type(), msoAutoShape);
    EXPECT_EQ(t.AutoShapeType(), 7);
    EXPECT_EQ(r.Left(), 56.625);
    EXPECT_EQ(r.Top(), 463.5);
    EXPECT_EQ(r.Width(), 398.25);
    EXPECT_EQ(r.Height(), 141.75);
    // Line, fill and font from the theme with accent 1, text centred in the light colour.
    EXPECT_EQ(r.Fill().Visible(), msoTrue);
    // RGB numbers keep red in the lowest byte, so 0xBD814F is the theme colour written 4F81BD in
    // the file.
    EXPECT_EQ(r.Fill().ForeColor().RGB(), 0xBD814F);
    EXPECT_EQ(r.Fill().ForeColor().ObjectThemeColor(), 5);
    EXPECT_EQ(r.Line().Visible(), msoTrue);
    EXPECT_EQ(r.Line().Weight(), 2);
    EXPECT_EQ(r.TextFrame().VerticalAnchor(), 3);
    // Text goes in before its colour, font and alignment are read, so these are checked on
    // characters that exist in the new shape.
    r.TextFrame().TextRange().Text("Hola");
    EXPECT_EQ(r.TextFrame().TextRange().Font().Color().RGB(), 0xFFFFFF);
    EXPECT_EQ(r.TextFrame().TextRange().Font().Name(), "Calibri");
    // 2 is centred in PowerPoint's paragraph alignments, as 3 above is the middle anchor.
    EXPECT_EQ(r.TextFrame().TextRange().ParagraphFormat().Alignment(), 2);
    // A number that matches no autoshape is refused as an invalid call, and no shape is left
    // behind: the count at the end of the test would show it.
    EXPECT_EQ(NumeroDeError([&] { shapes.AddShape(5000, 0, 0, 1, 1); }), err::LlamadaNoValida);
    // Renaming changes only how the shape is found; its id stays 3.
    r.Name("Otro");
    EXPECT_EQ(shapes.Item("Otro").Id(), 3);
    t.Delete();
    // The title and three added shapes make four, less the deleted triangle. The ellipse moves up
    // to position 3 but keeps its name, so names are not renumbered.
    EXPECT_EQ(shapes.Count(), 3);
    EXPECT_EQ(shapes.Item(3).Name(), "Elipse 4");
}

}  // namespace

// A shape inside two groups: the outer one doubles widths and moves its
// children (child offset 10, 0 pt) to 100, 200 pt; the inner one halves
// heights and moves its own (child offset 0, 40 pt) to 20, 0. The shape
// reads 140, 210 (child 10, 60) and 40 × 20 (child 20 × 40).
TEST(Shape, GeometryOfAGroupedShapeWrittenInTheSlidesCoordinates) {
    // The outer extent is 400 × 200 points over child extents of 200 × 200, so it scales by 2 and
    // 1; the inner one is 100 × 50 over 100 × 100, so it scales by 1 and ½.
    const std::string grupo = [] {
        // A group transform has two boxes: `off` and `ext` place the group in its parent, `chOff`
        // and `chExt` describe the same area in the coordinates of its children. The scale is ext
        // divided by chExt.
        auto xfrm = [](const char* off, const char* ext, const char* chOff, const char* chExt) {
            return std::string("<a:xfrm><a:off ") + off + "/><a:ext " + ext + "/><a:chOff " + chOff + "/><a:chExt " + chExt +
                   "/></a:xfrm>";
        };
        return "<p:grpSp><p:nvGrpSpPr><p:cNvPr id=\"5\" name=\"Grupo 4\"/><p:cNvGrpSpPr/><p:nvPr/></p:nvGrpSpPr><p:grpSpPr>" +
               xfrm("x=\"1270000\" y=\"2540000\"", "cx=\"5080000\" cy=\"2540000\"", "x=\"127000\" y=\"0\"",
                    "cx=\"2540000\" cy=\"2540000\"") +
               "</p:grpSpPr><p:grpSp><p:nvGrpSpPr><p:cNvPr id=\"6\" name=\"Grupo 5\"/><p:cNvGrpSpPr/><p:nvPr/></p:nvGrpSpPr>"
               "<p:grpSpPr>" +
               xfrm("x=\"254000\" y=\"0\"", "cx=\"1270000\" cy=\"635000\"", "x=\"0\" y=\"508000\"",
                    "cx=\"1270000\" cy=\"1270000\"") +
               "</p:grpSpPr>" + prueba::Forma(7, "Elipse 6", Xfrm("127000", "762000", "254000", "508000") +
                                                                 "<a:prstGeom prst=\"ellipse\"/>") +
               "</p:grpSp></p:grpSp>";
    }();
    struct Caso {
        const char* medida;
        double puntos;
        const char* atributo;  // as the child coordinates hold it
    };
    // Writing has to undo both transforms. The stored values are the points in the comments times
    // 12700: 15 points are 190500 EMU and 70 are 889000. For the sizes, 60 ÷ 2 is 30 points, or
    // 381000, and 30 ÷ ½ is 60 points, or 762000.
    const Caso casos[] = {
        {"Left", 150, "x=\"190500\""},  // 100 + (20 + x - 10) × 2 = 150: x = 15 pt
        {"Top", 215, "y=\"889000\""},   // 200 + (y - 40) × ½ = 215: y = 70 pt
        {"Width", 60, "cx=\"381000\""},  // × 2
        {"Height", 30, "cy=\"762000\""}, // × ½
    };
    // A new presentation for each measure keeps an earlier write from affecting the next one.
    for (auto& c : casos) {
        Presentation p("x.pptx", prueba::UnaDiapositiva(grupo));
        auto elipse = p.Slides().Item(1).Shapes().Item(1).GroupItems().Item(1).GroupItems().Item(1);
        const std::string m = c.medida;
        // `pon` and `lee` choose the property from the name in the case, so the four measures go
        // through the same write, save and read.
        auto pon = [&](Shape& f, double v) {
            if (m == "Left") f.Left(v);
            else if (m == "Top") f.Top(v);
            else if (m == "Width") f.Width(v);
            else f.Height(v);
        };
        auto lee = [&](const Shape& f) {
            return m == "Left" ? f.Left() : m == "Top" ? f.Top() : m == "Width" ? f.Width() : f.Height();
        };
        pon(elipse, c.puntos);
        Presentation q("x.pptx", p.Paquete().AMemoria());
        // The shape has to be found again by its path through both groups, because it belongs to a
        // newly opened presentation.
        auto releida = q.Slides().Item(1).Shapes().Item(1).GroupItems().Item(1).GroupItems().Item(1);
        EXPECT_DOUBLE_EQ(lee(releida), c.puntos) << m;
        // The value read could be right with a wrong transform undone on both sides, so the number
        // stored in the XML is checked too.
        EXPECT_NE(q.Paquete().Bytes("/ppt/slides/slide1.xml").find(c.atributo), std::string::npos) << m;
    }
}
