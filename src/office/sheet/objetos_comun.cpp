/*
 * Shared ground for a sheet's objects: a change counter, the link to the sheet's drawing part,
 * text forms of numbers, references and values, and cell geometry in points. Code that alters
 * objects calls MarcarObjetosCambiados, which moves the counter that caches in Worksheet::Extra
 * are checked against. Geometry runs from sheet XML through default sizes and column-width
 * conversion to TopDeFila and LeftDeColumna, and a Range derives its position and size from those
 * two. Lookups that may find nothing return an empty optional, so callers must test the result.
 */
#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>

#include "office/sheet/objetos_interno.hpp"

namespace tervoxa::hoja {

namespace {
// Starts at 1 because a cache with generation 0 means it was never filled. Relaxed order keeps the
// count itself atomic but does not order other data between threads.
std::atomic<std::uint64_t> generacionDeObjetos{1};
}  // namespace

std::uint64_t GeneracionDeObjetos() { return generacionDeObjetos.load(std::memory_order_relaxed); }
void TocarObjetos() { generacionDeObjetos.fetch_add(1, std::memory_order_relaxed); }
void MarcarObjetosCambiados(Workbook& libro) {
    TocarObjetos();
    libro.MarcarCambiado();
}

// Follows the sheet's drawing element through its relationship to the part. An element whose
// relationship leads nowhere counts as no drawing, so the result is then empty or, with `crear`, a
// new part. Creating one changes both the package and the sheet XML.
std::optional<std::string> ParteDeDibujo(Worksheet& h, bool crear) {
    auto& p = h.Parent().Paquete();
    auto raiz = h.Xml().document_element();
    if (auto d = HijoL(raiz, "drawing")) {
        if (auto parte = ParteDeRelacion(p, h.Parte(), AtributoL(d, "id"))) return parte;
    }
    if (!crear) return std::nullopt;
    std::string parte = ParteLibre(p, "/xl/drawings/drawing", ".xml");
    auto& doc = p.NuevaXml(parte, "application/vnd.openxmlformats-officedocument.drawing+xml");
    auto wsDr = doc.append_child("xdr:wsDr");
    // The views are copied into strings because pugixml takes null-terminated text. It copies the
    // value, so the temporary may die at the end of the statement.
    wsDr.append_attribute("xmlns:xdr") = std::string(kNsXdr).c_str();
    wsDr.append_attribute("xmlns:a") = std::string(kNsA).c_str();
    std::string id = Relacionar(p, h.Parte(), std::string(kRel) + "drawing", parte);
    // The sheet may bind the relationships namespace to a prefix other than r, so the attribute
    // name is built from the prefix obtained here.
    std::string pr = Prefijo(raiz, kNsR, "r");
    auto d = HijoEnOrden(raiz, "drawing", OrdenHoja());
    d.append_attribute((pr + "id").c_str()) = id.c_str();
    // Shapes are placed by cells: pin the row height the positions assume, so
    // that other editors lay the rows out as this model does.
    auto fmt = HijoEnOrden(raiz, "sheetFormatPr", OrdenHoja());
    // A default height already in the file is kept; 15 is the value AltoPorOmision assumes when
    // there is none, so positions stay the same.
    if (!fmt.attribute("defaultRowHeight")) fmt.append_attribute("defaultRowHeight") = "15";
    MarcarObjetosCambiados(h.Parent());
    return parte;
}

// A value within 1e-9 of a whole number is written without decimals, so 2.9999999999 gives "3".
// The 1e15 bound keeps the conversion inside the range of long long; other values get up to 15
// significant digits.
std::string Num(double v) {
    if (std::fabs(v - std::round(v)) < 1e-9 && std::fabs(v) < 1e15) return std::to_string(static_cast<long long>(std::llround(v)));
    char b[32];
    std::snprintf(b, sizeof b, "%.15g", v);
    return b;
}

// Pieces that do not parse as a range are dropped, so the result may hold fewer rectangles than
// the text has pieces, or none.
std::vector<Rect> ParsearSqref(std::string_view sqref) {
    std::vector<Rect> v;
    std::size_t i = 0;
    while (i < sqref.size()) {
        while (i < sqref.size() && sqref[i] == ' ') ++i;
        auto j = sqref.find(' ', i);
        if (j == std::string_view::npos) j = sqref.size();
        // With trailing blanks, i has reached the end and j equals it, so no empty piece is
        // parsed.
        if (j > i) {
            if (auto r = ParsearRango(sqref.substr(i, j - i))) v.push_back(*r);
        }
        i = j;
    }
    return v;
}

std::string EscribirSqref(const std::vector<Rect>& rs) {
    std::string s;
    for (auto& r : rs) {
        if (!s.empty()) s += ' ';
        s += Direccion(r, false, false);
    }
    return s;
}

// Logical values give the Spanish words whatever the system locale, and errors give their error
// text. Types without a case of their own are written as integers.
std::string TextoDeValor(const Variant& v) {
    switch (v.Tipo()) {
    case TipoVariant::Empty: return "";
    case TipoVariant::String: return v.Texto();
    case TipoVariant::Boolean: return v.Booleano() ? "VERDADERO" : "FALSO";
    case TipoVariant::Error: return TextoDeError(static_cast<long>(v.Entero()));
    case TipoVariant::Double:
    case TipoVariant::Date: return NumeroATexto(v.Real());
    default: return std::to_string(v.Entero());
    }
}

// Accepts an optional leading equals sign and an optional sheet name, quoted or not. The result is
// empty when the sheet is unknown or is a chart sheet, or when the cell part does not parse.
std::optional<Range> RangoDeReferencia(Workbook& libro, Worksheet* hoja, std::string_view ref) {
    std::string t(ref);
    if (!t.empty() && t[0] == '=') t.erase(0, 1);
    // The last exclamation mark is the separator, since a quoted sheet name may contain one
    // itself.
    auto excl = t.rfind('!');
    Worksheet* h = hoja;
    if (excl != std::string::npos) {
        std::string nombre = t.substr(0, excl);
        if (nombre.size() >= 2 && nombre.front() == '\'' && nombre.back() == '\'') {
            nombre = nombre.substr(1, nombre.size() - 2);
            std::string sin;
            // A doubled apostrophe inside a quoted name stands for one: 'It''s' becomes It's.
            for (std::size_t i = 0; i < nombre.size(); ++i) {
                sin += nombre[i];
                if (nombre[i] == '\'' && i + 1 < nombre.size() && nombre[i + 1] == '\'') ++i;
            }
            nombre = sin;
        }
        // Cleared so that a name matching no sheet ends in an empty result instead of falling back
        // to `hoja`.
        h = nullptr;
        for (auto& x : libro.ListaDeHojas()) {
            if (IgualSinCaso(x->Name(), nombre)) h = x.get();
        }
        t = t.substr(excl + 1);
    }
    if (!h || h->EsHojaDeGrafico()) return std::nullopt;
    auto r = ParsearRango(t);
    if (!r) return std::nullopt;
    return Range(*h, *r);
}

// ---------------------------------------------------------------- sheet extras and geometry
Worksheet::Extra& Worksheet::Extras() {
    if (!extra_) {
        extra_ = std::make_shared<Extra>();
        extra_->circulos.append_child("circulos");
    }
    return *extra_;
}

namespace {
double AltoPorOmision(const Worksheet& h) {
    auto fmt = h.Xml().document_element().child("sheetFormatPr");
    if (auto a = fmt.attribute("defaultRowHeight")) return a.as_double();
    return 15.0;
}
// Points of a column width given in characters of the default font (Calibri 11: 7-pixel digits).
double PuntosDeAncho(double caracteres) {
    // Adds 18/256 of a character, converts to whole pixels by cutting the fraction, then takes
    // 0.75 points per pixel. A width of 9.140625 gives 64.47, so 64 pixels and 48 points.
    double px = std::trunc(((256.0 * caracteres + std::trunc(128.0 / 7.0)) / 256.0) * 7.0);
    return px * 0.75;
}
}  // namespace

double Worksheet::AltoDeFila(long fila) const {
    if (esGrafico_) return 0;
    auto r = Fila(fila);
    if (r) {
        if (r.attribute("hidden").as_bool()) return 0;
        if (auto ht = r.attribute("ht")) return ht.as_double();
    }
    return AltoPorOmision(*this);
}

// Agrees with LeftDeColumna on which element decides: the first that covers the column and is
// hidden or has a width. One with neither lets the search go on, and the sheet defaults come last.
double Worksheet::AnchoDeColumna(long columna) const {
    if (esGrafico_) return 0;
    auto raiz = Xml().document_element();
    for (auto c : raiz.child("cols").children("col")) {
        if (columna >= c.attribute("min").as_int() && columna <= c.attribute("max").as_int()) {
            if (c.attribute("hidden").as_bool()) return 0;
            if (auto w = c.attribute("width")) return PuntosDeAncho(w.as_double());
        }
    }
    auto fmt = raiz.child("sheetFormatPr");
    if (auto w = fmt.attribute("defaultColWidth")) return PuntosDeAncho(w.as_double());
    // The base width counts digits only; 0.71 of a character adds about 5 pixels of padding.
    if (auto b = fmt.attribute("baseColWidth")) return PuntosDeAncho(b.as_double() + 0.71);
    return 48.0;  // 8.43 characters = 64 pixels
}

// Places the row as if all rows above had the default height, then corrects for stored rows that
// differ. With a default of 15, row 2 at 20 and row 3 hidden, row 5 starts at 60 + 5 - 15 = 50.
// Stopping at the first row not above `fila` relies on `filas` being in ascending order.
double Worksheet::TopDeFila(long fila) const {
    double alto = AltoPorOmision(*this);
    double y = (fila - 1) * alto;
    for (auto& [f, nodo] : Doc().filas) {
        if (f >= fila) break;
        if (nodo.attribute("hidden").as_bool()) y -= alto;
        else if (auto ht = nodo.attribute("ht")) y += ht.as_double() - alto;
    }
    return y;
}

double Worksheet::LeftDeColumna(long columna) const {
    if (esGrafico_ || columna <= 1) return 0;
    // AnchoDeColumna for each column to the left, with the sheet's <col>
    // elements read once: the first one over a column that is hidden or
    // has a width gives that column's width, the rest take the default.
    struct Tramo {
        long min, max;
        double ancho;
    };
    std::vector<Tramo> tramos;
    auto raiz = Xml().document_element();
    for (auto c : raiz.child("cols").children("col")) {
        long min = c.attribute("min").as_int(), max = c.attribute("max").as_int();
        // Drops spans that are reversed or end before column 1, and those starting at or right of
        // the target, which cannot affect its left edge.
        if (max < min || max < 1 || min >= columna) continue;
        if (c.attribute("hidden").as_bool()) tramos.push_back({min, max, 0.0});
        else if (auto w = c.attribute("width")) tramos.push_back({min, max, PuntosDeAncho(w.as_double())});
    }
    double porOmision = 48.0;  // 8.43 characters = 64 pixels
    auto fmt = raiz.child("sheetFormatPr");
    if (auto w = fmt.attribute("defaultColWidth")) porOmision = PuntosDeAncho(w.as_double());
    else if (auto b = fmt.attribute("baseColWidth")) porOmision = PuntosDeAncho(b.as_double() + 0.71);
    // Without special spans the sum is a plain product, which avoids the walk over the columns.
    if (tramos.empty()) return static_cast<double>(columna - 1) * porOmision;
    double x = 0;
    for (long c = 1; c < columna; ++c) {
        double ancho = porOmision;
        for (auto& t : tramos) {
            if (c >= t.min && c <= t.max) {
                ancho = t.ancho;
                break;
            }
        }
        x += ancho;
    }
    return x;
}

double Range::Top() const { return hoja_->TopDeFila(rect_.fila1); }
double Range::Left() const { return hoja_->LeftDeColumna(rect_.col1); }
// The height is the distance from the first row's top to the top of the row after the last, so
// hidden rows add nothing. Width works the same way with columns.
double Range::Height() const { return hoja_->TopDeFila(rect_.fila2 + 1) - hoja_->TopDeFila(rect_.fila1); }
double Range::Width() const { return hoja_->LeftDeColumna(rect_.col2 + 1) - hoja_->LeftDeColumna(rect_.col1); }

// Sheets are compared by address, and ranges on different sheets raise an error instead of giving
// an empty result. The overlap takes the larger starts and the smaller ends: A1:C3 and B2:D5 give
// B2:C3.
std::optional<Range> Application::Intersect(const hoja::Range& a, const hoja::Range& b) {
    if (&a.Worksheet() != &b.Worksheet()) Falla(err::DefinidoPorAplicacion, "Los rangos están en hojas distintas.");
    const Rect& x = a.Area();
    const Rect& y = b.Area();
    if (!x.Interseca(y)) return std::nullopt;
    return hoja::Range(a.Worksheet(), Rect{std::max(x.fila1, y.fila1), std::max(x.col1, y.col1), std::min(x.fila2, y.fila2),
                                     std::min(x.col2, y.col2)});
}

}  // namespace tervoxa::hoja
