// Formula evaluator: operators with the application's coercions, implicit
// intersection, defined names, table references and the worksheet functions.
#include <algorithm>
#include <cmath>
#include <ctime>
#include <functional>
#include <map>

#include "office/sheet/formula/detalle.hpp"
#include "runtime/cadenas.hpp"
#include "office/sheet/formula/formula.hpp"
#include "runtime/error.hpp"
#include "runtime/numeros.hpp"
#include "runtime/plazo.hpp"
#include "runtime/utf8.hpp"

namespace tervoxa::formula {


namespace {

// Shorthand for an error result; the evaluator returns errors as values of this kind rather than
// throwing them, so they can travel through operators and functions like numbers do.
Variant Err(long c) { return Variant::ValorError(c); }

// A value during evaluation: one value, a matrix, or one or more areas of cells.
struct Val {
    // Tells which of the fields below count: v for Escalar, filas, cols and m for Matriz, areas
    // for Areas. An error is an Escalar whose v is an error value, so EsError does not notice
    // errors inside a matrix or a cell.
    enum class K { Escalar, Matriz, Areas } k = K::Escalar;
    Variant v;
    int filas = 0, cols = 0;
    // Row by row, filas * cols values: element (i, j) is at i * cols + j, both from 0.
    std::vector<Variant> m;
    std::vector<Referencia> areas;  // sheet always filled in

    static Val De(Variant x) {
        Val r;
        r.v = std::move(x);
        return r;
    }
    bool EsError() const { return k == K::Escalar && v.EsError(); }
};

// Dates are numbers here too, so they add, compare and aggregate by their serial.
bool EsNumerico(const Variant& v) { return v.EsNumero() || v.EsFecha(); }
// Expects a numeric value: Double and Date are read as reals and everything else through its
// integer, with no parsing of text. Callers check with EsNumerico or come through ANumero first.
double Num(const Variant& v) {
    if (v.Tipo() == TipoVariant::Double || v.Tipo() == TipoVariant::Date) return v.Real();
    return static_cast<double>(v.Entero());
}

std::string Recorta(std::string_view s) {
    size_t a = s.find_first_not_of(" \t");
    if (a == std::string_view::npos) return {};
    size_t b = s.find_last_not_of(" \t");
    return std::string(s.substr(a, b - a + 1));
}

// Text that reads as a number: "12", " -1.5 ", "1e3", "50%", "$1,000.5".
std::optional<double> TextoANumero(std::string_view texto) {
    // Blanks are trimmed first so that a trailing % is really the last character. Text that is
    // empty or all blanks is no number at all, which differs from an empty cell, read by ANumero
    // as 0.
    std::string s = Recorta(texto);
    if (s.empty()) return std::nullopt;
    bool pct = false;
    // Takes off one percent sign; the division by 100 waits until the end, so "50%" gives 0.5.
    // With "50%%" the second sign stays in the text and strtod stops at it, which rejects the
    // text.
    if (s.back() == '%') pct = true, s.pop_back();
    std::string limpio;
    for (size_t i = 0; i < s.size(); ++i) {
        char c = s[i];
        // A leading currency sign and thousands commas between digits.
        if (c == '$' && limpio.find_first_of("0123456789") == std::string::npos) continue;
        // A comma goes away only with a digit on both sides, and group sizes are not checked:
        // "1,000.5" becomes 1000.5 and "1,5" becomes 15. In ",5" the comma stays and the text is
        // rejected below.
        if (c == ',' && !limpio.empty() && std::isdigit(static_cast<unsigned char>(limpio.back())) && i + 1 < s.size() &&
            std::isdigit(static_cast<unsigned char>(s[i + 1])))
            continue;
        limpio += c;
    }
    if (limpio.empty()) return std::nullopt;
    char* fin = nullptr;
    double d = std::strtod(limpio.c_str(), &fin);
    // strtod stops at the first character it can't use, so anything left over, as in "12abc",
    // means the text is not a number.
    if (fin != limpio.c_str() + limpio.size()) return std::nullopt;
    // strtod also reads words like "inf" and "nan" and hexadecimal like "0x10". Letting through no
    // letter but the exponent's e keeps those as text.
    for (char c : limpio)
        if (std::isalpha(static_cast<unsigned char>(c)) && c != 'e' && c != 'E') return std::nullopt;
    // An exponent too large, as in "1e999", comes back as infinity and is treated as text, not as
    // a number.
    if (!std::isfinite(d)) return std::nullopt;
    return pct ? d / 100 : d;
}

// Value as a number, or the error value to return.
bool ANumero(const Variant& v, double& d, Variant& error) {
    // On true, d is set and error is left alone; on false, only error is set. An error value is
    // handed on as it came, while text that doesn't read as a number becomes Valor.
    switch (v.Tipo()) {
    case TipoVariant::Empty:
    case TipoVariant::Null: d = 0; return true;
    case TipoVariant::Boolean: d = v.Booleano() ? 1 : 0; return true;
    case TipoVariant::Error: error = v; return false;
    case TipoVariant::String: {
        auto x = TextoANumero(v.Texto());
        if (!x) {
            error = Err(codigo::Valor);
            return false;
        }
        d = *x;
        return true;
    }
    default: d = Num(v); return true;
    }
}

// Text form used by & and the text functions. Logicals come out in Spanish and empty values as "".
// Those callers return error values before getting here, so an error's text doesn't end up joined
// into a result.
std::string ATexto(const Variant& v) {
    switch (v.Tipo()) {
    case TipoVariant::String: return v.Texto();
    case TipoVariant::Boolean: return v.Booleano() ? "VERDADERO" : "FALSO";
    case TipoVariant::Empty:
    case TipoVariant::Null: return {};
    case TipoVariant::Error: return TextoError(static_cast<long>(v.Entero()));
    default: return NumeroATexto(Num(v));
    }
}

// Works like ANumero: b on true, error on false. Text counts only as one of the four words, in
// either case and with blanks around it, so "1" is a Valor error although the number 1 is true.
bool ALogico(const Variant& v, bool& b, Variant& error) {
    switch (v.Tipo()) {
    case TipoVariant::Empty:
    case TipoVariant::Null: b = false; return true;
    case TipoVariant::Boolean: b = v.Booleano(); return true;
    case TipoVariant::Error: error = v; return false;
    case TipoVariant::String: {
        std::string u = UCase(Recorta(v.Texto()));
        if (u == "TRUE" || u == "VERDADERO") return b = true, true;
        if (u == "FALSE" || u == "FALSO") return b = false, true;
        error = Err(codigo::Valor);
        return false;
    }
    default: b = Num(v) != 0; return true;
    }
}

// Gate for computed results: an overflow such as 1e308 * 10, or a NaN, becomes the Num error, so
// no infinity gets into a cell.
Variant NumeroResultado(double d) {
    if (!std::isfinite(d)) return Err(codigo::Num);
    return Variant(d);
}

// Order of kinds in comparisons: numbers < text < logicals.
int Rango(const Variant& v) {
    // Errors and empty values also fall into 0, together with the numbers. A caller that may meet
    // them has to sort them out before trusting the rank.
    if (v.EsTexto()) return 1;
    if (v.EsBooleano()) return 2;
    return 0;
}

// -1, 0, 1; text without regard to case.
int Compara(Variant a, Variant b) {
    // An empty side takes the neutral value of the other side's kind: "", FALSE or 0. An empty
    // cell is therefore equal to "" and to 0 alike, and two empty ones compare as 0 with 0.
    if (a.EsVacio()) a = b.EsTexto() ? Variant("") : (b.EsBooleano() ? Variant(false) : Variant(0.0));
    if (b.EsVacio()) b = a.EsTexto() ? Variant("") : (a.EsBooleano() ? Variant(false) : Variant(0.0));
    int ra = Rango(a), rb = Rango(b);
    // Different kinds are decided by rank alone, without conversion: the text "1" is greater than
    // the number 999, and FALSE is greater than any text.
    if (ra != rb) return ra < rb ? -1 : 1;
    if (ra == 1) {
        // The order is that of the bytes of the upper-case texts, not a dictionary's order.
        std::string x = UCase(a.Texto()), y = UCase(b.Texto());
        return x < y ? -1 : (x > y ? 1 : 0);
    }
    double x = ra == 2 ? (a.Booleano() ? 1 : 0) : Num(a);
    double y = rb == 2 ? (b.Booleano() ? 1 : 0) : Num(b);
    return x < y ? -1 : (x > y ? 1 : 0);
}

// The characters of a UTF-8 text, one string each.
std::vector<std::string> Caracteres(std::string_view s) {
    std::vector<std::string> v;
    for (size_t i = 0; i < s.size();) {
        // The loop advances by the length reported for each character, so it needs that length to
        // be at least 1 to end.
        size_t n = utf8::Siguiente(s, i).largo;
        v.emplace_back(s.substr(i, n));
        i += n;
    }
    return v;
}

// Wildcard match (* ? and ~ escapes), both texts already upper-case.
bool Comodin(std::string_view patron, std::string_view texto) {
    // Work on code points so "?" matches one accented letter.
    if (patron.find_first_of("*?~") == std::string_view::npos) return patron == texto;
    // Pattern items: a literal code point, "?" (one) or "*" (any run); "~" makes the next one literal.
    struct Item {
        std::string c;
        char tipo;  // 'l', '?', '*'
    };
    // The pattern is turned into items first, so an escaped star can no longer be confused with a
    // wildcard: "~*" gives one literal "*". A "~" at the very end has nothing to escape and stands
    // for itself.
    std::vector<Item> p;
    auto pc = Caracteres(patron);
    for (size_t i = 0; i < pc.size(); ++i) {
        if (pc[i] == "~" && i + 1 < pc.size()) p.push_back({pc[++i], 'l'});
        else if (pc[i] == "*") p.push_back({"", '*'});
        else if (pc[i] == "?") p.push_back({"", '?'});
        else p.push_back({pc[i], 'l'});
    }
    auto t = Caracteres(texto);
    // Greedy match with backtracking to the last "*".
    size_t i = 0, j = 0, estrella = std::string::npos, marca = 0;
    // i walks the pattern and j the text. For A*C against ABCBC, the star first matches nothing,
    // then takes B; C fits but text remains, so the loop goes back to the star and lets it take
    // more, until C falls on the last letter.
    while (j < t.size()) {
        if (i < p.size() && (p[i].tipo == '?' || (p[i].tipo == 'l' && p[i].c == t[j]))) {
            ++i, ++j;
        } else if (i < p.size() && p[i].tipo == '*') {
            // Remembers where the star is and where its run begins. The star starts by matching
            // nothing; each later failure comes back here and makes its run one character longer.
            estrella = i++;
            marca = j;
        } else if (estrella != std::string::npos) {
            // Going back to the latest star is enough: an earlier star taking more text could not
            // open a match that the latest one can't reach.
            i = estrella + 1;
            j = ++marca;
        } else {
            return false;
        }
    }
    while (i < p.size() && p[i].tipo == '*') ++i;
    // The text is used up; it matches if the pattern is too, once the trailing stars, which may
    // stand for nothing, have been skipped.
    return i == p.size();
}

// The value as it shows with 15 significant digits, so that 2.675 * 100 is
// taken as the 267.5 that was written and rounds up.
double AQuinceCifras(double y) { return std::strtod(NumeroATexto(y).c_str(), nullptr); }

// A negative d rounds to the left of the point: for 1234 and -2, esc is 0.01, y is 12.34, r is 12,
// and 12 / 0.01 gives 1200.
double Redondea(double x, int d) {
    double esc = std::pow(10.0, d);
    double y = x * esc;
    double r = std::round(AQuinceCifras(y));  // halves away from zero
    return r / esc;
}

// Days from 1 January 1970 in the Gregorian calendar, negative before it. The year is taken to
// start in March, so the leap day comes last and month lengths follow one formula. For 1970-01-01:
// y becomes 1969, era 4, yoe 369, doy 306, doe 135080, and 4 * 146097 + 135080 - 719468 is 0.
int DiasCivil(int y, int m, int d) {
    y -= m <= 2;
    // Division in C++ truncates towards zero; the shift by 399 makes it round down for negative
    // years, which keeps yoe within 0 to 399.
    const int era = (y >= 0 ? y : y - 399) / 400;
    const int yoe = y - era * 400;
    const int doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

// Local date and time as a serial. DiasCivil gives 0 for 1 January 1970, whose serial is 25569,
// hence the constant; the time of day is a fraction of 86400 seconds, so noon adds 0.5.
double SerialAhora(bool conHora) {
    std::time_t t = std::time(nullptr);
    std::tm lt{};
    localtime_r(&t, &lt);
    double serial = DiasCivil(lt.tm_year + 1900, lt.tm_mon + 1, lt.tm_mday) + 25569.0;
    if (conHora) serial += (lt.tm_hour * 3600 + lt.tm_min * 60 + lt.tm_sec) / 86400.0;
    return serial;
}

// Inverse of DiasCivil, with the same years starting in March. For z = 0: era 4, doe 135080, yoe
// 369, doy 306, mp 10, which gives day 1, month 1 and, after the last line, year 1970.
void CivilDeDias(int z, int& y, int& m, int& d) {
    z += 719468;
    const int era = (z >= 0 ? z : z - 146096) / 146097;
    const int doe = z - era * 146097;
    const int yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    y = yoe + era * 400;
    const int doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int mp = (5 * doy + 2) / 153;
    d = doy - (153 * mp + 2) / 5 + 1;
    m = mp + (mp < 10 ? 3 : -9);
    // January and February belong to the March-based year that began before them, so the calendar
    // year is one more.
    y += m <= 2;
}

// What a formula needs to know of its surroundings. It is filled by position as {fuente, hoja,
// fila, col}, so the order of these fields matters. The data source is held by reference and must
// outlive the evaluator.
struct Contexto {
    const FuenteDatos& fuente;
    std::string hoja;
    // The cell that holds the formula. Implicit intersection, table references, and ROW() and
    // COLUMN() without arguments depend on it.
    int fila, col;
    // How many defined names are being expanded one inside another; it grows in the copy each
    // nested evaluator gets, so it needs no decrement.
    int profundidad = 0;
    bool matriz = false;  // inside a function that takes arrays
};

// Walks the parsed tree. Eval returns a Val that may still be areas of cells, unread; Escalar
// reduces it to one value, Recorre visits its values one by one, and Matriz and Densa load it
// whole. Functions choose among these, which is what makes SUM take a range where + takes a single
// cell of it.
class Evaluador {
public:
    explicit Evaluador(Contexto c) : c_(std::move(c)) {}

    Val Eval(const PNodo& p);
    Variant Escalar(const Val& v) const;
    Variant EvalEscalar(const PNodo& p) { return Escalar(Eval(p)); }

    // Every value of a value (matrix order; areas row by row).
    template <class F>
    void Recorre(const Val& v, F&& f) const {
        // The second argument given to f tells whether the value came from cells or an array
        // (true) or was a single typed or computed value (false). The aggregates coerce text and
        // logicals only in the second case.
        if (v.k == Val::K::Escalar) {
            f(v.v, false);
        } else if (v.k == Val::K::Matriz) {
            for (auto& x : v.m) f(x, true);
        } else {
            // Empty cells of an area are left out: no function counts them here.
            for (auto& a : v.areas)
                Existentes(a, [&](int r, int c) {
                    Variant x = Celda(a.hoja, r, c);
                    if (!x.EsVacio()) f(x, true);
                });
        }
    }
    // The cells of an area that may hold anything, row by row.
    template <class F>
    void Existentes(const Referencia& a, F&& f) const {
        // The deadline is checked once every 1024 cells, so a walk over a huge area can still be
        // cut short without paying for the check at each cell.
        unsigned n = 0;
        c_.fuente.Existentes(a, [&](int r, int c) {
            if ((++n & 1023u) == 0) RevisaPlazo();
            f(r, c);
        });
    }
    // The values of an area row by row, empty cells included.
    std::vector<Variant> Densa(const Referencia& a) const {
        // Starts with empty values and fills in the cells the source reports. In B2:C4, cell C3
        // goes to (3 - 2) * 2 + (3 - 2) = 3. The whole area is allocated, so the caller answers
        // for its size.
        std::vector<Variant> v(static_cast<size_t>(a.Filas()) * static_cast<size_t>(a.Columnas()));
        Existentes(a, [&](int r, int c) {
            v[static_cast<size_t>(r - a.fila1) * static_cast<size_t>(a.Columnas()) + static_cast<size_t>(c - a.col1)] =
                Celda(a.hoja, r, c);
        });
        return v;
    }
    // Value as a rows x cols matrix (an area must be a single one).
    bool Matriz(const Val& v, int& filas, int& cols, std::vector<Variant>& m) const {
        // A single value becomes a 1 x 1 matrix, errors included: true means that the shape could
        // be built, not that the values are free of errors.
        if (v.k == Val::K::Escalar) {
            filas = cols = 1;
            m = {v.v};
            return true;
        }
        if (v.k == Val::K::Matriz) {
            filas = v.filas, cols = v.cols, m = v.m;
            return true;
        }
        // A union of several areas has no single shape, so it is refused, and each caller picks
        // the error to return.
        if (v.areas.size() != 1) return false;
        const Referencia& a = v.areas[0];
        // Every cell of the area is held in memory: past this size the
        // application would not hold it either.
        constexpr long long kMaxCeldasEnMatriz = 1LL << 24;
        if (static_cast<long long>(a.Filas()) * a.Columnas() > kMaxCeldasEnMatriz) return false;
        filas = a.Filas(), cols = a.Columnas();
        m = Densa(a);
        return true;
    }

    // Single way to read a cell: Integer and Long become Double and Null becomes empty, so the
    // rest of the evaluator needn't tell the integer types apart. Dates stay dates.
    Variant Celda(const std::string& hoja, int fila, int col) const {
        Variant v = c_.fuente.Valor(hoja, fila, col);
        if (v.Tipo() == TipoVariant::Integer || v.Tipo() == TipoVariant::Long) return Variant(Num(v));
        if (v.EsNulo()) return Variant();
        return v;
    }

    // Public because the functions in the table and Precede read it, and SUMPRODUCT switches
    // matriz on and off.
    Contexto c_;

private:
    Val Area(Referencia r) const;
    void CortaAlUso(Referencia& r) const;
    Val Nombre(const Nodo& n);
    Val Tabla(const Nodo& n);
    Val Binario(const Nodo& n);
    Val Funcion(const Nodo& n);
};

// Whole rows/columns, and areas too big to walk, end at the sheet's last used
// row/column: the cells past it are empty.
void Evaluador::CortaAlUso(Referencia& r) const {
    constexpr long long kMaxCeldas = 1000000;
    // The product is taken in 64 bits, as the rows times columns of a large area may not fit in an
    // int.
    bool grande = static_cast<long long>(r.Filas()) * r.Columnas() > kMaxCeldas;
    if (!(r.columnasEnteras || r.filasEnteras || grande)) return;
    auto [uf, uc] = c_.fuente.UltimaCelda(r.hoja);
    // With column A whole and row 120 the last one used, the area ends at row 120. The max keeps
    // the end from falling before the start: an area that begins past the used part still has one
    // row, not a negative number of them.
    if (r.columnasEnteras || grande) r.fila2 = std::max(r.fila1, std::min(r.fila2, uf));
    if (r.filasEnteras || grande) r.col2 = std::max(r.col1, std::min(r.col2, uc));
}

Val Evaluador::Area(Referencia r) const {
    // Fills in the sheet, which later readers of the area count on. A sheet named explicitly must
    // exist; otherwise the result is the Ref error.
    if (r.hoja.empty()) r.hoja = c_.hoja;
    else if (!c_.fuente.ExisteHoja(r.hoja)) return Val::De(Err(codigo::Ref));
    CortaAlUso(r);
    Val v;
    v.k = Val::K::Areas;
    v.areas.push_back(std::move(r));
    return v;
}

// Reduces a value to the one the formula's cell can use: a matrix gives its first element, or
// empty if it has none, and a union of areas is a Valor error.
Variant Evaluador::Escalar(const Val& v) const {
    if (v.k == Val::K::Escalar) return v.v;
    if (v.k == Val::K::Matriz) return v.m.empty() ? Variant() : v.m[0];
    if (v.areas.size() != 1) return Err(codigo::Valor);
    const Referencia& a = v.areas[0];
    // A single cell is read directly, wherever the formula stands; intersection only concerns
    // areas of more than one cell.
    if (a.fila1 == a.fila2 && a.col1 == a.col2) return Celda(a.hoja, a.fila1, a.col1);
    // Implicit intersection with the formula's row or column.
    if (a.col1 == a.col2 && c_.fila >= a.fila1 && c_.fila <= a.fila2) return Celda(a.hoja, c_.fila, a.col1);
    if (a.fila1 == a.fila2 && c_.col >= a.col1 && c_.col <= a.col2) return Celda(a.hoja, a.fila1, c_.col);
    // In a formula on row 5, B2:B9 has already given B5; on row 12 there is nothing to intersect
    // and the result is this error. So is it for a block with several rows and columns.
    return Err(codigo::Valor);
}

Val Evaluador::Nombre(const Nodo& n) {
    // A sheet written before the name decides where it is looked up; without one it is the
    // formula's own sheet.
    std::string hoja = n.hoja.empty() ? c_.hoja : n.hoja;
    if (!n.hoja.empty() && !c_.fuente.ExisteHoja(n.hoja)) return Val::De(Err(codigo::Ref));
    auto texto = c_.fuente.Nombre(n.texto, hoja);
    if (!texto) {
        // A table name alone stands for its data rows.
        ReferenciaTabla t;
        t.tabla = n.texto;
        auto r = c_.fuente.Tabla(t, c_.hoja, c_.fila, c_.col);
        if (r) return Area(*r);
        return Val::De(Err(codigo::Nombre));
    }
    // Limits how deep names may lead to other names. Two names defined by each other would
    // otherwise recurse until the stack ran out.
    if (c_.profundidad > 32) return Val::De(Err(codigo::Ref));
    std::string t = *texto;
    // The parser is given a formula, so a definition stored without its "=" gets one.
    if (t.empty() || t[0] != '=') t = "=" + t;
    try {
        Formula f = Formula::Analiza(t);
        // The copy keeps the formula's cell, so implicit intersection and ROW() inside the name
        // still refer to the cell that uses it, and it keeps the array mode as well. Changing hoja
        // and profundidad in the copy leaves this evaluator untouched.
        Evaluador sub(c_);
        sub.c_.profundidad++;
        // References inside a name without a sheet belong to the name's sheet.
        sub.c_.hoja = hoja;
        Val r = sub.Eval(f.Raiz());
        return r;
    } catch (const ErrorDeEjecucion&) {
        return Val::De(Err(codigo::Nombre));
    }
}

Val Evaluador::Tabla(const Nodo& n) {
    auto r = c_.fuente.Tabla(n.tabla, c_.hoja, c_.fila, c_.col);
    if (!r) return Val::De(Err(codigo::Ref));
    return Area(*r);
}

// One operation between two single values. The operator decides the coercion: text for &, no
// conversion for comparisons, numbers for the rest. If both sides hold errors, the left one is
// returned.
Variant Aritmetica(const std::string& op, const Variant& a, const Variant& b) {
    if (op == "&") {
        if (a.EsError()) return a;
        if (b.EsError()) return b;
        return Variant(ATexto(a) + ATexto(b));
    }
    if (op == "=" || op == "<>" || op == "<" || op == ">" || op == "<=" || op == ">=") {
        if (a.EsError()) return a;
        if (b.EsError()) return b;
        int c = Compara(a, b);
        bool r = op == "=" ? c == 0 : op == "<>" ? c != 0 : op == "<" ? c < 0 : op == ">" ? c > 0 : op == "<=" ? c <= 0 : c >= 0;
        return Variant(r);
    }
    double x, y;
    Variant e;
    // Text that reads as a number takes part as one, so "3" + 4 gives 7; the first side that can't
    // be converted sets the error.
    if (!ANumero(a, x, e)) return e;
    if (!ANumero(b, y, e)) return e;
    if (op == "+") return NumeroResultado(x + y);
    if (op == "-") return NumeroResultado(x - y);
    if (op == "*") return NumeroResultado(x * y);
    if (op == "/") return y == 0 ? Err(codigo::Div0) : NumeroResultado(x / y);
    if (op == "^") {
        // Both cases are settled here because pow would give 1 for 0^0 and infinity for 0 to a
        // negative power, where the results wanted are the errors Num and Div0.
        if (x == 0 && y == 0) return Err(codigo::Num);
        if (x == 0 && y < 0) return Err(codigo::Div0);
        return NumeroResultado(std::pow(x, y));
    }
    return Err(codigo::Valor);
}

Val Evaluador::Binario(const Nodo& n) {
    const std::string& op = n.texto;
    // Range, union and intersection work on the areas themselves, so their operands must not be
    // reduced with Escalar first; anything that isn't an area is a Valor error.
    if (op == ":" || op == "," || op == " ") {
        Val a = Eval(n.hijos[0]), b = Eval(n.hijos[1]);
        if (a.EsError()) return a;
        if (b.EsError()) return b;
        if (a.k != Val::K::Areas || b.k != Val::K::Areas) return Val::De(Err(codigo::Valor));
        if (op == ",") {
            // Areas are appended without looking for overlaps: in (A1:A3,A2) the cell A2 is there
            // twice, and SUM adds it twice.
            a.areas.insert(a.areas.end(), b.areas.begin(), b.areas.end());
            return a;
        }
        if (a.areas.size() != 1 || b.areas.size() != 1) return Val::De(Err(codigo::Valor));
        const Referencia &x = a.areas[0], &y = b.areas[0];
        // Sheet names are compared without regard to case, as the two operands may write the same
        // sheet differently.
        if (UCase(x.hoja) != UCase(y.hoja)) return Val::De(Err(codigo::Valor));
        Referencia r = x;
        if (op == ":") {
            // Smallest rectangle holding both operands: A1:B2 with D4 gives A1:D4, and the order
            // of the operands makes no difference.
            r.fila1 = std::min(x.fila1, y.fila1), r.col1 = std::min(x.col1, y.col1);
            r.fila2 = std::max(x.fila2, y.fila2), r.col2 = std::max(x.col2, y.col2);
        } else {
            // Common part of both: the later start and the earlier end. A start beyond the end
            // means they share no cell, which is the Nulo error: A1:A3 with A5:A9 would run from
            // row 5 to row 3.
            r.fila1 = std::max(x.fila1, y.fila1), r.col1 = std::max(x.col1, y.col1);
            r.fila2 = std::min(x.fila2, y.fila2), r.col2 = std::min(x.col2, y.col2);
            if (r.fila1 > r.fila2 || r.col1 > r.col2) return Val::De(Err(codigo::Nulo));
        }
        // The corners no longer come from a whole row or column, so the flags copied from x would
        // be false. The cut is applied again because the rectangle joining two small areas can be
        // very large.
        r.columnasEnteras = r.filasEnteras = false;
        CortaAlUso(r);
        Val v;
        v.k = Val::K::Areas;
        v.areas = {r};
        return v;
    }
    Val a = Eval(n.hijos[0]), b = Eval(n.hijos[1]);
    // Element by element only in array mode and if some side is more than a value. In a normal
    // cell A1:A3*2 goes through Escalar and yields one number.
    bool conjunto = c_.matriz && (a.k != Val::K::Escalar || b.k != Val::K::Escalar);
    if (!conjunto) return Val::De(Aritmetica(op, Escalar(a), Escalar(b)));
    int fa, ca, fb, cb;
    std::vector<Variant> ma, mb;
    if (!Matriz(a, fa, ca, ma) || !Matriz(b, fb, cb, mb)) return Val::De(Err(codigo::Valor));
    Val r;
    r.k = Val::K::Matriz;
    // The result is as large as the larger operand in each direction, and toma decides what the
    // smaller one gives for each position.
    r.filas = std::max(fa, fb);
    r.cols = std::max(ca, cb);
    for (int i = 0; i < r.filas; ++i)
        for (int j = 0; j < r.cols; ++j) {
            // A side with a single row or column is repeated along it, so 3 rows by 1 column times
            // 1 row by 2 columns fills a 3 x 2 result. Any other shortfall gives NoDisp: 2 rows
            // against 3 leave the third row with that error.
            auto toma = [](const std::vector<Variant>& m, int f, int c, int i, int j) -> Variant {
                int ii = f == 1 ? 0 : i, jj = c == 1 ? 0 : j;
                if (ii >= f || jj >= c) return Err(codigo::NoDisp);
                return m[static_cast<size_t>(ii * c + jj)];
            };
            r.m.push_back(Aritmetica(op, toma(ma, fa, ca, i, j), toma(mb, fb, cb, i, j)));
        }
    return r;
}

// Returns references as areas, without reading their cells; the operator or function above decides
// how to read them. An omitted argument evaluates to empty, so functions that treat it in another
// way look at the node's type before coming here.
Val Evaluador::Eval(const PNodo& p) {
    const Nodo& n = *p;
    switch (n.tipo) {
    case TipoNodo::Numero: return Val::De(Variant(n.numero));
    case TipoNodo::Texto: return Val::De(Variant(n.texto));
    case TipoNodo::Logico: return Val::De(Variant(n.numero != 0));
    case TipoNodo::Error: return Val::De(Err(static_cast<long>(n.numero)));
    case TipoNodo::Omitido: return Val::De(Variant());
    case TipoNodo::Referencia: return Area(n.ref);
    case TipoNodo::Nombre: return Nombre(n);
    case TipoNodo::Tabla: return Tabla(n);
    case TipoNodo::Parentesis: return Eval(n.hijos[0]);
    case TipoNodo::Binario: return Binario(n);
    case TipoNodo::Funcion: return Funcion(n);
    case TipoNodo::Unario:
    case TipoNodo::Porcentaje: {
        Val a = Eval(n.hijos[0]);
        // Shared by the sign and the percentage; it also converts, so -"3" is -3 and text that
        // isn't a number gives Valor.
        auto f = [&](const Variant& x) -> Variant {
            double d;
            Variant e;
            if (!ANumero(x, d, e)) return e;
            if (n.tipo == TipoNodo::Porcentaje) return Variant(d / 100);
            return Variant(n.texto == "-" ? -d : d);
        };
        // In array mode the operator is applied to each element, and an element that fails keeps
        // its own error without spoiling the others.
        if (c_.matriz && a.k != Val::K::Escalar) {
            Val r;
            if (!Matriz(a, r.filas, r.cols, r.m)) return Val::De(Err(codigo::Valor));
            r.k = Val::K::Matriz;
            for (auto& x : r.m) x = f(x);
            return r;
        }
        Variant x = Escalar(a);
        // A unary plus gives its operand back without conversion, so +"abc" is still the text.
        if (n.tipo == TipoNodo::Unario && n.texto == "+") return Val::De(x);
        return Val::De(f(x));
    }
    case TipoNodo::Matriz: {
        Val r;
        r.k = Val::K::Matriz;
        r.filas = n.filas;
        r.cols = n.columnas;
        // The elements come row by row, as Val expects, and each one is reduced to a single value.
        for (auto& h : n.hijos) r.m.push_back(EvalEscalar(h));
        return r;
    }
    }
    return Val::De(Err(codigo::Valor));
}

// ---------------------------------------------------------------- functions

using Args = std::vector<PNodo>;

// Aggregation over arguments: values from areas/arrays take only numbers
// (`soloNumerosEnAreas`), typed arguments are coerced.
struct Agregado {
    // Meaningful only while hayError is false: at the first error the gathering stops and this may
    // be half filled.
    std::vector<double> nums;
    Variant error;
    bool hayError = false;
};

// Flattens the arguments into plain numbers for the statistical functions. With
// conTextoYLogicosEnAreas, the mode of MAXA, MINA and AVERAGEA, text in an area counts as 0 and
// logicals as 0 or 1; without it both are passed over.
Agregado Junta(Evaluador& ev, const Args& args, bool conTextoYLogicosEnAreas = false) {
    Agregado a;
    for (auto& p : args) {
        // An omitted argument adds nothing, not a 0: AVERAGE(1,,2) is 1.5, not 1.
        if (p->tipo == TipoNodo::Omitido) continue;
        Val v = ev.Eval(p);
        ev.Recorre(v, [&](const Variant& x, bool desdeArea) {
            // Recorre can't be stopped halfway, so after the first error the remaining values are
            // visited but ignored, and that first error is the one reported.
            if (a.hayError) return;
            if (x.EsError()) {
                a.error = x;
                a.hayError = true;
                return;
            }
            if (desdeArea) {
                if (EsNumerico(x)) a.nums.push_back(Num(x));
                else if (conTextoYLogicosEnAreas && x.EsBooleano()) a.nums.push_back(x.Booleano() ? 1 : 0);
                else if (conTextoYLogicosEnAreas && x.EsTexto()) a.nums.push_back(0);
                return;
            }
            // A typed argument is converted or fails: SUM("3",4) is 7, while a cell holding the
            // text "3" was left out above.
            double d;
            Variant e;
            if (!ANumero(x, d, e)) {
                a.error = e;
                a.hayError = true;
                return;
            }
            a.nums.push_back(d);
        });
    }
    return a;
}

Variant Suma(const std::vector<double>& v) {
    double s = 0;
    for (double x : v) s += x;
    return NumeroResultado(s);
}

// A criteria range or the range to sum/average: an area of cells or an
// array, read by position (row by row in its own shape).
struct Serie {
    // When set, the cells are read from here on demand and valores stays empty.
    std::optional<Referencia> area;
    std::vector<Variant> valores;  // an array

    // Number of positions, in 64 bits. The conditional functions pair ranges by position, so equal
    // sizes are what they need, and the shapes may differ.
    long long Tam() const {
        return area ? static_cast<long long>(area->Filas()) * area->Columnas() : static_cast<long long>(valores.size());
    }
};

// `forma`: the sum range takes the shape of the criteria range.
std::optional<Serie> SerieDe(const Val& v, const Referencia* forma) {
    if (v.k == Val::K::Areas && v.areas.size() == 1) {
        Referencia a = v.areas[0];
        if (forma) {
            // Keeps the top left corner and takes the size of the other range: with ten rows of
            // criteria, a sum range given as C1 becomes C1:C10, as 1 + 10 - 1 is 10.
            a.fila2 = a.fila1 + forma->Filas() - 1;
            a.col2 = a.col1 + forma->Columnas() - 1;
        }
        return Serie{a, {}};
    }
    if (v.k == Val::K::Matriz) return Serie{std::nullopt, v.m};
    return std::nullopt;
}

// SUMIF and its kin (tipo 0 sum, 1 count, 2 average) over ranges of `tam`
// positions. Only the positions where some range holds a cell are looked
// at one by one; at every other one all the ranges are empty alike.
Val Condicional(Evaluador& ev, const std::vector<Serie>& rangos, const std::vector<Variant>& crits, const Serie* suma,
                int tipo, long long tam) {
    // Positions worth looking at, counted from 0 row by row, the same numbering for each range.
    // Working with these keeps a criterion over huge, nearly empty columns cheap.
    std::vector<long long> posiciones;
    auto junta = [&](const Serie& r) {
        // An array has no cells to skip, so all of its positions are looked at.
        if (!r.area) {
            for (long long i = 0; i < r.Tam(); ++i) posiciones.push_back(i);
            return;
        }
        const Referencia& a = *r.area;
        ev.Existentes(a, [&](int f, int c) {
            // In B2:C4, cell C3 is position (3 - 2) * 2 + (3 - 2) = 3; valor undoes this with a
            // division and a remainder by the columns.
            posiciones.push_back(static_cast<long long>(f - a.fila1) * a.Columnas() + (c - a.col1));
        });
    };
    for (auto& r : rangos) junta(r);
    if (suma) junta(*suma);
    // A position may come from several ranges. It must be handled once or its amount would be
    // added twice, and unique only removes neighbours, hence the sort before it.
    std::sort(posiciones.begin(), posiciones.end());
    posiciones.erase(std::unique(posiciones.begin(), posiciones.end()), posiciones.end());
    // Drops positions from tam on; the count of empty positions below is tam minus the size of
    // this list and needs each entry to lie inside the range.
    posiciones.erase(std::lower_bound(posiciones.begin(), posiciones.end(), tam), posiciones.end());
    auto valor = [&](const Serie& r, long long i) -> Variant {
        if (!r.area) return i < r.Tam() ? r.valores[static_cast<size_t>(i)] : Variant();
        const Referencia& a = *r.area;
        return ev.Celda(a.hoja, a.fila1 + static_cast<int>(i / a.Columnas()), a.col1 + static_cast<int>(i % a.Columnas()));
    };
    double total = 0;
    long long n = 0;
    for (long long i : posiciones) {
        bool ok = true;
        // All criteria must hold, and the first that fails spares reading the other ranges.
        for (size_t k = 0; k < rangos.size() && ok; ++k) ok = CumpleCriterio(valor(rangos[k], i), crits[k]);
        if (!ok) continue;
        if (tipo == 1) {
            ++n;
            continue;
        }
        Variant x = valor(*suma, i);
        // An error in the range to add matters only where the criteria hold; in the other
        // positions it isn't even read.
        if (x.EsError()) return Val::De(x);
        // Text and logicals are passed over, and n counts the numbers added, which is what the
        // average divides by.
        if (EsNumerico(x)) total += Num(x), ++n;
    }
    if (tipo == 1) {
        bool vaciasCumplen = true;
        // The positions not visited are empty in all ranges, so one test with an empty value
        // answers for them all. Of 10 positions with 3 visited, a criterion like "<>x" adds the
        // other 7. Sums and averages don't need this, as empty cells add nothing to them.
        for (size_t k = 0; k < rangos.size() && vaciasCumplen; ++k) vaciasCumplen = CumpleCriterio(Variant(), crits[k]);
        if (vaciasCumplen) n += tam - static_cast<long long>(posiciones.size());
        return Val::De(Variant(static_cast<double>(n)));
    }
    if (tipo == 0) return Val::De(NumeroResultado(total));
    if (n == 0) return Val::De(Err(codigo::Div0));
    return Val::De(NumeroResultado(total / static_cast<double>(n)));
}

Val CondicionalSimple(Evaluador& ev, const Args& a, int tipo /*0 sum, 1 count, 2 average*/) {
    // COUNTIF takes exactly two arguments; the other two accept a third, the range to add or
    // average.
    if (a.size() < 2 || a.size() > (tipo == 1 ? 2u : 3u)) return Val::De(Err(codigo::Valor));
    Val rango = ev.Eval(a[0]);
    // The criteria range has to be one area of cells. An error it evaluates to is passed on;
    // anything else, arrays included, is a Valor error.
    if (rango.k != Val::K::Areas || rango.areas.size() != 1) return Val::De(rango.EsError() ? rango.v : Err(codigo::Valor));
    Variant crit = ev.EvalEscalar(a[1]);
    if (crit.EsError()) return Val::De(crit);
    std::vector<Serie> rangos{*SerieDe(rango, nullptr)};
    std::optional<Serie> suma;
    if (tipo != 1 && a.size() == 3 && a[2]->tipo != TipoNodo::Omitido) {
        Val sv = ev.Eval(a[2]);
        if (sv.k != Val::K::Areas || sv.areas.size() != 1) return Val::De(sv.EsError() ? sv.v : Err(codigo::Valor));
        suma = SerieDe(sv, &rango.areas[0]);
    }
    // Without a separate range, the cells tested are also the ones added or averaged. For a count
    // there is nothing to add, so it is null, and Condicional doesn't touch it in that case.
    const Serie* s = tipo == 1 ? nullptr : suma ? &*suma : &rangos[0];
    return Condicional(ev, rangos, {crit}, s, tipo, rangos[0].Tam());
}

Val CondicionalMultiple(Evaluador& ev, const Args& a, int tipo) {
    // SUMIFS(sum, r1, c1, ...), COUNTIFS(r1, c1, ...), AVERAGEIFS(avg, r1, c1, ...)
    size_t inicio = tipo == 1 ? 0 : 1;
    // After the range to add, if the function has one, the rest must be pairs of range and
    // criterion, and at least one pair.
    if (a.size() < inicio + 2 || (a.size() - inicio) % 2 != 0) return Val::De(Err(codigo::Valor));
    std::vector<Serie> rangos;
    std::vector<Variant> crits;
    long long tam = 0;
    // Whole columns/rows are cut to each sheet's used area; across sheets they
    // take the shape of the first one, as they all have the same full size.
    std::optional<Referencia> forma;
    auto entera = [](const Val& v) {
        return v.k == Val::K::Areas && v.areas.size() == 1 && (v.areas[0].columnasEnteras || v.areas[0].filasEnteras);
    };
    for (size_t i = inicio; i < a.size(); i += 2) {
        Val r = ev.Eval(a[i]);
        if (r.EsError()) return r;
        // If the first criteria range is whole, its cut shape is forced on the other whole ranges.
        // Otherwise a sheet used down to row 50 and another down to row 80 would give different
        // sizes and fail the check below.
        if (i == inicio && entera(r)) forma = r.areas[0];
        auto c = SerieDe(r, forma && entera(r) ? &*forma : nullptr);
        if (!c) return Val::De(Err(codigo::Valor));
        if (i == inicio) tam = c->Tam();
        else if (c->Tam() != tam) return Val::De(Err(codigo::Valor));
        rangos.push_back(std::move(*c));
        Variant cr = ev.EvalEscalar(a[i + 1]);
        if (cr.EsError()) return Val::De(cr);
        crits.push_back(cr);
    }
    std::optional<Serie> suma;
    if (tipo != 1) {
        Val sv = ev.Eval(a[0]);
        if (sv.EsError()) return sv;
        // The range to add follows the same rule and must have as many positions as the criteria
        // ranges; unlike in CondicionalSimple, one that isn't whole is not resized to fit.
        suma = SerieDe(sv, forma && entera(sv) ? &*forma : nullptr);
        if (!suma || suma->Tam() != tam) return Val::De(Err(codigo::Valor));
    }
    return Condicional(ev, rangos, crits, suma ? &*suma : nullptr, tipo, tam);
}

// Exact (wildcards allowed in text) or approximate (sorted ascending) lookup in a vector.
long Busca(const Variant& buscado, const std::vector<Variant>& v, bool aproximada) {
    // Returns a position from 0, or -1 if there is none. The exact search goes through the values
    // in order and gives the first match, so it needs no sorting.
    if (!aproximada) {
        // Converted once, outside the loop. Wildcards apply when the value sought is text, and
        // then only text can match.
        std::string patron = buscado.EsTexto() ? UCase(buscado.Texto()) : std::string();
        for (size_t i = 0; i < v.size(); ++i) {
            const Variant& x = v[i];
            if (buscado.EsTexto()) {
                if (x.EsTexto() && Comodin(patron, UCase(x.Texto()))) return static_cast<long>(i);
            } else if (!x.EsVacio() && !x.EsError() && Rango(x) == Rango(buscado) && Compara(x, buscado) == 0) {
                return static_cast<long>(i);
            }
        }
        return -1;
    }
    // Binary search as the application does: the last value not greater than the one sought.
    long lo = 0, hi = static_cast<long>(v.size()) - 1, r = -1;
    while (lo <= hi) {
        long mid = (lo + hi) / 2;
        long k = mid;
        // Skip values of another kind (and empty cells) downwards.
        while (k >= lo && (v[static_cast<size_t>(k)].EsVacio() || v[static_cast<size_t>(k)].EsError() ||
                           Rango(v[static_cast<size_t>(k)]) != Rango(buscado)))
            --k;
        // Nothing comparable from lo to mid, so that half is dropped and the search goes on to the
        // right.
        if (k < lo) {
            lo = mid + 1;
            continue;
        }
        int c = Compara(v[static_cast<size_t>(k)], buscado);
        if (c <= 0) {
            // A candidate: it is kept and something larger is tried further on, so among equal
            // values the last one wins. For 4 in {1, 3, 5, 7}: 3 is kept at position 1, then 5 is
            // too large, and the result is 1.
            r = k;
            lo = mid + 1;
        } else {
            // From k and not from mid, because the values between them were of another kind and
            // need no second look.
            hi = k - 1;
        }
    }
    return r;
}

// VLOOKUP and HLOOKUP in one: the search runs along the first column or the first row, and idx
// picks the column or row of the result. Errors in the table itself only matter if the cell found
// holds one.
Val BuscaVH(Evaluador& ev, const Args& a, bool vertical) {
    if (a.size() < 3 || a.size() > 4) return Val::De(Err(codigo::Valor));
    Variant buscado = ev.EvalEscalar(a[0]);
    if (buscado.EsError()) return Val::De(buscado);
    if (buscado.EsVacio()) return Val::De(Err(codigo::NoDisp));
    Val tabla = ev.Eval(a[1]);
    if (tabla.EsError()) return tabla;
    int filas, cols;
    std::vector<Variant> m;
    // An area is read where needed: its first column (row) and the cell found.
    const Referencia* area = tabla.k == Val::K::Areas && tabla.areas.size() == 1 ? &tabla.areas[0] : nullptr;
    // For an area, m stays empty and the cells are read later; a large table then costs its first
    // line and one cell, not the whole block.
    if (area) filas = area->Filas(), cols = area->Columnas();
    else if (!ev.Matriz(tabla, filas, cols, m)) return Val::De(Err(codigo::Valor));
    double dn;
    Variant e;
    if (!ANumero(ev.EvalEscalar(a[2]), dn, e)) return Val::De(e);
    // The decimals are cut off, so 2.9 selects the second column or row.
    long idx = static_cast<long>(std::trunc(dn));
    bool aprox = true;
    if (a.size() == 4 && a[3]->tipo != TipoNodo::Omitido) {
        if (!ALogico(ev.EvalEscalar(a[3]), aprox, e)) return Val::De(e);
    } else if (a.size() == 4) {
        aprox = false;  // VLOOKUP(x, t, 2, ) reads the missing flag as FALSE
    }
    // Below 1 the index is invalid in itself (Valor); past the table's edge it points outside it
    // (Ref).
    if (idx < 1) return Val::De(Err(codigo::Valor));
    if (idx > (vertical ? cols : filas)) return Val::De(Err(codigo::Ref));
    std::vector<Variant> primera;
    if (area) {
        Referencia linea = *area;
        if (vertical) linea.col2 = linea.col1;
        else linea.fila2 = linea.fila1;
        primera = ev.Densa(linea);
    } else {
        int n = vertical ? filas : cols;
        for (int i = 0; i < n; ++i)
            primera.push_back(vertical ? m[static_cast<size_t>(i * cols)] : m[static_cast<size_t>(i)]);
    }
    long pos = Busca(buscado, primera, aprox);
    if (pos < 0) return Val::De(Err(codigo::NoDisp));
    // Position found and index swap roles with the direction; both are offsets from 0 inside the
    // table, which is why idx loses 1.
    const int fila = vertical ? static_cast<int>(pos) : static_cast<int>(idx - 1);
    const int col = vertical ? static_cast<int>(idx - 1) : static_cast<int>(pos);
    if (area) return Val::De(ev.Celda(area->hoja, area->fila1 + fila, area->col1 + col));
    return Val::De(m[static_cast<size_t>(fila) * static_cast<size_t>(cols) + static_cast<size_t>(col)]);
}

using FnEval = std::function<Val(Evaluador&, const Args&)>;

// Leaves the number in d and returns an empty value if all went well, or else the error to give
// back; ERR_SI is made for this convention. An omitted argument counts as 0.
Variant Num1(Evaluador& ev, const PNodo& p, double& d) {
    Variant e;
    if (p->tipo == TipoNodo::Omitido) {
        d = 0;
        return Variant();
    }
    if (!ANumero(ev.EvalEscalar(p), d, e)) return e;
    return Variant();
}

// Same convention as Num1, with the text in s.
Variant Texto1(Evaluador& ev, const PNodo& p, std::string& s) {
    Variant v = ev.EvalEscalar(p);
    if (v.EsError()) return v;
    s = ATexto(v);
    return Variant();
}


// Joins up to n characters from position desde on. It stops at the end of the list, so a start or
// a length beyond it gives a shorter or empty text rather than a failure.
std::string Junta(const std::vector<std::string>& v, size_t desde, size_t n) {
    std::string r;
    for (size_t i = desde; i < v.size() && i < desde + n; ++i) r += v[i];
    return r;
}

// Leaves the enclosing function if x is an error. It evaluates x once, and the do/while makes it a
// single statement, so it can follow an if without braces.
#define ERR_SI(x)                        \
    do {                                 \
        Variant _e = (x);                \
        if (_e.EsError()) return Val::De(_e); \
    } while (0)

// The functions that first need all their numbers together; f is the English name. An error in any
// argument takes precedence over the result.
Val Estadistica(Evaluador& ev, const Args& a, const std::string& f) {
    bool conA = f == "MAXA" || f == "MINA" || f == "AVERAGEA";
    Agregado g = Junta(ev, a, conA);
    if (g.hayError) return Val::De(g.error);
    const auto& v = g.nums;
    if (f == "SUM") return Val::De(Suma(v));
    if (f == "MAX" || f == "MAXA") return Val::De(v.empty() ? 0.0 : *std::max_element(v.begin(), v.end()));
    if (f == "MIN" || f == "MINA") return Val::De(v.empty() ? 0.0 : *std::min_element(v.begin(), v.end()));
    if (f == "PRODUCT") {
        // Without numbers the product is 0, not the 1 that an empty multiplication would give; MAX
        // and MIN also give 0 in that case.
        double p = v.empty() ? 0 : 1;
        for (double x : v) p *= x;
        return Val::De(NumeroResultado(p));
    }
    if (f == "AVERAGE" || f == "AVERAGEA") {
        if (v.empty()) return Val::De(Err(codigo::Div0));
        return Val::De(NumeroResultado(Num(Suma(v)) / static_cast<double>(v.size())));
    }
    if (f == "STDEV") {
        // Deviation of a sample: it divides by n - 1, so with fewer than two numbers it is the
        // Div0 error.
        if (v.size() < 2) return Val::De(Err(codigo::Div0));
        double m = Num(Suma(v)) / static_cast<double>(v.size()), s = 0;
        for (double x : v) s += (x - m) * (x - m);
        return Val::De(NumeroResultado(std::sqrt(s / static_cast<double>(v.size() - 1))));
    }
    return Val::De(Err(codigo::Valor));
}

const std::map<std::string, FnEval>& TablaFunciones() {
    // Built once, on first use, and constant from then on. Entries that call TablaFunciones()
    // themselves, like SUBTOTAL, do so when evaluated, with the table finished; calling it while
    // building would re-enter this initialisation.
    static const std::map<std::string, FnEval> t = [] {
        std::map<std::string, FnEval> m;
        for (const char* f : {"SUM", "MAX", "MIN", "MAXA", "MINA", "AVERAGE", "AVERAGEA", "STDEV", "PRODUCT"}) {
            std::string nombre = f;
            m[nombre] = [nombre](Evaluador& ev, const Args& a) { return Estadistica(ev, a, nombre); };
        }
        m["COUNT"] = [](Evaluador& ev, const Args& a) {
            double n = 0;
            for (auto& p : a) {
                if (p->tipo == TipoNodo::Omitido) continue;
                ev.Recorre(ev.Eval(p), [&](const Variant& x, bool desdeArea) {
                    // Errors are simply not counted, so COUNT doesn't propagate them. Typed
                    // logicals and text that reads as a number do count, while in cells only real
                    // numbers and dates do.
                    if (EsNumerico(x)) ++n;
                    else if (!desdeArea && (x.EsBooleano() || (x.EsTexto() && TextoANumero(x.Texto())))) ++n;
                });
            }
            return Val::De(n);
        };
        m["COUNTA"] = [](Evaluador& ev, const Args& a) {
            double n = 0;
            for (auto& p : a) {
                if (p->tipo == TipoNodo::Omitido) continue;
                ev.Recorre(ev.Eval(p), [&](const Variant& x, bool desdeArea) {
                    // Anything that isn't empty counts, errors and "" included; a typed argument
                    // counts whatever it is.
                    if (!desdeArea || !x.EsVacio()) ++n;
                });
            }
            return Val::De(n);
        };
        m["COUNTBLANK"] = [](Evaluador& ev, const Args& a) {
            if (a.size() != 1) return Val::De(Err(codigo::Valor));
            Val v = ev.Eval(a[0]);
            if (v.k != Val::K::Areas) return Val::De(Err(codigo::Valor));
            // Every cell of the areas but those holding anything other than "".
            double n = 0;
            for (auto& r : v.areas) n += static_cast<double>(r.Filas()) * r.Columnas();
            ev.Recorre(v, [&](const Variant& x, bool) {
                if (!(x.EsTexto() && x.Texto().empty())) --n;
            });
            return Val::De(n);
        };
        m["SUMIF"] = [](Evaluador& ev, const Args& a) { return CondicionalSimple(ev, a, 0); };
        m["COUNTIF"] = [](Evaluador& ev, const Args& a) { return CondicionalSimple(ev, a, 1); };
        m["AVERAGEIF"] = [](Evaluador& ev, const Args& a) { return CondicionalSimple(ev, a, 2); };
        m["SUMIFS"] = [](Evaluador& ev, const Args& a) { return CondicionalMultiple(ev, a, 0); };
        m["COUNTIFS"] = [](Evaluador& ev, const Args& a) { return CondicionalMultiple(ev, a, 1); };
        m["AVERAGEIFS"] = [](Evaluador& ev, const Args& a) { return CondicionalMultiple(ev, a, 2); };
        m["SUMPRODUCT"] = [](Evaluador& ev, const Args& a) {
            if (a.empty()) return Val::De(Err(codigo::Valor));
            // Array mode must last only while these arguments are evaluated, so each return below
            // puts the previous value back. Forgetting it in a new exit would make the rest of the
            // formula compute in array mode.
            bool antes = ev.c_.matriz;
            ev.c_.matriz = true;
            std::vector<double> prod;
            int f0 = -1, c0 = -1;
            for (auto& p : a) {
                int f, c;
                std::vector<Variant> m;
                Val v = ev.Eval(p);
                if (!ev.Matriz(v, f, c, m)) {
                    ev.c_.matriz = antes;
                    return Val::De(Err(codigo::Valor));
                }
                // The first argument fixes the shape, with f0 below 0 meaning none yet, and starts
                // the products at 1. The others must have the same rows and columns; a single
                // value isn't stretched to fit.
                if (f0 < 0) f0 = f, c0 = c, prod.assign(m.size(), 1.0);
                else if (f != f0 || c != c0) {
                    ev.c_.matriz = antes;
                    return Val::De(Err(codigo::Valor));
                }
                for (size_t i = 0; i < m.size(); ++i) {
                    if (m[i].EsError()) {
                        ev.c_.matriz = antes;
                        return Val::De(m[i]);
                    }
                    // Text, logicals and empty cells count as 0 and cancel their position, so a
                    // bare comparison contributes nothing until an operation such as *1 turns it
                    // into numbers.
                    prod[i] *= EsNumerico(m[i]) ? Num(m[i]) : 0;
                }
            }
            ev.c_.matriz = antes;
            return Val::De(Suma(prod));
        };
        m["SUBTOTAL"] = [](Evaluador& ev, const Args& a) {
            if (a.size() < 2) return Val::De(Err(codigo::Valor));
            double fn;
            ERR_SI(Num1(ev, a[0], fn));
            // The codes from 101 on are reduced to the basic ones, so 109 adds just as 9 does.
            int k = static_cast<int>(fn) % 100;
            Args resto(a.begin() + 1, a.end());
            switch (k) {
            case 1: return Estadistica(ev, resto, "AVERAGE");
            case 2: return TablaFunciones().at("COUNT")(ev, resto);
            case 3: return TablaFunciones().at("COUNTA")(ev, resto);
            case 4: return Estadistica(ev, resto, "MAX");
            case 5: return Estadistica(ev, resto, "MIN");
            case 6: return Estadistica(ev, resto, "PRODUCT");
            case 7: return Estadistica(ev, resto, "STDEV");
            case 9: return Estadistica(ev, resto, "SUM");
            default: return Val::De(Err(codigo::Valor));
            }
        };
        // Evaluates the condition and then just the branch taken, so an error in the other one has
        // no effect. The branch is returned through Eval, unreduced, and can still be a reference
        // for the function outside.
        m["IF"] = [](Evaluador& ev, const Args& a) {
            if (a.empty() || a.size() > 3) return Val::De(Err(codigo::Valor));
            bool b;
            Variant e;
            if (!ALogico(ev.EvalEscalar(a[0]), b, e)) return Val::De(e);
            if (b) {
                // An argument that isn't there and one left blank differ: IF(c) gives TRUE,
                // whereas IF(c,) gives 0. The same goes for FALSE and 0 in the other branch.
                if (a.size() < 2) return Val::De(Variant(true));
                if (a[1]->tipo == TipoNodo::Omitido) return Val::De(Variant(0.0));
                return ev.Eval(a[1]);
            }
            if (a.size() < 3) return Val::De(Variant(false));
            if (a[2]->tipo == TipoNodo::Omitido) return Val::De(Variant(0.0));
            return ev.Eval(a[2]);
        };
        // The second argument is evaluated only if the first gives an error; otherwise the first
        // is returned unreduced.
        m["IFERROR"] = [](Evaluador& ev, const Args& a) {
            if (a.size() != 2) return Val::De(Err(codigo::Valor));
            Val v = ev.Eval(a[0]);
            if (ev.Escalar(v).EsError()) return ev.Eval(a[1]);
            return v;
        };
        auto logica = [](bool esY) {
            return [esY](Evaluador& ev, const Args& a) {
                if (a.empty()) return Val::De(Err(codigo::Valor));
                // Starts from the neutral value: true for AND, false for OR. All the arguments are
                // evaluated even when the result is already settled, so that a later error is
                // still reported.
                bool r = esY, alguno = false;
                Variant error;
                for (auto& p : a) {
                    ev.Recorre(ev.Eval(p), [&](const Variant& x, bool desdeArea) {
                        // error doubles as the flag: while it is empty there has been no error,
                        // and once set the remaining values are ignored.
                        if (!error.EsVacio()) return;
                        if (x.EsError()) return void(error = x);
                        // Text in cells is skipped, but typed text has to read as a logical or it
                        // gives an error.
                        if (desdeArea && (x.EsVacio() || x.EsTexto())) return;
                        bool b;
                        Variant e;
                        if (!ALogico(x, b, e)) return void(error = e);
                        alguno = true;
                        r = esY ? (r && b) : (r || b);
                    });
                }
                if (!error.EsVacio()) return Val::De(error);
                // With nothing to judge, as over a range of text only, the neutral value would be
                // misleading, so the result is an error.
                if (!alguno) return Val::De(Err(codigo::Valor));
                return Val::De(Variant(r));
            };
        };
        m["AND"] = logica(true);
        m["OR"] = logica(false);
        m["NOT"] = [](Evaluador& ev, const Args& a) {
            if (a.size() != 1) return Val::De(Err(codigo::Valor));
            bool b;
            Variant e;
            if (!ALogico(ev.EvalEscalar(a[0]), b, e)) return Val::De(e);
            return Val::De(Variant(!b));
        };
        m["TRUE"] = [](Evaluador&, const Args&) { return Val::De(Variant(true)); };
        m["FALSE"] = [](Evaluador&, const Args&) { return Val::De(Variant(false)); };
        m["NA"] = [](Evaluador&, const Args&) { return Val::De(Err(codigo::NoDisp)); };
        // Wraps a test on one value. The argument's error goes to the test and isn't returned,
        // which is what ISERROR and ISNA need; for the others an error just makes the test false.
        auto es = [](std::function<bool(const Variant&)> f) {
            return [f](Evaluador& ev, const Args& a) {
                if (a.size() != 1) return Val::De(Err(codigo::Valor));
                return Val::De(Variant(f(ev.EvalEscalar(a[0]))));
            };
        };
        m["ISERROR"] = es([](const Variant& v) { return v.EsError(); });
        m["ISNA"] = es([](const Variant& v) { return v.EsError() && v.Entero() == codigo::NoDisp; });
        m["ISBLANK"] = es([](const Variant& v) { return v.EsVacio(); });
        m["ISNUMBER"] = es([](const Variant& v) { return EsNumerico(v); });
        m["ISTEXT"] = es([](const Variant& v) { return v.EsTexto(); });
        m["VLOOKUP"] = [](Evaluador& ev, const Args& a) { return BuscaVH(ev, a, true); };
        m["HLOOKUP"] = [](Evaluador& ev, const Args& a) { return BuscaVH(ev, a, false); };
        m["MATCH"] = [](Evaluador& ev, const Args& a) {
            if (a.size() < 2 || a.size() > 3) return Val::De(Err(codigo::Valor));
            Variant buscado = ev.EvalEscalar(a[0]);
            if (buscado.EsError()) return Val::De(buscado);
            int f, c;
            std::vector<Variant> m;
            Val donde = ev.Eval(a[1]);
            // An area is read directly with Densa, so the size limit in Matriz doesn't apply here.
            if (donde.k == Val::K::Areas && donde.areas.size() == 1) {
                f = donde.areas[0].Filas(), c = donde.areas[0].Columnas();
                // The position returned is a single number, so the range must be one row or one
                // column.
                if (f != 1 && c != 1) return Val::De(Err(codigo::NoDisp));
                m = ev.Densa(donde.areas[0]);
            } else if (!ev.Matriz(donde, f, c, m) || (f != 1 && c != 1)) {
                return Val::De(Err(codigo::NoDisp));
            }
            // Without a third argument the search is approximate, over values in ascending order;
            // an omitted one is read by Num1 as 0, which means exact.
            double tipo = 1;
            if (a.size() == 3) ERR_SI(Num1(ev, a[2], tipo));
            long pos;
            if (tipo == 0) {
                pos = Busca(buscado, m, false);
            } else if (tipo > 0) {
                pos = Busca(buscado, m, true);
            } else {  // descending: first value not less than the one sought
                // Keeps the last value that is still not less and stops at the first smaller one.
                // For 5 in {9, 7, 4}: 9 and 7 qualify, 4 ends the loop, and the result is position
                // 2. Empty values and other kinds are passed over.
                pos = -1;
                for (size_t i = 0; i < m.size(); ++i) {
                    if (m[i].EsVacio() || Rango(m[i]) != Rango(buscado)) continue;
                    if (Compara(m[i], buscado) >= 0) pos = static_cast<long>(i);
                    else break;
                }
            }
            if (pos < 0) return Val::De(Err(codigo::NoDisp));
            // Busca counts from 0 and the sheet from 1.
            return Val::De(Variant(static_cast<double>(pos + 1)));
        };
        m["INDEX"] = [](Evaluador& ev, const Args& a) {
            if (a.size() < 2 || a.size() > 3) return Val::De(Err(codigo::Valor));
            Val t = ev.Eval(a[0]);
            if (t.EsError()) return t;
            int f, c;
            std::vector<Variant> m;
            if (t.k == Val::K::Areas && t.areas.size() == 1) f = t.areas[0].Filas(), c = t.areas[0].Columnas();
            else if (!ev.Matriz(t, f, c, m)) return Val::De(Err(codigo::Valor));
            double df = 0, dc = 0;
            ERR_SI(Num1(ev, a[1], df));
            if (a.size() == 3) ERR_SI(Num1(ev, a[2], dc));
            int fi = static_cast<int>(df), ci = static_cast<int>(dc);
            // With a single index over a single row, that index is the column: the third cell of
            // A1:E1 is C1.
            if (a.size() == 2 && f == 1) ci = fi, fi = 1;
            if (fi < 0 || ci < 0 || fi > f || ci > c) return Val::De(Err(codigo::Ref));
            // A 0 is accepted where there is only one row or column to choose from. In the cases
            // left it would mean a whole row or column, which is answered with Valor.
            if (fi == 0 && f == 1) fi = 1;
            if (ci == 0 && c == 1) ci = 1;
            if (fi == 0 || ci == 0) return Val::De(Err(codigo::Valor));
            // Over cells the result is a one-cell area, not its value, so it can be an operand of
            // a range operator or the argument of ROW. Over an array there is just the value.
            if (t.k == Val::K::Areas) {
                Referencia r = t.areas[0];
                r.fila1 = r.fila2 = r.fila1 + fi - 1;
                // The right side uses the old col1, as for the rows above, before both ends are
                // set to the chosen cell.
                r.col1 = r.col2 = r.col1 + ci - 1;
                r.columnasEnteras = r.filasEnteras = false;
                Val v;
                v.k = Val::K::Areas;
                v.areas = {r};
                return v;
            }
            return Val::De(m[static_cast<size_t>((fi - 1) * c + ci - 1)]);
        };
        // modo 0 rounds to the nearest, 1 away from zero, 2 towards zero.
        auto redondeo = [](int modo) {
            return [modo](Evaluador& ev, const Args& a) {
                if (a.size() != 2) return Val::De(Err(codigo::Valor));
                double x, d;
                ERR_SI(Num1(ev, a[0], x));
                ERR_SI(Num1(ev, a[1], d));
                int dig = static_cast<int>(std::trunc(d));
                if (modo == 0) return Val::De(NumeroResultado(Redondea(x, dig)));
                double esc = std::pow(10.0, dig);
                // Binary noise must go before ceil or trunc, which magnify it: 2.3 * 100 is
                // computed as 229.99999999999997, and cutting that would give 2.29 for
                // ROUNDDOWN(2.3, 2).
                double y = AQuinceCifras(x * esc);
                // ceil goes upwards, so negatives are rounded by their absolute value: -2.1
                // becomes -3 and not -2.
                double r = modo == 1 ? (y < 0 ? -std::ceil(-y) : std::ceil(y)) : std::trunc(y);
                return Val::De(NumeroResultado(r / esc));
            };
        };
        m["ROUND"] = redondeo(0);
        m["ROUNDUP"] = redondeo(1);
        m["ROUNDDOWN"] = redondeo(2);
        auto unaria = [](std::function<Variant(double)> f) {
            return [f](Evaluador& ev, const Args& a) {
                if (a.size() != 1) return Val::De(Err(codigo::Valor));
                double x;
                ERR_SI(Num1(ev, a[0], x));
                return Val::De(f(x));
            };
        };
        // Rounds down, not towards zero: -2.5 gives -3.
        m["INT"] = unaria([](double x) { return Variant(std::floor(x)); });
        m["ABS"] = unaria([](double x) { return Variant(std::fabs(x)); });
        m["SQRT"] = unaria([](double x) { return x < 0 ? Err(codigo::Num) : Variant(std::sqrt(x)); });
        m["MOD"] = [](Evaluador& ev, const Args& a) {
            if (a.size() != 2) return Val::De(Err(codigo::Valor));
            double x, y;
            ERR_SI(Num1(ev, a[0], x));
            ERR_SI(Num1(ev, a[1], y));
            if (y == 0) return Val::De(Err(codigo::Div0));
            // The result takes the sign of the divisor, unlike fmod: for -7 and 3, floor(-7 / 3)
            // is -3 and -7 + 9 gives 2.
            return Val::De(NumeroResultado(x - y * std::floor(x / y)));
        };
        m["POWER"] = [](Evaluador& ev, const Args& a) {
            if (a.size() != 2) return Val::De(Err(codigo::Valor));
            // Goes through the ^ operator so that both share the coercions and the special cases
            // of 0.
            return Val::De(Aritmetica("^", ev.EvalEscalar(a[0]), ev.EvalEscalar(a[1])));
        };
        m["TODAY"] = [](Evaluador&, const Args& a) {
            return a.empty() ? Val::De(Variant(SerialAhora(false))) : Val::De(Err(codigo::Valor));
        };
        m["NOW"] = [](Evaluador&, const Args& a) {
            return a.empty() ? Val::De(Variant(SerialAhora(true))) : Val::De(Err(codigo::Valor));
        };
        m["DATE"] = [](Evaluador& ev, const Args& a) {
            if (a.size() != 3) return Val::De(Err(codigo::Valor));
            double y, mo, d;
            ERR_SI(Num1(ev, a[0], y));
            ERR_SI(Num1(ev, a[1], mo));
            ERR_SI(Num1(ev, a[2], d));
            int yi = static_cast<int>(y);
            // Years below 1900 are counted from 1900, so 108 is 2008. A negative year is still
            // below 1900 after this and gives the Num error.
            if (yi < 1900) yi += 1900;
            if (yi < 1900 || yi > 9999) return Val::De(Err(codigo::Num));
            int mi = static_cast<int>(mo) - 1;
            // Months outside 1 to 12 move the year. Month 14 gives mi = 13: one year more and
            // February. Month 0 gives mi = -1: one year less and, after the next line, mi = 11,
            // December.
            yi += mi >= 0 ? mi / 12 : -((11 - mi) / 12);
            mi = ((mi % 12) + 12) % 12;
            // The day is added to the first of the month and not checked, so day 31 of April is 1
            // May and day 0 is the last of the month before.
            double serial = DiasCivil(yi, mi + 1, 1) + 25569.0 + static_cast<int>(d) - 1;
            // Serials count 1900 as a leap year: days before March 1900 are one lower.
            if (serial < 61) serial -= 1;
            if (serial < 0) return Val::De(Err(codigo::Num));
            return Val::De(Variant(serial));
        };
        // cual picks the part: 0 year, 1 month, 2 day. The time of day is dropped with floor.
        auto parteFecha = [](int cual) {
            return [cual](Evaluador& ev, const Args& a) {
                if (a.size() != 1) return Val::De(Err(codigo::Valor));
                double x;
                ERR_SI(Num1(ev, a[0], x));
                if (x < 0) return Val::De(Err(codigo::Num));
                int y, m, d;
                int dia = static_cast<int>(std::floor(x));
                if (dia == 60) {
                    y = 1900, m = 2, d = 29;  // the day that 1900 never had
                } else {
                    // Undoes the shift made in DATE: below serial 60 one day is added. Serial 1
                    // becomes 2 - 25569 = -25567, which is 1 January 1900.
                    CivilDeDias((dia < 60 ? dia + 1 : dia) - 25569, y, m, d);
                }
                return Val::De(Variant(static_cast<double>(cual == 0 ? y : cual == 1 ? m : d)));
            };
        };
        m["YEAR"] = parteFecha(0);
        m["MONTH"] = parteFecha(1);
        m["DAY"] = parteFecha(2);
        m["CONCATENATE"] = [](Evaluador& ev, const Args& a) {
            std::string s;
            for (auto& p : a) {
                std::string x;
                ERR_SI(Texto1(ev, p, x));
                s += x;
            }
            return Val::De(Variant(s));
        };
        auto corte = [](int modo) {  // 0 LEFT, 1 RIGHT
            return [modo](Evaluador& ev, const Args& a) {
                if (a.empty() || a.size() > 2) return Val::De(Err(codigo::Valor));
                std::string s;
                ERR_SI(Texto1(ev, a[0], s));
                double n = 1;
                if (a.size() == 2) ERR_SI(Num1(ev, a[1], n));
                if (n < 0) return Val::De(Err(codigo::Valor));
                auto c = Caracteres(s);
                // Characters, not bytes, so an accented letter isn't cut in two. Asking for more
                // than there are gives the whole text, and k never exceeds the size, so the
                // subtraction for RIGHT can't go below zero.
                size_t k = std::min(c.size(), static_cast<size_t>(n));
                return Val::De(Variant(modo == 0 ? Junta(c, 0, k) : Junta(c, c.size() - k, k)));
            };
        };
        m["LEFT"] = corte(0);
        m["RIGHT"] = corte(1);
        m["MID"] = [](Evaluador& ev, const Args& a) {
            if (a.size() != 3) return Val::De(Err(codigo::Valor));
            std::string s;
            double ini, n;
            ERR_SI(Texto1(ev, a[0], s));
            ERR_SI(Num1(ev, a[1], ini));
            ERR_SI(Num1(ev, a[2], n));
            // The start counts from 1. One past the end isn't an error: Junta finds nothing there
            // and the result is "".
            if (ini < 1 || n < 0) return Val::De(Err(codigo::Valor));
            auto c = Caracteres(s);
            return Val::De(Variant(Junta(c, static_cast<size_t>(ini) - 1, static_cast<size_t>(n))));
        };
        m["LEN"] = [](Evaluador& ev, const Args& a) {
            if (a.size() != 1) return Val::De(Err(codigo::Valor));
            std::string s;
            ERR_SI(Texto1(ev, a[0], s));
            return Val::De(Variant(static_cast<double>(Caracteres(s).size())));
        };
        auto texto = [](std::function<std::string(const std::string&)> f) {
            return [f](Evaluador& ev, const Args& a) {
                if (a.size() != 1) return Val::De(Err(codigo::Valor));
                std::string s;
                ERR_SI(Texto1(ev, a[0], s));
                return Val::De(Variant(f(s)));
            };
        };
        m["UPPER"] = texto([](const std::string& s) { return UCase(s); });
        m["LOWER"] = texto([](const std::string& s) { return LCase(s); });
        m["PROPER"] = texto([](const std::string& s) {
            std::string r;
            bool inicio = true;
            for (auto& ch : Caracteres(s)) {
                unsigned char c0 = static_cast<unsigned char>(ch[0]);
                // Characters of several bytes start with a byte of 0xC0 or more and are taken as
                // letters, so the letter after an accented one isn't capitalised as if a word
                // began there.
                bool letra = std::isalpha(c0) || c0 >= 0xC0;
                r += letra ? (inicio ? UCase(ch) : LCase(ch)) : ch;
                inicio = !letra;
            }
            return r;
        });
        m["TRIM"] = texto([](const std::string& s) {
            std::string r;
            for (char c : s) {
                // Drops leading spaces and all but the first of each run inside the text; at most
                // one can remain at the end, and it is removed below.
                if (c == ' ' && (r.empty() || r.back() == ' ')) continue;
                r += c;
            }
            if (!r.empty() && r.back() == ' ') r.pop_back();
            return r;
        });
        // Numbers pass through, an empty value is 0, and text must read as a number. A logical
        // isn't converted here, unlike in arithmetic, and gives Valor.
        m["VALUE"] = [](Evaluador& ev, const Args& a) {
            if (a.size() != 1) return Val::De(Err(codigo::Valor));
            Variant v = ev.EvalEscalar(a[0]);
            if (v.EsError()) return Val::De(v);
            if (EsNumerico(v)) return Val::De(Variant(Num(v)));
            if (v.EsVacio()) return Val::De(Variant(0.0));
            if (v.EsTexto()) {
                auto x = TextoANumero(v.Texto());
                if (x) return Val::De(Variant(*x));
            }
            return Val::De(Err(codigo::Valor));
        };
        m["PMT"] = [](Evaluador& ev, const Args& a) {
            if (a.size() < 3 || a.size() > 5) return Val::De(Err(codigo::Valor));
            double tasa, n, va, vf = 0, tipo = 0;
            ERR_SI(Num1(ev, a[0], tasa));
            ERR_SI(Num1(ev, a[1], n));
            ERR_SI(Num1(ev, a[2], va));
            if (a.size() > 3) ERR_SI(Num1(ev, a[3], vf));
            if (a.size() > 4) ERR_SI(Num1(ev, a[4], tipo));
            if (n == 0) return Val::De(Err(codigo::Num));
            // Without interest the payment is the plain division; the general formula would divide
            // by f - 1 = 0.
            if (tasa == 0) return Val::De(NumeroResultado(-(va + vf) / n));
            double f = std::pow(1 + tasa, n);
            // The payment that takes va to -vf in n periods, with the opposite sign to the loan. A
            // nonzero tipo means payment at the start of each period. For a rate of 0.1, one
            // period and 100: f is 1.1 and the result is -(110) * 0.1 / 0.1 = -110.
            double pago = -(va * f + vf) * tasa / ((1 + tasa * (tipo != 0 ? 1 : 0)) * (f - 1));
            return Val::De(NumeroResultado(pago));
        };
        // Uses only the shape: the cells of an area aren't read, and so errors inside them don't
        // matter.
        auto dimension = [](bool filas) {
            return [filas](Evaluador& ev, const Args& a) {
                if (a.size() != 1) return Val::De(Err(codigo::Valor));
                Val v = ev.Eval(a[0]);
                if (v.EsError()) return v;
                int f, c;
                std::vector<Variant> m;
                if (v.k == Val::K::Areas && v.areas.size() == 1)
                    f = v.areas[0].Filas(), c = v.areas[0].Columnas();
                else if (!ev.Matriz(v, f, c, m))
                    return Val::De(Err(codigo::Ref));
                return Val::De(Variant(static_cast<double>(filas ? f : c)));
            };
        };
        m["ROWS"] = dimension(true);
        m["COLUMNS"] = dimension(false);
        auto posicion = [](bool fila) {
            return [fila](Evaluador& ev, const Args& a) {
                // With no argument, the row or column of the formula's own cell; with one, that of
                // the reference's top left cell, which is never read.
                if (a.empty()) return Val::De(Variant(static_cast<double>(fila ? ev.c_.fila : ev.c_.col)));
                Val v = ev.Eval(a[0]);
                if (v.EsError()) return v;
                if (v.k != Val::K::Areas) return Val::De(Err(codigo::Valor));
                return Val::De(Variant(static_cast<double>(fila ? v.areas[0].fila1 : v.areas[0].col1)));
            };
        };
        m["ROW"] = posicion(true);
        m["COLUMN"] = posicion(false);
        return m;
    }();
    return t;
}

// Looked up by the English name exactly as the node holds it; a name not in the table gives the
// Nombre error, without evaluating the arguments.
Val Evaluador::Funcion(const Nodo& n) {
    const auto& t = TablaFunciones();
    auto it = t.find(n.texto);
    if (it == t.end()) return Val::De(Err(codigo::Nombre));
    return it->second(*this, n.hijos);
}

// Collects the areas a formula refers to, in the order of the tree and with repeats. It goes into
// all the children, so both branches of an IF are included, though evaluation would take one.
// Functions themselves are not computed.
void Precede(const PNodo& p, Evaluador& ev, std::vector<Referencia>& v) {
    const Nodo& n = *p;
    auto agrega = [&](const Val& x) {
        if (x.k == Val::K::Areas)
            for (auto& a : x.areas) v.push_back(a);
    };
    if (n.tipo == TipoNodo::Referencia) {
        // Eval resolves the sheet and cuts whole columns just as in a real evaluation. A reference
        // to a sheet that doesn't exist comes back as an error, not areas, and adds nothing.
        agrega(ev.Eval(p));
    } else if (n.tipo == TipoNodo::Tabla) {
        agrega(ev.Eval(p));
    } else if (n.tipo == TipoNodo::Nombre) {
        std::string hoja = n.hoja.empty() ? ev.c_.hoja : n.hoja;
        auto texto = ev.c_.fuente.Nombre(n.texto, hoja);
        if (!texto) {
            // Not a defined name, so it may be a table, which Eval turns into the area of its
            // data.
            agrega(ev.Eval(p));
        } else if (ev.c_.profundidad < 32) {
            std::string t = *texto;
            if (t.empty() || t[0] != '=') t = "=" + t;
            try {
                // Follows the name into its definition with a nested evaluator, set up as in
                // Evaluador::Nombre, so the references in it are resolved from the name's sheet.
                // The depth limit also stops names that lead back to themselves.
                Formula f = Formula::Analiza(t);
                Evaluador sub(ev.c_);
                sub.c_.profundidad++;
                sub.c_.hoja = hoja;
                Precede(f.Raiz(), sub, v);
            } catch (const ErrorDeEjecucion&) {
            }
        }
    }
    for (auto& h : n.hijos) Precede(h, ev, v);
}

}  // namespace

// Tests one value against a criterion of the conditional functions. A criterion that isn't text
// asks for equality. A text one may start with an operator, and what follows is tried in turn as a
// number, a logical, an error and, last, plain text.
bool CumpleCriterio(const Variant& valor0, const Variant& criterio) {
    Variant valor = valor0;
    if (valor.Tipo() == TipoVariant::Integer || valor.Tipo() == TipoVariant::Long) valor = Variant(Num(valor));
    if (!criterio.EsTexto()) {
        if (criterio.EsVacio()) return EsNumerico(valor) && Num(valor) == 0;  // an empty criterion cell means 0
        if (criterio.EsBooleano()) return valor.EsBooleano() && valor.Booleano() == criterio.Booleano();
        if (criterio.EsError()) return valor.EsError() && valor.Entero() == criterio.Entero();
        double c = Num(criterio);
        if (EsNumerico(valor)) return Num(valor) == c;
        if (valor.EsTexto()) {
            // A number also matches text that reads as the same number: criterion 5 accepts a cell
            // holding "5".
            auto x = TextoANumero(valor.Texto());
            return x && *x == c;
        }
        return false;
    }
    std::string s = criterio.Texto();
    std::string op;
    // The operators of two characters are tried first, or ">=5" would be read as ">" with the
    // operand "=5".
    if (s.rfind(">=", 0) == 0 || s.rfind("<=", 0) == 0 || s.rfind("<>", 0) == 0) op = s.substr(0, 2);
    else if (!s.empty() && (s[0] == '=' || s[0] == '<' || s[0] == '>')) op = s.substr(0, 1);
    std::string resto = s.substr(op.size());
    if (op.empty()) op = "=";
    bool igual = op == "=", distinto = op == "<>";
    if (resto.empty()) {
        // Three cases with nothing after the operator: "" accepts empty cells and empty text, "="
        // only truly empty cells, and "<>" whatever isn't empty, including "".
        if (criterio.Texto().empty()) return valor.EsVacio() || (valor.EsTexto() && valor.Texto().empty());
        if (igual) return valor.EsVacio();
        if (distinto) return !valor.EsVacio();
        return false;
    }
    // A number criterion.
    if (auto n = TextoANumero(resto)) {
        bool cumple;
        if (EsNumerico(valor)) {
            double x = Num(valor);
            cumple = igual ? x == *n : distinto ? x != *n : op == "<" ? x < *n : op == ">" ? x > *n : op == "<=" ? x <= *n : x >= *n;
            return cumple;
        }
        if (igual && valor.EsTexto()) {
            auto x = TextoANumero(valor.Texto());
            return x && *x == *n;
        }
        // What isn't a number has no order against one, so ">5" doesn't accept text or empty
        // cells, while "<>5" does.
        return distinto;
    }
    std::string u = UCase(resto);
    if (u == "TRUE" || u == "FALSE" || u == "VERDADERO" || u == "FALSO") {
        bool b = u == "TRUE" || u == "VERDADERO";
        if (valor.EsBooleano()) {
            bool x = valor.Booleano();
            if (igual) return x == b;
            if (distinto) return x != b;
            // FALSE comes before TRUE, so ">FALSE" accepts TRUE. Values that aren't logicals
            // satisfy only "<>", through the return below.
            return op == "<" ? x < b : op == ">" ? x > b : op == "<=" ? x <= b : x >= b;
        }
        return distinto;
    }
    if (auto e = CodigoError(resto)) {
        // Errors can be matched or excluded by their text, but they have no order, so < and > give
        // false.
        bool es = valor.EsError() && valor.Entero() == *e;
        return igual ? es : distinto ? !es : false;
    }
    // Text criterion: wildcards for = and <>, text order for the others.
    if (igual || distinto) {
        // Only text can coincide, so "<>abc" accepts numbers and empty cells as well; Condicional
        // then counts the empty positions too.
        bool coincide = valor.EsTexto() && Comodin(u, UCase(valor.Texto()));
        return igual ? coincide : !coincide;
    }
    if (!valor.EsTexto()) return false;
    std::string x = UCase(valor.Texto());
    return op == "<" ? x < u : op == ">" ? x > u : op == "<=" ? x <= u : x >= u;
}

// Reports each position of the area, row by row, whether or not it holds something. That is
// allowed by the callers here: Recorre discards empty values, Densa stores them, and Condicional
// tests them like any other.
void FuenteDatos::Existentes(const Referencia& area, const std::function<void(int, int)>& f) const {
    for (int r = area.fila1; r <= area.fila2; ++r)
        for (int c = area.col1; c <= area.col2; ++c) f(r, c);
}

// Value of a formula in a normal cell, with areas reduced by implicit intersection. Without a
// parsed tree the result is empty.
Variant Evalua(const Formula& f, const FuenteDatos& fuente, const std::string& hoja, int fila, int col) {
    if (!f.Raiz()) return Variant();
    Evaluador ev(Contexto{fuente, hoja, fila, col});
    Variant v = ev.EvalEscalar(f.Raiz());
    // A formula doesn't show as empty: =A1 with A1 empty gives 0.
    if (v.EsVacio()) return Variant(0.0);
    return v;
}

std::vector<std::vector<Variant>> EvaluaMatriz(const Formula& f, const FuenteDatos& fuente, const std::string& hoja,
                                               int fila, int col) {
    if (!f.Raiz()) return {};
    Evaluador ev(Contexto{fuente, hoja, fila, col});
    // Set before evaluating, so that the operators work element by element from the root down.
    ev.c_.matriz = true;
    Val v = ev.Eval(f.Raiz());
    int filas, cols;
    std::vector<Variant> m;
    // What can't take the shape of a matrix, such as a union of areas, comes back as a single cell
    // with the error.
    if (!ev.Matriz(v, filas, cols, m)) return {{Variant::ValorError(codigo::Valor)}};
    // Cuts the flat list into rows of cols values. Empty elements are left empty here; the change
    // to 0 belongs to Evalua.
    std::vector<std::vector<Variant>> r(static_cast<size_t>(filas));
    for (int i = 0; i < filas; ++i)
        r[static_cast<size_t>(i)].assign(m.begin() + i * cols, m.begin() + (i + 1) * cols);
    return r;
}

// The position matters because table references and names are resolved from the formula's cell. A
// formula without a tree has no precedents.
std::vector<Referencia> Formula::Precedentes(const FuenteDatos& fuente, const std::string& hoja, int fila,
                                             int col) const {
    Evaluador ev(Contexto{fuente, hoja, fila, col});
    std::vector<Referencia> v;
    if (raiz_) Precede(raiz_, ev, v);
    return v;
}

}  // namespace tervoxa::formula
