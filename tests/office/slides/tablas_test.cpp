// Tables: size, cell text, and style names from identifiers (built-in
// styles by their Spanish names, the file's own styles by theirs).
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

std::string Celda(const char* texto) {
    return std::string("<a:tc><a:txBody><a:bodyPr/><a:lstStyle/><a:p><a:r><a:rPr lang=\"es-ES\"/><a:t>") + texto +
           "</a:t></a:r></a:p></a:txBody><a:tcPr/></a:tc>";
}

// A 2 × 3 table with style `estilo` ("" for none), and the file's own table styles.
std::string ConTabla(const std::string& estilo) {
    std::string tbl = "<a:tbl><a:tblPr firstRow=\"1\" bandRow=\"1\">";
    if (!estilo.empty()) tbl += "<a:tableStyleId>" + estilo + "</a:tableStyleId>";
    tbl += "</a:tblPr><a:tblGrid><a:gridCol w=\"100\"/><a:gridCol w=\"100\"/><a:gridCol w=\"100\"/></a:tblGrid>"
           "<a:tr h=\"10\">" + Celda("Ciudad") + Celda("Días") + Celda("Precio") + "</a:tr>"
           "<a:tr h=\"10\">" + Celda("Mérida") + Celda("4") + Celda("9 500") + "</a:tr></a:tbl>";
    auto p = opc::Paquete::DesdeMemoria(prueba::UnaDiapositiva(
        "<p:graphicFrame><p:nvGraphicFramePr><p:cNvPr id=\"4\" name=\"Tabla 3\"/><p:cNvGraphicFramePr/><p:nvPr/>"
        "</p:nvGraphicFramePr><p:xfrm><a:off x=\"0\" y=\"0\"/><a:ext cx=\"300\" cy=\"20\"/></p:xfrm><a:graphic>"
        "<a:graphicData uri=\"http://schemas.openxmlformats.org/drawingml/2006/table\">" + tbl +
        "</a:graphicData></a:graphic></p:graphicFrame>" + prueba::Forma(5, "Rectángulo 4", "<a:prstGeom prst=\"rect\"/>")));
    opc::ParsearXmlSeguro(
        p.NuevaXml("/ppt/tableStyles.xml", "application/vnd.openxmlformats-officedocument.presentationml.tableStyles+xml"),
        "<a:tblStyleLst xmlns:a=\"http://schemas.openxmlformats.org/drawingml/2006/main\" def=\"{5C22544A-7EE6-4342-B048-85BDC9FD1C3A}\">"
        "<a:tblStyle styleId=\"{11111111-2222-3333-4444-555555555555}\" styleName=\"Tabla de viajes\"/></a:tblStyleLst>",
        "estilos");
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
    EXPECT_EQ(NumeroDeError([&] { formas.Item(2).Table(); }), errp::NoEncontrado);
    auto t = marco.Table();
    EXPECT_EQ(t.RowsCount(), 2);
    EXPECT_EQ(t.ColumnsCount(), 3);
    EXPECT_EQ(t.Cell(1, 2).Shape().TextFrame().TextRange().Text(), "Días");
    EXPECT_EQ(t.Cell(2, 1).Shape().TextFrame().TextRange().Text(), "Mérida");
    t.Cell(2, 3).Shape().TextFrame().TextRange().Text("8 000");
    EXPECT_EQ(NumeroDeError([&] { t.Cell(3, 1); }), errp::NoEncontrado);
    EXPECT_EQ(NumeroDeError([&] { t.Cell(1, 4); }), errp::NoEncontrado);
    Presentation q("x.pptx", p.Paquete().AMemoria());
    EXPECT_EQ(q.Slides().Item(1).Shapes().Item(1).Table().Cell(2, 3).Shape().TextFrame().TextRange().Text(), "8 000");
}

TEST(Table, StyleNamesFromIdentifiers) {
    struct Caso {
        const char* id;
        const char* nombre;
    };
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
    p.Slides().Item(1).Shapes().Item(1).Table().ApplyStyle("{1FECB4D8-DB02-4DC6-A0A2-4F2EBAE1DC90}");
    Presentation q("x.pptx", p.Paquete().AMemoria());
    EXPECT_EQ(q.Slides().Item(1).Shapes().Item(1).Table().Style().Name(), "Estilo medio 1 - Énfasis 3");
}
