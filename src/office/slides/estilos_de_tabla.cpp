// The definitions of the built-in table styles, as data of ours: for each
// family, the parts of the table it formats (whole table, bands, first and
// last rows and columns) with their text, borders and fill, in the colour
// of the style's accent. Written into the presentation's table styles part
// when a style is applied, so that an editor without the built-in styles
// draws the table as the program does.
#include <string>
#include <vector>

#include "office/slides/tablas.hpp"

namespace tervoxa::diapo {

namespace {

// A scheme colour with its modifiers ("<a:tint val=\"20000\"/>" ...).
std::string Color(std::string_view esquema, std::string_view modificadores = {}) {
    // Without modifiers the element closes itself; with them it wraps them, so Color("accent1",
    // Tinte(40000)) is the accent with a tint inside.
    std::string s = "<a:schemeClr val=\"" + std::string(esquema) + "\"";
    if (modificadores.empty()) return s + "/>";
    return s + ">" + std::string(modificadores) + "</a:schemeClr>";
}
// Tints and shades are in thousandths of a percent, so 40000 is 40 %. A lower tint is nearer to
// white.
std::string Tinte(int v) { return "<a:tint val=\"" + std::to_string(v) + "\"/>"; }
// A lower shade is nearer to black: 20000 is darker than 60000.
std::string Sombra(int v) { return "<a:shade val=\"" + std::to_string(v) + "\"/>"; }
std::string Relleno(const std::string& color) { return "<a:solidFill>" + color + "</a:solidFill>"; }
// The width is in EMU, 12700 to the point, so the widths used below run from 1 pt to 4 pt (50800).
// "sng" is a single line and "dbl" a double one.
std::string Linea(int ancho, const std::string& color, const char* compuesta = "sng") {
    return "<a:ln w=\"" + std::to_string(ancho) + "\" cmpd=\"" + compuesta + "\">" + Relleno(color) + "</a:ln>";
}

// `lado` is used as the element name, and `linea` is a complete <a:ln>.
struct Borde {
    const char* lado;  // left, right, top, bottom, insideH, insideV
    std::string linea;
};

// One part of a style: bold, its text colour ("" none), borders, fill
// ("" none: the part leaves the fill to the parts below it).
struct Parte {
    // Also the element name, so it must be one the table style schema knows, such as wholeTbl or
    // band1H.
    const char* nombre;
    bool negrita = false;
    std::string texto;
    std::vector<Borde> bordes;
    // Empty is not the same as <a:noFill/>: empty writes no fill element, while noFill states that
    // the part has none.
    std::string relleno;
};

std::string Xml(const Parte& p) {
    std::string s = "<a:" + std::string(p.nombre) + ">";
    // The text style is left out when the part has neither bold nor colour. With bold alone it is
    // written without a colour, so the text colour comes from the parts beneath. The font
    // reference has to come before the colour.
    if (p.negrita || !p.texto.empty()) {
        s += p.negrita ? "<a:tcTxStyle b=\"on\">" : "<a:tcTxStyle>";
        s += "<a:fontRef idx=\"minor\"><a:prstClr val=\"black\"/></a:fontRef>" + p.texto + "</a:tcTxStyle>";
    }
    s += "<a:tcStyle><a:tcBdr>";
    // Borders come out in list order, and the schema expects left, right, top, bottom, insideH,
    // insideV, so the lists below must keep to it.
    for (auto& b : p.bordes) s += "<a:" + std::string(b.lado) + ">" + b.linea + "</a:" + b.lado + ">";
    s += "</a:tcBdr>";
    if (!p.relleno.empty()) s += "<a:fill>" + p.relleno + "</a:fill>";
    return s + "</a:tcStyle></a:" + p.nombre + ">";
}

std::vector<Borde> Todos(const std::string& linea, bool dentro = true) {
    std::vector<Borde> r{{"left", linea}, {"right", linea}, {"top", linea}, {"bottom", linea}};
    // Four outer sides, or six with the inner lines, appended last to keep the order Xml relies
    // on.
    if (dentro) r.insert(r.end(), {{"insideH", linea}, {"insideV", linea}});
    return r;
}

// The parts of a family's style in the accent `a` (the second accent `b`
// for the dark family that pairs them).
std::vector<Parte> Partes(std::string_view familia, const std::string& a, const std::string& b) {
    const std::string nada = "<a:noFill/>";
    const std::string oscuro = Color("dk1"), claro = Color("lt1"), texto = Color("tx1");
    const std::string acento = Color(a), segundo = Color(b);
    // Only the first band of each pair is filled. The second has no part here, so the whole
    // table's fill shows there and makes the stripes.
    const auto bandas = [](const std::string& relleno) {
        return std::vector<Parte>{{"band1H", false, "", {}, relleno}, {"band1V", false, "", {}, relleno}};
    };
    // Both columns are bold. An empty colour or fill leaves that to the parts beneath, as most
    // families do.
    const auto columnas = [](const std::string& color, const std::string& relleno) {
        return std::vector<Parte>{{"lastCol", true, color, {}, relleno}, {"firstCol", true, color, {}, relleno}};
    };
    std::vector<Parte> r;
    // Each family first assigns `r` with the whole table and then appends. The sequence whole
    // table, bands, last and first column, last row, first row is the schema's order and has to be
    // kept when parts are added.
    const auto mas = [&](std::vector<Parte> v) { r.insert(r.end(), v.begin(), v.end()); };
    if (familia == "Sin estilo, sin cuadrícula") {
        r = {{"wholeTbl", false, texto, {}, nada}};
    } else if (familia == "Sin estilo, cuadrícula de la tabla") {
        r = {{"wholeTbl", false, texto, Todos(Linea(12700, texto)), nada}};
    } else if (familia == "Estilo temático 1") {
        r = {{"wholeTbl", false, oscuro, Todos(Linea(12700, acento)), nada}};
        mas(bandas(Relleno(Color(a, Tinte(40000)))));
        mas(columnas("", ""));
        r.push_back({"lastRow", true, "", {{"top", Linea(25400, acento)}}, ""});
        r.push_back({"firstRow", true, claro, {}, Relleno(acento)});
    } else if (familia == "Estilo temático 2") {
        // The frame is a half tint of the accent, while the inner lines are light so that they
        // show against the solid accent fill.
        r = {{"wholeTbl", false, claro,
              {{"left", Linea(12700, Color(a, Tinte(50000)))}, {"right", Linea(12700, Color(a, Tinte(50000)))},
               {"top", Linea(12700, Color(a, Tinte(50000)))}, {"bottom", Linea(12700, Color(a, Tinte(50000)))},
               {"insideH", Linea(12700, claro)}, {"insideV", Linea(12700, claro)}},
              Relleno(acento)}};
        mas(bandas(Relleno(Color(a, Sombra(85000)))));
        mas(columnas("", ""));
        r.push_back({"lastRow", true, "", {{"top", Linea(25400, claro)}}, ""});
        r.push_back({"firstRow", true, "", {{"bottom", Linea(25400, claro)}}, ""});
    } else if (familia == "Estilo claro 1") {
        r = {{"wholeTbl", false, texto, {{"top", Linea(12700, acento)}, {"bottom", Linea(12700, acento)}}, nada}};
        mas(bandas(Relleno(Color(a, Tinte(20000)))));
        mas(columnas("", ""));
        r.push_back({"lastRow", true, "", {{"top", Linea(12700, acento)}}, nada});
        r.push_back({"firstRow", true, "", {{"bottom", Linea(12700, acento)}}, nada});
    } else if (familia == "Estilo claro 2") {
        // Only the outline is drawn here; the bands are marked with lines instead of fills.
        r = {{"wholeTbl", false, texto, Todos(Linea(12700, acento), false), nada}};
        r.push_back({"band1H", false, "", {{"top", Linea(12700, acento)}, {"bottom", Linea(12700, acento)}}, ""});
        r.push_back({"band1V", false, "", {{"left", Linea(12700, acento)}, {"right", Linea(12700, acento)}}, ""});
        // The second vertical band needs its own lines, unlike the families whose bands are fills
        // and leave it to the whole table.
        r.push_back({"band2V", false, "", {{"left", Linea(12700, acento)}, {"right", Linea(12700, acento)}}, ""});
        mas(columnas("", ""));
        r.push_back({"lastRow", true, "", {{"top", Linea(50800, acento, "dbl")}}, ""});
        r.push_back({"firstRow", true, Color("bg1"), {}, Relleno(acento)});
    } else if (familia == "Estilo claro 3") {
        r = {{"wholeTbl", false, texto, Todos(Linea(12700, acento)), nada}};
        mas(bandas(Relleno(Color(a, Tinte(20000)))));
        mas(columnas("", ""));
        r.push_back({"lastRow", true, "", {{"top", Linea(50800, acento, "dbl")}}, nada});
        r.push_back({"firstRow", true, acento, {{"bottom", Linea(25400, acento)}}, nada});
    } else if (familia == "Estilo medio 1") {
        auto bordes = Todos(Linea(12700, acento), false);
        bordes.push_back({"insideH", Linea(12700, acento)});
        // Written by hand because Linea always makes a solid line. It states that there are no
        // vertical inner lines instead of leaving them open.
        bordes.push_back({"insideV", "<a:ln>" + nada + "</a:ln>"});
        r = {{"wholeTbl", false, oscuro, bordes, Relleno(claro)}};
        mas(bandas(Relleno(Color(a, Tinte(20000)))));
        mas(columnas("", ""));
        r.push_back({"lastRow", true, "", {{"top", Linea(50800, acento, "dbl")}}, Relleno(claro)});
        r.push_back({"firstRow", true, claro, {}, Relleno(acento)});
    } else if (familia == "Estilo medio 2") {
        // Light lines separate tinted cells: the body is a 20 % tint of the accent, the bands 40
        // %, and the outer rows and columns the full accent with light text.
        r = {{"wholeTbl", false, oscuro, Todos(Linea(12700, claro)), Relleno(Color(a, Tinte(20000)))}};
        mas(bandas(Relleno(Color(a, Tinte(40000)))));
        mas(columnas(claro, Relleno(acento)));
        r.push_back({"lastRow", true, claro, {{"top", Linea(38100, claro)}}, Relleno(acento)});
        r.push_back({"firstRow", true, claro, {{"bottom", Linea(38100, claro)}}, Relleno(acento)});
    } else if (familia == "Estilo medio 3") {
        r = {{"wholeTbl", false, oscuro, {{"top", Linea(25400, oscuro)}, {"bottom", Linea(25400, oscuro)}}, Relleno(claro)}};
        // The bands tint the dark colour, not the accent, so the stripes stay grey-like under any
        // accent when dk1 is black.
        mas(bandas(Relleno(Color("dk1", Tinte(20000)))));
        mas(columnas(claro, Relleno(acento)));
        r.push_back({"lastRow", true, "", {{"top", Linea(50800, oscuro, "dbl")}}, Relleno(claro)});
        r.push_back({"firstRow", true, claro, {{"bottom", Linea(38100, oscuro)}}, Relleno(acento)});
    } else if (familia == "Estilo medio 4") {
        r = {{"wholeTbl", false, oscuro, Todos(Linea(12700, acento)), Relleno(Color(a, Tinte(20000)))}};
        mas(bandas(Relleno(Color(a, Tinte(40000)))));
        mas(columnas("", ""));
        r.push_back({"lastRow", true, "", {{"top", Linea(25400, acento)}}, Relleno(Color(a, Tinte(20000)))});
        // The first row has the same fill as the body, so bold is what sets it apart.
        r.push_back({"firstRow", true, "", {}, Relleno(Color(a, Tinte(20000)))});
    } else if (familia == "Estilo oscuro 1") {
        // The accent is shaded to 20 % for the body, 40 % for the bands and 60 % for the outer
        // columns, so each stands out by being lighter than the one before.
        r = {{"wholeTbl", false, claro, {}, Relleno(Color(a, Sombra(20000)))}};
        mas(bandas(Relleno(Color(a, Sombra(40000)))));
        mas(columnas("", Relleno(Color(a, Sombra(60000)))));
        r.push_back({"lastRow", true, "", {{"top", Linea(25400, claro)}}, Relleno(Color(a, Sombra(20000)))});
        r.push_back({"firstRow", true, "", {{"bottom", Linea(38100, claro)}}, Relleno(oscuro)});
    } else {  // Estilo oscuro 2
        r = {{"wholeTbl", false, oscuro, {}, Relleno(Color(a, Tinte(20000)))}};
        mas(bandas(Relleno(Color(a, Tinte(40000)))));
        mas(columnas("", ""));
        r.push_back({"lastRow", true, "", {{"top", Linea(50800, oscuro, "dbl")}}, Relleno(Color(a, Tinte(20000)))});
        // The one use of the second accent: the body follows the first and the header row the
        // second.
        r.push_back({"firstRow", true, claro, {}, Relleno(segundo)});
    }
    return r;
}

}  // namespace

std::string DefinicionDeEstiloDeTabla(std::string_view familia, std::string_view enfasis, std::string_view id,
                                      std::string_view nombre) {
    // "3" is accent 3; "1/Énfasis 2" pairs accents 1 and 2; none is the dark text colour.
    std::string a = "dk1", b = "dk1";
    // Only the first and last characters count, so accent numbers must be single digits. "3" gives
    // accent3 for both, and "1/Énfasis 2" gives accent1 and accent2.
    if (!enfasis.empty()) {
        a = "accent" + std::string(1, enfasis.front());
        b = "accent" + std::string(1, enfasis.back());
    }
    std::string s = "<a:tblStyle styleId=\"" + std::string(id) + "\" styleName=\"" + std::string(nombre) + "\">";
    // The parts are written in the order Partes lists them, with no sorting here.
    for (auto& p : Partes(familia, a, b)) s += Xml(p);
    return s + "</a:tblStyle>";
}

}  // namespace tervoxa::diapo
