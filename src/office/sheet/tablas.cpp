/*
 * Reads and edits a worksheet's tables and answers questions about table styles. A ListObject
 * works from its sheet and the name of its XML part, going back to that XML on each call;
 * ListObjects finds those parts through the sheet's tableParts relations, and Add writes a new
 * part and links it. Setters change the XML and then call MarcarObjetosCambiados on the workbook.
 * For styles, TableStyles::Item looks among the workbook's own before the built-in ones, and
 * TableStyleElements then resolves a fill colour from a differential format or from the built-in
 * list.
 */
#include "office/sheet/tablas.hpp"

#include <algorithm>
#include <string>
#include <vector>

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
    // Falla must not return: the line below dereferences r.
    if (!r) Falla(err::DefinidoPorAplicacion, "La tabla no tiene un rango válido.");
    return *r;
}

pugi::xml_node Info(pugi::xml_node t, bool crear) {
    // When the element is missing this is an empty pugixml node, which reads as "" or false in the
    // getters.
    if (!crear) return t.child("tableStyleInfo");
    return HijoEnOrden(t, "tableStyleInfo", {"autoFilter", "sortState", "tableColumns", "tableStyleInfo", "extLst"});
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
    // pugixml ignores set_value on a missing attribute, so both are created first. Both are
    // written because ListObjects::Item finds a table by either.
    if (!t.attribute("displayName")) t.append_attribute("displayName");
    if (!t.attribute("name")) t.append_attribute("name");
    t.attribute("displayName").set_value(s.c_str());
    t.attribute("name").set_value(s.c_str());
    MarcarObjetosCambiados(hoja_->Parent());
}

hoja::Range ListObject::Range() const { return hoja::Range(*hoja_, RefDe(Xml())); }

bool ListObject::ShowHeaders() const {
    auto a = Xml().attribute("headerRowCount");
    // A missing headerRowCount means the header is shown; a missing totalsRowCount, read as 0,
    // means the totals are not.
    return !a || a.as_int() > 0;
}

bool ListObject::ShowTotals() const { return Xml().attribute("totalsRowCount").as_int() > 0; }

hoja::Range ListObject::DataBodyRange() const {
    Rect r = RefDe(Xml());
    long cab = ShowHeaders() ? 1 : 0;
    long tot = ShowTotals() ? Xml().attribute("totalsRowCount").as_int() : 0;
    // The table's ref includes header and totals: "A1:C10" with one row of each gives "A2:C9".
    // When the ref is a header row alone, fila2 falls below fila1, which is the error case that
    // follows.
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
    // Without this return a second call with true would add another row to the table, and one with
    // false would clear a row of data.
    if (v == ShowTotals()) return;
    auto t = Xml();
    Rect r = RefDe(t);
    if (v) {
        // The totals take the row below the table; what is there is not overwritten.
        for (long c = r.col1; c <= r.col2; ++c) {
            // HasFormula is asked as well because a formula can show an empty value.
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
        // The cells are cleared while r.fila2 still names the totals row; after the decrement it
        // is the last row left in the table.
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

// A table with no style info, or without the attribute, answers false to these four.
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
        // A tablePart whose relation leads to no part is skipped, so Count and the positions used
        // by Item cover resolved tables only, in document order.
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
        // name and displayName can differ in a file, so either one matches.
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
            // Rectangles carry no sheet, so only tables on this sheet can count as overlapping.
            if (h.get() == hoja_ && t.Range().Area().Interseca(r)) {
                Falla(err::DefinidoPorAplicacion, "Una tabla no puede superponerse a otra tabla.");
            }
        }
    }
    std::string n(nombre);
    if (n.empty()) {
        // Takes the first free number: with "Tabla1" and "TABLA2" present the result is "Tabla3".
        for (long k = 1;; ++k) {
            n = "Tabla" + std::to_string(k);
            if (std::find(nombres.begin(), nombres.end(), MayusculasSinCaso(n)) == nombres.end()) break;
        }
    } else if (std::find(nombres.begin(), nombres.end(), MayusculasSinCaso(n)) != nombres.end()) {
        Falla(err::DefinidoPorAplicacion, "Ya existe una tabla con el nombre '" + n + "'.");
    }
    // The part is created after the checks above, so a refused range or name leaves the package as
    // it was.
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
        // The number is the position inside the table, not the sheet column: in a table starting
        // at column 3, an empty header in column 4 becomes "Columna2".
        if (cab.empty()) cab = "Columna" + std::to_string(c - r.col1 + 1);
        std::string base = cab;
        // Column names must differ ignoring case, so repeats get a number from 2: three headers
        // "Mes" give "Mes", "Mes2" and "Mes3". base keeps the suffix from piling up as "Mes23".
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
    // The id attribute below is named with the prefix obtained here for the relationships
    // namespace, rather than with a fixed one.
    std::string pr = Prefijo(raiz, kNsR, "r");
    // tableParts has a fixed place among the sheet's children, so HijoEnOrden gets the order from
    // OrdenHoja.
    auto tps = HijoEnOrden(raiz, "tableParts", OrdenHoja());
    tps.append_child("tablePart").append_attribute((pr + "id").c_str()) = id.c_str();
    if (!tps.attribute("count")) tps.append_attribute("count");
    // Counted from the children instead of adding 1, so an absent or stale count is put right.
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
        // Only the top left cell of the range decides: a range that starts outside a table and
        // reaches into it does not match that table.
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
    // An empty optional means the style gives that element no fill.
    std::optional<RellenoIntegrado> franja1, franja2, tabla;
};

std::optional<EstiloIntegrado> BuscarIntegrado(std::string_view nombre, bool& existe) {
    existe = false;
    // Returns the number after the prefix, or 0 if the prefix, the digits or the range does not
    // fit, so 0 reads as no match in the ifs below.
    auto numero = [&](std::string_view prefijo, int maximo) -> int {
        if (nombre.size() <= prefijo.size() || !IgualSinCaso(nombre.substr(0, prefijo.size()), prefijo)) return 0;
        int n = 0;
        for (char c : nombre.substr(prefijo.size())) {
            if (c < '0' || c > '9') return 0;
            n = n * 10 + (c - '0');
            // Stops long digit runs before n can overflow; no style number comes near 100.
            if (n > 100) return 0;
        }
        return n >= 1 && n <= maximo ? n : 0;
    };
    constexpr double k20 = 0.79998168889431442, k40 = 0.59999389629810485;
    auto acento = [](int k) { return k == 0 ? 0 : 3 + k; };  // 0 = the neutral (light 1) colour
    if (int n = numero("TableStyleLight", 21)) {
        existe = true;
        EstiloIntegrado e;
        // The numbers run in groups of seven, one neutral and six accents: "TableStyleLight16"
        // gives k = 15 % 7 = 1, theme colour 4.
        int k = (n - 1) % 7;
        // Light 8 to 14 are known styles without a stripe fill, so e stays empty.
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
            // From 22 on the whole table has a fill and the stripe a stronger tint:
            // "TableStyleMedium23" has k = 1, so theme colour 4 with k20 for the table and k40 for
            // the stripe.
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
    // The limit follows the 13 entries of n, and their order must match the element numbers
    // callers pass, such as xlRowStripe1.
    if (e < 0 || e > 12) Falla(err::SubindiceFueraDeRango, "Subíndice fuera del intervalo.");
    return n[e];
}
}  // namespace

TableStyleElement TableStyle::TableStyleElements(long elemento) const {
    // Called before the branch so that a bad element number fails for built-in styles too.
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
        // A missing dxfId gives -1, which no position matches, so the colour stays empty.
        long id = el.attribute("dxfId").as_int(-1);
        long i = 0;
        for (auto dxf : dxfs.children("dxf")) {
            // dxfId is a zero-based position among the dxf children; i must advance on skipped
            // ones too, hence the increment inside the test.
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
        // The workbook's own style wins over a built-in one of the same name, and the result
        // carries the stored spelling, not the caller's.
        if (IgualSinCaso(t.attribute("name").as_string(), nombre)) return TableStyle(*libro_, t.attribute("name").as_string(), false, t);
    }
    bool existe = false;
    // Only existe matters here; the fills are looked up again in TableStyleElements.
    BuscarIntegrado(nombre, existe);
    if (!existe) Falla(err::SubindiceFueraDeRango, "No existe el estilo de tabla '" + std::string(nombre) + "'.");
    return TableStyle(*libro_, std::string(nombre), true, {});
}

hoja::TableStyles Workbook::TableStyles() { return hoja::TableStyles(*this); }

}  // namespace tervoxa::hoja
