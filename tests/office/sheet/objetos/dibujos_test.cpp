// Shapes: positions from anchors and row heights, kinds, connectors,
// groups, lines, bevels, text, and shapes added through the model.
#include "comun.hpp"
#include "office/sheet/esquema_xml.hpp"
#include "office/sheet/estado_de_hoja.hpp"

using namespace tervoxa;
using namespace tervoxa::hoja;
using namespace tervoxa::prueba;

namespace {

// A flowchart as an editor saves it: two shapes joined by an arrow
// connector, a text box, a bevelled picture with a link, and a group.
const char* kDibujo =
    "<xdr:wsDr xmlns:xdr=\"http://schemas.openxmlformats.org/drawingml/2006/spreadsheetDrawing\" "
    "xmlns:a=\"http://schemas.openxmlformats.org/drawingml/2006/main\" "
    "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\">"
    "<xdr:twoCellAnchor><xdr:from><xdr:col>1</xdr:col><xdr:colOff>0</xdr:colOff><xdr:row>3</xdr:row><xdr:rowOff>63500</xdr:rowOff></xdr:from>"
    "<xdr:to><xdr:col>3</xdr:col><xdr:colOff>0</xdr:colOff><xdr:row>6</xdr:row><xdr:rowOff>0</xdr:rowOff></xdr:to>"
    "<xdr:sp macro=\"\" textlink=\"\"><xdr:nvSpPr><xdr:cNvPr id=\"9\" name=\"9 Flowchart: Decision\"/><xdr:cNvSpPr/></xdr:nvSpPr>"
    "<xdr:spPr><a:prstGeom prst=\"flowChartDecision\"><a:avLst/></a:prstGeom></xdr:spPr>"
    "<xdr:txBody><a:bodyPr/><a:lstStyle/><a:p><a:r><a:t>Le gusta el diseño</a:t></a:r></a:p><a:p><a:r><a:t>al cliente?</a:t></a:r></a:p></xdr:txBody>"
    "</xdr:sp><xdr:clientData/></xdr:twoCellAnchor>"
    "<xdr:twoCellAnchor><xdr:from><xdr:col>5</xdr:col><xdr:colOff>0</xdr:colOff><xdr:row>3</xdr:row><xdr:rowOff>0</xdr:rowOff></xdr:from>"
    "<xdr:to><xdr:col>6</xdr:col><xdr:colOff>0</xdr:colOff><xdr:row>5</xdr:row><xdr:rowOff>0</xdr:rowOff></xdr:to>"
    "<xdr:sp macro=\"\" textlink=\"\"><xdr:nvSpPr><xdr:cNvPr id=\"10\" name=\"10 Flowchart: Connector\"/><xdr:cNvSpPr/></xdr:nvSpPr>"
    "<xdr:spPr><a:prstGeom prst=\"flowChartConnector\"><a:avLst/></a:prstGeom></xdr:spPr>"
    "<xdr:txBody><a:bodyPr/><a:p><a:r><a:t>El diseño es aprobado</a:t></a:r></a:p></xdr:txBody></xdr:sp><xdr:clientData/></xdr:twoCellAnchor>"
    "<xdr:twoCellAnchor><xdr:from><xdr:col>3</xdr:col><xdr:colOff>0</xdr:colOff><xdr:row>4</xdr:row><xdr:rowOff>0</xdr:rowOff></xdr:from>"
    "<xdr:to><xdr:col>5</xdr:col><xdr:colOff>0</xdr:colOff><xdr:row>4</xdr:row><xdr:rowOff>0</xdr:rowOff></xdr:to>"
    "<xdr:cxnSp macro=\"\"><xdr:nvCxnSpPr><xdr:cNvPr id=\"18\" name=\"Conector recto de flecha 17\"/>"
    "<xdr:cNvCxnSpPr><a:stCxn id=\"9\" idx=\"3\"/><a:endCxn id=\"10\" idx=\"1\"/></xdr:cNvCxnSpPr></xdr:nvCxnSpPr>"
    "<xdr:spPr><a:xfrm><a:off x=\"1828800\" y=\"762000\"/><a:ext cx=\"1219200\" cy=\"0\"/></a:xfrm>"
    "<a:prstGeom prst=\"straightConnector1\"><a:avLst/></a:prstGeom><a:ln w=\"38100\"><a:tailEnd type=\"arrow\"/></a:ln></xdr:spPr>"
    "</xdr:cxnSp><xdr:clientData/></xdr:twoCellAnchor>"
    "<xdr:oneCellAnchor><xdr:from><xdr:col>0</xdr:col><xdr:colOff>0</xdr:colOff><xdr:row>10</xdr:row><xdr:rowOff>0</xdr:rowOff></xdr:from>"
    "<xdr:ext cx=\"1095375\" cy=\"1809750\"/>"
    "<xdr:pic><xdr:nvPicPr><xdr:cNvPr id=\"3\" name=\"Picture 2\"><a:hlinkClick r:id=\"rIdLink\"/></xdr:cNvPr><xdr:cNvPicPr/></xdr:nvPicPr>"
    "<xdr:blipFill><a:blip/></xdr:blipFill><xdr:spPr><a:prstGeom prst=\"rect\"><a:avLst/></a:prstGeom>"
    "<a:sp3d><a:bevelT w=\"63500\" h=\"25400\" prst=\"cross\"/><a:bevelB/></a:sp3d></xdr:spPr></xdr:pic><xdr:clientData/></xdr:oneCellAnchor>"
    "<xdr:absoluteAnchor><xdr:pos x=\"127000\" y=\"254000\"/><xdr:ext cx=\"635000\" cy=\"381000\"/>"
    "<xdr:grpSp><xdr:nvGrpSpPr><xdr:cNvPr id=\"20\" name=\"Grupo 19\"/><xdr:cNvGrpSpPr/></xdr:nvGrpSpPr><xdr:grpSpPr/>"
    "<xdr:sp><xdr:nvSpPr><xdr:cNvPr id=\"21\" name=\"CuadroTexto 20\"/><xdr:cNvSpPr txBox=\"1\"/></xdr:nvSpPr>"
    "<xdr:spPr><a:xfrm><a:off x=\"127000\" y=\"254000\"/><a:ext cx=\"317500\" cy=\"190500\"/></a:xfrm><a:prstGeom prst=\"rect\"/></xdr:spPr></xdr:sp>"
    "<xdr:sp><xdr:nvSpPr><xdr:cNvPr id=\"22\" name=\"Forma libre 21\"/><xdr:cNvSpPr/></xdr:nvSpPr>"
    "<xdr:spPr><a:custGeom/></xdr:spPr><xdr:style><a:lnRef idx=\"2\"/></xdr:style></xdr:sp>"
    "</xdr:grpSp><xdr:clientData/></xdr:absoluteAnchor>"
    "</xdr:wsDr>";

// Fixture whose first sheet carries the drawing in kDibujo: five top-level shapes, the fifth a
// group of two. Tests reach them by index in file order, by name, or through the ids in the XML
// (9, 10, 18, 3, 20), which are unrelated to the index. LibroNuevo::SetUp has to run first, since
// it creates the workbook and the sheet that the rest of the setup writes to.
class Dibujo : public LibroNuevo {
protected:
    void SetUp() override {
        LibroNuevo::SetUp();
        // Rows 1-3 are 20 points high; the rest keep 15.
        for (long r = 1; r <= 3; ++r) {
            // The heights go straight into the row's XML, ahead of the Indexar call that follows
            // the loop. They put the top of row 4 at 60 points instead of 45, so a position
            // computed from the default height alone fails the tests.
            auto f = hoja->CrearFila(r);
            f.append_attribute("ht") = 20;
            f.append_attribute("customHeight") = 1;
        }
        hoja->Indexar();
        // The sheet is new, so the drawing part is asked for first and its content is then
        // replaced whole. PonerXml also drops what the views kept of the old content.
        auto parte = *ParteDeDibujo(*hoja, true);
        PonerXml(*libro, parte, kDibujo);
        libro->Paquete().AgregarRelacion(parte, "http://schemas.openxmlformats.org/officeDocument/2006/relationships/hyperlink",
                                         "mailto:rh@empresa.com", true);
        // The link's id as written above.
        auto& rels = libro->Paquete().Xml(opc::Paquete::NombreDeRelaciones(parte));
        // The picture's hlinkClick refers to "rIdLink", so the relationship must carry that id for
        // the link to resolve. This takes the last child, which is right only while the
        // relationship just added is the last one in the part.
        rels.document_element().last_child().attribute("Id").set_value("rIdLink");
    }
};

// Checks what each anchor kind yields in points, then lookup, selection and deletion. Anchor rows
// and columns count from zero, and offsets are in EMU, 12700 to the point.
TEST_F(Dibujo, TiposNombresYPosiciones) {
    auto sh = hoja->Shapes();
    ASSERT_EQ(sh.Count(), 5);
    struct Caso {
        const char* nombre;
        long tipo, autoforma;
        double top, left, width, height;
    };
    // Worked from the XML: the first shape starts 63500 EMU (5 points) into row 4, so its top is
    // 65, and it ends at the top of row 7, so its height is 3 * 15 - 5 = 40. The picture's 1095375
    // EMU give a width of 86.25. The connector's own xfrm says y = 762000, which is 60 points, yet
    // 75 is expected: for a top-level shape the anchor decides, not the xfrm.
    const Caso casos[] = {
        {"9 Flowchart: Decision", msoAutoShape, 63, 60 + 5, 48, 96, 15 + 15 + 15 - 5 + 0},
        {"10 Flowchart: Connector", msoAutoShape, 73, 60, 240, 48, 30},
        {"Conector recto de flecha 17", msoAutoShape, msoShapeMixed, 75, 144, 96, 0},
        {"Picture 2", msoPicture, msoShapeRectangle, 60 + 7 * 15, 0, 86.25, 142.5},
        {"Grupo 19", msoGroup, msoShapeMixed, 20, 10, 50, 30},
    };
    for (long i = 1; i <= 5; ++i) {
        const auto& c = casos[i - 1];
        auto s = sh.Item(i);
        EXPECT_EQ(s.Name(), c.nombre);
        EXPECT_EQ(s.Type(), c.tipo) << c.nombre;
        EXPECT_EQ(s.AutoShapeType(), c.autoforma) << c.nombre;
        EXPECT_DOUBLE_EQ(s.Top(), c.top) << c.nombre;
        EXPECT_DOUBLE_EQ(s.Left(), c.left) << c.nombre;
        EXPECT_DOUBLE_EQ(s.Width(), c.width) << c.nombre;
        EXPECT_DOUBLE_EQ(s.Height(), c.height) << c.nombre;
    }
    // Names are matched without regard to case. The 3 is the id stored in the file, while the
    // picture's index is 4.
    EXPECT_EQ(sh.Item("PICTURE 2").Id(), 3);
    EXPECT_FALSE(app.FormaSeleccionada().has_value());
    sh.Item("Picture 2").Select();
    ASSERT_TRUE(app.FormaSeleccionada().has_value());
    EXPECT_DOUBLE_EQ(app.FormaSeleccionada()->Height(), 142.5);
    // Deleting the selected shape must also clear the application's selection, or it would go on
    // referring to a shape that is gone.
    sh.Item("Picture 2").Delete();
    EXPECT_FALSE(app.FormaSeleccionada().has_value());
    EXPECT_EQ(NumeroDeError([&] { sh.Item("Picture 9"); }), kErrorValorFueraDeRango);
    EXPECT_EQ(NumeroDeError([&] { sh.Item(6L); }), kErrorValorFueraDeRango);
    // The group has two members, so 3 is the first index past the end; group members raise the
    // same error as top-level shapes.
    EXPECT_EQ(NumeroDeError([&] { sh.Item("Grupo 19").GroupItems().Item(3); }), kErrorValorFueraDeRango);
}

// A shape a file leaves unnamed (as LibreOffice saves a connector drawn in
// it) is named after its kind and its id less one, and found by that name.
TEST_F(Dibujo, UnaFormaSinNombreSeLlamaPorSuClaseYSuId) {
    auto sh = hoja->Shapes();
    // An empty name stands for a missing one. The group's members are blanked separately because
    // the loop over the sheet's shapes doesn't descend into groups.
    for (long i = 1; i <= sh.Count(); ++i) sh.Item(i).Name("");
    auto grupo = sh.Item(5L).GroupItems();
    for (long i = 1; i <= grupo.Count(); ++i) grupo.Item(i).Name("");
    // The number is the id less one, not the position: ids 9, 10, 18, 3 and 20 give 8, 9, 17, 2
    // and 19. Both flowchart presets share one kind name, and the connector counts as an arrow
    // because its line has a tailEnd of type "arrow".
    const char* esperados[] = {"Diagrama de flujo 8", "Diagrama de flujo 9", "Conector recto de flecha 17", "Imagen 2",
                               "Grupo 19"};
    for (long i = 1; i <= 5; ++i) EXPECT_EQ(sh.Item(i).Name(), esperados[i - 1]);
    EXPECT_EQ(grupo.Item(1).Name(), "CuadroTexto 20");
    EXPECT_EQ(grupo.Item(2).Name(), "Forma 21");
    // Lookup has to compare against the computed name, since the stored one is empty, and it
    // ignores case here too.
    EXPECT_EQ(sh.Item("conector recto de flecha 17").Id(), 18);
    // Without its arrow head the connector is a plain straight one.
    auto ln = sh.Item(3L).Xml().child("xdr:spPr").child("a:ln");
    ln.remove_child("a:tailEnd");
    EXPECT_EQ(sh.Item(3L).Name(), "Conector recto 17");
    // An end element of type "none" draws no head, so its mere presence must not turn the
    // connector into an arrow.
    ln.append_child("a:headEnd").append_attribute("type") = "none";
    EXPECT_EQ(sh.Item(3L).Name(), "Conector recto 17");
}

// Covers what is resolved through references: connector ends through shape ids, the picture's link
// through the part's relationships, and a line width through the theme.
TEST_F(Dibujo, ConectoresTextosLineasYBiseles) {
    auto sh = hoja->Shapes();
    auto cx = sh.Item(3L);
    ASSERT_TRUE(cx.Connector());
    auto cf = cx.ConnectorFormat();
    EXPECT_TRUE(cf.BeginConnected());
    EXPECT_TRUE(cf.EndConnected());
    // stCxn and endCxn hold shape ids, 9 and 10, which lead to the shapes at index 1 and 2.
    EXPECT_EQ(cf.BeginConnectedShape().Name(), "9 Flowchart: Decision");
    EXPECT_EQ(cf.EndConnectedShape().Name(), "10 Flowchart: Connector");
    // The text spans two paragraphs, and they are joined by a carriage return, not a line feed.
    EXPECT_EQ(cf.BeginConnectedShape().TextFrame2().Text(), "Le gusta el diseño\ral cliente?");
    // The line's w is 38100 EMU, and 38100 / 12700 = 3 points.
    EXPECT_DOUBLE_EQ(cx.Line().Weight(), 3.0);
    EXPECT_EQ(NumeroDeError([&] { sh.Item(1L).ConnectorFormat(); }), kErrorValorFueraDeRango);

    auto pic = sh.Item("Picture 2");
    EXPECT_EQ(pic.ThreeD().BevelTopType(), msoBevelCross);
    EXPECT_EQ(pic.ThreeD().BevelBottomType(), msoBevelCircle);  // a bevel without a preset is round
    EXPECT_EQ(sh.Item(1L).ThreeD().BevelTopType(), msoBevelNone);
    EXPECT_EQ(pic.Hyperlink().Address(), "mailto:rh@empresa.com");
    // The link lives in the drawing, not in a cell, yet the sheet's collection lists it too and
    // leads back to its shape.
    EXPECT_EQ(hoja->Hyperlinks().Count(), 1);
    EXPECT_EQ(hoja->Hyperlinks().Item(1).Shape().Name(), "Picture 2");

    auto g = sh.Item("Grupo 19");
    ASSERT_EQ(g.GroupItems().Count(), 2);
    // Its geometry is a plain rectangle; the txBox="1" mark is what makes it a text box instead of
    // an autoshape. The next one is a freeform because it has custGeom in place of a preset.
    EXPECT_EQ(g.GroupItems().Item(1).Type(), msoTextBox);
    EXPECT_EQ(g.GroupItems().Item("forma libre 21").Type(), msoFreeform);
    // This shape has no a:ln of its own, only an lnRef with idx 2, so the width comes from the
    // second line style of the theme.
    EXPECT_DOUBLE_EQ(g.GroupItems().Item(2).Line().Weight(), 2.0);  // from the theme's line styles
    EXPECT_EQ(NumeroDeError([&] { pic.GroupItems(); }), 1004);
}

// Makes each kind of change through the model, saves, and checks the values on the reopened
// workbook, so a change kept only in memory fails.
TEST_F(Dibujo, CambiosSeGuardan) {
    auto sh = hoja->Shapes();
    auto pic = sh.Item("Picture 2");
    pic.ThreeD().BevelTopType(msoBevelAngle);
    pic.ThreeD().BevelBottomType(msoBevelNone);
    // Width and height are set one after the other and both must stay 85: setting the second must
    // not rescale the first to keep the picture's proportions.
    pic.Width(85.0);
    pic.Height(85.0);
    pic.Top(40.0);
    sh.Item(3L).Line().Weight(1.5);
    sh.Item(2L).Texto("Aprobado");
    // New shapes go after the existing five, so the connector is read back at index 6 and the oval
    // at index 7.
    auto nuevo = sh.AddConnector(msoConnectorStraight, 10, 10, 100, 50);
    nuevo.ConnectorFormat().BeginConnect(sh.Item(1L), 1);
    nuevo.ConnectorFormat().EndConnect(sh.Item(2L), 3);
    auto ovalo = sh.AddShape(msoShapeOval, 100, 100, 20, 10);
    Reabrir();
    // The collection is fetched again because Reabrir closed the workbook that the earlier shape
    // objects came from and pointed hoja at the reopened one.
    auto s2 = hoja->Shapes();
    ASSERT_EQ(s2.Count(), 7);
    auto p2 = s2.Item("Picture 2");
    EXPECT_EQ(p2.ThreeD().BevelTopType(), msoBevelAngle);
    EXPECT_EQ(p2.ThreeD().BevelBottomType(), msoBevelNone);
    EXPECT_DOUBLE_EQ(p2.Width(), 85.0);
    EXPECT_DOUBLE_EQ(p2.Height(), 85.0);
    EXPECT_DOUBLE_EQ(p2.Top(), 40.0);
    EXPECT_DOUBLE_EQ(s2.Item(3L).Line().Weight(), 1.5);
    EXPECT_EQ(s2.Item(2L).Texto(), "Aprobado");
    auto c6 = s2.Item(6L);
    // The expected number is built from the id read back, so the test doesn't depend on which id
    // the model assigned.
    EXPECT_EQ(c6.Name(), "Conector recto " + std::to_string(c6.Id() - 1));
    EXPECT_EQ(c6.ConnectorFormat().EndConnectedShape().Name(), "10 Flowchart: Connector");
    EXPECT_EQ(c6.ConnectorFormat().EndConnectionSite(), 3);
    auto o = s2.Item(7L);
    EXPECT_EQ(o.AutoShapeType(), msoShapeOval);
    EXPECT_DOUBLE_EQ(o.Top(), 100.0);
    EXPECT_DOUBLE_EQ(o.Left(), 100.0);
    (void)ovalo;
}

// The left edge of a column is the sum of the widths before it, however
// the sheet's <col> elements overlap, hide columns or leave widths out.
TEST_F(LibroNuevo, BordeIzquierdoDeColumnas) {
    struct Caso {
        const char* cols;
        const char* formato;  // attribute of sheetFormatPr set to 10 characters
        std::vector<double> bordes;  // left edge of columns 1, 2, ...
    };
    // Widths in characters become 7 pixels each, at 0.75 points: a defaultColWidth of 10 gives
    // 52.5. baseColWidth adds 5 pixels of padding, so 10 gives 75 pixels or 56.25 points. In the
    // last case column 2 takes 5 characters, 26.25 points, which puts column 3 at 48 + 26.25 =
    // 74.25, and the element whose min exceeds its max leaves these edges alone.
    const Caso casos[] = {
        {"", "", {0, 48, 96, 144}},
        {"", "defaultColWidth", {0, 52.5, 105}},
        {"", "baseColWidth", {0, 56.25, 112.5}},
        // Column 2 hidden, 3-4 wider; the later element over 3 does not count.
        {"<col min=\"2\" max=\"2\" hidden=\"1\"/><col min=\"3\" max=\"4\" width=\"20\"/><col min=\"3\" max=\"3\" width=\"2\"/>",
         "", {0, 48, 48, 153, 258, 306}},
        // An element without width gives way to the next one over the column.
        {"<col min=\"1\" max=\"3\" style=\"1\"/><col min=\"2\" max=\"2\" width=\"5\"/><col min=\"9\" max=\"5\" width=\"1\"/>",
         "", {0, 48, 74.25, 122.25, 170.25}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.cols) + " " + c.formato);
        auto raiz = hoja->Xml().document_element();
        // All cases run on one sheet, so the columns and format attributes of the previous case
        // are removed first.
        raiz.remove_child("cols");
        auto fmt = HijoEnOrden(raiz, "sheetFormatPr", OrdenHoja());
        fmt.remove_attributes();
        if (*c.formato) fmt.append_attribute(c.formato) = 10;
        if (*c.cols) {
            pugi::xml_document cols;
            ASSERT_TRUE(cols.load_string((std::string("<cols>") + c.cols + "</cols>").c_str()));
            // The schema wants cols ahead of sheetData, hence the insertion before it. The node is
            // copied because the parsed document ends with this block.
            raiz.insert_copy_before(cols.first_child(), raiz.child("sheetData"));
        }
        // The running sum checks LeftDeColumna against AnchoDeColumna as well as against the
        // table, so the two can't drift apart; a hidden column has to add zero.
        double suma = 0;
        for (std::size_t i = 0; i < c.bordes.size(); ++i) {
            long col = static_cast<long>(i) + 1;
            EXPECT_DOUBLE_EQ(hoja->LeftDeColumna(col), c.bordes[i]) << "columna " << col;
            EXPECT_DOUBLE_EQ(hoja->LeftDeColumna(col), suma) << "columna " << col;
            suma += hoja->AnchoDeColumna(col);
        }
    }
}

TEST_F(LibroNuevo, AgruparImagenes) {
    // The length is given explicitly because the data contains zero bytes; without it the string
    // would end at the first one.
    std::string png("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\0\x40\0\0\0\x20\x08\x06\0\0\0", 29);
    std::ofstream(carpeta / "a.png", std::ios::binary) << png;
    auto a = hoja->Shapes().AddPicture(carpeta / "a.png", 0, 0);
    auto b = hoja->Shapes().AddPicture(carpeta / "a.png", 100, 50, 30, 30);
    EXPECT_EQ(a.Type(), msoPicture);
    // Grouping replaces both pictures with a single top-level shape. Its box is the union of
    // theirs: the second picture reaches 100 + 30 = 130 across and 50 + 30 = 80 down, which are
    // the sizes expected after reopening.
    auto g = hoja->Shapes().Group({a.Name(), b.Name()});
    EXPECT_EQ(hoja->Shapes().Count(), 1);
    Reabrir();
    auto g2 = hoja->Shapes().Item(1L);
    EXPECT_EQ(g2.Type(), msoGroup);
    EXPECT_EQ(g2.GroupItems().Count(), 2);
    EXPECT_DOUBLE_EQ(g2.Width(), 130.0);
    EXPECT_DOUBLE_EQ(g2.Height(), 80.0);
    EXPECT_EQ(g2.GroupItems().Item(2).Type(), msoPicture);
    // A group needs more than one shape, so a single name is refused.
    EXPECT_EQ(NumeroDeError([&] { hoja->Shapes().Group({g2.Name()}); }), 1004);
    (void)g;
}

}  // namespace

namespace {

// A hostile drawing: groups nested very deep, inside alternate content.
TEST_F(LibroNuevo, GruposMuyAnidadosNoAgotanLaPila) {
    // Deep enough that code descending one call per level would run out of stack. Parsing,
    // counting, the hyperlink search and the choice of a new id all meet this depth.
    constexpr int kNiveles = 100000;
    std::string x = "<xdr:wsDr xmlns:xdr=\"http://schemas.openxmlformats.org/drawingml/2006/spreadsheetDrawing\" "
                    "xmlns:a=\"http://schemas.openxmlformats.org/drawingml/2006/main\" "
                    "xmlns:mc=\"http://schemas.openxmlformats.org/markup-compatibility/2006\">"
                    "<mc:AlternateContent><mc:Choice Requires=\"a\"><xdr:absoluteAnchor><xdr:pos x=\"0\" y=\"0\"/><xdr:ext cx=\"1\" cy=\"1\"/>";
    // Each level adds under 90 characters, opening and closing tags together, so one reservation
    // covers the whole text.
    x.reserve(x.size() + kNiveles * 120);
    for (int i = 0; i < kNiveles; ++i) x += "<xdr:grpSp><xdr:nvGrpSpPr><xdr:cNvPr id=\"" + std::to_string(i + 1) + "\" name=\"g\"/></xdr:nvGrpSpPr>";
    for (int i = 0; i < kNiveles; ++i) x += "</xdr:grpSp>";
    x += "<xdr:clientData/></xdr:absoluteAnchor></mc:Choice></mc:AlternateContent></xdr:wsDr>";
    PonerXml(*libro, *ParteDeDibujo(*hoja, true), x);
    // Only the outermost group counts as a shape of the sheet, and it must be found through the
    // AlternateContent and Choice wrappers.
    EXPECT_EQ(hoja->Shapes().Count(), 1);
    EXPECT_EQ(hoja->Shapes().Item(1L).Type(), msoGroup);
    EXPECT_EQ(hoja->Hyperlinks().Count(), 0);  // walks every member
    auto s = hoja->Shapes().AddShape(msoShapeOval, 0, 0, 10, 10);
    // Ids run from 1 at the outermost group to kNiveles at the innermost. The new shape gets the
    // next one, so the search for a free id has to take in the deepest member or it could hand out
    // a duplicate.
    EXPECT_EQ(s.Id(), kNiveles + 1);
}

}  // namespace
