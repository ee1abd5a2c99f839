// A workbook written by hand as an editor saves it, with a table, notes,
// a picture, an embedded chart and a chart sheet: what the model reads
// survives saving, and what it does not understand is written back as it was.
#include "comun.hpp"
#include "office/opc/zip_de_prueba.hpp"
#include "office/sheet/esquema_xml.hpp"
#include "office/sheet/textos.hpp"

using namespace tervoxa;
using namespace tervoxa::hoja;
using namespace tervoxa::prueba;

namespace {

// Builds a complete workbook package in memory and checks that reading it is stable and tolerant.
// LibroCompleto joins the XML parts, using Rels for the relationship parts and Grafico for the two
// charts, and returns the zipped bytes. The first test writes them to disk, summarises the model
// with Lectura, saves under another name and expects the same summary from the copy. The second
// opens the same bytes again and again, removes one element each time and runs LeerTodo, where
// only ErrorDeEjecucion may appear. The relationship ids, cell references and sizes in the parts
// depend on one another, and Lectura's expected text depends on them, so they must change
// together.
const char* kNsP = "http://schemas.openxmlformats.org/package/2006/relationships";
// Ends in a slash so that Rels can append a short type name to it.
const char* kR = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/";

// Each tuple holds an id, a type and a target. A type without "://" is completed with kR, so
// "chart" becomes the full relationship type. A target starting with "mailto:" is marked External,
// since it names no part of the package. The texts are inserted without XML escaping, so callers
// must pass none that need it.
std::string Rels(const std::vector<std::tuple<std::string, std::string, std::string>>& v) {
    std::string s = std::string("<Relationships xmlns=\"") + kNsP + "\">";
    for (auto& [id, tipo, destino] : v) {
        s += "<Relationship Id=\"" + id + "\" Type=\"" + (tipo.find("://") == std::string::npos ? kR + tipo : tipo) +
             "\" Target=\"" + destino + "\"" + (destino.rfind("mailto:", 0) == 0 ? " TargetMode=\"External\"" : "") + "/>";
    }
    return s + "</Relationships>";
}

// tipo is the element name of the plot and is used for both the opening and the closing tag. extra
// goes inside the series, before its categories, and carries the explosion settings. The manual
// layout and the extension holding "marca" are there for the round-trip test, which looks for them
// after saving. The caches repeat the contents of Datos!A2:B4.
std::string Grafico(const char* tipo, const char* extra) {
    return std::string("<c:chartSpace xmlns:c=\"http://schemas.openxmlformats.org/drawingml/2006/chart\" "
                       "xmlns:a=\"http://schemas.openxmlformats.org/drawingml/2006/main\"><c:style val=\"26\"/><c:chart>"
                       "<c:title><c:tx><c:rich><a:bodyPr/><a:p><a:r><a:t>Título</a:t></a:r></a:p></c:rich></c:tx></c:title>"
                       "<c:plotArea><c:layout><c:manualLayout><c:x val=\"0.1\"/></c:manualLayout></c:layout><c:") +
           tipo + "><c:varyColors val=\"1\"/><c:ser><c:idx val=\"0\"/><c:order val=\"0\"/>" + extra +
           "<c:cat><c:strRef><c:f>Datos!$A$2:$A$4</c:f><c:strCache><c:ptCount val=\"3\"/>"
           "<c:pt idx=\"0\"><c:v>a</c:v></c:pt><c:pt idx=\"1\"><c:v>b</c:v></c:pt><c:pt idx=\"2\"><c:v>c</c:v></c:pt></c:strCache></c:strRef></c:cat>"
           "<c:val><c:numRef><c:f>Datos!$B$2:$B$4</c:f><c:numCache><c:ptCount val=\"3\"/><c:pt idx=\"0\"><c:v>1</c:v></c:pt>"
           "<c:pt idx=\"1\"><c:v>2</c:v></c:pt><c:pt idx=\"2\"><c:v>3</c:v></c:pt></c:numCache></c:numRef></c:val></c:ser>"
           "<c:holeSize val=\"40\"/></c:" + tipo + "></c:plotArea><c:legend><c:legendPos val=\"b\"/></c:legend></c:chart>"
           "<c:extLst><c:ext uri=\"{desconocida}\"><marca xmlns=\"urn:prueba\">se conserva</marca></c:ext></c:extLst></c:chartSpace>";
}

// Relationship ids are local to the part that uses them: rId1 is the table in the worksheet, the
// picture in drawing1 and the chart in drawing2. An id changed in one of the XML texts must change
// in the matching Rels call at the end.
std::string LibroCompleto() {
    const std::string ns = "xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
                           "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\"";
    // Pictures, VML and relationship parts get their type from the extension. Parts with an
    // Override have a specific one, and customXml/item1.xml falls back to plain application/xml.
    std::string tipos =
        "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
        "<Default Extension=\"rels\" ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
        "<Default Extension=\"xml\" ContentType=\"application/xml\"/><Default Extension=\"png\" ContentType=\"image/png\"/>"
        "<Default Extension=\"vml\" ContentType=\"application/vnd.openxmlformats-officedocument.vmlDrawing\"/>"
        "<Override PartName=\"/xl/workbook.xml\" ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml\"/>"
        "<Override PartName=\"/xl/worksheets/sheet1.xml\" ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml\"/>"
        "<Override PartName=\"/xl/chartsheets/sheet1.xml\" ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.chartsheet+xml\"/>"
        "<Override PartName=\"/xl/tables/table1.xml\" ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.table+xml\"/>"
        "<Override PartName=\"/xl/comments1.xml\" ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.comments+xml\"/>"
        "<Override PartName=\"/xl/drawings/drawing1.xml\" ContentType=\"application/vnd.openxmlformats-officedocument.drawing+xml\"/>"
        "<Override PartName=\"/xl/drawings/drawing2.xml\" ContentType=\"application/vnd.openxmlformats-officedocument.drawing+xml\"/>"
        "<Override PartName=\"/xl/charts/chart1.xml\" ContentType=\"application/vnd.openxmlformats-officedocument.drawingml.chart+xml\"/>"
        "<Override PartName=\"/xl/charts/chart2.xml\" ContentType=\"application/vnd.openxmlformats-officedocument.drawingml.chart+xml\"/>"
        "</Types>";
    // Both sheets are declared alike; what makes the second a chart sheet is the type of its
    // relationship, rId2.
    std::string libro = "<workbook " + ns + "><sheets><sheet name=\"Datos\" sheetId=\"1\" r:id=\"rId1\"/>"
                        "<sheet name=\"Objetivo\" sheetId=\"2\" r:id=\"rId2\"/></sheets></workbook>";
    // Texts are stored inline in the cells, so the package needs no shared strings part. The sheet
    // names its drawing, VML and table by id, but not the comments part, which is reachable only
    // through relationship rId4.
    std::string hoja = "<worksheet " + ns + "><sheetData><row r=\"1\"><c r=\"A1\" t=\"inlineStr\"><is><t>Letra</t></is></c>"
                       "<c r=\"B1\" t=\"inlineStr\"><is><t>Valor</t></is></c></row>"
                       "<row r=\"2\"><c r=\"A2\" t=\"inlineStr\"><is><t>a</t></is></c><c r=\"B2\"><v>1</v></c></row>"
                       "<row r=\"3\"><c r=\"A3\" t=\"inlineStr\"><is><t>b</t></is></c><c r=\"B3\"><v>2</v></c></row>"
                       "<row r=\"4\"><c r=\"A4\" t=\"inlineStr\"><is><t>c</t></is></c><c r=\"B4\"><v>3</v></c></row></sheetData>"
                       "<drawing r:id=\"rId2\"/><legacyDrawing r:id=\"rId3\"/><tableParts count=\"1\"><tablePart r:id=\"rId1\"/></tableParts></worksheet>";
    // name and displayName differ on purpose of the check: Lectura finds the table as "alumnos"
    // and expects ALUMNOS, so the model has to use displayName. The ref includes the header row,
    // which leaves A2:B4 as the body.
    std::string tabla = "<table xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" id=\"3\" name=\"Tabla3\" "
                        "displayName=\"ALUMNOS\" ref=\"A1:B4\"><autoFilter ref=\"A1:B4\"/><tableColumns count=\"2\">"
                        "<tableColumn id=\"1\" name=\"Letra\"/><tableColumn id=\"2\" name=\"Valor\"/></tableColumns>"
                        "<tableStyleInfo name=\"TableStyleMedium2\" showFirstColumn=\"0\" showLastColumn=\"0\" showRowStripes=\"1\" showColumnStripes=\"0\"/></table>";
    // The note's text is split into two runs that must be read as one, "Ana:" followed by a line
    // break and "Revisar". authorId 0 points to the first author in the list.
    std::string notas = "<comments xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"><authors><author>Ana</author></authors>"
                        "<commentList><comment ref=\"D2\" authorId=\"0\"><text><r><rPr><b/></rPr><t>Ana:</t></r><r><t>\nRevisar</t></r></text></comment>"
                        "</commentList></comments>";
    // Row and Column count from 0, so 1 and 3 mean D2, the cell of the note above. The x:Visible
    // element is what makes the note read as visible.
    std::string vml = "<xml xmlns:v=\"urn:schemas-microsoft-com:vml\" xmlns:o=\"urn:schemas-microsoft-com:office:office\" "
                      "xmlns:x=\"urn:schemas-microsoft-com:office:excel\"><v:shape id=\"_x0000_s1025\" style=\"visibility:visible\">"
                      "<x:ClientData ObjectType=\"Note\"><x:Visible/><x:Row>1</x:Row><x:Column>3</x:Column></x:ClientData></v:shape></xml>";
    // The picture's size is in EMU, 12700 to the point: 533400 / 12700 = 42 and 781050 / 12700 =
    // 61.5, the size Lectura expects. The chart frame has a zero extent of its own and takes its
    // place from the two anchor cells. The ids here are resolved by drawing1's relationships: rId1
    // the image, rId2 the link, rId3 the chart.
    std::string dibujo1 =
        "<xdr:wsDr xmlns:xdr=\"http://schemas.openxmlformats.org/drawingml/2006/spreadsheetDrawing\" "
        "xmlns:a=\"http://schemas.openxmlformats.org/drawingml/2006/main\" xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\">"
        "<xdr:oneCellAnchor><xdr:from><xdr:col>4</xdr:col><xdr:colOff>0</xdr:colOff><xdr:row>1</xdr:row><xdr:rowOff>0</xdr:rowOff></xdr:from>"
        "<xdr:ext cx=\"533400\" cy=\"781050\"/><xdr:pic><xdr:nvPicPr><xdr:cNvPr id=\"2\" name=\"Picture 2\"><a:hlinkClick r:id=\"rId2\"/></xdr:cNvPr><xdr:cNvPicPr/></xdr:nvPicPr>"
        "<xdr:blipFill><a:blip r:embed=\"rId1\"/></xdr:blipFill><xdr:spPr><a:prstGeom prst=\"rect\"/></xdr:spPr></xdr:pic><xdr:clientData/></xdr:oneCellAnchor>"
        "<xdr:twoCellAnchor><xdr:from><xdr:col>6</xdr:col><xdr:colOff>0</xdr:colOff><xdr:row>1</xdr:row><xdr:rowOff>0</xdr:rowOff></xdr:from>"
        "<xdr:to><xdr:col>12</xdr:col><xdr:colOff>0</xdr:colOff><xdr:row>15</xdr:row><xdr:rowOff>0</xdr:rowOff></xdr:to>"
        "<xdr:graphicFrame macro=\"\"><xdr:nvGraphicFramePr><xdr:cNvPr id=\"3\" name=\"Gráfico 2\"/><xdr:cNvGraphicFramePr/></xdr:nvGraphicFramePr>"
        "<xdr:xfrm><a:off x=\"0\" y=\"0\"/><a:ext cx=\"0\" cy=\"0\"/></xdr:xfrm><a:graphic><a:graphicData uri=\"http://schemas.openxmlformats.org/drawingml/2006/chart\">"
        "<c:chart xmlns:c=\"http://schemas.openxmlformats.org/drawingml/2006/chart\" r:id=\"rId3\"/></a:graphicData></a:graphic></xdr:graphicFrame>"
        "<xdr:clientData/></xdr:twoCellAnchor></xdr:wsDr>";
    // The chart sheet's drawing has no cells to hang from, so it uses an absolute anchor with a
    // fixed position and size.
    std::string dibujo2 =
        "<xdr:wsDr xmlns:xdr=\"http://schemas.openxmlformats.org/drawingml/2006/spreadsheetDrawing\" "
        "xmlns:a=\"http://schemas.openxmlformats.org/drawingml/2006/main\" xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\">"
        "<xdr:absoluteAnchor><xdr:pos x=\"0\" y=\"0\"/><xdr:ext cx=\"8666049\" cy=\"6293304\"/><xdr:graphicFrame macro=\"\">"
        "<xdr:nvGraphicFramePr><xdr:cNvPr id=\"2\" name=\"Gráfico 1\"/><xdr:cNvGraphicFramePr/></xdr:nvGraphicFramePr>"
        "<xdr:xfrm><a:off x=\"0\" y=\"0\"/><a:ext cx=\"0\" cy=\"0\"/></xdr:xfrm><a:graphic><a:graphicData uri=\"http://schemas.openxmlformats.org/drawingml/2006/chart\">"
        "<c:chart xmlns:c=\"http://schemas.openxmlformats.org/drawingml/2006/chart\" r:id=\"rId1\"/></a:graphicData></a:graphic></xdr:graphicFrame>"
        "<xdr:clientData/></xdr:absoluteAnchor></xdr:wsDr>";
    // A chart sheet has no cell data, only the drawing through which its chart is found.
    std::string hojaGrafico = "<chartsheet " + ns + "><sheetPr/><sheetViews><sheetView workbookViewId=\"0\"/></sheetViews><drawing r:id=\"rId1\"/></chartsheet>";
    // The length is passed explicitly because the text contains zero bytes, at the first of which
    // the constructor would otherwise stop. 48 is the exact number of bytes, checked again after
    // saving. The header gives 42 by 61 pixels, so a height of 61.5 can only come from the
    // drawing.
    std::string png("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\0\x2a\0\0\0\x3d\x08\x06\0\0\0 resto de la imagen", 48);
    // Relationship targets are relative to the folder of the part that owns them:
    // "../tables/table1.xml" seen from xl/worksheets is xl/tables/table1.xml. No relationship
    // leads to customXml/item1.xml, which makes it the test of whether unreferenced parts survive.
    return ZipCrudo({{"[Content_Types].xml", tipos},
                     {"_rels/.rels", Rels({{"rId1", "officeDocument", "xl/workbook.xml"}})},
                     {"xl/workbook.xml", libro},
                     {"xl/_rels/workbook.xml.rels", Rels({{"rId1", "worksheet", "worksheets/sheet1.xml"}, {"rId2", "chartsheet", "chartsheets/sheet1.xml"}})},
                     {"xl/worksheets/sheet1.xml", hoja},
                     {"xl/worksheets/_rels/sheet1.xml.rels",
                      Rels({{"rId1", "table", "../tables/table1.xml"}, {"rId2", "drawing", "../drawings/drawing1.xml"},
                            {"rId3", "vmlDrawing", "../drawings/vmlDrawing1.vml"}, {"rId4", "comments", "../comments1.xml"}})},
                     {"xl/tables/table1.xml", tabla},
                     {"xl/comments1.xml", notas},
                     {"xl/drawings/vmlDrawing1.vml", vml},
                     {"xl/drawings/drawing1.xml", dibujo1},
                     {"xl/drawings/_rels/drawing1.xml.rels",
                      Rels({{"rId1", "image", "../media/image1.png"}, {"rId2", "hyperlink", "mailto:rh@empresa.com"}, {"rId3", "chart", "../charts/chart1.xml"}})},
                     {"xl/media/image1.png", png},
                     {"xl/charts/chart1.xml", Grafico("pieChart", "<c:explosion val=\"15\"/>")},
                     {"xl/chartsheets/sheet1.xml", hojaGrafico},
                     {"xl/chartsheets/_rels/sheet1.xml.rels", Rels({{"rId1", "drawing", "../drawings/drawing2.xml"}})},
                     {"xl/drawings/drawing2.xml", dibujo2},
                     {"xl/drawings/_rels/drawing2.xml.rels", Rels({{"rId1", "chart", "../charts/chart2.xml"}})},
                     {"xl/charts/chart2.xml", Grafico("doughnutChart", "<c:dPt><c:idx val=\"1\"/><c:explosion val=\"20\"/></c:dPt>")},
                     {"customXml/item1.xml", "<datos>sin dueño</datos>"}});
}

// Everything the model reads from the workbook, as one text to compare.
std::string Lectura(Workbook& l) {
    auto& h = l.Worksheets().Item("Datos");
    std::string r;
    // The lower-case name, like "objetivo" further down, also checks that lookup ignores case.
    auto t = h.ListObjects().Item("alumnos");
    r += t.Name() + "|" + t.Range().Address() + "|" + t.DataBodyRange().Address() + "|" + t.TableStyle() + "\n";
    // A cell may have no note, so the result is tested before use and a lost note shows up as "sin
    // nota" in the comparison.
    auto c = h.Range("D2").Comment();
    r += (c ? c->Text() + "|" + c->Author() + "|" + (c->Visible() ? "visible" : "oculto") : "sin nota") + "\n";
    auto sh = h.Shapes();
    // The count covers both the picture and the chart frame, hence 2; the picture comes first, as
    // in the drawing.
    r += std::to_string(sh.Count()) + "|" + sh.Item(1L).Name() + "|" + Num(sh.Item(1L).Width()) + "x" + Num(sh.Item(1L).Height()) +
         "|" + sh.Item(1L).Hyperlink().Address() + "\n";
    auto g = h.ChartObjects().Item(1L).Chart();
    r += std::to_string(g.ChartType()) + "|" + std::to_string(g.ChartStyle()) + "|" + g.ChartTitle().Text() + "|" +
         std::to_string(g.Legend().LegendEntries().Count()) + "\n";
    auto cs = l.Charts().Item("objetivo");
    // Point 2 is written before point 1. The file explodes idx 1, which counts from 0, so the
    // expected text reads 20 and then 0.
    r += std::to_string(cs.ChartType()) + "|" + std::to_string(cs.SeriesCollection(1).Points().Item(2).Explosion()) + "|" +
         std::to_string(cs.SeriesCollection(1).Points().Item(1).Explosion()) + "\n";
    return r;
}

TEST(IdaYVuelta, LoQueElModeloLeeSobreviveAGuardar) {
    Carpeta carpeta;
    auto ruta = carpeta / "entrada.xlsx";
    {
        // The stream is a temporary that closes at the end of this statement, so the file is
        // complete before Open reads it. Binary mode keeps the zip bytes free of line-end
        // translation.
        std::ofstream(ruta, std::ios::binary) << LibroCompleto();
    }
    Application app;
    auto& l = app.Workbooks().Open(ruta);
    const std::string antes = Lectura(l);
    // The first reading is compared with literal text, because two equally wrong readings would
    // also match each other. 69 is xlPieExploded, which follows from the explosion on the whole
    // series, and -4120 is xlDoughnut, kept although one point is pulled out.
    EXPECT_EQ(antes,
              "ALUMNOS|$A$1:$B$4|$A$2:$B$4|TableStyleMedium2\n"
              "Ana:\nRevisar|Ana|visible\n"
              "2|Picture 2|42x61.5|mailto:rh@empresa.com\n"
              "69|26|Título|3\n"
              "-4120|20|0\n");
    auto salida = carpeta / "salida.xlsx";
    l.SaveAs(salida);
    // Closed without saving again; l must not be used after this, and antes is a separate string
    // that outlives it.
    l.Close(Variant(false));
    auto& l2 = app.Workbooks().Open(salida);
    EXPECT_EQ(Lectura(l2), antes);
    // From here the checks go below the model to the package itself, since Lectura cannot show
    // content that the model does not interpret.
    auto& p = l2.Paquete();
    // What no view understood is written back unchanged.
    EXPECT_EQ(p.Bytes("/customXml/item1.xml"), "<datos>sin dueño</datos>");
    EXPECT_EQ(p.Bytes("/xl/media/image1.png").size(), 48u);
    auto chart = p.Xml("/xl/charts/chart1.xml").document_element();
    EXPECT_STREQ(BuscarL(chart, "marca").text().get(), "se conserva");
    // The search is by name without prefix: the element is written as c:manualLayout.
    EXPECT_TRUE(BuscarL(chart, "manualLayout"));
}

// Every reader over every object, each failure allowed only as a model error.
void LeerTodo(Workbook& l) {
    // Swallows the model's own error and lets any other exception through to the test. Calls are
    // nested so that a failure skips only the rest of its own block: a table whose body range
    // cannot be read still has its header range tried.
    auto intento = [](const std::function<void()>& f) {
        try {
            f();
        } catch (const ErrorDeEjecucion&) {
        }
    };
    for (auto& h : l.ListaDeHojas()) {
        Worksheet& w = *h;
        // For a chart sheet only the chart type is read, and the readers for cells and shapes are
        // passed over.
        if (w.EsHojaDeGrafico()) {
            intento([&] { w.Chart().ChartType(); });
            continue;
        }
        intento([&] {
            auto t = w.ListObjects();
            // The model's collections count from 1, so the loops run up to and including Count().
            for (long i = 1; i <= t.Count(); ++i) {
                auto x = t.Item(i);
                intento([&] { x.Name(); x.Range(); x.TableStyle(); x.ShowTotals(); });
                intento([&] { x.DataBodyRange(); });
                intento([&] { x.HeaderRowRange(); });
            }
        });
        intento([&] {
            auto c = w.Comments();
            for (long i = 1; i <= c.Count(); ++i) {
                intento([&] { c.Item(i).Text(); });
                intento([&] { c.Item(i).Author(); });
                intento([&] { c.Item(i).Visible(); });
            }
        });
        intento([&] {
            auto hs = w.Hyperlinks();
            for (long i = 1; i <= hs.Count(); ++i) intento([&] { hs.Item(i).Address(); });
        });
        intento([&] {
            // Every shape goes through every reader, whatever its kind, so errors are expected
            // here even in an undamaged file, for instance when a picture is asked for its chart.
            for (auto& s : w.Shapes().Todas()) {
                intento([&] { s.Name(); s.Type(); s.AutoShapeType(); s.Top(); s.Left(); s.Width(); s.Height(); });
                intento([&] { s.Line().Weight(); s.ThreeD().BevelTopType(); s.Texto(); });
                intento([&] { s.ConnectorFormat().BeginConnectedShape(); });
                intento([&] { s.Hyperlink().Address(); });
                intento([&] { s.GroupItems().Count(); });
                // If the shape yields no chart, all the readings inside are skipped; once there is
                // one, title, legend, series and axes are tried independently.
                intento([&] {
                    auto g = s.Chart();
                    intento([&] { g.ChartType(); g.ChartStyle(); });
                    intento([&] { g.ChartTitle().Text(); });
                    intento([&] { g.Legend().LegendEntries().Count(); });
                    intento([&] {
                        auto se = g.SeriesCollection(1);
                        se.XValues();
                        se.Name();
                        auto p = se.Points();
                        for (long k = 1; k <= p.Count(); ++k) p.Item(k).Explosion();
                    });
                    // Pie charts have no axes and answer with a model error, which counts as a
                    // correct result.
                    intento([&] { g.Axes(xlCategory).ReversePlotOrder(); });
                    intento([&] { g.Axes(xlValue).TickLabels().NumberFormat(); });
                });
            }
        });
    }
}

// One element at a time taken out of each part the views read: the model
// reports damage with its own errors, never with a crash or a foreign exception.
TEST(IdaYVuelta, PartesDanadasSoloDanErroresDelModelo) {
    // Built once and opened afresh for each removal, so the damage never accumulates.
    const std::string base = LibroCompleto();
    for (const char* parte : {"/xl/charts/chart1.xml", "/xl/charts/chart2.xml", "/xl/drawings/drawing1.xml",
                              "/xl/drawings/drawing2.xml", "/xl/comments1.xml", "/xl/tables/table1.xml",
                              "/xl/drawings/vmlDrawing1.vml"}) {
        long total = 0;
        {
            Application app;
            // The content is passed as the second argument; nothing in this test writes a file at
            // that path.
            auto& l = app.Workbooks().Open("/tmp/danado.xlsx", base);
            // The query selects the descendants of the root at any depth but not the root, which
            // is therefore never removed. For comments1.xml that makes 11 elements and so 11
            // rounds.
            for (auto n : l.Paquete().Xml(parte).document_element().select_nodes(".//*")) {
                (void)n;
                ++total;
            }
        }
        // Each round needs a newly opened workbook: the index identifies the same element only
        // while the tree is whole, and views may not be left over from the round before.
        for (long i = 0; i < total; ++i) {
            Application app;
            auto& l = app.Workbooks().Open("/tmp/danado.xlsx", base);
            auto nodos = l.Paquete().Xml(parte).document_element().select_nodes(".//*");
            auto n = nodos[static_cast<std::size_t>(i)].node();
            // Removing a node takes its whole subtree with it, so early rounds may drop large
            // pieces and later ones a single leaf. LeerTodo has to see this change, so the edit is
            // made on the package's own tree.
            n.parent().remove_child(n);
            // The inner catch covers model errors raised outside the guarded blocks of LeerTodo,
            // such as while listing the sheets. Any other exception fails the expectation, and the
            // message gives the part and the index needed to repeat that round.
            EXPECT_NO_THROW(
                try { LeerTodo(l); } catch (const ErrorDeEjecucion&) {})
                << parte << " sin el elemento " << i;
        }
    }
}

}  // namespace
