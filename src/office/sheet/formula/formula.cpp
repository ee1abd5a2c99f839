// Formula parser and printers (A1, Spanish local, R1C1).
#include "office/sheet/formula/formula.hpp"

#include <cctype>
#include <cstdlib>

#include "office/sheet/formula/detalle.hpp"
#include "runtime/cadenas.hpp"
#include "office/sheet/formula/nombre_hoja.hpp"
#include "runtime/numeros.hpp"
#include "runtime/error.hpp"

namespace tervoxa::formula {


// Turns spreadsheet formula text into a tree of nodes and writes that tree back in English A1,
// Spanish local or R1C1 form. Formula::Analiza has Lexico cut the whole text into tokens, then
// Sintactico builds the tree by recursive descent, one method per precedence level; Impresora
// walks the finished tree to print it. References are held as absolute row and column numbers, so
// the R1C1 reader and printer must be given the cell the formula sits in. Function names and
// separators are stored in English form, and blanks are kept on the nodes so that spacing can be
// printed again. Syntax errors leave as ErrorDeEjecucion thrown by Falla.
Referencia Referencia::Celda(int fila, int col, std::string hoja) {
    Referencia r;
    r.hoja = std::move(hoja);
    r.fila1 = r.fila2 = fila;
    r.col1 = r.col2 = col;
    return r;
}

// Stores the corners exactly as given, without sorting them. A caller that may hold them in
// another order has to put the top-left corner first, as Ordena does for parsed text.
Referencia Referencia::Area(int f1, int c1, int f2, int c2, std::string hoja) {
    Referencia r;
    r.hoja = std::move(hoja);
    r.fila1 = f1;
    r.col1 = c1;
    r.fila2 = f2;
    r.col2 = c2;
    return r;
}

// Letters are digits 1 to 26 with no zero, hence the col - 1 before both the remainder and the
// division. For 28: 27 % 26 = 1 gives 'B', then 27 / 26 = 1 gives 'A', so the result is "AB". A
// column outside 1..MaxColumnas gives an empty string.
std::string LetraColumna(int col) {
    if (col < 1 || col > MaxColumnas) return {};
    std::string s;
    while (col > 0) {
        int m = (col - 1) % 26;
        s.insert(s.begin(), static_cast<char>('A' + m));
        col = (col - 1) / 26;
    }
    return s;
}

// Inverse of LetraColumna, in either letter case: "AB" is 1 * 26 + 2 = 28. Zero means "not a
// column", which the callers test for. The three-letter limit also keeps n far from overflow.
int NumeroColumna(std::string_view letras) {
    if (letras.empty() || letras.size() > 3) return 0;
    int n = 0;
    for (char ch : letras) {
        char c = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
        if (c < 'A' || c > 'Z') return 0;
        n = n * 26 + (c - 'A' + 1);
    }
    return n <= MaxColumnas ? n : 0;
}

namespace {

// Being noreturn lets functions such as Siguiente end in a call to it without a return value.
// LeeDireccionA1 relies on the exception type thrown here to turn bad text into an empty result.
[[noreturn]] void Falla(const std::string& que) {
    throw ErrorDeEjecucion(err::DefinidoPorAplicacion, "Fórmula no válida: " + que, "formula");
}

// Bytes from 0x80 up count as letters, so accented names in UTF-8 are not cut in the middle. The
// parameter is unsigned because isalnum is undefined for negative values.
bool EsLetraNombre(unsigned char c) {
    return std::isalnum(c) || c == '_' || c == '.' || c == '\\' || c == '?' || c >= 0x80;
}

// A reference or name without a sheet prints with no prefix at all, not with a lone "!".
std::string PrefijoHoja(const std::string& h) {
    if (h.empty()) return {};
    return NombreDeHojaEnFormula(h) + "!";
}

// Reads "$A$1", "A1", "B$3" at the start of `s`; returns the length read (0 if none).
size_t LeeCeldaA1(std::string_view s, int& fila, int& col, bool& filaAbs, bool& colAbs) {
    size_t i = 0;
    colAbs = filaAbs = false;
    if (i < s.size() && s[i] == '$') colAbs = true, ++i;
    size_t a = i;
    while (i < s.size() && std::isalpha(static_cast<unsigned char>(s[i]))) ++i;
    if (i == a || i - a > 3) return 0;
    col = NumeroColumna(s.substr(a, i - a));
    if (col == 0) return 0;
    if (i < s.size() && s[i] == '$') filaAbs = true, ++i;
    size_t d = i;
    while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) ++i;
    // Seven digits at most, so that atoi cannot overflow before the range check below.
    if (i == d || i - d > 7) return 0;
    fila = std::atoi(std::string(s.substr(d, i - d)).c_str());
    if (fila < 1 || fila > MaxFilas) return 0;
    return i;
}

// Same contract as LeeCeldaA1, for the column half of "$A:$C". A lone column is not a reference,
// so the caller must still find the ':' and a second column.
size_t LeeColumnaA1(std::string_view s, int& col, bool& abs) {
    size_t i = 0;
    abs = false;
    if (i < s.size() && s[i] == '$') abs = true, ++i;
    size_t a = i;
    while (i < s.size() && std::isalpha(static_cast<unsigned char>(s[i]))) ++i;
    if (i == a || i - a > 3) return 0;
    col = NumeroColumna(s.substr(a, i - a));
    return col ? i : 0;
}

// Row counterpart of LeeColumnaA1, for one side of "1:3". The digit limit again keeps atoi within
// an int.
size_t LeeFilaA1(std::string_view s, int& fila, bool& abs) {
    size_t i = 0;
    abs = false;
    if (i < s.size() && s[i] == '$') abs = true, ++i;
    size_t a = i;
    while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) ++i;
    if (i == a || i - a > 7) return 0;
    fila = std::atoi(std::string(s.substr(a, i - a)).c_str());
    return (fila >= 1 && fila <= MaxFilas) ? i : 0;
}

// Two corners as typed -> top-left / bottom-right, each "$" staying with its row or column.
void Ordena(Referencia& r, int f1, bool fa1, int c1, bool ca1, int f2, bool fa2, int c2, bool ca2) {
    if (f1 > f2) std::swap(f1, f2), std::swap(fa1, fa2);
    if (c1 > c2) std::swap(c1, c2), std::swap(ca1, ca2);
    r.fila1 = f1, r.filaAbs1 = fa1, r.fila2 = f2, r.filaAbs2 = fa2;
    r.col1 = c1, r.colAbs1 = ca1, r.col2 = c2, r.colAbs2 = ca2;
}

// True when the text read so far is just the beginning of a longer word. The '(' matters for
// functions whose name looks like a cell: in "LOG10(" the reader matches LOG10, and this test
// rejects it.
bool SigueLetraNombre(std::string_view s, size_t i) {
    return i < s.size() && (EsLetraNombre(static_cast<unsigned char>(s[i])) || s[i] == '$' || s[i] == '(');
}

// Reads an A1 reference (cell, area, whole columns, whole rows) at the start
// of s; returns the length (0 if s does not start with one).
size_t LeeReferenciaA1(std::string_view s, Referencia& r) {
    int f, c;
    bool fa, ca;
    size_t n = LeeCeldaA1(s, f, c, fa, ca);
    if (n && !SigueLetraNombre(s, n)) {
        r.fila1 = r.fila2 = f;
        r.col1 = r.col2 = c;
        r.filaAbs1 = r.filaAbs2 = fa;
        r.colAbs1 = r.colAbs2 = ca;
        if (n < s.size() && s[n] == ':') {
            int f2, c2;
            bool fa2, ca2;
            size_t m = LeeCeldaA1(s.substr(n + 1), f2, c2, fa2, ca2);
            if (m && !SigueLetraNombre(s, n + 1 + m)) {
                Ordena(r, f, fa, c, ca, f2, fa2, c2, ca2);
                return n + 1 + m;
            }
        }
        return n;
    }
    n = LeeColumnaA1(s, c, ca);
    if (n && n < s.size() && s[n] == ':') {
        int c2;
        bool ca2;
        size_t m = LeeColumnaA1(s.substr(n + 1), c2, ca2);
        if (m && !SigueLetraNombre(s, n + 1 + m)) {
            // A whole-column area is stored as rows 1 to MaxFilas plus a flag, so code that looks
            // at just the corners still sees the full extent. Row anchors are false because no row
            // was typed.
            Ordena(r, 1, false, c, ca, MaxFilas, false, c2, ca2);
            r.columnasEnteras = true;
            return n + 1 + m;
        }
    }
    n = LeeFilaA1(s, f, fa);
    if (n && n < s.size() && s[n] == ':') {
        int f2;
        bool fa2;
        size_t m = LeeFilaA1(s.substr(n + 1), f2, fa2);
        if (m && !SigueLetraNombre(s, n + 1 + m)) {
            // The mirror case: columns 1 to MaxColumnas stand in for the ones that were not typed.
            Ordena(r, f, fa, 1, false, f2, fa2, MaxColumnas, false);
            r.filasEnteras = true;
            return n + 1 + m;
        }
    }
    return 0;
}

// Brings a row or column that ran off the sheet back in from the other side. With max 10, v = 0
// gives (-1 + 10) % 10 = 9 and so 10, while v = 11 gives 1. The "+ max" is needed because % keeps
// the sign of a negative operand in C++.
int Envuelve(long v, int max) {
    long m = ((v - 1) % max + max) % max;
    return static_cast<int>(m + 1);
}

// One part of an R1C1 reference: "R", "R5", "R[-2]" (letter already matched).
size_t LeeParteR1C1(std::string_view s, size_t i, int base, int max, int& valor, bool& abs, bool& presente) {
    presente = true;
    if (i < s.size() && s[i] == '[') {
        size_t j = i + 1;
        if (j < s.size() && (s[j] == '-' || s[j] == '+')) ++j;
        size_t d = j;
        while (j < s.size() && std::isdigit(static_cast<unsigned char>(s[j]))) ++j;
        if (j == d || j >= s.size() || s[j] != ']') return std::string_view::npos;
        long off = std::atol(std::string(s.substr(i + 1, j - i - 1)).c_str());
        valor = Envuelve(base + off, max);
        abs = false;
        return j + 1;
    }
    size_t j = i;
    while (j < s.size() && std::isdigit(static_cast<unsigned char>(s[j]))) ++j;
    if (j == i) {
        valor = base;
        abs = false;
        return j;
    }
    long v = std::atol(std::string(s.substr(i, j - i)).c_str());
    // Absolute numbers must lie on the sheet; unlike offsets, they are not wrapped round.
    if (v < 1 || v > max) return std::string_view::npos;
    valor = static_cast<int>(v);
    abs = true;
    return j;
}

// One R1C1 corner: "RC", "R[1]C2", "R3" (whole row), "C[-1]" (whole column).
// tipo: 0 cell, 1 row, 2 column.
size_t LeeEsquinaR1C1(std::string_view s, int fila, int col, int& f, int& c, bool& fa, bool& ca, int& tipo) {
    size_t i = 0;
    bool hayR = false, hayC = false;
    f = fila, c = col, fa = ca = false;
    if (i < s.size() && (s[i] == 'R' || s[i] == 'r')) {
        size_t j = LeeParteR1C1(s, i + 1, fila, MaxFilas, f, fa, hayR);
        if (j == std::string_view::npos) return 0;
        i = j;
    }
    if (i < s.size() && (s[i] == 'C' || s[i] == 'c')) {
        size_t j = LeeParteR1C1(s, i + 1, col, MaxColumnas, c, ca, hayC);
        if (j == std::string_view::npos) return 0;
        i = j;
    }
    if (!hayR && !hayC) return 0;
    // Rejects words that merely begin like a corner: "Rate" stops after the R with 'a' next, and
    // "ROW(" stops with 'O' next.
    if (i < s.size() && (EsLetraNombre(static_cast<unsigned char>(s[i])) || s[i] == '(' || s[i] == '[')) return 0;
    tipo = hayR && hayC ? 0 : (hayR ? 1 : 2);
    return i;
}

// Reads one corner, or two joined by ':' when both are of the same kind. With a mismatch such as
// "R1C1:C2" the first corner alone is taken and the rest is left to the parser.
size_t LeeReferenciaR1C1(std::string_view s, int fila, int col, Referencia& r) {
    int f, c, tipo;
    bool fa, ca;
    size_t n = LeeEsquinaR1C1(s, fila, col, f, c, fa, ca, tipo);
    if (!n) return 0;
    int f2 = f, c2 = c, tipo2 = tipo;
    bool fa2 = fa, ca2 = ca;
    size_t total = n;
    if (n < s.size() && s[n] == ':') {
        size_t m = LeeEsquinaR1C1(s.substr(n + 1), fila, col, f2, c2, fa2, ca2, tipo2);
        if (m && tipo2 == tipo) total = n + 1 + m;
        else f2 = f, c2 = c, fa2 = fa, ca2 = ca;
    }
    Ordena(r, f, fa, c, ca, f2, fa2, c2, ca2);
    // For a whole row the columns read were just the base column, so they are replaced by the full
    // width after sorting. The next line does the same for whole columns.
    if (tipo == 1) r.col1 = 1, r.col2 = MaxColumnas, r.filasEnteras = true;
    if (tipo == 2) r.fila1 = 1, r.fila2 = MaxFilas, r.columnasEnteras = true;
    return total;
}

// A name may not read as a cell in either notation (A1, XFD10, R1C1, RC[1], R, C).
bool PareceReferencia(std::string_view w) {
    int f, c, tipo;
    bool fa, ca;
    if (LeeCeldaA1(w, f, c, fa, ca) == w.size()) return true;
    std::string u = UCase(w);
    if (u == "R" || u == "C") return true;
    return LeeEsquinaR1C1(u, 1, 1, f, c, fa, ca, tipo) == w.size();
}

// ---------------------------------------------------------------- tokens

enum class Tok { Fin, Numero, Texto, Error, Logico, Ref, Nombre, Tabla, Funcion, Op, AbreP, CierraP, Coma, PuntoComa, AbreL, CierraL };

// Which fields count depends on tipo, and the rest keep their defaults. A default token is Fin,
// which is what Siguiente returns at the end of the text.
struct Token {
    Tok tipo = Tok::Fin;
    // Operator, name, function name, number as typed, or string contents with the quotes removed
    // and doubled quotes reduced to one.
    std::string texto;
    // Also carries 1 or 0 for logical values and the error code for error values.
    double numero = 0;
    Referencia ref;
    ReferenciaTabla tabla;
    std::string hoja;
    std::string espacio;  // blanks before the token
};

// Cuts formula text into tokens for Sintactico. The notation decides how references are read and
// whether the Spanish logical words are accepted. fila and col are used just for relative R1C1
// references.
class Lexico {
public:
    Lexico(std::string_view s, Notacion n, int fila, int col) : s_(s), n_(n), fila_(fila), col_(col) {}

    // The list ends in exactly one Fin token. The parser depends on it to look at the current
    // token without checking bounds.
    std::vector<Token> Todo() {
        std::vector<Token> v;
        for (;;) {
            Token t = Siguiente();
            v.push_back(t);
            if (t.tipo == Tok::Fin) break;
        }
        return v;
    }

private:
    std::string_view s_;
    Notacion n_;
    int fila_, col_;
    size_t i_ = 0;

    // Reads one token starting at i_ and leaves i_ just after it. Leading blanks go into the
    // token's espacio, because a blank between two references is an operator and others are kept
    // for printing.
    Token Siguiente() {
        Token t;
        while (i_ < s_.size() && (s_[i_] == ' ' || s_[i_] == '\n' || s_[i_] == '\r' || s_[i_] == '\t')) {
            ++i_;
            t.espacio += s_[i_ - 1];
        }
        if (i_ >= s_.size()) return t;
        char c = s_[i_];
        unsigned char uc = static_cast<unsigned char>(c);
        if (c == '"') {
            t.tipo = Tok::Texto;
            ++i_;
            for (;;) {
                if (i_ >= s_.size()) Falla("falta una comilla");
                if (s_[i_] == '"') {
                    // A doubled quote inside a string stands for one quote: "a""b" yields a"b.
                    if (i_ + 1 < s_.size() && s_[i_ + 1] == '"') {
                        t.texto += '"';
                        i_ += 2;
                        continue;
                    }
                    ++i_;
                    break;
                }
                t.texto += s_[i_++];
            }
            return t;
        }
        if (c == '#') {
            // The English and Spanish spellings are both accepted in every notation.
            static const char* kTextos[] = {"#NULL!", "#DIV/0!", "#VALUE!", "#REF!", "#NAME?", "#NUM!", "#N/A",
                                            "#¡NULO!", "#¡DIV/0!", "#¡VALOR!", "#¡REF!", "#¿NOMBRE?", "#¡NUM!"};
            for (const char* e : kTextos) {
                size_t n = std::char_traits<char>::length(e);
                if (i_ + n <= s_.size() && UCase(s_.substr(i_, n)) == e) {
                    t.tipo = Tok::Error;
                    // The dereference is unchecked, so CodigoError must recognise each text listed
                    // in kTextos. Adding an entry there without teaching CodigoError about it
                    // would break this line.
                    t.numero = static_cast<double>(*CodigoError(e));
                    i_ += n;
                    return t;
                }
            }
            Falla("valor de error desconocido");
        }
        if (c == '(') return ++i_, t.tipo = Tok::AbreP, t;
        if (c == ')') return ++i_, t.tipo = Tok::CierraP, t;
        if (c == '{') return ++i_, t.tipo = Tok::AbreL, t;
        if (c == '}') return ++i_, t.tipo = Tok::CierraL, t;
        if (c == ',') return ++i_, t.tipo = Tok::Coma, t;
        if (c == ';') return ++i_, t.tipo = Tok::PuntoComa, t;
        if (c == '<' || c == '>') {
            t.tipo = Tok::Op;
            t.texto = c;
            ++i_;
            // Takes a second character for "<=", ">=" and "<>" so that they arrive as one
            // operator.
            if (i_ < s_.size() && (s_[i_] == '=' || (c == '<' && s_[i_] == '>'))) t.texto += s_[i_++];
            return t;
        }
        // A ':' gets here when the reference reader did not take it as part of an area, for
        // example before a function or with blanks around it.
        if (std::string_view("+-*/^&=%:").find(c) != std::string_view::npos) {
            t.tipo = Tok::Op;
            t.texto = c;
            ++i_;
            return t;
        }
        if (c == '\'') {
            ++i_;
            std::string hoja;
            for (;;) {
                if (i_ >= s_.size()) Falla("falta un apóstrofo");
                // A doubled apostrophe inside a quoted sheet name is one apostrophe, so
                // 'L''Hospitalet'!A1 names the sheet L'Hospitalet.
                if (s_[i_] == '\'') {
                    if (i_ + 1 < s_.size() && s_[i_ + 1] == '\'') {
                        hoja += '\'';
                        i_ += 2;
                        continue;
                    }
                    ++i_;
                    break;
                }
                hoja += s_[i_++];
            }
            if (i_ >= s_.size() || s_[i_] != '!') Falla("falta '!' tras el nombre de la hoja");
            ++i_;
            return TrasHoja(t, hoja);
        }
        if (c == '[') {
            t.tipo = Tok::Tabla;
            // With no name before the bracket, the reference is stored with an empty table name.
            t.tabla = LeeTabla({});
            return t;
        }
        if (std::isdigit(uc) || c == '.' || c == '$' || std::isalpha(uc) || c == '_' || c == '\\' || uc >= 0x80) {
            // A reference first (A1, $A:$A, 1:3, R[-1]C), then a number, then a word.
            Referencia r;
            // References have to come before numbers, or "1:3" would be read as the number 1
            // followed by ':'. They also have to come before words, because "A1" is made of name
            // letters too.
            size_t n = LeeRef(s_.substr(i_), r);
            if (n) {
                i_ += n;
                t.tipo = Tok::Ref;
                t.ref = r;
                return t;
            }
            if (std::isdigit(uc) || c == '.') return LeeNumero(t);
            size_t a = i_;
            while (i_ < s_.size() && (EsLetraNombre(static_cast<unsigned char>(s_[i_])) || s_[i_] == '$')) ++i_;
            std::string palabra(s_.substr(a, i_ - a));
            if (palabra.empty()) Falla("carácter inesperado");
            if (palabra.find('$') != std::string::npos)
                Falla("referencia no válida: " + palabra);
            if (i_ < s_.size() && s_[i_] == '!') {
                ++i_;
                return TrasHoja(t, palabra);
            }
            // The "(" is not consumed; it becomes the next token. Sintactico::Funcion counts on
            // that and skips two tokens. The bracket must follow the name directly.
            if (i_ < s_.size() && s_[i_] == '(') {
                t.tipo = Tok::Funcion;
                t.texto = palabra;
                return t;
            }
            if (i_ < s_.size() && s_[i_] == '[') {
                t.tipo = Tok::Tabla;
                t.tabla = LeeTabla(palabra);
                return t;
            }
            // Logical words are tested after the sheet, function and table cases, so "TRUE(" is a
            // function call and "TRUE!A1" a sheet reference.
            std::string u = UCase(palabra);
            if (u == "TRUE" || u == "FALSE" || (n_ == Notacion::Local && (u == "VERDADERO" || u == "FALSO"))) {
                t.tipo = Tok::Logico;
                t.numero = (u == "TRUE" || u == "VERDADERO") ? 1 : 0;
                return t;
            }
            if (palabra.find('$') != std::string::npos || PareceReferencia(palabra))
                Falla("referencia no válida: " + palabra);
            t.tipo = Tok::Nombre;
            t.texto = palabra;
            return t;
        }
        Falla(std::string("carácter inesperado '") + c + "'");
    }

    // The local form writes references just as A1 does, so R1C1 is the one notation with its own
    // reader.
    size_t LeeRef(std::string_view s, Referencia& r) {
        if (n_ == Notacion::R1C1) return LeeReferenciaR1C1(s, fila_, col_, r);
        return LeeReferenciaA1(s, r);
    }

    // Fills the token passed in, which already holds the leading blanks. Accepts digits, an
    // optional '.' with more digits, and an optional exponent.
    Token LeeNumero(Token& t) {
        size_t a = i_;
        while (i_ < s_.size() && std::isdigit(static_cast<unsigned char>(s_[i_]))) ++i_;
        if (i_ < s_.size() && s_[i_] == '.') {
            ++i_;
            while (i_ < s_.size() && std::isdigit(static_cast<unsigned char>(s_[i_]))) ++i_;
        }
        if (i_ < s_.size() && (s_[i_] == 'e' || s_[i_] == 'E')) {
            size_t j = i_ + 1;
            if (j < s_.size() && (s_[j] == '+' || s_[j] == '-')) ++j;
            // The exponent is consumed when at least one digit follows it. In "2E+" i_ stays on
            // the 'E', and the letter check further down then rejects the number.
            if (j < s_.size() && std::isdigit(static_cast<unsigned char>(s_[j]))) {
                i_ = j;
                while (i_ < s_.size() && std::isdigit(static_cast<unsigned char>(s_[i_]))) ++i_;
            }
        }
        std::string txt(s_.substr(a, i_ - a));
        if (txt == ".") Falla("número no válido");
        if (i_ < s_.size() && (std::isalpha(static_cast<unsigned char>(s_[i_])) || s_[i_] == '_'))
            Falla("número no válido: " + txt);
        t.tipo = Tok::Numero;
        t.texto = txt;
        t.numero = std::strtod(txt.c_str(), nullptr);
        return t;
    }

    // Finishes a token whose sheet name and '!' have been read, with i_ on the character after
    // '!'. A reference, an error value or a name may follow.
    Token TrasHoja(Token& t, const std::string& hoja) {
        Referencia r;
        size_t n = LeeRef(s_.substr(i_), r);
        if (n) {
            i_ += n;
            r.hoja = hoja;
            t.tipo = Tok::Ref;
            t.ref = r;
            return t;
        }
        if (i_ < s_.size() && s_[i_] == '#') {
            // Hoja1!#REF!
            Token e = Siguiente();
            if (e.tipo != Tok::Error) Falla("referencia no válida");
            // The error token has no sheet, so "Hoja1!#REF!" is printed back as "#REF!".
            return e;
        }
        size_t a = i_;
        while (i_ < s_.size() && EsLetraNombre(static_cast<unsigned char>(s_[i_]))) ++i_;
        if (a == i_ || PareceReferencia(s_.substr(a, i_ - a))) Falla("referencia no válida tras '!'");
        t.tipo = Tok::Nombre;
        t.texto = std::string(s_.substr(a, i_ - a));
        t.hoja = hoja;
        return t;
    }

    // Reads "[...]" after a table name (or alone): Col, @Col, @[Col A], #Totals,
    // [#Totals],[Col], [Col1]:[Col2].
    ReferenciaTabla LeeTabla(const std::string& nombre) {
        ReferenciaTabla t;
        t.tabla = nombre;
        if (i_ >= s_.size() || s_[i_] != '[') Falla("referencia de tabla no válida");
        // Find the matching bracket.
        size_t a = i_, prof = 0, j = i_;
        for (; j < s_.size(); ++j) {
            // An apostrophe escapes the next character, so an escaped bracket in a column name
            // must not change the depth.
            if (s_[j] == '\'' && j + 1 < s_.size()) {
                ++j;
                continue;
            }
            if (s_[j] == '[') ++prof;
            else if (s_[j] == ']' && --prof == 0) break;
        }
        if (j >= s_.size()) Falla("falta ']' en la referencia de tabla");
        i_ = j + 1;
        std::string_view dentro = s_.substr(a + 1, j - a - 1);
        // Split into parts: either bracketed items or a single plain item.
        std::vector<std::string> partes;
        // seps[p] is the separator between partes[p] and partes[p + 1]; the column test at the end
        // depends on the two lists staying in step.
        std::vector<char> seps;
        if (dentro.find('[') == std::string_view::npos) {
            partes.emplace_back(dentro);
        } else {
            size_t k = 0;
            while (k < dentro.size()) {
                while (k < dentro.size() && dentro[k] == ' ') ++k;
                if (k >= dentro.size()) break;
                if (dentro[k] == '@') {
                    // "@[Col A]" is rewritten as if it were "[#This Row],[Col A]", so the last
                    // stage handles both the same way. The added ',' keeps seps aligned with
                    // partes.
                    partes.emplace_back("#This Row");
                    seps.push_back(',');
                    ++k;
                    continue;
                }
                if (dentro[k] != '[') Falla("referencia de tabla no válida");
                size_t e = k + 1;
                std::string parte;
                while (e < dentro.size() && dentro[e] != ']') {
                    // The apostrophe is kept in the part along with the character it escapes. That
                    // way a column written "'#Total" does not start with '#' below and is not
                    // mistaken for a special item.
                    if (dentro[e] == '\'' && e + 1 < dentro.size()) parte += dentro[e++];
                    parte += dentro[e++];
                }
                if (e >= dentro.size()) Falla("referencia de tabla no válida");
                partes.push_back(parte);
                k = e + 1;
                while (k < dentro.size() && dentro[k] == ' ') ++k;
                if (k < dentro.size()) {
                    if (dentro[k] != ',' && dentro[k] != ':' && dentro[k] != ';') Falla("referencia de tabla no válida");
                    seps.push_back(dentro[k] == ':' ? ':' : ',');
                    ++k;
                }
            }
        }
        // The short form "[@Col]" arrives as a single part and is split into the same two parts
        // that the bracketed form gives. With "[@]" the column is empty and is skipped below.
        if (partes.size() == 1 && !partes[0].empty() && partes[0][0] == '@') {
            std::string col = partes[0].substr(1);
            partes = {"#This Row", col};
            seps = {','};
        }
        for (size_t p = 0; p < partes.size(); ++p) {
            const std::string& x = partes[p];
            if (!x.empty() && x[0] == '#') {
                std::string u = UCase(x);
                if (u == "#ALL" || u == "#TODO") t.elemento = ElementoTabla::Todo;
                else if (u == "#DATA" || u == "#DATOS") t.elemento = ElementoTabla::Datos;
                else if (u == "#HEADERS" || u == "#ENCABEZADOS") t.elemento = ElementoTabla::Encabezados;
                else if (u == "#TOTALS" || u == "#TOTALES") t.elemento = ElementoTabla::Totales;
                else if (u == "#THIS ROW" || u == "#ESTA FILA") t.elemento = ElementoTabla::EstaFila;
                else Falla("elemento de tabla desconocido: " + x);
            } else if (!x.empty()) {
                std::string col;  // "'" escapes the next character
                for (size_t k = 0; k < x.size(); ++k) {
                    if (x[k] == '\'' && k + 1 < x.size()) ++k;
                    col += x[k];
                }
                // The first column goes to columna, and a later one is accepted only after ':'.
                // For "[#Totals],[Col1]:[Col2]" seps is {',', ':'}; at p = 2, seps[1] is ':' so
                // Col2 becomes columnaFin. "[Col1],[Col2]" is rejected.
                if (t.columna.empty()) t.columna = col;
                else if (p > 0 && seps[p - 1] == ':') t.columnaFin = col;
                else Falla("referencia de tabla no válida");
            }
        }
        return t;
    }
};

// ---------------------------------------------------------------- parser

PNodo Hace(TipoNodo tipo, std::string texto = {}, std::vector<PNodo> hijos = {}) {
    auto n = std::make_shared<Nodo>();
    n->tipo = tipo;
    n->texto = std::move(texto);
    n->hijos = std::move(hijos);
    return n;
}

// Each precedence level is a method that calls the next tighter one: comparison, "&", sum,
// product, power, percent, sign, range, and last the single operand. A rule leaves i_ on the first
// token it did not use.
class Sintactico {
public:
    Sintactico(std::vector<Token> t, Notacion n) : t_(std::move(t)), n_(n) {}

    // The closing Fin check rejects text such as "1 2", where a complete expression is followed by
    // something no rule could take.
    PNodo Todo() {
        PNodo r = Comparacion();
        if (Ve().tipo != Tok::Fin) Falla("texto sobrante en la fórmula");
        return r;
    }

private:
    // Not modified after construction, so the Token references taken in the methods stay valid
    // while i_ advances.
    std::vector<Token> t_;
    Notacion n_;
    size_t i_ = 0;

    // Needs no bounds check because the list ends in Fin and no rule consumes Fin.
    const Token& Ve() const { return t_[i_]; }
    bool EsOp(const char* op) const { return Ve().tipo == Tok::Op && Ve().texto == op; }
    // The local form uses ';' between arguments because ',' is not its argument separator; A1 and
    // R1C1 use ','.
    Tok SepArgumentos() const { return n_ == Notacion::Local ? Tok::PuntoComa : Tok::Coma; }

    // Keeps the blanks before the operator in espacioOp. Those before the right operand are
    // already in that operand's own node.
    static PNodo Binario(const Token& op, PNodo a, PNodo b) {
        auto n = std::make_shared<Nodo>();
        n->tipo = TipoNodo::Binario;
        n->texto = op.texto;
        n->espacioOp = op.espacio;
        n->hijos = {std::move(a), std::move(b)};
        return n;
    }

    // Nesting bound (parentheses, arguments, signs), well above what the
    // application accepts, so a hostile text cannot exhaust the stack.
    static constexpr int kMaxAnidamiento = 200;
    int anidamiento_ = 0;
    // Counts one level for as long as the object lives, so the count drops again on any return.
    // Comparacion and Unario hold one because recursion through parentheses, arguments or repeated
    // signs passes through them.
    struct Nivel {
        int& n;
        explicit Nivel(int& x) : n(x) {
            if (++n > kMaxAnidamiento) Falla("demasiados niveles de anidamiento");
        }
        ~Nivel() { --n; }
    };

    // Like the levels below it, loops and wraps the tree so far as the left operand, which makes
    // operators left-associative: "1-2-3" becomes (1-2)-3.
    PNodo Comparacion() {
        Nivel nivel(anidamiento_);
        PNodo a = Concatena();
        while (Ve().tipo == Tok::Op &&
               (Ve().texto == "=" || Ve().texto == "<>" || Ve().texto == "<" || Ve().texto == ">" ||
                Ve().texto == "<=" || Ve().texto == ">=")) {
            const Token& t = t_[i_++];
            a = Binario(t, a, Concatena());
        }
        return a;
    }
    PNodo Concatena() {
        PNodo a = Suma();
        while (EsOp("&")) {
            const Token& t = t_[i_++];
            a = Binario(t, a, Suma());
        }
        return a;
    }
    PNodo Suma() {
        PNodo a = Producto();
        while (EsOp("+") || EsOp("-")) {
            const Token& t = t_[i_++];
            a = Binario(t, a, Producto());
        }
        return a;
    }
    PNodo Producto() {
        PNodo a = Potencia();
        while (EsOp("*") || EsOp("/")) {
            const Token& t = t_[i_++];
            a = Binario(t, a, Potencia());
        }
        return a;
    }
    // Powers group from the left as well, so "2^3^2" is (2^3)^2. Signs bind tighter than '^', and
    // "-2^2" is therefore (-2)^2.
    PNodo Potencia() {
        PNodo a = Porcentaje();
        while (EsOp("^")) {
            const Token& t = t_[i_++];
            a = Binario(t, a, Porcentaje());
        }
        return a;
    }
    PNodo Porcentaje() {
        PNodo a = Unario();
        // A loop and not a single test, so "5%%" nests two percent nodes.
        while (EsOp("%")) {
            auto n = std::make_shared<Nodo>();
            n->tipo = TipoNodo::Porcentaje;
            n->texto = "%";
            n->hijos = {a};
            n->espacioOp = t_[i_++].espacio;
            a = n;
        }
        return a;
    }
    // Calls itself so that "--1" gives two nested nodes. A plus sign gets a node too, which lets
    // the printer repeat it.
    PNodo Unario() {
        if (EsOp("-") || EsOp("+")) {
            Nivel nivel(anidamiento_);
            const Token& t = t_[i_++];
            auto n = std::make_shared<Nodo>();
            n->tipo = TipoNodo::Unario;
            n->texto = t.texto;
            // A sign does not go through Primario, so its leading blanks have to be stored here.
            n->espacio = t.espacio;
            n->hijos = {Unario()};
            return n;
        }
        return Rango();
    }
    // Decides whether a blank after this node can mean intersection. Parentheses are looked
    // through; function calls are left out.
    static bool EsReferencial(const PNodo& n) {
        return n->tipo == TipoNodo::Referencia || n->tipo == TipoNodo::Nombre || n->tipo == TipoNodo::Tabla ||
               (n->tipo == TipoNodo::Binario && (n->texto == ":" || n->texto == " ")) ||
               (n->tipo == TipoNodo::Parentesis && EsReferencial(n->hijos[0]));
    }
    // Looser test for ':', where a function may supply a corner, as in "A1:INDEX(...)".
    static bool PuedeSerReferencia(const PNodo& n) { return EsReferencial(n) || n->tipo == TipoNodo::Funcion; }
    bool EmpiezaReferencia() const {
        Tok k = Ve().tipo;
        return k == Tok::Ref || k == Tok::Nombre || k == Tok::Tabla;
    }
    // Handles ':' and the blank operator in one loop, from left to right. Plain areas are joined
    // into a single reference node; other combinations become binary nodes.
    PNodo Rango() {
        PNodo a = Primario();
        for (;;) {
            if (EsOp(":")) {
                const Token& op = t_[i_++];
                PNodo b = Primario();
                // A1:B3 written with a sheet only before the first corner forms one area.
                bool cols = a->tipo == TipoNodo::Referencia && b->tipo == TipoNodo::Referencia &&
                            a->ref.columnasEnteras && b->ref.columnasEnteras && b->ref.hoja.empty();
                bool filas = a->tipo == TipoNodo::Referencia && b->tipo == TipoNodo::Referencia &&
                             a->ref.filasEnteras && b->ref.filasEnteras && b->ref.hoja.empty();
                if (cols || filas) {
                    // 1:1:3:3 and A:A:C:C are one area.
                    auto n = std::make_shared<Nodo>(*a);
                    const Referencia& x = a->ref;
                    const Referencia& y = b->ref;
                    // Picks the operand holding the smaller start and, next line, the one holding
                    // the larger end. For A:A:C:C that is x for column 1 and y for column 3,
                    // giving A:C; for A:C:B:B both come from x.
                    const Referencia& p = (x.fila1 <= y.fila1 && x.col1 <= y.col1) ? x : y;  // first corner
                    const Referencia& u = (x.fila2 >= y.fila2 && x.col2 >= y.col2) ? x : y;  // last corner
                    Ordena(n->ref, p.fila1, p.filaAbs1, p.col1, p.colAbs1, u.fila2, u.filaAbs2, u.col2, u.colAbs2);
                    a = n;
                } else if (a->tipo == TipoNodo::Referencia && b->tipo == TipoNodo::Referencia && b->ref.hoja.empty() &&
                    a->ref.EsCelda() && b->ref.EsCelda()) {
                    // The lexer joins "A1:B3" by itself; this covers forms such as "A1 : B3". The
                    // blanks around the ':' are not kept in the merged node.
                    auto n = std::make_shared<Nodo>(*a);
                    const Referencia& x = a->ref;
                    const Referencia& y = b->ref;
                    Ordena(n->ref, x.fila1, x.filaAbs1, x.col1, x.colAbs1, y.fila1, y.filaAbs1, y.col1, y.colAbs1);
                    a = n;
                } else {
                    if (!PuedeSerReferencia(a) || !PuedeSerReferencia(b)) Falla("':' une dos referencias");
                    a = Binario(op, a, b);
                }
            } else if (!Ve().espacio.empty() && EmpiezaReferencia() && EsReferencial(a)) {
                // The first blank is the intersection operator; any more stay with the operand.
                auto b = std::make_shared<Nodo>(*Primario());
                // Safe to erase because this branch requires a nonempty espacio. With two blanks,
                // one becomes the operator and one remains on b, so the printed text again has
                // two.
                b->espacio.erase(0, 1);
                a = Hace(TipoNodo::Binario, " ", {a, b});
            } else {
                return a;
            }
        }
    }

    // Attaches the blanks before an operand to its node. They must be read first, since parsing
    // moves on to later tokens.
    PNodo Primario() {
        std::string espacio = Ve().espacio;
        PNodo p = PrimarioSinEspacio();
        if (espacio.empty()) return p;
        auto n = std::make_shared<Nodo>(*p);
        n->espacio = espacio;
        return n;
    }

    PNodo PrimarioSinEspacio() {
        const Token& t = Ve();
        switch (t.tipo) {
        case Tok::Numero: {
            auto n = std::make_shared<Nodo>();
            n->tipo = TipoNodo::Numero;
            n->numero = t.numero;
            n->texto = t.texto;
            ++i_;
            return n;
        }
        case Tok::Texto:
            ++i_;
            return Hace(TipoNodo::Texto, t_[i_ - 1].texto);
        case Tok::Logico:
        case Tok::Error: {
            auto n = std::make_shared<Nodo>();
            n->tipo = t.tipo == Tok::Logico ? TipoNodo::Logico : TipoNodo::Error;
            n->numero = t.numero;
            ++i_;
            return n;
        }
        case Tok::Ref: {
            auto n = std::make_shared<Nodo>();
            n->tipo = TipoNodo::Referencia;
            n->ref = t.ref;
            ++i_;
            return n;
        }
        case Tok::Nombre: {
            auto n = std::make_shared<Nodo>();
            n->tipo = TipoNodo::Nombre;
            n->texto = t.texto;
            n->hoja = t.hoja;
            ++i_;
            return n;
        }
        case Tok::Tabla: {
            auto n = std::make_shared<Nodo>();
            n->tipo = TipoNodo::Tabla;
            n->tabla = t.tabla;
            ++i_;
            return n;
        }
        case Tok::Funcion: return Funcion();
        case Tok::AbreP: {
            ++i_;
            PNodo e = Comparacion();
            // (A1,B2): a union of references.
            Tok unionSep = SepArgumentos();
            // A separator inside plain parentheses joins references into a union. It is stored as
            // "," whatever the notation, and the printer turns it back into ";" for the local
            // form.
            while (Ve().tipo == unionSep) {
                Token op = t_[i_++];
                op.texto = ",";
                e = Binario(op, e, Comparacion());
            }
            if (Ve().tipo != Tok::CierraP) Falla("falta ')'");
            auto n = std::make_shared<Nodo>();
            n->tipo = TipoNodo::Parentesis;
            n->hijos = {e};
            // In parentheses and function nodes espacioOp holds the blanks before the closing
            // bracket.
            n->espacioOp = t_[i_++].espacio;
            return n;
        }
        case Tok::AbreL: return Matriz();
        default: Falla("falta un operando");
        }
    }

    // The node gets the English upper-case name without its "_XLFN." prefix, so printing and
    // FuncionesDesconocidas work from one spelling. "F()" has no arguments, which is different
    // from "F(,)" with two omitted ones.
    PNodo Funcion() {
        std::string nombre = UCase(Ve().texto);
        if (nombre.rfind("_XLFN.", 0) == 0) nombre = nombre.substr(6);
        if (n_ == Notacion::Local) nombre = NombreIngles(nombre);
        i_ += 2;  // name and "("
        std::vector<PNodo> args;
        auto n = std::make_shared<Nodo>();
        n->tipo = TipoNodo::Funcion;
        n->texto = nombre;
        if (Ve().tipo == Tok::CierraP) {
            n->espacioOp = t_[i_++].espacio;
            return n;
        }
        for (;;) {
            // A separator or ')' where a value should start means an empty argument. "IF(A1,,2)"
            // gets three children with Omitido in the middle, so later arguments keep their
            // position.
            if (Ve().tipo == SepArgumentos() || Ve().tipo == Tok::CierraP) args.push_back(Hace(TipoNodo::Omitido));
            else args.push_back(Comparacion());
            if (Ve().tipo == SepArgumentos()) {
                // Entry k holds the blanks before separator k, which stands between arguments k
                // and k + 1.
                n->espaciosSep.push_back(t_[i_++].espacio);
                continue;
            }
            if (Ve().tipo == Tok::CierraP) {
                n->espacioOp = t_[i_++].espacio;
                break;
            }
            Falla("falta ')' en la función " + nombre);
        }
        n->hijos = std::move(args);
        return n;
    }

    // Accepts constants only: numbers with an optional sign, texts, logical values and errors. The
    // sign of a number is folded into its value, so no Unario node appears here.
    PNodo Matriz() {
        ++i_;
        // Columns are separated by ",", rows by ";" (also in the local form, where "\" separates columns).
        std::vector<std::vector<PNodo>> filas(1);
        for (;;) {
            bool neg = false;
            if (EsOp("-") || EsOp("+")) neg = t_[i_++].texto == "-";
            const Token& t = Ve();
            PNodo v;
            if (t.tipo == Tok::Numero) {
                auto n = std::make_shared<Nodo>();
                n->tipo = TipoNodo::Numero;
                n->numero = neg ? -t.numero : t.numero;
                n->texto = NumeroATexto(n->numero);
                v = n;
            } else if (!neg && (t.tipo == Tok::Texto || t.tipo == Tok::Logico || t.tipo == Tok::Error)) {
                v = Primario();
                // Primario has already moved past the token. Stepping back lets the shared ++i_
                // below serve both this case and the number case.
                --i_;
            } else {
                Falla("matriz constante no válida");
            }
            ++i_;
            filas.back().push_back(v);
            if (Ve().tipo == Tok::Coma) {
                ++i_;
            } else if (Ve().tipo == Tok::PuntoComa) {
                ++i_;
                filas.emplace_back();
            } else if (Ve().tipo == Tok::CierraL) {
                ++i_;
                break;
            } else {
                Falla("matriz constante no válida");
            }
        }
        auto n = std::make_shared<Nodo>();
        n->tipo = TipoNodo::Matriz;
        n->filas = static_cast<int>(filas.size());
        n->columnas = static_cast<int>(filas[0].size());
        for (auto& f : filas) {
            // Every row must have as many values as the first one, because the printer finds a
            // value by row * columns + column. For {1,2;3,4} the 3 is at 1 * 2 + 0 = 2.
            if (static_cast<int>(f.size()) != n->columnas) Falla("matriz constante no válida");
            for (auto& x : f) n->hijos.push_back(x);
        }
        return n;
    }
};

// ---------------------------------------------------------------- printers

struct Impresora {
    Notacion n;
    // Cell that relative R1C1 parts are measured from; the other two notations do not use it.
    int fila, col;

    // Inverse of LeeParteR1C1. With base 5, a relative 3 prints as "R[-2]" and a relative 5 as
    // plain "R", while an absolute 5 prints as "R5".
    std::string Parte(int v, int base, bool abs, char letra) const {
        std::string s(1, letra);
        if (abs) return s + std::to_string(v);
        if (v == base) return s;
        return s + "[" + std::to_string(v - base) + "]";
    }

    std::string Ref(const Referencia& r) const {
        std::string s = PrefijoHoja(r.hoja);
        if (n == Notacion::R1C1) {
            if (r.columnasEnteras) {
                s += Parte(r.col1, col, r.colAbs1, 'C');
                // One column is enough when both ends agree in position and anchoring. With
                // different anchors both must be written, or one "$" would be lost. The A1 form
                // repeats the column even when equal, as "A:A".
                if (r.col2 != r.col1 || r.colAbs1 != r.colAbs2) s += ":" + Parte(r.col2, col, r.colAbs2, 'C');
                return s;
            }
            if (r.filasEnteras) {
                s += Parte(r.fila1, fila, r.filaAbs1, 'R');
                if (r.fila2 != r.fila1 || r.filaAbs1 != r.filaAbs2) s += ":" + Parte(r.fila2, fila, r.filaAbs2, 'R');
                return s;
            }
            s += Parte(r.fila1, fila, r.filaAbs1, 'R') + Parte(r.col1, col, r.colAbs1, 'C');
            if (!r.EsCelda())
                s += ":" + Parte(r.fila2, fila, r.filaAbs2, 'R') + Parte(r.col2, col, r.colAbs2, 'C');
            return s;
        }
        auto c = [](int v, bool abs) { return (abs ? "$" : "") + LetraColumna(v); };
        auto f = [](int v, bool abs) { return (abs ? "$" : "") + std::to_string(v); };
        if (r.columnasEnteras) return s + c(r.col1, r.colAbs1) + ":" + c(r.col2, r.colAbs2);
        if (r.filasEnteras) return s + f(r.fila1, r.filaAbs1) + ":" + f(r.fila2, r.filaAbs2);
        s += c(r.col1, r.colAbs1) + f(r.fila1, r.filaAbs1);
        if (!r.EsCelda()) s += ":" + c(r.col2, r.colAbs2) + f(r.fila2, r.filaAbs2);
        return s;
    }

    // Puts an apostrophe before the characters with a meaning in table references; LeeTabla
    // removes it again when reading.
    static std::string Corchete(const std::string& x) {
        std::string s = "[";
        for (char c : x) {
            if (c == '[' || c == ']' || c == '#' || c == '\'') s += '\'';
            s += c;
        }
        return s + "]";
    }

    std::string Tabla(const ReferenciaTabla& t) const {
        bool local = n == Notacion::Local;
        std::string item;
        switch (t.elemento) {
        case ElementoTabla::Todo: item = local ? "#Todo" : "#All"; break;
        case ElementoTabla::Datos: item = local ? "#Datos" : "#Data"; break;
        case ElementoTabla::Encabezados: item = local ? "#Encabezados" : "#Headers"; break;
        case ElementoTabla::Totales: item = local ? "#Totales" : "#Totals"; break;
        case ElementoTabla::EstaFila: item = "@"; break;
        case ElementoTabla::Ninguno: break;
        }
        std::string sep = local ? ";" : ",";
        std::string cols;
        if (!t.columna.empty()) {
            cols = Corchete(t.columna);
            if (!t.columnaFin.empty()) cols += ":" + Corchete(t.columnaFin);
        }
        // A lone column without special characters can go without its own brackets: "[@Col]" but
        // "[@[Col A]]".
        bool simple = t.columnaFin.empty() && t.columna.find_first_of(" []#'@") == std::string::npos;
        std::string dentro;
        if (item == "@") {
            if (t.columna.empty()) dentro = "[" + std::string(local ? "#Esta fila" : "#This Row") + "]";
            else if (simple) dentro = "[@" + t.columna + "]";
            else dentro = "[@" + cols + "]";
        } else if (item.empty()) {
            if (t.columna.empty()) dentro = "[]";
            else if (simple) dentro = "[" + t.columna + "]";
            else dentro = "[" + cols + "]";
        } else {
            // An item with columns needs an outer pair of brackets, as in "[[#Totals],[Col]]"; an
            // item alone does not.
            dentro = cols.empty() ? "[" + item + "]" : "[[" + item + "]" + sep + cols + "]";
        }
        return t.tabla + dentro;
    }

    // Adds the node's own leading blanks. Children are printed through here and not through
    // ImprimeNodo, or their spacing would vanish.
    std::string Imprime(const PNodo& p) const { return p->espacio + ImprimeNodo(p); }

    std::string ImprimeNodo(const PNodo& p) const {
        const Nodo& x = *p;
        bool local = n == Notacion::Local;
        switch (x.tipo) {
        // Written from the value, not from the text that was typed.
        case TipoNodo::Numero: return NumeroATexto(x.numero);
        case TipoNodo::Texto: {
            std::string s = "\"";
            for (char c : x.texto) {
                // Doubles inner quotes, undoing what the lexer did.
                if (c == '"') s += '"';
                s += c;
            }
            return s + "\"";
        }
        case TipoNodo::Logico: return x.numero != 0 ? (local ? "VERDADERO" : "TRUE") : (local ? "FALSO" : "FALSE");
        case TipoNodo::Error: {
            long c = static_cast<long>(x.numero);
            return local ? detalle::TextoErrorLocal(c) : TextoError(c);
        }
        case TipoNodo::Referencia: return Ref(x.ref);
        case TipoNodo::Nombre: return PrefijoHoja(x.hoja) + x.texto;
        case TipoNodo::Tabla: return Tabla(x.tabla);
        case TipoNodo::Funcion: {
            std::string s = (local ? NombreLocal(x.texto) : x.texto) + "(";
            for (size_t i = 0; i < x.hijos.size(); ++i) {
                // Before argument i comes separator i - 1 with its blanks. The size check allows
                // for nodes that have fewer blank entries than separators.
                if (i) s += (i - 1 < x.espaciosSep.size() ? x.espaciosSep[i - 1] : "") + (local ? ";" : ",");
                s += Imprime(x.hijos[i]);
            }
            return s + x.espacioOp + ")";
        }
        case TipoNodo::Unario: return x.texto + Imprime(x.hijos[0]);
        case TipoNodo::Porcentaje: return Imprime(x.hijos[0]) + x.espacioOp + "%";
        case TipoNodo::Binario: {
            std::string op = x.texto;
            if (op == "," && local) op = ";";
            return Imprime(x.hijos[0]) + x.espacioOp + op + Imprime(x.hijos[1]);
        }
        case TipoNodo::Parentesis: return "(" + Imprime(x.hijos[0]) + x.espacioOp + ")";
        // Prints nothing; the separators around it show the empty argument.
        case TipoNodo::Omitido: return {};
        case TipoNodo::Matriz: {
            std::string s = "{";
            for (int f = 0; f < x.filas; ++f) {
                if (f) s += ";";
                for (int c = 0; c < x.columnas; ++c) {
                    // The backslash of the local form is turned back into a comma by Analiza when
                    // such text is read.
                    if (c) s += local ? "\\" : ",";
                    s += Imprime(x.hijos[static_cast<size_t>(f * x.columnas + c)]);
                }
            }
            return s + "}";
        }
        }
        return {};
    }
};

// Visits a node before its children, so names come out in the order they appear in the formula,
// each listed once however often it is used.
void Desconocidas(const PNodo& n, std::vector<std::string>& v) {
    if (n->tipo == TipoNodo::Funcion && !detalle::FuncionConocida(n->texto)) {
        bool ya = false;
        for (auto& x : v) ya = ya || x == n->texto;
        if (!ya) v.push_back(n->texto);
    }
    for (auto& h : n->hijos) Desconocidas(h, v);
}

}  // namespace

// Throws through Falla on any syntax error. fila and col have an effect only for R1C1 text, where
// they resolve relative parts.
Formula Formula::Analiza(std::string_view texto, Notacion notacion, int fila, int col) {
    std::string_view s = texto;
    if (s.size() > 8192) Falla("la fórmula pasa de 8192 caracteres");
    // A leading '=' is removed, but a leading '+' or '-' stays as the sign of the first operand,
    // so "+A1" prints as "=+A1".
    if (!s.empty() && s[0] == '=') s.remove_prefix(1);
    else if (s.empty() || (s[0] != '+' && s[0] != '-')) Falla("una fórmula empieza con '='");
    // Declared outside the block because s and the lexer view its characters until parsing is
    // over.
    std::string conv;
    if (notacion == Notacion::Local) {
        // The local form separates array columns with "\"; the parser takes ",".
        bool enTexto = false;
        int llave = 0;
        for (char c : s) {
            // A doubled quote flips the flag twice and so stays inside the string. The backslash
            // is replaced only within braces and outside strings, since elsewhere it may be text
            // or part of a name.
            if (c == '"') enTexto = !enTexto;
            if (!enTexto && c == '{') ++llave;
            if (!enTexto && c == '}') --llave;
            conv += (!enTexto && llave > 0 && c == '\\') ? ',' : c;
        }
        s = conv;
    }
    Lexico lex(s, notacion, fila, col);
    Sintactico sin(lex.Todo(), notacion);
    Formula f;
    f.raiz_ = sin.Todo();
    return f;
}

// A Formula with no tree gives an empty string here and in the other two printers.
std::string Formula::ImprimeA1() const {
    if (!raiz_) return {};
    return "=" + Impresora{Notacion::A1, 1, 1}.Imprime(raiz_); }
std::string Formula::ImprimeLocal() const {
    if (!raiz_) return {};
    return "=" + Impresora{Notacion::Local, 1, 1}.Imprime(raiz_); }
std::string Formula::ImprimeR1C1(int fila, int col) const {
    if (!raiz_) return {};
    return "=" + Impresora{Notacion::R1C1, fila, col}.Imprime(raiz_);
}

std::vector<std::string> Formula::FuncionesDesconocidas() const {
    std::vector<std::string> v;
    if (raiz_) Desconocidas(raiz_, v);
    return v;
}

// The reference is copied so that the sheet can be cleared without touching the caller's. Relative
// and absolute marks are kept.
std::string DireccionA1(const Referencia& r, bool conHoja) {
    Referencia x = r;
    if (!conHoja) x.hoja.clear();
    return Impresora{Notacion::A1, 1, 1}.Ref(x);
}

// Runs the full parser and accepts the text if the whole tree is one reference. "Hoja1!A1:B3"
// works and keeps its sheet; "A1+1" and "(A1)" give nullopt, as does text that does not parse.
std::optional<Referencia> LeeDireccionA1(std::string_view texto) {
    try {
        Formula f = Formula::Analiza("=" + std::string(texto));
        if (f.Raiz()->tipo == TipoNodo::Referencia) return f.Raiz()->ref;
    } catch (const ErrorDeEjecucion&) {
    }
    return std::nullopt;
}

// Parsing and printing again unifies the spelling of functions and the order of area corners. Like
// the conversions below, it throws on text that does not parse.
std::string NormalizaA1(std::string_view texto) { return Formula::Analiza(texto).ImprimeA1(); }
std::string ALocal(std::string_view textoA1) { return Formula::Analiza(textoA1).ImprimeLocal(); }
std::string DesdeLocal(std::string_view textoLocal) {
    return Formula::Analiza(textoLocal, Notacion::Local).ImprimeA1();
}
// The same formula gives different text for different cells: "=B3" seen from row 1, column 1 is
// "=R[2]C[1]", while "=$B$3" is "=R3C2" from anywhere.
std::string AR1C1(std::string_view textoA1, int fila, int col) {
    return Formula::Analiza(textoA1).ImprimeR1C1(fila, col);
}
// Here the cell is needed for reading and not for printing: "=R[-1]C" at row 5, column 2 becomes
// "=B4".
std::string DesdeR1C1(std::string_view textoR1C1, int fila, int col) {
    return Formula::Analiza(textoR1C1, Notacion::R1C1, fila, col).ImprimeA1();
}

}  // namespace tervoxa::formula
