/*
 * Implements string functions that count in characters, mostly by decoding UTF-8 to UTF-32,
 * working on indexes there and encoding the result again. Text-mode searches run on a copy folded
 * by Plegado, while the output is cut from the unfolded text; this works because folding maps one
 * code point to one code point and so keeps positions equal. Functions with a restricted argument
 * check it first and raise through ArgumentoNoValido, before signed values are cast to unsigned
 * sizes.
 */
#include "runtime/cadenas.hpp"

#include "runtime/ansi.hpp"
#include "runtime/error.hpp"
#include "runtime/utf8.hpp"

#include <algorithm>

namespace tervoxa {
namespace {

[[noreturn]] void ArgumentoNoValido(const char* funcion) {
    throw ErrorDeEjecucion(err::LlamadaNoValida, "Llamada a procedimiento o argumento no válido", funcion);
}

std::u32string Plegado(std::u32string_view s, Comparacion modo) {
    std::u32string r(s);
    if (modo == Comparacion::Texto)
        for (auto& c : r) c = MayusculaDe(c);
    return r;
}

// Clamps the start because substr throws when it lies past the end; a start equal to the size
// gives an empty view. The view borrows from s, which must outlive it.
std::u32string_view SubVista(const std::u32string& s, std::size_t desde, std::size_t n = std::u32string::npos) {
    return std::u32string_view(s).substr(std::min(desde, s.size()), n);
}

}  // namespace

std::u32string AUtf32(std::string_view s) {
    std::u32string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size();) {
        auto p = utf8::Siguiente(s, i);
        out += p.cp;
        i += p.largo;
    }
    return out;
}

std::string DesdeUtf32(std::u32string_view t) {
    std::string out;
    out.reserve(t.size());
    for (char32_t c : t) utf8::Pon(out, c);
    return out;
}

std::string LTrim(std::string_view s) {
    auto i = s.find_first_not_of(' ');
    return i == std::string_view::npos ? std::string() : std::string(s.substr(i));
}

std::string RTrim(std::string_view s) {
    auto i = s.find_last_not_of(' ');
    return i == std::string_view::npos ? std::string() : std::string(s.substr(0, i + 1));
}

std::string Trim(std::string_view s) { return LTrim(RTrim(s)); }

// Case pairs are handled by range. In Latin Extended-A the upper-case letter is even in some runs
// and odd in others, hence clearing the low bit in the first kind and subtracting one from even
// codes in the second: 0x101 gives 0x100, 0x13A gives 0x139.
char32_t MayusculaDe(char32_t c) {
    if (c >= 'a' && c <= 'z') return c - 32;
    if (c < 0xB5) return c;
    if (c == 0xB5) return c;                                         // micro sign stays
    // 0xF7 is the division sign; subtracting 32 would turn it into the multiplication sign 0xD7.
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 32;          // à..þ
    if (c == 0xFF) return 0x178;                                      // ÿ
    if (c >= 0x100 && c <= 0x137) return c & ~1u;                     // Ā..ķ pairs
    if (c >= 0x139 && c <= 0x148) return (c % 2 == 0) ? c - 1 : c;    // Ĺ..ň
    if (c >= 0x14A && c <= 0x177) return c & ~1u;                     // Ŋ..ŷ
    if (c >= 0x179 && c <= 0x17E) return (c % 2 == 0) ? c - 1 : c;    // Ź..ž
    // Final sigma 0x3C2 is left alone because 0x3A2 is not an assigned letter, so in Texto mode it
    // does not equal the other sigma forms.
    if (c >= 0x3B1 && c <= 0x3C9 && c != 0x3C2) return c - 32;        // Greek
    if (c >= 0x430 && c <= 0x44F) return c - 32;                      // Cyrillic
    if (c >= 0x450 && c <= 0x45F) return c - 80;
    return c;
}

char32_t MinusculaDe(char32_t c) {
    if (c >= 'A' && c <= 'Z') return c + 32;
    if (c < 0xC0) return c;
    if (c <= 0xDE && c != 0xD7) return c + 32;                        // À..Þ
    if (c == 0x178) return 0xFF;
    if (c >= 0x100 && c <= 0x137) return c | 1u;
    if (c >= 0x139 && c <= 0x148) return (c % 2 == 1) ? c + 1 : c;
    if (c >= 0x14A && c <= 0x177) return c | 1u;
    if (c >= 0x179 && c <= 0x17E) return (c % 2 == 1) ? c + 1 : c;
    if (c >= 0x391 && c <= 0x3A9 && c != 0x3A2) return c + 32;
    if (c >= 0x410 && c <= 0x42F) return c + 32;
    if (c >= 0x400 && c <= 0x40F) return c + 80;
    return c;
}

namespace {
// Each character of s mapped by f; ASCII takes the short way.
std::string CadaCaracter(std::string_view s, char32_t (*f)(char32_t)) {
    std::string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size();) {
        const auto b = static_cast<unsigned char>(s[i]);
        if (b < 0x80) {
            // The cast is lossless because both mapping functions keep ASCII within ASCII.
            out += static_cast<char>(f(b));
            ++i;
            continue;
        }
        const auto p = utf8::Siguiente(s, i);
        utf8::Pon(out, f(p.cp));
        i += p.largo;
    }
    return out;
}
}  // namespace

std::string UCase(std::string_view s) { return CadaCaracter(s, MayusculaDe); }
std::string LCase(std::string_view s) { return CadaCaracter(s, MinusculaDe); }

long Len(std::string_view s) {
    long n = 0;
    for (std::size_t i = 0; i < s.size(); i += utf8::Siguiente(s, i).largo) ++n;
    return n;
}

std::string Left(std::string_view s, long n) {
    if (n < 0) ArgumentoNoValido("Left");
    auto t = AUtf32(s);
    return DesdeUtf32(SubVista(t, 0, static_cast<std::size_t>(n)));
}

std::string Right(std::string_view s, long n) {
    if (n < 0) ArgumentoNoValido("Right");
    auto t = AUtf32(s);
    // Limits n to the text length so the subtraction below cannot wrap; asking for 9 of 4
    // characters starts at 0 and returns them all.
    std::size_t k = std::min(t.size(), static_cast<std::size_t>(n));
    return DesdeUtf32(SubVista(t, t.size() - k));
}

std::string Mid(std::string_view s, long inicio) {
    if (inicio < 1) ArgumentoNoValido("Mid");
    auto t = AUtf32(s);
    return DesdeUtf32(SubVista(t, static_cast<std::size_t>(inicio - 1)));
}

std::string Mid(std::string_view s, long inicio, long largo) {
    if (inicio < 1 || largo < 0) ArgumentoNoValido("Mid");
    auto t = AUtf32(s);
    // A length running past the end is cut short by substr: Mid("abc", 2, 10) gives "bc".
    return DesdeUtf32(SubVista(t, static_cast<std::size_t>(inicio - 1), static_cast<std::size_t>(largo)));
}

long InStr(std::string_view s, std::string_view buscado) { return InStr(1, s, buscado); }

long InStr(long inicio, std::string_view s, std::string_view buscado, Comparacion modo) {
    if (inicio < 1) ArgumentoNoValido("InStr");
    auto t = Plegado(AUtf32(s), modo);
    auto b = Plegado(AUtf32(buscado), modo);
    auto largo = static_cast<long>(t.size());
    if (t.empty()) return 0;
    // One past the end still counts as a position for an empty search text: in "abc" a start of 4
    // returns 4 and a start of 5 returns 0.
    if (inicio > largo) return (b.empty() && inicio == largo + 1) ? inicio : 0;
    if (b.empty()) return inicio;
    auto p = t.find(b, static_cast<std::size_t>(inicio - 1));
    return p == std::u32string::npos ? 0 : static_cast<long>(p) + 1;
}

long InStrRev(std::string_view s, std::string_view buscado, long inicio, Comparacion modo) {
    if (inicio == 0 || inicio < -1) ArgumentoNoValido("InStrRev");
    auto t = Plegado(AUtf32(s), modo);
    auto b = Plegado(AUtf32(buscado), modo);
    auto largo = static_cast<long>(t.size());
    if (inicio == -1) inicio = largo;
    if (t.empty() || inicio > largo) return 0;
    if (b.empty()) return inicio;
    if (static_cast<long>(b.size()) > inicio) return 0;
    // The last allowed start is inicio minus the search length, so the match ends within the
    // limit. For "banana", "an" and 4, rfind starts at index 2, finds index 1 and returns 2. The
    // size check above keeps the subtraction from wrapping.
    auto p = t.rfind(b, static_cast<std::size_t>(inicio) - b.size());
    return p == std::u32string::npos ? 0 : static_cast<long>(p) + 1;
}

std::string Replace(std::string_view s, std::string_view buscado, std::string_view nuevo,
                    long inicio, long cuantos, Comparacion modo) {
    if (inicio < 1 || cuantos < -1) ArgumentoNoValido("Replace");
    auto original = AUtf32(s);
    if (static_cast<std::size_t>(inicio) > original.size()) return {};
    std::u32string t(SubVista(original, static_cast<std::size_t>(inicio - 1)));
    auto b = AUtf32(buscado);
    if (b.empty() || cuantos == 0) return DesdeUtf32(t);
    auto tp = Plegado(t, modo);
    auto bp = Plegado(b, modo);
    auto n = AUtf32(nuevo);
    std::u32string out;
    std::size_t pos = 0;
    long hechos = 0;
    while (cuantos == -1 || hechos < cuantos) {
        auto p = tp.find(bp, pos);
        if (p == std::u32string::npos) break;
        out.append(t, pos, p - pos);
        out += n;
        // Continues after the match in the source, so matches never overlap and inserted text is
        // not searched: replacing "aa" by "b" in "aaa" gives "ba".
        pos = p + b.size();
        ++hechos;
    }
    out.append(t, pos, std::u32string::npos);
    return DesdeUtf32(out);
}

std::string Space(long n) {
    if (n < 0) ArgumentoNoValido("Space");
    return std::string(static_cast<std::size_t>(n), ' ');
}

std::string String(long n, std::string_view caracter) {
    if (n < 0 || caracter.empty()) ArgumentoNoValido("String");
    auto t = AUtf32(caracter);
    return DesdeUtf32(std::u32string(static_cast<std::size_t>(n), t[0]));
}

// Chr raises the error for a code outside 0-255 and otherwise returns one character, so the
// overload above does not receive an empty string.
std::string String(long n, int codigo) {
    if (n < 0) ArgumentoNoValido("String");
    return String(n, Chr(codigo));
}

int StrComp(std::string_view a, std::string_view b, Comparacion modo) {
    if (modo == Comparacion::Binaria) {
        int c = a.compare(b);  // UTF-8 byte order is code point order
        return c < 0 ? -1 : c > 0 ? 1 : 0;
    }
    auto x = Plegado(AUtf32(a), modo);
    auto y = Plegado(AUtf32(b), modo);
    // Both sides are folded to upper case, so '_' (0x5F) sorts after the ASCII letters here, but
    // before the lower-case ones in binary mode.
    int c = x.compare(y);
    return c < 0 ? -1 : c > 0 ? 1 : 0;
}

std::string Chr(int codigo) {
    if (codigo < 0 || codigo > 255) ArgumentoNoValido("Chr");
    return DesdeAnsi(std::string(1, static_cast<char>(codigo)));
}

int Asc(std::string_view s) {
    if (s.empty()) ArgumentoNoValido("Asc");
    auto t = AUtf32(s);
    // Encodes just the first character; AAnsi writes one byte per character, and the unsigned cast
    // keeps codes above 127 positive, so "€" gives 128.
    auto a = AAnsi(DesdeUtf32(std::u32string_view(t).substr(0, 1)));
    return static_cast<unsigned char>(a[0]);
}

std::string ChrW(char32_t codigo) {
    if (codigo > 0x10FFFF) ArgumentoNoValido("ChrW");
    return DesdeUtf32(std::u32string(1, codigo));
}

char32_t AscW(std::string_view s) {
    if (s.empty()) ArgumentoNoValido("AscW");
    return AUtf32(s)[0];
}

std::vector<std::string> Split(std::string_view s, std::string_view delimitador, long limite,
                               Comparacion modo) {
    if (limite < -1) ArgumentoNoValido("Split");
    std::vector<std::string> partes;
    if (s.empty() || limite == 0) return partes;
    if (delimitador.empty() || limite == 1) {
        partes.emplace_back(s);
        return partes;
    }
    auto t = AUtf32(s);
    auto tp = Plegado(t, modo);
    auto dp = Plegado(AUtf32(delimitador), modo);
    std::size_t pos = 0;
    // Stops one piece short of the limit so that the remainder becomes the last piece: splitting
    // "a,b,c" on "," with limit 2 gives "a" and "b,c".
    while (limite == -1 || static_cast<long>(partes.size()) < limite - 1) {
        auto p = tp.find(dp, pos);
        if (p == std::u32string::npos) break;
        partes.push_back(DesdeUtf32(std::u32string_view(t).substr(pos, p - pos)));
        pos = p + dp.size();
    }
    // Runs even when nothing is left, so "a," split on "," yields "a" and an empty piece.
    partes.push_back(DesdeUtf32(std::u32string_view(t).substr(pos)));
    return partes;
}

std::string Join(const std::vector<std::string>& partes, std::string_view delimitador) {
    std::string out;
    for (std::size_t i = 0; i < partes.size(); ++i) {
        if (i) out += delimitador;
        out += partes[i];
    }
    return out;
}

std::string StrReverse(std::string_view s) {
    auto t = AUtf32(s);
    // Reversing code points keeps the bytes of each character in order, but a separate combining
    // mark ends up before its base letter.
    std::reverse(t.begin(), t.end());
    return DesdeUtf32(t);
}

std::string EscapaXml(std::string_view s) {
    std::string r;
    r.reserve(s.size());
    // Works byte by byte because the bytes of a multi-byte UTF-8 character are never below 0x80.
    // The apostrophe is not replaced, so attribute values need double quotes.
    for (char c : s) {
        switch (c) {
            case '&': r += "&amp;"; break;
            case '<': r += "&lt;"; break;
            case '>': r += "&gt;"; break;
            case '"': r += "&quot;"; break;
            default: r += c;
        }
    }
    return r;
}

}  // namespace tervoxa
