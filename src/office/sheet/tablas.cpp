// Tables (ListObjects), table styles, automatic filters and sorting.
#include <algorithm>
#include <cmath>

#include "office/sheet/esquema_xml.hpp"
#include "office/sheet/estado_de_hoja.hpp"
#include "office/sheet/estilos.hpp"
#include "office/sheet/falla.hpp"
#include "office/sheet/modelo.hpp"
#include "office/sheet/textos.hpp"

namespace tervoxa::hoja {

namespace {
constexpr std::string_view kCtTabla = "application/vnd.openxmlformats-officedocument.spreadsheetml.table+xml";

Rect RefDe(pugi::xml_node n) {
    auto r = ParsearRango(n.attribute("ref").as_string());
    if (!r) Falla(err::DefinidoPorAplicacion, "La tabla no tiene un rango válido.");
    return *r;
}

pugi::xml_node Info(pugi::xml_node t, bool crear) {
    auto i = t.child("tableStyleInfo");
    if (!i && crear) {
        i = t.child("extLst") ? t.insert_child_before("tableStyleInfo", t.child("extLst")) : t.append_child("tableStyleInfo");
    }
    return i;
}
}  // namespace

// ---------------------------------------------------------------- ListObject
pugi::xml_node ListObject::Xml() const { return hoja_->Parent().Paquete().Xml(parte_).document_element(); }

std::string ListObject::Name() const {
    auto t = Xml();
    if (auto d = t.attribute("displayName")) return d.value();
    return t.attribute("name").as_string();
}

void ListObject::Name(std::string_view v) {
    auto t = Xml();
    std::string s(v);
    if (!t.attribute("displayName")) t.append_attribute("displayName");
    if (!t.attribute("name")) t.append_attribute("name");
    t.attribute("displayName").set_value(s.c_str());
    t.attribute("name").set_value(s.c_str());
    MarcarObjetosCambiados(hoja_->Parent());
}

hoja::Range ListObject::Range() const { return hoja::Range(*hoja_, RefDe(Xml())); }

bool ListObject::ShowHeaders() const {
    auto a = Xml().attribute("headerRowCount");
    return !a || a.as_int() > 0;
}

bool ListObject::ShowTotals() const { return Xml().attribute("totalsRowCount").as_int() > 0; }

hoja::Range ListObject::DataBodyRange() const {
    Rect r = RefDe(Xml());
    long cab = ShowHeaders() ? 1 : 0;
    long tot = ShowTotals() ? Xml().attribute("totalsRowCount").as_int() : 0;
    Rect d{r.fila1 + cab, r.col1, r.fila2 - tot, r.col2};
    if (d.fila2 < d.fila1) Falla(err::ObjetoNoEstablecido, "La tabla no tiene filas de datos.");
    return hoja::Range(*hoja_, d);
}

hoja::Range ListObject::HeaderRowRange() const {
    if (!ShowHeaders()) Falla(err::ObjetoNoEstablecido, "La tabla no tiene fila de encabezado.");
    Rect r = RefDe(Xml());
    return hoja::Range(*hoja_, Rect{r.fila1, r.col1, r.fila1, r.col2});
}

hoja::Range ListObject::TotalsRowRange() const {
    if (!ShowTotals()) Falla(err::ObjetoNoEstablecido, "La tabla no tiene fila de totales.");
    Rect r = RefDe(Xml());
    return hoja::Range(*hoja_, Rect{r.fila2, r.col1, r.fila2, r.col2});
}

void ListObject::ShowTotals(bool v) {
    if (v == ShowTotals()) return;
    auto t = Xml();
    Rect r = RefDe(t);
    if (v) {
        // The totals take the row below the table; what is there is not overwritten.
        for (long c = r.col1; c <= r.col2; ++c) {
            if (!hoja_->Cells(r.fila2 + 1, c).Value().EsVacio() || hoja_->Cells(r.fila2 + 1, c).HasFormula().Booleano()) {
                Falla(err::DefinidoPorAplicacion, "No se puede mostrar la fila de totales: la fila bajo la tabla no está vacía.");
            }
        }
        r.fila2 += 1;
        if (!t.attribute("totalsRowCount")) t.append_attribute("totalsRowCount");
        t.attribute("totalsRowCount").set_value(1);
        // The new last row carries the totals caption in its first column.
        hoja_->Cells(r.fila2, r.col1).Value(Variant("Total"));
    } else {
        hoja::Range(*hoja_, Rect{r.fila2, r.col1, r.fila2, r.col2}).ClearContents();
        r.fila2 -= 1;
        t.remove_attribute("totalsRowCount");
    }
    t.attribute("ref").set_value(Direccion(r, false, false).c_str());
    MarcarObjetosCambiados(hoja_->Parent());
}

std::string ListObject::TableStyle() const { return Info(Xml(), false).attribute("name").as_string(); }

void ListObject::TableStyle(std::string_view v) {
    auto i = Info(Xml(), true);
    if (!i.attribute("name")) i.append_attribute("name");
    i.attribute("name").set_value(std::string(v).c_str());
    MarcarObjetosCambiados(hoja_->Parent());
}

bool ListObject::ShowTableStyleRowStripes() const { return Info(Xml(), false).attribute("showRowStripes").as_bool(); }
bool ListObject::ShowTableStyleColumnStripes() const {
    return Info(Xml(), false).attribute("showColumnStripes").as_bool();
}
bool ListObject::ShowTableStyleFirstColumn() const { return Info(Xml(), false).attribute("showFirstColumn").as_bool(); }
bool ListObject::ShowTableStyleLastColumn() const { return Info(Xml(), false).attribute("showLastColumn").as_bool(); }

void ListObject::ShowTableStyleRowStripes(bool v) {
    PonerAtributo(Info(Xml(), true), "showRowStripes", v ? "1" : "0");
    MarcarObjetosCambiados(hoja_->Parent());
}
void ListObject::ShowTableStyleColumnStripes(bool v) {
    PonerAtributo(Info(Xml(), true), "showColumnStripes", v ? "1" : "0");
    MarcarObjetosCambiados(hoja_->Parent());
}

// ---------------------------------------------------------------- ListObjects
std::vector<std::string> ListObjects::Partes() const {
    std::vector<std::string> v;
    if (hoja_->EsHojaDeGrafico()) return v;
    auto& p = hoja_->Parent().Paquete();
    auto raiz = hoja_->Xml().document_element();
    for (auto tp : raiz.child("tableParts").children("tablePart")) {
        if (auto parte = ParteDeRelacion(p, hoja_->Parte(), AtributoL(tp, "id"))) v.push_back(*parte);
    }
    return v;
}

long ListObjects::Count() const { return static_cast<long>(Partes().size()); }

ListObject ListObjects::Item(long i) const {
    auto v = Partes();
    if (i < 1 || i > static_cast<long>(v.size())) Falla(err::SubindiceFueraDeRango, "Subíndice fuera del intervalo.");
    return ListObject(*hoja_, v[static_cast<std::size_t>(i - 1)]);
}

ListObject ListObjects::Item(std::string_view nombre) const {
    for (auto& parte : Partes()) {
        ListObject t(*hoja_, parte);
        if (IgualSinCaso(t.Name(), nombre) || IgualSinCaso(t.Xml().attribute("name").as_string(), nombre)) return t;
    }
    Falla(err::SubindiceFueraDeRango, "No existe la tabla '" + std::string(nombre) + "'.");
}

ListObject ListObjects::Add(const hoja::Range& origen, std::string_view nombre) {
    auto& libro = hoja_->Parent();
    auto& p = libro.Paquete();
    Rect r = origen.Area();
    if (r.Filas() < 1) Falla(err::DefinidoPorAplicacion, "El rango no sirve para una tabla.");
    // Ids and names are unique across the workbook.
    long maxId = 0;
    std::vector<std::string> nombres;
    for (auto& h : libro.ListaDeHojas()) {
        if (h->EsHojaDeGrafico()) continue;
        for (auto& parte : ListObjects(*h).Partes()) {
            ListObject t(*h, parte);
            maxId = std::max(maxId, static_cast<long>(t.Xml().attribute("id").as_int()));
            nombres.push_back(MayusculasSinCaso(t.Name()));
            if (h.get() == hoja_ && t.Range().Area().Interseca(r)) {
                Falla(err::DefinidoPorAplicacion, "Una tabla no puede superponerse a otra tabla.");
            }
        }
    }
    std::string n(nombre);
    if (n.empty()) {
        for (long k = 1;; ++k) {
            n = "Tabla" + std::to_string(k);
            if (std::find(nombres.begin(), nombres.end(), MayusculasSinCaso(n)) == nombres.end()) break;
        }
    } else if (std::find(nombres.begin(), nombres.end(), MayusculasSinCaso(n)) != nombres.end()) {
        Falla(err::DefinidoPorAplicacion, "Ya existe una tabla con el nombre '" + n + "'.");
    }
    std::string parte = ParteLibre(p, "/xl/tables/table", ".xml");
    auto& doc = p.NuevaXml(parte, kCtTabla);
    auto t = doc.append_child("table");
    t.append_attribute("xmlns") = std::string(kNsPrincipal).c_str();
    t.append_attribute("id") = maxId + 1;
    t.append_attribute("name") = n.c_str();
    t.append_attribute("displayName") = n.c_str();
    std::string ref = Direccion(r, false, false);
    t.append_attribute("ref") = ref.c_str();
    t.append_attribute("totalsRowShown") = "0";
    t.append_child("autoFilter").append_attribute("ref") = ref.c_str();
    auto cols = t.append_child("tableColumns");
    cols.append_attribute("count") = r.Columnas();
    std::vector<std::string> usados;
    for (long c = r.col1; c <= r.col2; ++c) {
        std::string cab = TextoDeValor(hoja_->Cells(r.fila1, c).Value());
        if (cab.empty()) cab = "Columna" + std::to_string(c - r.col1 + 1);
        std::string base = cab;
        for (long k = 2; std::find(usados.begin(), usados.end(), MayusculasSinCaso(cab)) != usados.end(); ++k) {
            cab = base + std::to_string(k);
        }
        usados.push_back(MayusculasSinCaso(cab));
        // The header cell shows the column's name.
        if (hoja_->Cells(r.fila1, c).Value().EsVacio()) hoja_->Cells(r.fila1, c).Value(Variant(cab));
        auto tc = cols.append_child("tableColumn");
        tc.append_attribute("id") = c - r.col1 + 1;
        tc.append_attribute("name") = cab.c_str();
    }
    auto info = t.append_child("tableStyleInfo");
    info.append_attribute("name") = "TableStyleMedium2";
    info.append_attribute("showFirstColumn") = "0";
    info.append_attribute("showLastColumn") = "0";
    info.append_attribute("showRowStripes") = "1";
    info.append_attribute("showColumnStripes") = "0";
    auto raiz = hoja_->Xml().document_element();
    std::string id = Relacionar(p, hoja_->Parte(), std::string(kRel) + "table", parte);
    std::string pr = Prefijo(raiz, kNsR, "r");
    auto tps = HijoEnOrden(raiz, "tableParts", OrdenHoja());
    tps.append_child("tablePart").append_attribute((pr + "id").c_str()) = id.c_str();
    if (!tps.attribute("count")) tps.append_attribute("count");
    tps.attribute("count").set_value(static_cast<int>(std::distance(tps.children("tablePart").begin(), tps.children("tablePart").end())));
    MarcarObjetosCambiados(libro);
    return ListObject(*hoja_, parte);
}

hoja::ListObjects Worksheet::ListObjects() { return hoja::ListObjects(*this); }

std::optional<ListObject> Range::ListObject() const {
    if (hoja_->EsHojaDeGrafico()) return std::nullopt;
    auto los = hoja_->ListObjects();
    for (long i = 1; i <= los.Count(); ++i) {
        auto t = los.Item(i);
        if (t.Range().Area().Contiene(rect_.fila1, rect_.col1)) return t;
    }
    return std::nullopt;
}

// ---------------------------------------------------------------- table styles
namespace {
// Built-in table styles: the fill each gives its first and second row
// stripes, as a theme colour index (file order: 0 light 1, 1 dark 1,
// 4..9 accents) and tint. Styles not listed format no stripe with a fill.
struct RellenoIntegrado {
    int tema;
    double tinte;
};
struct EstiloIntegrado {
    std::optional<RellenoIntegrado> franja1, franja2, tabla;
};

std::optional<EstiloIntegrado> BuscarIntegrado(std::string_view nombre, bool& existe) {
    existe = false;
    auto numero = [&](std::string_view prefijo, int maximo) -> int {
        if (nombre.size() <= prefijo.size() || !IgualSinCaso(nombre.substr(0, prefijo.size()), prefijo)) return 0;
        int n = 0;
        for (char c : nombre.substr(prefijo.size())) {
            if (c < '0' || c > '9') return 0;
            n = n * 10 + (c - '0');
            if (n > 100) return 0;
        }
        return n >= 1 && n <= maximo ? n : 0;
    };
    constexpr double k20 = 0.79998168889431442, k40 = 0.59999389629810485;
    auto acento = [](int k) { return k == 0 ? 0 : 3 + k; };  // 0 = the neutral (light 1) colour
    if (int n = numero("TableStyleLight", 21)) {
        existe = true;
        EstiloIntegrado e;
        int k = (n - 1) % 7;
        if (n <= 7 || n >= 15) {
            e.franja1 = k == 0 ? RellenoIntegrado{0, -0.14999847407452621} : RellenoIntegrado{acento(k), k20};
        }
        return e;
    }
    if (int n = numero("TableStyleMedium", 28)) {
        existe = true;
        EstiloIntegrado e;
        int k = (n - 1) % 7;
        if (n <= 7) {
            e.franja1 = k == 0 ? RellenoIntegrado{0, -0.14999847407452621} : RellenoIntegrado{acento(k), k20};
        } else if (n >= 22) {
            e.tabla = k == 0 ? RellenoIntegrado{0, -0.14999847407452621} : RellenoIntegrado{acento(k), k20};
            e.franja1 = k == 0 ? RellenoIntegrado{0, -0.34998626667073579} : RellenoIntegrado{acento(k), k40};
        }
        return e;
    }
    if (numero("TableStyleDark", 11)) {
        existe = true;
        return EstiloIntegrado{};
    }
    return std::nullopt;
}

const char* NombreDeElemento(long e) {
    static const char* n[] = {"wholeTable",      "headerRow",          "totalRow",          "firstColumn",
                              "lastColumn",      "firstRowStripe",     "secondRowStripe",   "firstColumnStripe",
                              "secondColumnStripe", "firstHeaderCell", "lastHeaderCell",    "firstTotalCell",
                              "lastTotalCell"};
    if (e < 0 || e > 12) Falla(err::SubindiceFueraDeRango, "Subíndice fuera del intervalo.");
    return n[e];
}
}  // namespace

TableStyleElement TableStyle::TableStyleElements(long elemento) const {
    const char* tipo = NombreDeElemento(elemento);
    if (integrado_) {
        bool existe = false;
        auto e = BuscarIntegrado(nombre_, existe);
        std::optional<RellenoIntegrado> r;
        if (e && elemento == xlRowStripe1) r = e->franja1;
        if (e && elemento == xlRowStripe2) r = e->franja2;
        if (e && elemento == xlWholeTable) r = e->tabla;
        if (!r) return TableStyleElement(false, std::nullopt);
        auto base = libro_->ColorDeTema(r->tema);
        return TableStyleElement(true, base ? std::optional<long>(AplicarTinte(*base, r->tinte)) : std::nullopt);
    }
    for (auto el : nodo_.children("tableStyleElement")) {
        if (std::string_view(el.attribute("type").as_string()) != tipo) continue;
        std::optional<long> color;
        auto dxfs = libro_->Estilo().raiz.child("dxfs");
        long id = el.attribute("dxfId").as_int(-1);
        long i = 0;
        for (auto dxf : dxfs.children("dxf")) {
            if (i++ != id) continue;
            auto pf = dxf.child("fill").child("patternFill");
            // A differential fill keeps its colour in bgColor for solid fills.
            auto c = pf.child("bgColor") ? pf.child("bgColor") : pf.child("fgColor");
            color = libro_->ResolverColor(c);
        }
        return TableStyleElement(true, color);
    }
    return TableStyleElement(false, std::nullopt);
}

TableStyle TableStyles::Item(std::string_view nombre) const {
    auto ts = libro_->Estilo().raiz.child("tableStyles");
    for (auto t : ts.children("tableStyle")) {
        if (IgualSinCaso(t.attribute("name").as_string(), nombre)) return TableStyle(*libro_, t.attribute("name").as_string(), false, t);
    }
    bool existe = false;
    BuscarIntegrado(nombre, existe);
    if (!existe) Falla(err::SubindiceFueraDeRango, "No existe el estilo de tabla '" + std::string(nombre) + "'.");
    return TableStyle(*libro_, std::string(nombre), true, {});
}

hoja::TableStyles Workbook::TableStyles() { return hoja::TableStyles(*this); }

// ---------------------------------------------------------------- automatic filter
namespace {
pugi::xml_node FiltroDeHoja(const Worksheet& h) {
    if (h.EsHojaDeGrafico()) return {};
    return h.Xml().document_element().child("autoFilter");
}

bool CriterioActivo(pugi::xml_node col) {
    if (!col) return false;
    for (auto h : col.children()) {
        if (h.type() == pugi::node_element) return true;
    }
    return false;
}

std::vector<std::string> Valores(pugi::xml_node col) {
    std::vector<std::string> v;
    for (auto f : col.child("filters").children("filter")) v.push_back(f.attribute("val").as_string());
    return v;
}

pugi::xml_node Dxf(Workbook& libro, long id) {
    long i = 0;
    for (auto d : libro.Estilo().raiz.child("dxfs").children("dxf")) {
        if (i++ == id) return d;
    }
    return {};
}

// The colour a colour filter asks for. Font filters keep it in the
// differential font; some writers put it in the differential fill for both
// kinds, and mark "automatic" / "no fill" with a fully transparent colour.
struct ColorDeFiltro {
    bool deCelda = true;
    std::optional<long> color;  // nullopt: automatic font colour, or no fill
};

ColorDeFiltro LeerColorDeFiltro(Workbook& libro, pugi::xml_node cf) {
    ColorDeFiltro r;
    auto a = cf.attribute("cellColor");
    r.deCelda = !a || a.as_bool();
    auto dxf = Dxf(libro, cf.attribute("dxfId").as_int(-1));
    auto pf = dxf.child("fill").child("patternFill");
    auto relleno = pf.child("bgColor") ? pf.child("bgColor") : pf.child("fgColor");
    // A solid differential fill stores its colour in fgColor when a writer says so explicitly.
    if (std::string_view(pf.attribute("patternType").as_string()) == "solid" && pf.child("fgColor")) relleno = pf.child("fgColor");
    auto fuente = dxf.child("font").child("color");
    pugi::xml_node c = r.deCelda ? relleno : (fuente ? fuente : relleno);
    if (!c || c.attribute("auto").as_bool()) return r;
    std::string rgb = c.attribute("rgb").as_string();
    if (rgb.size() == 8 && rgb.compare(0, 2, "00") == 0) return r;  // transparent
    r.color = libro.ResolverColor(c);
    return r;
}

// Whether a cell's font colour is the automatic one: none given, "auto",
// or the theme's plain text colour.
bool FuenteAutomatica(Workbook& libro, pugi::xml_node color) {
    (void)libro;
    if (!color || color.attribute("auto").as_bool()) return true;
    return color.attribute("theme") && color.attribute("theme").as_int() == 1 && !color.attribute("tint") &&
           !color.attribute("rgb");
}
}  // namespace

bool Worksheet::AutoFilterMode() const { return static_cast<bool>(FiltroDeHoja(*this)); }

void Worksheet::AutoFilterMode(bool v) {
    if (v) Falla(err::DefinidoPorAplicacion, "AutoFilterMode solo admite False.");
    auto af = FiltroDeHoja(*this);
    if (!af) return;
    ShowAllData();
    Xml().document_element().remove_child(af);
    if (auto pr = Xml().document_element().child("sheetPr")) pr.remove_attribute("filterMode");
    // The hidden name the filter's range is kept under goes with it.
    auto nombres = libro_->XmlLibro().child("definedNames");
    for (auto n = nombres.first_child(); n;) {
        auto sig = n.next_sibling();
        if (std::string_view(n.attribute("name").as_string()) == "_xlnm._FilterDatabase" &&
            n.attribute("localSheetId").as_int(-1) == Index() - 1) {
            nombres.remove_child(n);
        }
        n = sig;
    }
    MarcarObjetosCambiados(*libro_);
}

bool Worksheet::FilterMode() const {
    auto af = FiltroDeHoja(*this);
    if (!af) return false;
    if (Xml().document_element().child("sheetPr").attribute("filterMode").as_bool()) return true;
    for (auto c : af.children("filterColumn")) {
        if (CriterioActivo(c)) return true;
    }
    return false;
}

void Worksheet::ShowAllData() {
    auto af = FiltroDeHoja(*this);
    if (!af) return;
    auto r = ParsearRango(af.attribute("ref").as_string());
    for (auto c = af.child("filterColumn"); c;) {
        auto sig = c.next_sibling("filterColumn");
        af.remove_child(c);
        c = sig;
    }
    if (r) {
        for (long f = r->fila1 + 1; f <= r->fila2; ++f) {
            if (auto row = Fila(f)) row.remove_attribute("hidden");
        }
    }
    if (auto pr = Xml().document_element().child("sheetPr")) pr.remove_attribute("filterMode");
    MarcarObjetosCambiados(*libro_);
}

hoja::AutoFilter Worksheet::AutoFilter() {
    auto af = FiltroDeHoja(*this);
    if (!af) Falla(err::ObjetoNoEstablecido, "La hoja no tiene un filtro automático.");
    return hoja::AutoFilter(*this, af);
}

hoja::Range AutoFilter::Range() const {
    auto r = ParsearRango(af_.attribute("ref").as_string());
    if (!r) Falla(err::DefinidoPorAplicacion, "El filtro no tiene un rango válido.");
    return hoja::Range(*hoja_, *r);
}

bool AutoFilter::FilterMode() const { return hoja_->FilterMode(); }
void AutoFilter::ShowAllData() { hoja_->ShowAllData(); }

long Filters::Count() const {
    auto r = ParsearRango(af_.attribute("ref").as_string());
    return r ? r->Columnas() : 0;
}

Filter Filters::Item(long i) const {
    if (i < 1 || i > Count()) Falla(err::SubindiceFueraDeRango, "Subíndice fuera del intervalo.");
    for (auto c : af_.children("filterColumn")) {
        if (c.attribute("colId").as_int() == i - 1) return Filter(*hoja_, c);
    }
    return Filter(*hoja_, {});
}

bool Filter::On() const { return CriterioActivo(col_); }

long Filter::Operator() const {
    if (!On()) Falla(err::DefinidoPorAplicacion, "El filtro no está activo.");
    if (col_.child("filters")) {
        auto n = Valores(col_).size() + (col_.child("filters").attribute("blank").as_bool() ? 1 : 0);
        if (n <= 1 && !col_.child("filters").child("dateGroupItem")) return 0;
        if (n == 2) return xlOr;
        return xlFilterValues;
    }
    if (auto cf = col_.child("customFilters")) {
        long n = static_cast<long>(std::distance(cf.children("customFilter").begin(), cf.children("customFilter").end()));
        if (n <= 1) return 0;
        return cf.attribute("and").as_bool() ? xlAnd : xlOr;
    }
    if (auto cf = col_.child("colorFilter")) {
        auto c = LeerColorDeFiltro(hoja_->Parent(), cf);
        if (c.deCelda) return c.color ? xlFilterCellColor : xlFilterNoFill;
        return c.color ? xlFilterFontColor : xlFilterAutomaticFontColor;
    }
    if (auto t = col_.child("top10")) {
        bool arriba = !t.attribute("top") || t.attribute("top").as_bool();
        bool porciento = t.attribute("percent").as_bool();
        return porciento ? (arriba ? xlTop10Percent : xlBottom10Percent) : (arriba ? xlTop10Items : xlBottom10Items);
    }
    if (col_.child("dynamicFilter")) return xlFilterDynamic;
    if (col_.child("iconFilter")) return xlFilterIcon;
    return 0;
}

namespace {
std::string TextoCustom(pugi::xml_node cf) {
    static const std::vector<std::pair<std::string_view, std::string_view>> ops = {
        {"equal", "="}, {"lessThan", "<"}, {"lessThanOrEqual", "<="}, {"notEqual", "<>"},
        {"greaterThanOrEqual", ">="}, {"greaterThan", ">"}};
    std::string_view op = cf.attribute("operator").as_string("equal");
    for (auto& [n, s] : ops) {
        if (n == op) return std::string(s) + cf.attribute("val").as_string();
    }
    return std::string("=") + cf.attribute("val").as_string();
}
}  // namespace

Variant Filter::Criteria1() const {
    long op = Operator();
    if (col_.child("filters")) {
        auto v = Valores(col_);
        if (v.empty()) return Variant("=");
        if (op == xlFilterValues) {
            std::string t;
            for (auto& s : v) t += (t.empty() ? "=" : ",=") + s;
            return Variant(t);
        }
        return Variant("=" + v[0]);
    }
    if (auto cf = col_.child("customFilters")) return Variant(TextoCustom(cf.child("customFilter")));
    if (auto cf = col_.child("colorFilter")) {
        (void)op;
        auto c = LeerColorDeFiltro(hoja_->Parent(), cf);
        return Variant(c.color.value_or(c.deCelda ? 16777215L : 0L));
    }
    if (auto t = col_.child("top10")) return Variant(t.attribute("val").as_double());
    if (auto d = col_.child("dynamicFilter")) return Variant(d.attribute("type").as_string());
    return Variant();
}

Variant Filter::Criteria2() const {
    long op = Operator();
    if (op == xlOr && col_.child("filters")) return Variant("=" + Valores(col_).at(1));
    if ((op == xlOr || op == xlAnd) && col_.child("customFilters")) {
        auto cf = col_.child("customFilters").child("customFilter").next_sibling("customFilter");
        return Variant(TextoCustom(cf));
    }
    Falla(err::DefinidoPorAplicacion, "El filtro no tiene un segundo criterio.");
}

namespace {
// Whether a cell's value meets "=x", "<>x", ">x" ... ("*" and "?" wildcards in texts).
bool Comodin(std::string_view patron, std::string_view texto) {
    std::size_t p = 0, t = 0, estrella = std::string_view::npos, marca = 0;
    while (t < texto.size()) {
        if (p < patron.size() && (patron[p] == '?' || patron[p] == texto[t])) {
            ++p;
            ++t;
        } else if (p < patron.size() && patron[p] == '*') {
            estrella = p++;
            marca = t;
        } else if (estrella != std::string_view::npos) {
            p = estrella + 1;
            t = ++marca;
        } else {
            return false;
        }
    }
    while (p < patron.size() && patron[p] == '*') ++p;
    return p == patron.size();
}

bool CumpleCriterio(const Variant& valor, std::string criterio) {
    std::string op = "=";
    for (std::string_view o : {"<>", ">=", "<=", "=", ">", "<"}) {
        if (criterio.compare(0, o.size(), o) == 0) {
            op = std::string(o);
            criterio = criterio.substr(o.size());
            break;
        }
    }
    std::string texto = MayusculasSinCaso(TextoDeValor(valor));
    std::string crit = MayusculasSinCaso(criterio);
    auto num = TextoANumero(criterio);
    int cmp;
    if (num && valor.EsNumero()) {
        double x = valor.Tipo() == TipoVariant::Double || valor.EsFecha() ? valor.Real() : static_cast<double>(valor.Entero());
        cmp = x < *num ? -1 : (x > *num ? 1 : 0);
    } else if (op == "=" || op == "<>") {
        bool igual = crit.empty() ? texto.empty() : Comodin(crit, texto);
        return op == "=" ? igual : !igual;
    } else {
        cmp = CompararTextoEspanol(texto, crit);
    }
    if (op == "=") return cmp == 0;
    if (op == "<>") return cmp != 0;
    if (op == ">") return cmp > 0;
    if (op == "<") return cmp < 0;
    if (op == ">=") return cmp >= 0;
    return cmp <= 0;
}

long NuevoDxf(Workbook& libro, const std::function<void(pugi::xml_node)>& llenar) {
    auto raiz = libro.Estilo().raiz;
    static const std::vector<std::string_view> orden = {"numFmts", "fonts", "fills", "borders", "cellStyleXfs",
                                                        "cellXfs", "cellStyles", "dxfs", "tableStyles", "colors",
                                                        "extLst"};
    auto dxfs = HijoEnOrden(raiz, "dxfs", orden);
    long n = static_cast<long>(std::distance(dxfs.children("dxf").begin(), dxfs.children("dxf").end()));
    llenar(dxfs.append_child("dxf"));
    if (!dxfs.attribute("count")) dxfs.append_attribute("count");
    dxfs.attribute("count").set_value(n + 1);
    return n;
}

// Apply the filter's criteria: rows whose cells fail any column's criterion are hidden.
void AplicarFiltro(Worksheet& h, pugi::xml_node af) {
    auto r = ParsearRango(af.attribute("ref").as_string());
    if (!r) return;
    for (long f = r->fila1 + 1; f <= r->fila2; ++f) {
        bool visible = true;
        for (auto c : af.children("filterColumn")) {
            if (!CriterioActivo(c)) continue;
            long col = r->col1 + c.attribute("colId").as_int();
            Range celda = h.Cells(f, col);
            Variant v = celda.Value();
            bool ok = true;
            if (c.child("filters")) {
                ok = false;
                if (c.child("filters").attribute("blank").as_bool() && TextoDeValor(v).empty()) ok = true;
                for (auto& s : Valores(c)) ok = ok || CumpleCriterio(v, "=" + s);
            } else if (auto cf = c.child("customFilters")) {
                bool y = cf.attribute("and").as_bool();
                bool acum = y;
                for (auto x : cf.children("customFilter")) {
                    bool b = CumpleCriterio(v, TextoCustom(x));
                    acum = y ? (acum && b) : (acum || b);
                }
                ok = acum;
            } else if (auto cf = c.child("colorFilter")) {
                auto quiere = LeerColorDeFiltro(h.Parent(), cf);
                if (quiere.deCelda) {
                    Variant col2 = celda.Interior().Color();
                    ok = col2.EsNumero() && col2.Entero() == quiere.color.value_or(16777215L);
                } else {
                    auto xf = h.Parent().Estilo().FuenteDe(h.XfDe(f, col)).child("color");
                    bool automatico = FuenteAutomatica(h.Parent(), xf);
                    if (!quiere.color) ok = automatico;
                    else ok = !automatico && h.Parent().ResolverColor(xf) == quiere.color;
                }
            }
            if (!ok) {
                visible = false;
                break;
            }
        }
        if (visible) {
            if (auto row = h.Fila(f)) row.remove_attribute("hidden");
        } else {
            auto row = h.CrearFila(f);
            if (!row.attribute("hidden")) row.append_attribute("hidden");
            row.attribute("hidden").set_value("1");
        }
    }
    auto pr = HijoEnOrden(h.Xml().document_element(), "sheetPr", OrdenHoja());
    bool activo = false;
    for (auto c : af.children("filterColumn")) activo = activo || CriterioActivo(c);
    if (activo) {
        if (!pr.attribute("filterMode")) pr.append_attribute("filterMode");
        pr.attribute("filterMode").set_value("1");
    } else {
        pr.remove_attribute("filterMode");
    }
}

// The hidden name under which the filter's range is kept (other editors
// find the filter through it).
void NombreDeFiltro(Worksheet& h, const Rect& r) {
    auto libro = h.Parent().XmlLibro();
    auto dn = libro.child("definedNames");
    if (!dn) {
        pugi::xml_node antes;
        for (auto x : {"calcPr", "oleSize", "customWorkbookViews", "pivotCaches", "smartTagPr", "smartTagTypes",
                       "webPublishing", "fileRecoveryPr", "webPublishObjects", "extLst"}) {
            if ((antes = libro.child(x))) break;
        }
        dn = antes ? libro.insert_child_before("definedNames", antes) : libro.append_child("definedNames");
    }
    pugi::xml_node n;
    for (auto x : dn.children("definedName")) {
        if (std::string_view(x.attribute("name").as_string()) == "_xlnm._FilterDatabase" &&
            x.attribute("localSheetId").as_int(-1) == h.Index() - 1) {
            n = x;
        }
    }
    if (!n) {
        n = dn.append_child("definedName");
        n.append_attribute("name") = "_xlnm._FilterDatabase";
        n.append_attribute("localSheetId") = h.Index() - 1;
        n.append_attribute("hidden") = "1";
    }
    std::string nombre = h.Name();
    std::string citado = "'";
    for (char c : nombre) {
        citado += c;
        if (c == '\'') citado += '\'';
    }
    n.text().set((citado + "'!" + Direccion(r)).c_str());
}

pugi::xml_node ColumnaDeFiltro(Worksheet& h, const Rect& rango, long campo) {
    auto raiz = h.Xml().document_element();
    auto af = raiz.child("autoFilter");
    if (!af) {
        af = HijoEnOrden(raiz, "autoFilter", OrdenHoja());
        af.append_attribute("ref") = Direccion(rango, false, false).c_str();
        NombreDeFiltro(h, rango);
    }
    auto r = ParsearRango(af.attribute("ref").as_string());
    if (!r || campo < 1 || campo > r->Columnas()) Falla(err::DefinidoPorAplicacion, "El campo del filtro no es válido.");
    for (auto c : af.children("filterColumn")) {
        if (c.attribute("colId").as_int() == campo - 1) {
            while (c.first_child()) c.remove_child(c.first_child());
            return c;
        }
    }
    pugi::xml_node antes;
    for (auto c : af.children("filterColumn")) {
        if (c.attribute("colId").as_int() > campo - 1) {
            antes = c;
            break;
        }
    }
    auto c = antes ? af.insert_child_before("filterColumn", antes) : af.append_child("filterColumn");
    c.append_attribute("colId") = campo - 1;
    return c;
}

Rect RegionDeFiltro(Worksheet& h, const Rect& r) {
    if (r.fila1 != r.fila2 || r.col1 != r.col2) return r;
    // A single cell stands for the block of data around it.
    Rect x = r;
    auto vacia = [&](long f, long c) { return f < 1 || c < 1 || h.Cells(f, c).Value().EsVacio(); };
    bool crece = true;
    while (crece) {
        crece = false;
        if (x.fila2 < kMaxFilas) {
            for (long c = x.col1; c <= x.col2 && !crece; ++c) crece = !vacia(x.fila2 + 1, c);
            if (crece) {
                ++x.fila2;
                continue;
            }
        }
        if (x.col2 < kMaxColumnas) {
            for (long f = x.fila1; f <= x.fila2 && !crece; ++f) crece = !vacia(f, x.col2 + 1);
            if (crece) {
                ++x.col2;
                continue;
            }
        }
        if (x.fila1 > 1) {
            for (long c = x.col1; c <= x.col2 && !crece; ++c) crece = !vacia(x.fila1 - 1, c);
            if (crece) {
                --x.fila1;
                continue;
            }
        }
        if (x.col1 > 1) {
            for (long f = x.fila1; f <= x.fila2 && !crece; ++f) crece = !vacia(f, x.col1 - 1);
            if (crece) --x.col1;
        }
    }
    return x;
}
}  // namespace

void Range::AutoFilter() const {
    if (hoja_->AutoFilterMode()) {
        hoja_->AutoFilterMode(false);
        return;
    }
    auto raiz = hoja_->Xml().document_element();
    auto af = HijoEnOrden(raiz, "autoFilter", OrdenHoja());
    Rect region = RegionDeFiltro(*hoja_, rect_);
    af.append_attribute("ref") = Direccion(region, false, false).c_str();
    NombreDeFiltro(*hoja_, region);
    MarcarObjetosCambiados(hoja_->Parent());
}

void Range::AutoFilter(long campo, const Variant& criterio1, long operador, const Variant& criterio2) const {
    Rect region = hoja_->AutoFilterMode() ? *ParsearRango(hoja_->Xml().document_element().child("autoFilter").attribute("ref").as_string())
                                          : RegionDeFiltro(*hoja_, rect_);
    auto c = ColumnaDeFiltro(*hoja_, region, campo);
    auto& libro = hoja_->Parent();
    auto quitarIgual = [](std::string s) { return !s.empty() && s[0] == '=' ? s.substr(1) : s; };
    auto esSimple = [](const std::string& s) {
        return s.empty() || (s[0] != '<' && s[0] != '>' && s.find('*') == std::string::npos && s.find('?') == std::string::npos) ||
               (s[0] == '=' && s.find('*') == std::string::npos && s.find('?') == std::string::npos);
    };
    if (operador == xlFilterCellColor || operador == xlFilterFontColor || operador == xlFilterAutomaticFontColor ||
        operador == xlFilterNoFill) {
        long color = criterio1.EsNumero() ? static_cast<long>(criterio1.Entero()) : 0;
        bool celda = operador == xlFilterCellColor || operador == xlFilterNoFill;
        long id = NuevoDxf(libro, [&](pugi::xml_node dxf) {
            if (operador == xlFilterCellColor) {
                auto pf = dxf.append_child("fill").append_child("patternFill");
                pf.append_attribute("patternType") = "solid";
                pf.append_child("fgColor").append_attribute("rgb") = ArgbDeColor(color).c_str();
                pf.append_child("bgColor").append_attribute("rgb") = ArgbDeColor(color).c_str();
            } else if (operador == xlFilterNoFill) {
                dxf.append_child("fill").append_child("patternFill");
            } else {
                // The font colour; a given colour also as a fill, for editors
                // that look for it there (they take a fill-less entry as automatic).
                auto fc = dxf.append_child("font").append_child("color");
                if (operador == xlFilterAutomaticFontColor) {
                    fc.append_attribute("auto") = "1";
                } else {
                    fc.append_attribute("rgb") = ArgbDeColor(color).c_str();
                    auto pf = dxf.append_child("fill").append_child("patternFill");
                    pf.append_attribute("patternType") = "solid";
                    pf.append_child("fgColor").append_attribute("rgb") = ArgbDeColor(color).c_str();
                }
            }
        });
        auto cf = c.append_child("colorFilter");
        cf.append_attribute("dxfId") = id;
        if (!celda) cf.append_attribute("cellColor") = "0";
    } else if (operador == xlTop10Items || operador == xlBottom10Items || operador == xlTop10Percent ||
               operador == xlBottom10Percent) {
        auto t = c.append_child("top10");
        if (operador == xlBottom10Items || operador == xlBottom10Percent) t.append_attribute("top") = "0";
        if (operador == xlTop10Percent || operador == xlBottom10Percent) t.append_attribute("percent") = "1";
        t.append_attribute("val") = TextoDeValor(criterio1).c_str();
    } else if (!criterio1.EsVacio()) {
        std::string c1 = TextoDeValor(criterio1), c2 = TextoDeValor(criterio2);
        bool dos = !criterio2.EsVacio();
        if (esSimple(c1) && (!dos || (operador == xlOr && esSimple(c2)))) {
            auto fs = c.append_child("filters");
            fs.append_child("filter").append_attribute("val") = quitarIgual(c1).c_str();
            if (dos) fs.append_child("filter").append_attribute("val") = quitarIgual(c2).c_str();
        } else {
            auto cfs = c.append_child("customFilters");
            if (operador == xlAnd && dos) cfs.append_attribute("and") = "1";
            auto poner = [&](std::string s) {
                auto cf = cfs.append_child("customFilter");
                static const std::vector<std::pair<std::string_view, std::string_view>> ops = {
                    {"<>", "notEqual"}, {">=", "greaterThanOrEqual"}, {"<=", "lessThanOrEqual"},
                    {"=", ""}, {">", "greaterThan"}, {"<", "lessThan"}};
                for (auto& [p, n] : ops) {
                    if (s.compare(0, p.size(), p) == 0) {
                        if (!n.empty()) cf.append_attribute("operator") = std::string(n).c_str();
                        s = s.substr(p.size());
                        break;
                    }
                }
                cf.append_attribute("val") = s.c_str();
            };
            poner(c1);
            if (dos) poner(c2);
        }
    }
    AplicarFiltro(*hoja_, hoja_->Xml().document_element().child("autoFilter"));
    MarcarObjetosCambiados(libro);
}

void Range::AutoFilter(long campo, const std::vector<std::string>& valores) const {
    Rect region = hoja_->AutoFilterMode() ? *ParsearRango(hoja_->Xml().document_element().child("autoFilter").attribute("ref").as_string())
                                          : RegionDeFiltro(*hoja_, rect_);
    auto c = ColumnaDeFiltro(*hoja_, region, campo);
    auto fs = c.append_child("filters");
    for (auto& v : valores) fs.append_child("filter").append_attribute("val") = (!v.empty() && v[0] == '=' ? v.substr(1) : v).c_str();
    AplicarFiltro(*hoja_, hoja_->Xml().document_element().child("autoFilter"));
    MarcarObjetosCambiados(hoja_->Parent());
}

// ---------------------------------------------------------------- sorting
namespace {
// Code points of a UTF-8 text.
std::vector<char32_t> Puntos(std::string_view s) {
    std::vector<char32_t> v;
    for (std::size_t i = 0; i < s.size();) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        char32_t cp;
        int n;
        if (c < 0x80) { cp = c; n = 1; }
        else if ((c >> 5) == 6) { cp = c & 0x1F; n = 2; }
        else if ((c >> 4) == 14) { cp = c & 0x0F; n = 3; }
        else { cp = c & 0x07; n = 4; }
        for (int k = 1; k < n && i + static_cast<std::size_t>(k) < s.size(); ++k) {
            cp = (cp << 6) | (static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]) & 0x3F);
        }
        i += static_cast<std::size_t>(n);
        v.push_back(cp);
    }
    return v;
}

struct Peso {
    int primario;   // letter order (0 = ignored)
    int secundario; // accent
    int terciario;  // case: lower before upper
};

Peso PesoDe(char32_t c) {
    auto letra = [](char32_t base, int acento, bool mayus) {
        // Letters sit after digits and punctuation; ñ between n and o.
        int orden = static_cast<int>(base - U'a') * 2 + 1000;
        return Peso{orden, acento, mayus ? 1 : 0};
    };
    if (c == U'-' || c == U'\'' || c == 0x2019) return {0, 0, 0};  // hyphens and apostrophes are passed over
    if (c >= U'a' && c <= U'z') return letra(c, 0, false);
    if (c >= U'A' && c <= U'Z') return letra(c - U'A' + U'a', 0, true);
    if (c == 0xF1) return {static_cast<int>(U'n' - U'a') * 2 + 1001, 0, 0};  // ñ
    if (c == 0xD1) return {static_cast<int>(U'n' - U'a') * 2 + 1001, 0, 1};  // Ñ
    struct Acentuada { char32_t cp; char32_t base; int acento; };
    static const Acentuada tabla[] = {
        {0xE1, U'a', 1}, {0xE0, U'a', 2}, {0xE2, U'a', 3}, {0xE4, U'a', 4}, {0xE3, U'a', 5}, {0xE5, U'a', 6},
        {0xE9, U'e', 1}, {0xE8, U'e', 2}, {0xEA, U'e', 3}, {0xEB, U'e', 4},
        {0xED, U'i', 1}, {0xEC, U'i', 2}, {0xEE, U'i', 3}, {0xEF, U'i', 4},
        {0xF3, U'o', 1}, {0xF2, U'o', 2}, {0xF4, U'o', 3}, {0xF6, U'o', 4}, {0xF5, U'o', 5},
        {0xFA, U'u', 1}, {0xF9, U'u', 2}, {0xFB, U'u', 3}, {0xFC, U'u', 4},
        {0xE7, U'c', 1}, {0xFD, U'y', 1}, {0xFF, U'y', 4}};
    for (auto& a : tabla) {
        if (c == a.cp) return letra(a.base, a.acento, false);
        if (c == a.cp - 0x20 && a.cp != 0xFF) return letra(a.base, a.acento, true);
    }
    if (c >= U'0' && c <= U'9') return {500 + static_cast<int>(c - U'0'), 0, 0};
    if (c < 0x80) return {10 + static_cast<int>(c), 0, 0};  // blanks and punctuation before digits
    return {2000 + static_cast<int>(c), 0, 0};
}
}  // namespace

int CompararTextoEspanol(std::string_view a, std::string_view b, bool distinguirMayusculas) {
    auto pa = Puntos(a), pb = Puntos(b);
    std::vector<Peso> wa, wb;
    for (auto c : pa) {
        auto p = PesoDe(c);
        if (p.primario) wa.push_back(p);
    }
    for (auto c : pb) {
        auto p = PesoDe(c);
        if (p.primario) wb.push_back(p);
    }
    for (int nivel = 0; nivel < 3; ++nivel) {
        if (nivel == 2 && !distinguirMayusculas) break;
        std::size_t n = std::min(wa.size(), wb.size());
        for (std::size_t i = 0; i < n; ++i) {
            int x = nivel == 0 ? wa[i].primario : nivel == 1 ? wa[i].secundario : wa[i].terciario;
            int y = nivel == 0 ? wb[i].primario : nivel == 1 ? wb[i].secundario : wb[i].terciario;
            if (x != y) return x < y ? -1 : 1;
        }
        if (nivel == 0 && wa.size() != wb.size()) return wa.size() < wb.size() ? -1 : 1;
    }
    return 0;
}

hoja::Sort Worksheet::Sort() { return hoja::Sort(*this); }

void SortFields::Clear() { hoja_->Extras().claves.clear(); }

void SortFields::Add(const hoja::Range& clave, long ordenarPor, long orden, long opcion) {
    (void)opcion;
    if (ordenarPor != xlSortOnValues) Falla(err::DefinidoPorAplicacion, "Solo se ordena por valores.");
    if (orden != xlAscending && orden != xlDescending) Falla(err::DefinidoPorAplicacion, "El criterio de orden no es válido.");
    auto& e = hoja_->Extras();
    Worksheet::Extra::Clave k;
    k.indice = e.orientacion == xlLeftToRight ? clave.Area().fila1 : clave.Area().col1;
    k.orden = orden;
    e.claves.push_back(k);
}

long SortFields::Count() const { return static_cast<long>(hoja_->Extras().claves.size()); }

void Sort::SetRange(const hoja::Range& r) { hoja_->Extras().rangoOrden = r.Area(); }
void Sort::Header(long v) { hoja_->Extras().encabezado = v; }
long Sort::Header() const { return hoja_->Extras().encabezado; }
void Sort::MatchCase(bool v) { hoja_->Extras().mayusculas = v; }
bool Sort::MatchCase() const { return hoja_->Extras().mayusculas; }
void Sort::Orientation(long v) { hoja_->Extras().orientacion = v; }
long Sort::Orientation() const { return hoja_->Extras().orientacion; }
void Sort::SortMethod(long v) { hoja_->Extras().metodo = v; }
long Sort::SortMethod() const { return hoja_->Extras().metodo; }

namespace {
int Clase(const Variant& v) {
    if (v.EsVacio()) return 5;
    if (v.EsNumero()) return 0;
    if (v.EsTexto()) return v.Texto().empty() ? 5 : 1;
    if (v.EsBooleano()) return 2;
    if (v.EsError()) return 3;
    return 4;
}
double Real(const Variant& v) {
    return v.Tipo() == TipoVariant::Double || v.EsFecha() ? v.Real() : static_cast<double>(v.Entero());
}
}  // namespace

void Sort::Apply() {
    auto& e = hoja_->Extras();
    if (!e.rangoOrden || e.claves.empty()) Falla(err::DefinidoPorAplicacion, "No hay rango o criterios de ordenación.");
    if (e.orientacion != xlTopToBottom) Falla(err::DefinidoPorAplicacion, "Solo se ordena de arriba abajo.");
    Rect r = *e.rangoOrden;
    bool cabecera = e.encabezado == xlYes;
    if (e.encabezado == xlGuess && r.Filas() > 1) {
        // A first row of texts over a column of numbers reads as a header.
        cabecera = true;
        for (long c = r.col1; c <= r.col2; ++c) {
            Variant a = hoja_->Cells(r.fila1, c).Value(), b = hoja_->Cells(r.fila1 + 1, c).Value();
            if (!a.EsTexto() || b.EsTexto()) cabecera = false;
        }
    }
    long f0 = r.fila1 + (cabecera ? 1 : 0);
    if (f0 > r.fila2) return;
    for (auto& k : e.claves) {
        if (k.indice < r.col1 || k.indice > r.col2) Falla(err::DefinidoPorAplicacion, "La clave de ordenación está fuera del rango.");
    }
    std::vector<long> filas;
    for (long f = f0; f <= r.fila2; ++f) filas.push_back(f);
    std::vector<std::vector<Variant>> claves(filas.size());
    for (std::size_t i = 0; i < filas.size(); ++i) {
        for (auto& k : e.claves) claves[i].push_back(hoja_->Cells(filas[i], k.indice).Value());
    }
    std::vector<std::size_t> orden(filas.size());
    for (std::size_t i = 0; i < orden.size(); ++i) orden[i] = i;
    bool mayus = e.mayusculas;
    std::stable_sort(orden.begin(), orden.end(), [&](std::size_t a, std::size_t b) {
        for (std::size_t k = 0; k < e.claves.size(); ++k) {
            const Variant& x = claves[a][k];
            const Variant& y = claves[b][k];
            int cx = Clase(x), cy = Clase(y);
            if (cx == 5 || cy == 5) {
                if (cx != cy) return cy == 5;  // blanks last in both directions
                continue;
            }
            int c = 0;
            if (cx != cy) c = cx < cy ? -1 : 1;
            else if (cx == 0) c = Real(x) < Real(y) ? -1 : (Real(x) > Real(y) ? 1 : 0);
            else if (cx == 1) c = CompararTextoEspanol(x.Texto(), y.Texto(), mayus);
            else if (cx == 2) c = x.Booleano() == y.Booleano() ? 0 : (x.Booleano() ? 1 : -1);  // FALSO before VERDADERO
            if (c == 0) continue;
            return e.claves[k].orden == xlDescending ? c > 0 : c < 0;
        }
        return false;
    });
    // Move the cells of each row: keep copies, clear the rows, then fill each
    // row from the copy of the row that sorts there.
    pugi::xml_document reserva;
    auto almacen = reserva.append_child("r");
    std::vector<std::vector<pugi::xml_node>> guardadas(filas.size());
    for (std::size_t i = 0; i < filas.size(); ++i) {
        for (long c = r.col1; c <= r.col2; ++c) {
            auto n = hoja_->Celda(filas[i], c);
            if (n) {
                hoja_->Desagrupar(n);
                n = hoja_->Celda(filas[i], c);
            }
            guardadas[i].push_back(n ? almacen.append_copy(n) : pugi::xml_node());
        }
    }
    for (std::size_t i = 0; i < filas.size(); ++i) {
        for (long c = r.col1; c <= r.col2; ++c) hoja_->EliminarCelda(filas[i], c);
    }
    for (std::size_t i = 0; i < filas.size(); ++i) {
        std::size_t desde = orden[i];
        long filaNueva = filas[i], filaVieja = filas[desde];
        for (long c = r.col1; c <= r.col2; ++c) {
            auto copia = guardadas[desde][static_cast<std::size_t>(c - r.col1)];
            if (!copia) continue;
            auto destino = hoja_->CrearCelda(filaNueva, c);
            for (auto a = copia.first_attribute(); a; a = a.next_attribute()) {
                if (std::string_view(a.name()) == "r") continue;
                auto x = destino.attribute(a.name());
                if (!x) x = destino.append_attribute(a.name());
                x.set_value(a.value());
            }
            for (auto h = copia.first_child(); h; h = h.next_sibling()) destino.append_copy(h);
            if (auto f = destino.child("f")) {
                std::string t = f.text().get();
                if (!t.empty()) f.text().set(DesplazarFormula(t, filaNueva - filaVieja, 0).c_str());
            }
        }
    }
    hoja_->Indexar();
    MarcarObjetosCambiados(hoja_->Parent());
}

}  // namespace tervoxa::hoja
