/*
 * Supplies the tables that tell where a child element belongs inside a worksheet, a workbook or a
 * style sheet part, each built on first call and returned by reference.
 */
#include "office/sheet/esquema_xml.hpp"

namespace tervoxa::hoja {

// The position in the list carries the meaning, so a name must stand where the schema's sequence
// puts it: sheetFormatPr goes after sheetViews and before cols.
const std::vector<std::string_view>& OrdenHoja() {
    static const std::vector<std::string_view> o = {
        "sheetPr", "dimension", "sheetViews", "sheetFormatPr", "cols", "sheetData", "sheetCalcPr",
        "sheetProtection", "protectedRanges", "scenarios", "autoFilter", "sortState", "dataConsolidate",
        "customSheetViews", "mergeCells", "phoneticPr", "conditionalFormatting", "dataValidations", "hyperlinks",
        "printOptions", "pageMargins", "pageSetup", "headerFooter", "rowBreaks", "colBreaks", "customProperties",
        "cellWatches", "ignoredErrors", "smartTags", "drawing", "legacyDrawing", "legacyDrawingHF", "picture",
        "oleObjects", "controls", "webPublishItems", "tableParts", "extLst"};
    return o;
}

const std::vector<std::string_view>& OrdenLibro() {
    static const std::vector<std::string_view> o = {
        "fileVersion", "fileSharing", "workbookPr", "workbookProtection", "bookViews", "sheets", "functionGroups",
        "externalReferences", "definedNames", "calcPr", "oleSize", "customWorkbookViews", "pivotCaches",
        "smartTagPr", "smartTagTypes", "webPublishing", "fileRecoveryPr", "webPublishObjects", "extLst"};
    return o;
}

// Dxf in copia_hojas.cpp passes this table to place dxfs, which belongs between cellStyles and
// tableStyles.
const std::vector<std::string_view>& OrdenEstilos() {
    static const std::vector<std::string_view> o = {"numFmts", "fonts", "fills", "borders", "cellStyleXfs",
                                                    "cellXfs", "cellStyles", "dxfs", "tableStyles", "colors",
                                                    "extLst"};
    return o;
}

}  // namespace tervoxa::hoja
