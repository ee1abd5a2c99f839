/*
 * Reads, checks and edits the data validation rules in a worksheet's XML, and draws red ovals
 * round cells that break them. A Validation object holds a copy of its range but no rule: its
 * attribute and formula readers look the rule up again through Regla. ReglaDe finds the rule of
 * one cell, and CumpleValidacion gives the verdict behind Value and CircleInvalid. Edits to rules
 * change the tree in place and then call MarcarObjetosCambiados; the ovals go to a drawing of
 * their own, followed by TocarObjetos.
 */
#include "office/sheet/validacion.hpp"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "office/sheet/esquema_xml.hpp"
#include "office/sheet/estado_de_hoja.hpp"
#include "office/sheet/falla.hpp"
#include "office/sheet/modelo.hpp"
#include "office/sheet/operadores.hpp"
#include "office/sheet/referencias_de_libro.hpp"
#include "office/sheet/textos.hpp"
#include "runtime/cadenas.hpp"

namespace tervoxa::hoja {

namespace {
const std::vector<std::pair<std::string_view, long>>& TiposDeValidacion() {
    static const std::vector<std::pair<std::string_view, long>> t = {
        {"none", xlValidateInputOnly}, {"whole", xlValidateWholeNumber}, {"decimal", xlValidateDecimal},
        {"list", xlValidateList}, {"date", xlValidateDate}, {"time", xlValidateTime},
        {"textLength", xlValidateTextLength}, {"custom", xlValidateCustom}};
    return t;
}
template <class T>
long CodigoDe(const T& tabla, std::string_view s, long omision) {
    for (auto& [n, c] : tabla) {
        if (n == s) return c;
    }
    // The callers pass 0 here for the type, so a rule of unknown type counts as input-only.
    return omision;
}
template <class T>
std::string_view NombreDe(const T& tabla, long c) {
    for (auto& [n, k] : tabla) {
        if (k == c) return n;
    }
    Falla(err::LlamadaNoValida, "Argumento no válido.");
}

// Quoted text loses its quotes, a number stays bare and anything else gets an equals sign in
// front. A missing node gives an empty text. CumpleValidacion also uses this to unquote a typed-in
// list.
std::string FormulaVisible(pugi::xml_node f) {
    if (!f) return "";
    std::string t = f.text().get();
    if (t.empty()) return t;
    if (t.front() == '"' && t.size() >= 2 && t.back() == '"') {
        std::string r;
        // Stops before the closing quote, which also keeps t[i + 1] inside the text. A doubled
        // quote stands for one: the stored "a""b" comes out as a"b.
        for (std::size_t i = 1; i + 1 < t.size(); ++i) {
            r += t[i];
            if (t[i] == '"' && t[i + 1] == '"') ++i;
        }
        return r;
    }
    if (TextoANumero(t)) return t;
    return "=" + t;
}

// The way back from FormulaVisible: "=$J$3:$J$4" loses its sign, 5 stays as it is, and for a list
// A,B is stored in quotes with inner quotes doubled. Under the other types such a text is stored
// bare, as a formula.
std::string FormulaGuardada(std::string_view v, bool lista) {
    std::string s(v);
    if (s.empty()) return s;
    if (s[0] == '=') return s.substr(1);
    if (TextoANumero(s)) return s;
    if (lista) {
        std::string r = "\"";
        for (char c : s) {
            if (c == '"') r += '"';
            r += c;
        }
        return r + "\"";
    }
    return s;
}

// Gives the first rule in document order whose sqref covers the cell, so where two overlap the
// earlier one counts. The node is empty when none covers it and for chart sheets.
pugi::xml_node ReglaDe(Worksheet& h, long fila, long col) {
    if (h.EsHojaDeGrafico()) return {};
    for (auto dv : h.Xml().document_element().child("dataValidations").children("dataValidation")) {
        for (auto& r : ParsearSqref(dv.attribute("sqref").as_string())) {
            if (r.Contiene(fila, col)) return dv;
        }
    }
    return {};
}

// A limit as a number: a literal is read directly, other text is calculated as a formula for the
// cell at fila and col. No node, a failed calculation or a result that is not numeric gives
// nullopt.
std::optional<double> NumeroDeFormula(Worksheet& h, pugi::xml_node f, long fila, long col) {
    if (!f) return std::nullopt;
    std::string t = f.text().get();
    if (auto n = TextoANumero(t)) return n;
    auto v = h.Parent().Calcular(h, fila, col, t);
    if (v && v->EsNumero()) return v->Tipo() == TipoVariant::Double || v->EsFecha() ? v->Real() : static_cast<double>(v->Entero());
    return std::nullopt;
}
}  // namespace

// Works in stages: blank values pass at once, lists compare texts, and the remaining types reduce
// the value to a number x that the operator sets against the limits a and b.
bool CumpleValidacion(Worksheet& h, pugi::xml_node regla, long fila, long col) {
    Variant v = h.Cells(fila, col).Value();
    if (v.EsVacio() || (v.EsTexto() && v.Texto().empty())) return true;
    long tipo = CodigoDe(TiposDeValidacion(), regla.attribute("type").as_string("none"), 0);
    if (tipo == xlValidateInputOnly || tipo == xlValidateCustom) return true;
    if (tipo == xlValidateList) {
        std::string f = regla.child("formula1").text().get();
        std::vector<std::string> opciones;
        // A leading quote marks options typed into the rule. Otherwise the text is taken as a
        // reference and each cell of its range is an option.
        if (!f.empty() && f.front() == '"') {
            std::string s = FormulaVisible(regla.child("formula1"));
            std::size_t i = 0;
            // Splits at commas and drops the spaces before an option: "A, B" gives A, then " B"
            // from position 2, kept as B. The last piece has no comma after it and ends the loop.
            while (true) {
                auto j = s.find(',', i);
                std::string o = s.substr(i, j == std::string::npos ? std::string::npos : j - i);
                while (!o.empty() && o.front() == ' ') o.erase(0, 1);
                opciones.push_back(o);
                if (j == std::string::npos) break;
                i = j + 1;
            }
        } else if (auto r = RangoDeReferencia(h.Parent(), &h, f)) {
            for (auto& fila2 : r->Valores()) {
                for (auto& x : fila2) opciones.push_back(TextoDeValor(x));
            }
        } else {
            // The formula gave no range, so there are no options to compare with and the value
            // passes.
            return true;
        }
        std::string t = MayusculasSinCaso(TextoDeValor(v));
        for (auto& o : opciones) {
            if (MayusculasSinCaso(o) == t) return true;
        }
        return false;
    }
    double x;
    if (tipo == xlValidateTextLength) {
        x = static_cast<double>(Len(TextoDeValor(v)));
    } else {
        if (!v.EsNumero()) return false;
        x = v.Tipo() == TipoVariant::Double || v.EsFecha() ? v.Real() : static_cast<double>(v.Entero());
        // 2.5 fails here because its floor is 2; 3 goes on to the limits.
        if (tipo == xlValidateWholeNumber && std::floor(x) != x) return false;
    }
    auto a = NumeroDeFormula(h, regla.child("formula1"), fila, col);
    auto b = NumeroDeFormula(h, regla.child("formula2"), fila, col);
    // Without a first limit there is nothing to compare and the value passes. A missing second
    // limit matters only to the two between operators, which then give false.
    if (!a) return true;
    long op = OperadorDeNombre(regla.attribute("operator").as_string("between"), xlBetween);
    switch (op) {
    // min and max let the limits come in either order: with 10 and 1, the value 5 is still between
    // them.
    case xlBetween: return b && x >= std::min(*a, *b) && x <= std::max(*a, *b);
    case xlNotBetween: return b && (x < std::min(*a, *b) || x > std::max(*a, *b));
    case xlEqual: return x == *a;
    case xlNotEqual: return x != *a;
    case xlGreater: return x > *a;
    case xlLess: return x < *a;
    case xlGreaterEqual: return x >= *a;
    default: return x <= *a;
    }
}

Validation::Validation(const hoja::Range& r) : r_(std::make_unique<hoja::Range>(r)) {}

// Starts from the rule of the first cell and asks the others for the same one. Nodes are compared
// by identity, so two rules with equal settings still end in the error.
pugi::xml_node Validation::Regla() const {
    auto& h = r_->Worksheet();
    const Rect& a = r_->Area();
    auto regla = ReglaDe(h, a.fila1, a.col1);
    if (!regla) Falla(err::DefinidoPorAplicacion, "Error definido por la aplicación o el objeto.");
    // ReglaDe parses the sqref texts anew for each cell, so this check is kept to areas of up to
    // 100000 cells. Above that the first cell's rule stands for the area.
    if (a.Filas() * a.Columnas() <= 100000) {
        for (long f = a.fila1; f <= a.fila2; ++f) {
            for (long c = a.col1; c <= a.col2; ++c) {
                if (ReglaDe(h, f, c) != regla) Falla(err::DefinidoPorAplicacion, "Error definido por la aplicación o el objeto.");
            }
        }
    }
    return regla;
}

long Validation::Type() const { return CodigoDe(TiposDeValidacion(), Regla().attribute("type").as_string("none"), 0); }
long Validation::Operator() const {
    auto r = Regla();
    long t = CodigoDe(TiposDeValidacion(), r.attribute("type").as_string("none"), 0);
    // These types compare with no operator and report 0. For the rest a missing attribute reads as
    // between, which is why Add leaves it out.
    if (t == xlValidateList || t == xlValidateCustom || t == xlValidateInputOnly) return 0;
    return OperadorDeNombre(r.attribute("operator").as_string("between"), xlBetween);
}
long Validation::AlertStyle() const {
    std::string_view s = Regla().attribute("errorStyle").as_string("stop");
    return s == "warning" ? xlValidAlertWarning : s == "information" ? xlValidAlertInformation : xlValidAlertStop;
}
std::string Validation::Formula1() const { return FormulaVisible(Regla().child("formula1")); }
std::string Validation::Formula2() const { return FormulaVisible(Regla().child("formula2")); }
bool Validation::IgnoreBlank() const { return Regla().attribute("allowBlank").as_bool(); }
// The attribute works the other way round: in the file format a true showDropDown hides the arrow,
// so a rule without it has the dropdown.
bool Validation::InCellDropdown() const { return !Regla().attribute("showDropDown").as_bool(); }
bool Validation::ShowInput() const { return Regla().attribute("showInputMessage").as_bool(); }
bool Validation::ShowError() const { return Regla().attribute("showErrorMessage").as_bool(); }
std::string Validation::InputTitle() const { return Regla().attribute("promptTitle").as_string(); }
std::string Validation::InputMessage() const { return Regla().attribute("prompt").as_string(); }
std::string Validation::ErrorTitle() const { return Regla().attribute("errorTitle").as_string(); }
std::string Validation::ErrorMessage() const { return Regla().attribute("error").as_string(); }

bool Validation::Value() const {
    auto& h = r_->Worksheet();
    // ReglaDe instead of Regla: a range with no rule, or with several, gives an answer and not an
    // error.
    auto regla = ReglaDe(h, r_->Area().fila1, r_->Area().col1);
    return !regla || CumpleValidacion(h, regla, r_->Area().fila1, r_->Area().col1);
}

void Validation::Add(long tipo, long estiloAlerta, long operador, std::string_view formula1, std::string_view formula2) {
    auto& h = r_->Worksheet();
    const Rect& a = r_->Area();
    // Looks for rules already on the area before anything is written, in at most its first 1001
    // rows and 101 columns.
    for (long f = a.fila1; f <= std::min(a.fila2, a.fila1 + 1000); ++f) {
        for (long c = a.col1; c <= std::min(a.col2, a.col1 + 100); ++c) {
            if (ReglaDe(h, f, c)) Falla(err::DefinidoPorAplicacion, "Error en el método Add de la clase Validation.");
        }
    }
    // The types that compare need a first formula, or CumpleValidacion would have no limit to work
    // with.
    if (tipo != xlValidateInputOnly && tipo != xlValidateCustom && tipo != xlValidateList && formula1.empty()) {
        Falla(err::DefinidoPorAplicacion, "Error en el método Add de la clase Validation.");
    }
    auto raiz = h.Xml().document_element();
    // The schema fixes the order of a worksheet's children, so the container is placed by
    // OrdenHoja and not simply appended.
    auto dvs = HijoEnOrden(raiz, "dataValidations", OrdenHoja());
    auto dv = dvs.append_child("dataValidation");
    dv.append_attribute("type") = std::string(NombreDe(TiposDeValidacion(), tipo)).c_str();
    if (estiloAlerta == xlValidAlertWarning) dv.append_attribute("errorStyle") = "warning";
    if (estiloAlerta == xlValidAlertInformation) dv.append_attribute("errorStyle") = "information";
    if (tipo != xlValidateList && tipo != xlValidateCustom && operador != xlBetween) {
        dv.append_attribute("operator") = std::string(NombreDeOperador(operador)).c_str();
    }
    dv.append_attribute("allowBlank") = "1";
    dv.append_attribute("showInputMessage") = "1";
    dv.append_attribute("showErrorMessage") = "1";
    dv.append_attribute("sqref") = Direccion(a, false, false).c_str();
    if (!formula1.empty()) dv.append_child("formula1").text().set(FormulaGuardada(formula1, tipo == xlValidateList).c_str());
    if (!formula2.empty()) dv.append_child("formula2").text().set(FormulaGuardada(formula2, false).c_str());
    // Counted afresh from the children, so the result does not depend on the old attribute.
    PonerAtributo(dvs, "count", std::to_string(std::distance(dvs.children("dataValidation").begin(), dvs.children("dataValidation").end())));
    MarcarObjetosCambiados(h.Parent());
}

// Takes the area out of each rule's sqref and keeps the rule for the cells left over: a rule on
// A1:A10 with A3:A4 deleted still covers A1:A2 and A5:A10.
void Validation::Delete() {
    auto& h = r_->Worksheet();
    auto raiz = h.Xml().document_element();
    auto dvs = raiz.child("dataValidations");
    for (auto dv = dvs.child("dataValidation"); dv;) {
        // Fetched first, because remove_child destroys dv and its link to the next rule.
        auto sig = dv.next_sibling("dataValidation");
        auto resto = RestarDeLista(ParsearSqref(dv.attribute("sqref").as_string()), r_->Area());
        if (resto.empty()) dvs.remove_child(dv);
        else dv.attribute("sqref").set_value(EscribirSqref(resto).c_str());
        dv = sig;
    }
    // The schema does not allow an empty dataValidations element, so it goes with its last rule.
    if (dvs && !dvs.child("dataValidation")) raiz.remove_child(dvs);
    else if (dvs) PonerAtributo(dvs, "count", std::to_string(std::distance(dvs.children("dataValidation").begin(), dvs.children("dataValidation").end())));
    MarcarObjetosCambiados(h.Parent());
}

// Regla fails before anything is changed if no single rule covers the range. The texts belong to
// the rule node, so they hold for all the cells of its sqref.
void Validation::ErrorMessage(std::string_view titulo, std::string_view mensaje) {
    auto r = Regla();
    PonerAtributo(r, "errorTitle", std::string(titulo));
    PonerAtributo(r, "error", std::string(mensaje));
    MarcarObjetosCambiados(r_->Worksheet().Parent());
}

void Validation::InputMessage(std::string_view titulo, std::string_view mensaje) {
    auto r = Regla();
    PonerAtributo(r, "promptTitle", std::string(titulo));
    PonerAtributo(r, "prompt", std::string(mensaje));
    MarcarObjetosCambiados(r_->Worksheet().Parent());
}

hoja::Validation Range::Validation() const { return hoja::Validation(*this); }

void Worksheet::CircleInvalid() {
    // Clearing first keeps repeated calls from piling up ovals.
    ClearCircles();
    if (esGrafico_) return;
    auto& e = Extras();
    auto raiz = e.circulos.child("circulos");
    std::vector<std::pair<long, long>> invalidas;
    for (auto dv : Xml().document_element().child("dataValidations").children("dataValidation")) {
        for (auto& r : ParsearSqref(dv.attribute("sqref").as_string())) {
            // Visits just the stored rows, from the first one inside the rectangle, so a rule on a
            // whole column costs no more than the rows in use. Cells not stored are blank and
            // would pass anyway.
            for (auto it = Doc().filas.lower_bound(r.fila1); it != Doc().filas.end() && it->first <= r.fila2; ++it) {
                for (auto x : it->second.children("c")) {
                    auto pos = ParsearRango(x.attribute("r").as_string());
                    if (!pos || pos->col1 < r.col1 || pos->col1 > r.col2) continue;
                    long c = pos->col1;
                    if (ReglaDe(*this, it->first, c) != dv) continue;  // the first rule over a cell is its rule
                    if (!CumpleValidacion(*this, dv, it->first, c)) invalidas.emplace_back(it->first, c);
                }
            }
        }
    }
    // Rectangles of one sqref may overlap and report a cell twice; sorting brings equal pairs
    // together for unique.
    std::sort(invalidas.begin(), invalidas.end());
    invalidas.erase(std::unique(invalidas.begin(), invalidas.end()), invalidas.end());
    for (auto [f, c] : invalidas) {
        hoja::Range celda = Cells(f, c);
        // The oval reaches a little beyond the cell on every side.
        double x = std::max(0.0, celda.Left() - 4.5), y = std::max(0.0, celda.Top() - 2.25);
        // Twice the margins, to reach as far on the other side: a cell from 48 to 96 gives x =
        // 43.5 and w = 57, ending at 100.5.
        double w = celda.Width() + 9, hgt = celda.Height() + 4.5;
        auto anc = raiz.append_child("xdr:absoluteAnchor");
        auto pos = anc.append_child("xdr:pos");
        // DrawingML measures in EMU, 12700 to the point: 43.5 points are 552450.
        pos.append_attribute("x") = static_cast<long long>(std::llround(x * 12700));
        pos.append_attribute("y") = static_cast<long long>(std::llround(y * 12700));
        auto ext = anc.append_child("xdr:ext");
        ext.append_attribute("cx") = static_cast<long long>(std::llround(w * 12700));
        ext.append_attribute("cy") = static_cast<long long>(std::llround(hgt * 12700));
        auto sp = anc.append_child("xdr:sp");
        auto nv = sp.append_child("xdr:nvSpPr");
        auto cnv = nv.append_child("xdr:cNvPr");
        long id = e.siguienteId++;
        cnv.append_attribute("id") = id;
        cnv.append_attribute("name") = ("Óvalo " + std::to_string(id)).c_str();
        nv.append_child("xdr:cNvSpPr");
        auto spPr = sp.append_child("xdr:spPr");
        auto xfrm = spPr.append_child("a:xfrm");
        auto off = xfrm.append_child("a:off");
        off.append_attribute("x") = pos.attribute("x").value();
        off.append_attribute("y") = pos.attribute("y").value();
        auto ex2 = xfrm.append_child("a:ext");
        ex2.append_attribute("cx") = ext.attribute("cx").value();
        ex2.append_attribute("cy") = ext.attribute("cy").value();
        spPr.append_child("a:prstGeom").append_attribute("prst") = "ellipse";
        auto ln = spPr.append_child("a:ln");
        ln.append_attribute("w") = 19050;
        ln.append_child("a:solidFill").append_child("a:srgbClr").append_attribute("val") = "FF0000";
        anc.append_child("xdr:clientData");
    }
    TocarObjetos();
}

void Worksheet::ClearCircles() {
    // The root element itself stays, since CircleInvalid appends its anchors to it.
    auto& e = Extras();
    auto raiz = e.circulos.child("circulos");
    while (raiz.first_child()) raiz.remove_child(raiz.first_child());
    TocarObjetos();
}

}  // namespace tervoxa::hoja
