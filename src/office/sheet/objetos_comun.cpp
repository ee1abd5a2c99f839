#include <algorithm>
#include <atomic>
#include <cmath>

#include "office/sheet/objetos_interno.hpp"

namespace tervoxa::hoja {

namespace {
std::atomic<std::uint64_t> generacionDeObjetos{1};
}  // namespace

std::uint64_t GeneracionDeObjetos() { return generacionDeObjetos.load(std::memory_order_relaxed); }
void TocarObjetos() { generacionDeObjetos.fetch_add(1, std::memory_order_relaxed); }
void MarcarObjetosCambiados(Workbook& libro) {
    TocarObjetos();
    libro.MarcarCambiado();
}

std::string_view Local(const char* nombre) {
    std::string_view s(nombre);
    auto p = s.find(':');
    return p == std::string_view::npos ? s : s.substr(p + 1);
}

pugi::xml_node HijoL(pugi::xml_node n, std::string_view local) {
    for (auto h = n.first_child(); h; h = h.next_sibling()) {
        if (h.type() == pugi::node_element && Local(h.name()) == local) return h;
    }
    return {};
}

pugi::xml_node HijoOrdenado(pugi::xml_node padre, std::string_view local, const std::string& prefijo,
                            const std::vector<std::string_view>& orden) {
    if (auto n = HijoL(padre, local)) return n;
    std::size_t pos = orden.size();
    for (std::size_t i = 0; i < orden.size(); ++i) {
        if (orden[i] == local) pos = i;
    }
    std::string nombre = prefijo + std::string(local);
    for (auto h = padre.first_child(); h; h = h.next_sibling()) {
        if (h.type() != pugi::node_element) continue;
        for (std::size_t i = pos + 1; i < orden.size(); ++i) {
            if (orden[i] == Local(h)) return padre.insert_child_before(nombre.c_str(), h);
        }
    }
    return padre.append_child(nombre.c_str());
}

std::vector<pugi::xml_node> HijosL(pugi::xml_node n, std::string_view local) {
    std::vector<pugi::xml_node> v;
    for (auto h = n.first_child(); h; h = h.next_sibling()) {
        if (h.type() == pugi::node_element && Local(h.name()) == local) v.push_back(h);
    }
    return v;
}

pugi::xml_node BuscarL(pugi::xml_node n, std::string_view local) {
    // Depth first, in document order, without recursion (files may nest deeply).
    auto h = n.first_child();
    while (h && h != n) {
        if (h.type() == pugi::node_element && Local(h.name()) == local) return h;
        if (h.first_child()) {
            h = h.first_child();
            continue;
        }
        while (h != n && !h.next_sibling()) h = h.parent();
        if (h == n) break;
        h = h.next_sibling();
    }
    return {};
}

std::string AtributoL(pugi::xml_node n, std::string_view local) {
    for (auto a = n.first_attribute(); a; a = a.next_attribute()) {
        if (Local(a.name()) == local) return a.value();
    }
    return {};
}

std::string Prefijo(pugi::xml_node raiz, std::string_view ns, std::string_view preferido) {
    for (auto a = raiz.first_attribute(); a; a = a.next_attribute()) {
        std::string_view n = a.name();
        if (ns != a.value()) continue;
        if (n == "xmlns") return "";
        if (n.substr(0, 6) == "xmlns:") return std::string(n.substr(6)) + ":";
    }
    std::string attr = "xmlns:" + std::string(preferido);
    if (raiz.attribute(attr.c_str())) {
        // The preferred prefix is taken by another namespace: make one up.
        for (int i = 1;; ++i) {
            std::string otro = std::string(preferido) + std::to_string(i);
            if (!raiz.attribute(("xmlns:" + otro).c_str())) {
                raiz.append_attribute(("xmlns:" + otro).c_str()) = std::string(ns).c_str();
                return otro + ":";
            }
        }
    }
    raiz.append_attribute(attr.c_str()) = std::string(ns).c_str();
    return std::string(preferido) + ":";
}

std::string ParteLibre(opc::Paquete& p, std::string_view base, std::string_view ext) {
    for (int i = 1;; ++i) {
        std::string n = std::string(base) + std::to_string(i) + std::string(ext);
        if (!p.Existe(n)) return n;
    }
}

std::string RutaRelativa(std::string_view origen, std::string_view destino) {
    std::string o = opc::Paquete::Normalizar(origen), d = opc::Paquete::Normalizar(destino);
    auto carpeta = [](const std::string& s) {
        std::vector<std::string> v;
        std::size_t i = 1;
        while (true) {
            auto j = s.find('/', i);
            if (j == std::string::npos) break;
            v.push_back(s.substr(i, j - i));
            i = j + 1;
        }
        return v;
    };
    auto a = carpeta(o), b = carpeta(d);
    std::size_t comun = 0;
    while (comun < a.size() && comun < b.size() && a[comun] == b[comun]) ++comun;
    std::string r;
    for (std::size_t i = comun; i < a.size(); ++i) r += "../";
    for (std::size_t i = comun; i < b.size(); ++i) r += b[i] + "/";
    r += d.substr(d.rfind('/') + 1);
    return r;
}

std::optional<std::string> ParteDeRelacion(opc::Paquete& p, std::string_view origen, std::string_view id) {
    auto r = p.RelacionPorId(origen, id);
    if (!r || r->externo) return std::nullopt;
    try {
        return p.ParteDestino(origen, *r);
    } catch (const ErrorDeEjecucion&) {
        return std::nullopt;
    }
}

std::optional<std::string> ParteRelacionada(opc::Paquete& p, std::string_view origen, std::string_view cola) {
    for (auto& r : p.Relaciones(origen)) {
        if (r.externo) continue;
        std::string_view t = r.tipo;
        if (t.size() >= cola.size() && t.substr(t.size() - cola.size()) == cola && t[t.size() - cola.size() - 1] == '/') {
            try {
                return p.ParteDestino(origen, r);
            } catch (const ErrorDeEjecucion&) {
                return std::nullopt;
            }
        }
    }
    return std::nullopt;
}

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
    wsDr.append_attribute("xmlns:xdr") = std::string(kNsXdr).c_str();
    wsDr.append_attribute("xmlns:a") = std::string(kNsA).c_str();
    std::string id = p.AgregarRelacion(h.Parte(), std::string(kRel) + "drawing", RutaRelativa(h.Parte(), parte));
    std::string pr = Prefijo(raiz, kNsR, "r");
    auto d = HijoEnOrden(raiz, "drawing", OrdenHoja());
    d.append_attribute((pr + "id").c_str()) = id.c_str();
    // Shapes are placed by cells: pin the row height the positions assume, so
    // that other editors lay the rows out as this model does.
    auto fmt = HijoEnOrden(raiz, "sheetFormatPr", OrdenHoja());
    if (!fmt.attribute("defaultRowHeight")) fmt.append_attribute("defaultRowHeight") = "15";
    MarcarObjetosCambiados(h.Parent());
    return parte;
}

std::string Num(double v) {
    if (std::fabs(v - std::round(v)) < 1e-9 && std::fabs(v) < 1e15) return std::to_string(static_cast<long long>(std::llround(v)));
    return NumeroATexto(v);
}

std::vector<Rect> ParsearSqref(std::string_view sqref) {
    std::vector<Rect> v;
    std::size_t i = 0;
    while (i < sqref.size()) {
        while (i < sqref.size() && sqref[i] == ' ') ++i;
        auto j = sqref.find(' ', i);
        if (j == std::string_view::npos) j = sqref.size();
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

std::optional<Range> RangoDeReferencia(Workbook& libro, Worksheet* hoja, std::string_view ref) {
    std::string t(ref);
    if (!t.empty() && t[0] == '=') t.erase(0, 1);
    auto excl = t.rfind('!');
    Worksheet* h = hoja;
    if (excl != std::string::npos) {
        std::string nombre = NombreDeHojaSinComillas(std::string_view(t).substr(0, excl));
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

std::optional<Range> Application::Intersect(const hoja::Range& a, const hoja::Range& b) {
    if (&a.Worksheet() != &b.Worksheet()) Falla(err::DefinidoPorAplicacion, "Los rangos están en hojas distintas.");
    const Rect& x = a.Area();
    const Rect& y = b.Area();
    if (!x.Interseca(y)) return std::nullopt;
    return hoja::Range(a.Worksheet(), Rect{std::max(x.fila1, y.fila1), std::max(x.col1, y.col1), std::min(x.fila2, y.fila2),
                                     std::min(x.col2, y.col2)});
}

}  // namespace tervoxa::hoja
