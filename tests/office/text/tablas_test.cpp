// Tables: merged cells and counts, cell ranges, widths and heights, shading
// from cell, table and style, borders resolved from style, table and cell
// edges, nested tables, the selection in a table, damaged grids, sorting
// rows by a column.
#include <gtest/gtest.h>

#include <algorithm>

#include "documento_de_prueba.hpp"
#include "office/text/falla.hpp"
#include "office/text/modelo.hpp"
#include "office/xml/colores.hpp"
#include "support/errores.hpp"

using namespace tervoxa;
using namespace tervoxa::texto;
using soporte::NumeroDeError;

namespace {

// A cell holding one paragraph, with `tcPr` as its properties.
std::string Tc(std::string_view texto, std::string_view tcPr = {}) {
    std::string s = "<w:tc>";
    // Without properties the element is left out altogether, so the cell has neither a width nor
    // borders nor shading of its own and the values must come from the table, its style or the
    // grid.
    if (!tcPr.empty()) s.append("<w:tcPr>").append(tcPr).append("</w:tcPr>");
    s.append(prueba::P(texto)).append("</w:tc>");
    return s;
}

std::string Tr(std::string_view celdas, std::string_view trPr = {}) {
    std::string s = "<w:tr>";
    // The row's properties go before its cells, as the format's element order requires.
    if (!trPr.empty()) s.append("<w:trPr>").append(trPr).append("</w:trPr>");
    s.append(celdas).append("</w:tr>");
    return s;
}

// A table with `columnas` grid columns of `ancho` twips.
std::string Tbl(std::string_view filas, int columnas = 2, std::string_view tblPr = {}, int ancho = 2000) {
    // The number of grid columns is given apart from the rows and is not checked against them. The
    // damaged-grid test relies on this to write rows that do not fit their grid.
    std::string s = "<w:tbl><w:tblPr>";
    s.append(tblPr).append("</w:tblPr><w:tblGrid>");
    for (int i = 0; i < columnas; ++i) s.append("<w:gridCol w:w=\"" + std::to_string(ancho) + "\"/>");
    s.append("</w:tblGrid>").append(filas).append("</w:tbl>");
    return s;
}

// A 2 × 2 table whose every cell has `tcPr`.
std::string Tabla22(std::string_view tcPr = {}, std::string_view tblPr = {}) {
    // The cells read a, b in the first row and c, d in the second. `tcPr` goes to the four cells
    // and `tblPr` to the table, so a case can set the same property at either level.
    return Tbl(Tr(Tc("a", tcPr) + Tc("b", tcPr)) + Tr(Tc("c", tcPr) + Tc("d", tcPr)), 2, tblPr);
}

// Each document gets the same name, T.docx. The test that opens several in one Application closes
// each before opening the next.
Document& Abrir(Application& app, const std::string& cuerpo, std::string_view estilos = {}) {
    return app.Documents().Open("T.docx", prueba::DocumentoAMano(cuerpo, estilos));
}

// The size is in eighths of a point, so 8 is a line of 1 point, and LineWidth is expected to give
// back that same number.
std::string Borde(std::string_view lado, std::string_view estilo, int sz, std::string_view color) {
    std::string s = "<w:";
    s.append(lado).append(" w:val=\"").append(estilo).append("\" w:sz=\"").append(std::to_string(sz));
    s.append("\" w:space=\"0\" w:color=\"").append(color).append("\"/>");
    return s;
}

// Only the outer sides are written. For a table's own borders the inside lines have to be added
// with insideH and insideV.
std::string Cuatro(std::string_view estilo, int sz, std::string_view color) {
    return Borde("top", estilo, sz, color) + Borde("left", estilo, sz, color) + Borde("bottom", estilo, sz, color) +
           Borde("right", estilo, sz, color);
}

TEST(Tablas, CountsCellsAsMergedAndRangesWithTheirMarks) {
    Application app;
    // Row 1 merged across both columns; column 1 merged down rows 2-3; an
    // old-style horizontal merge in row 4; a nested table in the last cell.
    std::string filas = Tr(Tc("Título", "<w:gridSpan w:val=\"2\"/>")) +
                        Tr(Tc("A", "<w:vMerge w:val=\"restart\"/>") + Tc("B")) +
                        Tr(Tc("", "<w:vMerge/>") + Tc("C")) +
                        Tr(Tc("D", "<w:hMerge w:val=\"restart\"/>") + Tc("", "<w:hMerge/>")) +
                        Tr(Tc("E") + "<w:tc>" + Tbl(Tr(Tc("x") + Tc("y"))) + prueba::P("F") + "</w:tc>");
    // The paragraphs on both sides show where the table's range begins and ends.
    auto& d = Abrir(app, prueba::P("Antes") + Tbl(filas) + prueba::P("Después"));
    ASSERT_EQ(d.Tables().Count(), 1);
    auto t = d.Tables().Item(1);
    EXPECT_EQ(t.Rows().Count(), 5);
    EXPECT_EQ(t.Columns().Count(), 2);
    struct Caso {
        long fila;
        long celdas;
    };
    // A cell that continues a merge is not counted. Row 1 is one cell over two columns, row 3
    // loses the cell merged down from row 2, and row 4 loses the second half of its horizontal
    // merge.
    for (auto c : {Caso{1, 1}, Caso{2, 2}, Caso{3, 1}, Caso{4, 1}, Caso{5, 2}}) {
        EXPECT_EQ(t.Rows().Item(c.fila).Cells().Count(), c.celdas) << "fila " << c.fila;
    }
    EXPECT_FALSE(t.Uniform());
    // A cell's range includes its end mark, which reads as the two characters "\r\a".
    EXPECT_EQ(t.Cell(1, 1).Range().Text(), "Título\r\a");
    // The second index counts the row's remaining cells, not grid columns: the continued cell in
    // row 3 is skipped, so "C" is cell 1 although it stands in column 2.
    EXPECT_EQ(t.Cell(3, 1).Range().Text(), "C\r\a");
    // The last "\r\a" is the row's own end mark, after those of its two cells.
    EXPECT_EQ(t.Rows().Item(2).Range().Text(), "A\r\aB\r\a\r\a");
    // The merged row 1 has a single cell, so asking for a second fails instead of giving the
    // merged one.
    EXPECT_EQ(NumeroDeError([&] { t.Cell(1, 2); }), errt::MiembroInexistente);
    // The table's range runs from its first cell to its last row's end mark.
    EXPECT_EQ(t.Range().Text().substr(0, 9), "Título\r\a");
    // Nothing lies between the last row's end mark and the next paragraph: the range's end is the
    // position of the "D".
    EXPECT_EQ(d.Range(t.Range().End(), t.Range().End() + 5).Text(), "Despu");
    // Nested tables belong to their cell, not to the document's list.
    ASSERT_EQ(t.Tables().Count(), 1);
    auto anidada = t.Cell(5, 2).Tables().Item(1);
    // The outer table is level 1, so a table inside one of its cells is level 2.
    EXPECT_EQ(anidada.NestingLevel(), 2);
    EXPECT_EQ(anidada.Cell(1, 2).Range().Text(), "y\r\a");
    // The cell's text takes in the nested table with its marks: two cells, the end mark of the
    // nested row, then the cell's own paragraph "F" and its end mark.
    EXPECT_EQ(t.Cell(5, 2).Range().Text(), "x\r\ay\r\a\r\aF\r\a");
}

TEST(Tablas, WidthsAndHeights) {
    Application app;
    // Twips are twentieths of a point: 2161 / 20 = 108.05.
    const std::string w2161 = "<w:tcW w:w=\"2161\" w:type=\"dxa\"/>";
    struct Caso {
        const char* nombre;
        std::string tabla;
        // Expected values in points, save for the preferred width of a percentage: the first
        // column's width, the width shared by the columns, and their preferred width. A value that
        // is not shared reads wdUndefined.
        double col1, columnas, preferida;
    };
    // Without tcW the width comes from the grid, 2000 / 20 = 100, and the preferred width is 0. In
    // the mixed case, cell "c" is 150 points wide under a cell of 108.05, so the column has no
    // single width. A pct value is in fiftieths of a percent: 2500 / 50 = 50, while the actual
    // width is still the grid's 100.
    const Caso casos[] = {
        {"iguales", Tabla22(w2161), 108.05, 108.05, 108.05},
        {"sin tcW: la cuadrícula", Tabla22(), 100, 100, 0},
        {"columna mixta",
         Tbl(Tr(Tc("a", w2161) + Tc("b", w2161)) + Tr(Tc("c", "<w:tcW w:w=\"3000\" w:type=\"dxa\"/>") + Tc("d", w2161))),
         wdUndefined, wdUndefined, wdUndefined},
        {"porcentaje", Tabla22("<w:tcW w:w=\"2500\" w:type=\"pct\"/>"), 100, 100, 50},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        auto& d = Abrir(app, c.tabla);
        auto t = d.Tables().Item(1);
        // Both sides are narrowed to float because 108.05 has no exact binary form, and the
        // comparison should not depend on how it was computed.
        EXPECT_FLOAT_EQ(static_cast<float>(t.Columns().Item(1).Width()), static_cast<float>(c.col1));
        EXPECT_FLOAT_EQ(static_cast<float>(t.Columns().Width()), static_cast<float>(c.columnas));
        EXPECT_FLOAT_EQ(static_cast<float>(t.Columns().PreferredWidth()), static_cast<float>(c.preferida));
        // The cases share one Application and one document name, so each document is closed before
        // the next is opened.
        d.Close();
    }
    // 1.5 cm written as 850 twips, exact; a row without height is automatic.
    auto& d = Abrir(app, Tbl(Tr(Tc("a") + Tc("b"), "<w:trHeight w:val=\"850\" w:hRule=\"exact\"/>") +
                             Tr(Tc("c") + Tc("d"), "<w:trHeight w:val=\"850\" w:hRule=\"exact\"/>") + Tr(Tc("e") + Tc("f")),
                             2, "<w:jc w:val=\"center\"/>"));
    auto filas = d.Tables().Item(1).Rows();
    // 850 / 20 = 42.5, which a double holds exactly.
    EXPECT_DOUBLE_EQ(filas.Item(1).Height(), 42.5);
    EXPECT_EQ(filas.Item(1).HeightRule(), wdRowHeightExactly);
    EXPECT_EQ(filas.Item(3).HeightRule(), wdRowHeightAuto);
    // Rows 1 and 2 are exact and row 3 is automatic, so the rows together have no single rule.
    EXPECT_EQ(filas.HeightRule(), wdUndefined);
    EXPECT_EQ(filas.Alignment(), wdAlignRowCenter);
}

// Shading read from each source, none as −1.
TEST(Tablas, ShadingFromCellTableAndStyle) {
    // In "Bandas" the bands are one row high and only the first has a colour. With a heading row,
    // row 1 is red and row 2 is the first band, green. Without it, row 1 is the first band and row
    // 2 the second, which has no shading.
    const std::string estiloBandas =
        "<w:style w:type=\"table\" w:styleId=\"Bandas\"><w:name w:val=\"Bandas\"/>"
        "<w:tblPr><w:tblStyleRowBandSize w:val=\"1\"/></w:tblPr>"
        "<w:tblStylePr w:type=\"firstRow\"><w:tcPr><w:shd w:val=\"clear\" w:color=\"auto\" w:fill=\"FF0000\"/></w:tcPr></w:tblStylePr>"
        "<w:tblStylePr w:type=\"band1Horz\"><w:tcPr><w:shd w:val=\"clear\" w:color=\"auto\" w:fill=\"00FF00\"/></w:tcPr></w:tblStylePr>"
        "</w:style>"
        // Its own cell shading under a heading row's.
        "<w:style w:type=\"table\" w:styleId=\"Sombreada\"><w:name w:val=\"Sombreada\"/>"
        "<w:tcPr><w:shd w:val=\"clear\" w:color=\"auto\" w:fill=\"0000FF\"/></w:tcPr>"
        "<w:tblStylePr w:type=\"firstRow\"><w:tcPr><w:shd w:val=\"clear\" w:color=\"auto\" w:fill=\"FF0000\"/></w:tcPr></w:tblStylePr>"
        "</w:style>";
    // The colour number holds red in its lowest byte, then green, then blue: FFFF00 is 255 + 255 ×
    // 256 = 65535, and pure red is 255.
    const std::string amarillo = "<w:shd w:val=\"clear\" w:color=\"auto\" w:fill=\"FFFF00\"/>";
    struct Caso {
        const char* nombre;
        std::string tabla;
        // Expected colours for the whole table, for each row and for cell (2, 1). A row or table
        // whose cells differ reads wdUndefined, even when the difference is between a colour and
        // none.
        long tabla_, fila1, fila2, celda21;
    };
    // The nearest source wins: a cell's own shading over the table's, and the heading row's over
    // the style's general one. With one yellow cell on a blue table, row 1 is mixed while row 2 is
    // still blue.
    const Caso casos[] = {
        {"ninguno", Tabla22(), -1, -1, -1, -1},
        {"todas las celdas", Tabla22(amarillo), 65535, 65535, 65535, 65535},
        {"la tabla", Tabla22({}, amarillo), 65535, 65535, 65535, 65535},
        {"una celda", Tbl(Tr(Tc("a", amarillo) + Tc("b")) + Tr(Tc("c") + Tc("d"))), wdUndefined, wdUndefined, -1, -1},
        {"celdas distintas sobre la tabla", Tbl(Tr(Tc("a", amarillo) + Tc("b")) + Tr(Tc("c") + Tc("d")), 2, "<w:shd w:val=\"clear\" w:fill=\"0000FF\"/>"),
         xml::ColorDeHex(0x0000FF), wdUndefined, xml::ColorDeHex(0x0000FF), xml::ColorDeHex(0x0000FF)},
        {"estilo con encabezado y bandas",
         Tabla22({}, "<w:tblStyle w:val=\"Bandas\"/><w:tblLook w:firstRow=\"1\" w:noHBand=\"0\"/>"), wdUndefined, 255,
         xml::ColorDeHex(0x00FF00), xml::ColorDeHex(0x00FF00)},
        {"estilo sin encabezado", Tabla22({}, "<w:tblStyle w:val=\"Bandas\"/><w:tblLook w:val=\"0000\"/>"),
         wdUndefined, xml::ColorDeHex(0x00FF00), -1, -1},
        {"estilo con sombreado propio bajo el del encabezado",
         Tabla22({}, "<w:tblStyle w:val=\"Sombreada\"/><w:tblLook w:firstRow=\"1\"/>"), wdUndefined, 255,
         xml::ColorDeHex(0x0000FF), xml::ColorDeHex(0x0000FF)},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        Application app;
        // Both styles are in every document but act only on a table that names one in tblStyle, so
        // the first cases are not affected by them.
        auto& d = Abrir(app, c.tabla, estiloBandas);
        auto t = d.Tables().Item(1);
        EXPECT_EQ(t.Shading().BackgroundPatternColor(), c.tabla_);
        EXPECT_EQ(t.Rows().Item(1).Shading().BackgroundPatternColor(), c.fila1);
        EXPECT_EQ(t.Rows().Item(2).Shading().BackgroundPatternColor(), c.fila2);
        EXPECT_EQ(t.Cell(2, 1).Shading().BackgroundPatternColor(), c.celda21);
    }
}

TEST(Tablas, BordersResolvedFromStyleTableAndCells) {
    // Tables refer to this style by its styleId, "Rejilla", not by its name. It sets the six
    // borders, the inside ones included, to single lines of size 4.
    const std::string estilo =
        "<w:style w:type=\"table\" w:styleId=\"Rejilla\"><w:name w:val=\"Table Grid\"/><w:tblPr><w:tblBorders>" +
        Cuatro("single", 4, "000000") + Borde("insideH", "single", 4, "000000") + Borde("insideV", "single", 4, "000000") +
        "</w:tblBorders></w:tblPr></w:style>";
    const std::string marron = "FFC000";  // 49407
    // Red is the lowest byte: 255 + 192 × 256 = 49407. In the same way 000080 is 128 × 65536 =
    // 8388608, the value expected below.
    const long kMarron = 49407;
    // What one border should report. No border is style 0, width 0 and the automatic colour; a
    // mixed one is wdUndefined, -1 and wdUndefined.
    struct Lado {
        long estilo, ancho, color;
    };
    struct Caso {
        const char* nombre;
        std::string tabla;
        Lado arriba, horizontal, vertical;
        bool sombra;
    };
    // Cell borders as the editor writes them: every cell its four sides.
    auto celdas = [&](std::string_view arriba, std::string_view abajo) {
        // Used for both cells of column 1, so `abajo` is the bottom of "a", which meets the top of
        // "c", and also the table's lower edge under "c".
        std::string primera = "<w:tcBorders>" + Borde("top", "single", 8, marron) + Borde("left", "single", 8, marron) +
                              std::string(abajo) + Borde("right", "single", 6, marron) + "</w:tcBorders>";
        // Used for both cells of column 2, so `arriba` is the top of "b" and "d". Its left side
        // has size 6, like the right side it meets in column 1, so the inside vertical reads 6
        // while the outer borders read 8.
        std::string segunda = "<w:tcBorders>" + std::string(arriba) + Borde("left", "single", 6, marron) +
                              Borde("bottom", "single", 8, marron) + Borde("right", "single", 8, marron) + "</w:tcBorders>";
        return Tbl(Tr(Tc("a", primera) + Tc("b", segunda)) + Tr(Tc("c", primera) + Tc("d", segunda)));
    };
    // Borders are inherited one by one: the table that overrides the style gives no insideV, so
    // its inside vertical is still the style's single line of size 4. A shadow on the top border
    // alone is enough for the table to report one.
    const Caso casos[] = {
        {"sin bordes", Tabla22(), {0, 0, wdColorAutomatic}, {0, 0, wdColorAutomatic}, {0, 0, wdColorAutomatic}, false},
        {"del estilo", Tabla22({}, "<w:tblStyle w:val=\"Rejilla\"/>"), {1, 4, 0}, {1, 4, 0}, {1, 4, 0}, false},
        {"la tabla sobre el estilo",
         Tabla22({}, "<w:tblStyle w:val=\"Rejilla\"/><w:tblBorders>" + Cuatro("double", 24, "000080") +
                         Borde("insideH", "single", 24, "000080") + "</w:tblBorders>"),
         {7, 24, 8388608}, {1, 24, 8388608}, {1, 4, 0}, false},
        {"sombra de la tabla",
         Tabla22({}, "<w:tblBorders><w:top w:val=\"single\" w:sz=\"8\" w:color=\"000000\" w:shadow=\"1\"/></w:tblBorders>"),
         {1, 8, 0}, {0, 0, wdColorAutomatic}, {0, 0, wdColorAutomatic}, true},
        // The cells' edges disagree across the rows: the inside horizontal is mixed.
        {"celdas, horizontal interior mixto",
         celdas(Borde("top", "single", 8, marron), Borde("bottom", "double", 8, marron)),
         {1, 8, kMarron}, {wdUndefined, -1, wdUndefined}, {1, 6, kMarron}, false},
        {"celdas, todo a 1 punto",
         celdas(Borde("top", "single", 8, marron), Borde("bottom", "single", 8, marron)),
         {1, 8, kMarron}, {1, 8, kMarron}, {1, 6, kMarron}, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        Application app;
        auto& d = Abrir(app, c.tabla, estilo);
        auto b = d.Tables().Item(1).Borders();
        // The checks below index into the collection, so a wrong count ends the test at once.
        ASSERT_EQ(b.Count(), 8);
        auto ver = [&](long indice, Lado l) {
            SCOPED_TRACE(indice);
            EXPECT_EQ(b.Item(indice).LineStyle(), l.estilo);
            EXPECT_EQ(b.Item(indice).LineWidth(), l.ancho);
            EXPECT_EQ(b.Item(indice).Color(), l.color);
            // Visible means any style other than 0, so a mixed border, whose style is wdUndefined,
            // counts as visible.
            EXPECT_EQ(b.Item(indice).Visible(), l.estilo != 0);
        };
        ver(wdBorderTop, c.arriba);
        ver(1, c.arriba);  // position 1 is the top
        ver(wdBorderHorizontal, c.horizontal);
        ver(wdBorderVertical, c.vertical);
        EXPECT_EQ(b.Shadow(), c.sombra);
    }
}

TEST(Tablas, BordersWhereOneEdgeDiffers) {
    // Three rows; only the edge between rows 1 and 2 is double: the inside
    // horizontal border reads mixed, the outside ones single.
    std::string normal = "<w:tcBorders>" + Cuatro("single", 8, "000000") + "</w:tcBorders>";
    // The cells of row 1 have a double bottom and those of row 2 a double top, so the two sides of
    // that edge agree. What is mixed is this edge against the one between rows 2 and 3, not one
    // edge in itself.
    std::string doble = "<w:tcBorders>" + Borde("top", "single", 8, "000000") + Borde("left", "single", 8, "000000") +
                        Borde("bottom", "double", 8, "000000") + Borde("right", "single", 8, "000000") + "</w:tcBorders>";
    std::string arribaDoble = "<w:tcBorders>" + Borde("top", "double", 8, "000000") + Borde("left", "single", 8, "000000") +
                              Borde("bottom", "single", 8, "000000") + Borde("right", "single", 8, "000000") + "</w:tcBorders>";
    Application app;
    auto& d = Abrir(app, Tbl(Tr(Tc("a", doble) + Tc("b", doble)) + Tr(Tc("c", arribaDoble) + Tc("d", arribaDoble)) +
                             Tr(Tc("e", normal) + Tc("f", normal))));
    auto b = d.Tables().Item(1).Borders();
    EXPECT_EQ(b.Item(wdBorderHorizontal).LineStyle(), wdUndefined);
    // Width and colour read mixed too, although the edges all have size 8 and black: a difference
    // in style alone leaves the border without any single value. The mark for a mixed width is -1,
    // not wdUndefined.
    EXPECT_EQ(b.Item(wdBorderHorizontal).LineWidth(), -1);
    EXPECT_EQ(b.Item(wdBorderHorizontal).Color(), wdUndefined);
    EXPECT_EQ(b.Item(wdBorderBottom).LineStyle(), 1);
    // One value for the four outer sides, which are all single lines of size 8; the double edge
    // inside does not affect it.
    EXPECT_EQ(b.OutsideLineWidth(), 8);
    EXPECT_EQ(b.Item(wdBorderDiagonalDown).Visible(), false);
}

// A table's own borders: left and right in either spelling (start, end),
// and of an element written twice, the first.
TEST(Tablas, TableBordersInEitherSpellingTheFirstOfEach) {
    Application app;
    // The second top, dotted and of size 8, must be ignored in favour of the first, single and of
    // size 4. The start and end borders have no left or right beside them, so those two can only
    // come from the other spelling.
    auto& d = Abrir(app, Tabla22({}, "<w:tblBorders>" + Borde("top", "single", 4, "000000") + Borde("start", "double", 12, "000080") +
                                         Borde("top", "dotted", 8, "000000") + Borde("end", "double", 12, "000080") +
                                         Borde("bottom", "single", 4, "000000") + "</w:tblBorders>"));
    auto b = d.Tables().Item(1).Borders();
    struct Caso {
        long indice, estilo, ancho, color;
    };
    // No insideH is written and the table names no style, so the inside horizontal border reads as
    // none.
    const Caso casos[] = {
        {wdBorderTop, 1, 4, 0}, {wdBorderLeft, 7, 12, 8388608}, {wdBorderRight, 7, 12, 8388608}, {wdBorderBottom, 1, 4, 0},
        {wdBorderHorizontal, 0, 0, wdColorAutomatic},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.indice);
        EXPECT_EQ(b.Item(c.indice).LineStyle(), c.estilo);
        EXPECT_EQ(b.Item(c.indice).LineWidth(), c.ancho);
        EXPECT_EQ(b.Item(c.indice).Color(), c.color);
    }
}

TEST(Tablas, TheSelectionInATable) {
    Application app;
    auto& d = Abrir(app, prueba::P("Antes") + Tbl(Tr(Tc("a") + Tc("b") + Tc("c")) + Tr(Tc("d") + Tc("e") + Tc("f")) +
                                                   Tr(Tc("g") + Tc("h") + Tc("i")), 3, {}, 2161));
    // Obtained once and used to the end: it reflects each later Select instead of keeping the
    // place it had when it was obtained.
    auto s = app.Selection();
    d.Tables().Item(1).Select();
    EXPECT_EQ(s.Tables().Count(), 1);
    EXPECT_EQ(s.Rows().Count(), 3);
    EXPECT_EQ(s.Columns().Count(), 3);
    // The cells have no tcW, so the width is the grid's: 2161 / 20 = 108.05 points.
    EXPECT_FLOAT_EQ(static_cast<float>(s.Columns().Width()), 108.05f);
    d.Tables().Item(1).Cell(2, 2).Select();
    EXPECT_EQ(s.Rows().Count(), 1);
    // Item counts within the selection but Index within the table: the only selected row is item 1
    // and has index 2. The columns work the same way.
    EXPECT_EQ(s.Rows().Item(1).Index(), 2);
    EXPECT_EQ(s.Columns().Count(), 1);
    EXPECT_EQ(s.Columns().Item(1).Index(), 2);
    EXPECT_EQ(s.Cells().Count(), 1);
    EXPECT_EQ(s.Text(), "e\r\a");
    // Position 0 is in the paragraph before the table.
    d.Range(0, 0).Select();
    EXPECT_EQ(s.Tables().Count(), 0);
    // Outside a table, Tables is an empty collection, but Rows fails as a missing member instead
    // of returning an empty one.
    EXPECT_EQ(NumeroDeError([&] { s.Rows(); }), errt::MiembroInexistente);
}

TEST(Tablas, DamagedGridsFailWithADescription) {
    struct Caso {
        const char* nombre;
        std::string tabla;
    };
    // Both grids have two columns. In the first table one cell spans three; in the second, row 1
    // has three cells.
    const Caso casos[] = {
        {"la combinación se sale", Tbl(Tr(Tc("a", "<w:gridSpan w:val=\"3\"/>")) + Tr(Tc("b") + Tc("c")))},
        {"fila más larga", Tbl(Tr(Tc("a") + Tc("b") + Tc("c")) + Tr(Tc("d") + Tc("e")))},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        Application app;
        auto& d = Abrir(app, c.tabla + prueba::P("fin"));
        auto t = d.Tables().Item(1);
        EXPECT_EQ(t.Rows().Count(), 2);  // the rows themselves can be read
        std::string descripcion;
        // The failure comes from the call to Columns itself, before any column is asked for.
        EXPECT_EQ(NumeroDeError([&] { t.Columns(); }, &descripcion), err::DefinidoPorAplicacion);
        // The description has to name the grid, so that the user can tell what is wrong with the
        // table.
        EXPECT_NE(descripcion.find("cuadrícula"), std::string::npos);
        EXPECT_EQ(NumeroDeError([&] { t.Borders(); }), err::DefinidoPorAplicacion);
        // Even the first cell, present in the markup, is refused, because finding a cell by row
        // and column needs a valid grid. Only the row count above does without it.
        EXPECT_EQ(NumeroDeError([&] { t.Cell(1, 1); }), err::DefinidoPorAplicacion);
    }
}

// Rows sorted by one column: the heading kept, ties and texts that name no
// day keep their order, days read in the ways people write them, letters
// in Spanish order whatever their case; each row moves whole.
TEST(Tablas, SortOrdersRowsByOneColumn) {
    struct Caso {
        const char* que;
        std::vector<std::string> claves;  // column 2 of rows 2.. (row 1 is the heading)
        long tipo;
        // The keys as they should stand from row 2 down. As plain text "9/10/2010" would come
        // after "10/10/2010", so that case also shows that days are compared as dates.
        std::vector<std::string> esperado;
    } casos[] = {
        {"days in numbers and words, day first", {"15/01/2010", "1 de marzo de 2009", "3-2-11", "marzo de 2009"},
         wdSortFieldDate, {"1 de marzo de 2009", "marzo de 2009", "15/01/2010", "3-2-11"}},
        {"what names no day goes last, in its order", {"pendiente", "02.01.2020", "sin fecha", "01.01.2020"},
         wdSortFieldDate, {"01.01.2020", "02.01.2020", "pendiente", "sin fecha"}},
        {"the same day keeps its order", {"10 de octubre de 2010", "10/10/2010", "9/10/2010"}, wdSortFieldDate,
         {"9/10/2010", "10 de octubre de 2010", "10/10/2010"}},
        {"letters: accents with their letter, ñ after n, case ignored", {"oso", "Ñu", "árbol", "nube", "Beta", "alfa"},
         wdSortFieldAlphanumeric, {"alfa", "árbol", "Beta", "nube", "Ñu", "oso"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        std::string filas = Tr(Tc("N") + Tc("Clave"));
        // Column 1 holds each row's original place, starting from 0, so a key that moved without
        // its row can be detected.
        for (std::size_t i = 0; i < c.claves.size(); ++i) filas += Tr(Tc(std::to_string(i)) + Tc(c.claves[i]));
        Application app;
        Document& d = Abrir(app, prueba::P("x") + Tbl(filas) + prueba::P("y"));
        // The arguments are whether there is a heading row, the column counted from 1, and how its
        // texts are compared.
        d.Tables().Item(1).Sort(true, 2, c.tipo);
        // The table is asked for again after the sort, so the checks read the document as it now
        // stands.
        Table t = d.Tables().Item(1);
        ASSERT_EQ(t.Rows().Count(), static_cast<long>(c.claves.size()) + 1);
        EXPECT_EQ(t.Cell(1, 2).Range().Text(), "Clave\r\a");
        for (std::size_t i = 0; i < c.esperado.size(); ++i) {
            // Rows count from 1 and the first is the heading, so expected key 0 is in row 2.
            const long f = static_cast<long>(i) + 2;
            EXPECT_EQ(t.Cell(f, 2).Range().Text(), c.esperado[i] + "\r\a");
            // The row's first cell came with it.
            const auto origen = std::find(c.claves.begin(), c.claves.end(), c.esperado[i]) - c.claves.begin();
            // In the first case "15/01/2010" was key 0 and ends in row 4, whose first cell must
            // still read "0". The search returns the first match, so the keys within a case have
            // to be distinct.
            EXPECT_EQ(t.Cell(f, 1).Range().Text(), std::to_string(origen) + "\r\a");
        }
        EXPECT_FALSE(d.Saved());
        EXPECT_EQ(d.Content().Text().substr(0, 2), "x\r");
    }

    // Without a heading the first row sorts too; a vertical merge or a
    // column outside the grid is refused.
    Application app;
    // The empty paragraph keeps the two tables apart, so that they are items 1 and 2. Only the
    // second has a vertical merge.
    Document& d = Abrir(app, Tbl(Tr(Tc("b") + Tc("1")) + Tr(Tc("a") + Tc("2"))) + prueba::P("") +
                                 Tbl(Tr(Tc("b", "<w:vMerge w:val=\"restart\"/>") + Tc("1")) +
                                     Tr(Tc("", "<w:vMerge/>") + Tc("2"))));
    d.Tables().Item(1).Sort(false, 1, wdSortFieldAlphanumeric);
    // "a" sorts before "b", so the second row comes first and brings its "2" with it.
    EXPECT_EQ(d.Tables().Item(1).Cell(1, 2).Range().Text(), "2\r\a");
    EXPECT_EQ(NumeroDeError([&] { d.Tables().Item(1).Sort(false, 3, wdSortFieldAlphanumeric); }), 5941);
    // The merge is in column 1 and the sort is by column 2: a vertical merge outside the sorted
    // column is enough to refuse it, since the rows it joins cannot move separately.
    EXPECT_EQ(NumeroDeError([&] { d.Tables().Item(2).Sort(false, 2, wdSortFieldAlphanumeric); }), 5941);
}

}  // namespace
