/*
 * Carries out the operations on a rectangular block of cells: addresses, values, formulas,
 * pasting, formatting, merging and hiding. Values and formulas are read from the cells parsed
 * beforehand when the sheet has them, and otherwise from the XML document; writes go to the
 * document. Format getters compare the cells and answer Null when they differ. Format setters
 * leave the existing style entry alone, derive a new one from it and point the cell there. The
 * font, fill and border views keep their own copy of the range and work through these same two
 * paths.
 */
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>

#include "office/sheet/esquema_xml.hpp"
#include "office/sheet/estado_de_hoja.hpp"
#include "office/sheet/estilos.hpp"
#include "office/sheet/falla.hpp"
#include "office/sheet/formatos.hpp"
#include "office/sheet/formula/formula.hpp"
#include "office/sheet/modelo.hpp"
#include "office/sheet/textos.hpp"

namespace tervoxa::hoja {

namespace {

bool EsUnaCelda(const Rect& r) { return r.fila1 == r.fila2 && r.col1 == r.col2; }

// The cells of a range that the views visit: every cell of a small range;
// for a large one (whole rows or columns) only the cells the sheet stores,
// plus the first cell so an empty range still has a value.
template <class F>
void ParaCadaCelda(Worksheet& h, const Rect& r, F&& f) {
    // The product is taken in 64 bits because that of a whole sheet does not fit in 32. A range of
    // 1000 rows by 100 columns still has each cell visited; one more row switches to the stored
    // cells. The callback returns false to end the walk early.
    long long n = static_cast<long long>(r.Filas()) * r.Columnas();
    if (n <= 100000) {
        for (long i = r.fila1; i <= r.fila2; ++i)
            for (long j = r.col1; j <= r.col2; ++j)
                if (!f(i, j)) return;
        return;
    }
    if (!f(r.fila1, r.col1)) return;
    auto& hh = h;
    for (long i = r.fila1; i <= r.fila2; ++i) {
        auto row = hh.Fila(i);
        if (!row) continue;
        for (auto c : row.children("c")) {
            std::string ref = c.attribute("r").as_string();
            auto rr = ParsearRango(ref);
            // Leaves out references that cannot be parsed, cells outside the range's columns, and
            // the first cell, which was already visited before the loop.
            if (!rr || !r.Contiene(rr->fila1, rr->col1) || (rr->fila1 == r.fila1 && rr->col1 == r.col1)) continue;
            if (!f(rr->fila1, rr->col1)) return;
        }
    }
}

// Same value over every cell, or Null.
template <class F>
Variant Comun(Worksheet& h, const Rect& r, F&& valor) {
    // The first value is kept and later ones are compared with it, and the walk ends at the first
    // difference. For cells that are bold, bold and plain, the third one ends it and the result is
    // Null.
    bool primero = true;
    Variant res;
    bool mixto = false;
    ParaCadaCelda(h, r, [&](long f, long c) {
        Variant v = valor(f, c);
        if (primero) {
            res = v;
            primero = false;
            return true;
        }
        // Type, integer, real and text must all agree, so the number 1, the text 1 and the logical
        // True count as different values.
        bool igual = v.Tipo() == res.Tipo() && v.Entero() == res.Entero() && v.Real() == res.Real() &&
                     v.Texto() == res.Texto();
        if (!igual) {
            mixto = true;
            return false;
        }
        return true;
    });
    return mixto ? Variant::Nulo() : res;
}

std::string SinIgual(std::string_view f) {
    if (!f.empty() && f[0] == '=') f.remove_prefix(1);
    return std::string(f);
}

std::string QuitarPrefijosXlfn(std::string s) {
    if (s.find("_xl") == std::string::npos) return s;
    // The combined prefix comes first, so _xlfn._xlws.SORT is reduced to SORT in one step. The
    // test above spares ordinary formulas these searches.
    for (std::string_view p : {"_xlfn._xlws.", "_xlfn.", "_xlws."}) {
        std::size_t i;
        while ((i = s.find(p)) != std::string::npos) s.erase(i, p.size());
    }
    return s;
}

// English ↔ Spanish function names for FormulaLocal.
const std::vector<std::pair<std::string_view, std::string_view>>& Funciones() {
    // TraducirFormula compares whole names in upper case, so entries have to be in upper case and
    // their order does not matter: COUNT cannot match the start of COUNTIFS. A name missing from
    // the table passes through untranslated.
    static const std::vector<std::pair<std::string_view, std::string_view>> t = {
        {"COUNTIFS", "CONTAR.SI.CONJUNTO"}, {"COUNTIF", "CONTAR.SI"}, {"COUNTA", "CONTARA"},
        {"COUNTBLANK", "CONTAR.BLANCO"}, {"COUNT", "CONTAR"}, {"SUMIFS", "SUMAR.SI.CONJUNTO"},
        {"SUMIF", "SUMAR.SI"}, {"SUMPRODUCT", "SUMAPRODUCTO"}, {"SUM", "SUMA"}, {"AVERAGEIF", "PROMEDIO.SI"},
        {"AVERAGE", "PROMEDIO"}, {"VLOOKUP", "BUSCARV"}, {"HLOOKUP", "BUSCARH"}, {"LOOKUP", "BUSCAR"},
        {"IFERROR", "SI.ERROR"}, {"IF", "SI"}, {"AND", "Y"}, {"OR", "O"}, {"NOT", "NO"},
        {"SUBTOTAL", "SUBTOTALES"}, {"STDEV", "DESVEST"}, {"ROUND", "REDONDEAR"}, {"TODAY", "HOY"},
        {"NOW", "AHORA"}, {"CONCATENATE", "CONCATENAR"}, {"LEFT", "IZQUIERDA"}, {"RIGHT", "DERECHA"},
        {"MID", "EXTRAE"}, {"LEN", "LARGO"}, {"UPPER", "MAYUSC"}, {"LOWER", "MINUSC"}, {"TRUE", "VERDADERO"},
        {"FALSE", "FALSO"}, {"INDEX", "INDICE"}, {"MATCH", "COINCIDIR"}, {"ABS", "ABS"}, {"INT", "ENTERO"},
        {"MAXA", "MAXA"}, {"MAX", "MAX"}, {"MIN", "MIN"}, {"TRIM", "ESPACIOS"}, {"YEAR", "AÑO"},
        {"MONTH", "MES"}, {"DAY", "DIA"}, {"DATE", "FECHA"},
    };
    return t;
}

// Rename function names (a name followed by "(" or a boolean constant) and
// swap the argument separator, outside strings and quoted sheet names.
std::string TraducirFormula(std::string_view s, bool aLocal) {
    // Goes through the text once and copies what it does not recognise. Toward the local form,
    // =SUM(A1,B1) becomes =SUMA(A1;B1); the other direction reverses both changes.
    std::string out;
    std::size_t i = 0;
    while (i < s.size()) {
        char c = s[i];
        if (c == '"' || c == '\'') {
            // Looks for the closing quote and steps over a doubled one, which stands for a quote
            // inside the text: in 'it''s' the pair is passed and the last quote ends the scan.
            // When the quote is not closed, the rest of the text is copied, with min keeping j
            // inside it.
            std::size_t j = i + 1;
            while (j < s.size() && !(s[j] == c && !(j + 1 < s.size() && s[j + 1] == c))) j += (s[j] == c ? 2 : 1);
            j = std::min(j + 1, s.size());
            out.append(s.substr(i, j - i));
            i = j;
            continue;
        }
        if (aLocal && c == ',') {
            out.push_back(';');
            ++i;
            continue;
        }
        if (!aLocal && c == ';') {
            out.push_back(',');
            ++i;
            continue;
        }
        if (std::isalpha(static_cast<unsigned char>(c)) || static_cast<unsigned char>(c) >= 0x80) {
            std::size_t j = i;
            // Dots and bytes from 0x80 up belong to a name, so CONTAR.SI and the UTF-8 form of AÑO
            // stay whole. A reference such as A1 is picked up here too, but comes out unchanged.
            while (j < s.size() && (std::isalnum(static_cast<unsigned char>(s[j])) || s[j] == '.' || s[j] == '_' ||
                                    static_cast<unsigned char>(s[j]) >= 0x80)) {
                ++j;
            }
            std::string tok(s.substr(i, j - i));
            std::string may = MayusculasSinCaso(tok);
            // The parenthesis keeps a defined name such as SUMA from being renamed when it stands
            // alone in a formula.
            bool funcion = j < s.size() && s[j] == '(';
            bool booleano = may == "TRUE" || may == "FALSE" || may == "VERDADERO" || may == "FALSO";
            if (funcion || booleano) {
                for (auto& [en, es] : Funciones()) {
                    if (may == (aLocal ? en : es)) {
                        tok = std::string(aLocal ? es : en);
                        break;
                    }
                }
            }
            out += tok;
            i = j;
            continue;
        }
        out.push_back(c);
        ++i;
    }
    return out;
}

// Double and Date are read as reals and the other types through the whole-number accessor, so text
// has to be handled before calling this.
double ComoNumero(const Variant& v) {
    switch (v.Tipo()) {
        case TipoVariant::Double:
        case TipoVariant::Date: return v.Real();
        default: return static_cast<double>(v.Entero());
    }
}

}  // namespace

// ---------------------------------------------------------------- Range basics
Range::Range(hoja::Worksheet& h, Rect rect) : hoja_(&h), rect_(rect) {}

std::string Range::Address(bool fa, bool ca, long estilo, bool externa, const Range* relativa) const {
    // The cell that relative references are counted from; without relativa it is row 1, column 1.
    long fb = relativa ? relativa->Row() : 1, cb = relativa ? relativa->Column() : 1;
    std::string d = Direccion(rect_, fa, ca, estilo, fb, cb);
    if (!externa) return d;
    return NombreDeHojaEnFormula(hoja_->Name(), hoja_->Parent().Name()) + "!" + d;
}

std::string Range::AddressLocal(bool fa, bool ca, long estilo, bool externa, const Range* relativa) const {
    std::string d = Address(fa, ca, estilo, externa, relativa);
    if (estilo != xlR1C1) return d;
    // R1C1 in the Spanish interface is F1C1 (fila, columna).
    std::string r;
    // What stands between brackets is copied as it is, and an R outside them becomes F, while C
    // serves both languages: R[2]C[1] turns into F[2]C[1].
    bool enCorchete = false;
    for (char c : d) {
        if (c == '[') enCorchete = true;
        if (c == ']') enCorchete = false;
        r.push_back(!enCorchete && c == 'R' ? 'F' : c);
    }
    return r;
}

long Range::Count() const { return static_cast<long>(static_cast<long long>(rect_.Filas()) * rect_.Columnas()); }

Range Range::Cells(long f, long c) const {
    // Indices start at 1 and count from the top-left cell, and they may leave the range as long as
    // they stay on the sheet. For B2:C3, Cells(1, 1) is B2, Cells(5, 1) is B6 and Cells(0, 1) is
    // B1.
    long ff = rect_.fila1 + f - 1, cc = rect_.col1 + c - 1;
    if (ff < 1 || ff > kMaxFilas || cc < 1 || cc > kMaxColumnas) Falla(err::DefinidoPorAplicacion, "Celda fuera de la hoja.");
    return Range(*hoja_, Rect{ff, cc, ff, cc});
}

Range Range::Offset(long df, long dc) const {
    Rect r{rect_.fila1 + df, rect_.col1 + dc, rect_.fila2 + df, rect_.col2 + dc};
    // The size does not change, so testing the first corner against 1 and the last against the
    // sheet's limits covers the whole block.
    if (r.fila1 < 1 || r.col1 < 1 || r.fila2 > kMaxFilas || r.col2 > kMaxColumnas) {
        Falla(err::DefinidoPorAplicacion, "Error definido por la aplicación o el objeto: desplazamiento fuera de la hoja.");
    }
    return Range(*hoja_, r);
}

Range Range::Resize(long f, long c) const {
    // The top-left corner stays where it is: B2:C3 resized to 1 row and 4 columns is B2:E2. Sizes
    // below 1 are refused, since they would put the end before the start.
    if (f < 1 || c < 1 || rect_.fila1 + f - 1 > kMaxFilas || rect_.col1 + c - 1 > kMaxColumnas) {
        Falla(err::DefinidoPorAplicacion, "Tamaño de rango no válido.");
    }
    return Range(*hoja_, Rect{rect_.fila1, rect_.col1, rect_.fila1 + f - 1, rect_.col1 + c - 1});
}

Range Range::EntireRow() const { return Range(*hoja_, Rect{rect_.fila1, 1, rect_.fila2, kMaxColumnas}); }
Range Range::EntireColumn() const { return Range(*hoja_, Rect{1, rect_.col1, kMaxFilas, rect_.col2}); }

void Range::Select() const {
    // The sheets are compared by address, so the range has to belong to the very sheet object that
    // is active. The top-left cell of the range becomes the active cell.
    if (&hoja_->Aplicacion().ActiveSheet() != hoja_) {
        Falla(err::DefinidoPorAplicacion, "Error en el método Select de la clase Range: la hoja no está activa.");
    }
    hoja_->Seleccionar(rect_, rect_.fila1, rect_.col1);
}

void Range::Activate() const {
    if (&hoja_->Aplicacion().ActiveSheet() != hoja_) {
        Falla(err::DefinidoPorAplicacion, "Error en el método Activate de la clase Range: la hoja no está activa.");
    }
    // Activating a cell inside the selection keeps the selection.
    if (EsUnaCelda(rect_) && hoja_->Seleccion().Contiene(rect_.fila1, rect_.col1)) {
        // With A1:C3 selected, activating B2 moves just the active cell. Activating D5, or a block
        // of several cells, replaces the selection.
        hoja_->Seleccionar(hoja_->Seleccion(), rect_.fila1, rect_.col1);
    } else {
        hoja_->Seleccionar(rect_, rect_.fila1, rect_.col1);
    }
}

// ---------------------------------------------------------------- values
namespace {
// What a cell's value is made of, read in one pass over its attributes and
// children.
struct PartesDeCelda {
    // Parts that the cell lacks stay as empty pugixml handles, which read as an empty text or
    // zero, so they can be used without testing. Of repeated f or v children the first one counts.
    pugi::xml_attribute s, t;
    pugi::xml_node f, v;
    explicit PartesDeCelda(pugi::xml_node c) {
        for (auto a = c.first_attribute(); a; a = a.next_attribute()) {
            const char* n = a.name();
            // Accepts names of exactly one letter, after which comparing a single character is
            // enough.
            if (n[0] && !n[1]) {
                if (n[0] == 's') s = a;
                else if (n[0] == 't') t = a;
            }
        }
        for (auto h = c.first_child(); h; h = h.next_sibling()) {
            const char* n = h.name();
            if (n[0] && !n[1]) {
                if (n[0] == 'f' && !f) f = h;
                else if (n[0] == 'v' && !v) v = h;
            }
        }
    }
};

// What a cell stores besides its formula.
struct Guardado {
    // v and enLinea borrow their text from the document, from the cells parsed beforehand or from
    // a string of the caller. A Guardado must therefore be used before any of these changes or
    // goes away.
    TipoDeCelda tipo = TipoDeCelda::Numero;
    const char* v = nullptr;   // the <v> text; null without <v>
    long entero = 0;           // <v> as an integer: a shared string's index, a logical
    std::string_view enLinea;  // an inline string's text
};

// enLinea is a buffer owned by the caller. Inline text may have to be joined from several runs,
// and the result only views the buffer, which must therefore outlive it.
Guardado GuardadoDe(pugi::xml_node c, const PartesDeCelda& p, std::string& enLinea) {
    Guardado g;
    g.tipo = TipoDeCeldaDe(p.t.as_string());
    if (p.v) g.v = p.v.text().get();
    if (g.tipo == TipoDeCelda::Compartido) {
        // An absent or empty v gives -1 and not 0, because 0 is the index of a real shared string.
        g.entero = p.v.text().as_int(-1);
    } else if (g.tipo == TipoDeCelda::Logico) {
        g.entero = p.v.text().as_int();
    } else if (g.tipo == TipoDeCelda::EnLinea) {
        // Inline text is held either in one t child or in a series of formatted runs. Joining both
        // forms yields the plain text without the formatting of the runs.
        auto is = c.child("is");
        enLinea = is.child("t").text().get();
        for (auto r : is.children("r")) enLinea += r.child("t").text().get();
        g.enLinea = enLinea;
    }
    return g;
}

// The counterpart for cells parsed beforehand needs no buffer, because the text belongs to l; the
// result must not outlive it.
Guardado GuardadoDe(const CeldasLeidas& l, const CeldasLeidas::Celda& c) {
    Guardado g;
    g.tipo = c.tipo;
    if (c.valor != CeldasLeidas::kNada) g.v = l.Texto(c.valor);
    if (c.tipo == TipoDeCelda::EnLinea) g.enLinea = g.v;
    g.entero = c.entero;
    return g;
}

// A number becomes a Date only when xf is not 0 and that style has a date format, so 45000 in such
// a cell comes back as a Date of 45000. Passing 0 for xf gives the plain number.
Variant ValorGuardado(Worksheet& h, const Guardado& g, long xf) {
    if (g.tipo == TipoDeCelda::Compartido) {
        if (!g.v) return Variant();
        return Variant(h.Parent().TextoCompartido(g.entero));
    }
    // Inline text is handled before v is tested, since such a cell keeps its text in is and may
    // have no v at all.
    if (g.tipo == TipoDeCelda::EnLinea) return Variant(std::string(g.enLinea));
    if (!g.v) return Variant();
    switch (g.tipo) {
        case TipoDeCelda::Texto: return Variant(std::string(g.v));
        case TipoDeCelda::Logico: return Variant(g.entero != 0);
        case TipoDeCelda::Error: return Variant::ValorError(CodigoDeError(g.v));
        default: break;
    }
    double d = LeerNumero(g.v);
    if (xf && h.Parent().Estilo().EsFecha(xf)) return Variant::Fecha(d);
    return Variant(d);
}

// A formula cell's value from the engine; nullopt leaves it to the stored one.
std::optional<Variant> Computado(Worksheet& h, long f, long col, const std::optional<std::string>& texto, long xf) {
    if (!texto) return std::nullopt;
    auto v = h.Parent().Calcular(h, f, col, *texto);
    // A numeric result under a date style becomes a Date, as ValorGuardado does with stored
    // numbers, so a cell gives the same kind of value whether it was computed or read.
    if (v && v->EsNumero() && xf && h.Parent().Estilo().EsFecha(xf)) return Variant::Fecha(ComoNumero(*v));
    return v;
}

// calcular is false when the caller has already asked the engine, so that the formula is not
// computed a second time.
Variant ValorDelDocumento(Worksheet& h, long f, long col, bool calcular) {
    auto c = h.Celda(f, col);
    if (!c) return Variant();
    PartesDeCelda partes(c);
    long xf = partes.s.as_int();
    if (calcular && partes.f) {
        if (auto v = Computado(h, f, col, h.TextoFormula(c, f, col), xf)) return *v;
    }
    std::string enLinea;
    return ValorGuardado(h, GuardadoDe(c, partes, enLinea), xf);
}

// A formula is computed first, and the stored value serves when the engine gives none. A cell that
// does not exist reads as Empty.
Variant ValorDeCelda(Worksheet& h, long f, long col) {
    const auto* l = h.Leidas();
    if (!l) return ValorDelDocumento(h, f, col, true);
    const auto* c = l->Buscar(f, col);
    if (!c) return Variant();
    if (c->formula != CeldasLeidas::kNada) {
        if (auto v = Computado(h, f, col, l->Formula(*c, f, col), c->xf)) return *v;
        // Computing may have needed the document, which drops the cells read.
        if (h.Leidas() != l) return ValorDelDocumento(h, f, col, false);
    }
    return ValorGuardado(h, GuardadoDe(*l, *c), c->xf);
}

// Empties the cell but leaves the element and its s attribute, so the format survives. The type
// has to go as well: a leftover t would make the next v be read as something else, for example a
// number as a shared string index. The test for f comes before the removal because afterwards
// nothing would show that a formula was lost.
void LimpiarContenido(Worksheet& h, pugi::xml_node c) {
    if (c.child("f")) h.Parent().MarcarFormulasEscritas();
    c.remove_child("f");
    c.remove_child("v");
    c.remove_child("is");
    c.remove_attribute("t");
}

// The formula as the application stores it (English names in upper case,
// no "_xlfn."); a text it would refuse throws 1004 and changes nothing.
std::string Normalizar(std::string_view textoA1) {
    // NormalizaA1 is given the text with an equals sign, while f stores it without one, so the
    // sign is added before the call and taken off after it.
    return SinIgual(formula::NormalizaA1("=" + std::string(textoA1)));
}

// Normalises first, so a refused formula leaves the cell as it was. Desagrupar is called while the
// cell still has its old formula, and clearing follows. No v is written, so a later read finds a
// value only if the engine computes one.
void PonerFormulaEn(Worksheet& h, long f, long col, std::string_view textoA1) {
    std::string texto = Normalizar(textoA1);
    auto c = h.CrearCelda(f, col);
    h.Desagrupar(c);
    LimpiarContenido(h, c);
    c.prepend_child("f").text().set(texto.c_str());
    h.Parent().MarcarCambiado();
    h.Parent().MarcarFormulasEscritas();
}

// The content decides how a text is stored: one that starts with an equals sign goes in as a
// formula, one that TextoANumero can read goes in as a number, and the rest as inline text.
void PonerValorEn(Worksheet& h, long f, long col, const Variant& v) {
    if (v.EsTexto() && !v.Texto().empty() && v.Texto()[0] == '=') {
        PonerFormulaEn(h, f, col, QuitarPrefijosXlfn(SinIgual(v.Texto())));
        return;
    }
    // An empty value clears a cell that exists but does not create one, so emptying a blank area
    // adds no elements to the document.
    if (v.EsVacio() || (v.EsTexto() && v.Texto().empty())) {
        if (auto c = h.Celda(f, col)) {
            h.Desagrupar(c);
            LimpiarContenido(h, c);
        }
        h.Parent().MarcarCambiado();
        return;
    }
    // Null is refused before the cell is created, so nothing has changed when the error is raised.
    if (v.EsNulo()) Falla(err::UsoNoValidoDeNull, "Uso no válido de Null.");
    auto c = h.CrearCelda(f, col);
    h.Desagrupar(c);
    LimpiarContenido(h, c);
    switch (v.Tipo()) {
        case TipoVariant::Boolean:
            c.append_attribute("t") = "b";
            c.append_child("v").text().set(v.Booleano() ? "1" : "0");
            break;
        case TipoVariant::Error:
            c.append_attribute("t") = "e";
            c.append_child("v").text().set(TextoDeError(static_cast<long>(v.Entero())).c_str());
            break;
        case TipoVariant::String: {
            if (auto n = TextoANumero(v.Texto())) {
                c.append_child("v").text().set(NumeroATexto(*n).c_str());
            } else {
                c.append_attribute("t") = "inlineStr";
                auto t = c.append_child("is").append_child("t");
                // Without this attribute a reader may drop blanks at the ends of the text. front
                // and back can be called here because empty text has already returned above.
                if (v.Texto().front() == ' ' || v.Texto().back() == ' ') t.append_attribute("xml:space") = "preserve";
                t.text().set(v.Texto().c_str());
            }
            break;
        }
        default: {
            double d = ComoNumero(v);
            char buf[40];
            // Seventeen significant digits restore a double exactly: 0.1 is written as
            // 0.10000000000000001. A Date arrives here as well and is stored as its serial number.
            std::snprintf(buf, sizeof buf, "%.17g", d);
            c.append_child("v").text().set(buf);
        }
    }
    h.Parent().MarcarCambiado();
}

std::string TextoDeConstante(const Variant& v) {
    switch (v.Tipo()) {
        case TipoVariant::Empty: return "";
        case TipoVariant::String: return v.Texto();
        case TipoVariant::Boolean: return v.Booleano() ? "TRUE" : "FALSE";
        case TipoVariant::Error: return TextoDeError(static_cast<long>(v.Entero()));
        default: return NumeroATexto(ComoNumero(v));
    }
}
}  // namespace

// Reads the top-left cell alone, so B2:C3 gives the value of B2; Valores reads the whole block.
Variant Range::Value() const { return ValorDeCelda(*hoja_, rect_.fila1, rect_.col1); }

// nullopt means that the cell has a formula and its value must be worked out elsewhere, while a
// cell that does not exist gives an Empty value. The engine is not called here.
std::optional<Variant> Worksheet::ValorSinFormula(long f, long col) {
    if (const auto* l = Leidas()) {
        const auto* c = l->Buscar(f, col);
        if (!c) return Variant();
        if (c->formula != CeldasLeidas::kNada) return std::nullopt;
        return ValorGuardado(*this, GuardadoDe(*l, *c), c->xf);
    }
    auto c = Celda(f, col);
    if (!c) return Variant();
    PartesDeCelda partes(c);
    if (partes.f) return std::nullopt;
    std::string enLinea;
    return ValorGuardado(*this, GuardadoDe(c, partes, enLinea), partes.s.as_int());
}

// Through ParaCadaCelda, a whole column receives the value in its first cell and in the cells it
// already stores, not in each of its rows.
void Range::Value(const Variant& v) const {
    ParaCadaCelda(*hoja_, rect_, [&](long f, long c) {
        PonerValorEn(*hoja_, f, c, v);
        return true;
    });
}

std::vector<std::vector<Variant>> Range::Valores() const {
    std::vector<std::vector<Variant>> r;
    // One million cells still pass; anything larger is refused before a cell is read. The result
    // is a vector of rows with indices from zero wherever the range stands: for B2:C3, r[0][1] is
    // C2.
    if (Count() > 1000000) Falla(err::DefinidoPorAplicacion, "El rango es demasiado grande para leer sus valores.");
    for (long f = rect_.fila1; f <= rect_.fila2; ++f) {
        r.emplace_back();
        for (long c = rect_.col1; c <= rect_.col2; ++c) r.back().push_back(ValorDeCelda(*hoja_, f, c));
    }
    return r;
}

// Gives the formula of the top-left cell with its equals sign, or the constant as text when there
// is no formula. A cell that does not exist gives an empty text and not Empty.
Variant Range::Formula() const {
    const long f = rect_.fila1, col = rect_.col1;
    std::optional<std::string> t;
    Guardado g;
    std::string enLinea;
    if (const auto* l = hoja_->Leidas()) {
        const auto* c = l->Buscar(f, col);
        if (!c) return Variant("");
        if (c->formula != CeldasLeidas::kNada) {
            // The common case, a formula of its own without prefixes, in one copy.
            const char* propia = l->Texto(c->formula);
            // A cell that shares another cell's formula may have an empty f, so an empty text goes
            // on to l->Formula, which also receives the position of the cell. A text with a prefix
            // goes the long way too, since the prefix has to be removed.
            if (*propia && !std::strstr(propia, "_xl")) {
                std::string texto(1, '=');
                texto += propia;
                return Variant(std::move(texto));
            }
        }
        t = l->Formula(*c, f, col);
        if (!t) {
            g = GuardadoDe(*l, *c);
            // A number written as the application writes it needs no round trip.
            if (g.tipo == TipoDeCelda::Numero && g.v && TextoCanonico(g.v)) return Variant(std::string(g.v));
        }
    } else {
        auto c = hoja_->Celda(f, col);
        if (!c) return Variant("");
        PartesDeCelda partes(c);
        if (partes.f) t = hoja_->TextoFormula(c, f, col);
        if (!t) g = GuardadoDe(c, partes, enLinea);
    }
    if (t) {
        std::string texto = QuitarPrefijosXlfn(std::move(*t));
        texto.insert(texto.begin(), '=');
        return Variant(std::move(texto));
    }
    // Style 0 skips the date test, because a date constant is given here as its serial number
    // either way.
    return Variant(TextoDeConstante(ValorGuardado(*hoja_, g, 0)));
}

void Range::Formula(std::string_view f) const {
    // Each cell of a range gets the formula as if filled from the first.
    std::string texto(f);
    // The shift is counted from the top-left cell: =A1*2 put on B1:B3 gives =A1*2, =A2*2 and
    // =A3*2. A text without an equals sign is stored as the same constant in the cells visited.
    ParaCadaCelda(*hoja_, rect_, [&](long fi, long co) {
        if (!texto.empty() && texto[0] == '=') {
            PonerFormulaEn(*hoja_, fi, co,
                           QuitarPrefijosXlfn(DesplazarFormula(SinIgual(texto), fi - rect_.fila1, co - rect_.col1)));
        } else {
            PonerValorEn(*hoja_, fi, co, Variant(texto));
        }
        return true;
    });
}

Variant Range::FormulaLocal() const {
    Variant f = Formula();
    auto c = hoja_->Celda(rect_.fila1, rect_.col1);
    // Constants are returned as Formula gives them. The check on f also keeps a text constant that
    // happens to start with an equals sign from being translated.
    if (!c || !c.child("f") || !f.EsTexto()) return f;
    try {
        return Variant(formula::ALocal(f.Texto()));
    } catch (const ErrorDeEjecucion&) {
        return Variant(TraducirFormula(f.Texto(), true));
    }
}

void Range::FormulaLocal(std::string_view f) const {
    if (f.empty() || f[0] != '=') {
        Formula(f);
        return;
    }
    // The text is first brought to the English form, so that Formula can do the shifting and
    // storing for both languages. The word-by-word translation steps in when the formula module
    // rejects the text.
    std::string a1;
    try {
        a1 = formula::DesdeLocal(f);
    } catch (const ErrorDeEjecucion&) {
        a1 = TraducirFormula(f, false);
    }
    Formula(a1);
}

Variant Range::FormulaR1C1() const {
    Variant f = Formula();
    auto c = hoja_->Celda(rect_.fila1, rect_.col1);
    if (!c || !c.child("f") || !f.EsTexto()) return f;
    try {
        // The position is needed because relative references are written as distances from this
        // cell: =A1 read in B2 becomes =R[-1]C[-1].
        return Variant(formula::AR1C1(f.Texto(), static_cast<int>(rect_.fila1), static_cast<int>(rect_.col1)));
    } catch (const ErrorDeEjecucion&) {
        return Variant(FormulaAR1C1(f.Texto(), rect_.fila1, rect_.col1));
    }
}

void Range::FormulaR1C1(std::string_view f) const {
    std::string texto(f);
    // The text is converted again for each cell, which takes the place of the shifting that
    // Formula does: =RC[-1] put on B1:B2 refers to A1 in the first cell and to A2 in the second.
    ParaCadaCelda(*hoja_, rect_, [&](long fi, long co) {
        if (!texto.empty() && texto[0] == '=') {
            PonerFormulaEn(*hoja_, fi, co,
                           SinIgual(formula::DesdeR1C1(texto, static_cast<int>(fi), static_cast<int>(co))));
        } else {
            PonerValorEn(*hoja_, fi, co, Variant(texto));
        }
        return true;
    });
}

// Null tells that some of the cells visited have a formula and others do not; a cell that does not
// exist counts as having none.
Variant Range::HasFormula() const {
    return Comun(*hoja_, rect_, [&](long f, long c) {
        auto x = hoja_->Celda(f, c);
        return Variant(static_cast<bool>(x && x.child("f")));
    });
}

ErrorDeCelda Range::Errors(long indice) const {
    if (indice < 1 || indice > 9) Falla(err::SubindiceFueraDeRango, "El subíndice está fuera del intervalo.");
    ErrorDeCelda e;
    // The other accepted indices leave valor at its default.
    if (indice == xlEvaluateToError) e.valor = Value().EsError();
    return e;
}

void Range::ClearContents() const {
    ParaCadaCelda(*hoja_, rect_, [&](long f, long c) {
        if (auto x = hoja_->Celda(f, c)) {
            hoja_->Desagrupar(x);
            LimpiarContenido(*hoja_, x);
        }
        return true;
    });
    hoja_->Parent().MarcarCambiado();
}

void Range::Clear() const {
    if (hoja_->ProtectContents()) {
        Variant l = Locked();
        // Locked has to come back as False to go on: Null, which stands for a mix, is refused like
        // True. The test comes before any content is removed.
        if (l.EsNulo() || l.Booleano()) {
            Falla(err::DefinidoPorAplicacion, "La celda o el gráfico que intenta cambiar están en una hoja protegida.");
        }
    }
    ClearContents();
    for (long f = rect_.fila1; f <= rect_.fila2; ++f) {
        auto fila = hoja_->Fila(f);
        if (!fila) continue;
        // Only stored cells can have a style attribute to remove, so absent rows are skipped.
        // Without s a cell falls back to style 0.
        for (auto x : fila.children("c")) {
            auto r = ParsearRango(x.attribute("r").as_string());
            if (r && r->col1 >= rect_.col1 && r->col1 <= rect_.col2) x.remove_attribute("s");
        }
    }
    MarcarObjetosCambiados(hoja_->Parent());
}

void Range::Copy() const { hoja_->Aplicacion().PonerPortapapeles(*this); }

void Range::PasteSpecial(long pegar, long operacion, bool saltarBlancos, bool transponer) const {
    auto& app = hoja_->Aplicacion();
    const Range* origen = app.Portapapeles();
    if (!origen) Falla(err::DefinidoPorAplicacion, "Error en el método PasteSpecial de la clase Range: no hay nada copiado.");
    if (operacion != xlNone) Falla(err::DefinidoPorAplicacion, "Operación de pegado no admitida.");
    if (pegar != xlPasteAll && pegar != xlPasteValues && pegar != xlPasteFormulas && pegar != xlPasteFormats) {
        Falla(err::DefinidoPorAplicacion, "Tipo de pegado no admitido.");
    }
    const Rect o = origen->Area();
    auto& hs = origen->Worksheet();
    // A style index has meaning only within the style table of its own workbook, so formats are
    // carried over only when source and destination share it.
    bool mismoLibro = &hs.Parent() == &hoja_->Parent();
    // Only the top-left cell of this range matters as the target; the size comes from the copied
    // area. A source of 2 rows by 3 columns fills 3 rows by 2 columns when transposed.
    long filas = transponer ? o.Columnas() : o.Filas();
    long cols = transponer ? o.Filas() : o.Columnas();
    if (rect_.fila1 + filas - 1 > kMaxFilas || rect_.col1 + cols - 1 > kMaxColumnas) {
        Falla(err::DefinidoPorAplicacion, "El área de pegado no cabe en la hoja.");
    }
    // Read everything first: source and destination may overlap.
    struct Item {
        long f, c;
        std::optional<std::string> formula;
        Variant valor;
        long xf;
    };
    std::vector<Item> items;
    for (long i = 0; i < o.Filas(); ++i) {
        for (long j = 0; j < o.Columnas(); ++j) {
            long sf = o.fila1 + i, sc = o.col1 + j;
            // Transposing swaps the two distances, so the source cell in the first row and third
            // column lands in the third row and first column.
            long df = rect_.fila1 + (transponer ? j : i), dc = rect_.col1 + (transponer ? i : j);
            Item it{df, dc, std::nullopt, Variant(), hs.XfDe(sf, sc)};
            if (auto x = hs.Celda(sf, sc)) {
                // For xlPasteValues a formula cell goes to the other branch, where ValorDeCelda
                // gives its result. In the other modes the formula is moved by the distance
                // between the two cells: =A1 pasted one row further down becomes =A2.
                if (auto t = hs.TextoFormula(x, sf, sc); t && pegar != xlPasteValues) {
                    it.formula = DesplazarFormula(*t, df - sf, dc - sc);
                } else {
                    it.valor = ValorDeCelda(hs, sf, sc);
                }
            }
            items.push_back(std::move(it));
        }
    }
    for (auto& it : items) {
        bool vacio = !it.formula && it.valor.EsVacio();
        // A skipped blank leaves both the content and the format of the destination cell as they
        // were.
        if (saltarBlancos && vacio) continue;
        if (pegar != xlPasteFormats) {
            // A date is passed on as its serial number; whether it shows as a date then depends on
            // the style of the destination cell.
            if (it.formula) PonerFormulaEn(*hoja_, it.f, it.c, *it.formula);
            else PonerValorEn(*hoja_, it.f, it.c, it.valor.EsFecha() ? Variant(it.valor.Real()) : it.valor);
        }
        if ((pegar == xlPasteAll || pegar == xlPasteFormats) && mismoLibro) {
            auto x = hoja_->CrearCelda(it.f, it.c);
            // Style 0 is what a cell without s has, so the attribute is removed instead of being
            // written as 0.
            if (it.xf) PonerAtributo(x, "s", it.xf);
            else x.remove_attribute("s");
        }
    }
    if (&app.ActiveSheet() == hoja_) {
        hoja_->Seleccionar(Rect{rect_.fila1, rect_.col1, rect_.fila1 + filas - 1, rect_.col1 + cols - 1}, rect_.fila1,
                           rect_.col1);
    }
    hoja_->Parent().MarcarCambiado();
}

// ---------------------------------------------------------------- formats
namespace {
// Give every cell of the range a new style made from its current one.
void CambiarEstilo(Worksheet& h, const Rect& r, const std::function<long(Workbook::Estilos&, long)>& nuevo) {
    std::map<long, long> hechos;  // old xf → new xf, so equal cells share one
    auto& est = h.Parent().Estilo();
    ParaCadaCelda(h, r, [&](long f, long c) {
        long viejo = h.XfDe(f, c);
        auto it = hechos.find(viejo);
        // Calls nuevo the first time a style is met and takes the result from the map afterwards.
        // If all the cells have style 3, one new style is made and shared by them.
        long n = it != hechos.end() ? it->second : (hechos[viejo] = nuevo(est, viejo));
        // Cells that do not exist yet are created, since the format is recorded in the cell's own
        // s attribute.
        auto x = h.CrearCelda(f, c);
        PonerAtributo(x, "s", n);
        return true;
    });
    h.Parent().MarcarCambiado();
}

// A missing or unknown name gives xlGeneral, the default of the format. The other values have to
// agree with TextoHorizontal, which maps them back.
long HorizontalDe(std::string_view h) {
    if (h == "left") return xlLeft;
    if (h == "center") return xlCenter;
    if (h == "right") return xlRight;
    if (h == "fill") return 5;
    if (h == "justify") return -4130;
    if (h == "centerContinuous") return xlCenterAcrossSelection;
    if (h == "distributed") return -4117;
    return xlGeneral;
}
const char* TextoHorizontal(long v) {
    switch (v) {
        case xlLeft: return "left";
        case xlCenter: return "center";
        case xlRight: return "right";
        case 5: return "fill";
        case -4130: return "justify";
        case xlCenterAcrossSelection: return "centerContinuous";
        case -4117: return "distributed";
        case xlGeneral: return "general";
        // HorizontalAlignment calls this before it touches a style, so a wrong value is refused
        // with the cells unchanged.
        default: Falla(err::DefinidoPorAplicacion, "Valor de alineación no válido.");
    }
}
pugi::xml_node Alineacion(pugi::xml_node xf) {
    if (auto a = xf.child("alignment")) return a;
    // The schema wants alignment ahead of protection inside an xf, so a new one goes to the front.
    return xf.prepend_child("alignment");
}
}  // namespace

Variant Range::NumberFormat() const {
    auto& est = hoja_->Parent().Estilo();
    return Comun(*hoja_, rect_, [&](long f, long c) { return Variant(est.FormatoDe(hoja_->XfDe(f, c))); });
}

void Range::NumberFormat(std::string_view codigo) const {
    std::string cod(codigo);
    CambiarEstilo(*hoja_, rect_, [&](Workbook::Estilos& e, long xf) {
        long id = e.IdDeFormato(cod);
        return e.NuevoXf(xf, [id](pugi::xml_node n) {
            PonerAtributo(n, "numFmtId", std::to_string(id).c_str());
            // The apply flag goes with the id: it tells readers to use the number format of this
            // entry instead of the one from its named cell style.
            PonerAtributo(n, "applyNumberFormat", "1");
        });
    });
}

Variant Range::Style() const {
    auto& est = hoja_->Parent().Estilo();
    return Comun(*hoja_, rect_, [&](long f, long c) { return Variant(est.NombreDeEstilo(hoja_->XfDe(f, c))); });
}

Variant Range::HorizontalAlignment() const {
    auto& est = hoja_->Parent().Estilo();
    return Comun(*hoja_, rect_, [&](long f, long c) {
        return Variant(HorizontalDe(est.Xf(hoja_->XfDe(f, c)).child("alignment").attribute("horizontal").as_string()));
    });
}

void Range::HorizontalAlignment(long v) const {
    const char* t = TextoHorizontal(v);
    CambiarEstilo(*hoja_, rect_, [&](Workbook::Estilos& e, long xf) {
        return e.NuevoXf(xf, [t](pugi::xml_node n) {
            PonerAtributo(Alineacion(n), "horizontal", t);
            PonerAtributo(n, "applyAlignment", "1");
        });
    });
}

Variant Range::VerticalAlignment() const {
    auto& est = hoja_->Parent().Estilo();
    return Comun(*hoja_, rect_, [&](long f, long c) {
        std::string_view v = est.Xf(hoja_->XfDe(f, c)).child("alignment").attribute("vertical").as_string();
        // Bottom is the default of the format, and it also answers for names not listed below.
        long r = xlBottom;
        if (v == "top") r = xlTop;
        else if (v == "center") r = xlCenter;
        else if (v == "justify") r = -4130;
        else if (v == "distributed") r = -4117;
        return Variant(r);
    });
}

Variant Range::WrapText() const {
    auto& est = hoja_->Parent().Estilo();
    return Comun(*hoja_, rect_, [&](long f, long c) {
        return Variant(est.Xf(hoja_->XfDe(f, c)).child("alignment").attribute("wrapText").as_bool(false));
    });
}

void Range::WrapText(bool v) const {
    CambiarEstilo(*hoja_, rect_, [&](Workbook::Estilos& e, long xf) {
        return e.NuevoXf(xf, [v](pugi::xml_node n) {
            PonerAtributo(Alineacion(n), "wrapText", v ? "1" : "0");
            PonerAtributo(n, "applyAlignment", "1");
        });
    });
}

Variant Range::MergeCells() const {
    auto raiz = hoja_->Xml().document_element();
    bool todo = false, parte = false;
    for (auto m : raiz.child("mergeCells").children("mergeCell")) {
        auto r = ParsearRango(m.attribute("ref").as_string());
        if (!r || !r->Interseca(rect_)) continue;
        if (r->fila1 <= rect_.fila1 && r->col1 <= rect_.col1 && r->fila2 >= rect_.fila2 && r->col2 >= rect_.col2) todo = true;
        else parte = true;
    }
    if (parte) return Variant::Nulo();
    return Variant(todo);
}

void Range::MergeCells(bool v) const {
    auto raiz = hoja_->Xml().document_element();
    auto mc = raiz.child("mergeCells");
    // Drop merged areas that overlap the range; merging then adds the range.
    for (auto m = mc.child("mergeCell"); m;) {
        // The following node is fetched before this one may be removed, because a removed node no
        // longer leads to it.
        auto sig = m.next_sibling("mergeCell");
        auto r = ParsearRango(m.attribute("ref").as_string());
        if (r && r->Interseca(rect_)) mc.remove_child(m);
        m = sig;
    }
    // A single cell cannot form a merged area, so for one cell the call just undoes the merge it
    // belongs to.
    if (v && !EsUnaCelda(rect_)) {
        if (!mc) mc = HijoEnOrden(raiz, "mergeCells", OrdenHoja());
        mc.append_child("mergeCell").append_attribute("ref") = Direccion(rect_, false, false).c_str();
    }
    // The count attribute has to follow the number of areas left. When none is left the element
    // goes too, since the schema requires at least one mergeCell inside it.
    if (mc) {
        long n = 0;
        for (auto m : mc.children("mergeCell")) {
            (void)m;
            ++n;
        }
        if (n == 0) raiz.remove_child(mc);
        else PonerAtributo(mc, "count", std::to_string(n).c_str());
    }
    hoja_->Parent().MarcarCambiado();
}

Variant Range::Hidden() const {
    auto raiz = hoja_->Xml().document_element();
    bool columnas = rect_.fila1 == 1 && rect_.fila2 == kMaxFilas;
    bool filas = rect_.col1 == 1 && rect_.col2 == kMaxColumnas;
    if (!columnas && !filas) Falla(err::DefinidoPorAplicacion, "Hidden se aplica a filas o columnas completas.");
    std::optional<bool> res;
    // Keeps the first state seen and returns false when a later one differs, which the loops below
    // turn into Null.
    auto ver = [&](bool oculto) {
        if (!res) res = oculto;
        else if (*res != oculto) return false;
        return true;
    };
    if (columnas) {
        for (long c = rect_.col1; c <= rect_.col2 && c <= rect_.col1 + 20000; ++c) {
            bool oc = false;
            // A column that no span covers leaves oc false and so counts as visible.
            for (auto col : raiz.child("cols").children("col")) {
                if (c >= col.attribute("min").as_int() && c <= col.attribute("max").as_int()) oc = col.attribute("hidden").as_bool();
            }
            if (!ver(oc)) return Variant::Nulo();
        }
    } else {
        // At most 100,001 rows are looked at, which bounds the work for very tall ranges. A row
        // without an element counts as visible.
        for (long f = rect_.fila1; f <= rect_.fila2 && f <= rect_.fila1 + 100000; ++f) {
            auto row = hoja_->Fila(f);
            if (!ver(row && row.attribute("hidden").as_bool())) return Variant::Nulo();
        }
    }
    return Variant(res.value_or(false));
}

void Range::Hidden(bool v) const {
    auto raiz = hoja_->Xml().document_element();
    bool columnas = rect_.fila1 == 1 && rect_.fila2 == kMaxFilas;
    bool filas = rect_.col1 == 1 && rect_.col2 == kMaxColumnas;
    if (!columnas && !filas) Falla(err::DefinidoPorAplicacion, "Hidden se aplica a filas o columnas completas.");
    if (filas) {
        for (long f = rect_.fila1; f <= rect_.fila2; ++f) {
            // Hiding needs a row element to carry the flag and creates it. Showing looks only at
            // existing rows, because a row without an element is already visible.
            auto row = v ? hoja_->CrearFila(f) : hoja_->Fila(f);
            if (!row) continue;
            if (v) PonerAtributo(row, "hidden", "1");
            else row.remove_attribute("hidden");
        }
    } else {
        auto cols = HijoEnOrden(raiz, "cols", OrdenHoja());
        // Split <col> spans at the range's edges, then mark the ones inside.
        for (auto col = cols.child("col"); col; col = col.next_sibling("col")) {
            long mn = col.attribute("min").as_int(), mx = col.attribute("max").as_int();
            // One cut falls just before the range and the other at its last column. For columns 3
            // to 4 inside a span 1 to 6, the cut at 2 leaves 1 to 2 and 3 to 6; the outer loop
            // then reaches 3 to 6 and cuts it at 4, which leaves 3 to 4 and 5 to 6. Lowering mx
            // keeps the second cut from being applied to the shortened span.
            for (long corte : {rect_.col1 - 1, rect_.col2}) {
                if (corte >= mn && corte < mx) {
                    auto resto = cols.insert_copy_after(col, col);
                    col.attribute("max").set_value(corte);
                    resto.attribute("min").set_value(corte + 1);
                    mx = corte;
                }
            }
        }
        // siguiente is the first column of the range not yet covered, which relies on the spans
        // being in ascending order. For columns 2 to 6 with a single span 3 to 4, the gaps
        // collected are 2 to 2 and 5 to 6.
        long siguiente = rect_.col1;
        std::vector<std::pair<long, long>> huecos;
        for (auto col : cols.children("col")) {
            long mn = col.attribute("min").as_int(), mx = col.attribute("max").as_int();
            if (mx < rect_.col1 || mn > rect_.col2) continue;
            if (mn > siguiente) huecos.emplace_back(siguiente, mn - 1);
            siguiente = mx + 1;
            if (v) PonerAtributo(col, "hidden", "1");
            else col.remove_attribute("hidden");
        }
        if (siguiente <= rect_.col2) huecos.emplace_back(siguiente, rect_.col2);
        if (v) {
            for (auto [a, b] : huecos) {
                // Finds the first span that begins after the gap, so the new one keeps the column
                // order; if there is none it goes last.
                pugi::xml_node antes;
                for (auto col : cols.children("col")) {
                    if (col.attribute("min").as_int() > b) {
                        antes = col;
                        break;
                    }
                }
                auto n = antes ? cols.insert_child_before("col", antes) : cols.append_child("col");
                n.append_attribute("min") = a;
                n.append_attribute("max") = b;
                n.append_attribute("width") = 9.140625;
                n.append_attribute("hidden") = 1;
                n.append_attribute("customWidth") = 1;
            }
        }
        // Showing columns on a sheet without spans leaves the cols element created above empty. It
        // is removed because the schema requires at least one col in it.
        if (!cols.first_child()) raiz.remove_child(cols);
    }
    hoja_->Parent().MarcarCambiado();
}

// ---------------------------------------------------------------- Font
Font Range::Font() const { return hoja::Font(*this); }
Interior Range::Interior() const { return hoja::Interior(*this); }
Borders Range::Borders() const { return hoja::Borders(*this); }

// The view holds its own copy of the range, so it stays usable after the Range it was asked from
// is gone. The fill and border views do the same.
Font::Font(const Range& r) : r_(std::make_unique<Range>(r)) {}

namespace {
// Finds the font element behind each cell's style and hands it to f. Differing answers become Null
// in Comun, so the getters below need to deal with a single font only.
template <class F>
Variant DeFuente(const Range& r, F&& f) {
    auto& h = r.Worksheet();
    auto& est = h.Parent().Estilo();
    return Comun(h, r.Area(), [&](long fi, long co) { return f(est.FuenteDe(h.XfDe(fi, co))); });
}
bool Bandera(pugi::xml_node font, const char* n) {
    auto e = font.child(n);
    // The element alone switches the flag on: b without val counts as bold, b with val 0 does not,
    // and neither does a missing b.
    return e && e.attribute("val").as_bool(true);
}
// The change runs once for each distinct style in the range, not once per cell, so it must depend
// on the font node alone.
void CambiarFuente(const Range& r, const std::function<void(pugi::xml_node)>& cambio) {
    CambiarEstilo(r.Worksheet(), r.Area(), [&](Workbook::Estilos& e, long xf) { return e.NuevaFuente(xf, cambio); });
}
void PonerVal(pugi::xml_node font, const char* n, const std::string& v) {
    // Tells HijoEnOrden where to put an element that the font does not have yet. Former attributes
    // are then dropped, so val is the only one left.
    static const std::vector<std::string_view> orden = {"b", "i", "strike", "condense", "extend", "outline", "shadow",
                                                        "u", "vertAlign", "sz", "color", "name", "family", "charset",
                                                        "scheme"};
    auto e = HijoEnOrden(font, n, orden);
    e.remove_attributes();
    e.append_attribute("val") = v.c_str();
}
}  // namespace

Variant Font::Name() const {
    return DeFuente(*r_, [](pugi::xml_node f) { return Variant(std::string(f.child("name").attribute("val").as_string("Calibri"))); });
}
void Font::Name(std::string_view v) {
    std::string s(v);
    CambiarFuente(*r_, [&](pugi::xml_node f) {
        PonerVal(f, "name", s);
        f.remove_child("scheme");  // a named font no longer follows the theme
    });
}
Variant Font::Size() const {
    return DeFuente(*r_, [](pugi::xml_node f) { return Variant(f.child("sz").attribute("val").as_double(11)); });
}
void Font::Size(double v) {
    // Sizes from 1 to 409 are accepted, both ends included, and the check comes before any style
    // is derived.
    if (v < 1 || v > 409) Falla(err::DefinidoPorAplicacion, "Tamaño de fuente no válido.");
    CambiarFuente(*r_, [&](pugi::xml_node f) { PonerVal(f, "sz", NumeroATexto(v)); });
}
Variant Font::Bold() const {
    return DeFuente(*r_, [](pugi::xml_node f) { return Variant(Bandera(f, "b")); });
}
void Font::Bold(bool v) {
    // Not bold is stored by removing the element, since its absence already means that. The cast
    // to void gives both branches of the conditional the same type.
    CambiarFuente(*r_, [&](pugi::xml_node f) { v ? PonerVal(f, "b", "1") : (void)f.remove_child("b"); });
}
Variant Font::Italic() const {
    return DeFuente(*r_, [](pugi::xml_node f) { return Variant(Bandera(f, "i")); });
}
void Font::Italic(bool v) {
    CambiarFuente(*r_, [&](pugi::xml_node f) { v ? PonerVal(f, "i", "1") : (void)f.remove_child("i"); });
}
Variant Font::Strikethrough() const {
    return DeFuente(*r_, [](pugi::xml_node f) { return Variant(Bandera(f, "strike")); });
}
Variant Font::Subscript() const {
    return DeFuente(*r_, [](pugi::xml_node f) {
        return Variant(std::string_view(f.child("vertAlign").attribute("val").as_string()) == "subscript");
    });
}
Variant Font::Superscript() const {
    return DeFuente(*r_, [](pugi::xml_node f) {
        return Variant(std::string_view(f.child("vertAlign").attribute("val").as_string()) == "superscript");
    });
}
Variant Font::TintAndShade() const {
    return DeFuente(*r_, [](pugi::xml_node f) { return Variant(f.child("color").attribute("tint").as_double(0)); });
}
Variant Font::Underline() const {
    return DeFuente(*r_, [](pugi::xml_node f) {
        auto u = f.child("u");
        if (!u) return Variant(xlNone);
        // An underline element without val means a single line, the default of the format. A value
        // not listed below is reported as single too.
        std::string_view v = u.attribute("val").as_string("single");
        if (v == "double") return Variant(xlUnderlineStyleDouble);
        if (v == "singleAccounting") return Variant(4L);
        if (v == "doubleAccounting") return Variant(5L);
        if (v == "none") return Variant(xlNone);
        return Variant(xlUnderlineStyleSingle);
    });
}
void Font::Underline(long v) {
    CambiarFuente(*r_, [&](pugi::xml_node f) {
        switch (v) {
            case xlNone: f.remove_child("u"); break;
            case xlUnderlineStyleSingle: PonerVal(f, "u", "single"); break;
            case xlUnderlineStyleDouble: PonerVal(f, "u", "double"); break;
            case 4: PonerVal(f, "u", "singleAccounting"); break;
            case 5: PonerVal(f, "u", "doubleAccounting"); break;
            default: Falla(err::DefinidoPorAplicacion, "Tipo de subrayado no válido.");
        }
    });
}
Variant Font::Color() const {
    auto& libro = r_->Worksheet().Parent();
    return DeFuente(*r_, [&](pugi::xml_node f) { return Variant(libro.ResolverColor(f.child("color")).value_or(0)); });
}
void Font::Color(long v) {
    CambiarFuente(*r_, [&](pugi::xml_node f) {
        // PonerVal is used for its placement among the font's children. The val attribute it
        // writes does not belong on a colour, so it is removed and rgb becomes the only attribute,
        // with no theme or tint left from the former colour.
        PonerVal(f, "color", "");
        auto c = f.child("color");
        c.remove_attributes();
        c.append_attribute("rgb") = ArgbDeColor(v).c_str();
    });
}
Variant Font::ColorIndex() const {
    auto& libro = r_->Worksheet().Parent();
    return DeFuente(*r_, [&](pugi::xml_node f) {
        auto c = libro.ResolverColor(f.child("color"));
        return Variant(c ? IndiceMasCercano(*c) : kColorIndexAutomatico);
    });
}
void Font::ColorIndex(long v) {
    // The automatic colour is stored as the absence of the color element. Any other index is
    // turned into an RGB colour by Color, so no palette index reaches the file.
    if (v == kColorIndexAutomatico || v == xlNone) {
        CambiarFuente(*r_, [](pugi::xml_node f) { f.remove_child("color"); });
        return;
    }
    Color(ColorDePaleta(v));
}
Variant Font::FontStyle() const {
    return DeFuente(*r_, [](pugi::xml_node f) {
        bool b = Bandera(f, "b"), i = Bandera(f, "i");
        return Variant(b && i ? "Negrita Cursiva" : b ? "Negrita" : i ? "Cursiva" : "Normal");
    });
}

// ---------------------------------------------------------------- Interior
Interior::Interior(const Range& r) : r_(std::make_unique<Range>(r)) {}

namespace {
// A fill of another kind, such as a gradient, has no patternFill. f then gets an empty node, whose
// pattern type reads as none.
template <class F>
Variant DeRelleno(const Range& r, F&& f) {
    auto& h = r.Worksheet();
    auto& est = h.Parent().Estilo();
    return Comun(h, r.Area(), [&](long fi, long co) { return f(est.RellenoDe(h.XfDe(fi, co)).child("patternFill")); });
}
long Patron(std::string_view p) {
    static const std::map<std::string_view, long> t = {
        {"solid", xlSolid}, {"darkGray", -4126}, {"mediumGray", -4125}, {"lightGray", -4124}, {"gray125", 17},
        {"gray0625", 18}, {"darkHorizontal", -4128}, {"darkVertical", -4166}, {"darkDown", -4121},
        {"darkUp", -4162}, {"darkGrid", 9}, {"darkTrellis", 10}, {"lightHorizontal", 11}, {"lightVertical", 12},
        {"lightDown", 13}, {"lightUp", 14}, {"lightGrid", 15}, {"lightTrellis", 16}};
    auto it = t.find(p);
    // A name not in the table, none included, gives xlNone, which the colour getters treat as no
    // fill.
    return it == t.end() ? xlNone : it->second;
}
}  // namespace

Variant Interior::Color() const {
    auto& libro = r_->Worksheet().Parent();
    return DeRelleno(*r_, [&](pugi::xml_node pf) {
        long p = Patron(pf.attribute("patternType").as_string("none"));
        if (p == xlNone) return Variant(Rgb(255, 255, 255));
        // A solid fill shows its fgColor. In a pattern fgColor paints the lines and bgColor the
        // ground behind them, so the cell colour comes from bgColor there and PatternColor reads
        // fgColor.
        auto c = libro.ResolverColor(p == xlSolid ? pf.child("fgColor") : pf.child("bgColor"));
        return Variant(c.value_or(Rgb(255, 255, 255)));
    });
}
void Interior::Color(long v) {
    CambiarEstilo(r_->Worksheet(), r_->Area(), [&](Workbook::Estilos& e, long xf) {
        return e.NuevoRelleno(xf, [v](pugi::xml_node fill) {
            // The fill is rebuilt from nothing, so no earlier pattern or gradient stays beside the
            // solid one.
            fill.remove_children();
            auto pf = fill.append_child("patternFill");
            pf.append_attribute("patternType") = "solid";
            pf.append_child("fgColor").append_attribute("rgb") = ArgbDeColor(v).c_str();
            pf.append_child("bgColor").append_attribute("indexed") = 64;
        });
    });
}
Variant Interior::ColorIndex() const {
    auto& libro = r_->Worksheet().Parent();
    return DeRelleno(*r_, [&](pugi::xml_node pf) {
        long p = Patron(pf.attribute("patternType").as_string("none"));
        if (p == xlNone) return Variant(xlNone);
        auto c = libro.ResolverColor(p == xlSolid ? pf.child("fgColor") : pf.child("bgColor"));
        return Variant(c ? IndiceMasCercano(*c) : xlNone);
    });
}
void Interior::ColorIndex(long v) {
    if (v == xlNone) {
        CambiarEstilo(r_->Worksheet(), r_->Area(), [&](Workbook::Estilos& e, long xf) {
            return e.NuevoRelleno(xf, [](pugi::xml_node fill) {
                fill.remove_children();
                fill.append_child("patternFill").append_attribute("patternType") = "none";
            });
        });
        return;
    }
    Color(ColorDePaleta(v));
}
Variant Interior::Pattern() const {
    return DeRelleno(*r_, [](pugi::xml_node pf) { return Variant(Patron(pf.attribute("patternType").as_string("none"))); });
}
Variant Interior::PatternColor() const {
    auto& libro = r_->Worksheet().Parent();
    return DeRelleno(*r_, [&](pugi::xml_node pf) {
        long p = Patron(pf.attribute("patternType").as_string("none"));
        // Only a real pattern has lines to colour, so an empty or a solid fill gives 0.
        if (p == xlNone || p == xlSolid) return Variant(0L);
        return Variant(libro.ResolverColor(pf.child("fgColor")).value_or(0));
    });
}

// ---------------------------------------------------------------- Borders
Borders::Borders(const Range& r) : r_(std::make_unique<Range>(r)) {}
Border Borders::Item(long i) const {
    if (i != xlEdgeLeft && i != xlEdgeTop && i != xlEdgeBottom && i != xlEdgeRight && i != xlDiagonalDown &&
        i != xlDiagonalUp && i != 11 && i != 12) {
        Falla(err::SubindiceFueraDeRango, "El subíndice está fuera del intervalo.");
    }
    return Border(*r_, i);
}
Border::Border(const Range& r, long i) : r_(std::make_unique<Range>(r)), indice_(i) {}

namespace {
const char* Borde(long i) {
    switch (i) {
        case xlEdgeLeft: return "left";
        case xlEdgeTop: return "top";
        case xlEdgeBottom: return "bottom";
        case xlEdgeRight: return "right";
        case xlDiagonalDown:
        case xlDiagonalUp: return "diagonal";
        case 11: return "vertical";
        default: return "horizontal";
    }
}
std::vector<long> Indices(long i) {
    // Index 0 stands for the four outer edges together: reads compare them and writes repeat for
    // each. The diagonals and the inner lines are not part of it.
    if (i == 0) return {xlEdgeLeft, xlEdgeTop, xlEdgeBottom, xlEdgeRight};
    return {i};
}
// The file has one name where callers see a line style and a weight, so mediumDashed splits into
// -4115 and xlMedium. TextoDeLinea goes the other way, and the two lists must agree. A missing
// line still reports xlThin, which is the weight it gets when LineStyle later draws it.
std::pair<long, long> EstiloYGrosor(std::string_view s) {
    if (s.empty() || s == "none") return {xlNone, xlThin};
    if (s == "thin") return {xlContinuous, xlThin};
    if (s == "medium") return {xlContinuous, xlMedium};
    if (s == "thick") return {xlContinuous, xlThick};
    if (s == "hair") return {xlContinuous, xlHairline};
    if (s == "dashed") return {-4115, xlThin};
    if (s == "dotted") return {-4118, xlThin};
    if (s == "double") return {-4119, xlThick};
    if (s == "dashDot") return {4, xlThin};
    if (s == "dashDotDot") return {5, xlThin};
    if (s == "slantDashDot") return {13, xlMedium};
    if (s == "mediumDashed") return {-4115, xlMedium};
    if (s == "mediumDashDot") return {4, xlMedium};
    if (s == "mediumDashDotDot") return {5, xlMedium};
    return {xlContinuous, xlThin};
}
template <class F>
Variant DeBorde(const Range& r, long indice, F&& f) {
    auto& h = r.Worksheet();
    auto& est = h.Parent().Estilo();
    // Values are compared on two levels: the edges asked for within one cell, and then the cells
    // with each other in Comun. A difference on either level gives Null.
    return Comun(h, r.Area(), [&](long fi, long co) {
        auto b = est.BordeDe(h.XfDe(fi, co));
        Variant res;
        bool primero = true;
        for (long i : Indices(indice)) {
            bool activo = true;
            // Both diagonals share one element, and the flags on the border tell which of them is
            // drawn. One that is not drawn is read as an empty node, that is, as no line.
            if (i == xlDiagonalDown) activo = b.attribute("diagonalDown").as_bool();
            if (i == xlDiagonalUp) activo = b.attribute("diagonalUp").as_bool();
            Variant v = f(activo ? b.child(Borde(i)) : pugi::xml_node());
            if (primero) {
                res = v;
                primero = false;
            } else if (v.Tipo() != res.Tipo() || v.Entero() != res.Entero() || v.Real() != res.Real()) {
                return Variant::Nulo();
            }
        }
        return res;
    });
}
// Not each pair of style and weight has a name, so the weight counts only where the format
// distinguishes it: a thick line of style -4115 becomes dashed, and a double line ignores its
// weight. A null result means no line.
const char* TextoDeLinea(long estilo, long grosor) {
    if (estilo == xlNone) return nullptr;
    if (estilo == xlContinuous) {
        if (grosor == xlMedium) return "medium";
        if (grosor == xlThick) return "thick";
        if (grosor == xlHairline) return "hair";
        return "thin";
    }
    if (estilo == -4115) return grosor == xlMedium ? "mediumDashed" : "dashed";
    if (estilo == -4118) return "dotted";
    if (estilo == -4119) return "double";
    if (estilo == 4) return grosor == xlMedium ? "mediumDashDot" : "dashDot";
    if (estilo == 5) return grosor == xlMedium ? "mediumDashDotDot" : "dashDotDot";
    if (estilo == 13) return "slantDashDot";
    Falla(err::DefinidoPorAplicacion, "Estilo de línea no válido.");
}
void CambiarBorde(const Range& r, long indice, const std::function<void(pugi::xml_node borde, pugi::xml_node edge, long i)>& f) {
    CambiarEstilo(r.Worksheet(), r.Area(), [&](Workbook::Estilos& e, long xf) {
        return e.NuevoBorde(xf, [&](pugi::xml_node b) {
            // The border is passed along with the edge because the flags for the diagonals sit on
            // the border itself, and i tells the callback which of them to set.
            for (long i : Indices(indice)) f(b, b.child(Borde(i)), i);
        });
    });
}
}  // namespace

Variant Border::LineStyle() const {
    return DeBorde(*r_, indice_, [](pugi::xml_node e) { return Variant(EstiloYGrosor(e.attribute("style").as_string()).first); });
}
void Border::LineStyle(long v) {
    CambiarBorde(*r_, indice_, [v](pugi::xml_node b, pugi::xml_node e, long i) {
        // The present weight is kept while the style changes: a medium line set to -4115 becomes
        // mediumDashed.
        long grosor = EstiloYGrosor(e.attribute("style").as_string()).second;
        const char* t = TextoDeLinea(v, grosor);
        if (!t) {
            e.remove_attribute("style");
            // The colour is dropped together with the line, so a line drawn later does not bring
            // the former colour back.
            e.remove_children();
        } else {
            PonerAtributo(e, "style", t);
        }
        if (i == xlDiagonalDown) PonerAtributo(b, "diagonalDown", t ? "1" : "0");
        if (i == xlDiagonalUp) PonerAtributo(b, "diagonalUp", t ? "1" : "0");
    });
}
Variant Border::Weight() const {
    return DeBorde(*r_, indice_, [](pugi::xml_node e) { return Variant(EstiloYGrosor(e.attribute("style").as_string()).second); });
}
void Border::Weight(long v) {
    CambiarBorde(*r_, indice_, [v](pugi::xml_node b, pugi::xml_node e, long i) {
        long estilo = EstiloYGrosor(e.attribute("style").as_string()).first;
        // The file has no weight apart from a style, so giving a weight to a missing line draws a
        // continuous one.
        if (estilo == xlNone) estilo = xlContinuous;
        PonerAtributo(e, "style", TextoDeLinea(estilo, v));
        if (i == xlDiagonalDown) PonerAtributo(b, "diagonalDown", "1");
        if (i == xlDiagonalUp) PonerAtributo(b, "diagonalUp", "1");
    });
}
Variant Border::Color() const {
    auto& libro = r_->Worksheet().Parent();
    return DeBorde(*r_, indice_, [&](pugi::xml_node e) { return Variant(libro.ResolverColor(e.child("color")).value_or(0)); });
}
void Border::Color(long v) {
    CambiarBorde(*r_, indice_, [v](pugi::xml_node, pugi::xml_node e, long) {
        // A colour without a style would show nothing, so a missing line becomes a thin one.
        if (!e.attribute("style")) PonerAtributo(e, "style", "thin");
        e.remove_child("color");
        e.append_child("color").append_attribute("rgb") = ArgbDeColor(v).c_str();
    });
}
Variant Border::ColorIndex() const {
    auto& libro = r_->Worksheet().Parent();
    return DeBorde(*r_, indice_, [&](pugi::xml_node e) {
        // No line gives xlNone, while a line whose colour cannot be resolved gives the automatic
        // index.
        if (!e || !e.attribute("style")) return Variant(xlNone);
        auto c = libro.ResolverColor(e.child("color"));
        return Variant(c ? IndiceMasCercano(*c) : kColorIndexAutomatico);
    });
}

std::optional<Range> Application::Intersect(const hoja::Range& a, const hoja::Range& b) {
    // The rectangles do not carry their sheet, so without this test A1 on two different sheets
    // would seem to overlap.
    if (&a.Worksheet() != &b.Worksheet()) Falla(err::DefinidoPorAplicacion, "Los rangos están en hojas distintas.");
    const Rect& x = a.Area();
    const Rect& y = b.Area();
    if (!x.Interseca(y)) return std::nullopt;
    // The overlap runs from the larger of the starts to the smaller of the ends: A1:C3 and B2:D4
    // give B2:C3. Ranges with nothing in common have already returned nullopt.
    return hoja::Range(a.Worksheet(), Rect{std::max(x.fila1, y.fila1), std::max(x.col1, y.col1), std::min(x.fila2, y.fila2),
                                     std::min(x.col2, y.col2)});
}

}  // namespace tervoxa::hoja
