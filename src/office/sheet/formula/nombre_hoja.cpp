#include "office/sheet/formula/nombre_hoja.hpp"

#include "runtime/utf8.hpp"

namespace tervoxa::formula {

namespace {

bool EsLetraAscii(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool EsDigito(char c) { return c >= '0' && c <= '9'; }

// Letters beyond ASCII: everything but the Latin-1 signs and the blocks of
// punctuation, symbols and blanks.
bool EsLetraNoAscii(char32_t c) {
    if (c < 0xC0) return c == 0xAA || c == 0xB5 || c == 0xBA;  // ª µ º
    if (c == 0xD7 || c == 0xF7) return false;                  // × ÷
    if (c >= 0x2000 && c <= 0x2BFF) return false;              // punctuation, currency, arrows, maths
    if (c >= 0x3000 && c <= 0x303F) return false;              // CJK punctuation
    if (c >= 0xFE30 && c <= 0xFE6F) return false;              // compatibility and small forms
    if (c >= 0xFF00 && c <= 0xFF0F) return false;              // full-width signs
    if (c >= 0xFFF0 && c <= 0xFFFF) return false;              // specials
    return true;
}

// Only letters, digits, "_" and "."; false for an invalid UTF-8 byte.
bool SoloCaracteresDeNombre(std::string_view s) {
    for (std::size_t i = 0; i < s.size();) {
        auto p = utf8::Siguiente(s, i);
        i += p.largo;
        if (p.cp < 0x80) {
            char c = static_cast<char>(p.cp);
            if (!(EsLetraAscii(c) || EsDigito(c) || c == '_' || c == '.')) return false;
        } else if (!p.valido || !EsLetraNoAscii(p.cp)) {
            return false;
        }
    }
    return true;
}

// "A1", "XFD10" (one to three letters, then digits) or an R1C1 reference
// ("R", "C", "R2", "C3", "RC", "R2C3"), in any case.
bool PareceCelda(std::string_view h) {
    std::size_t i = 0;
    while (i < h.size() && EsLetraAscii(h[i])) ++i;
    if (i > 0 && i <= 3 && i < h.size()) {
        std::size_t j = i;
        while (j < h.size() && EsDigito(h[j])) ++j;
        if (j == h.size()) return true;
    }
    auto digitos = [&](std::size_t k) {
        while (k < h.size() && EsDigito(h[k])) ++k;
        return k;
    };
    char c0 = h.empty() ? '\0' : static_cast<char>(h[0] & ~0x20);
    if (c0 != 'R' && c0 != 'C') return false;
    std::size_t k = digitos(1);
    if (k == h.size()) return true;
    if (c0 == 'R' && (h[k] & ~0x20) == 'C') return digitos(k + 1) == h.size();
    return false;
}

void Citar(std::string& out, std::string_view s) {
    for (char c : s) {
        out += c;
        if (c == '\'') out += '\'';
    }
}

}  // namespace

bool HojaNecesitaComillas(std::string_view h) {
    return h.empty() || EsDigito(h[0]) || !SoloCaracteresDeNombre(h) || PareceCelda(h);
}

std::string NombreDeHojaEnFormula(std::string_view hoja, std::string_view libro) {
    if (libro.empty()) {
        if (!HojaNecesitaComillas(hoja)) return std::string(hoja);
        std::string r = "'";
        Citar(r, hoja);
        return r + "'";
    }
    std::string r = "[" + std::string(libro) + "]" + std::string(hoja);
    if (!HojaNecesitaComillas(hoja) && SoloCaracteresDeNombre(libro)) return r;
    std::string c = "'";
    Citar(c, r);
    return c + "'";
}

std::string NombreDeHojaSinComillas(std::string_view t) {
    if (t.size() < 2 || t.front() != '\'' || t.back() != '\'') return std::string(t);
    t = t.substr(1, t.size() - 2);
    std::string r;
    for (std::size_t i = 0; i < t.size(); ++i) {
        r += t[i];
        if (t[i] == '\'' && i + 1 < t.size() && t[i + 1] == '\'') ++i;
    }
    return r;
}

ReferenciaConHoja SeparaHoja(std::string_view t) {
    std::size_t fin = std::string_view::npos;  // where the sheet part ends
    if (!t.empty() && t.front() == '\'') {
        // The closing quote is one not doubled; "!" must follow it.
        for (std::size_t i = 1; i < t.size(); ++i) {
            if (t[i] != '\'') continue;
            if (i + 1 < t.size() && t[i + 1] == '\'') {
                ++i;
                continue;
            }
            if (i + 1 < t.size() && t[i + 1] == '!') fin = i + 1;
            break;
        }
    }
    // Unquoted (or a quote never closed before a "!"): the first "!".
    if (fin == std::string_view::npos) fin = t.find('!');
    if (fin == std::string_view::npos) return {std::nullopt, std::string(t)};
    return {NombreDeHojaSinComillas(t.substr(0, fin)), std::string(t.substr(fin + 1))};
}

}  // namespace tervoxa::formula
