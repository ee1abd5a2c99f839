// Tables: size, cell text, and style names from identifiers (built-in
// styles by their Spanish names, the file's own styles by theirs).
#include <sstream>
#include <vector>

#include <gtest/gtest.h>

#include "office/opc/paquete.hpp"
#include "office/slides/falla.hpp"
#include "office/slides/modelo.hpp"
#include "presentacion_de_prueba.hpp"
#include "support/errores.hpp"

using namespace tervoxa;
using namespace tervoxa::diapo;
using soporte::NumeroDeError;

namespace {

// The text goes into the XML as it is, without escaping, so a caller must not pass characters such
// as & or <.
std::string Celda(const char* texto) {
    return std::string("<a:tc><a:txBody><a:bodyPr/><a:lstStyle/><a:p><a:r><a:rPr lang=\"es-ES\"/><a:t>") + texto +
           "</a:t></a:r></a:p></a:txBody><a:tcPr/></a:tc>";
}

// A 2 × 3 table with style `estilo` ("" for none), and the file's own table
// styles (a part of its own unless `sinEstilos`).
std::string ConTabla(const std::string& estilo, bool sinEstilos = false) {
    std::string tbl = "<a:tbl><a:tblPr firstRow=\"1\" bandRow=\"1\">";
    // With an empty `estilo` the element is left out altogether, which is how a table without a
    // style is written, rather than an element with no text.
    if (!estilo.empty()) tbl += "<a:tableStyleId>" + estilo + "</a:tableStyleId>";
    tbl += "</a:tblPr><a:tblGrid><a:gridCol w=\"100\"/><a:gridCol w=\"100\"/><a:gridCol w=\"100\"/></a:tblGrid>"
           "<a:tr h=\"10\">" + Celda("Ciudad") + Celda("Días") + Celda("Precio") + "</a:tr>"
           "<a:tr h=\"10\">" + Celda("Mérida") + Celda("4") + Celda("9 500") + "</a:tr></a:tbl>";
    // The table's frame is the slide's first shape and a plain rectangle the second, so the tests
    // have a shape without a table to compare with.
    auto p = opc::Paquete::DesdeMemoria(prueba::UnaDiapositiva(
        "<p:graphicFrame><p:nvGraphicFramePr><p:cNvPr id=\"4\" name=\"Tabla 3\"/><p:cNvGraphicFramePr/><p:nvPr/>"
        "</p:nvGraphicFramePr><p:xfrm><a:off x=\"0\" y=\"0\"/><a:ext cx=\"300\" cy=\"20\"/></p:xfrm><a:graphic>"
        "<a:graphicData uri=\"http://schemas.openxmlformats.org/drawingml/2006/table\">" + tbl +
        "</a:graphicData></a:graphic></p:graphicFrame>" + prueba::Forma(5, "Rectángulo 4", "<a:prstGeom prst=\"rect\"/>")));
    // Leaves before both the part and its relationship are made, so the package has no table
    // styles part and ApplyStyle has to create one.
    if (sinEstilos) return p.AMemoria();
    opc::ParsearXmlSeguro(
        p.NuevaXml("/ppt/tableStyles.xml", "application/vnd.openxmlformats-officedocument.presentationml.tableStyles+xml"),
        "<a:tblStyleLst xmlns:a=\"http://schemas.openxmlformats.org/drawingml/2006/main\" def=\"{5C22544A-7EE6-4342-B048-85BDC9FD1C3A}\">"
        "<a:tblStyle styleId=\"{11111111-2222-3333-4444-555555555555}\" styleName=\"Tabla de viajes\"/></a:tblStyleLst>",
        "estilos");
    // The target is relative to the folder of presentation.xml, so it resolves to
    // /ppt/tableStyles.xml, the part created just above.
    p.AgregarRelacion("/ppt/presentation.xml",
                      "http://schemas.openxmlformats.org/officeDocument/2006/relationships/tableStyles", "tableStyles.xml");
    return p.AMemoria();
}

}  // namespace

TEST(Table, RowsColumnsAndCellText) {
    Presentation p("x.pptx", ConTabla(""));
    auto formas = p.Slides().Item(1).Shapes();
    auto marco = formas.Item(1);
    EXPECT_EQ(marco.HasTable(), msoTrue);
    EXPECT_EQ(formas.Item(2).HasTable(), msoFalse);
    // HasTable is the question to ask first: Table() on a shape without one raises an error
    // instead of returning an empty table.
    EXPECT_EQ(NumeroDeError([&] { formas.Item(2).Table(); }), errp::NoEncontrado);
    auto t = marco.Table();
    EXPECT_EQ(t.RowsCount(), 2);
    EXPECT_EQ(t.ColumnsCount(), 3);
    // Cells are addressed by row, then column, both counted from 1: (1, 2) is the second heading
    // and (2, 1) the first cell of the second row.
    EXPECT_EQ(t.Cell(1, 2).Shape().TextFrame().TextRange().Text(), "Días");
    EXPECT_EQ(t.Cell(2, 1).Shape().TextFrame().TextRange().Text(), "Mérida");
    t.Cell(2, 3).Shape().TextFrame().TextRange().Text("8 000");
    // One past the end in each direction: row 3 of 2, then column 4 of 3. Neither grows the table.
    EXPECT_EQ(NumeroDeError([&] { t.Cell(3, 1); }), errp::NoEncontrado);
    EXPECT_EQ(NumeroDeError([&] { t.Cell(1, 4); }), errp::NoEncontrado);
    // Reopening from the saved bytes shows that the cell's text was written to the slide's XML and
    // not just kept by the object.
    Presentation q("x.pptx", p.Paquete().AMemoria());
    EXPECT_EQ(q.Slides().Item(1).Shapes().Item(1).Table().Cell(2, 3).Shape().TextFrame().TextRange().Text(), "8 000");
}

TEST(Table, StyleNamesFromIdentifiers) {
    struct Caso {
        const char* id;
        const char* nombre;
    };
    // Identifiers match whatever the case of their letters, as the second entry shows. The file's
    // own styles give the name in their styleName, while an identifier found nowhere and a table
    // without a style both give an empty name instead of an error.
    const Caso casos[] = {
        {"{1FECB4D8-DB02-4DC6-A0A2-4F2EBAE1DC90}", "Estilo medio 1 - Énfasis 3"},
        {"{1fecb4d8-db02-4dc6-a0a2-4f2ebae1dc90}", "Estilo medio 1 - Énfasis 3"},
        {"{5C22544A-7EE6-4342-B048-85BDC9FD1C3A}", "Estilo medio 2 - Énfasis 1"},
        {"{793D81CF-94F2-401A-BA57-92F5A7B2D0C5}", "Estilo medio 1"},
        {"{2D5ABB26-0587-4C30-8999-92F81FD0307C}", "Sin estilo, sin cuadrícula"},
        {"{0660B408-B3CF-4A94-85FC-2B1E0A45F4A2}", "Estilo oscuro 2 - Énfasis 1/Énfasis 2"},
        {"{11111111-2222-3333-4444-555555555555}", "Tabla de viajes"},
        {"{99999999-2222-3333-4444-555555555555}", ""},
        {"", ""},
    };
    for (auto& c : casos) {
        Presentation p("x.pptx", ConTabla(c.id));
        EXPECT_EQ(p.Slides().Item(1).Shapes().Item(1).Table().Style().Name(), c.nombre) << c.id;
    }
    Presentation p("x.pptx", ConTabla(""));
    // The table starts without a:tableStyleId, so applying a style has to add the element, not
    // just change its text.
    p.Slides().Item(1).Shapes().Item(1).Table().ApplyStyle("{1FECB4D8-DB02-4DC6-A0A2-4F2EBAE1DC90}");
    Presentation q("x.pptx", p.Paquete().AMemoria());
    EXPECT_EQ(q.Slides().Item(1).Shapes().Item(1).Table().Style().Name(), "Estilo medio 1 - Énfasis 3");
}

// A built-in style applied brings its definition into the table styles
// part, so that an editor without built-in styles draws it; the name still
// reads from the program's own list.
TEST(Table, ApplyingABuiltInStyleWritesItsDefinition) {
    struct Caso {
        const char* id;
        // When true, the presentation has no table styles part beforehand; when false, it has one
        // holding the single style "Tabla de viajes".
        bool sinEstilos;
        std::vector<std::string> enLaDefinicion;  // pieces its definition holds
    };
    // The pieces are matched as literal text, so they rely on the order of elements and attributes
    // in which the definition is written. Those for the two-accent dark style check that the body
    // tints accent 1 while accent 2 fills another part.
    const Caso casos[] = {
        {"{1FECB4D8-DB02-4DC6-A0A2-4F2EBAE1DC90}", true,  // medium 1, accent 3: a header in the accent
         {"<a:firstRow><a:tcTxStyle b=\"on\">", "<a:fill><a:solidFill><a:schemeClr val=\"accent3\"/></a:solidFill></a:fill>",
          "<a:band1H><a:tcStyle><a:tcBdr/><a:fill><a:solidFill><a:schemeClr val=\"accent3\"><a:tint val=\"20000\"/>"}},
        {"{5c22544a-7ee6-4342-b048-85bdc9fd1c3a}", false, {"<a:schemeClr val=\"accent1\"><a:tint val=\"40000\"/>"}},
        {"{793D81CF-94F2-401A-BA57-92F5A7B2D0C5}", false, {"<a:solidFill><a:schemeClr val=\"dk1\"/></a:solidFill></a:fill>"}},
        {"{0660B408-B3CF-4A94-85FC-2B1E0A45F4A2}", true,  // dark 2: accent 1 with a header in accent 2
         {"<a:schemeClr val=\"accent1\"><a:tint val=\"20000\"/>", "<a:fill><a:solidFill><a:schemeClr val=\"accent2\"/>"}},
        {"{2D5ABB26-0587-4C30-8999-92F81FD0307C}", true, {"<a:wholeTbl>", "<a:noFill/>"}},
    };
    for (auto& c : casos) {
        Presentation p("x.pptx", ConTabla("", c.sinEstilos));
        auto tabla = p.Slides().Item(1).Shapes().Item(1).Table();
        tabla.ApplyStyle(c.id);
        tabla.ApplyStyle(c.id);  // once defined, not again
        Presentation q("x.pptx", p.Paquete().AMemoria());
        // The expected name comes from the same lookup by identifier that the model offers. The
        // result is dereferenced unchecked, so an identifier added to the cases must be one the
        // lookup knows.
        EXPECT_EQ(q.Slides().Item(1).Shapes().Item(1).Table().Style().Name(), *NombreDeEstiloDeTabla(c.id)) << c.id;
        pugi::xml_document doc;
        ASSERT_TRUE(doc.load_string(q.Paquete().Bytes("/ppt/tableStyles.xml").c_str())) << c.id;
        auto estilos = doc.document_element().select_nodes("a:tblStyle");
        // One definition when the part was created here, two when it already held the file's
        // style: applying the style twice adds a single entry. This must be an assertion that
        // stops the test, since with no entries the index below would wrap around.
        ASSERT_EQ(estilos.size(), c.sinEstilos ? 1u : 2u) << c.id;  // the file's own style is kept
        // New definitions are appended, so the last entry is the one just applied and the file's
        // own style stays ahead of it.
        auto definicion = estilos[estilos.size() - 1].node();
        // The identifier is stored as it was passed, lower case included, although lookups ignore
        // case.
        EXPECT_EQ(std::string(definicion.attribute("styleId").as_string()), c.id) << c.id;
        std::ostringstream xml;
        // Raw format adds no line breaks or indentation, so a piece that spans several elements
        // can be found as one string.
        definicion.print(xml, "", pugi::format_raw);
        for (auto& pieza : c.enLaDefinicion) EXPECT_NE(xml.str().find(pieza), std::string::npos) << c.id << ": " << pieza;
    }
    // Every built-in style has a definition; a custom style's identifier brings none.
    Presentation p("x.pptx", ConTabla("", true));
    auto tabla = p.Slides().Item(1).Shapes().Item(1).Table();
    // With no definition to write, no part is created either: the check that follows would fail if
    // an empty list were left in the package.
    tabla.ApplyStyle("{99999999-2222-3333-4444-555555555555}");
    EXPECT_FALSE(p.Paquete().Existe("/ppt/tableStyles.xml"));
    for (const char* id : {"{3C2FFA5D-87B4-456A-9821-1D502468CF0F}", "{D113A9D2-9D6B-4929-AA2D-F23B5EE8CBE7}",
                           "{3B4B98B0-60AC-42C2-AFA5-B58CD77FA1E5}", "{7E9639D4-E3E2-4D34-9284-5A2195B3D0D7}",
                           "{616DA210-FB5B-4158-B5E0-FEB733F419BA}", "{8EC20E35-A176-4012-BC5E-935CFFF8708E}",
                           "{D7AC3CCA-C797-4891-BE02-D94E43425B78}", "{E8034E78-7F5D-4C2E-B375-FC64B27BC917}",
                           "{5940675A-B579-460E-94D1-54222C63F5DA}"})
        tabla.ApplyStyle(id);
    pugi::xml_document doc;
    // The temporary presentation lives until the end of this statement, and load_string copies the
    // text it parses, so the document can be queried afterwards.
    ASSERT_TRUE(doc.load_string(Presentation("x.pptx", p.Paquete().AMemoria()).Paquete().Bytes("/ppt/tableStyles.xml").c_str()));
    // The path counts just the styles that have an a:wholeTbl child, so a definition written empty
    // would make the total fall short of the nine identifiers applied.
    EXPECT_EQ(doc.document_element().select_nodes("a:tblStyle[a:wholeTbl]").size(), 9u);
}
