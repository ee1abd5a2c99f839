/*
 * Builds a small OOXML package in memory and returns its bytes, so that a test can write them to
 * disk and open them like a saved workbook. The parts depend on one another: relationships lead
 * from the package to the workbook and on to its sheets, styles, strings and theme, and cells
 * point by position into the styles and shared strings. Changing an index, an order or a cell
 * value therefore changes what other parts mean, and the tests compare many of the results
 * exactly.
 */
#pragma once
// A workbook written by hand as an editor would write it: shared and inline
// strings, shared formulas, a formula with a function the engine does not
// know, theme colours with tint, a custom number format, a built-in style
// stored under a local name, hidden rows and columns, merged cells, a tab
// colour, defined names, and parts and elements no view knows about.
#include <string>

#include "office/opc/zip_de_prueba.hpp"

namespace tervoxa::prueba {

// Each call builds the package afresh. tipoLibro goes unescaped into the content type of
// /xl/workbook.xml and nowhere else, so a macro-enabled book differs from the default one in that
// single declaration.
inline std::string LibroAMano(const char* tipoLibro = "application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml") {
    // The explicit std::string is needed because two character pointers cannot be added: the text
    // before tipoLibro must already be a string object. Parts without an Override, such as
    // customXml/item1.xml, take application/xml from the Default for their extension.
    std::string tipos = std::string(
        "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>"
        "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
        "<Default Extension=\"rels\" ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
        "<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
        "<Override PartName=\"/xl/workbook.xml\" ContentType=\"") + tipoLibro + "\"/>"
        "<Override PartName=\"/xl/worksheets/sheet1.xml\" ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml\"/>"
        "<Override PartName=\"/xl/worksheets/sheet2.xml\" ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml\"/>"
        "<Override PartName=\"/xl/styles.xml\" ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.styles+xml\"/>"
        "<Override PartName=\"/xl/sharedStrings.xml\" ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.sharedStrings+xml\"/>"
        "<Override PartName=\"/xl/theme/theme1.xml\" ContentType=\"application/vnd.openxmlformats-officedocument.theme+xml\"/>"
        "</Types>";
    const char* rels =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
        "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
        "<Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument\" Target=\"xl/workbook.xml\"/>"
        "</Relationships>";
    // localSheetId counts sheets from zero, so 1 ties the name local to Datos, the second one.
    // PRECIO points at B2, which holds 5.5, and MALO is a name that exists without a usable range.
    // calcPr has no fullCalcOnLoad, which lets a test tell whether saving added it.
    const char* libro =
        "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>"
        "<workbook xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
        "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\">"
        "<bookViews><workbookView activeTab=\"0\"/></bookViews>"
        "<sheets><sheet name=\"Nómina\" sheetId=\"1\" r:id=\"rId1\"/><sheet name=\"Datos\" sheetId=\"2\" r:id=\"rId2\"/></sheets>"
        "<definedNames><definedName name=\"PRECIO\">'Nómina'!$B$2</definedName>"
        "<definedName name=\"MALO\">#REF!</definedName>"
        "<definedName name=\"local\" localSheetId=\"1\">Datos!$A$1:$B$2</definedName></definedNames>"
        "<calcPr calcId=\"145621\"/></workbook>";
    // The ids rId1 and rId2 must match the r:id values of the sheet elements. Styles, strings and
    // theme are not mentioned in the workbook, so their Type tells them apart. Targets are
    // relative to the xl folder.
    const char* librorels =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
        "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
        "<Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet\" Target=\"worksheets/sheet1.xml\"/>"
        "<Relationship Id=\"rId2\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet\" Target=\"worksheets/sheet2.xml\"/>"
        "<Relationship Id=\"rId3\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles\" Target=\"styles.xml\"/>"
        "<Relationship Id=\"rId4\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/sharedStrings\" Target=\"sharedStrings.xml\"/>"
        "<Relationship Id=\"rId5\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/theme\" Target=\"theme/theme1.xml\"/>"
        "</Relationships>";
    // Two cached values disagree with their formulas: F4 stores 999 while A2:A4 adds up to 10 + 1
    // + 3 = 14, and B5 stores 0 while PRECIO*2 is 11. This tells a reader that computes from one
    // that copies the file. D3 and D4 hold just the shared index 0; their text comes from D2 moved
    // down one and two rows. A single col element hides columns 4 to 6, D to F.
    const char* hoja1 =
        "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>"
        "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
        "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\" xmlns:x14ac=\"urn:x14ac\" x14ac:raro=\"1\">"
        "<sheetPr><tabColor theme=\"4\" tint=\"0.3999755851924192\"/></sheetPr>"
        "<dimension ref=\"A1:F6\"/>"
        "<sheetViews><sheetView zoomScale=\"125\" workbookViewId=\"0\"><selection activeCell=\"B2\" sqref=\"B2:C3\"/></sheetView></sheetViews>"
        "<cols><col min=\"4\" max=\"6\" width=\"9\" hidden=\"1\"/></cols>"
        "<sheetData>"
        "<row r=\"1\" spans=\"1:6\"><c r=\"A1\" s=\"1\" t=\"s\"><v>0</v></c><c r=\"B1\" t=\"inlineStr\"><is><t>Inline</t></is></c>"
        "<c r=\"C1\" t=\"b\"><v>1</v></c><c r=\"D1\" t=\"e\"><v>#DIV/0!</v></c><c r=\"E1\" t=\"s\"><v>1</v></c><c r=\"F1\" s=\"4\"><v>1234.5</v></c></row>"
        "<row r=\"2\" hidden=\"1\"><c r=\"A2\"><v>10</v></c><c r=\"B2\" s=\"2\"><v>5.5</v></c><c r=\"C2\"><f>A2*2</f><v>20</v></c>"
        "<c r=\"D2\"><f t=\"shared\" ref=\"D2:D4\" si=\"0\">A2+B2</f><v>15.5</v></c></row>"
        "<row r=\"3\"><c r=\"A3\"><v>1</v></c><c r=\"B3\"><v>2</v></c><c r=\"D3\"><f t=\"shared\" si=\"0\"/><v>3</v></c></row>"
        "<row r=\"4\"><c r=\"A4\"><v>3</v></c><c r=\"B4\"><v>4</v></c><c r=\"D4\"><f t=\"shared\" si=\"0\"/><v>7</v></c>"
        "<c r=\"E4\"><f>_xlfn.FUNCIONRARA(A1)</f><v>42</v></c><c r=\"F4\"><f>SUM(A2:A4)</f><v>999</v></c></row>"
        "<row r=\"5\"><c r=\"A5\" s=\"3\"><v>45000</v></c><c r=\"B5\"><f>PRECIO*2</f><v>0</v></c></row>"
        "</sheetData>"
        "<mergeCells count=\"1\"><mergeCell ref=\"A6:C6\"/></mergeCells>"
        "<pageMargins left=\"0.7\" right=\"0.7\" top=\"0.75\" bottom=\"0.75\" header=\"0.3\" footer=\"0.3\"/>"
        "<extLst><ext uri=\"{test}\"><x14ac:cosa valor=\"desconocido\"/></ext></extLst>"
        "</worksheet>";
    // The bare minimum of a sheet, with no sheetPr, cols or styles: it serves as the sheet without
    // a tab colour and as the second visible one.
    const char* hoja2 =
        "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>"
        "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"><sheetData>"
        "<row r=\"1\"><c r=\"A1\"><v>7</v></c></row></sheetData></worksheet>";
    // The s attribute of a cell is a zero-based position in cellXfs, and each xf there points by
    // position into fonts, fills and borders. F1 has s=4, so it gets format 44, border 1 and,
    // through xfId 1, the style with builtinId 4. Inserting an entry before others shifts their
    // positions and restyles the cells that use them.
    const char* estilos =
        "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>"
        "<styleSheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">"
        "<numFmts count=\"1\"><numFmt numFmtId=\"164\" formatCode=\"[$-80A]d&quot; de &quot;mmmm&quot; de &quot;yyyy;@\"/></numFmts>"
        "<fonts count=\"2\"><font><sz val=\"11\"/><color theme=\"1\"/><name val=\"Calibri\"/><family val=\"2\"/><scheme val=\"minor\"/></font>"
        "<font><b/><i/><u/><sz val=\"14\"/><color rgb=\"FFFF0000\"/><name val=\"Arial\"/></font></fonts>"
        "<fills count=\"4\"><fill><patternFill patternType=\"none\"/></fill><fill><patternFill patternType=\"gray125\"/></fill>"
        "<fill><patternFill patternType=\"solid\"><fgColor theme=\"4\" tint=\"-0.249977111117893\"/><bgColor indexed=\"64\"/></patternFill></fill>"
        "<fill><patternFill patternType=\"solid\"><fgColor indexed=\"13\"/><bgColor indexed=\"64\"/></patternFill></fill></fills>"
        "<borders count=\"2\"><border><left/><right/><top/><bottom/><diagonal/></border>"
        "<border><left style=\"thin\"><color indexed=\"64\"/></left><right style=\"thin\"/><top style=\"thin\"/><bottom style=\"medium\"/><diagonal/></border></borders>"
        "<cellStyleXfs count=\"2\"><xf numFmtId=\"0\" fontId=\"0\" fillId=\"0\" borderId=\"0\"/>"
        "<xf numFmtId=\"44\" fontId=\"0\" fillId=\"0\" borderId=\"0\"/></cellStyleXfs>"
        "<cellXfs count=\"5\"><xf numFmtId=\"0\" fontId=\"0\" fillId=\"0\" borderId=\"0\" xfId=\"0\"/>"
        "<xf numFmtId=\"0\" fontId=\"1\" fillId=\"2\" borderId=\"0\" xfId=\"0\" applyFont=\"1\"><alignment horizontal=\"center\" wrapText=\"1\"/></xf>"
        "<xf numFmtId=\"10\" fontId=\"0\" fillId=\"0\" borderId=\"0\" xfId=\"0\"/>"
        "<xf numFmtId=\"164\" fontId=\"0\" fillId=\"3\" borderId=\"0\" xfId=\"0\"/>"
        "<xf numFmtId=\"44\" fontId=\"0\" fillId=\"0\" borderId=\"1\" xfId=\"1\"/></cellXfs>"
        "<cellStyles count=\"2\"><cellStyle name=\"Normal\" xfId=\"0\" builtinId=\"0\"/>"
        "<cellStyle name=\"Moneda\" xfId=\"1\" builtinId=\"4\"/></cellStyles></styleSheet>";
    // Cells of type s hold a position in this list: 0 is Año, and 1 is a rich entry whose runs Ri
    // and co must be joined to read Rico.
    const char* textos =
        "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>"
        "<sst xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" count=\"2\" uniqueCount=\"2\">"
        "<si><t>Año</t></si><si><r><t>Ri</t></r><r><rPr><b/></rPr><t>co</t></r></si></sst>";
    // Theme indices do not follow the element order for the first colours: 0 is lt1 and 1 is dk1,
    // although dk1 comes first here. The default font uses theme 1 and so reads as black. Index 4
    // is accent1, 4F81BD, which the sheet tab lightens and fill 2 darkens.
    const char* tema =
        "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>"
        "<a:theme xmlns:a=\"http://schemas.openxmlformats.org/drawingml/2006/main\" name=\"Office\"><a:themeElements>"
        "<a:clrScheme name=\"Office\"><a:dk1><a:sysClr val=\"windowText\" lastClr=\"000000\"/></a:dk1>"
        "<a:lt1><a:sysClr val=\"window\" lastClr=\"FFFFFF\"/></a:lt1><a:dk2><a:srgbClr val=\"1F497D\"/></a:dk2>"
        "<a:lt2><a:srgbClr val=\"EEECE1\"/></a:lt2><a:accent1><a:srgbClr val=\"4F81BD\"/></a:accent1>"
        "<a:accent2><a:srgbClr val=\"C0504D\"/></a:accent2><a:accent3><a:srgbClr val=\"9BBB59\"/></a:accent3>"
        "<a:accent4><a:srgbClr val=\"8064A2\"/></a:accent4><a:accent5><a:srgbClr val=\"4BACC6\"/></a:accent5>"
        "<a:accent6><a:srgbClr val=\"F79646\"/></a:accent6><a:hlink><a:srgbClr val=\"0000FF\"/></a:hlink>"
        "<a:folHlink><a:srgbClr val=\"800080\"/></a:folHlink></a:clrScheme></a:themeElements></a:theme>";
    // Entry names have no leading slash, unlike the part names in the content types. No
    // relationship leads to customXml/item1.xml, so it survives a save only if the package also
    // carries parts that nothing refers to.
    return ZipCrudo({{"[Content_Types].xml", tipos},
                     {"_rels/.rels", rels},
                     {"xl/workbook.xml", libro},
                     {"xl/_rels/workbook.xml.rels", librorels},
                     {"xl/worksheets/sheet1.xml", hoja1},
                     {"xl/worksheets/sheet2.xml", hoja2},
                     {"xl/styles.xml", estilos},
                     {"xl/sharedStrings.xml", textos},
                     {"xl/theme/theme1.xml", tema},
                     {"customXml/item1.xml", "<datos>no los conoce nadie</datos>"}});
}

}  // namespace tervoxa::prueba
