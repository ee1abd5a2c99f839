/*
 * Translates between the names presentation XML uses for layouts, shapes, placeholders, bullets,
 * page sizes and text settings and the numbers the object model reports. The functions search
 * constant tables from front to back, by name or by number, and stop at the first match, so row
 * order decides the answer where several rows share a number. A name without a row becomes a
 * fallback number fixed by its function; a number without a row becomes an empty optional or a
 * default name. There is no mutable state, and the returned views point to string literals, which
 * stay valid for the whole run.
 */
#include "office/slides/numeros.hpp"

#include <array>
#include <utility>

namespace tervoxa::diapo {

namespace {

using Par = std::pair<std::string_view, long>;

// The match is exact and case-sensitive: "A4" is found, "a4" is not. A miss is an empty optional
// rather than 0, because 0 is a real value in kVinetas; the caller picks the fallback.
template <std::size_t N>
std::optional<long> Numero(const std::array<Par, N>& tabla, std::string_view nombre) {
    for (auto& [n, v] : tabla)
        if (n == nombre) return v;
    return std::nullopt;
}

// The first row with the number wins, so going from name to number and back can change the name:
// "mongolianVert" gives 4, and 4 gives "eaVert".
template <std::size_t N>
std::optional<std::string_view> Nombre(const std::array<Par, N>& tabla, long numero) {
    for (auto& [n, v] : tabla)
        if (v == numero) return n;
    return std::nullopt;
}

// The count in the type must grow with the rows. Too many rows fail to compile, but a count that
// is too high compiles and fills the rest with {"", 0}, which would then match an empty name or
// the number 0.
constexpr std::array<Par, 36> kDisenos{{
    {"title", 1},        {"tx", 2},           {"twoColTx", 3},     {"tbl", 4},           {"txAndChart", 5},
    {"chartAndTx", 6},   {"orgChart", 7},     {"chart", 8},        {"txAndClipArt", 9},  {"clipArtAndTx", 10},
    {"titleOnly", 11},   {"blank", 12},       {"txAndObj", 13},    {"objAndTx", 14},     {"objOnly", 15},
    {"obj", 16},         {"txAndMedia", 17},  {"mediaAndTx", 18},  {"objOverTx", 19},    {"txOverObj", 20},
    {"txAndTwoObj", 21}, {"twoObjAndTx", 22}, {"twoObjOverTx", 23}, {"fourObj", 24},     {"vertTx", 25},
    {"clipArtAndVertTx", 26}, {"vertTitleAndTx", 27}, {"vertTitleAndTxOverChart", 28}, {"twoObj", 29},
    {"objAndTwoObj", 30}, {"twoObjAndObj", 31}, {"cust", 32}, {"secHead", 33}, {"twoTxTwoObj", 34},
    {"objTx", 35},       {"picTx", 36},
}};

struct Autoforma {
    std::string_view prst;
    long numero;
    std::string_view nombre;  // Spanish name of a new shape, "" for the generic one
};

// The numbers have gaps (112, 116, 120 and 124 have no row), so a shape has to be searched for,
// not indexed by its number. A row with an empty Spanish name still translates in both directions.
constexpr Autoforma kAutoformas[] = {
    {"rect", 1, "Rectángulo"}, {"parallelogram", 2, "Paralelogramo"}, {"trapezoid", 3, "Trapecio"},
    {"diamond", 4, "Rombo"}, {"roundRect", 5, "Rectángulo redondeado"}, {"octagon", 6, "Octágono"},
    {"triangle", 7, "Triángulo isósceles"}, {"rtTriangle", 8, "Triángulo rectángulo"}, {"ellipse", 9, "Elipse"},
    {"hexagon", 10, "Hexágono"}, {"plus", 11, "Cruz"}, {"pentagon", 12, "Pentágono regular"}, {"can", 13, "Cilindro"},
    {"cube", 14, "Cubo"}, {"bevel", 15, "Bisel"}, {"foldedCorner", 16, "Esquina doblada"},
    {"smileyFace", 17, "Cara sonriente"}, {"donut", 18, "Anillo"}, {"noSmoking", 19, "Símbolo \"No permitido\""},
    {"blockArc", 20, "Arco de bloque"}, {"heart", 21, "Corazón"}, {"lightningBolt", 22, "Rayo"}, {"sun", 23, "Sol"},
    {"moon", 24, "Luna"}, {"arc", 25, "Arco"}, {"bracketPair", 26, "Doble corchete"}, {"bracePair", 27, "Doble llave"},
    {"plaque", 28, "Placa"}, {"leftBracket", 29, ""}, {"rightBracket", 30, ""}, {"leftBrace", 31, ""},
    {"rightBrace", 32, ""}, {"rightArrow", 33, "Flecha derecha"}, {"leftArrow", 34, "Flecha izquierda"},
    {"upArrow", 35, "Flecha arriba"}, {"downArrow", 36, "Flecha abajo"}, {"leftRightArrow", 37, ""},
    {"upDownArrow", 38, ""}, {"quadArrow", 39, ""}, {"leftRightUpArrow", 40, ""}, {"bentArrow", 41, ""},
    {"uturnArrow", 42, ""}, {"leftUpArrow", 43, ""}, {"bentUpArrow", 44, ""}, {"curvedRightArrow", 45, ""},
    {"curvedLeftArrow", 46, ""}, {"curvedUpArrow", 47, ""}, {"curvedDownArrow", 48, ""},
    {"stripedRightArrow", 49, "Flecha a la derecha con bandas"}, {"notchedRightArrow", 50, ""},
    {"homePlate", 51, "Pentágono"}, {"chevron", 52, "Cheurón"}, {"rightArrowCallout", 53, ""},
    {"leftArrowCallout", 54, ""}, {"upArrowCallout", 55, ""}, {"downArrowCallout", 56, ""},
    {"leftRightArrowCallout", 57, ""}, {"upDownArrowCallout", 58, ""}, {"quadArrowCallout", 59, ""},
    {"circularArrow", 60, ""}, {"flowChartProcess", 61, ""}, {"flowChartAlternateProcess", 62, ""},
    {"flowChartDecision", 63, ""}, {"flowChartInputOutput", 64, ""}, {"flowChartPredefinedProcess", 65, ""},
    {"flowChartInternalStorage", 66, ""}, {"flowChartDocument", 67, ""}, {"flowChartMultidocument", 68, ""},
    {"flowChartTerminator", 69, ""}, {"flowChartPreparation", 70, ""}, {"flowChartManualInput", 71, ""},
    {"flowChartManualOperation", 72, ""}, {"flowChartConnector", 73, ""}, {"flowChartOffpageConnector", 74, ""},
    {"flowChartPunchedCard", 75, ""}, {"flowChartPunchedTape", 76, ""}, {"flowChartSummingJunction", 77, ""},
    {"flowChartOr", 78, ""}, {"flowChartCollate", 79, ""}, {"flowChartSort", 80, ""}, {"flowChartExtract", 81, ""},
    {"flowChartMerge", 82, ""}, {"flowChartOnlineStorage", 83, ""}, {"flowChartDelay", 84, ""},
    {"flowChartMagneticTape", 85, ""}, {"flowChartMagneticDisk", 86, ""}, {"flowChartMagneticDrum", 87, ""},
    {"flowChartDisplay", 88, ""}, {"irregularSeal1", 89, ""}, {"irregularSeal2", 90, ""}, {"star4", 91, ""},
    {"star5", 92, "Estrella de 5 puntas"}, {"star8", 93, ""}, {"star16", 94, ""}, {"star24", 95, ""},
    {"star32", 96, ""}, {"ribbon2", 97, ""}, {"ribbon", 98, ""}, {"ellipseRibbon2", 99, ""},
    {"ellipseRibbon", 100, ""}, {"verticalScroll", 101, ""}, {"horizontalScroll", 102, ""}, {"wave", 103, ""},
    {"doubleWave", 104, ""}, {"wedgeRectCallout", 105, ""}, {"wedgeRoundRectCallout", 106, ""},
    {"wedgeEllipseCallout", 107, ""}, {"cloudCallout", 108, ""}, {"borderCallout1", 109, ""},
    {"borderCallout2", 110, ""}, {"borderCallout3", 111, ""}, {"accentCallout1", 113, ""},
    {"accentCallout2", 114, ""}, {"accentCallout3", 115, ""}, {"callout1", 117, ""}, {"callout2", 118, ""},
    {"callout3", 119, ""}, {"accentBorderCallout1", 121, ""}, {"accentBorderCallout2", 122, ""},
    {"accentBorderCallout3", 123, ""}, {"actionButtonBlank", 125, ""}, {"actionButtonHome", 126, ""},
    {"actionButtonHelp", 127, ""}, {"actionButtonInformation", 128, ""}, {"actionButtonBackPrevious", 129, ""},
    {"actionButtonForwardNext", 130, ""}, {"actionButtonBeginning", 131, ""}, {"actionButtonEnd", 132, ""},
    {"actionButtonReturn", 133, "Botón de acción: Volver"}, {"actionButtonDocument", 134, ""},
    {"actionButtonSound", 135, ""}, {"actionButtonMovie", 136, ""},
};

// "sldImg" shares 1 with "title" and comes after it, so 1 reads back as "title". The vertical
// kinds 5, 6 and 17 have no row, as they depend on the text direction as well as on the name.
constexpr std::array<Par, 16> kMarcadores{{
    {"title", 1}, {"body", 2}, {"ctrTitle", 3}, {"subTitle", 4}, {"obj", 7}, {"chart", 8}, {"clipArt", 9},
    {"media", 10}, {"dgm", 11}, {"tbl", 12}, {"sldNum", 13}, {"hdr", 14}, {"ftr", 15}, {"dt", 16}, {"pic", 18},
    {"sldImg", 1},
}};

constexpr std::array<Par, 16> kVinetas{{
    {"alphaLcPeriod", 0}, {"alphaUcPeriod", 1}, {"arabicParenR", 2}, {"arabicPeriod", 3},
    {"romanLcParenBoth", 4}, {"romanLcParenR", 5}, {"romanLcPeriod", 6}, {"romanUcPeriod", 7},
    {"alphaLcParenBoth", 8}, {"alphaLcParenR", 9}, {"alphaUcParenBoth", 10}, {"alphaUcParenR", 11},
    {"arabicParenBoth", 12}, {"arabicPlain", 13}, {"romanUcParenBoth", 14}, {"romanUcParenR", 15},
}};

// Holds more presets than kMedidas: 7, 8 and 10 to 14 have a name here but no measures there.
constexpr std::array<Par, 16> kTamanos{{
    {"screen4x3", 1}, {"letter", 2}, {"A4", 3}, {"35mm", 4}, {"overhead", 5}, {"banner", 6}, {"custom", 7},
    {"ledger", 8}, {"A3", 9}, {"B4ISO", 10}, {"B5ISO", 11}, {"B4JIS", 12}, {"B5JIS", 13}, {"hagakiCard", 14},
    {"screen16x9", 15}, {"screen16x10", 16},
}};

// Preset sizes in EMU, landscape. Sizes shared by two presets (letter and
// overhead are the on-screen 4:3 size) answer the first.
constexpr TamanoDePagina kMedidas[] = {
    {1, 9144000, 6858000},  {15, 9144000, 5143500}, {16, 9144000, 5715000}, {3, 9906000, 6858000},
    {4, 10287000, 6858000}, {6, 7315200, 914400},   {9, 12801600, 9601200}, {2, 9144000, 6858000},
    {5, 9144000, 6858000},
};

// "t" has to stay ahead of "just" and "dist": the three share 1, and the first is the one written
// back for it.
constexpr std::array<Par, 5> kAnclajes{{{"t", 1}, {"ctr", 3}, {"b", 4}, {"just", 1}, {"dist", 1}}};

constexpr std::array<Par, 7> kOrientaciones{{
    {"horz", 1}, {"vert270", 2}, {"vert", 3}, {"eaVert", 4}, {"mongolianVert", 4}, {"wordArtVert", 5},
    {"wordArtVertRtl", 5},
}};

constexpr std::array<Par, 7> kAlineaciones{{
    {"l", 1}, {"ctr", 2}, {"r", 3}, {"just", 4}, {"dist", 5}, {"thaiDist", 6}, {"justLow", 7},
}};

// 11 has no row, so the numbers do not follow the row positions.
constexpr std::array<Par, 11> kGuiones{{
    {"solid", 1}, {"sysDot", 2}, {"dot", 3}, {"dash", 4}, {"dashDot", 5}, {"sysDashDotDot", 6}, {"lgDash", 7},
    {"lgDashDot", 8}, {"lgDashDotDot", 9}, {"sysDash", 10}, {"sysDashDot", 12},
}};

// "dk1" and "tx1" keep separate numbers, 1 and 13, so the name that was read is the name written
// back. Which theme colour a "tx" or "bg" name stands for is not resolved here.
constexpr std::array<Par, 16> kColoresDeTema{{
    {"dk1", 1}, {"lt1", 2}, {"dk2", 3}, {"lt2", 4}, {"accent1", 5}, {"accent2", 6}, {"accent3", 7},
    {"accent4", 8}, {"accent5", 9}, {"accent6", 10}, {"hlink", 11}, {"folHlink", 12}, {"tx1", 13}, {"bg1", 14},
    {"tx2", 15}, {"bg2", 16},
}};

}  // namespace

long NumeroDeDiseno(std::string_view tipo) {
    // An empty type counts as "cust", and an unknown one ends at the same custom layout number.
    return Numero(kDisenos, tipo.empty() ? "cust" : tipo).value_or(ppLayoutCustom);
}
std::optional<std::string_view> TipoDeDiseno(long numero) { return Nombre(kDisenos, numero); }

long NumeroDeAutoforma(std::string_view prst) {
    for (auto& a : kAutoformas)
        if (a.prst == prst) return a.numero;
    return msoShapeNotPrimitive;
}

std::optional<std::string_view> PresetDeAutoforma(long numero) {
    for (auto& a : kAutoformas)
        if (a.numero == numero) return a.prst;
    return std::nullopt;
}

std::string NombreDeAutoforma(long numero) {
    // A shape with a row but no Spanish name fails this test and gets the generic name too: 5
    // gives "Rectángulo redondeado", 29 gives "Forma".
    for (auto& a : kAutoformas)
        if (a.numero == numero && !a.nombre.empty()) return std::string(a.nombre);
    return "Forma";
}

// An empty or unknown type counts as an object. The vertical flag then changes just title, body
// and object: "body" goes from 2 to 6 and an empty type from 7 to 17, while "chart" stays 8 either
// way.
long NumeroDeMarcador(std::string_view tipo, bool vertical) {
    long n = Numero(kMarcadores, tipo.empty() ? "obj" : tipo).value_or(ppPlaceholderObject);
    if (vertical) {
        if (n == ppPlaceholderTitle) return 5;
        if (n == ppPlaceholderBody) return 6;
        if (n == ppPlaceholderObject) return 17;
    }
    return n;
}

// Undoes NumeroDeMarcador for the name alone: 6 and 2 both give "body". The vertical direction is
// lost here, so a caller that writes the placeholder has to record it separately.
std::optional<std::string_view> TipoDeMarcador(long numero) {
    switch (numero) {
    case 5: return "title";
    case 6: return "body";
    case 17: return "obj";
    default: return Nombre(kMarcadores, numero);
    }
}

// The fallback is -1 because 0 is already a style, "alphaLcPeriod".
long NumeroDeEstiloDeVineta(std::string_view tipo) { return Numero(kVinetas, tipo).value_or(-1); }
std::optional<std::string_view> TipoDeEstiloDeVineta(long numero) { return Nombre(kVinetas, numero); }

long NumeroDeTamano(std::string_view tipo) { return Numero(kTamanos, tipo).value_or(ppSlideSizeCustom); }
std::optional<std::string_view> TipoDeTamano(long numero) { return Nombre(kTamanos, numero); }

// Compares exact EMU in both orientations, so 6858000 × 9144000 answers 1 just as 9144000 ×
// 6858000 does. A size that is off by a single EMU counts as custom.
long TamanoPorMedidas(long long ancho, long long alto) {
    for (auto& m : kMedidas)
        if ((m.ancho == ancho && m.alto == alto) || (m.ancho == alto && m.alto == ancho)) return m.numero;
    return ppSlideSizeCustom;
}

// Answers the landscape measures, so a portrait page needs them swapped by the caller. It is empty
// for custom and for the presets without a row in kMedidas, so the result must be checked before
// use.
std::optional<TamanoDePagina> MedidasDeTamano(long numero) {
    for (auto& m : kMedidas)
        if (m.numero == numero) return m;
    return std::nullopt;
}

long NumeroDeAnclaje(std::string_view a) { return Numero(kAnclajes, a).value_or(1); }
// A number without a row, such as 2, is written as "t", so a caller cannot tell from the result
// that its number was unknown.
std::string_view AnclajeDeNumero(long n) { return Nombre(kAnclajes, n).value_or("t"); }
long NumeroDeOrientacion(std::string_view v) { return Numero(kOrientaciones, v).value_or(1); }
// 5 is written as "wordArtVert", even when it was read from "wordArtVertRtl".
std::string_view OrientacionDeNumero(long n) { return Nombre(kOrientaciones, n).value_or("horz"); }
long NumeroDeAlineacion(std::string_view a) { return Numero(kAlineaciones, a).value_or(1); }
std::string_view AlineacionDeNumero(long n) { return Nombre(kAlineaciones, n).value_or("l"); }
// An unknown dash name reads as 1, the number of "solid".
long NumeroDeGuion(std::string_view p) { return Numero(kGuiones, p).value_or(1); }
// 0 is free to mean "no theme colour", since the table starts at 1; ColorFormat uses 0 in the same
// way for a colour given as RGB.
long NumeroDeColorDeTema(std::string_view n) { return Numero(kColoresDeTema, n).value_or(0); }
std::optional<std::string_view> ColorDeTemaDeNumero(long n) { return Nombre(kColoresDeTema, n); }

}  // namespace tervoxa::diapo
