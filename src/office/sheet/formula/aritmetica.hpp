#pragma once
// Most formulas of a workbook are plain arithmetic on cells of their own
// sheet: "A2*2+1", "(B3-B2)/B2%", "-C4^2". Such a formula is computed here
// straight from its text, with no parse tree and no allocation, with the
// same rules as the full engine (`Evalua`): operators and precedence
// (comparison < & < + - < * / < ^ < % < sign), an empty cell as 0, a logical
// as 1 or 0, the first error operand wins, #DIV/0! and #NUM!.
//
// Anything else is left to the full engine (the function answers nullopt):
// functions, names, ranges, texts, other sheets, comparisons and "&",
// blanks, a formula that is only a reference (its value keeps the cell's
// kind), and a referenced cell holding text.
#include <charconv>
#include <cmath>
#include <optional>
#include <string_view>

#include "office/sheet/formula/formula.hpp"
#include "runtime/variant.hpp"

namespace tervoxa::formula {

// A number, or an error value (`error` holds its code) during the computation.
struct Numero {
    double v = 0;
    long error = 0;
};

namespace detalle {

template <class LeeCelda>
class Aritmetica {
public:
    Aritmetica(std::string_view s, LeeCelda& celda) : s_(s), celda_(celda) {}

    std::optional<Variant> Calcula() {
        Numero r;
        bool crudo = false;
        if (!Suma(r, crudo) || i_ != s_.size() || crudo) return std::nullopt;
        if (r.error) return Variant::ValorError(r.error);
        return Variant(r.v);
    }

private:
    static constexpr int kMaxAnidamiento = 64;
    std::string_view s_;
    LeeCelda& celda_;
    std::size_t i_ = 0;
    int anidamiento_ = 0;

    char Ve() const { return i_ < s_.size() ? s_[i_] : '\0'; }

    static Numero Resultado(double d) {
        if (!std::isfinite(d)) return Numero{0, codigo::Num};
        return Numero{d, 0};
    }
    static Numero Opera(char op, const Numero& a, const Numero& b) {
        if (a.error) return a;
        if (b.error) return b;
        switch (op) {
        case '+': return Resultado(a.v + b.v);
        case '-': return Resultado(a.v - b.v);
        case '*': return Resultado(a.v * b.v);
        case '/': return b.v == 0 ? Numero{0, codigo::Div0} : Resultado(a.v / b.v);
        default:
            if (a.v == 0 && b.v == 0) return Numero{0, codigo::Num};
            if (a.v == 0 && b.v < 0) return Numero{0, codigo::Div0};
            return Resultado(std::pow(a.v, b.v));
        }
    }

    // `crudo`: the value is a cell's own value, not yet through an operator.
    bool Suma(Numero& r, bool& crudo) {
        if (!Producto(r, crudo)) return false;
        while (Ve() == '+' || Ve() == '-') {
            char op = s_[i_++];
            Numero b;
            bool cb;
            if (!Producto(b, cb)) return false;
            r = Opera(op, r, b);
            crudo = false;
        }
        return true;
    }
    bool Producto(Numero& r, bool& crudo) {
        if (!Potencia(r, crudo)) return false;
        while (Ve() == '*' || Ve() == '/') {
            char op = s_[i_++];
            Numero b;
            bool cb;
            if (!Potencia(b, cb)) return false;
            r = Opera(op, r, b);
            crudo = false;
        }
        return true;
    }
    bool Potencia(Numero& r, bool& crudo) {
        if (!Porcentaje(r, crudo)) return false;
        while (Ve() == '^') {
            ++i_;
            Numero b;
            bool cb;
            if (!Porcentaje(b, cb)) return false;
            r = Opera('^', r, b);
            crudo = false;
        }
        return true;
    }
    bool Porcentaje(Numero& r, bool& crudo) {
        if (!Signo(r, crudo)) return false;
        while (Ve() == '%') {
            ++i_;
            if (!r.error) r.v /= 100;
            crudo = false;
        }
        return true;
    }
    bool Signo(Numero& r, bool& crudo) {
        char c = Ve();
        if (c != '-' && c != '+') return Primario(r, crudo);
        if (++anidamiento_ > kMaxAnidamiento) return false;
        ++i_;
        bool ok = Signo(r, crudo);
        --anidamiento_;
        if (!ok) return false;
        if (c == '-') {
            if (!r.error) r.v = -r.v;
            crudo = false;
        }
        return true;
    }
    bool Primario(Numero& r, bool& crudo) {
        char c = Ve();
        if (c == '(') {
            if (++anidamiento_ > kMaxAnidamiento) return false;
            ++i_;
            bool ok = Suma(r, crudo) && Ve() == ')';
            --anidamiento_;
            if (!ok) return false;
            ++i_;
            return true;
        }
        crudo = false;
        if ((c >= '0' && c <= '9') || c == '.') return LeeNumero(r);
        crudo = true;
        return LeeReferencia(r);
    }
    // After an operand only an operator, ")" or the end may follow.
    bool FinDeOperando() const {
        char c = Ve();
        return c == '\0' || c == '+' || c == '-' || c == '*' || c == '/' || c == '^' || c == '%' || c == ')';
    }
    static bool Digito(char c) { return c >= '0' && c <= '9'; }
    bool LeeNumero(Numero& r) {
        std::size_t a = i_;
        while (Digito(Ve())) ++i_;
        if (Ve() == '.') {
            ++i_;
            while (Digito(Ve())) ++i_;
        }
        if (i_ - a == 1 && s_[a] == '.') return false;
        if (Ve() == 'e' || Ve() == 'E') {
            ++i_;
            if (Ve() == '+' || Ve() == '-') ++i_;
            if (!Digito(Ve())) return false;
            while (Digito(Ve())) ++i_;
        }
        if (!FinDeOperando()) return false;
        if (i_ - a <= 15) {
            // Whole numbers of up to 15 digits are exact as they are summed.
            double entero = 0;
            std::size_t k = a;
            while (k < i_ && Digito(s_[k])) entero = entero * 10 + (s_[k++] - '0');
            if (k == i_) {
                r = Numero{entero, 0};
                return true;
            }
        }
        double d = 0;
        auto res = std::from_chars(s_.data() + a, s_.data() + i_, d);
        if (res.ec != std::errc() || res.ptr != s_.data() + i_ || !std::isfinite(d)) return false;
        r = Numero{d, 0};
        return true;
    }
    bool LeeReferencia(Numero& r) {
        if (Ve() == '$') ++i_;
        long col = 0;
        int letras = 0;
        for (char c = Ve(); (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); c = Ve()) {
            if (++letras > 3) return false;
            col = col * 26 + ((c | 0x20) - 'a' + 1);
            ++i_;
        }
        if (!letras || col > MaxColumnas) return false;
        if (Ve() == '$') ++i_;
        if (!Digito(Ve()) || Ve() == '0') return false;
        long fila = 0;
        while (Digito(Ve())) {
            fila = fila * 10 + (s_[i_++] - '0');
            if (fila > MaxFilas) return false;
        }
        if (!FinDeOperando()) return false;
        auto v = celda_(static_cast<int>(fila), static_cast<int>(col));
        if (!v) return false;
        r = *v;
        return true;
    }
};

}  // namespace detalle

// The value of formula `texto` (without "=") when it is plain arithmetic;
// `celda(fila, col)` gives a cell of the formula's sheet as a Numero, or
// nullopt when it holds something the arithmetic does not take (text).
template <class LeeCelda>
std::optional<Variant> EvaluaAritmetica(std::string_view texto, LeeCelda&& celda) {
    detalle::Aritmetica<std::remove_reference_t<LeeCelda>> a(texto, celda);
    return a.Calcula();
}

// A cell's value as arithmetic takes it: empty 0, a logical 1 or 0, an
// error value as such; nullopt for text.
inline std::optional<Numero> NumeroDeCelda(const Variant& v) {
    switch (v.Tipo()) {
    case TipoVariant::Empty:
    case TipoVariant::Null: return Numero{0, 0};
    case TipoVariant::Boolean: return Numero{v.Booleano() ? 1.0 : 0.0, 0};
    case TipoVariant::Error: return Numero{0, static_cast<long>(v.Entero())};
    case TipoVariant::String: return std::nullopt;
    case TipoVariant::Double:
    case TipoVariant::Date: return Numero{v.Real(), 0};
    default: return Numero{static_cast<double>(v.Entero()), 0};
    }
}

}  // namespace tervoxa::formula
