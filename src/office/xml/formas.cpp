/*
 * Maps shape names and legacy shape numbers to the whole numbers used for autoshapes and text
 * effects. GeometriasPredefinidas is the one place where preset names get autoshape numbers:
 * TipoDeAutoforma searches it, and TipoDeAutoformaVml turns a legacy number into a preset name and
 * then asks TipoDeAutoforma. Text effects have their own pair of lookups, tied together by
 * position: the order of the names in EfectoDeTexto defines the numbers that the table in
 * EfectoDeTextoVml holds. Input that matches nothing gives a fixed constant, not an error.
 */
#include "office/xml/formas.hpp"

namespace tervoxa::xml {

// Built on the first call and shared by reference afterwards, so walking it copies nothing. The
// names are views of string literals and stay valid for the whole run. The numbers are written out
// because they cannot be counted from the position: up to borderCallout3 both agree at 111, but
// accentCallout1, the 112th entry, is 113, and more gaps follow after 115, 119, 123 and 136.
const std::vector<std::pair<std::string_view, long>>& GeometriasPredefinidas() {
    static const std::vector<std::pair<std::string_view, long>> t = {
        {"rect", 1}, {"parallelogram", 2}, {"trapezoid", 3}, {"diamond", 4}, {"roundRect", 5}, {"octagon", 6},
        {"triangle", 7}, {"rtTriangle", 8}, {"ellipse", 9}, {"hexagon", 10}, {"plus", 11}, {"pentagon", 12},
        {"can", 13}, {"cube", 14}, {"bevel", 15}, {"foldedCorner", 16}, {"smileyFace", 17}, {"donut", 18},
        {"noSmoking", 19}, {"blockArc", 20}, {"heart", 21}, {"lightningBolt", 22}, {"sun", 23}, {"moon", 24},
        {"arc", 25}, {"bracketPair", 26}, {"bracePair", 27}, {"plaque", 28}, {"leftBracket", 29},
        {"rightBracket", 30}, {"leftBrace", 31}, {"rightBrace", 32}, {"rightArrow", 33}, {"leftArrow", 34},
        {"upArrow", 35}, {"downArrow", 36}, {"leftRightArrow", 37}, {"upDownArrow", 38}, {"quadArrow", 39},
        {"leftRightUpArrow", 40}, {"bentArrow", 41}, {"uturnArrow", 42}, {"leftUpArrow", 43}, {"bentUpArrow", 44},
        {"curvedRightArrow", 45}, {"curvedLeftArrow", 46}, {"curvedUpArrow", 47}, {"curvedDownArrow", 48},
        {"stripedRightArrow", 49}, {"notchedRightArrow", 50}, {"homePlate", 51}, {"chevron", 52},
        {"rightArrowCallout", 53}, {"leftArrowCallout", 54}, {"upArrowCallout", 55}, {"downArrowCallout", 56},
        {"leftRightArrowCallout", 57}, {"upDownArrowCallout", 58}, {"quadArrowCallout", 59}, {"circularArrow", 60},
        {"flowChartProcess", 61}, {"flowChartAlternateProcess", 62}, {"flowChartDecision", 63},
        {"flowChartInputOutput", 64}, {"flowChartPredefinedProcess", 65}, {"flowChartInternalStorage", 66},
        {"flowChartDocument", 67}, {"flowChartMultidocument", 68}, {"flowChartTerminator", 69},
        {"flowChartPreparation", 70}, {"flowChartManualInput", 71}, {"flowChartManualOperation", 72},
        {"flowChartConnector", 73}, {"flowChartOffpageConnector", 74}, {"flowChartPunchedCard", 75},
        {"flowChartPunchedTape", 76}, {"flowChartSummingJunction", 77}, {"flowChartOr", 78},
        {"flowChartCollate", 79}, {"flowChartSort", 80}, {"flowChartExtract", 81}, {"flowChartMerge", 82},
        {"flowChartOnlineStorage", 83}, {"flowChartDelay", 84}, {"flowChartMagneticTape", 85},
        {"flowChartMagneticDisk", 86}, {"flowChartMagneticDrum", 87}, {"flowChartDisplay", 88},
        {"irregularSeal1", 89}, {"irregularSeal2", 90}, {"star4", 91}, {"star5", 92}, {"star8", 93},
        {"star16", 94}, {"star24", 95}, {"star32", 96}, {"ribbon2", 97}, {"ribbon", 98}, {"ellipseRibbon2", 99},
        {"ellipseRibbon", 100}, {"verticalScroll", 101}, {"horizontalScroll", 102}, {"wave", 103},
        {"doubleWave", 104}, {"wedgeRectCallout", 105}, {"wedgeRoundRectCallout", 106},
        {"wedgeEllipseCallout", 107}, {"cloudCallout", 108}, {"borderCallout1", 109}, {"borderCallout2", 110},
        {"borderCallout3", 111}, {"accentCallout1", 113}, {"accentCallout2", 114}, {"accentCallout3", 115},
        {"callout1", 117}, {"callout2", 118}, {"callout3", 119}, {"accentBorderCallout1", 121},
        {"accentBorderCallout2", 122}, {"accentBorderCallout3", 123}, {"actionButtonBlank", 125},
        {"actionButtonHome", 126}, {"actionButtonHelp", 127}, {"actionButtonInformation", 128},
        {"actionButtonBackPrevious", 129}, {"actionButtonForwardNext", 130}, {"actionButtonBeginning", 131},
        {"actionButtonEnd", 132}, {"actionButtonReturn", 133}, {"actionButtonDocument", 134},
        {"actionButtonSound", 135}, {"actionButtonMovie", 136}, {"flowChartOfflineStorage", 139},
        {"leftRightRibbon", 140}, {"diagStripe", 141}, {"pie", 142}, {"nonIsoscelesTrapezoid", 143},
        {"decagon", 144}, {"heptagon", 145}, {"dodecagon", 146}, {"star6", 147}, {"star7", 148}, {"star10", 149},
        {"star12", 150}, {"round1Rect", 151}, {"round2SameRect", 152}, {"round2DiagRect", 153},
        {"snipRoundRect", 154}, {"snip1Rect", 155}, {"snip2SameRect", 156}, {"snip2DiagRect", 157},
        {"frame", 158}, {"halfFrame", 159}, {"teardrop", 160}, {"chord", 161}, {"corner", 162},
        {"mathPlus", 163}, {"mathMinus", 164}, {"mathMultiply", 165}, {"mathDivide", 166}, {"mathEqual", 167},
        {"mathNotEqual", 168}, {"cornerTabs", 169}, {"squareTabs", 170}, {"plaqueTabs", 171}, {"gear6", 172},
        {"gear9", 173}, {"funnel", 174}, {"pieWedge", 175}, {"leftCircularArrow", 176},
        {"leftRightCircularArrow", 177}, {"swooshArrow", 178}, {"cloud", 179}, {"chartX", 180},
        {"chartStar", 181}, {"chartPlus", 182}, {"lineInv", 183}};
    return t;
}

// Compares whole names, case included: "roundRect" gives 5, while "roundrect" or an empty name
// runs through the table and gives kAutoformaNoPrimitiva.
long TipoDeAutoforma(std::string_view prst) {
    for (const auto& [n, c] : GeometriasPredefinidas()) {
        if (n == prst) return c;
    }
    return kAutoformaNoPrimitiva;
}

// Goes through the preset name instead of storing the final number, so a change in
// GeometriasPredefinidas reaches both lookups. The two numberings must not be mixed: legacy 2
// becomes "roundRect" and then 5, while 2 as an autoshape number is the parallelogram. Legacy
// numbers may share a preset, as 1 and 202 do with "rect".
long TipoDeAutoformaVml(long spt) {
    // Legacy shape types by their number, as the preset each stands for.
    static const std::pair<long, std::string_view> kTipos[] = {
        {1, "rect"}, {2, "roundRect"}, {3, "ellipse"}, {4, "diamond"}, {5, "triangle"}, {6, "rtTriangle"},
        {7, "parallelogram"}, {8, "trapezoid"}, {9, "hexagon"}, {10, "octagon"}, {11, "plus"}, {12, "star5"},
        {13, "rightArrow"}, {15, "homePlate"}, {16, "cube"}, {19, "arc"}, {21, "plaque"}, {22, "can"},
        {23, "donut"}, {55, "chevron"}, {56, "pentagon"}, {57, "noSmoking"}, {65, "foldedCorner"},
        {66, "leftArrow"}, {67, "downArrow"}, {68, "upArrow"}, {69, "leftRightArrow"}, {70, "upDownArrow"},
        {71, "irregularSeal1"}, {72, "irregularSeal2"}, {73, "lightningBolt"}, {74, "heart"},
        {76, "quadArrow"}, {84, "bevel"}, {85, "leftBracket"}, {86, "rightBracket"}, {87, "leftBrace"},
        {88, "rightBrace"}, {92, "star24"}, {93, "stripedRightArrow"}, {94, "notchedRightArrow"},
        {95, "blockArc"}, {96, "smileyFace"}, {97, "verticalScroll"}, {98, "horizontalScroll"},
        {99, "circularArrow"}, {61, "wedgeRectCallout"}, {62, "wedgeRoundRectCallout"},
        {63, "wedgeEllipseCallout"}, {106, "cloudCallout"}, {107, "ellipseRibbon"}, {108, "ellipseRibbon2"},
        {109, "flowChartProcess"}, {110, "flowChartDecision"},
        {111, "flowChartInputOutput"}, {112, "flowChartPredefinedProcess"}, {113, "flowChartInternalStorage"},
        {114, "flowChartDocument"}, {115, "flowChartMultidocument"}, {116, "flowChartTerminator"},
        {117, "flowChartPreparation"}, {118, "flowChartManualInput"}, {119, "flowChartManualOperation"},
        {120, "flowChartConnector"}, {121, "flowChartPunchedCard"}, {122, "flowChartPunchedTape"},
        {123, "flowChartSummingJunction"}, {124, "flowChartOr"}, {125, "flowChartCollate"},
        {126, "flowChartSort"}, {127, "flowChartExtract"}, {128, "flowChartMerge"},
        {176, "flowChartAlternateProcess"}, {177, "flowChartOffpageConnector"}, {183, "sun"}, {184, "moon"},
        {185, "bracketPair"}, {186, "bracePair"}, {187, "star4"}, {188, "doubleWave"}, {64, "wave"},
        {53, "ribbon"}, {54, "ribbon2"}, {58, "star8"}, {59, "star16"}, {60, "star32"},
        {202, "rect"},  // a text box
    };
    // The table is not sorted (61 follows 99, 64 follows 188), so it has to be scanned from the
    // start. A new entry may go anywhere, but its number must not be listed already, since the
    // first match wins.
    for (const auto& [n, prst] : kTipos) {
        // A name that GeometriasPredefinidas lacks would silently turn into kAutoformaNoPrimitiva,
        // so a preset added to this table must be spelled exactly as it is there.
        if (n == spt) return TipoDeAutoforma(prst);
    }
    // Numbers 136 to 175 also end here, since the table does not list them; EfectoDeTextoVml is
    // the lookup for those.
    return kAutoformaNoPrimitiva;
}

// The position in the list is the number: textPlain is 1, textCanUp 19, textCascadeDown 40.
// Inserting, removing or moving a name renumbers the ones after it and puts the table in
// EfectoDeTextoVml out of step.
long EfectoDeTexto(std::string_view prst) {
    static const std::string_view kNombres[] = {
        "textPlain", "textStop", "textTriangle", "textTriangleInverted", "textChevron", "textChevronInverted",
        "textRingInside", "textRingOutside", "textArchUp", "textArchDown", "textCircle", "textButton",
        "textArchUpPour", "textArchDownPour", "textCirclePour", "textButtonPour", "textCurveUp", "textCurveDown",
        "textCanUp", "textCanDown", "textWave1", "textWave2", "textDoubleWave1", "textWave4", "textInflate",
        "textDeflate", "textInflateBottom", "textDeflateBottom", "textInflateTop", "textDeflateTop",
        "textDeflateInflate", "textDeflateInflateDeflate", "textFadeRight", "textFadeLeft", "textFadeUp",
        "textFadeDown", "textSlantUp", "textSlantDown", "textCascadeUp", "textCascadeDown"};
    long i = 1;
    for (auto n : kNombres) {
        if (n == prst) return i;
        ++i;
    }
    return kEfectoDeTextoMixto;
}

long EfectoDeTextoVml(long spt) {
    // Shape types 136 to 175 in their order, as text effects.
    static const long kEfectos[] = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16, 17, 18, 39, 40,
                                    21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 19, 20};
    // Has to come before the subtraction: the table holds 40 entries, for indexes 0 to 39, and a
    // number outside this range would index beyond them.
    if (spt < 136 || spt > 175) return kEfectoDeTextoMixto;
    // For the most part the effect is the index plus 1: 136 gives 1 and 156 gives 21. Two pairs
    // trade places, which is why this is a table and not a sum: 154 and 155 give 39 and 40
    // (textCascadeUp and textCascadeDown), while 174 and 175 give 19 and 20 (textCanUp and
    // textCanDown).
    return kEfectos[spt - 136];
}

}  // namespace tervoxa::xml
