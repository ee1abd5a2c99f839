#include "office/sheet/paneles.hpp"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "office/sheet/esquema_xml.hpp"
#include "office/sheet/estado_de_hoja.hpp"
#include "office/sheet/falla.hpp"
#include "office/sheet/modelo.hpp"
#include "office/sheet/textos.hpp"

namespace tervoxa::hoja {

namespace {
// A split that is not frozen is stored as the editor writes it: where the
// split line stands on the editor's screen, counted from the window's top (left) edge
// with the heading band while the headings are shown, in twentieths of a
// point through the screen's resolution. Each row takes whole pixels at the
// sheet's zoom, so the same split reads a little differently from screen to
// screen: below seven rows of 12.8 pt it is 16 + 7 x 17 px, 2025 at 96 dpi and
// 1944 at 100 dpi, and 1785 at 96 dpi with the headings hidden.
constexpr double kAltoEncabezado = 12.0;    // column-letter band: 16 px at 96 dpi
constexpr double kAnchoEncabezado = 26.25;  // row-number band, points
constexpr double kPuntosPorPixel = 0.75;    // 96 dpi
// A screen finer or coarser than 96 dpi fits a few tenths of a point less or
// more of each row into its whole pixels; reading each row this much shorter
// than at 96 dpi keeps the first twenty-odd rows right on either.
constexpr double kHolguraPorFila = 0.25;

pugi::xml_node Vista(Worksheet& h) { return h.Xml().document_element().child("sheetViews").child("sheetView"); }

pugi::xml_node VistaCreada(Worksheet& h) {
    auto raiz = h.Xml().document_element();
    auto vs = HijoEnOrden(raiz, "sheetViews", OrdenHoja());
    auto v = vs.child("sheetView");
    if (!v) {
        v = vs.append_child("sheetView");
        v.append_attribute("workbookViewId") = 0;
    }
    return v;
}

std::pair<long, long> Esquina(pugi::xml_node n) {
    auto r = ParsearRango(n.attribute("topLeftCell").as_string());
    return r ? std::make_pair(r->fila1, r->col1) : std::make_pair(1L, 1L);
}

bool Congelada(pugi::xml_node pane) {
    std::string_view s = pane.attribute("state").as_string("split");
    return s == "frozen" || s == "frozenSplit";
}

bool ConEncabezados(pugi::xml_node vista) { return vista.attribute("showRowColHeaders").as_bool(true); }

double Escala(Worksheet& h) {
    const long z = h.Zoom();
    return z > 0 ? static_cast<double>(z) / 100.0 : 1.0;
}

// A row `puntos` high (the zoom applied) as a 96 dpi screen draws it: whole pixels.
double PixelesDeFila(double puntos) { return std::floor(puntos * 4.0 / 3.0 + 1e-9); }

long FilasDivididas(Worksheet& h) {
    auto v = Vista(h);
    auto p = v.child("pane");
    double y = p.attribute("ySplit").as_double();
    if (!p || y <= 0) return 0;
    if (Congelada(p)) return static_cast<long>(y);
    const double zoom = Escala(h);
    double pts = y / 20.0 - (ConEncabezados(v) ? kAltoEncabezado : 0.0);
    long fila = Esquina(v).first, n = 0;
    double acum = 0;
    while (fila + n <= kMaxFilas) {
        double alto = std::max(0.0, PixelesDeFila(h.AltoDeFila(fila + n) * zoom) * kPuntosPorPixel - kHolguraPorFila);
        if (acum + alto / 2 > pts) break;
        acum += alto;
        ++n;
    }
    return n;
}

long ColumnasDivididas(Worksheet& h) {
    auto v = Vista(h);
    auto p = v.child("pane");
    double x = p.attribute("xSplit").as_double();
    if (!p || x <= 0) return 0;
    if (Congelada(p)) return static_cast<long>(x);
    const double zoom = Escala(h);
    double pts = x / 20.0 - (ConEncabezados(v) ? kAnchoEncabezado : 0.0);
    long col = Esquina(v).second, n = 0;
    double acum = 0;
    while (col + n <= kMaxColumnas) {
        double ancho = h.AnchoDeColumna(col + n) * zoom;
        if (acum + ancho / 2 > pts) break;
        acum += ancho;
        ++n;
    }
    return n;
}

void Dividir(Worksheet& h, std::optional<long> filas, std::optional<long> columnas, std::optional<bool> congelar) {
    auto v = VistaCreada(h);
    long f = filas.value_or(FilasDivididas(h));
    long c = columnas.value_or(ColumnasDivididas(h));
    auto viejo = v.child("pane");
    bool cong = congelar.value_or(viejo && Congelada(viejo));
    auto [f0, c0] = Esquina(v);
    std::pair<long, long> abajo = viejo ? Esquina(viejo) : std::make_pair(f0 + f, c0 + c);
    if (viejo) v.remove_child(viejo);
    for (auto s = v.child("selection"); s;) {
        auto sig = s.next_sibling("selection");
        if (s.attribute("pane")) v.remove_child(s);
        s = sig;
    }
    if (f <= 0 && c <= 0) {
        MarcarObjetosCambiados(h.Parent());
        return;
    }
    auto p = v.prepend_child("pane");
    const bool encabezados = ConEncabezados(v);
    const double zoom = Escala(h);
    if (c > 0) {
        double x = cong ? static_cast<double>(c)
                        : ((h.LeftDeColumna(c0 + c) - h.LeftDeColumna(c0)) * zoom +
                           (encabezados ? kAnchoEncabezado : 0.0)) * 20;
        p.append_attribute("xSplit") = Num(std::round(x)).c_str();
    }
    if (f > 0) {
        double y = static_cast<double>(f);
        if (!cong) {
            // As the editor writes it on a 96 dpi screen.
            double pixeles = encabezados ? kAltoEncabezado / kPuntosPorPixel : 0.0;
            for (long i = f0; i < f0 + f; ++i) pixeles += PixelesDeFila(h.AltoDeFila(i) * zoom);
            y = pixeles * kPuntosPorPixel * 20;
        }
        p.append_attribute("ySplit") = Num(std::round(y)).c_str();
    }
    long fa = abajo.first < f0 + f || cong ? f0 + f : abajo.first;
    long ca = abajo.second < c0 + c || cong ? c0 + c : abajo.second;
    if (f <= 0) fa = f0;
    if (c <= 0) ca = c0;
    p.append_attribute("topLeftCell") = Direccion(Rect{fa, ca, fa, ca}, false, false).c_str();
    const char* activo = f > 0 && c > 0 ? "bottomRight" : f > 0 ? "bottomLeft" : "topRight";
    p.append_attribute("activePane") = activo;
    if (cong) p.append_attribute("state") = "frozen";
    MarcarObjetosCambiados(h.Parent());
}
}  // namespace

// Frozen panes are a split window too, as the application reports them.
bool Window::Split() const {
    auto p = Vista(app_->ActiveSheet()).child("pane");
    return p && (p.attribute("xSplit").as_double() > 0 || p.attribute("ySplit").as_double() > 0);
}

void Window::Split(bool v) {
    auto& h = app_->ActiveSheet();
    if (!v) {
        Dividir(h, 0L, 0L, false);
        return;
    }
    if (Split()) return;
    auto [f, c] = h.CeldaActiva();
    Dividir(h, f - 1, c - 1, false);
}

long Window::SplitRow() const { return FilasDivididas(app_->ActiveSheet()); }
void Window::SplitRow(long filas) { Dividir(app_->ActiveSheet(), filas, std::nullopt, std::nullopt); }
long Window::SplitColumn() const { return ColumnasDivididas(app_->ActiveSheet()); }
void Window::SplitColumn(long columnas) { Dividir(app_->ActiveSheet(), std::nullopt, columnas, std::nullopt); }

bool Window::FreezePanes() const {
    auto p = Vista(app_->ActiveSheet()).child("pane");
    return p && Congelada(p);
}

void Window::FreezePanes(bool v) {
    auto& h = app_->ActiveSheet();
    if (!v) {
        if (FreezePanes()) Dividir(h, 0L, 0L, false);
        return;
    }
    if (Split() && !FreezePanes()) {
        Dividir(h, FilasDivididas(h), ColumnasDivididas(h), true);
        return;
    }
    if (FreezePanes()) return;
    auto [f, c] = h.CeldaActiva();
    auto [f0, c0] = Esquina(Vista(h));
    Dividir(h, std::max(0L, f - f0), std::max(0L, c - c0), true);
}

long Window::PanesCount() const {
    auto& h = app_->ActiveSheet();
    long f = FilasDivididas(h), c = ColumnasDivididas(h);
    return (f > 0 ? 2 : 1) * (c > 0 ? 2 : 1);
}

Pane Window::Panes(long n) const {
    if (n < 1 || n > PanesCount()) Falla(err::SubindiceFueraDeRango, "Subíndice fuera del intervalo.");
    return Pane(app_->ActiveSheet(), n);
}

long Window::ScrollRow() const { return Pane(app_->ActiveSheet(), 1).ScrollRow(); }
long Window::ScrollColumn() const { return Pane(app_->ActiveSheet(), 1).ScrollColumn(); }

long Pane::ScrollRow() const {
    auto v = Vista(*hoja_);
    bool filas = FilasDivididas(*hoja_) > 0, cols = ColumnasDivididas(*hoja_) > 0;
    bool inferior = filas && (cols ? indice_ >= 3 : indice_ == 2);
    return inferior ? Esquina(v.child("pane")).first : Esquina(v).first;
}

long Pane::ScrollColumn() const {
    auto v = Vista(*hoja_);
    bool filas = FilasDivididas(*hoja_) > 0, cols = ColumnasDivididas(*hoja_) > 0;
    bool derecho = cols && (filas ? (indice_ == 2 || indice_ == 4) : indice_ == 2);
    return derecho ? Esquina(v.child("pane")).second : Esquina(v).second;
}

void Pane::ScrollRow(long fila) {
    auto v = VistaCreada(*hoja_);
    bool filas = FilasDivididas(*hoja_) > 0, cols = ColumnasDivididas(*hoja_) > 0;
    bool inferior = filas && (cols ? indice_ >= 3 : indice_ == 2);
    auto n = inferior ? v.child("pane") : v;
    auto [f, c] = Esquina(n);
    (void)f;
    PonerAtributo(n, "topLeftCell", Direccion(Rect{fila, c, fila, c}, false, false));
    MarcarObjetosCambiados(hoja_->Parent());
}

}  // namespace tervoxa::hoja
