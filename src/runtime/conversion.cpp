/*
 * Converts Variant values to text, numbers, dates and Booleans, and compares them, following the
 * settings in a Regional. Two parsers carry the text side: NumeroDeTexto and FechaDeTexto return
 * nothing when the whole text does not fit, and the callers decide what to try next. CDbl holds
 * the numeric rules, and CLng, CInt, CBool, CDate and Compara pass values to it. Compara in turn
 * serves the six comparison operators at the end. Conversions raise ErrorDeEjecucion for Null and
 * for mismatches, while a comparison with Null yields no result.
 */
#include "runtime/conversion.hpp"

#include "runtime/error.hpp"
#include "runtime/fechas.hpp"
#include "runtime/numeros.hpp"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace tervoxa {
namespace {

[[noreturn]] void NoCoinciden(const char* origen) {
    throw ErrorDeEjecucion(err::TiposNoCoinciden, "No coinciden los tipos", origen);
}

[[noreturn]] void UsoDeNull(const char* origen) {
    throw ErrorDeEjecucion(err::UsoNoValidoDeNull, "Uso no válido de Null", origen);
}

std::string Relleno(int v, int ancho) {
    std::string s = std::to_string(v);
    while (static_cast<int>(s.size()) < ancho) s.insert(s.begin(), '0');
    return s;
}

bool EsDigito(char c) { return c >= '0' && c <= '9'; }

// Case-insensitive ASCII comparison of a prefix.
bool EmpiezaCon(std::string_view s, std::string_view p) {
    if (s.size() < p.size()) return false;
    for (std::size_t i = 0; i < p.size(); ++i) {
        char a = s[i], b = p[i];
        if (a >= 'A' && a <= 'Z') a = static_cast<char>(a + 32);
        if (b >= 'A' && b <= 'Z') b = static_cast<char>(b + 32);
        if (a != b) return false;
    }
    return true;
}

// Lets designators written "p. m." and "p.m." compare equal in FechaDeTexto.
std::string SinBlancos(std::string_view s) {
    std::string r;
    for (char c : s)
        if (c != ' ') r += c;
    return r;
}

}  // namespace

std::string TextoDeNumero(double x, const Regional& r) { return NumeroATexto(x, r.separadorDecimal); }

// Uses one fixed Regional, whatever the caller's settings. The leading blank holds the place of
// the sign, so 5 gives " 5" and -5 gives "-5".
std::string Str(double x) {
    static const Regional punto = Regional::EsMX();
    std::string t = TextoDeNumero(x, punto);
    return t[0] == '-' ? t : " " + t;
}

std::string TextoDeFecha(double serial, const Regional& r) {
    auto p = Descompone(serial);
    std::string fecha;
    std::string d = r.diaConCero ? Relleno(p.dia, 2) : std::to_string(p.dia);
    std::string m = r.mesConCero ? Relleno(p.mes, 2) : std::to_string(p.mes);
    std::string a = Relleno(p.anio, 4);
    const char s = r.separadorFecha;
    switch (r.orden) {
    case OrdenFecha::DiaMesAnio: fecha = d + s + m + s + a; break;
    case OrdenFecha::MesDiaAnio: fecha = m + s + d + s + a; break;
    case OrdenFecha::AnioMesDia: fecha = a + s + m + s + d; break;
    }
    std::string hora;
    int h = p.hora;
    // Hours 0 and 12 both show as 12, and 13 as 1; the designator below is chosen from the
    // untouched p.hora.
    if (r.reloj12) h = h % 12 == 0 ? 12 : h % 12;
    hora = (r.horaConCero ? Relleno(h, 2) : std::to_string(h)) + r.separadorHora + Relleno(p.minuto, 2) +
           r.separadorHora + Relleno(p.segundo, 2);
    if (r.reloj12) hora += " " + (p.hora < 12 ? r.am : r.pm);

    bool sinHora = p.hora == 0 && p.minuto == 0 && p.segundo == 0;
    bool sinFecha = p.anio == 1899 && p.mes == 12 && p.dia == 30;
    // The order matters for serial 0, where both flags are true: the date is returned, not the
    // time.
    if (sinHora) return fecha;
    if (sinFecha) return hora;
    return fecha + " " + hora;
}

// Reads in one pass: blanks, sign, digits with separators, exponent, blanks. Accepted characters
// are copied to num in the form from_chars expects, with '.' as decimal mark. With ',' for
// thousands and '.' for decimals, "-1,234.5" collects "1234.5" and returns -1234.5. A leftover
// character gives nothing, so "12abc" is no number.
std::optional<double> NumeroDeTexto(std::string_view s, const Regional& r) {
    std::size_t i = 0, n = s.size();
    auto blancos = [&] { while (i < n && (s[i] == ' ' || s[i] == '\t')) ++i; };
    blancos();
    bool negativo = false;
    if (i < n && (s[i] == '+' || s[i] == '-')) { negativo = s[i] == '-'; ++i; blancos(); }
    if (i + 1 < n && s[i] == '&') {
        // &H / &O: the same reading as Val, but the whole text must be used.
        std::size_t j = i + 2;
        int base = (s[i + 1] | 0x20) == 'h' ? 16 : (s[i + 1] | 0x20) == 'o' ? 8 : 0;
        if (!base) return std::nullopt;
        std::size_t k = j;
        while (k < n && (EsDigito(s[k]) || (base == 16 && (s[k] | 0x20) >= 'a' && (s[k] | 0x20) <= 'f')) &&
               !(base == 8 && s[k] > '7'))
            ++k;
        if (k == j) return std::nullopt;
        std::size_t fin = k;
        while (fin < n && s[fin] == ' ') ++fin;
        if (fin != n) return std::nullopt;
        double v = Val(std::string(s.substr(i, k - i)));
        return negativo ? -v : v;
    }
    std::string num;
    bool digitos = false, decimal = false;
    for (; i < n; ++i) {
        // Thousands separators are dropped after the first digit and before the decimal mark
        // without checking the group size, so "1,2,3" reads as 123 where ',' groups thousands.
        char c = s[i];
        if (EsDigito(c)) { num += c; digitos = true; }
        else if (c == r.separadorDecimal && !decimal) { num += '.'; decimal = true; }
        else if (c == r.separadorMiles && !decimal && digitos) {}
        else break;
    }
    if (!digitos) return std::nullopt;
    if (i < n && (s[i] == 'e' || s[i] == 'E' || s[i] == 'd' || s[i] == 'D')) {
        std::size_t j = i + 1;
        // A 'd' exponent is rewritten as 'e', since from_chars does not know 'd'.
        std::string exp = "e";
        if (j < n && (s[j] == '+' || s[j] == '-')) exp += s[j++];
        std::size_t desde = j;
        while (j < n && EsDigito(s[j])) exp += s[j++];
        if (j == desde) return std::nullopt;
        num += exp;
        i = j;
    }
    blancos();
    if (i != n) return std::nullopt;
    double v = 0;
    // from_chars ignores the locale and accepts no leading plus, which is why the sign was taken
    // off earlier.
    auto res = std::from_chars(num.data(), num.data() + num.size(), v);
    // Both extremes report out of range: "1e400" raises Desbordamiento, while "1e-400" becomes 0.
    if (res.ec == std::errc::result_out_of_range) {
        auto e = num.find('e');
        if (e != std::string::npos && num.size() > e + 1 && num[e + 1] != '-')
            throw ErrorDeEjecucion(err::Desbordamiento, "Desbordamiento", "CDbl");
        v = 0;
    } else if (res.ec != std::errc()) {
        return std::nullopt;
    }
    return negativo ? -v : v;
}

std::optional<double> FechaDeTexto(std::string_view texto, const Regional& r) {
    std::string s = Trim(texto);
    std::size_t i = 0, n = s.size();
    auto numero = [&](int& v, int& digitos) {
        v = 0;
        digitos = 0;
        // Nine digits at most keep v inside a 32-bit int.
        while (i < n && EsDigito(s[i]) && digitos < 9) { v = v * 10 + (s[i] - '0'); ++i; ++digitos; }
        return digitos > 0;
    };
    auto blancos = [&] { while (i < n && s[i] == ' ') ++i; };

    bool hayFecha = false, hayHora = false;
    int anio = 1899, mes = 12, dia = 30;
    int hora = 0, minuto = 0, segundo = 0;

    // Date part: three numbers joined by '/', '-' or '.', blanks allowed
    // around the separator ("6 - 11 - 2013").
    std::size_t inicio = i;
    int v[3], dg[3];
    int cuantos = 0;
    char sep = 0;
    while (cuantos < 3) {
        if (!numero(v[cuantos], dg[cuantos])) break;
        ++cuantos;
        if (cuantos == 3) break;
        const std::size_t antes = i;
        blancos();
        // The second separator must repeat the first, so "6/11-2013" is not a date.
        if (i < n && (s[i] == '/' || s[i] == '-' || s[i] == '.' || s[i] == r.separadorFecha) &&
            (sep == 0 || s[i] == sep)) {
            sep = s[i];
            ++i;
            blancos();
        } else {
            i = antes;
            break;
        }
    }
    if (cuantos == 3) {
        hayFecha = true;
        // Three or more leading digits mean the year comes first whatever the regional order, so
        // "2013-11-06" reads alike everywhere. Otherwise r.orden decides, and "6/11/2013" is 6
        // November or 11 June.
        if (dg[0] >= 3 || r.orden == OrdenFecha::AnioMesDia) { anio = v[0]; mes = v[1]; dia = v[2]; }
        else if (r.orden == OrdenFecha::MesDiaAnio) { mes = v[0]; dia = v[1]; anio = v[2]; }
        else { dia = v[0]; mes = v[1]; anio = v[2]; }
        int digitosAnio = dg[0] >= 3 || r.orden == OrdenFecha::AnioMesDia ? dg[0] : dg[2];
        // The digit count decides, not the value: "13" becomes 2013 and "30" becomes 1930, but
        // "0013" stays 13 and is rejected below.
        if (digitosAnio <= 2) anio += anio < 30 ? 2000 : 1900;
        if (anio < 100 || anio > 9999 || mes < 1 || mes > 12 || dia < 1) return std::nullopt;
        // Day 0 of the next month is the last day of this one, which covers leap years; for
        // February 2013 it is 28, so 29 is refused.
        int ultimo = Day(DateSerial(anio, mes + 1, 0));
        if (dia > ultimo) return std::nullopt;
        blancos();
    } else {
        // Fewer than three numbers make no date; rewinds so that the hour of "10:30" is read again
        // as a time.
        i = inicio;
    }

    // Time part: h:mm[:ss] and an optional designator.
    if (i < n) {
        int d1, d2, d3;
        if (!numero(hora, d1) || i >= n || s[i] != ':') return std::nullopt;
        ++i;
        if (!numero(minuto, d2)) return std::nullopt;
        if (i < n && s[i] == ':') {
            ++i;
            if (!numero(segundo, d3)) return std::nullopt;
        }
        blancos();
        std::string resto = SinBlancos(s.substr(i));
        bool pm = false, am = false;
        if (!resto.empty()) {
            // Equal length plus a matching prefix makes a whole match that ignores case. An empty
            // regional designator matches nothing.
            auto es = [&](const std::string& d) { return !d.empty() && resto.size() == SinBlancos(d).size() && EmpiezaCon(resto, SinBlancos(d)); };
            if (es(r.am) || es("a.m.") || es("am") || es("a")) am = true;
            else if (es(r.pm) || es("p.m.") || es("pm") || es("p")) pm = true;
            else return std::nullopt;
        }
        if (am || pm) {
            if (hora < 1 || hora > 12) return std::nullopt;
            // 12 wraps to 0 before the afternoon is added: 12 a.m. gives 0, 12 p.m. gives 12 and 1
            // p.m. gives 13.
            hora %= 12;
            if (pm) hora += 12;
        }
        if (hora > 23 || minuto > 59 || segundo > 59) return std::nullopt;
        hayHora = true;
    }
    if (!hayFecha && !hayHora) return std::nullopt;
    double fecha = hayFecha ? DateSerial(anio, mes, dia) : 0.0;
    double f = TimeSerial(hora, minuto, segundo);
    // In a negative serial the fraction still counts forward from midnight, so it is subtracted:
    // 29 December 1899 at 6:00 is -1 - 0.25 = -1.25.
    return fecha < 0 ? fecha - f : fecha + f;
}

std::string CStr(const Variant& v, const Regional& r) {
    switch (v.Tipo()) {
    case TipoVariant::Empty: return {};
    // UsoDeNull does not return, so there is no fall into the next case.
    case TipoVariant::Null: UsoDeNull("CStr");
    case TipoVariant::Integer:
    case TipoVariant::Long: return std::to_string(v.Entero());
    case TipoVariant::Double: return TextoDeNumero(v.Real(), r);
    case TipoVariant::Date: return TextoDeFecha(v.Real(), r);
    case TipoVariant::String: return v.Texto();
    case TipoVariant::Boolean: return v.Booleano() ? "True" : "False";
    case TipoVariant::Error: return "Error " + std::to_string(v.Entero());
    }
    NoCoinciden("CStr");
}

double CDbl(const Variant& v, const Regional& r) {
    switch (v.Tipo()) {
    case TipoVariant::Empty: return 0;
    case TipoVariant::Null: UsoDeNull("CDbl");
    case TipoVariant::Integer:
    case TipoVariant::Long:
    case TipoVariant::Boolean: return static_cast<double>(v.Entero());
    case TipoVariant::Double:
    case TipoVariant::Date: return v.Real();
    // A number is tried before a date, the reverse of CDate. Where '.' groups thousands,
    // "31.12.2013" is 31122013 here but 31 December 2013 there, given day-first order.
    case TipoVariant::String: {
        if (auto x = NumeroDeTexto(v.Texto(), r)) return *x;
        if (auto f = FechaDeTexto(v.Texto(), r)) return *f;
        NoCoinciden("CDbl");
    }
    case TipoVariant::Error: break;
    }
    NoCoinciden("CDbl");
}

std::int32_t CLng(const Variant& v, const Regional& r) { return CLngDe(CDbl(v, r)); }
std::int16_t CInt(const Variant& v, const Regional& r) { return CIntDe(CDbl(v, r)); }

bool CBool(const Variant& v, const Regional& r) {
    // Text is matched against the words, then read as a number; dates in text are not tried, so
    // "10:30" raises a mismatch although CDbl accepts it.
    if (v.EsTexto()) {
        std::string t = Trim(v.Texto());
        if (StrComp(t, "True", Comparacion::Texto) == 0 || StrComp(t, "Verdadero", Comparacion::Texto) == 0) return true;
        if (StrComp(t, "False", Comparacion::Texto) == 0 || StrComp(t, "Falso", Comparacion::Texto) == 0) return false;
        if (auto x = NumeroDeTexto(t, r)) return *x != 0;
        NoCoinciden("CBool");
    }
    if (v.EsNulo()) UsoDeNull("CBool");
    return CDbl(v, r) != 0;
}

double CDate(const Variant& v, const Regional& r) {
    switch (v.Tipo()) {
    case TipoVariant::Null: UsoDeNull("CDate");
    case TipoVariant::String: {
        if (auto f = FechaDeTexto(v.Texto(), r)) return *f;
        if (auto x = NumeroDeTexto(v.Texto(), r)) return *x;
        NoCoinciden("CDate");
    }
    case TipoVariant::Error: NoCoinciden("CDate");
    default: return CDbl(v, r);
    }
}

bool IsNumeric(const Variant& v, const Regional& r) {
    switch (v.Tipo()) {
    case TipoVariant::Empty:
    case TipoVariant::Integer:
    case TipoVariant::Long:
    case TipoVariant::Double:
    case TipoVariant::Boolean: return true;
    case TipoVariant::String:
        try {
            return NumeroDeTexto(v.Texto(), r).has_value();
        } catch (const ErrorDeEjecucion&) {
            return true;  // a number, only too large
        }
    default: return false;
    }
}

// Narrower than CDate, which also takes numbers: the text "12" is not a date here, yet CDate
// converts it.
bool IsDate(const Variant& v, const Regional& r) {
    if (v.EsFecha()) return true;
    if (v.EsTexto()) return FechaDeTexto(v.Texto(), r).has_value();
    return false;
}

// Text on both sides, or text against Empty, compares as strings under modo; other pairs compare
// as numbers. So "10" against the number 9 gives 1, though as strings "10" would come before "9".
std::optional<int> Compara(const Variant& a, const Variant& b, Comparacion modo, const Regional& r) {
    if (a.EsNulo() || b.EsNulo()) return std::nullopt;
    if (a.EsError() || b.EsError()) NoCoinciden("Compara");
    auto signo = [](double x, double y) { return x < y ? -1 : x > y ? 1 : 0; };
    if (a.EsTexto() && b.EsTexto()) return StrComp(a.Texto(), b.Texto(), modo);
    if (a.EsVacio() && b.EsTexto()) return StrComp("", b.Texto(), modo);
    if (a.EsTexto() && b.EsVacio()) return StrComp(a.Texto(), "", modo);
    if (a.EsTexto() || b.EsTexto()) {
        const Variant& texto = a.EsTexto() ? a : b;
        const Variant& otro = a.EsTexto() ? b : a;
        std::optional<double> x;
        if (otro.EsFecha()) x = FechaDeTexto(texto.Texto(), r);
        if (!x) x = NumeroDeTexto(texto.Texto(), r);
        // -1 is the language's numeric value of True, so the word can compare equal to the
        // Boolean. Unlike in CBool, the Spanish words are not taken.
        if (!x && otro.EsBooleano()) {
            if (StrComp(Trim(texto.Texto()), "True", Comparacion::Texto) == 0) x = -1;
            else if (StrComp(Trim(texto.Texto()), "False", Comparacion::Texto) == 0) x = 0;
        }
        if (!x) NoCoinciden("Compara");
        double y = CDbl(otro, r);
        return a.EsTexto() ? signo(*x, y) : signo(y, *x);
    }
    return signo(CDbl(a, r), CDbl(b, r));
}

// With Null there is no result, so each of the six operators gives false; Igual and Distinto are
// therefore not opposites. They use the default Regional of Compara.
bool Igual(const Variant& a, const Variant& b, Comparacion m) { auto c = Compara(a, b, m); return c && *c == 0; }
bool Distinto(const Variant& a, const Variant& b, Comparacion m) { auto c = Compara(a, b, m); return c && *c != 0; }
bool Menor(const Variant& a, const Variant& b, Comparacion m) { auto c = Compara(a, b, m); return c && *c < 0; }
bool MenorIgual(const Variant& a, const Variant& b, Comparacion m) { auto c = Compara(a, b, m); return c && *c <= 0; }
bool Mayor(const Variant& a, const Variant& b, Comparacion m) { auto c = Compara(a, b, m); return c && *c > 0; }
bool MayorIgual(const Variant& a, const Variant& b, Comparacion m) { auto c = Compara(a, b, m); return c && *c >= 0; }

}  // namespace tervoxa
