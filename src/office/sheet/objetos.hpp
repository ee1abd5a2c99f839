#pragma once
// Views over the parts of a workbook beyond cells and styles: tables and
// table styles, automatic filters and sorting, comments, hyperlinks, data
// validation, conditional formats, page setup, drawings (shapes, pictures,
// connectors, groups), charts and the theme's colour scheme. Like the rest
// of the model they read and write the package's XML in place; what they do
// not understand stays as it was. The lists of a sheet's shapes, chart
// objects and comments are kept between calls and read again after any
// change made through these views; code that edits that XML by other means
// calls TocarObjetos() (objetos_interno.hpp) afterwards.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <pugixml.hpp>

#include "office/sheet/modelo.hpp"

namespace tervoxa::hoja {

// ---------------------------------------------------------------- constants
// Table style elements (XlTableStyleElementType).
inline constexpr long xlWholeTable = 0, xlHeaderRow = 1, xlTotalRow = 2, xlFirstColumn = 3, xlLastColumn = 4,
                      xlRowStripe1 = 5, xlRowStripe2 = 6, xlColumnStripe1 = 7, xlColumnStripe2 = 8,
                      xlFirstHeaderCell = 9, xlLastHeaderCell = 10, xlFirstTotalCell = 11, xlLastTotalCell = 12;
// Filter operators (XlAutoFilterOperator); 0 = a single criterion.
inline constexpr long xlAnd = 1, xlOr = 2, xlTop10Items = 3, xlBottom10Items = 4, xlTop10Percent = 5,
                      xlBottom10Percent = 6, xlFilterValues = 7, xlFilterCellColor = 8, xlFilterFontColor = 9,
                      xlFilterIcon = 10, xlFilterDynamic = 11, xlFilterNoFill = 12, xlFilterAutomaticFontColor = 13,
                      xlFilterNoIcon = 14;
// Sorting.
inline constexpr long xlAscending = 1, xlDescending = 2;
inline constexpr long xlGuess = 0, xlYes = 1, xlNo = 2;
inline constexpr long xlTopToBottom = 1, xlLeftToRight = 2;
inline constexpr long xlPinYin = 1, xlStroke = 2;
inline constexpr long xlSortOnValues = 0, xlSortNormal = 0;
// Validation (XlDVType, XlFormatConditionOperator, XlDVAlertStyle).
inline constexpr long xlValidateInputOnly = 0, xlValidateWholeNumber = 1, xlValidateDecimal = 2,
                      xlValidateList = 3, xlValidateDate = 4, xlValidateTime = 5, xlValidateTextLength = 6,
                      xlValidateCustom = 7;
inline constexpr long xlBetween = 1, xlNotBetween = 2, xlEqual = 3, xlNotEqual = 4, xlGreater = 5, xlLess = 6,
                      xlGreaterEqual = 7, xlLessEqual = 8;
inline constexpr long xlValidAlertStop = 1, xlValidAlertWarning = 2, xlValidAlertInformation = 3;
inline constexpr long xlCellValue = 1, xlExpression = 2;
// Shapes (MsoShapeType, MsoAutoShapeType, MsoBevelType).
inline constexpr long msoAutoShape = 1, msoChart = 3, msoFreeform = 5, msoGroup = 6, msoPicture = 13,
                      msoTextBox = 17;
inline constexpr long msoShapeMixed = -2, msoShapeRectangle = 1, msoShapeOval = 9;
inline constexpr long msoConnectorStraight = 1, msoConnectorElbow = 2, msoConnectorCurve = 3;
inline constexpr long msoBevelNone = 1, msoBevelRelaxedInset = 2, msoBevelCircle = 3, msoBevelSlope = 4,
                      msoBevelCross = 5, msoBevelAngle = 6, msoBevelSoftRound = 7, msoBevelConvex = 8,
                      msoBevelCoolSlant = 9, msoBevelDivot = 10, msoBevelRiblet = 11, msoBevelHardEdge = 12,
                      msoBevelArtDeco = 13;
// Charts (XlChartType, XlAxisType).
inline constexpr long xlPie = 5, xlPieExploded = 69, xl3DPie = -4102, xl3DPieExploded = 70, xlDoughnut = -4120,
                      xlDoughnutExploded = 80, xlColumnClustered = 51, xlColumnStacked = 52,
                      xlColumnStacked100 = 53, xl3DColumnClustered = 54, xl3DColumnStacked = 55,
                      xl3DColumnStacked100 = 56, xl3DColumn = -4100, xlBarClustered = 57, xlBarStacked = 58,
                      xlBarStacked100 = 59, xl3DBarClustered = 60, xl3DBarStacked = 61, xl3DBarStacked100 = 62,
                      xlLine = 4, xlLineMarkers = 65, xlArea = 1, xlXYScatter = -4169;
inline constexpr long xlCategory = 1, xlValue = 2, xlSeriesAxis = 3;

// Errors of the drawing layer the application reports with COM codes: a
// member that does not apply to the shape, a shape index or name that is
// not in the collection.
inline constexpr long kErrorValorFueraDeRango = -2147024809;  // 0x80070057

// ---------------------------------------------------------------- tables
class ListObject {
public:
    ListObject(Worksheet& hoja, std::string parte) : hoja_(&hoja), parte_(std::move(parte)) {}
    hoja::Worksheet& Parent() const { return *hoja_; }
    const std::string& Parte() const { return parte_; }
    std::string Name() const;  // the display name
    void Name(std::string_view v);
    hoja::Range Range() const;
    hoja::Range DataBodyRange() const;   // 91 when the table has no data rows
    hoja::Range HeaderRowRange() const;  // 91 without a header row
    hoja::Range TotalsRowRange() const;  // 91 without a totals row
    bool ShowTotals() const;
    void ShowTotals(bool v);
    bool ShowHeaders() const;
    std::string TableStyle() const;  // "" without a style
    void TableStyle(std::string_view v);
    bool ShowTableStyleRowStripes() const;
    void ShowTableStyleRowStripes(bool v);
    bool ShowTableStyleColumnStripes() const;
    void ShowTableStyleColumnStripes(bool v);
    bool ShowTableStyleFirstColumn() const;
    bool ShowTableStyleLastColumn() const;
    pugi::xml_node Xml() const;

private:
    Worksheet* hoja_;
    std::string parte_;
};

class ListObjects {
public:
    explicit ListObjects(Worksheet& hoja) : hoja_(&hoja) {}
    long Count() const;
    ListObject Item(long indice) const;            // 9 outside 1..Count
    ListObject Item(std::string_view nombre) const;  // without regard to case; 9 when missing
    ListObject Item(const char* nombre) const { return Item(std::string_view(nombre)); }
    template <class T>
    ListObject operator()(T&& k) const { return Item(std::forward<T>(k)); }
    // A table over `origen`; the first row holds the headers. 1004 when the
    // range meets another table. Named "TablaN" unless a name is given.
    ListObject Add(const hoja::Range& origen, std::string_view nombre = {});
private:
    std::vector<std::string> Partes() const;
    Worksheet* hoja_;
};

// A format that a table style gives one element of the table.
class TableStyleElement {
public:
    TableStyleElement(bool tieneFormato, std::optional<long> relleno) : tiene_(tieneFormato), relleno_(relleno) {}
    bool HasFormat() const { return tiene_; }
    struct InteriorDeEstilo {
        std::optional<long> color;
        Variant Color() const { return color ? Variant(*color) : Variant(16777215L); }
    };
    InteriorDeEstilo Interior() const { return {relleno_}; }
private:
    bool tiene_;
    std::optional<long> relleno_;
};

class TableStyle {
public:
    TableStyle(Workbook& libro, std::string nombre, bool integrado, pugi::xml_node nodo)
        : libro_(&libro), nombre_(std::move(nombre)), integrado_(integrado), nodo_(nodo) {}
    const std::string& Name() const { return nombre_; }
    bool BuiltIn() const { return integrado_; }
    TableStyleElement TableStyleElements(long elemento) const;  // xlWholeTable ... xlLastTotalCell
private:
    Workbook* libro_;
    std::string nombre_;
    bool integrado_;
    pugi::xml_node nodo_;  // <tableStyle> of a custom style
};

class TableStyles {
public:
    explicit TableStyles(Workbook& libro) : libro_(&libro) {}
    // A built-in style ("TableStyleMedium2") or one of the file's own; 9 when
    // there is no style of that name.
    TableStyle Item(std::string_view nombre) const;
    template <class T>
    TableStyle operator()(T&& k) const { return Item(std::forward<T>(k)); }
private:
    Workbook* libro_;
};

// ---------------------------------------------------------------- filters
class Filter {
public:
    Filter(Worksheet& hoja, pugi::xml_node columna) : hoja_(&hoja), col_(columna) {}
    bool On() const;
    long Operator() const;    // 1004 when the filter is off
    Variant Criteria1() const;  // "=valor"; a colour number for colour filters; 1004 when off
    Variant Criteria2() const;
private:
    Worksheet* hoja_;
    pugi::xml_node col_;  // <filterColumn>, or empty for a column without criteria
};

class Filters {
public:
    Filters(Worksheet& hoja, pugi::xml_node filtro) : hoja_(&hoja), af_(filtro) {}
    long Count() const;         // columns of the filter's range
    Filter Item(long i) const;  // 9 outside 1..Count
    Filter operator()(long i) const { return Item(i); }
private:
    Worksheet* hoja_;
    pugi::xml_node af_;
};

class AutoFilter {
public:
    AutoFilter(Worksheet& hoja, pugi::xml_node filtro) : hoja_(&hoja), af_(filtro) {}
    hoja::Range Range() const;
    hoja::Filters Filters() const { return hoja::Filters(*hoja_, af_); }
    bool FilterMode() const;
    void ShowAllData();
private:
    Worksheet* hoja_;
    pugi::xml_node af_;
};

class SortFields {
public:
    explicit SortFields(Worksheet& hoja) : hoja_(&hoja) {}
    void Clear();
    void Add(const hoja::Range& clave, long ordenarPor = xlSortOnValues, long orden = xlAscending,
             long opcion = xlSortNormal);
    long Count() const;
private:
    Worksheet* hoja_;
};

// The sort set up on a sheet, applied to its cells by Apply. Text is
// ordered as the editor orders Spanish: case and accents only break ties,
// ñ sorts after n, hyphens and apostrophes are passed over; numbers come
// before text, text before logical values, errors after them, and blank
// cells always last.
class Sort {
public:
    explicit Sort(Worksheet& hoja) : hoja_(&hoja) {}
    hoja::SortFields SortFields() const { return hoja::SortFields(*hoja_); }
    void SetRange(const hoja::Range& r);
    void Header(long v);
    long Header() const;
    void MatchCase(bool v);
    bool MatchCase() const;
    void Orientation(long v);
    long Orientation() const;
    void SortMethod(long v);
    long SortMethod() const;
    void Apply();  // 1004 without a range or keys
private:
    Worksheet* hoja_;
};

// Three-way comparison of two texts in the sort order above (case-blind
// unless `distinguirMayusculas`).
int CompararTextoEspanol(std::string_view a, std::string_view b, bool distinguirMayusculas = false);

// ---------------------------------------------------------------- comments
class Comment {
public:
    Comment(Worksheet& hoja, long fila, long columna) : hoja_(&hoja), fila_(fila), col_(columna) {}
    std::string Text() const;
    void Text(std::string_view v);
    std::string Author() const;
    bool Visible() const;
    void Visible(bool v);
    void Delete();
    hoja::Range Parent() const;
private:
    Worksheet* hoja_;
    long fila_, col_;
};

class Comments {
public:
    explicit Comments(Worksheet& hoja) : hoja_(&hoja) {}
    long Count() const;
    Comment Item(long indice) const;  // in the file's order; 9 outside
    Comment operator()(long i) const { return Item(i); }
private:
    Worksheet* hoja_;
};

// ---------------------------------------------------------------- hyperlinks
class Shape;

class Hyperlink {
public:
    // A cell's link (<hyperlink> of the sheet) or a shape's (<a:hlinkClick>).
    Hyperlink(Worksheet& hoja, pugi::xml_node nodo, bool deForma, std::string parteDibujo = {})
        : hoja_(&hoja), nodo_(nodo), forma_(deForma), parte_(std::move(parteDibujo)) {}
    std::string Address() const;     // external target ("" for a link inside the workbook)
    void Address(std::string_view v);
    std::string SubAddress() const;  // place inside the workbook ("Hoja2!A1")
    std::string ScreenTip() const;
    void ScreenTip(std::string_view v);
    std::string TextToDisplay() const;
    long Type() const;  // 0 range, 1 shape (msoHyperlinkRange / msoHyperlinkShape)
    hoja::Range Range() const;   // 1004 for a shape's link
    hoja::Shape Shape() const;   // 1004 for a cell's link
    void Delete();
private:
    Worksheet* hoja_;
    pugi::xml_node nodo_;
    bool forma_;
    std::string parte_;
};

class Hyperlinks {
public:
    explicit Hyperlinks(Worksheet& hoja) : hoja_(&hoja) {}
    // Cells' links in the sheet's order, then the shapes' links in drawing order.
    long Count() const;
    Hyperlink Item(long indice) const;  // 9 outside
    Hyperlink operator()(long i) const { return Item(i); }
    Hyperlink Add(const hoja::Range& ancla, std::string_view direccion, std::string_view subDireccion = {},
                  std::string_view sugerencia = {}, std::string_view texto = {});
    Hyperlink Add(const hoja::Shape& ancla, std::string_view direccion, std::string_view subDireccion = {},
                  std::string_view sugerencia = {});
    void Delete();
private:
    std::vector<Hyperlink> Lista() const;
    Worksheet* hoja_;
};

// ---------------------------------------------------------------- validation
class Validation {
public:
    explicit Validation(const hoja::Range& r);
    // Readers throw 1004 when no single rule covers the whole range.
    long Type() const;
    long Operator() const;
    long AlertStyle() const;
    std::string Formula1() const;  // "5", "A,B" for a list typed in, "=$J$3:$J$4" for a reference
    std::string Formula2() const;
    bool IgnoreBlank() const;
    bool InCellDropdown() const;
    bool ShowInput() const;
    bool ShowError() const;
    std::string InputTitle() const;
    std::string InputMessage() const;
    std::string ErrorTitle() const;
    std::string ErrorMessage() const;
    bool Value() const;  // whether the first cell meets its rule (true without one)
    void Add(long tipo, long estiloAlerta = xlValidAlertStop, long operador = xlBetween,
             std::string_view formula1 = {}, std::string_view formula2 = {});
    void Delete();
    void ErrorMessage(std::string_view titulo, std::string_view mensaje);
    void InputMessage(std::string_view titulo, std::string_view mensaje);
private:
    pugi::xml_node Regla() const;
    std::unique_ptr<hoja::Range> r_;
};

// Whether a cell's value meets the rule (a <dataValidation> node).
bool CumpleValidacion(Worksheet& hoja, pugi::xml_node regla, long fila, long columna);

class FormatConditions {
public:
    explicit FormatConditions(const hoja::Range& r);
    long Count() const;  // rules whose range meets this one
    void Delete();       // take this range out of every rule; rules left with no cells go
    // A cell-value rule (xlCellValue + operator) or a formula rule (xlExpression).
    void Add(long tipo, long operador = xlBetween, std::string_view formula1 = {}, std::string_view formula2 = {});
private:
    std::unique_ptr<hoja::Range> r_;
};

// ---------------------------------------------------------------- page setup
class PageSetup {
public:
    explicit PageSetup(Worksheet& hoja) : hoja_(&hoja) {}
    std::string PrintArea() const;  // "$A$2:$E$22", "" when none
    void PrintArea(std::string_view v);
    std::string LeftHeader() const;
    std::string CenterHeader() const;
    std::string RightHeader() const;
    std::string LeftFooter() const;
    std::string CenterFooter() const;
    std::string RightFooter() const;
    void LeftHeader(std::string_view v);
    void CenterHeader(std::string_view v);
    void RightHeader(std::string_view v);
    void LeftFooter(std::string_view v);
    void CenterFooter(std::string_view v);
    void RightFooter(std::string_view v);
private:
    std::string Seccion(const char* elemento, char codigo) const;
    void Seccion(const char* elemento, char codigo, std::string_view v);
    Worksheet* hoja_;
};

class HPageBreak {
public:
    HPageBreak(Worksheet& hoja, long fila) : hoja_(&hoja), fila_(fila) {}
    hoja::Range Location() const;  // first row of the new page
    void Delete();
private:
    Worksheet* hoja_;
    long fila_;
};

class HPageBreaks {
public:
    explicit HPageBreaks(Worksheet& hoja) : hoja_(&hoja) {}
    long Count() const;  // the manual breaks
    HPageBreak Item(long i) const;
    HPageBreak Add(const hoja::Range& antes);  // a break above the range's first row
private:
    std::vector<long> Filas() const;
    Worksheet* hoja_;
};

// ---------------------------------------------------------------- window panes
class Pane {
public:
    Pane(Worksheet& hoja, long indice) : hoja_(&hoja), indice_(indice) {}
    long ScrollRow() const;
    long ScrollColumn() const;
    void ScrollRow(long fila);
private:
    Worksheet* hoja_;
    long indice_;
};

// ---------------------------------------------------------------- drawings
class Shapes;
class GroupShapes;

class LineFormat {
public:
    LineFormat(Worksheet& hoja, pugi::xml_node forma) : hoja_(&hoja), nodo_(forma) {}
    double Weight() const;  // points
    void Weight(double puntos);
    bool Visible() const;
private:
    Worksheet* hoja_;
    pugi::xml_node nodo_;
};

class ThreeDFormat {
public:
    explicit ThreeDFormat(pugi::xml_node forma) : nodo_(forma) {}
    long BevelTopType() const;     // msoBevelNone when there is no bevel
    long BevelBottomType() const;
    void BevelTopType(long v);
    void BevelBottomType(long v);
private:
    pugi::xml_node nodo_;
};

class ConnectorFormat;

class TextRange2 {
public:
    explicit TextRange2(std::string t) : texto_(std::move(t)) {}
    const std::string& Text() const { return texto_; }
private:
    std::string texto_;
};

class Shape {
public:
    // `nodo` is the shape element (xdr:sp, xdr:pic, xdr:cxnSp, xdr:grpSp,
    // xdr:graphicFrame); `parte` the drawing part, empty for shapes kept in
    // memory only (the circles around invalid data).
    Shape(Worksheet& hoja, pugi::xml_node nodo, std::string parte) : hoja_(&hoja), nodo_(nodo), parte_(std::move(parte)) {}
    hoja::Worksheet& Parent() const { return *hoja_; }
    pugi::xml_node Xml() const { return nodo_; }
    const std::string& ParteDibujo() const { return parte_; }
    std::string Name() const;
    void Name(std::string_view v);
    long Id() const;
    long Type() const;
    long AutoShapeType() const;
    bool Connector() const;
    double Top() const;
    double Left() const;
    double Width() const;
    double Height() const;
    void Top(double v);
    void Left(double v);
    void Width(double v);
    void Height(double v);
    LineFormat Line() const { return LineFormat(*hoja_, nodo_); }
    ThreeDFormat ThreeD() const { return ThreeDFormat(nodo_); }
    hoja::ConnectorFormat ConnectorFormat() const;  // kErrorValorFueraDeRango for a shape that is no connector
    std::string Texto() const;                      // paragraphs joined by "\r"
    void Texto(std::string_view v);
    TextRange2 TextFrame2() const { return TextRange2(Texto()); }
    hoja::Hyperlink Hyperlink() const;  // 1004 when the shape has none
    bool TieneHipervinculo() const;
    hoja::GroupShapes GroupItems() const;  // 1004 for a shape that is no group
    bool HasChart() const;
    hoja::Chart Chart() const;  // 1004 when the shape holds no chart
    void Select() const;
    void Delete();
    bool EnMemoria() const { return parte_.empty(); }
private:
    Worksheet* hoja_;
    pugi::xml_node nodo_;
    std::string parte_;
};

class ConnectorFormat {
public:
    explicit ConnectorFormat(const Shape& s) : forma_(s) {}
    bool BeginConnected() const;
    bool EndConnected() const;
    Shape BeginConnectedShape() const;  // 1004 when not connected
    Shape EndConnectedShape() const;
    long BeginConnectionSite() const;
    long EndConnectionSite() const;
    void BeginConnect(const Shape& s, long sitio = 1);
    void EndConnect(const Shape& s, long sitio = 1);
private:
    Shape forma_;
};

class GroupShapes {
public:
    explicit GroupShapes(const Shape& grupo) : grupo_(grupo) {}
    long Count() const;
    Shape Item(long i) const;
    Shape Item(std::string_view nombre) const;
private:
    std::vector<pugi::xml_node> Hijos() const;
    Shape grupo_;
};

class Shapes {
public:
    explicit Shapes(Worksheet& hoja) : hoja_(&hoja) {}
    // Top-level shapes in drawing order, then the circles kept in memory.
    long Count() const;
    Shape Item(long indice) const;            // kErrorValorFueraDeRango outside
    Shape Item(std::string_view nombre) const;  // without regard to case; kErrorValorFueraDeRango when missing
    Shape Item(const char* nombre) const { return Item(std::string_view(nombre)); }
    template <class T>
    Shape operator()(T&& k) const { return Item(std::forward<T>(k)); }
    Shape AddShape(long tipo, double left, double top, double width, double height);
    Shape AddTextbox(double left, double top, double width, double height);
    Shape AddConnector(long tipo, double x1, double y1, double x2, double y2);
    // A picture from an image file (PNG, JPEG, GIF); width/height -1 keep the image's size.
    Shape AddPicture(const std::filesystem::path& archivo, double left, double top, double width = -1,
                     double height = -1);
    // The same from the image's bytes (builders that carry their pictures).
    Shape AgregaImagen(std::string bytes, double left, double top, double width = -1, double height = -1);
    Shape Group(const std::vector<std::string>& nombres);  // a group of the named shapes
    std::vector<Shape> Todas() const;  // every shape, groups' members included
private:
    Worksheet* hoja_;
};

// ---------------------------------------------------------------- charts
class Chart;

class ChartTitle {
public:
    ChartTitle(const Chart& c);
    std::string Text() const;
    void Text(std::string_view v);
private:
    std::shared_ptr<Chart> c_;
};

class LegendEntries {
public:
    explicit LegendEntries(long n) : n_(n) {}
    long Count() const { return n_; }
private:
    long n_;
};

class Legend {
public:
    explicit Legend(long entradas) : n_(entradas) {}
    hoja::LegendEntries LegendEntries() const { return hoja::LegendEntries(n_); }
private:
    long n_;
};

class Point {
public:
    Point(pugi::xml_node serie, long indice) : ser_(serie), i_(indice) {}
    long Explosion() const;
    void Explosion(long v);
private:
    pugi::xml_node ser_;
    long i_;  // 0-based
};

class Points {
public:
    Points(pugi::xml_node serie, long n) : ser_(serie), n_(n) {}
    long Count() const { return n_; }
    Point Item(long k) const;  // 1-based; 1004 outside
    Point operator()(long k) const { return Item(k); }
private:
    pugi::xml_node ser_;
    long n_;
};

class Series {
public:
    Series(Workbook& libro, pugi::xml_node serie) : libro_(&libro), ser_(serie) {}
    std::string Name() const;
    std::vector<Variant> XValues() const;
    std::vector<Variant> Values() const;
    void XValues(const std::vector<Variant>& v);  // literal categories
    void XValues(const hoja::Range& r);            // categories from cells
    hoja::Points Points() const;
    long Explosion() const;
    void Explosion(long v);
private:
    std::vector<Variant> Datos(const char* elemento) const;
    Workbook* libro_;
    pugi::xml_node ser_;
};

class SeriesCollection {
public:
    SeriesCollection(Workbook& libro, std::vector<pugi::xml_node> s) : libro_(&libro), series_(std::move(s)) {}
    long Count() const { return static_cast<long>(series_.size()); }
    Series Item(long i) const;  // 1004 outside
    Series operator()(long i) const { return Item(i); }
private:
    Workbook* libro_;
    std::vector<pugi::xml_node> series_;
};

class TickLabels {
public:
    TickLabels(Workbook& libro, pugi::xml_node eje, pugi::xml_node grafico) : libro_(&libro), eje_(eje), graf_(grafico) {}
    std::string NumberFormat() const;
    void NumberFormat(std::string_view v);
private:
    Workbook* libro_;
    pugi::xml_node eje_;
    pugi::xml_node graf_;
};

class Axis {
public:
    Axis(Workbook& libro, pugi::xml_node eje, pugi::xml_node grafico) : libro_(&libro), eje_(eje), graf_(grafico) {}
    bool ReversePlotOrder() const;
    void ReversePlotOrder(bool v);
    hoja::TickLabels TickLabels() const { return hoja::TickLabels(*libro_, eje_, graf_); }
private:
    Workbook* libro_;
    pugi::xml_node eje_;
    pugi::xml_node graf_;
};

class Chart {
public:
    // `hoja` is the chart sheet, or the worksheet that holds the chart
    // object `marco` (its graphic frame) for an embedded chart.
    Chart(Worksheet& hoja, std::string parte, pugi::xml_node marco = {})
        : hoja_(&hoja), parte_(std::move(parte)), marco_(marco) {}
    hoja::Worksheet& Parent() const { return *hoja_; }
    const std::string& Parte() const { return parte_; }
    std::string Name() const;  // the chart sheet's name, or "Sheet ChartObjectName"
    void Select() const;
    void Activate() const { Select(); }
    long ChartType() const;
    void ChartType(long v);  // pie, 3-D pie, doughnut and their exploded forms; column and bar kinds
    long ChartStyle() const;
    void ChartStyle(long v);
    bool HasTitle() const;
    void HasTitle(bool v);
    hoja::ChartTitle ChartTitle() const;  // 1004 without a title
    bool HasLegend() const;
    void HasLegend(bool v);
    hoja::Legend Legend() const;  // 1004 without a legend
    hoja::SeriesCollection SeriesCollection() const;
    hoja::Series SeriesCollection(long i) const { return SeriesCollection().Item(i); }
    hoja::Axis Axes(long tipo, long grupo = 1) const;  // 1004 for a chart without that axis
    pugi::xml_node Xml() const;
    pugi::xml_node Trazado() const;  // the first chart-type element of the plot area
private:
    Worksheet* hoja_;
    std::string parte_;
    pugi::xml_node marco_;
};

class ChartObject {
public:
    explicit ChartObject(const Shape& s) : forma_(s) {}
    std::string Name() const { return forma_.Name(); }
    hoja::Chart Chart() const { return forma_.Chart(); }
    double Top() const { return forma_.Top(); }
    double Left() const { return forma_.Left(); }
    double Width() const { return forma_.Width(); }
    double Height() const { return forma_.Height(); }
    void Select() const { forma_.Chart().Select(); }
    void Delete() { forma_.Delete(); }
private:
    Shape forma_;
};

class ChartObjects {
public:
    explicit ChartObjects(Worksheet& hoja) : hoja_(&hoja) {}
    long Count() const;
    ChartObject Item(long i) const;
    ChartObject Item(std::string_view nombre) const;
    // A chart of `tipo` over `origen` (first column categories, first row
    // series names, one series per further column).
    ChartObject Add(const hoja::Range& origen, long tipo, double left, double top, double width, double height);
private:
    std::vector<Shape> Lista() const;
    Worksheet* hoja_;
};

class Charts {
public:
    explicit Charts(Workbook& libro) : libro_(&libro) {}
    long Count() const;
    Chart Item(long i) const;  // 9 outside
    Chart Item(std::string_view nombre) const;
    Chart Item(const char* nombre) const { return Item(std::string_view(nombre)); }
    template <class T>
    Chart operator()(T&& k) const { return Item(std::forward<T>(k)); }
    // A chart sheet named `nombre` (default "GráficoN") placed before the
    // active sheet, charting `origen` as ChartObjects::Add does.
    Chart Add(const hoja::Range& origen, long tipo, std::string_view nombre = {});
private:
    std::vector<Worksheet*> Lista() const;
    Workbook* libro_;
};

// ---------------------------------------------------------------- theme
// A colour scheme: dark 1, light 1, dark 2, light 2, accents 1-6, hyperlink,
// followed hyperlink.
struct EsquemaDeColor {
    std::string nombre;   // Spanish name the application shows ("Metro")
    std::string archivo;  // file of the application's theme folder ("Metro.xml")
    std::string nombreXml;  // name stored in the theme ("Metro")
    std::array<long, 12> colores{};
};
// The office suite's built-in schemes, "Office" first.
const std::vector<EsquemaDeColor>& EsquemasIntegrados();

inline constexpr long msoThemeDark1 = 1, msoThemeLight1 = 2, msoThemeDark2 = 3, msoThemeLight2 = 4,
                      msoThemeAccent1 = 5, msoThemeAccent6 = 10, msoThemeHyperlink = 11,
                      msoThemeFollowedHyperlink = 12;

class ThemeColorScheme {
public:
    explicit ThemeColorScheme(Workbook& libro) : libro_(&libro) {}
    // Load a scheme from a colour-scheme file; a file that is not there but
    // bears the name of a built-in scheme loads our copy of that scheme.
    void Load(const std::filesystem::path& archivo);
    void Aplicar(const EsquemaDeColor& e);
    long Colors(long indice) const;  // msoThemeDark1 .. msoThemeFollowedHyperlink
    std::string Nombre() const;
private:
    Workbook* libro_;
};

class Theme {
public:
    explicit Theme(Workbook& libro) : libro_(&libro) {}
    hoja::ThemeColorScheme ThemeColorScheme() const { return hoja::ThemeColorScheme(*libro_); }
private:
    Workbook* libro_;
};

// Sheet and workbook protection hashes.
std::string HashDeContrasenaHeredado(std::string_view contrasena);  // "CBEB"-style 16-bit hash
// Modern hash (SHA-512, salt, spin count) as base64.
std::string HashDeContrasenaSha512(std::string_view contrasena, std::string_view sal, long vueltas);

}  // namespace tervoxa::hoja
