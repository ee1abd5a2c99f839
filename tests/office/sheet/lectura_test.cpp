// A sheet that is only read answers from the cells read straight from its
// part's text; one whose document was built answers from the document. Both
// must give the same values, formulas and selection for every sheet text,
// and texts the direct reader does not take must still read right.
#include "office/sheet/lectura.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "libro_de_prueba.hpp"
#include "office/opc/zip_de_prueba.hpp"
#include "office/sheet/modelo.hpp"
#include "runtime/error.hpp"
#include "support/archivos.hpp"
#include "support/errores.hpp"

using namespace tervoxa;
using namespace tervoxa::hoja;

namespace {

// The namespace that the hand-written worksheet roots, the workbook, the styles and the shared
// strings declare.
constexpr const char* kNs = "http://schemas.openxmlformats.org/spreadsheetml/2006/main";

// A worksheet part: `antes` goes before <sheetData>, `despues` after it.
std::string H(const std::string& datos, const std::string& antes = "", const std::string& despues = "") {
    // The line break after the declaration is a bare \n. A carriage return would keep the direct
    // reader away, as the CRLF case further down shows, and the cases built with this function
    // would stop testing it.
    return std::string("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n<worksheet xmlns=\"") + kNs +
           "\">" + antes + "<sheetData>" + datos + "</sheetData>" + despues + "</worksheet>";
}

// Two sheets, "Uno" (the text under test) and "Dos"; style 1 is a date,
// style 2 a percentage; three shared strings.
std::string Libro(const std::string& hoja1,
                  const std::string& hoja2 = H("<row r=\"1\"><c r=\"A1\"><v>7</v></c><c r=\"B1\" t=\"s\"><v>0</v></c></row>")) {
    // Sheet texts are the only thing that varies. The styles, the shared strings and the links
    // between parts are fixed, so a case may rely on s="1" being a date and on string 1 being "dos
    // & tres".
    const std::string ct = "application/vnd.openxmlformats-officedocument.";
    std::string tipos =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
        "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
        "<Default Extension=\"rels\" ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
        "<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
        "<Override PartName=\"/xl/workbook.xml\" ContentType=\"" + ct + "spreadsheetml.sheet.main+xml\"/>"
        "<Override PartName=\"/xl/worksheets/sheet1.xml\" ContentType=\"" + ct + "spreadsheetml.worksheet+xml\"/>"
        "<Override PartName=\"/xl/worksheets/sheet2.xml\" ContentType=\"" + ct + "spreadsheetml.worksheet+xml\"/>"
        "<Override PartName=\"/xl/styles.xml\" ContentType=\"" + ct + "spreadsheetml.styles+xml\"/>"
        "<Override PartName=\"/xl/sharedStrings.xml\" ContentType=\"" + ct + "spreadsheetml.sharedStrings+xml\"/>"
        "</Types>";
    // Ends in a slash because the relationship kinds are appended to it. The workbook needs the
    // same text without the slash as the namespace of r:id, hence the substr below.
    const std::string rel = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/";
    std::string rels =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
        "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
        "<Relationship Id=\"rId1\" Type=\"" + rel + "officeDocument\" Target=\"xl/workbook.xml\"/></Relationships>";
    std::string libro =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
        "<workbook xmlns=\"" + std::string(kNs) + "\" xmlns:r=\"" + rel.substr(0, rel.size() - 1) + "\">"
        "<sheets><sheet name=\"Uno\" sheetId=\"1\" r:id=\"rId1\"/><sheet name=\"Dos\" sheetId=\"2\" r:id=\"rId2\"/></sheets>"
        "</workbook>";
    // A sheet is found in two steps: the workbook gives the name and an r:id, and this part turns
    // the id into a file. The ids rId1 and rId2 must match those in the workbook text, or "Uno"
    // and "Dos" would lead elsewhere.
    std::string librorels =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
        "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
        "<Relationship Id=\"rId1\" Type=\"" + rel + "worksheet\" Target=\"worksheets/sheet1.xml\"/>"
        "<Relationship Id=\"rId2\" Type=\"" + rel + "worksheet\" Target=\"worksheets/sheet2.xml\"/>"
        "<Relationship Id=\"rId3\" Type=\"" + rel + "styles\" Target=\"styles.xml\"/>"
        "<Relationship Id=\"rId4\" Type=\"" + rel + "sharedStrings\" Target=\"sharedStrings.xml\"/>"
        "</Relationships>";
    // The s attribute of a cell is a position in cellXfs, counted from 0: s="1" picks number
    // format 14, a built-in date, and s="2" picks 10, a built-in percentage. Adding an entry
    // before them would shift the styles used by the cases.
    std::string estilos =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
        "<styleSheet xmlns=\"" + std::string(kNs) + "\">"
        "<fonts count=\"1\"><font><sz val=\"11\"/><name val=\"Calibri\"/></font></fonts>"
        "<fills count=\"2\"><fill><patternFill patternType=\"none\"/></fill><fill><patternFill patternType=\"gray125\"/></fill></fills>"
        "<borders count=\"1\"><border><left/><right/><top/><bottom/><diagonal/></border></borders>"
        "<cellStyleXfs count=\"1\"><xf numFmtId=\"0\" fontId=\"0\" fillId=\"0\" borderId=\"0\"/></cellStyleXfs>"
        "<cellXfs count=\"3\"><xf numFmtId=\"0\" fontId=\"0\" fillId=\"0\" borderId=\"0\" xfId=\"0\"/>"
        "<xf numFmtId=\"14\" fontId=\"0\" fillId=\"0\" borderId=\"0\" xfId=\"0\" applyNumberFormat=\"1\"/>"
        "<xf numFmtId=\"10\" fontId=\"0\" fillId=\"0\" borderId=\"0\" xfId=\"0\" applyNumberFormat=\"1\"/></cellXfs>"
        "</styleSheet>";
    // Indexes count from 0. The second string needs an entity decoded, and the third is split into
    // two runs that must be joined to read "cuatro". Index 99, used by one case, points past the
    // end.
    std::string textos =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
        "<sst xmlns=\"" + std::string(kNs) + "\" count=\"3\" uniqueCount=\"3\">"
        "<si><t>uno</t></si><si><t>dos &amp; tres</t></si><si><r><t>cu</t></r><r><rPr><b/></rPr><t>atro</t></r></si></sst>";
    // The package is made in memory, and the tests hand its bytes to Open together with a file
    // name.
    return prueba::ZipCrudo({{"[Content_Types].xml", tipos},
                             {"_rels/.rels", rels},
                             {"xl/workbook.xml", libro},
                             {"xl/_rels/workbook.xml.rels", librorels},
                             {"xl/worksheets/sheet1.xml", hoja1},
                             {"xl/worksheets/sheet2.xml", hoja2},
                             {"xl/styles.xml", estilos},
                             {"xl/sharedStrings.xml", textos}});
}

// Kind and exact value, so that a difference shows in the failure message.
std::string Describir(const Variant& v) {
    std::ostringstream o;
    // Seventeen significant digits are enough for two different doubles to give different texts,
    // so a difference in the last bit is not hidden by rounding.
    o.precision(17);
    switch (v.Tipo()) {
        // The kind goes in front of the value, so a number 12 and a text "12" do not compare
        // equal, nor does an empty cell equal an empty text, which gives "String:".
        case TipoVariant::Empty: return "Empty";
        case TipoVariant::String: return "String:" + v.Texto();
        case TipoVariant::Boolean: return v.Booleano() ? "Boolean:True" : "Boolean:False";
        case TipoVariant::Error: return "Error:" + std::to_string(v.Entero());
        case TipoVariant::Double: o << "Double:" << v.Real(); break;
        case TipoVariant::Date: o << "Date:" << v.Real(); break;
        // Other kinds are told apart by their number, with the value read as an integer.
        default: o << "Tipo" << static_cast<int>(v.Tipo()) << ":" << v.Entero(); break;
    }
    return o.str();
}

// Makes one column letter, so c must lie between 1 and 26; the loops here stop at 8. Row 3, column
// 2 gives "B3".
std::string Direccion(long f, long c) { return std::string(1, static_cast<char>('A' + c - 1)) + std::to_string(f); }

using soporte::NumeroDeError;

// Every cell of A1:H12 reads the same in both sheets, value and formula.
void MismasCeldas(Worksheet& a, Worksheet& b) {
    // The block is fixed, so cells beyond column H or row 12 are not compared one by one. For
    // those, the parametrised test relies on comparing the used range.
    for (long f = 1; f <= 12; ++f) {
        for (long c = 1; c <= 8; ++c) {
            SCOPED_TRACE(Direccion(f, c));
            EXPECT_EQ(Describir(a.Cells(f, c).Value()), Describir(b.Cells(f, c).Value()));
            EXPECT_EQ(Describir(a.Cells(f, c).Formula()), Describir(b.Cells(f, c).Formula()));
        }
    }
}

void Materializar(Workbook& l) {
    // Xml() is called for its effect, which is to build the document of the sheet; the result is
    // dropped. Both sheets go through it, so formulas that refer to "Dos" are answered from a
    // document as well.
    for (long i = 1; i <= l.Sheets().Count(); ++i) l.Sheets().Item(i).Xml();
}

// One sheet text with what is expected of it. The comparison between both readers does most of the
// work, and the checked cell ties the result to a known value.
struct Caso {
    const char* nombre;
    std::string xml;
    // Checked before and after the readings, so it also states that reading does not make the
    // sheet change over to its document.
    bool directa;  // the direct reader takes the text
    // One cell checked against what it must hold (not only against the
    // document), so that a case where both sides read nothing fails.
    const char* celda;
    const char* valor;    // Describir of its Value; nullptr: not checked
    const char* formula;  // its Formula text; nullptr: not checked
};
// GoogleTest calls this to print a parameter and finds it through the namespace of Caso. It gives
// the case name in place of the raw bytes of the struct.
void PrintTo(const Caso& c, std::ostream* o) { *o << c.nombre; }

// Ten cells with a gap after each: the letters go A, C, E up to S, and the value is the distance
// from A, so G1 holds 6. It stands before Casos(), which uses it, so it is already built when the
// table is.
const std::string kFilaLarga = [] {
    std::string s = "<row r=\"1\">";
    for (char c = 'A'; c <= 'T'; c += 2) s += std::string("<c r=\"") + c + "1\"><v>" + std::to_string(c - 'A') + "</v></c>";
    return s + "</row>";
}();

// The table is a static inside a function, built on the first call and shared after that. Many
// cases pin down a choice that both readers must make alike. In "sin r en filas y celdas" a
// missing r means the next place: after C2 comes D2, with 4. In "segunda f o v" the first formula
// counts, so B1 is 1 + 10 = 11. In "elementos desconocidos" the cell nested inside A4 is passed
// over and A4 keeps its own 4.
const std::vector<Caso>& Casos() {
    // Formulas are computed and the stored value is a fallback. In "fecha por estilo" B1 stores 0
    // but reads 45000 + 1 as a date. In "fórmulas compartidas" C1 comes before its master in C2,
    // so $A$2+B2 moves up one row to $A$2+B1, which is 1 + 0. In "función desconocida" the stored
    // 42 stays. In "referencia circular" the stored 5 of A1 gives 6 in B1 and then 7 in A1.
    static const std::vector<Caso> casos = {
        {"números",
         H("<row r=\"1\"><c r=\"A1\"><v>1.5</v></c><c r=\"B1\"><v>-2E3</v></c><c r=\"C1\"><v>0</v></c></row>"
           "<row r=\"3\"><c r=\"H3\"><v>0.1</v></c></row><row r=\"12\"><c r=\"A12\"><v>123456789012</v></c></row>"),
         true, "B1", "Double:-2000", "-2000"},
        {"textos compartidos",
         H("<row r=\"1\"><c r=\"A1\" t=\"s\"><v>0</v></c><c r=\"B1\" t=\"s\"><v>1</v></c><c r=\"C1\" t=\"s\"><v>2</v></c>"
           "<c r=\"D1\" t=\"s\"><v>99</v></c><c r=\"E1\" t=\"s\" s=\"1\"><v>0</v></c></row>"),
         true, "B1", "String:dos & tres", "dos & tres"},
        {"texto, lógico y error",
         H("<row r=\"1\"><c r=\"A1\" t=\"str\"><v>hola</v></c><c r=\"B1\" t=\"b\"><v>1</v></c><c r=\"C1\" t=\"b\"><v>0</v></c>"
           "<c r=\"D1\" t=\"e\"><v>#N/A</v></c><c r=\"E1\" t=\"e\"><v>#DIV/0!</v></c><c r=\"F1\" t=\"str\"><v>12</v></c></row>"),
         true, "D1", "Error:2042", nullptr},
        {"texto en línea",
         H("<row r=\"1\"><c r=\"A1\" t=\"inlineStr\"><is><t>simple</t></is></c>"
           "<c r=\"B1\" t=\"inlineStr\"><is><r><rPr><b/><sz val=\"11\"/></rPr><t>ri</t></r><r><t xml:space=\"preserve\"> co</t></r></is></c>"
           "<c r=\"C1\" t=\"inlineStr\"><is><r><t>b</t></r><t>a</t><rPh sb=\"0\" eb=\"1\"><t>x</t></rPh></is></c>"
           "<c r=\"D1\" t=\"inlineStr\"><is/></c><c r=\"E1\" t=\"inlineStr\"/><c r=\"F1\" t=\"inlineStr\"><is><t>n</t></is><v>9</v></c></row>"),
         true, "C1", "String:ab", "ab"},
        {"fecha por estilo",
         H("<row r=\"1\"><c r=\"A1\" s=\"1\"><v>45000</v></c><c r=\"B1\" s=\"1\"><f>A1+1</f><v>0</v></c>"
           "<c r=\"C1\" s=\"2\"><v>0.25</v></c><c r=\"D1\" s=\"1\" t=\"str\"><v>no es fecha</v></c></row>"),
         true, "B1", "Date:45001", "=A1+1"},
        {"vacías",
         H("<row r=\"1\"><c r=\"A1\"><v/></c><c r=\"B1\"/><c r=\"C1\" t=\"s\"><v/></c><c r=\"D1\" t=\"str\"><v></v></c>"
           "<c r=\"E1\" t=\"b\"/><c r=\"F1\" s=\"1\"/><c r=\"G1\" t=\"b\"><v></v></c><c r=\"H1\" t=\"e\"><v/></c></row>"),
         true, "D1", "String:", ""},
        {"sin r en filas y celdas",
         H("<row><c><v>1</v></c><c><v>2</v></c></row><row><c t=\"str\"><v>x</v></c><c r=\"C2\"><v>3</v></c><c><v>4</v></c></row>"
           "<row r=\"5\"><c><v>5</v></c></row><row><c r=\"B6\"><v>6</v></c></row>"),
         true, "D2", "Double:4", "4"},
        {"filas sin celdas y huecos",
         H("<row r=\"2\"/><row r=\"4\" spans=\"1:3\"></row><row r=\"7\"><c r=\"B7\"><v>7</v></c></row><row r=\"9\"/>"
           "<row r=\"11\"><c r=\"H11\"><v>11</v></c></row>"),
         true, "H11", "Double:11", "11"},
        {"fila de muchas celdas", H(kFilaLarga + "<row r=\"2\"><c r=\"H2\"><v>8</v></c></row>"), true, "G1", "Double:6",
         "6"},
        {"sin celdas", H(""), true, "A1", "Empty", ""},
        {"sangrado y blancos",
         H("\n  <row r=\"1\">\n    <c r=\"A1\">\n      <v>1</v>\n    </c>\n    <c r=\"B1\" t=\"inlineStr\">\n      <is>\n        "
           "<t xml:space=\"preserve\">   </t>\n      </is>\n    </c>\n    <c r=\"C1\" t=\"str\">\n      <v>  </v>\n    </c>\n"
           "    <c r=\"D1\">\n      <f>A1 + 1</f>\n      <v>2</v>\n    </c>\n    <c r=\"E1\">\n      <v> 5 </v>\n    </c>\n"
           "    <c\tr=\"F1\"\n       t=\"str\" >\n      <v>\ta\n b </v>\n    </c >\n  </row>\n",
           "\n  <sheetViews>\n    <sheetView workbookViewId=\"0\">\n      <selection activeCell=\"B1\" sqref=\"B1\"/>\n"
           "    </sheetView>\n  </sheetViews>\n  ",
           "\n  <pageMargins left=\"0.7\" right=\"0.7\" top=\"0.75\" bottom=\"0.75\" header=\"0.3\" footer=\"0.3\"/>\n") +
             "\n",
         true, "B1", "String:   ", "   "},
        {"comentarios entre elementos",
         "<?xml version=\"1.0\"?><!-- antes --><worksheet xmlns=\"" + std::string(kNs) +
             "\"><!-- a --><sheetData><!-- b --><row r=\"1\"><!-- c --><c r=\"A1\"><!-- d --><f>B1*2</f><!-- e --><v>0</v>"
             "<!-- f --></c><c r=\"B1\" t=\"inlineStr\"><is><!-- g --><t>x</t><!----><r><t>y</t><!-- h --></r></is></c>"
             "</row><!-- <row r=\"2\"><c r=\"A2\"><v>1</v></c></row> --></sheetData></worksheet><!-- después -->",
         true, "B1", "String:xy", "xy"},
        {"entidades",
         H("<row r=\"1\"><c r=\"A1\" t=\"str\"><v>a&amp;b&lt;c&gt;&quot;&apos;&#233;&#xE9;&#xe9;&#x1F600;</v></c>"
           "<c r=\"B1\"><f>IF(A1=\"a&amp;b\",\"&lt;&gt;\",LEN(A1))</f><v>0</v></c>"
           "<c r=\"C1\" t=\"inlineStr\"><is><t>&#65;&amp;&#x42;</t></is></c>"
           "<c r=\"D1\" t=\"&#115;tr\"><v>t por entidad</v></c>"
           "<c r=\"E1\"><f>\"&lt;\"&amp;A1</f><v>0</v></c></row>",
           "<sheetViews><sheetView workbookViewId=\"0\"><selection activeCell=\"&#67;2\" sqref=\"C&#50;:D3\"/></sheetView></sheetViews>"),
         true, "A1", "String:a&b<c>\"'ééé\xF0\x9F\x98\x80", nullptr},
        {"comillas simples",
         "<?xml version='1.0' encoding='utf-8'?><worksheet xmlns='" + std::string(kNs) +
             "'><sheetViews><sheetView workbookViewId='0'><selection activeCell='D4' sqref='D4:E5'/></sheetView></sheetViews>"
             "<sheetData><row r='1'><c r='A1' t='str'><v>x</v></c><c r='B1' s='1'><v>2</v></c><c r = 'C1' t = \"s\"><v>0</v></c>"
             "</row></sheetData></worksheet>",
         true, "B1", "Date:2", nullptr},
        {"espacio preservado",
         H("<row r=\"1\"><c r=\"A1\" t=\"inlineStr\"><is><t xml:space=\"preserve\">  dos blancos</t></is></c>"
           "<c r=\"B1\" t=\"str\"><v xml:space=\"preserve\"> a </v></c></row>"),
         true, "A1", "String:  dos blancos", "  dos blancos"},
        {"fórmulas compartidas",
         H("<row r=\"1\"><c r=\"C1\"><f t=\"shared\" si=\"1\"/><v>0</v></c></row>"
           "<row r=\"2\"><c r=\"A2\"><v>1</v></c><c r=\"B2\"><f t=\"shared\" ref=\"B2:B4\" si=\"0\">A2*2</f><v>2</v></c>"
           "<c r=\"C2\"><f t=\"shared\" ref=\"C1:C3\" si=\"1\">$A$2+B2</f><v>3</v></c>"
           "<c r=\"D2\"><f t=\"shared\" si=\"7\"/><v>99</v></c></row>"
           "<row r=\"3\"><c r=\"A3\"><v>2</v></c><c r=\"B3\"><f t=\"shared\" si=\"0\"/><v>4</v></c>"
           "<c r=\"C3\"><f t=\"shared\" si=\"1\"/><v>0</v></c></row>"
           "<row r=\"4\"><c r=\"A4\"><v>3</v></c><c r=\"B4\"><f t=\"shared\" si=\"0\"></f><v>6</v></c>"
           "<c r=\"C4\"><f t=\"shared\" si=\"0\">A4*3</f><v>9</v></c>"
           "<c r=\"E4\"><f t=\"shared\" ref=\"E4:F4\" si=\"2\">SUM(A2:A4)</f><v>6</v></c>"
           "<c r=\"F4\"><f t=\"shared\" si=\"2\"/><v>12</v></c></row>"),
         true, "C1", "Double:1", "=$A$2+B1"},
        {"fórmula de matriz",
         H("<row r=\"1\"><c r=\"A1\"><v>1</v></c><c r=\"B1\"><f t=\"array\" ref=\"B1:B2\">A1:A2*10</f><v>10</v></c></row>"
           "<row r=\"2\"><c r=\"A2\"><v>2</v></c><c r=\"B2\"><v>20</v></c></row>"),
         true, "B2", "Double:20", "20"},
        {"función desconocida",
         H("<row r=\"1\"><c r=\"A1\"><f>_xlfn.FUNCIONRARA(1)</f><v>42</v></c><c r=\"B1\"><f>1+</f><v>5</v></c>"
           "<c r=\"C1\" t=\"str\"><f>FUNCIONRARA(A1)</f><v>guardado</v></c></row>"),
         true, "A1", "Double:42", "=FUNCIONRARA(1)"},
        {"otra hoja",
         H("<row r=\"1\"><c r=\"A1\"><f>Dos!A1*2</f><v>0</v></c><c r=\"B1\" t=\"str\"><f>'Dos'!B1&amp;\"!\"</f><v></v></c>"
           "<c r=\"C1\"><f>SUM(Dos!A1:B1)</f><v>0</v></c><c r=\"D1\"><f>Nada!A1</f><v>0</v></c>"
           "<c r=\"E1\"><f>SUM(Dos!A:A)</f><v>0</v></c></row>"),
         true, "B1", "String:uno!", "='Dos'!B1&\"!\""},
        {"referencia circular",
         H("<row r=\"1\"><c r=\"A1\"><f>B1+1</f><v>5</v></c><c r=\"B1\"><f>A1+1</f><v>7</v></c>"
           "<c r=\"C1\"><f>SUM(C1:C2)</f><v>3</v></c></row>"),
         true, "A1", "Double:7", "=B1+1"},
        {"segunda f o v",
         H("<row r=\"1\"><c r=\"A1\"><v>1</v><v>2</v></c><c r=\"B1\"><f>A1+10</f><f>A1+20</f><v>0</v></c>"
           "<c r=\"C1\" t=\"inlineStr\"><is><t>a</t><t>b</t><r><t>c</t><t>d</t></r></is></c>"
           "<c r=\"D1\"><v>3</v><f>A1*5</f></c></row>"),
         true, "B1", "Double:11", "=A1+10"},
        {"elementos desconocidos",
         H("<foo/><row r=\"1\" x14ac:dyDescent=\"0.25\" xmlns:x14ac=\"urn:x\"><x:bar xmlns:x=\"urn:x\" a=\"x>y\">"
           "<c r=\"G1\"><v>5</v></c></x:bar><c r=\"A1\" xmlns:y=\"urn:y\" y:t=\"s\"><extLst><ext uri=\"{x}\"><v>9</v><f>1</f></ext></extLst>"
           "<v>1</v></c><c r=\"B1\"><is><t>no en línea</t></is><v>2</v></c></row>"
           "<extLst><ext uri=\"{y}\"><row r=\"3\"><c r=\"A3\"><v>3</v></c></row></ext></extLst>"
           "<row r=\"4\"><c r=\"A4\"><c r=\"B4\"><v>8</v></c><v>4</v></c></row>",
           "<sheetPr><tabColor rgb=\"FFFF0000\"/></sheetPr><dimension ref=\"A1:B4\"/>",
           "<extLst><ext uri=\"{z}\"><sheetData><row r=\"1\"><c r=\"H1\"><v>7</v></c></row></sheetData></ext></extLst>"),
         true, "A4", "Double:4", "4"},
        {"selección con panel",
         H("<row r=\"1\"><c r=\"A1\"><v>1</v></c></row>",
           "<sheetViews><sheetView workbookViewId=\"0\"><pane xSplit=\"1\" topLeftCell=\"B1\" activePane=\"topRight\" state=\"frozen\"/>"
           "<selection pane=\"topRight\" activeCell=\"C5\" sqref=\"C5:D6 F1\"/><selection activeCell=\"A1\" sqref=\"A1\"/>"
           "</sheetView></sheetViews>"),
         true, "A1", "Double:1", "1"},
        {"dos vistas",
         H("<row r=\"1\"><c r=\"A1\"><v>1</v></c></row>",
           "<sheetViews><sheetView workbookViewId=\"0\"/><sheetView workbookViewId=\"1\"><selection activeCell=\"E7\" sqref=\"E7\"/>"
           "</sheetView></sheetViews><sheetViews><sheetView><selection activeCell=\"F8\"/></sheetView></sheetViews>"),
         true, "A1", "Double:1", "1"},
        {"selección en la primera de dos vistas",
         H("<row r=\"1\"><c r=\"A1\"><v>1</v></c></row>",
           "<sheetViews><sheetView workbookViewId=\"0\"><selection activeCell=\"B3\" sqref=\"B3\"/></sheetView>"
           "<sheetView workbookViewId=\"1\"><selection activeCell=\"E7\" sqref=\"E7\"/></sheetView></sheetViews>"),
         true, "A1", "Double:1", "1"},
        {"marca de orden sin declaración", "\xEF\xBB\xBF<worksheet xmlns=\"" + std::string(kNs) +
                                                "\"><sheetData><row><c t=\"str\"><v>ñ</v></c></row></sheetData></worksheet>",
         true, "A1", "String:ñ", "ñ"},

        // Two masters under one si (a damaged file): the follower must take
        // the same one whichever reader answers, or its value changes when
        // some unrelated call builds the document.
        {"maestras con el mismo si",
         H("<row r=\"2\"><c r=\"A2\"><v>1</v></c><c r=\"B2\"><f t=\"shared\" ref=\"B2:B3\" si=\"0\">A2*2</f><v>2</v></c></row>"
           "<row r=\"3\"><c r=\"A3\"><v>2</v></c><c r=\"B3\"><f t=\"shared\" si=\"0\"/><v>4</v></c></row>"
           "<row r=\"5\"><c r=\"C5\"><f t=\"shared\" ref=\"C5:C6\" si=\"0\">A5+100</f><v>100</v></c><c r=\"D5\"><f t=\"shared\" ref=\"D5:D6\" si=\"0\">A5+200</f><v>100</v></c></row>"
           "<row r=\"6\"><c r=\"C6\"><f t=\"shared\" si=\"0\"/><v>0</v></c></row>"),
         true, "A2", "Double:1", nullptr},
        // Texts the direct reader leaves to the document.
        {"fin de línea CRLF",
         "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<worksheet xmlns=\"" + std::string(kNs) +
             "\">\r\n<sheetData>\r\n<row r=\"1\"><c r=\"A1\" t=\"str\"><v>a\r\nb</v></c><c r=\"B1\"><v>2</v></c></row>\r\n"
             "</sheetData>\r\n</worksheet>\r\n",
         false, "A1", "String:a\nb", nullptr},
        {"CDATA",
         H("<row r=\"1\"><c r=\"A1\"><v><![CDATA[12]]></v></c><c r=\"B1\" t=\"str\"><v><![CDATA[<x>&amp;]]></v></c></row>"),
         false, "B1", "String:<x>&amp;", nullptr},
        {"codificación ISO-8859-1",
         "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><worksheet xmlns=\"" + std::string(kNs) +
             "\"><sheetData><row r=\"1\"><c r=\"A1\" t=\"inlineStr\"><is><t>caf\xE9</t></is></c></row></sheetData></worksheet>",
         false, "A1", "String:café", nullptr},
        {"comentario dentro de v", H("<row r=\"1\"><c r=\"A1\" t=\"str\"><v>ab<!-- x -->cd</v></c><c r=\"B1\"><v>3</v></c></row>"),
         false, "B1", "Double:3", nullptr},
        {"estilo con signo", H("<row r=\"1\"><c r=\"A1\" s=\"+1\"><v>45000</v></c></row>"), false, "A1", "Date:45000", nullptr},
        {"estilo con blanco", H("<row r=\"1\"><c r=\"A1\" s=\" 1\"><v>45000</v></c></row>"), false, "A1", "Date:45000", nullptr},
        {"atributo repetido en c", H("<row r=\"1\"><c r=\"A1\" t=\"s\" t=\"str\"><v>0</v></c></row>"), false, "A1",
         nullptr, nullptr},
        {"filas muy separadas",
         H("<row r=\"1\"><c r=\"A1\"><v>1</v></c></row><row r=\"1048576\"><c r=\"A1048576\"><v>2</v></c></row>"), false, "A1",
         "Double:1", nullptr},
        {"sin sheetData",
         "<worksheet xmlns=\"" + std::string(kNs) + "\"><sheetViews><sheetView workbookViewId=\"0\">"
             "<selection activeCell=\"C3\" sqref=\"C3\"/></sheetView></sheetViews></worksheet>",
         false, "A1", "Empty", ""},
        // The parser takes the encoding from the first "encoding" it finds
        // in the declaration, even inside another attribute's name.
        {"codificación en otro atributo de la declaración",
         "<?xml version=\"1.0\" xencoding=\"latin1\"?><worksheet xmlns=\"" + std::string(kNs) +
             "\"><sheetData><row r=\"1\"><c r=\"A1\" t=\"str\"><v>\xC3\xB1</v></c></row></sheetData></worksheet>",
         false, "A1", "String:\xC3\x83\xC2\xB1", nullptr},
        {"índice de texto compartido con blanco", H("<row r=\"1\"><c r=\"A1\" t=\"s\"><v> 1</v></c></row>"), false, "A1",
         "String:dos & tres", nullptr},
    };
    // In "texto en línea" C1 holds a run "b" followed by a direct t with "a" and must read "ab":
    // direct text goes ahead of the runs, and phonetic text is left out. In the "xencoding" case
    // the two bytes of ñ are taken as two Latin-1 characters, which is why the expected text has
    // four bytes.
    return casos;
}

// Holds no state; it gives the parametrised tests their name and the type of their parameter.
class Lectura : public ::testing::TestWithParam<Caso> {};

// Opens the same text twice, makes sure that each copy is answered by the intended reader, and
// then compares the selection, the cells, the extent of the sheet and one known cell.
TEST_P(Lectura, DirectaYDocumentoLeenLoMismo) {
    const Caso& caso = GetParam();
    Application app;
    Workbook& a = app.Workbooks().Open("directa.xlsx", Libro(caso.xml));
    // A carriage return after the root keeps the direct reader away: copy B
    // is read from its document from the start, selection included.
    Workbook& b = app.Workbooks().Open("documento.xlsx", Libro(caso.xml + "\r\n"));
    // The text of "Dos" has no carriage return, so without this call the second sheet of this copy
    // would still be answered by the direct reader.
    Materializar(b);
    Worksheet& ha = a.Sheets().Item(1);
    Worksheet& hb = b.Sheets().Item(1);
    // An ASSERT, because if the wrong reader had answered, the rest would compare the document
    // with itself and prove nothing about the case.
    ASSERT_EQ(ha.Leidas() != nullptr, caso.directa);

    // The selection is compared before the cells, while nothing else has been asked of either
    // sheet.
    EXPECT_EQ(ha.CeldaActiva(), hb.CeldaActiva());
    EXPECT_TRUE(ha.Seleccion() == hb.Seleccion());
    // Also compares the raw texts kept by the direct reader with the attributes in the document,
    // before they are turned into cells. Cases left to the document have nothing to compare and
    // skip this.
    if (const auto* l = ha.Leidas()) {
        // The first selection of the first view is the one that counts. In "dos vistas" the first
        // view has none, so the result is no selection even though the second view has E7. pugixml
        // returns empty nodes and attributes along a missing path, so this chain also works for
        // sheets without views.
        auto sel = hb.Xml().document_element().child("sheetViews").child("sheetView").child("selection");
        EXPECT_EQ(l->haySeleccion, static_cast<bool>(sel));
        EXPECT_EQ(l->celdaActiva, sel.attribute("activeCell").as_string());
        EXPECT_EQ(l->sqref, sel.attribute("sqref").as_string());
    }

    MismasCeldas(ha, hb);
    // Whole-sheet questions agree as well.
    EXPECT_EQ(ha.UsedRange().Address(), hb.UsedRange().Address());
    // The starting cells lie at a corner, near the top and at the far end of the block, so that
    // regions start from filled, empty and isolated places depending on the case.
    for (const char* celda : {"A1", "B2", "C3", "H12"}) {
        EXPECT_EQ(ha.Range(celda).CurrentRegion().Address(), hb.Range(celda).CurrentRegion().Address()) << celda;
    }
    // A null pointer means that there is no fixed expectation; the comparison between the two
    // copies still applies.
    if (caso.valor) {
        EXPECT_EQ(Describir(ha.Range(caso.celda).Value()), caso.valor);
    }
    if (caso.formula) {
        // Formula gives a text for constants and empty cells too, so the prefix is the same for
        // every case: the number 1.5 gives "String:1.5" and an empty cell gives "String:".
        EXPECT_EQ(Describir(ha.Range(caso.celda).Formula()), std::string("String:") + caso.formula);
    }
    // Reading values, formulas and the sheet's extent never needed the document.
    EXPECT_EQ(ha.Leidas() != nullptr, caso.directa);
}

// The last argument turns a case name into a test name. GoogleTest accepts letters, digits and
// underscores there and requires the names to be unique, so a new case must still differ from the
// others once its accents and signs are gone.
INSTANTIATE_TEST_SUITE_P(Hojas, Lectura, ::testing::ValuesIn(Casos()), [](const auto& info) {
    std::string n;
    // As unsigned char, the bytes of accented letters lie above 127 and match none of the ranges,
    // so they are dropped: "texto, lógico y error" becomes "texto__lgico_y_error".
    for (unsigned char c : std::string(info.param.nombre)) {
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) n += static_cast<char>(c);
        else if (c == ' ' || c == ',') n += '_';
    }
    return n;
});

// Sheets that are not well formed, or whose rows and cells are misplaced,
// still fail at open, whichever reader looks at them first.
TEST(LecturaMalFormada, FallaAlAbrirCon1004) {
    // Rows must go strictly upwards and stay within 1048576, and cells must go from left to right,
    // belong to their row and use capital letters. The null bytes are added as single characters
    // to a std::string, since a plain literal would be cut at the first one and the case would
    // test a shorter text.
    struct {
        const char* nombre;
        std::string xml;
    } casos[] = {
        {"elemento sin cerrar", "<worksheet xmlns=\"" + std::string(kNs) + "\"><sheetData><row r=\"1\"><c r=\"A1\"><v>1</v></c></row>"},
        {"cierre cruzado", H("<row r=\"1\"><c r=\"A1\"><v>1</c></v></row>")},
        {"filas desordenadas", H("<row r=\"3\"><c r=\"A3\"><v>1</v></c></row><row r=\"2\"><c r=\"A2\"><v>2</v></c></row>")},
        {"fila repetida", H("<row r=\"2\"><c r=\"A2\"><v>1</v></c></row><row r=\"2\"><c r=\"B2\"><v>2</v></c></row>")},
        {"fila fuera de la hoja", H("<row r=\"1048577\"><c r=\"A1048577\"><v>1</v></c></row>")},
        {"celda fuera de su fila", H("<row r=\"2\"><c r=\"A3\"><v>1</v></c></row>")},
        {"columnas desordenadas", H("<row r=\"1\"><c r=\"B1\"><v>1</v></c><c r=\"A1\"><v>2</v></c></row>")},
        {"celda en minúsculas", H("<row r=\"1\"><c r=\"a1\"><v>1</v></c></row>")},
        {"DOCTYPE", "<?xml version=\"1.0\"?><!DOCTYPE worksheet [<!ENTITY e \"x\">]><worksheet xmlns=\"" +
                        std::string(kNs) + "\"><sheetData><row r=\"1\"><c r=\"A1\" t=\"str\"><v>&e;</v></c></row></sheetData></worksheet>"},
        {"byte nulo en un valor", H(std::string("<row r=\"1\"><c r=\"A1\" t=\"str\"><v>a") + '\0' + "b</v></c></row>")},
        {"byte nulo en un atributo",
         H("<row r=\"1\"><c r=\"A1\"><v>1</v></c></row>", std::string("<sheetPr codeName=\"a") + '\0' + "\"/>")},
        {"byte nulo en un comentario", H(std::string("<row r=\"1\"><c r=\"A1\"><v>1</v></c></row><!-- a ") + '\0' + " -->")},
        // The parser ends the declaration at the first "?>", even inside a quoted value.
        {"?> dentro de un valor de la declaración",
         "<?xml version=\"1.0\" standalone=\"a?>b\"?><worksheet xmlns=\"" + std::string(kNs) +
             "\"><sheetData><row r=\"1\"><c r=\"A1\"><v>1</v></c></row></sheetData></worksheet>"},
        {"raíz que no es una hoja", "<chartsheet xmlns=\"" + std::string(kNs) + "\"><sheetData/></chartsheet>"},
    };
    for (auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        // A new application for each case, so a failed open leaves nothing behind that could
        // affect the next one.
        Application app;
        // The error must come from Open itself and not from a later read, so the sheet text has to
        // be checked while the workbook is being opened.
        EXPECT_EQ(NumeroDeError([&] { app.Workbooks().Open("mal.xlsx", Libro(c.xml)); }), 1004);
    }
}

// ------------------------------------------------ from the text to the document

using Carpeta = soporte::CarpetaTemporal;

// One cell of each sort the later tests need: number, formula, shared and inline text, date, a
// shared formula over B2:B3, a formula that reaches "Dos" (7 + 2 = 9) and an unknown function that
// keeps its stored 42. The expected texts further down depend on these values, so a change here
// has to be carried over to them.
const std::string kHojaMixta = H(
    "<row r=\"1\"><c r=\"A1\"><v>2</v></c><c r=\"B1\"><f>A1*10</f><v>20</v></c><c r=\"C1\" t=\"s\"><v>1</v></c>"
    "<c r=\"D1\" t=\"inlineStr\"><is><t>en línea</t></is></c><c r=\"E1\" s=\"1\"><v>45000</v></c></row>"
    "<row r=\"2\"><c r=\"A2\"><v>3</v></c><c r=\"B2\"><f t=\"shared\" ref=\"B2:B3\" si=\"0\">A2*10</f><v>30</v></c>"
    "<c r=\"C2\"><f>Dos!A1+A1</f><v>9</v></c></row>"
    "<row r=\"3\"><c r=\"A3\"><v>4</v></c><c r=\"B3\"><f t=\"shared\" si=\"0\"/><v>40</v></c>"
    "<c r=\"C3\"><f>_xlfn.FUNCIONRARA(A3)</f><v>42</v></c></row>",
    "<sheetViews><sheetView workbookViewId=\"0\"><selection activeCell=\"B2\" sqref=\"B2:C3\"/></sheetView></sheetViews>");

// Every cell of A1:H12 as text, for comparing one state with another.
std::vector<std::string> Foto(Worksheet& h) {
    // Gives 96 entries, row by row, each with address, value and formula separated by a blank,
    // such as "B2 Double:30 String:=A2*10". The tests below search by the part before the first
    // blank and write their expected entries in this same form.
    std::vector<std::string> r;
    for (long f = 1; f <= 12; ++f) {
        for (long c = 1; c <= 8; ++c) r.push_back(Direccion(f, c) + " " + Describir(h.Cells(f, c).Value()) + " " +
                                                  Describir(h.Cells(f, c).Formula()));
    }
    return r;
}

// Follows one sheet across the change of reader: a picture before the write, the write itself, and
// a second picture that may differ only where the write reaches.
TEST(LecturaDirecta, UnaEscrituraConstruyeElDocumentoYSeVeEnLasLecturas) {
    Application app;
    Workbook& l = app.Workbooks().Open("mixta.xlsx", Libro(kHojaMixta));
    Worksheet& h = l.Sheets().Item(1);
    ASSERT_NE(h.Leidas(), nullptr);
    auto antes = Foto(h);
    // Taking the picture computes formulas, and that must not have built the document either;
    // otherwise the write below would not be the step under test.
    ASSERT_NE(h.Leidas(), nullptr);

    h.Range("A2").Value(Variant(5.0));
    // The cells read from the text no longer hold once something is written, so they are given up
    // and the document answers from here on.
    EXPECT_EQ(h.Leidas(), nullptr);
    EXPECT_EQ(Describir(h.Range("A2").Value()), "Double:5");
    // A2*10 with the new 5. The stored 30, and the 30 computed for the first picture, must not
    // come back.
    EXPECT_EQ(Describir(h.Range("B2").Value()), "Double:50");  // the formula sees the write
    // B3 takes its formula from the shared one in B2, which has to be worked out again from the
    // document.
    EXPECT_EQ(Describir(h.Range("B3").Formula()), "String:=A3*10");
    // The file has no row 9, so this write has to create the row as well as the cell.
    h.Range("G9").Value(Variant("x"));
    EXPECT_EQ(Describir(h.Range("G9").Value()), "String:x");

    // Everything else reads as before.
    auto despues = Foto(h);
    ASSERT_EQ(antes.size(), despues.size());
    for (std::size_t i = 0; i < antes.size(); ++i) {
        // The address is the part before the first blank. Two cells were written and B2 depends on
        // one of them; B3 depends on A3, and C2 on A1 and the other sheet, so they must stay as
        // they were.
        const std::string celda = antes[i].substr(0, antes[i].find(' '));
        if (celda == "A2" || celda == "B2" || celda == "G9") continue;
        EXPECT_EQ(antes[i], despues[i]);
    }
}

// Saves the same workbook in both states, with its sheets only read and with one of them changed,
// and expects the cells and the selection to come back from each file.
TEST(LecturaDirecta, GuardarYAbrirDeNuevoConservaLasCeldas) {
    Carpeta carpeta;
    Application app;
    Workbook& l = app.Workbooks().Open("mixta.xlsx", Libro(kHojaMixta));
    Worksheet& uno = l.Sheets().Item(1);
    Worksheet& dos = l.Sheets().Item(2);
    // Kept as it is for the first file; the copy made below gets the written cell and serves for
    // the second.
    const auto fotoLeida = Foto(uno);
    auto fotoUno = fotoLeida;
    auto fotoDos = Foto(dos);

    // Saved once with both sheets only read, once after a write built the
    // first sheet's document.
    l.SaveAs(carpeta / "leida.xlsx");
    uno.Range("H12").Value(Variant("nuevo"));
    ASSERT_EQ(uno.Leidas(), nullptr);
    // Checked after the first save and after a write to the other sheet, so neither of the two may
    // build the document of a sheet that was only read. The second file then mixes a sheet of each
    // sort.
    ASSERT_NE(dos.Leidas(), nullptr);
    l.SaveAs(carpeta / "escrita.xlsx");
    // The last entry of a picture is H12, the cell just written. The formula of a constant text is
    // the text itself, hence the repetition.
    fotoUno.back() = "H12 String:nuevo String:nuevo";

    for (const char* nombre : {"leida.xlsx", "escrita.xlsx"}) {
        SCOPED_TRACE(nombre);
        Application otra;
        Workbook& r = otra.Workbooks().Open(carpeta / nombre);
        Worksheet& runo = r.Sheets().Item(1);
        Worksheet& rdos = r.Sheets().Item(2);
        // What this program writes, its own reader takes.
        EXPECT_NE(runo.Leidas(), nullptr);
        // "Dos" was not written to in either file, and its text has to remain one that the direct
        // reader takes.
        EXPECT_NE(rdos.Leidas(), nullptr);
        auto ahora = Foto(runo);
        EXPECT_EQ(ahora, std::string(nombre) == "leida.xlsx" ? fotoLeida : fotoUno);
        EXPECT_EQ(Foto(rdos), fotoDos);
        // The sheet was saved with B2 active and B2:C3 selected, so row 2, column 2 and a last
        // corner at row 3, column 3 must return from both files.
        EXPECT_EQ(runo.CeldaActiva(), (std::pair<long, long>{2, 2}));
        EXPECT_EQ(runo.Seleccion().fila2, 3);
        EXPECT_EQ(runo.Seleccion().col2, 3);
    }
}

// Operations on a workbook whose first sheet is only read; its cells must
// read afterwards as before, but for what the operation changed.
TEST(LecturaDirecta, OperacionesSobreUnLibroLeido) {
    // Each action gets a freshly opened workbook. `cambios` lists whole entries of the picture,
    // and whatever is not listed must stay equal, so an effect on another cell shows up as a
    // failure.
    struct {
        const char* nombre;
        std::function<void(Workbook&)> accion;
        std::vector<std::string> cambios;  // entries of the picture that change
        // For the copy, the picture of the original is compared with the sheet in position 3,
        // because the copy is placed after the second one.
        bool copia = false;  // compare the copy of the sheet instead
    } casos[] = {
        {"escribir sobre la maestra compartida", [](Workbook& l) { l.Sheets().Item(1).Range("B2").Value(Variant(1.0)); },
         {"B2 Double:1 String:1", "B3 Double:40 String:=A3*10"}},
        {"fórmula nueva en una seguidora", [](Workbook& l) { l.Sheets().Item(1).Range("B3").Formula("=A3+1"); },
         {"B3 Double:5 String:=A3+1"}},
        {"renombrar la otra hoja", [](Workbook& l) { l.Sheets().Item(2).Name("Otra"); },
         {"C2 Double:9 String:=Otra!A1+A1"}},
        {"escribir en la otra hoja", [](Workbook& l) { l.Sheets().Item(2).Range("A1").Value(Variant(10.0)); },
         {"C2 Double:12 String:=Dos!A1+A1"}},
        {"borrar la otra hoja", [](Workbook& l) { l.Sheets().Item(2).Delete(); },
         {"C2 Error:2023 String:=Dos!A1+A1"}},
        {"rango usado",
         [](Workbook& l) { EXPECT_EQ(l.Sheets().Item(1).UsedRange().Address(), "$A$1:$E$3"); },
         {}},
        {"copiar la hoja", [](Workbook& l) { l.Sheets().Item(1).Copy(nullptr, &l.Sheets().Item(2)); }, {}, true},
    };
    // Some of the expected entries need working out. Overwriting B2 removes the master of a shared
    // formula, yet B3 must keep A3*10 = 40. Writing 10 into the other sheet makes C2 10 + 2 = 12.
    // Deleting that sheet leaves the formula text of C2 alone but turns its value into error 2023,
    // the one for an invalid reference. Renaming it changes the text and not the value.
    for (auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        Application app;
        Workbook& l = app.Workbooks().Open("mixta.xlsx", Libro(kHojaMixta));
        // Taken before the action, so C2 has already been computed as 9. A change in the other
        // sheet must therefore replace a result that was in use, not just a value that nobody had
        // asked for.
        auto esperada = Foto(l.Sheets().Item(1));
        ASSERT_NE(l.Sheets().Item(1).Leidas(), nullptr);
        c.accion(l);
        for (const auto& cambio : c.cambios) {
            // The blank is kept as part of the search text; without it "A1" would also match A10,
            // A11 and A12.
            const std::string celda = cambio.substr(0, cambio.find(' ') + 1);
            for (auto& e : esperada) {
                if (e.starts_with(celda)) e = cambio;
            }
        }
        EXPECT_EQ(Foto(l.Sheets().Item(c.copia ? 3 : 1)), esperada);
    }
}

// Formulas over whole columns are computed from the cells read: the sheet's
// extent does not need its document.
const std::string kHojaDeCalculos = H(
    "<row r=\"1\"><c r=\"A1\"><v>1</v></c><c r=\"B1\"><f>SUM(A:A)</f><v>0</v></c>"
    "<c r=\"C1\"><f>B1+FUNCIONRARA(1)</f><v>42</v></c><c r=\"D1\"><f>B1*2</f><v>0</v></c>"
    "<c r=\"E1\"><f>COUNTA(A:A)</f><v>0</v></c><c r=\"F1\" t=\"str\"><f>E1&amp;\"x\"</f><v>?</v></c></row>"
    "<row r=\"2\"><c r=\"A2\"><v>2</v></c><c r=\"B2\"><f t=\"shared\" ref=\"B2:B3\" si=\"0\">A2+A1</f><v>0</v></c></row>"
    "<row r=\"3\"><c r=\"A3\" t=\"s\"><v>0</v></c><c r=\"B3\"><f t=\"shared\" si=\"0\"/><v>0</v></c></row>"
    "<row r=\"5\"><c r=\"A5\"><f>A1*3</f><v>3</v></c></row>");

// The same sheet text opened twice: `ha` answers from the cells read
// straight from its text, `hb` from its document.
struct DosLecturas {
    // The evaluator is set before anything is opened, so it is in place for the first calculation,
    // and both workbooks share it because they live in the same application. With none given, the
    // application keeps its own.
    explicit DosLecturas(const std::string& xml, std::shared_ptr<Evaluador> evaluador = nullptr) {
        if (evaluador) app.PonerEvaluador(std::move(evaluador));
        ha = &app.Workbooks().Open("directa.xlsx", Libro(xml)).Sheets().Item(1);
        Workbook& b = app.Workbooks().Open("documento.xlsx", Libro(xml));
        hb = &b.Sheets().Item(1);
        // The two texts are identical here, so this call alone makes `hb` answer from its document
        // while `ha` still has its cells read.
        Materializar(b);
    }
    Application app;
    // Both pointers lead to sheets inside `app`, so they are good for as long as this object
    // lives. A copy of the struct would still point into the first application.
    Worksheet* ha = nullptr;
    Worksheet* hb = nullptr;
};

// The sum is 1 + 2 + 3 = 6, the last being A5 = A1*3, and the text in A3 is ignored; D1 doubles it
// to 12. COUNTA does count the text, so E1 is 4 and F1 is "4x". C1 also needs the sum but then
// meets an unknown function, so it falls back to the stored 42.
TEST(LecturaDirecta, CalculosSobreColumnasEnterasSinConstruirElDocumento) {
    struct {
        const char* primera;  // the first cell read
        const char* valor;
    } casos[] = {
        {"B1", "Double:6"},   // the sum itself
        {"D1", "Double:12"},  // a formula whose operand sums a column
        {"C1", "Double:42"},  // …and then gives up: the file's value
        {"E1", "Double:4"},
        {"F1", "String:4x"},
    };
    for (auto& c : casos) {
        SCOPED_TRACE(c.primera);
        // Opened again for each case, so the cell named there really is the first to be computed;
        // in a shared workbook an earlier case could have left results behind.
        DosLecturas d(kHojaDeCalculos);
        Worksheet& ha = *d.ha;
        Worksheet& hb = *d.hb;
        ASSERT_NE(ha.Leidas(), nullptr);
        EXPECT_EQ(Describir(ha.Range(c.primera).Value()), c.valor);
        // Checked right after the first value, before other cells are read, so that a failure
        // points to this calculation.
        EXPECT_NE(ha.Leidas(), nullptr);
        EXPECT_EQ(Describir(hb.Range(c.primera).Value()), c.valor);
        MismasCeldas(ha, hb);
    }
}

// A calculation that builds the sheet's document while the cells read are
// being read: the value is the one read from the document, and later reads
// still work.
TEST(LecturaDirecta, UnCalculoQueNecesitaElDocumentoEnMedioDeUnaLectura) {
    // Stands in for a calculation that needs the document. Evaluar is called while a value is
    // being read from the cells of the text, and Xml() takes those cells away at that moment.
    // Returning no value makes the reader fall back on the value stored in the file.
    struct ConstruyeElDocumento : Evaluador {
        std::optional<Variant> Evaluar(Worksheet& h, long, long, std::string_view) override {
            h.Xml();
            return std::nullopt;
        }
    };
    // Four different formula cells: a plain one, one with an unknown function, one whose stored
    // value is a text, and B3, whose formula is shared and comes from B2. In each, the stored
    // value is the right answer because the evaluator gives none.
    struct {
        const char* primera;
        const char* valor;  // the value stored in the file
    } casos[] = {{"B1", "Double:0"}, {"C1", "Double:42"}, {"F1", "String:?"}, {"B3", "Double:0"}};
    for (auto& c : casos) {
        SCOPED_TRACE(c.primera);
        // The same evaluator also serves `hb`, whose document is already built, so there the call
        // changes nothing and both copies fall back on stored values.
        DosLecturas d(kHojaDeCalculos, std::make_shared<ConstruyeElDocumento>());
        Worksheet& ha = *d.ha;
        Worksheet& hb = *d.hb;
        ASSERT_NE(ha.Leidas(), nullptr);
        EXPECT_EQ(Describir(ha.Range(c.primera).Value()), c.valor);
        // Shows that the evaluator did run and that the change happened during the read above;
        // otherwise the case would pass without testing it.
        EXPECT_EQ(ha.Leidas(), nullptr);
        // Reads the whole block after the change, which also covers cells that had not been asked
        // for before it.
        MismasCeldas(ha, hb);
    }
}

// The hand-made workbook of the model tests, through both readers.
TEST(LecturaDirecta, ElLibroAManoLeeLoMismo) {
    Application app;
    Workbook& a = app.Workbooks().Open("directa.xlsx", prueba::LibroAMano());
    Workbook& b = app.Workbooks().Open("documento.xlsx", prueba::LibroAMano());
    // Both copies hold the same bytes, so this step is what separates them: from here `b` answers
    // from documents and `a` from its text.
    Materializar(b);
    for (long i = 1; i <= 2; ++i) {
        SCOPED_TRACE(i);
        // Inside the loop, so the second sheet is checked after the first has been read: formulas
        // there that look into another sheet must not have built its document.
        ASSERT_NE(a.Sheets().Item(i).Leidas(), nullptr);
        MismasCeldas(a.Sheets().Item(i), b.Sheets().Item(i));
        // Reading values and formulas has to leave the direct reading in place here too, with a
        // workbook not written for these tests.
        EXPECT_NE(a.Sheets().Item(i).Leidas(), nullptr);
    }
}

}  // namespace
