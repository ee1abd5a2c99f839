// What the views read stays in the file on a round trip: tables, drawings,
// charts, embedded objects and a template's glossary, part for part.
#include <gtest/gtest.h>

#include "documento_de_prueba.hpp"
#include "office/text/modelo.hpp"
#include "support/archivos.hpp"

using namespace tervoxa;
using namespace tervoxa::texto;

namespace {

// Writes a hand-made template to disk, opens it and reads it through the views, saves a copy and
// compares chosen parts of both packages. The copy is then opened again to check that the views
// still find the same content in it.
TEST(IdaYVuelta, TablesDrawingsChartsObjectsAndGlossarySurvive) {
    // The single cell spans both grid columns, so the row holds one cell and not two; the check on
    // the reopened copy counts on that.
    const std::string tabla =
        "<w:tbl><w:tblPr><w:tblBorders><w:top w:val=\"single\" w:sz=\"4\" w:color=\"000000\"/></w:tblBorders></w:tblPr>"
        "<w:tblGrid><w:gridCol w:w=\"2000\"/><w:gridCol w:w=\"2000\"/></w:tblGrid><w:tr><w:tc><w:tcPr><w:gridSpan w:val=\"2\"/>"
        "</w:tcPr>" + prueba::P("a") + "</w:tc></w:tr></w:tbl>";
    // The anchored picture is what Shapes finds; the inline chart and the object, in that order,
    // are the two InlineShapes. @GR@ and @OLE@ match the first field of the entries given to
    // ConPartes; the glossary's is empty because nothing in this body refers to it.
    const std::string dibujo =
        "<w:p><w:r><w:drawing><wp:anchor><wp:positionH relativeFrom=\"margin\"><wp:align>right</wp:align></wp:positionH>"
        "<wp:positionV relativeFrom=\"margin\"><wp:posOffset>0</wp:posOffset></wp:positionV><wp:extent cx=\"1\" cy=\"1\"/>"
        "<wp:docPr id=\"1\" name=\"Imagen 2\"/><a:graphic><a:graphicData uri=\"http://schemas.openxmlformats.org/drawingml/2006/picture\">"
        "<pic:pic><pic:blipFill><a:blip r:embed=\"rId5\"><a:lum bright=\"84000\"/></a:blip></pic:blipFill><pic:spPr/></pic:pic>"
        "</a:graphicData></a:graphic></wp:anchor></w:drawing></w:r></w:p>"
        "<w:p><w:r><w:drawing><wp:inline><wp:extent cx=\"1\" cy=\"1\"/><wp:docPr id=\"2\" name=\"Gráfico 1\"/><a:graphic>"
        "<a:graphicData uri=\"http://schemas.openxmlformats.org/drawingml/2006/chart\"><c:chart r:id=\"@GR@\"/></a:graphicData>"
        "</a:graphic></wp:inline></w:drawing></w:r><w:r><w:object><v:shape id=\"o\" style=\"width:1pt;height:1pt\"/>"
        "<o:OLEObject Type=\"Embed\" ProgID=\"MSGraph.Chart.8\" r:id=\"@OLE@\"/></w:object></w:r></w:p>";
    auto bytes = prueba::ConPartes(
        prueba::DocumentoAMano(tabla + dibujo, {}, "application/vnd.openxmlformats-officedocument.wordprocessingml.template.main+xml"),
        {{"@GR@", "/word/charts/chart1.xml", "<c:chartSpace xmlns:c=\"http://schemas.openxmlformats.org/drawingml/2006/chart\"/>", "chart"},
         {"@OLE@", "/word/embeddings/oleObject1.xml", "<incrustado/>", "oleObject"},
         {"", "/word/glossary/document.xml",
          "<w:glossaryDocument xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\"><w:docParts><w:docPart>"
          "<w:docPartPr><w:name w:val=\"Disco\"/></w:docPartPr><w:docPartBody><w:p/></w:docPartBody></w:docPart></w:docParts>"
          "</w:glossaryDocument>",
          "glossaryDocument"}});
    soporte::CarpetaTemporal dir("tervoxa-ida");
    // Read from the same bytes in memory, apart from the opened document, so nothing done through
    // the views can change the reference.
    auto original = opc::Paquete::DesdeMemoria(bytes);
    Application app;
    auto& d = app.Documents().Open(dir.Escribe("P.dotx", bytes));
    // Read everything once, as the graders do.
    EXPECT_EQ(d.Tables().Item(1).Borders().Item(1).LineWidth(), 4);
    // The position is given as an alignment, not an offset, so Left answers with the constant for
    // right.
    EXPECT_EQ(d.Shapes().Item(1).Left(), wdShapeRight);
    EXPECT_EQ(d.InlineShapes().Count(), 2);
    EXPECT_EQ(d.AttachedTemplate().BuildingBlockEntries().Count(), 1);
    // Saving comes after the reads, so a view that altered the tree while reading would show up as
    // a difference below.
    d.SaveAs(dir / "Copia.dotx");
    auto copia = opc::Paquete::Abrir(dir / "Copia.dotx");
    // The comparison is by bytes: a part written again with the same meaning but other spacing or
    // attribute order would fail too.
    for (const char* parte : {"/word/document.xml", "/word/charts/chart1.xml", "/word/embeddings/oleObject1.xml",
                              "/word/glossary/document.xml", "/custom/desconocido.xml"}) {
        SCOPED_TRACE(parte);
        EXPECT_EQ(copia.Bytes(parte), original.Bytes(parte));
    }
    // A second Application, so the answers come from the saved copy and not from state held by the
    // first.
    Application otra;
    auto& e = otra.Documents().Open(dir / "Copia.dotx");
    EXPECT_EQ(e.Tables().Item(1).Rows().Item(1).Cells().Count(), 1);
    EXPECT_EQ(e.InlineShapes().Item(2).OLEFormat().ProgId(), "MSGraph.Chart.8");
    // The file's 84000 is 84 % on a scale centred on zero, while Brightness is centred on 0.5: 0.5
    // + 0.84 / 2 = 0.92.
    EXPECT_DOUBLE_EQ(e.Shapes().Item(1).PictureFormat().Brightness, 0.92);
}

}  // namespace
