/*
 * Parses, writes and rewrites cell references held as text. Formula rewriting goes through
 * RecorrerReferencias, which cuts a formula into tokens, parses the candidates with ParsearExtremo
 * and asks a callback for the replacement; DesplazarFormula and the two R1C1 conversions differ
 * only in the callbacks they pass. RenombrarHojaEnFormula has its own scanner because it must look
 * inside the quoted names that the walker copies untouched. Rectangles take a separate path:
 * ParsearRango builds one from parsed ends, Direccion writes it back, and the sqref functions
 * apply both to lists. Nothing is kept between calls.
 */
#include "office/sheet/referencias.hpp"

#include <cctype>
#include <functional>

#include "runtime/cadenas.hpp"

namespace tervoxa::hoja {

// Column letters have no zero digit, so 1 is taken off before both the remainder and the division.
// For 28, r is 27 % 26 = 1, giving 'B', and c becomes 27 / 26 = 1, giving 'A' in front: "AB". Zero
// or a negative number gives an empty string.
std::string LetrasDeColumna(long c) {
    std::string s;
    while (c > 0) {
        long r = (c - 1) % 26;
        s.insert(s.begin(), static_cast<char>('A' + r));
        c = (c - 1) / 26;
    }
    return s;
}

// Reads the letters as base 26 digits from 1 to 26, in either case: "AB" is 1 * 26 + 2 = 28. Three
// letters are enough for the last column, "XFD" = 16384, and the length limit also keeps c from
// overflowing; "XFE" comes out as 16385 and is refused.
long ColumnaDeLetras(std::string_view t) {
    if (t.empty() || t.size() > 3) return 0;
    long c = 0;
    for (char ch : t) {
        if (!std::isalpha(static_cast<unsigned char>(ch))) return 0;
        c = c * 26 + (std::toupper(static_cast<unsigned char>(ch)) - 'A' + 1);
    }
    return c <= kMaxColumnas ? c : 0;
}

namespace {

struct RefCelda {
    bool colAbs = false, filaAbs = false;
    long col = 0, fila = 0;  // 0 = absent (whole row / whole column)
};

// One end of an A1 reference: "$A$1", "A1", "A", "$3".
std::optional<RefCelda> ParsearExtremo(std::string_view t) {
    RefCelda r;
    std::size_t i = 0;
    if (i < t.size() && t[i] == '$') {
        r.colAbs = true;
        ++i;
    }
    std::size_t ini = i;
    while (i < t.size() && std::isalpha(static_cast<unsigned char>(t[i]))) ++i;
    if (i > ini) {
        r.col = ColumnaDeLetras(t.substr(ini, i - ini));
        // Too many letters or a column past the limit rejects the whole text, which is how a name
        // such as "Total" is told from a reference.
        if (r.col == 0) return std::nullopt;
    } else if (r.colAbs) {
        r.colAbs = false;
        r.filaAbs = true;  // "$3": the dollar belongs to the row
    }
    if (i < t.size() && t[i] == '$') {
        if (r.col == 0) return std::nullopt;
        r.filaAbs = true;
        ++i;
    }
    ini = i;
    while (i < t.size() && std::isdigit(static_cast<unsigned char>(t[i]))) ++i;
    if (i != t.size()) return std::nullopt;
    if (i > ini) {
        // Seven digits hold kMaxFilas, and the cap keeps std::stol from throwing on a long run of
        // digits.
        if (i - ini > 7) return std::nullopt;
        r.fila = std::stol(std::string(t.substr(ini, i - ini)));
        if (r.fila < 1 || r.fila > kMaxFilas) return std::nullopt;
    } else if (r.filaAbs) {
        return std::nullopt;
    }
    if (r.col == 0 && r.fila == 0) return std::nullopt;
    return r;
}

// The dollar keeps "$A$1" in one token, the dot keeps "1.5" from being split into two numbers, and
// bytes from 0x80 up keep UTF-8 names whole.
bool EsIdent(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '.' || c == '$' ||
           static_cast<unsigned char>(c) >= 0x80 || c == '\\';
}

// Walks a formula and hands every A1 cell reference (text and position)
// to `f`, which returns its replacement. Strings, quoted sheet names,
// bracketed table parts, function names and sheet prefixes are left alone.
std::string RecorrerReferencias(std::string_view s,
                                const std::function<std::string(const RefCelda&, std::string_view)>& f,
                                const std::function<std::optional<std::string>(std::string_view)>& otroToken = {}) {
    std::string out;
    std::size_t i = 0;
    while (i < s.size()) {
        char c = s[i];
        if (c == '"' || c == '\'') {
            std::size_t j = i + 1;
            while (j < s.size()) {
                if (s[j] == c) {
                    if (j + 1 < s.size() && s[j + 1] == c) {
                        j += 2;
                        continue;
                    }
                    break;
                }
                ++j;
            }
            j = std::min(j + 1, s.size());
            out.append(s.substr(i, j - i));
            i = j;
            continue;
        }
        if (c == '[') {
            // The depth count is needed for nested parts such as "Tabla1[[#Data],[Mes]]", where
            // the first closing bracket does not end the block.
            int prof = 0;
            std::size_t j = i;
            for (; j < s.size(); ++j) {
                if (s[j] == '[') ++prof;
                else if (s[j] == ']' && --prof == 0) break;
            }
            j = std::min(j + 1, s.size());
            out.append(s.substr(i, j - i));
            i = j;
            continue;
        }
        if (EsIdent(c)) {
            std::size_t j = i;
            while (j < s.size() && EsIdent(s[j])) ++j;
            // R1C1 tokens may carry brackets: R[-1]C[2]
            if (otroToken) {
                // k stretches the token past j over bracketed offsets: in "R[-1]C[2]" j stops
                // after the "R", while k jumps over "[-1]", takes the "C" and jumps over "[2]".
                std::size_t k = j;
                while (k < s.size() && (s[k] == '[' || EsIdent(s[k]) || s[k] == '-' ||
                                        (s[k] == ']' && k > i))) {
                    if (s[k] == '[') {
                        auto cierre = s.find(']', k);
                        if (cierre == std::string_view::npos) break;
                        k = cierre + 1;
                    } else {
                        // A minus outside brackets is a subtraction, so "R1C1-R2C2" gives two
                        // tokens.
                        if (s[k] == '-' && (k == 0 || s[k - 1] != '[')) break;
                        ++k;
                    }
                }
                std::string_view tok = s.substr(i, k - i);
                std::size_t sig = k;
                while (sig < s.size() && s[sig] == ' ') ++sig;
                bool esFuncion = sig < s.size() && s[sig] == '(';
                bool esHoja = k < s.size() && s[k] == '!';
                if (!esFuncion && !esHoja) {
                    // When the callback declines, the shorter token ending at j is still tried as
                    // an A1 reference below.
                    if (auto r = otroToken(tok)) {
                        out += *r;
                        i = k;
                        continue;
                    }
                }
            }
            std::string_view tok = s.substr(i, j - i);
            std::size_t sig = j;
            while (sig < s.size() && s[sig] == ' ') ++sig;
            // Without this test "LOG10(" would be read as row 10 of column LOG. The '!' test does
            // the same for a sheet called "Q1" in "Q1!A1".
            bool esFuncion = sig < s.size() && s[sig] == '(';
            bool esHoja = j < s.size() && s[j] == '!';
            bool tieneLetraYNumero = false;
            if (auto r = ParsearExtremo(tok)) tieneLetraYNumero = r->col && r->fila;
            // Whole columns/rows only when part of a range "A:C", "3:5".
            bool parteDeRango = (j < s.size() && s[j] == ':') || (i > 0 && s[i - 1] == ':');
            std::optional<RefCelda> ref;
            if (!esFuncion && !esHoja) {
                ref = ParsearExtremo(tok);
                if (ref && !tieneLetraYNumero && !parteDeRango) ref.reset();
                // A bare number is a row only inside "3:5"-style ranges.
            }
            if (ref) out += f(*ref, tok);
            else out.append(tok);
            i = j;
            continue;
        }
        out.push_back(c);
        ++i;
    }
    return out;
}

// Reverses ParsearExtremo: a missing part writes nothing, so "A" and "$3" keep their form. Letters
// come out in capitals whatever the input had.
std::string Escribir(const RefCelda& r) {
    std::string s;
    if (r.col) {
        if (r.colAbs) s += '$';
        s += LetrasDeColumna(r.col);
    }
    if (r.fila) {
        if (r.filaAbs) s += '$';
        s += std::to_string(r.fila);
    }
    return s;
}

}  // namespace

std::optional<Rect> ParsearRango(std::string_view t) {
    while (!t.empty() && t.front() == ' ') t.remove_prefix(1);
    while (!t.empty() && t.back() == ' ') t.remove_suffix(1);
    auto dos = t.find(':');
    auto a = ParsearExtremo(t.substr(0, dos));
    if (!a) return std::nullopt;
    RefCelda b = *a;
    if (dos != std::string_view::npos) {
        auto bb = ParsearExtremo(t.substr(dos + 1));
        if (!bb) return std::nullopt;
        b = *bb;
        // Both ends must have the same parts: "A:C" and "A1:C3" pass, "A1:C" does not.
        if ((a->col == 0) != (b.col == 0) || (a->fila == 0) != (b.fila == 0)) return std::nullopt;
    } else if (a->col == 0 || a->fila == 0) {
        return std::nullopt;
    }
    Rect r;
    // Min and max put the corners in order, so "C3:A1" equals "A1:C3". A missing part spans the
    // sheet: "A:C" gets rows 1 to kMaxFilas.
    r.col1 = a->col ? std::min(a->col, b.col) : 1;
    r.col2 = a->col ? std::max(a->col, b.col) : kMaxColumnas;
    r.fila1 = a->fila ? std::min(a->fila, b.fila) : 1;
    r.fila2 = a->fila ? std::max(a->fila, b.fila) : kMaxFilas;
    return r;
}

std::string Direccion(const Rect& r, bool filaAbs, bool colAbs, long estilo, long filaBase, long colBase) {
    bool columnasEnteras = r.fila1 == 1 && r.fila2 == kMaxFilas;
    // A rectangle covering the whole sheet meets both tests; the columns win, so with dollars it
    // is written "$A:$XFD".
    bool filasEnteras = r.col1 == 1 && r.col2 == kMaxColumnas && !columnasEnteras;
    if (estilo == xlR1C1) {
        // With base 3, row 5 gives "R5" when absolute and "R[2]" when relative; row 3 gives a bare
        // "R" when relative, since a zero offset is not written.
        auto parte = [](char letra, long v, long base, bool abs) {
            std::string s(1, letra);
            if (abs) return s + std::to_string(v);
            if (v != base) s += "[" + std::to_string(v - base) + "]";
            return s;
        };
        auto fila = [&](long f) { return parte('R', f, filaBase, filaAbs); };
        auto col = [&](long c) { return parte('C', c, colBase, colAbs); };
        if (columnasEnteras) {
            return r.col1 == r.col2 ? col(r.col1) : col(r.col1) + ":" + col(r.col2);
        }
        if (filasEnteras) {
            return r.fila1 == r.fila2 ? fila(r.fila1) : fila(r.fila1) + ":" + fila(r.fila2);
        }
        std::string s = fila(r.fila1) + col(r.col1);
        if (r.fila1 != r.fila2 || r.col1 != r.col2) s += ":" + fila(r.fila2) + col(r.col2);
        return s;
    }
    auto col = [&](long c) { return (colAbs ? "$" : "") + LetrasDeColumna(c); };
    auto fila = [&](long f) { return (filaAbs ? "$" : "") + std::to_string(f); };
    if (columnasEnteras) return col(r.col1) + ":" + col(r.col2);
    if (filasEnteras) return fila(r.fila1) + ":" + fila(r.fila2);
    std::string s = col(r.col1) + fila(r.fila1);
    if (r.fila1 != r.fila2 || r.col1 != r.col2) s += ":" + col(r.col2) + fila(r.fila2);
    return s;
}

std::string DesplazarFormula(std::string_view formula, long dF, long dC) {
    return RecorrerReferencias(formula, [&](const RefCelda& r0, std::string_view) {
        RefCelda r = r0;
        // Only parts without a dollar move: with both offsets 1, "A$1+$B2" becomes "B$1+$B3".
        if (r.col && !r.colAbs) r.col += dC;
        if (r.fila && !r.filaAbs) r.fila += dF;
        // The test looks at r0 because a column moved to 0 would otherwise pass for a missing one
        // and vanish from the text.
        if ((r0.col && (r.col < 1 || r.col > kMaxColumnas)) || (r0.fila && (r.fila < 1 || r.fila > kMaxFilas))) {
            return std::string("#REF!");
        }
        return Escribir(r);
    });
}

std::string RenombrarHojaEnFormula(std::string_view s, std::string_view viejo, std::string_view nuevo) {
    const std::string objetivo = UCase(viejo);
    const std::string reemplazo = NombreDeHojaEnFormula(nuevo);
    std::string out;
    std::size_t i = 0;
    while (i < s.size()) {
        char c = s[i];
        if (c == '"') {
            std::size_t j = i + 1;
            while (j < s.size() && !(s[j] == '"' && !(j + 1 < s.size() && s[j + 1] == '"'))) j += (s[j] == '"' ? 2 : 1);
            j = std::min(j + 1, s.size());
            out.append(s.substr(i, j - i));
            i = j;
            continue;
        }
        if (c == '\'') {
            std::size_t j = i + 1;
            // Holds the name with doubled quotes undone ("'D''Oro'" gives "D'Oro") for the
            // comparison; a name that does not match is copied from s in its original spelling.
            std::string nombre;
            while (j < s.size()) {
                if (s[j] == '\'') {
                    if (j + 1 < s.size() && s[j + 1] == '\'') {
                        nombre.push_back('\'');
                        j += 2;
                        continue;
                    }
                    break;
                }
                nombre.push_back(s[j++]);
            }
            std::size_t fin = std::min(j + 1, s.size());
            if (fin < s.size() && s[fin] == '!' && UCase(nombre) == objetivo) out += reemplazo;
            else out.append(s.substr(i, fin - i));
            i = fin;
            continue;
        }
        if (EsIdent(c)) {
            std::size_t j = i;
            while (j < s.size() && EsIdent(s[j])) ++j;
            auto tok = s.substr(i, j - i);
            // The token is the whole unquoted name, so renaming "Hoja1" leaves "Hoja10!A1" alone.
            if (j < s.size() && s[j] == '!' && UCase(tok) == objetivo) out += reemplazo;
            else out.append(tok);
            i = j;
            continue;
        }
        out.push_back(c);
        ++i;
    }
    return out;
}

std::string FormulaAR1C1(std::string_view formula, long fila, long columna) {
    // Offsets are reference minus cell. For the cell at row 5, column 3, "A1" becomes
    // "R[-4]C[-2]", "$A$1" becomes "R1C1" and "C5" becomes "RC".
    return RecorrerReferencias(formula, [&](const RefCelda& r, std::string_view) {
        std::string s;
        if (r.fila) {
            s += 'R';
            if (r.filaAbs) s += std::to_string(r.fila);
            else if (r.fila != fila) s += "[" + std::to_string(r.fila - fila) + "]";
        }
        if (r.col) {
            s += 'C';
            if (r.colAbs) s += std::to_string(r.col);
            else if (r.col != columna) s += "[" + std::to_string(r.col - columna) + "]";
        }
        return s;
    });
}

std::string FormulaDeR1C1(std::string_view formula, long fila, long columna) {
    // Returning nullopt means the token is not rewritten as an R1C1 cell. At row 5, column 3,
    // "R[-1]C2" gives row 4 relative and column 2 absolute, written "$B4".
    auto convertir = [&](std::string_view tok) -> std::optional<std::string> {
        // R, R1, R[-1] followed optionally by C, C2, C[3]; or C... alone.
        std::size_t i = 0;
        RefCelda r;
        bool hayR = false, hayC = false;
        // Reads what follows the letter, moving i past it: "[n]" is an offset from base, digits
        // are an absolute index, and nothing at all means base itself.
        auto leerParte = [&](long base, long& v, bool& abs) -> bool {
            if (i < tok.size() && tok[i] == '[') {
                auto cierre = tok.find(']', i);
                if (cierre == std::string_view::npos) return false;
                try {
                    v = base + std::stol(std::string(tok.substr(i + 1, cierre - i - 1)));
                } catch (...) {
                    return false;
                }
                i = cierre + 1;
                abs = false;
                return true;
            }
            std::size_t ini = i;
            while (i < tok.size() && std::isdigit(static_cast<unsigned char>(tok[i]))) ++i;
            if (i > ini) {
                // Cutting at eight digits keeps std::stol from throwing; 12345678 is already past
                // both limits and ends in "#REF!".
                v = std::stol(std::string(tok.substr(ini, std::min<std::size_t>(i - ini, 8))));
                abs = true;
            } else {
                v = base;
                abs = false;
            }
            return true;
        };
        if (i < tok.size() && (tok[i] == 'R' || tok[i] == 'r')) {
            ++i;
            hayR = true;
            if (!leerParte(fila, r.fila, r.filaAbs)) return std::nullopt;
        }
        if (i < tok.size() && (tok[i] == 'C' || tok[i] == 'c')) {
            ++i;
            hayC = true;
            if (!leerParte(columna, r.col, r.colAbs)) return std::nullopt;
        }
        // Leftover characters mean an ordinary name: "Costo" starts with a C but stops at the "o".
        if (i != tok.size() || (!hayR && !hayC)) return std::nullopt;
        if (!hayR || !hayC) return std::nullopt;  // whole rows/columns: not rewritten
        if (r.fila < 1 || r.fila > kMaxFilas || r.col < 1 || r.col > kMaxColumnas) return std::string("#REF!");
        return Escribir(r);
    };
    return RecorrerReferencias(formula, [](const RefCelda&, std::string_view tok) { return std::string(tok); },
                               convertir);
}

namespace {
// Subtract rectangle `b` from `a`.
std::vector<Rect> Restar(const Rect& a, const Rect& b) {
    if (!a.Interseca(b)) return {a};
    std::vector<Rect> v;
    Rect m{std::max(a.fila1, b.fila1), std::max(a.col1, b.col1), std::min(a.fila2, b.fila2), std::min(a.col2, b.col2)};
    // The bands above and below take the full width of `a`; the side pieces keep to the rows of
    // the overlap m, so no two pieces share a cell. "A1:C3" minus "B2" gives A1:C1, A3:C3, A2 and
    // C2, and an `a` that `b` covers gives nothing.
    if (a.fila1 < m.fila1) v.push_back({a.fila1, a.col1, m.fila1 - 1, a.col2});
    if (m.fila2 < a.fila2) v.push_back({m.fila2 + 1, a.col1, a.fila2, a.col2});
    if (a.col1 < m.col1) v.push_back({m.fila1, a.col1, m.fila2, m.col1 - 1});
    if (m.col2 < a.col2) v.push_back({m.fila1, m.col2 + 1, m.fila2, a.col2});
    return v;
}

}  // namespace

std::vector<Rect> RestarDeLista(const std::vector<Rect>& lista, const Rect& b) {
    std::vector<Rect> r;
    for (auto& a : lista) {
        for (auto& x : Restar(a, b)) r.push_back(x);
    }
    return r;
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
        // Written without dollars, a form ParsearSqref reads back; whole columns and rows keep
        // their short form.
        s += Direccion(r, false, false);
    }
    return s;
}

}  // namespace tervoxa::hoja
