#pragma once
// The spreadsheet object model: Application, Workbook, Worksheet, Range and
// the format objects, as light views over the workbook package's XML.
// Members keep the automation names; failures are ErrorDeEjecucion with the
// numbers callers branch on (9 missing item, 13 type mismatch, 91 no object,
// 1004 the operation failed).
#include <filesystem>
#include <functional>
#include <map>
#include <unordered_map>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <pugixml.hpp>

#include "office/opc/paquete.hpp"
#include "office/sheet/colores.hpp"
#include "office/sheet/indice.hpp"
#include "office/sheet/lectura.hpp"
#include "office/sheet/referencias.hpp"
#include "runtime/variant.hpp"

namespace tervoxa::hoja {

class Application;
class Workbook;
class Worksheet;
class Range;
// Tables, filters, notes, rules, drawings, charts and themes (one header
// each, included at the end).
class ListObject;
class ListObjects;
class TableStyles;
class AutoFilter;
class Sort;
class Comment;
class Comments;
class Hyperlinks;
class Validation;
class FormatConditions;
class PageSetup;
class HPageBreaks;
class Shapes;
class ChartObjects;
class Chart;
class Charts;
class Theme;
class Pane;
class Shape;

// File formats (XlFileFormat).
inline constexpr long xlLibroBiff5 = 39;           // OLE2 file with a BIFF5 "Book" stream
inline constexpr long xlHtml = 44;             // web page
inline constexpr long xlOpenXMLWorkbook = 51;  // .xlsx
inline constexpr long xlOpenXMLWorkbookMacroEnabled = 52;  // .xlsm
inline constexpr long xlLibroBiff8 = 56;           // BIFF8 workbook

// Sheet visibility, paste kinds, alignment and line constants.
inline constexpr long xlSheetVisible = -1;
inline constexpr long xlSheetHidden = 0;
inline constexpr long xlSheetVeryHidden = 2;
inline constexpr long xlPasteAll = -4104;
inline constexpr long xlPasteValues = -4163;
inline constexpr long xlPasteFormulas = -4123;
inline constexpr long xlPasteFormats = -4122;
inline constexpr long xlNone = -4142;
inline constexpr long xlGeneral = 1;
inline constexpr long xlCenter = -4108;
inline constexpr long xlLeft = -4131;
inline constexpr long xlRight = -4152;
inline constexpr long xlCenterAcrossSelection = 7;
inline constexpr long xlBottom = -4107;
inline constexpr long xlTop = -4160;
inline constexpr long xlSolid = 1;
inline constexpr long xlContinuous = 1;
inline constexpr long xlThin = 2;
inline constexpr long xlMedium = -4138;
inline constexpr long xlThick = 4;
inline constexpr long xlHairline = 1;
inline constexpr long xlEdgeLeft = 7, xlEdgeTop = 8, xlEdgeBottom = 9, xlEdgeRight = 10;
inline constexpr long xlDiagonalDown = 5, xlDiagonalUp = 6;
inline constexpr long xlUnderlineStyleSingle = 2, xlUnderlineStyleDouble = -4119;
inline constexpr long xlEvaluateToError = 1;
inline constexpr long xlMaximized = -4137, xlNormal = -4143, xlMinimized = -4140;
inline constexpr long xlCommentIndicatorOnly = -1, xlNoIndicator = 0, xlCommentAndIndicator = 1;
// Range.Find (XlFindLookIn, XlLookAt, XlSearchOrder, XlSearchDirection).
inline constexpr long xlFormulas = -4123, xlValues = -4163, xlComments = -4144;
inline constexpr long xlWhole = 1, xlPart = 2;
inline constexpr long xlByRows = 1, xlByColumns = 2;
inline constexpr long xlNext = 1, xlPrevious = 2;

// Computes formula cells. The formula engine plugs in here; without one (or
// when it returns nullopt, e.g. for a function it does not know) the value
// cached in the file is used.
class Evaluador {
public:
    virtual ~Evaluador() = default;
    // `formula` is the A1 text without the leading "=".
    virtual std::optional<Variant> Evaluar(Worksheet& hoja, long fila, long columna, std::string_view formula) = 0;
};

// ---------------------------------------------------------------- formats
class Font {
public:
    explicit Font(const Range& r);
    Variant Name() const;
    void Name(std::string_view v);
    Variant Size() const;
    void Size(double v);
    Variant Bold() const;
    void Bold(bool v);
    Variant Italic() const;
    void Italic(bool v);
    Variant Underline() const;  // xlNone, 2 single, -4119 double, 4/5 accounting
    void Underline(long v);
    Variant Strikethrough() const;
    Variant Subscript() const;
    Variant Superscript() const;
    Variant TintAndShade() const;  // the colour's tint, -1 to 1 (0 without one)
    Variant Color() const;       // automatic reads 0
    void Color(long v);
    Variant ColorIndex() const;  // automatic reads -4105
    void ColorIndex(long v);
    Variant FontStyle() const;   // "Normal", "Negrita", "Cursiva", "Negrita Cursiva"
private:
    std::unique_ptr<Range> r_;
};

class Interior {
public:
    explicit Interior(const Range& r);
    Variant Color() const;         // no fill reads 16777215
    void Color(long v);            // solid fill
    Variant ColorIndex() const;    // no fill reads -4142
    void ColorIndex(long v);       // -4142 removes the fill
    Variant Pattern() const;       // xlSolid, xlNone, the pattern constants
    Variant PatternColor() const;
private:
    std::unique_ptr<Range> r_;
};

class Border {
public:
    Border(const Range& r, long indice);  // indice 0 = all four edges
    Variant LineStyle() const;
    void LineStyle(long v);
    Variant Weight() const;
    void Weight(long v);
    Variant Color() const;
    void Color(long v);
    Variant ColorIndex() const;
private:
    std::unique_ptr<Range> r_;
    long indice_;
};

class Borders {
public:
    explicit Borders(const Range& r);
    long Count() const { return 6; }
    Border Item(long indice) const;  // xlEdgeLeft ... xlDiagonalUp
    Border operator()(long indice) const { return Item(indice); }
    Variant LineStyle() const { return Border(*r_, 0).LineStyle(); }
    void LineStyle(long v) { Border(*r_, 0).LineStyle(v); }
    Variant Weight() const { return Border(*r_, 0).Weight(); }
    Variant Color() const { return Border(*r_, 0).Color(); }
    Variant Value() const { return LineStyle(); }  // a synonym of LineStyle
private:
    std::unique_ptr<Range> r_;
};

struct ErrorDeCelda {
    bool valor = false;
    bool Value() const { return valor; }
};

// ---------------------------------------------------------------- Range
class Range {
public:
    Range(hoja::Worksheet& h, Rect rect);

    hoja::Worksheet& Worksheet() const { return *hoja_; }
    hoja::Worksheet& Parent() const { return *hoja_; }
    const Rect& Area() const { return rect_; }

    std::string Address(bool filaAbsoluta = true, bool columnaAbsoluta = true, long estilo = xlA1,
                        bool externa = false, const Range* relativaA = nullptr) const;
    std::string AddressLocal(bool filaAbsoluta = true, bool columnaAbsoluta = true, long estilo = xlA1,
                             bool externa = false, const Range* relativaA = nullptr) const;
    long Row() const { return rect_.fila1; }
    long Column() const { return rect_.col1; }
    long Count() const;
    Range Cells(long fila, long columna) const;  // relative to the range, 1-based
    Range Item(long fila, long columna = 1) const { return Cells(fila, columna); }
    Range Offset(long filas, long columnas) const;
    Range Resize(long filas, long columnas) const;
    Range EntireRow() const;
    Range EntireColumn() const;
    void Select() const;
    void Activate() const;

    // Value of the first cell; Valores() gives every cell.
    Variant Value() const;
    void Value(const Variant& v) const;
    std::vector<std::vector<Variant>> Valores() const;
    Variant Formula() const;
    void Formula(std::string_view f) const;
    Variant FormulaLocal() const;
    void FormulaLocal(std::string_view f) const;
    Variant FormulaR1C1() const;
    void FormulaR1C1(std::string_view f) const;
    Variant HasFormula() const;  // Null when mixed

    Variant NumberFormat() const;  // Null when mixed
    void NumberFormat(std::string_view codigo) const;
    Variant Style() const;         // style name
    Variant HorizontalAlignment() const;
    void HorizontalAlignment(long v) const;
    Variant VerticalAlignment() const;
    Variant WrapText() const;
    void WrapText(bool v) const;
    Variant MergeCells() const;  // Null when part of the range is merged
    void MergeCells(bool v) const;
    Variant Hidden() const;      // for whole rows or columns
    void Hidden(bool v) const;

    hoja::Font Font() const;
    hoja::Interior Interior() const;
    hoja::Borders Borders() const;
    ErrorDeCelda Errors(long indice) const;

    void ClearContents() const;
    void Clear() const;  // contents and formats; 1004 on a protected sheet
    void Copy() const;
    void PasteSpecial(long pegar = xlPasteAll, long operacion = xlNone, bool saltarBlancos = false,
                      bool transponer = false) const;

    // Tables, notes and rules over the range (their views' headers are
    // included at the end).
    std::optional<hoja::ListObject> ListObject() const;  // the table holding the first cell
    std::optional<hoja::Comment> Comment() const;        // nullopt = no comment
    hoja::Comment AddComment(std::string_view texto = {}) const;  // 1004 when one exists
    void ClearComments() const;
    hoja::Validation Validation() const;
    hoja::FormatConditions FormatConditions() const;
    Variant Locked() const;  // Null when mixed
    void Locked(bool v) const;
    // Position and size in points, from the row heights and column widths.
    double Top() const;
    double Left() const;
    double Width() const;
    double Height() const;
    // Without a field: switch the sheet's automatic filter on over the range
    // (or off, when it is on). With a field (1-based column of the filter):
    // set that column's criteria and hide the rows that do not meet them.
    void AutoFilter() const;
    void AutoFilter(long campo, const Variant& criterio1 = Variant(), long operador = 1,
                    const Variant& criterio2 = Variant()) const;
    void AutoFilter(long campo, const std::vector<std::string>& valores) const;  // xlFilterValues
    // Region, search and outline (esquema.cpp).
    // The block of filled cells around the range, up to the first blank
    // row and column on every side.
    Range CurrentRegion() const;
    // The first cell after `despues` (default: the range's first cell), in
    // the given order, whose formula (xlFormulas: as the user sees it, in
    // Spanish) or value (xlValues) holds `que`; "*" and "?" are wildcards,
    // "~" escapes them. nullopt when no cell matches.
    std::optional<Range> Find(std::string_view que, const Range* despues = nullptr, long buscarEn = xlFormulas,
                              long mirar = xlPart, long orden = xlByRows, long direccion = xlNext,
                              bool mayusculas = false) const;
    Range Next() const;  // the cell to the right of the first cell
    // Outline level of whole rows or columns (1 = not grouped); Null when
    // they differ; 1004 for other ranges.
    Variant OutlineLevel() const;
    void OutlineLevel(long nivel) const;  // whole rows

private:
    hoja::Worksheet* hoja_;
    Rect rect_;
};

// ---------------------------------------------------------------- Worksheet
class Tab {
public:
    explicit Tab(hoja::Worksheet& h) : hoja_(&h) {}
    Variant ColorIndex() const;  // -4142 when the tab has no colour
    void ColorIndex(long v);
    Variant Color() const;       // False when the tab has no colour
    void Color(long v);
private:
    Worksheet* hoja_;
};

class Worksheet {
public:
    Worksheet(Workbook& libro, pugi::xml_node entrada, std::string parte, bool esGrafico);
    Worksheet(const Worksheet&) = delete;
    Worksheet& operator=(const Worksheet&) = delete;

    Workbook& Parent() const { return *libro_; }
    Application& Aplicacion() const;
    std::string Name() const;
    void Name(std::string_view nombre);
    long Index() const;
    long Visible() const;
    void Visible(long v);
    void Visible(bool v) { Visible(v ? xlSheetVisible : xlSheetHidden); }
    bool EsHojaDeGrafico() const { return esGrafico_; }
    const std::string& Parte() const { return parte_; }
    void Select();
    void Activate();
    // Removes the sheet from its workbook (1004 for the last visible sheet).
    // The object is destroyed: nothing may use it afterwards.
    void Delete();

    hoja::Range Range(std::string_view direccion);  // also a defined name
    hoja::Range Range(const hoja::Range& a, const hoja::Range& b);
    hoja::Range Cells(long fila, long columna);
    hoja::Range Cells();
    hoja::Range Columns(long n);
    hoja::Range Columns(std::string_view letras);  // "D:F" or "D"
    hoja::Range Rows(long n);
    hoja::Range Rows(std::string_view filas);       // "3:5"
    hoja::Range UsedRange();
    hoja::Tab Tab() { return hoja::Tab(*this); }
    // A copy of the sheet (cells, formats, columns, merges, rules) placed
    // before `antes` or after `despues`, which may belong to another
    // workbook; the copy takes the sheet's name ("Nombre (2)" when taken)
    // and becomes the active sheet of its workbook.
    Worksheet& Copy(Worksheet* antes, Worksheet* despues = nullptr);

    // What the Window shows of this sheet (sheetView).
    long Zoom() const;
    void Zoom(long v);
    bool VerFormulas() const;
    void VerFormulas(bool v);
    bool VerCuadricula() const;
    void VerCuadricula(bool v);

    // The view's selection and active cell.
    Rect Seleccion() const { return seleccion_; }
    std::pair<long, long> CeldaActiva() const { return activa_; }
    void Seleccionar(const Rect& r, long filaActiva, long colActiva);

    // Low level, for the Range views and other layers (tables, drawings).
    // Until something needs the sheet's document, its cells are answered
    // from a copy read straight from the part's text (`Leidas`); the first
    // call that needs the document parses the part, and from then on the
    // document is the only source. Code that reads cells from `Leidas`
    // must look again after anything that may have built the document.
    const CeldasLeidas* Leidas() const { return leidas_.get(); }
    pugi::xml_document& Xml() const;
    pugi::xml_node Celda(long fila, long columna) const;
    // Whether a cell is written there (even with only a style); asks the
    // cells read when the document has not been parsed.
    bool ExisteCelda(long fila, long columna) const;
    // Whether the cell holds a value or a formula.
    bool CeldaLlena(long fila, long columna) const;
    pugi::xml_node CrearCelda(long fila, long columna);
    pugi::xml_node Fila(long fila) const;
    pugi::xml_node CrearFila(long fila);
    long XfDe(long fila, long columna) const;  // style index in effect
    void EliminarCelda(long fila, long columna);
    pugi::xml_node Entrada() const { return entrada_; }
    void Indexar();  // rebuild the cell index after outside edits
    // A1 formula text of a cell without "=" (shared formulas expanded), or
    // nullopt when the cell holds no formula.
    std::optional<std::string> TextoFormula(pugi::xml_node c, long fila, long columna) const;
    // The value of a cell that holds no formula; nullopt for a formula cell.
    std::optional<Variant> ValorSinFormula(long fila, long columna);
    // The cells the sheet holds inside `r` (anything written, even without a
    // value), row by row: time in proportion to the cells, not to `r`.
    std::vector<std::pair<long, long>> CeldasEn(const Rect& r) const;
    // Turn the cells of a shared formula that includes `c` into ordinary
    // formulas, before one of them is changed.
    void Desagrupar(pugi::xml_node c);

    // Tables, filters, sorting, notes, drawings and protection (their views'
    // headers are included at the end).
    hoja::ListObjects ListObjects();
    bool AutoFilterMode() const;  // a sheet-level automatic filter exists
    void AutoFilterMode(bool v);  // only False: removes the filter and shows every row
    bool FilterMode() const;      // a criterion of the filter is in force
    void ShowAllData();
    hoja::AutoFilter AutoFilter();  // 91 when the sheet has no automatic filter
    hoja::Sort Sort();
    hoja::Comments Comments();
    hoja::Hyperlinks Hyperlinks();
    hoja::Shapes Shapes();
    hoja::ChartObjects ChartObjects();
    hoja::PageSetup PageSetup();
    hoja::HPageBreaks HPageBreaks();
    void Protect(std::string_view contrasena = {});
    void Unprotect(std::string_view contrasena = {});  // 1004 on a wrong password
    bool ProtectContents() const;
    void CircleInvalid();  // ovals around the cells that break their validation rule
    void ClearCircles();
    hoja::Chart Chart();   // the chart of a chart sheet (1004 on a worksheet)
    // Row heights and column widths in points; the top/left edge of a row/column.
    double AltoDeFila(long fila) const;
    double AnchoDeColumna(long columna) const;
    double TopDeFila(long fila) const;
    double LeftDeColumna(long columna) const;
    struct Extra;
    Extra& Extras();

private:
    friend class Workbook;
    pugi::xml_node VistaDeHoja(bool crear) const;
    void SeleccionGuardada(std::string_view celdaActiva, std::string_view sqref);
    pugi::xml_node EnsureChild(pugi::xml_node padre, const char* nombre);

    Workbook* libro_;
    pugi::xml_node entrada_;  // <sheet> in workbook.xml
    std::string parte_;
    bool esGrafico_;
    // The document's cells; built on first use when the sheet was only read
    // so far (the copy read from the text is then dropped).
    struct Documento {
        pugi::xml_node datos;  // <sheetData>
        IndiceFilas filas;
        IndiceCeldas celdas;
    };
    Documento& Doc() const {
        if (leidas_) Materializar();
        return doc_;
    }
    void Materializar() const;
    void IndexarDocumento() const;
    mutable std::unique_ptr<CeldasLeidas> leidas_;
    mutable Documento doc_;
    static std::uint64_t Clave(long f, long c) { return (static_cast<std::uint64_t>(f) << 16) | static_cast<std::uint64_t>(c); }
    static std::pair<long, long> Posicion(std::uint64_t k) { return {static_cast<long>(k >> 16), static_cast<long>(k & 0xFFFF)}; }
    struct Compartida {
        std::string texto;
        long fila = 0, columna = 0;
    };
    // si → master formula; gathered on the first use of a shared formula.
    std::map<long, Compartida>& Compartidas() const;
    mutable std::map<long, Compartida> compartidas_;
    mutable bool compartidasListas_ = false;
    Rect seleccion_;
    std::pair<long, long> activa_{1, 1};
    std::shared_ptr<Extra> extra_;
};

// ---------------------------------------------------------------- collections
class Sheets {
public:
    Sheets(Workbook& libro, bool soloHojasDeCalculo) : libro_(&libro), solo_(soloHojasDeCalculo) {}
    long Count() const;
    Worksheet& Item(long indice) const;             // 1-based; 9 outside
    Worksheet& Item(std::string_view nombre) const;  // without regard to case; 9 when missing
    Worksheet& Item(const char* nombre) const { return Item(std::string_view(nombre)); }
    Worksheet& Item(const Variant& v) const;
    template <class T>
    hoja::Worksheet& operator()(T&& k) const { return Item(std::forward<T>(k)); }
    // New worksheet named "HojaN", before or after the given one (default:
    // before the active sheet). It becomes the active sheet.
    Worksheet& Add(Worksheet* antes = nullptr, Worksheet* despues = nullptr);
    // Sheets(Array(...)).Copy: the named sheets copied as one group, in
    // the workbook's order, before `antes` or after `despues`; 9 when a
    // name is missing.
    void Copy(const std::vector<std::string>& nombres, Worksheet* antes, Worksheet* despues = nullptr);
private:
    std::vector<Worksheet*> Lista() const;
    Workbook* libro_;
    bool solo_;
};

class Name {
public:
    Name(Workbook& libro, pugi::xml_node nodo) : libro_(&libro), nodo_(nodo) {}
    std::string Nombre() const;     // Name: "Hoja1!local" for a sheet-level name
    std::string RefersTo() const;   // "=Hoja1!$A$1:$B$2"
    hoja::Range RefersToRange() const;  // 1004 when it is not a range
    void RefersTo(std::string_view v);
    void Delete();
private:
    Workbook* libro_;
    pugi::xml_node nodo_;
};

class Names {
public:
    explicit Names(Workbook& libro) : libro_(&libro) {}
    long Count() const;
    hoja::Name Item(long indice) const;            // in alphabetical order
    hoja::Name Item(std::string_view nombre) const;
    hoja::Name Add(std::string_view nombre, std::string_view refiereA);
private:
    std::vector<pugi::xml_node> Ordenados() const;
    Workbook* libro_;
};

// ---------------------------------------------------------------- Workbook
class Workbook {
public:
    Workbook(Application& app, std::filesystem::path ruta);  // open a file
    // A workbook read from bytes that stand for the file at `ruta`.
    Workbook(Application& app, std::filesystem::path ruta, std::string_view bytes);
    Workbook(Application& app, std::string nombre);           // a new workbook
    ~Workbook();
    Workbook(const Workbook&) = delete;
    Workbook& operator=(const Workbook&) = delete;

    Application& Parent() const { return *app_; }
    std::string Name() const { return nombre_; }
    std::string Path() const;
    std::string FullName() const;
    long FileFormat() const { return formato_; }
    bool Saved() const { return guardado_; }
    void Saved(bool v) { guardado_ = v; }
    void Save();
    void SaveAs(const std::filesystem::path& ruta, long formato = 0);
    void Close(const Variant& guardarCambios = Variant());
    void Activate();

    hoja::Sheets Sheets() { return hoja::Sheets(*this, false); }
    hoja::Sheets Worksheets() { return hoja::Sheets(*this, true); }
    hoja::Names Names() { return hoja::Names(*this); }
    Worksheet& ActiveSheet();

    // Document properties: "Title", "Subject", "Author", "Keywords",
    // "Comments", "Last Author", "Category", "Company", "Manager".
    Variant BuiltinDocumentProperty(std::string_view nombre) const;
    void BuiltinDocumentProperty(std::string_view nombre, std::string_view valor);
    // Custom properties, in file order (name, value).
    std::vector<std::pair<std::string, Variant>> CustomDocumentProperties() const;

    // Whether the model can read the content (an OOXML workbook).
    bool TieneContenido() const { return paquete_ != nullptr; }
    opc::Paquete& Paquete();
    const std::string& ParteLibro() const { return parteLibro_; }
    pugi::xml_node XmlLibro();
    std::vector<std::unique_ptr<Worksheet>>& ListaDeHojas() { return hojas_; }
    void MarcarCambiado();  // unsaved changes; computed values are stale
    void MarcarFormulasEscritas() { formulasEscritas_ = true; }

    // Value of a formula cell from the formula engine (or the Application's
    // Evaluador); nullopt when the formula uses a function the engine does
    // not know, so the value cached in the file stands.
    std::optional<Variant> Calcular(Worksheet& h, long fila, long columna, const std::string& formula);

    // Styles and strings, for the views.
    struct Estilos;
    Estilos& Estilo();
    const std::string& TextoCompartido(long indice) const;
    std::optional<long> ColorDeTema(long indice) const;
    std::optional<long> ResolverColor(pugi::xml_node color) const;  // nullopt = automatic / none

    // Table styles, theme, chart sheets, protection, sharing (their views'
    // headers are included at the end).
    hoja::TableStyles TableStyles();
    hoja::Theme Theme();
    hoja::Charts Charts();
    bool Final() const;
    void Final(bool v);
    bool MultiUserEditing() const;
    long AutoUpdateFrequency() const;   // minutes; 0 = updates when saving
    void AutoUpdateFrequency(long minutos);  // 1004 when the workbook is not shared
    void Protect(std::string_view contrasena = {}, bool estructura = true, bool ventanas = false);
    void Unprotect(std::string_view contrasena = {});  // 1004 on a wrong password
    bool ProtectStructure() const;
    bool ProtectWindows() const;
    void RecargarTema();  // re-read the theme colours after the theme part changed

private:
    friend class hoja::Sheets;
    friend class hoja::Worksheet;
    void Cargar();
    void Iniciar(std::string_view bytes);
    void PrepararGuardado();
    void CrearVacio(long hojas);
    static void EstilosMinimos(pugi::xml_document& doc);
    void ActivarHoja(Worksheet& h);

    Application* app_;
    std::filesystem::path ruta_;
    std::string nombre_;
    long formato_ = xlOpenXMLWorkbook;
    bool guardado_ = true;
    bool formulasEscritas_ = false;
    std::unique_ptr<opc::Paquete> paquete_;
    std::string parteLibro_;
    std::vector<std::unique_ptr<Worksheet>> hojas_;
    std::vector<std::string> textos_;
    std::unique_ptr<Estilos> estilos_;
    std::vector<long> tema_;
    Worksheet* activa_ = nullptr;
    struct Motor;
    struct Tarea;  // a formula cell to compute
    // One formula cell, nested inside the computation of others.
    std::optional<Variant> CalcularCelda(const Tarea& t);
    std::shared_ptr<Motor> motor_;  // shared_ptr: Motor stays incomplete here
};

class Workbooks {
public:
    explicit Workbooks(Application& app) : app_(&app) {}
    long Count() const;
    Workbook& Item(long indice) const;
    Workbook& Item(std::string_view nombre) const;  // without regard to case
    Workbook& Item(const char* nombre) const { return Item(std::string_view(nombre)); }
    Workbook& Item(const Variant& v) const;
    template <class T>
    Workbook& operator()(T&& k) const { return Item(std::forward<T>(k)); }
    Workbook& Open(const std::filesystem::path& ruta);
    // Open a workbook from bytes, as if read from `ruta` (for callers that
    // already hold the file's content).
    Workbook& Open(const std::filesystem::path& ruta, std::string_view bytes);
    Workbook& Add();
private:
    Application* app_;
};

// ---------------------------------------------------------------- Application
class Window {
public:
    explicit Window(Application& app) : app_(&app) {}
    long Zoom() const;
    void Zoom(long v);
    bool DisplayFormulas() const;
    void DisplayFormulas(bool v);
    bool DisplayGridlines() const;
    void DisplayGridlines(bool v);
    std::vector<Worksheet*> SelectedSheets() const;  // the active sheet
    // Split and frozen panes of the active sheet's view.
    bool Split() const;
    void Split(bool v);
    long SplitRow() const;
    void SplitRow(long filas);
    long SplitColumn() const;
    void SplitColumn(long columnas);
    bool FreezePanes() const;
    void FreezePanes(bool v);
    long PanesCount() const;
    hoja::Pane Panes(long n) const;  // 9 outside 1..PanesCount
    long ScrollRow() const;
    long ScrollColumn() const;
private:
    Application* app_;
};

class Application {
public:
    Application();
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    hoja::Workbooks Workbooks() { return hoja::Workbooks(*this); }
    Workbook& ActiveWorkbook();  // 91 when no workbook is open
    bool HayLibroActivo() const { return activo_ != nullptr; }
    Worksheet& ActiveSheet();
    hoja::Range ActiveCell();
    hoja::Range Selection();
    Window ActiveWindow();
    long WindowsCount() const { return static_cast<long>(libros_.size()); }
    hoja::Sheets Sheets() { return ActiveWorkbook().Sheets(); }
    hoja::Sheets Worksheets() { return ActiveWorkbook().Worksheets(); }
    hoja::Range Range(std::string_view direccion) { return ActiveSheet().Range(direccion); }
    hoja::Range Cells(long fila, long columna) { return ActiveSheet().Cells(fila, columna); }
    hoja::Chart ActiveChart();  // 91 when no chart is active
    void ActivarGrafico(Worksheet* hoja, std::string parteGrafico);
    // The shape selected last on the active sheet (Selection.ShapeRange); nullopt when none.
    std::optional<hoja::Shape> FormaSeleccionada();
    void SeleccionarForma(Worksheet* hoja, pugi::xml_node forma, std::string parteDibujo);
    // The overlap of two ranges of one sheet; nullopt when they do not meet.
    std::optional<hoja::Range> Intersect(const hoja::Range& a, const hoja::Range& b);
    void Quit();

    // Application settings.
    std::string UserName = "Usuario";
    long SheetsInNewWorkbook = 3;
    struct {
        std::string Path;
        long Time = 10;
        bool Enabled = true;
    } AutoRecover;
    bool DisplayFormulaBar = true;
    long DisplayCommentIndicator = xlCommentIndicatorOnly;
    long WindowState = xlNormal;
    bool Visible = false;
    long CutCopyMode() const { return portapapeles_ ? 1 : 0; }
    void CutCopyMode(bool v) {
        if (!v) portapapeles_.reset();
    }

    void PonerEvaluador(std::shared_ptr<Evaluador> e) { evaluador_ = std::move(e); }
    Evaluador* ElEvaluador() const { return evaluador_.get(); }

    // Internal bookkeeping for the views.
    std::vector<std::unique_ptr<Workbook>>& Libros() { return libros_; }
    void ActivarLibro(Workbook* l) { activo_ = l; }
    void CerrarLibro(Workbook* l);
    void PonerPortapapeles(const hoja::Range& r);
    const hoja::Range* Portapapeles() const { return portapapeles_.get(); }

private:
    std::vector<std::unique_ptr<Workbook>> libros_;
    Workbook* activo_ = nullptr;
    std::unique_ptr<hoja::Range> portapapeles_;
    std::shared_ptr<Evaluador> evaluador_;
    long contadorLibros_ = 0;
    Worksheet* hojaGrafico_ = nullptr;  // the active chart: its sheet and chart part
    std::string parteGrafico_;
    Worksheet* hojaForma_ = nullptr;    // the selected shape: its sheet, element and drawing part
    pugi::xml_node forma_;
    std::string parteForma_;
    friend class hoja::Workbooks;
};

// Sniff a file's format from its first bytes: 51/52 for OOXML workbooks,
// 56 BIFF8, 39 BIFF5, 44 web page; 0 when unknown.
long IdentificarFormato(std::string_view bytes, const opc::Paquete* paquete = nullptr);

}  // namespace tervoxa::hoja

// Views over the parts of a workbook beyond cells and styles, one header
// per concept. Like the rest of the model they read and write the package's
// XML in place; what they do not understand stays as it was. The lists of
// a sheet's shapes, chart objects and comments are kept between calls and
// read again after any change made through these views; code that edits
// that XML by other means calls TocarObjetos() (estado_de_hoja.hpp)
// afterwards.
#include "office/sheet/comentarios.hpp"
#include "office/sheet/filtros.hpp"
#include "office/sheet/formas.hpp"
#include "office/sheet/formatos_condicionales.hpp"
#include "office/sheet/graficos.hpp"
#include "office/sheet/hipervinculos.hpp"
#include "office/sheet/impresion.hpp"
#include "office/sheet/operadores.hpp"
#include "office/sheet/ordenacion.hpp"
#include "office/sheet/paneles.hpp"
#include "office/sheet/proteccion.hpp"
#include "office/sheet/tablas.hpp"
#include "office/sheet/temas.hpp"
#include "office/sheet/validacion.hpp"
