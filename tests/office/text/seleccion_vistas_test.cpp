// The selection beyond the main text: in the header or footer a view opens
// (SeekView), and over a table selected whole (its borders).
#include <gtest/gtest.h>

#include "documento_de_prueba.hpp"
#include "office/text/falla.hpp"
#include "office/text/formato.hpp"
#include "office/text/modelo.hpp"
#include "office/text/secciones.hpp"
#include "office/text/seleccion.hpp"
#include "office/text/tablas.hpp"
#include "support/errores.hpp"

using namespace tervoxa;
using namespace tervoxa::texto;
using soporte::NumeroDeError;

namespace {

std::string Parte(std::string_view raiz, std::string_view bloques) {
    return "<w:" + std::string(raiz) + " xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\">" +
           std::string(bloques) + "</w:" + std::string(raiz) + ">";
}

// Two sections: the first ("uno", "fin uno") with a header, a first-page
// header and a centred bold footer; the second ("dos") with a footer of two
// paragraphs.
std::string DosSecciones() {
    const std::string kFinal = "<w:sectPr><w:pgSz w:w=\"12240\" w:h=\"15840\"/></w:sectPr></w:body>";
    auto bytes = prueba::DocumentoAMano(
        prueba::P("uno") +
        "<w:p><w:pPr><w:sectPr><w:headerReference w:type=\"default\" r:id=\"@H1@\"/>"
        "<w:headerReference w:type=\"first\" r:id=\"@H2@\"/><w:footerReference w:type=\"default\" r:id=\"@F1@\"/>"
        "<w:titlePg/></w:sectPr></w:pPr><w:r><w:t>fin uno</w:t></w:r></w:p>" +
        prueba::P("dos"));
    auto p = opc::Paquete::DesdeMemoria(bytes);
    auto doc = p.Bytes("/word/document.xml");
    doc.replace(doc.find(kFinal), kFinal.size(),
                "<w:sectPr><w:footerReference w:type=\"default\" r:id=\"@F2@\"/><w:pgSz w:w=\"12240\" w:h=\"15840\"/>"
                "</w:sectPr></w:body>");
    p.PonerBytes("/word/document.xml", doc);
    const std::string pieCentrado = "<w:p><w:pPr><w:jc w:val=\"center\"/></w:pPr><w:r><w:rPr><w:b/></w:rPr>"
                                    "<w:t>Pie uno</w:t></w:r></w:p>";
    return prueba::ConPartes(p.AMemoria(),
                             {{"@H1@", "/word/header1.xml", Parte("hdr", prueba::P("Encabezado")), "header"},
                              {"@H2@", "/word/header2.xml", Parte("hdr", prueba::P("Primera página")), "header"},
                              {"@F1@", "/word/footer1.xml", Parte("ftr", pieCentrado), "footer"},
                              {"@F2@", "/word/footer2.xml", Parte("ftr", prueba::P("Pie") + prueba::P("dos")), "footer"}});
}

// Each view puts the selection at the start of the story it shows, from
// the section of the insertion point; the whole story is that story's text.
TEST(SeleccionEnEncabezado, EachViewOpensItsStory) {
    const struct {
        const char* caso;
        long donde, vista;
        const char* historia;
    } casos[] = {
        {"pie de la página actual", 2, wdSeekCurrentPageFooter, "Pie uno\r"},
        {"pie principal", 2, wdSeekPrimaryFooter, "Pie uno\r"},
        {"encabezado principal", 2, wdSeekPrimaryHeader, "Encabezado\r"},
        {"primera página: el encabezado de la página actual", 0, wdSeekCurrentPageHeader, "Primera página\r"},
        {"encabezado de primera página", 2, wdSeekFirstPageHeader, "Primera página\r"},
        {"segunda sección", 13, wdSeekCurrentPageFooter, "Pie\rdos\r"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        Application app;
        auto& d = app.Documents().Open("S.docx", DosSecciones());
        d.Range(c.donde, c.donde).Select();
        app.ActiveWindow().View.SeekView = c.vista;
        Selection s = app.Selection();
        EXPECT_EQ(s.Start(), 0);
        EXPECT_EQ(s.Range().StoryXml(), s.HeaderFooter().Range().StoryXml());
        EXPECT_EQ(s.Text(), std::string(c.historia, 1));
        s.WholeStory();
        EXPECT_EQ(s.Text(), c.historia);
        // Back in the main text the selection stands where it stood.
        app.ActiveWindow().View.SeekView = wdSeekMainDocument;
        EXPECT_EQ(app.Selection().Start(), c.donde);
        EXPECT_EQ(app.Selection().Range().StoryXml(), pugi::xml_node());
    }
}

// Moves, extending and the formatting act on the footer's story.
TEST(SeleccionEnEncabezado, MovesAndFormattingActOnTheFooter) {
    Application app;
    auto& d = app.Documents().Open("S.docx", DosSecciones());
    d.Range(5, 6).Select();
    app.WordBasic().ViewFooterOnly();
    Selection s = app.Selection();
    s.MoveRight(wdCharacter, 3, wdExtend);
    EXPECT_EQ(s.Text(), "Pie");
    s.MoveRight(wdWord, 2);  // the collapse to its end is the first move
    EXPECT_EQ(s.Start(), 4);
    s.EndKey(wdStory, wdExtend);
    EXPECT_EQ(s.Text(), "uno");
    s.MoveLeft(wdCharacter, 1);
    EXPECT_EQ(s.Start(), 4);
    s.HomeKey(wdStory, wdExtend);
    EXPECT_EQ(s.Text(), "Pie ");
    EXPECT_EQ(s.Font().Bold().Entero(), -1);
    EXPECT_EQ(s.ParagraphFormat().Alignment().Entero(), wdAlignParagraphCenter);
    EXPECT_EQ(s.Characters().Count(), 4);
    // The footer's selection is kept while the view shows it; the main
    // text's is untouched.
    EXPECT_EQ(app.Selection().Text(), "Pie ");
    EXPECT_EQ(d.Seleccion(), std::make_pair(5L, 6L));
    app.ActiveWindow().View.SeekView = wdSeekMainDocument;
    EXPECT_EQ(app.Selection().Text(), "i");
    // Opened again, the view starts again at the story's start.
    app.WordBasic().ViewFooterOnly();
    EXPECT_EQ(app.Selection().Start(), 0);
    EXPECT_EQ(app.Selection().End(), 0);
    // A document opened afterwards shows its main text.
    auto& otro = app.Documents().Open("O.docx", prueba::DocumentoAMano(prueba::P("Otro")));
    EXPECT_EQ(app.ActiveWindow().View.SeekView, wdSeekMainDocument);
    EXPECT_EQ(app.Selection().Text(), "O");
    otro.Close();
}

// A table of two by two cells, each with `tcBorders`.
std::string Tabla(std::string_view tcBordes, std::string_view otroTcBordes = {}) {
    const auto tc = [](std::string_view texto, std::string_view bordes) {
        return "<w:tc><w:tcPr><w:tcW w:w=\"2000\" w:type=\"dxa\"/><w:tcBorders>" + std::string(bordes) +
               "</w:tcBorders></w:tcPr>" + prueba::P(texto) + "</w:tc>";
    };
    const std::string segundo(otroTcBordes.empty() ? tcBordes : otroTcBordes);
    return prueba::P("antes") +
           "<w:tbl><w:tblPr><w:tblW w:w=\"4000\" w:type=\"dxa\"/></w:tblPr><w:tblGrid><w:gridCol w:w=\"2000\"/>"
           "<w:gridCol w:w=\"2000\"/></w:tblGrid><w:tr>" + tc("a", tcBordes) + tc("b", tcBordes) + "</w:tr><w:tr>" +
           tc("c", tcBordes) + tc("d", segundo) + "</w:tr></w:tbl>" + prueba::P("después");
}

std::string Lados(std::string_view val, int sz, std::string_view color) {
    std::string s;
    for (const char* lado : {"top", "left", "bottom", "right"}) {
        s += "<w:" + std::string(lado) + " w:val=\"" + std::string(val) + "\" w:sz=\"" + std::to_string(sz) +
             "\" w:space=\"0\" w:color=\"" + std::string(color) + "\"/>";
    }
    return s;
}

// A table selected whole reports its borders, as the table does: each by
// position and by index, mixed where the cells' edges differ.
TEST(BordesDeLaSeleccion, ATableSelectedWhole) {
    const struct {
        const char* caso;
        std::string tabla;
        long estilo, ancho, color;        // the bottom and right borders
        long estiloDentro, anchoDentro;  // the inside ones
    } casos[] = {
        {"tres puntos azul oscuro", Tabla(Lados("single", 24, "002060")), 1, 24, 6299648, 1, 24},
        {"doble", Tabla(Lados("double", 4, "000000")), 7, 4, 0, 7, 4},
        {"sin bordes", Tabla(Lados("nil", 0, "auto")), 0, 0, wdColorAutomatic, 0, 0},
        {"una celda distinta", Tabla(Lados("single", 24, "002060"), Lados("single", 4, "002060")), wdUndefined, -1,
         wdUndefined, wdUndefined, -1},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        Application app;
        auto& d = app.Documents().Open("T.docx", prueba::DocumentoAMano(c.tabla));
        const Table t = d.Tables().Item(1);
        t.Select();
        const TableBorders b = app.Selection().Borders();
        const TableBorders deLaTabla = t.Borders();
        ASSERT_EQ(b.Count(), 8);
        for (long i = 1; i <= 8; ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(b.Item(i).LineStyle(), deLaTabla.Item(i).LineStyle());
            EXPECT_EQ(b.Item(i).LineWidth(), deLaTabla.Item(i).LineWidth());
            EXPECT_EQ(b.Item(i).Color(), deLaTabla.Item(i).Color());
        }
        for (long i : {wdBorderBottom, wdBorderRight}) {
            EXPECT_EQ(b.Item(i).LineStyle(), c.estilo);
            EXPECT_EQ(b.Item(i).LineWidth(), c.ancho);
            EXPECT_EQ(b.Item(i).Color(), c.color);
            EXPECT_EQ(b.Item(i).Visible(), c.estilo != 0);
        }
        EXPECT_EQ(b.Item(wdBorderHorizontal).LineStyle(), c.estiloDentro);
        EXPECT_EQ(b.Item(wdBorderVertical).LineWidth(), c.anchoDentro);
        EXPECT_EQ(b.Item(wdBorderDiagonalDown).LineStyle(), 0);
    }
}

// Only a table selected whole, and no more: part of it, text around it or
// no table fail as a member the model does not give.
TEST(BordesDeLaSeleccion, OtherSelectionsAreAGapOfTheModel) {
    Application app;
    auto& d = app.Documents().Open("T.docx", prueba::DocumentoAMano(Tabla(Lados("single", 4, "000000"))));
    const Table t = d.Tables().Item(1);
    const Range r = t.Range();
    d.Range(r.Start(), r.End()).Select();
    EXPECT_EQ(app.Selection().Borders().Item(wdBorderBottom).LineWidth(), 4) << "the table's range";
    d.Range(r.Start() - 2, r.End() + 2).Select();
    EXPECT_EQ(NumeroDeError([&] { app.Selection().Borders(); }), errt::PropiedadNoAdmitida) << "text around the table";
    d.Range(r.Start(), r.Start() + 1).Select();
    EXPECT_EQ(NumeroDeError([&] { app.Selection().Borders(); }), errt::PropiedadNoAdmitida) << "one cell";
    d.Range(0, 3).Select();
    EXPECT_EQ(NumeroDeError([&] { app.Selection().Borders(); }), errt::PropiedadNoAdmitida) << "no table";
}

}  // namespace
