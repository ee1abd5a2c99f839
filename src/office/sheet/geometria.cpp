// Where rows and columns lie on the sheet, in points: heights and widths
// from the sheet's XML, and the position and size of ranges.
#include <cmath>
#include <vector>

#include "office/sheet/modelo.hpp"

namespace tervoxa::hoja {

namespace {
double AltoPorOmision(const Worksheet& h) {
    auto fmt = h.Xml().document_element().child("sheetFormatPr");
    if (auto a = fmt.attribute("defaultRowHeight")) return a.as_double();
    return 15.0;
}
// Points of a column width given in characters of the default font (Calibri 11: 7-pixel digits).
double PuntosDeAncho(double caracteres) {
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
    if (auto b = fmt.attribute("baseColWidth")) return PuntosDeAncho(b.as_double() + 0.71);
    return 48.0;  // 8.43 characters = 64 pixels
}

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
        if (max < min || max < 1 || min >= columna) continue;
        if (c.attribute("hidden").as_bool()) tramos.push_back({min, max, 0.0});
        else if (auto w = c.attribute("width")) tramos.push_back({min, max, PuntosDeAncho(w.as_double())});
    }
    double porOmision = 48.0;  // 8.43 characters = 64 pixels
    auto fmt = raiz.child("sheetFormatPr");
    if (auto w = fmt.attribute("defaultColWidth")) porOmision = PuntosDeAncho(w.as_double());
    else if (auto b = fmt.attribute("baseColWidth")) porOmision = PuntosDeAncho(b.as_double() + 0.71);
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
double Range::Height() const { return hoja_->TopDeFila(rect_.fila2 + 1) - hoja_->TopDeFila(rect_.fila1); }
double Range::Width() const { return hoja_->LeftDeColumna(rect_.col2 + 1) - hoja_->LeftDeColumna(rect_.col1); }

}  // namespace tervoxa::hoja
