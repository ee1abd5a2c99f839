/*
 * Keeps a sheet's automatic filter entirely in its XML and translates between that form and the
 * operator and criteria values callers use. Setting a filter settles the range, empties or creates
 * the column's filterColumn, writes the new criterion there and then tests all data rows again,
 * hiding those that fail. Reading goes the other way, from the filterColumn's child element back
 * to an operator number and criterion texts. The autoFilter element, the row hidden flags, the
 * sheet's filterMode flag and the hidden defined name describe one state, so code that changes one
 * has to keep the others in step.
 */
#include "office/sheet/filtros.hpp"

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "office/sheet/esquema_xml.hpp"
#include "office/sheet/estado_de_hoja.hpp"
#include "office/sheet/estilos.hpp"
#include "office/sheet/falla.hpp"
#include "office/sheet/modelo.hpp"
#include "office/sheet/referencias.hpp"
#include "office/sheet/textos.hpp"

namespace tervoxa::hoja {

namespace {
// Gives a null node both for chart sheets and for sheets without a filter, so callers need a
// single test.
pugi::xml_node FiltroDeHoja(const Worksheet& h) {
    if (h.EsHojaDeGrafico()) return {};
    return h.Xml().document_element().child("autoFilter");
}

// A filterColumn may exist with no criterion, for example after being emptied for reuse, so only
// an element child makes it active.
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

// Finds a differential format by its zero-based position. An id of -1, used when dxfId is missing,
// matches nothing, and lookups on the resulting null node stay null.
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
    // An absent cellColor means the filter is on the cell's fill, which is why font filters have
    // to write it as 0.
    r.deCelda = !a || a.as_bool();
    auto dxf = Dxf(libro, cf.attribute("dxfId").as_int(-1));
    auto pf = dxf.child("fill").child("patternFill");
    auto relleno = pf.child("bgColor") ? pf.child("bgColor") : pf.child("fgColor");
    // A solid differential fill stores its colour in fgColor when a writer says so explicitly.
    if (std::string_view(pf.attribute("patternType").as_string()) == "solid" && pf.child("fgColor")) relleno = pf.child("fgColor");
    auto fuente = dxf.child("font").child("color");
    // A font filter falls back to the fill colour when the differential font gives none.
    pugi::xml_node c = r.deCelda ? relleno : (fuente ? fuente : relleno);
    if (!c || c.attribute("auto").as_bool()) return r;
    std::string rgb = c.attribute("rgb").as_string();
    // Eight digits starting with 00 carry zero alpha: 00FF0000 leaves the colour unset, just like
    // a missing one.
    if (rgb.size() == 8 && rgb.compare(0, 2, "00") == 0) return r;  // transparent
    r.color = libro.ResolverColor(c);
    return r;
}

// Whether a cell's font colour is the automatic one: none given, "auto",
// or the theme's plain text colour.
bool FuenteAutomatica(Workbook& libro, pugi::xml_node color) {
    (void)libro;
    if (!color || color.attribute("auto").as_bool()) return true;
    // A tint or an explicit rgb makes it a chosen colour: theme 1 alone is automatic, theme 1 with
    // a tint is not.
    return color.attribute("theme") && color.attribute("theme").as_int() == 1 && !color.attribute("tint") &&
           !color.attribute("rgb");
}
}  // namespace

bool Worksheet::AutoFilterMode() const { return static_cast<bool>(FiltroDeHoja(*this)); }

void Worksheet::AutoFilterMode(bool v) {
    if (v) Falla(err::DefinidoPorAplicacion, "AutoFilterMode solo admite False.");
    auto af = FiltroDeHoja(*this);
    if (!af) return;
    // Must come before the element is removed, because the rows to show again are worked out from
    // its ref.
    ShowAllData();
    Xml().document_element().remove_child(af);
    if (auto pr = Xml().document_element().child("sheetPr")) pr.remove_attribute("filterMode");
    // The hidden name the filter's range is kept under goes with it.
    auto nombres = libro_->XmlLibro().child("definedNames");
    for (auto n = nombres.first_child(); n;) {
        // The next sibling is taken first, since a removed node can no longer lead to it.
        auto sig = n.next_sibling();
        // localSheetId counts sheets from 0 and Index from 1. A name without that attribute reads
        // as -1 and so is not mistaken for the first sheet's.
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
    // The sheet's flag is enough by itself; the columns are examined only when it is not set.
    if (Xml().document_element().child("sheetPr").attribute("filterMode").as_bool()) return true;
    for (auto c : af.children("filterColumn")) {
        if (CriterioActivo(c)) return true;
    }
    return false;
}

// Clears the criteria of all columns but keeps the autoFilter element and its range, so the filter
// stays in place with nothing filtered.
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
        // The first row of the range is the header and is left alone: for A1:C10 rows 2 to 10 are
        // shown. Rows in that span hidden by other means are shown as well.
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

// Counts the columns of the range, not the filterColumn elements, which exist just for columns
// that have been given a criterion. An unreadable range counts as 0, which makes Item raise for
// any index.
long Filters::Count() const {
    auto r = ParsearRango(af_.attribute("ref").as_string());
    return r ? r->Columnas() : 0;
}

Filter Filters::Item(long i) const {
    if (i < 1 || i > Count()) Falla(err::SubindiceFueraDeRango, "Subíndice fuera del intervalo.");
    for (auto c : af_.children("filterColumn")) {
        // Item counts from 1 and colId from 0, so Item(3) looks for colId 2.
        if (c.attribute("colId").as_int() == i - 1) return Filter(*hoja_, c);
    }
    // A column in range without a stored filterColumn gets a Filter on a null node, which reports
    // On as false instead of failing.
    return Filter(*hoja_, {});
}

bool Filter::On() const { return CriterioActivo(col_); }

// Works out the operator from which child element the column holds, and raises if the filter is
// off. Criteria1 and Criteria2 call it first and so inherit that check. A result of 0 means a
// single plain criterion.
long Filter::Operator() const {
    if (!On()) Falla(err::DefinidoPorAplicacion, "El filtro no está activo.");
    if (col_.child("filters")) {
        auto n = Valores(col_).size() + (col_.child("filters").attribute("blank").as_bool() ? 1 : 0);
        // One value gives 0, two give xlOr and three or more xlFilterValues. A date group keeps a
        // short list from being taken for a single value.
        if (n <= 1 && !col_.child("filters").child("dateGroupItem")) return 0;
        if (n == 2) return xlOr;
        return xlFilterValues;
    }
    if (auto cf = col_.child("customFilters")) {
        long n = static_cast<long>(std::distance(cf.children("customFilter").begin(), cf.children("customFilter").end()));
        if (n <= 1) return 0;
        // A missing "and" attribute reads as false, so two conditions are joined by xlOr unless
        // the file says otherwise.
        return cf.attribute("and").as_bool() ? xlAnd : xlOr;
    }
    if (auto cf = col_.child("colorFilter")) {
        auto c = LeerColorDeFiltro(hoja_->Parent(), cf);
        // A colour filter without a colour asks for cells with no fill, or below for the automatic
        // font colour.
        if (c.deCelda) return c.color ? xlFilterCellColor : xlFilterNoFill;
        return c.color ? xlFilterFontColor : xlFilterAutomaticFontColor;
    }
    if (auto t = col_.child("top10")) {
        // "top" defaults to true and "percent" to false, so an element with neither means the top
        // items by number.
        bool arriba = !t.attribute("top") || t.attribute("top").as_bool();
        bool porciento = t.attribute("percent").as_bool();
        return porciento ? (arriba ? xlTop10Percent : xlBottom10Percent) : (arriba ? xlTop10Items : xlBottom10Items);
    }
    if (col_.child("dynamicFilter")) return xlFilterDynamic;
    if (col_.child("iconFilter")) return xlFilterIcon;
    return 0;
}

namespace {
// Rebuilds the criterion text from its XML form: greaterThan with val 5 becomes ">5". A missing or
// unknown operator is read as "=".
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
        // The list holds no plain values, just blanks or date groups, so the criterion reads as a
        // bare "=".
        if (v.empty()) return Variant("=");
        if (op == xlFilterValues) {
            std::string t;
            // Joins the values with an equals sign on each: a, b and c give "=a,=b,=c".
            for (auto& s : v) t += (t.empty() ? "=" : ",=") + s;
            return Variant(t);
        }
        return Variant("=" + v[0]);
    }
    if (auto cf = col_.child("customFilters")) return Variant(TextoCustom(cf.child("customFilter")));
    if (auto cf = col_.child("colorFilter")) {
        (void)op;
        auto c = LeerColorDeFiltro(hoja_->Parent(), cf);
        // With no colour stored, a cell filter answers 16777215, the same number AplicarFiltro
        // compares unfilled cells with, and a font filter answers 0.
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
        // Operator gives xlOr or xlAnd for customFilters only when there are at least two
        // conditions, so this sibling exists.
        auto cf = col_.child("customFilters").child("customFilter").next_sibling("customFilter");
        return Variant(TextoCustom(cf));
    }
    Falla(err::DefinidoPorAplicacion, "El filtro no tiene un segundo criterio.");
}

namespace {
// Whether a cell's value meets "=x", "<>x", ">x" ... ("*" and "?" wildcards in texts).
bool Comodin(std::string_view patron, std::string_view texto) {
    // Single pass with backtracking: estrella is the position of the last asterisk and marca the
    // point in the text up to which it has swallowed. Only the last asterisk ever needs another
    // try.
    std::size_t p = 0, t = 0, estrella = std::string_view::npos, marca = 0;
    while (t < texto.size()) {
        if (p < patron.size() && (patron[p] == '?' || patron[p] == texto[t])) {
            ++p;
            ++t;
        } else if (p < patron.size() && patron[p] == '*') {
            estrella = p++;
            marca = t;
        } else if (estrella != std::string_view::npos) {
            // On a mismatch the asterisk swallows one more character and matching resumes just
            // after it. With "a*c" on "abcc", the c at index 2 matches but leaves text over, so
            // the asterisk grows again and the last c completes the match.
            p = estrella + 1;
            t = ++marca;
        } else {
            return false;
        }
    }
    while (p < patron.size() && patron[p] == '*') ++p;
    // The whole pattern must be used up, apart from trailing asterisks: "ab?" fails on "ab".
    return p == patron.size();
}

// Splits the criterion into operator and operand, then compares as numbers if both sides are
// numeric and otherwise as text without regard to case. A criterion with no operator means
// equality.
bool CumpleCriterio(const Variant& valor, std::string criterio) {
    std::string op = "=";
    // Two-character operators are tried first; otherwise ">=5" would be cut into ">" and "=5".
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
    // Both sides must be numeric: 10 meets ">9" by value, but a cell holding the text "10" goes
    // through the text comparison below.
    if (num && valor.EsNumero()) {
        double x = valor.Tipo() == TipoVariant::Double || valor.EsFecha() ? valor.Real() : static_cast<double>(valor.Entero());
        cmp = x < *num ? -1 : (x > *num ? 1 : 0);
    } else if (op == "=" || op == "<>") {
        // An empty operand stands for blank: "=" accepts only empty text and "<>" only text that
        // is not empty.
        bool igual = crit.empty() ? texto.empty() : Comodin(crit, texto);
        return op == "=" ? igual : !igual;
    } else {
        cmp = CompararTextoEspanol(texto, crit);
    }
    // Equality gets here only with numbers, since texts were settled by the wildcard match above.
    if (op == "=") return cmp == 0;
    if (op == "<>") return cmp != 0;
    if (op == ">") return cmp > 0;
    if (op == "<") return cmp < 0;
    if (op == ">=") return cmp >= 0;
    return cmp <= 0;
}

// Appends a differential format, lets llenar fill it and returns its zero-based position. Entries
// are added at the end, so the dxfId values already stored still point at the same ones.
long NuevoDxf(Workbook& libro, const std::function<void(pugi::xml_node)>& llenar) {
    auto raiz = libro.Estilo().raiz;
    auto dxfs = HijoEnOrden(raiz, "dxfs", OrdenEstilos());
    long n = static_cast<long>(std::distance(dxfs.children("dxf").begin(), dxfs.children("dxf").end()));
    llenar(dxfs.append_child("dxf"));
    PonerAtributo(dxfs, "count", n + 1);
    return n;
}

// Apply the filter's criteria: rows whose cells fail any column's criterion are hidden.
void AplicarFiltro(Worksheet& h, pugi::xml_node af) {
    auto r = ParsearRango(af.attribute("ref").as_string());
    if (!r) return;
    // Starts below the header row, which is never hidden.
    for (long f = r->fila1 + 1; f <= r->fila2; ++f) {
        bool visible = true;
        for (auto c : af.children("filterColumn")) {
            if (!CriterioActivo(c)) continue;
            // colId is an offset from the range's first column: in a range starting at column 3,
            // colId 2 is column 5.
            long col = r->col1 + c.attribute("colId").as_int();
            Range celda = h.Cells(f, col);
            Variant v = celda.Value();
            bool ok = true;
            if (c.child("filters")) {
                ok = false;
                if (c.child("filters").attribute("blank").as_bool() && TextoDeValor(v).empty()) ok = true;
                // One matching value is enough. The "=" put in front makes a value that itself
                // begins with an operator sign compare as plain text.
                for (auto& s : Valores(c)) ok = ok || CumpleCriterio(v, "=" + s);
            } else if (auto cf = c.child("customFilters")) {
                bool y = cf.attribute("and").as_bool();
                // Starts from the neutral value, true when conditions are joined by "and" and
                // false when by "or", so the first condition decides alone.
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
                    // A filter for no fill has no colour stored, so it looks for cells whose
                    // Interior reports 16777215.
                    ok = col2.EsNumero() && col2.Entero() == quiere.color.value_or(16777215L);
                } else {
                    auto xf = h.Parent().Estilo().FuenteDe(h.XfDe(f, col)).child("color");
                    bool automatico = FuenteAutomatica(h.Parent(), xf);
                    // An automatic font passes only when no colour is asked for; with a colour
                    // given it fails even if it would resolve to the same value.
                    if (!quiere.color) ok = automatico;
                    else ok = !automatico && h.Parent().ResolverColor(xf) == quiere.color;
                }
            }
            if (!ok) {
                visible = false;
                // Columns combine with "and", so the first failure settles the row and the rest
                // need not be read.
                break;
            }
        }
        if (visible) {
            // A row without an XML element is already visible, whereas hiding one may require
            // creating its element to hold the flag.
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
    // The flag follows the criteria, not the rows: it is set even if every row passes. FilterMode
    // trusts it before looking at the columns.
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
    // Reuses this sheet's entry if there is one and rewrites its text, so the name follows the
    // range instead of piling up duplicates.
    auto libro = h.Parent().XmlLibro();
    auto dn = libro.child("definedNames");
    if (!dn) dn = HijoEnOrden(libro, "definedNames", OrdenLibro());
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
    n.text().set((NombreDeHojaEnFormula(h.Name()) + "!" + Direccion(r)).c_str());
}

// Returns an empty filterColumn ready for a new criterion, creating the filter itself if needed.
// If the sheet already has one, its stored ref decides which fields are valid and rango is not
// used.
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
        // The children of an existing entry are dropped but its colId attribute stays, so the
        // caller just appends the new criterion.
        if (c.attribute("colId").as_int() == campo - 1) {
            while (c.first_child()) c.remove_child(c.first_child());
            return c;
        }
    }
    pugi::xml_node antes;
    for (auto c : af.children("filterColumn")) {
        // Keeps entries in ascending colId order: with 0 and 4 present, field 3 (colId 2) goes
        // before 4.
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
    // Positions above or left of the grid count as empty.
    auto vacia = [&](long f, long c) { return f < 1 || c < 1 || h.Cells(f, c).Value().EsVacio(); };
    bool crece = true;
    // Grows the rectangle one row or column at a time, trying down, right, up and left, and starts
    // over after each step because a wider edge may touch new data. From B2 in a filled A1:C3 it
    // becomes B2:B3, B2:C3, B1:C3 and then A1:C3. It stops when all four edges are bordered by
    // empty cells or the grid's limits; an isolated cell is returned unchanged.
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
    // Works as a toggle: if the sheet has a filter, the call removes it and shows its rows,
    // whatever range it was called on.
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
    // The old criterion is gone from here on. If the operator is neither a colour nor a top or
    // bottom one and criterio1 is empty, nothing is written and the column ends up unfiltered.
    auto c = ColumnaDeFiltro(*hoja_, region, campo);
    auto& libro = hoja_->Parent();
    auto quitarIgual = [](std::string s) { return !s.empty() && s[0] == '=' ? s.substr(1) : s; };
    // Tells whether a criterion can be stored as a plain value, that is, equality without
    // wildcards: "Lima" and "=Lima" can, "Li*" and ">5" cannot.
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
                // LeerColorDeFiltro takes fgColor from a solid fill; bgColor gets the same colour,
                // so a reader of either finds it.
                pf.append_child("fgColor").append_attribute("rgb") = ArgbDeColor(color).c_str();
                pf.append_child("bgColor").append_attribute("rgb") = ArgbDeColor(color).c_str();
            } else if (operador == xlFilterNoFill) {
                // A pattern with no colours is read back as no fill.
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
        // Only values that differ from the defaults Operator assumes are written, so the top items
        // by number need neither attribute.
        if (operador == xlBottom10Items || operador == xlBottom10Percent) t.append_attribute("top") = "0";
        if (operador == xlTop10Percent || operador == xlBottom10Percent) t.append_attribute("percent") = "1";
        t.append_attribute("val") = TextoDeValor(criterio1).c_str();
    } else if (!criterio1.EsVacio()) {
        std::string c1 = TextoDeValor(criterio1), c2 = TextoDeValor(criterio2);
        bool dos = !criterio2.EsVacio();
        // A value list accepts a row if any value matches, so two values can use it only when
        // joined by xlOr. Anything with "and", a comparison or a wildcard goes to customFilters.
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
                // The order matters as in CumpleCriterio: ">=5" must give greaterThanOrEqual with
                // 5. An equals sign is cut off without writing an operator, because a missing one
                // is read as equal.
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
    // The whole filter is applied again, not just this column, since a row shows only if all
    // active columns accept it.
    AplicarFiltro(*hoja_, hoja_->Xml().document_element().child("autoFilter"));
    MarcarObjetosCambiados(libro);
}

// Stores the given texts as a value list, where any match lets the row through. An empty list
// still leaves a filters element, which counts as active and accepts no cell, so all data rows are
// hidden.
void Range::AutoFilter(long campo, const std::vector<std::string>& valores) const {
    Rect region = hoja_->AutoFilterMode() ? *ParsearRango(hoja_->Xml().document_element().child("autoFilter").attribute("ref").as_string())
                                          : RegionDeFiltro(*hoja_, rect_);
    auto c = ColumnaDeFiltro(*hoja_, region, campo);
    auto fs = c.append_child("filters");
    // A leading equals sign is dropped, because the stored value is bare and AplicarFiltro puts
    // the sign back when comparing.
    for (auto& v : valores) fs.append_child("filter").append_attribute("val") = (!v.empty() && v[0] == '=' ? v.substr(1) : v).c_str();
    AplicarFiltro(*hoja_, hoja_->Xml().document_element().child("autoFilter"));
    MarcarObjetosCambiados(hoja_->Parent());
}

}  // namespace tervoxa::hoja
