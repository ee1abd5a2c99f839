/*
 * Keeps a registry tree in memory and converts it to and from export text. SerializarHive writes
 * the header and lets PonClave recurse, each key before its children; LeerHive checks the header,
 * then goes line by line, remembering the key that the following values belong to. PonValor and
 * LeerDatos are counterparts, so a change to one form of data must be made in both. Name lookups
 * go through Plegar: child maps are keyed by the folded name, while nombre keeps the spelling
 * given at creation. A parse error discards the whole partial tree.
 */
#include "platform/registry/hive.hpp"

#include <cstdio>

#include "runtime/ansi.hpp"
#include "runtime/utf8.hpp"

namespace tervoxa::registro {
namespace {

constexpr std::string_view kCabecera = "Windows Registry Editor Version 5.00";

unsigned char MayusculaAnsi(unsigned char c) {
    if (c >= 'a' && c <= 'z') return static_cast<unsigned char>(c - 0x20);
    // Accented small letters lie 0x20 above their capitals: é 0xE9 becomes É 0xC9. 0xF7 is the
    // division sign, and subtracting would turn it into the multiplication sign 0xD7.
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return static_cast<unsigned char>(c - 0x20);
    switch (c) {
    case 0x9A: return 0x8A;  // š
    case 0x9C: return 0x8C;  // œ
    case 0x9E: return 0x8E;  // ž
    case 0xFF: return 0x9F;  // ÿ
    default: return c;
    }
}

// --- UTF-8 / UTF-16 ------------------------------------------------------

// Windows-1252 bytes → UTF-16LE bytes.
std::vector<std::uint8_t> AnsiAUtf16(const std::vector<std::uint8_t>& ansi) {
    std::string u16 = utf8::AUtf16LE(DesdeAnsi(std::string_view(reinterpret_cast<const char*>(ansi.data()), ansi.size())));
    return {u16.begin(), u16.end()};
}

// UTF-16LE bytes → Windows-1252 bytes (a character the code page lacks becomes '?').
std::vector<std::uint8_t> Utf16AAnsi(const std::vector<std::uint8_t>& u16) {
    std::string ansi = AAnsi(utf8::DesdeUtf16LE(std::string_view(reinterpret_cast<const char*>(u16.data()), u16.size())));
    return {ansi.begin(), ansi.end()};
}

// --- writing ---------------------------------------------------------------

std::string Entrecomillado(std::string_view ansi) {
    std::string r = "\"";
    // Escaping byte by byte is sound after the conversion, because the bytes of a multi-byte UTF-8
    // character are all 0x80 or above and cannot equal a quote or backslash. C:\a comes out as
    // "C:\\a".
    for (char c : DesdeAnsi(ansi)) {
        if (c == '\\' || c == '"') r += '\\';
        r += c;
    }
    r += '"';
    return r;
}

void PonHex(std::string& out, const std::vector<std::uint8_t>& bytes) {
    char buf[4];
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        std::snprintf(buf, sizeof buf, "%02x", bytes[i]);
        if (i) out += ',';
        out += buf;
    }
}

// Tells whether the quoted form can reproduce the data exactly. The reader works line by line and
// adds one closing null, so the bytes must end in a null and hold no other null or line break.
// "ab" plus null qualifies; "ab" without it, or "a", null, "b", null, goes out as hex(1) instead.
bool EsTextoSimple(const Valor& v) {
    if (v.datos.empty() || v.datos.back() != 0) return false;
    for (std::size_t i = 0; i + 1 < v.datos.size(); ++i) {
        auto c = v.datos[i];
        if (c == 0 || c == '\r' || c == '\n') return false;
    }
    return true;
}

void PonValor(std::string& out, const Valor& v) {
    // The value with an empty name is the key's default value, written as @ without quotes.
    out += v.nombre.empty() ? std::string("@") : Entrecomillado(v.nombre);
    out += '=';
    if (v.tipo == 1 && EsTextoSimple(v)) {
        out += Entrecomillado(std::string_view(reinterpret_cast<const char*>(v.datos.data()), v.datos.size() - 1));
    } else if (v.tipo == 4 && v.datos.size() == 4) {
        // The bytes are little-endian: 01 02 00 00 gives dword:00000201. The cast on the top byte
        // keeps a value of 0x80 or more from being shifted into the sign bit of an int.
        std::uint32_t d = v.datos[0] | (v.datos[1] << 8) | (v.datos[2] << 16) | (static_cast<std::uint32_t>(v.datos[3]) << 24);
        char buf[16];
        std::snprintf(buf, sizeof buf, "dword:%08x", d);
        out += buf;
    } else if (v.tipo == 3) {
        out += "hex:";
        PonHex(out, v.datos);
    } else {
        // Also takes text that fails EsTextoSimple and type 4 data that is not four bytes long, so
        // odd data keeps its type and length. The type number is written in hexadecimal, as
        // LeerDatos reads it.
        char buf[24];
        std::snprintf(buf, sizeof buf, "hex(%x):", v.tipo);
        out += buf;
        PonHex(out, (v.tipo == 1 || v.tipo == 2 || v.tipo == 7) ? AnsiAUtf16(v.datos) : v.datos);
    }
    out += "\r\n";
}

void PonClave(std::string& out, const Clave& c, const std::string& ruta) {
    out += '[';
    out += DesdeAnsi(ruta);
    out += "]\r\n";
    // Values must come before the child keys, since a value line belongs to the last key line
    // above it. A key without values still gets its line and so survives a reload.
    for (const auto& v : c.valores) PonValor(out, v);
    out += "\r\n";
    // The path is extended with the child's own spelling, not the folded map key.
    for (const auto& [k, h] : c.hijas) PonClave(out, *h, ruta + "\\" + h->nombre);
}

// --- reading ---------------------------------------------------------------

struct Lector {
    std::string_view texto;
    std::size_t pos = 0;
    int linea = 0;

    // Hands out the next line without its LF or CRLF ending and counts it, so linea is 1 after the
    // first call. A last line without a line break is still returned; pos then lies past the end
    // and the next call gives false.
    bool Siguiente(std::string& l) {
        if (pos >= texto.size()) return false;
        auto fin = texto.find('\n', pos);
        if (fin == std::string_view::npos) fin = texto.size();
        l.assign(texto.substr(pos, fin - pos));
        pos = fin + 1;
        ++linea;
        if (!l.empty() && l.back() == '\r') l.pop_back();
        return true;
    }
};

std::string_view Recortar(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

int DigitoHex(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// A quoted text at s[i] (i at the opening quote); i ends after the closing quote.
bool LeerEntrecomillado(std::string_view s, std::size_t& i, std::string& utf8) {
    if (i >= s.size() || s[i] != '"') return false;
    ++i;
    utf8.clear();
    while (i < s.size()) {
        char c = s[i++];
        if (c == '"') return true;
        if (c == '\\') {
            // Backslash and quote are the two escapes accepted; another character after a
            // backslash, or a missing closing quote, fails the whole text.
            if (i >= s.size() || (s[i] != '\\' && s[i] != '"')) return false;
            c = s[i++];
        }
        utf8 += c;
    }
    return false;
}

bool LeerListaHex(std::string_view s, std::vector<std::uint8_t>& bytes) {
    bytes.clear();
    s = Recortar(s);
    // An empty list is valid and stands for a value of zero length.
    if (s.empty()) return true;
    std::size_t i = 0;
    while (true) {
        while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
        int a = i < s.size() ? DigitoHex(s[i]) : -1;
        if (a < 0) return false;
        ++i;
        int b = i < s.size() ? DigitoHex(s[i]) : -1;
        int v = a;
        // A single digit is a byte by itself: "1,ff" gives 01 and ff. A third digit in a row fails
        // at the comma test below, and so does a trailing comma at the next digit test.
        if (b >= 0) { v = a * 16 + b; ++i; }
        bytes.push_back(static_cast<std::uint8_t>(v));
        while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
        if (i == s.size()) return true;
        if (s[i] != ',') return false;
        ++i;
    }
}

bool LeerDatos(std::string_view d, Valor& v, std::string& motivo) {
    d = Recortar(d);
    if (!d.empty() && d.front() == '"') {
        std::string utf8;
        std::size_t i = 0;
        if (!LeerEntrecomillado(d, i, utf8) || !Recortar(d.substr(i)).empty()) {
            motivo = "texto mal entrecomillado";
            return false;
        }
        std::string ansi = AAnsi(utf8);
        v.tipo = 1;
        v.datos.assign(ansi.begin(), ansi.end());
        // The closing null is part of the data in memory but not of the quoted form; PonValor
        // leaves it out again.
        v.datos.push_back(0);
        return true;
    }
    if (d.substr(0, 6) == "dword:") {
        auto h = d.substr(6);
        // Eight digits are the most that fit in 32 bits, so n cannot overflow. "1f" gives 1 * 16 +
        // 15 = 31, stored as 1f 00 00 00.
        if (h.empty() || h.size() > 8) { motivo = "dword mal formado"; return false; }
        std::uint32_t n = 0;
        for (char c : h) {
            int x = DigitoHex(c);
            if (x < 0) { motivo = "dword mal formado"; return false; }
            n = n * 16 + static_cast<std::uint32_t>(x);
        }
        v.tipo = 4;
        v.datos = {static_cast<std::uint8_t>(n), static_cast<std::uint8_t>(n >> 8),
                   static_cast<std::uint8_t>(n >> 16), static_cast<std::uint8_t>(n >> 24)};
        return true;
    }
    if (d.substr(0, 3) == "hex") {
        auto resto = d.substr(3);
        std::uint32_t tipo = 3;
        if (!resto.empty() && resto.front() == '(') {
            auto cierre = resto.find(')');
            // The opening parenthesis is at 0, so a closing one at 1 means no digits and one at 9
            // means eight, the most a 32-bit type can hold.
            if (cierre == std::string_view::npos || cierre == 1 || cierre > 9) { motivo = "tipo hex(n) mal formado"; return false; }
            tipo = 0;
            for (char c : resto.substr(1, cierre - 1)) {
                int x = DigitoHex(c);
                if (x < 0) { motivo = "tipo hex(n) mal formado"; return false; }
                tipo = tipo * 16 + static_cast<std::uint32_t>(x);
            }
            resto = resto.substr(cierre + 1);
        }
        if (resto.empty() || resto.front() != ':') { motivo = "falta ':' tras hex"; return false; }
        std::vector<std::uint8_t> bytes;
        if (!LeerListaHex(resto.substr(1), bytes)) { motivo = "lista de bytes mal formada"; return false; }
        v.tipo = tipo;
        if (tipo == 1 || tipo == 2 || tipo == 7) {
            // UTF-16 units take two bytes each, so an odd count cannot be text. These three types
            // are the ones PonValor widens to UTF-16, and the lists must stay the same.
            if (bytes.size() % 2 != 0) { motivo = "texto UTF-16 de longitud impar"; return false; }
            v.datos = Utf16AAnsi(bytes);
        } else {
            v.datos = std::move(bytes);
        }
        return true;
    }
    motivo = "datos de valor no reconocidos";
    return false;
}

}  // namespace

std::string Plegar(std::string_view nombre) {
    std::string r(nombre);
    // One byte maps to one byte, so the length is kept. LeerHive relies on that when it cuts the
    // root name off a path by its folded size.
    for (auto& c : r) c = static_cast<char>(MayusculaAnsi(static_cast<unsigned char>(c)));
    return r;
}

Clave* Clave::Hija(std::string_view n) {
    auto it = hijas.find(Plegar(n));
    return it == hijas.end() ? nullptr : it->second.get();
}

const Clave* Clave::Hija(std::string_view n) const {
    auto it = hijas.find(Plegar(n));
    return it == hijas.end() ? nullptr : it->second.get();
}

Clave& Clave::HijaOCrear(std::string_view n, bool* creada) {
    // Indexing inserts an empty pointer when the name is missing, which is how a new key is
    // recognised. An existing key keeps its spelling. Keys live on the heap, so the reference
    // stays valid while siblings are added.
    auto& p = hijas[Plegar(n)];
    if (creada) *creada = !p;
    if (!p) {
        p = std::make_unique<Clave>();
        p->nombre = std::string(n);
    }
    return *p;
}

// The pointer leads into the vector, so adding or deleting a value of this key may invalidate it.
Valor* Clave::BuscarValor(std::string_view n) {
    auto f = Plegar(n);
    for (auto& v : valores)
        if (Plegar(v.nombre) == f) return &v;
    return nullptr;
}

const Valor* Clave::BuscarValor(std::string_view n) const {
    // Casting const away is harmless here because the other overload changes nothing.
    return const_cast<Clave*>(this)->BuscarValor(n);
}

void Clave::FijarValor(std::string_view n, std::uint32_t tipo, std::vector<std::uint8_t> datos) {
    if (Valor* v = BuscarValor(n)) {
        v->tipo = tipo;
        v->datos = std::move(datos);
    } else {
        valores.push_back({std::string(n), tipo, std::move(datos)});
    }
}

bool Clave::BorrarValor(std::string_view n) {
    auto f = Plegar(n);
    for (auto it = valores.begin(); it != valores.end(); ++it)
        if (Plegar(it->nombre) == f) {
            valores.erase(it);
            return true;
        }
    return false;
}

// Dropping the entry destroys the whole subtree, and pointers to keys in it dangle from then on.
bool Clave::BorrarHija(std::string_view n) { return hijas.erase(Plegar(n)) > 0; }

Clave* Clave::Bajar(const std::vector<std::string>& ruta) {
    // An empty path yields this key itself.
    Clave* c = this;
    for (const auto& n : ruta) {
        c = c->Hija(n);
        if (!c) return nullptr;
    }
    return c;
}

Clave& Clave::BajarOCrear(const std::vector<std::string>& ruta) {
    Clave* c = this;
    for (const auto& n : ruta) c = &c->HijaOCrear(n);
    return *c;
}

std::unique_ptr<Clave> Clave::Copia() const {
    auto c = std::make_unique<Clave>();
    c->nombre = nombre;
    c->valores = valores;
    // The map keys are already folded and can be reused; each child is copied in depth, so the
    // copy shares nothing with the source.
    for (const auto& [k, h] : hijas) c->hijas.emplace(k, h->Copia());
    return c;
}

std::string SerializarHive(const Clave& raiz, std::string_view nombreRaiz) {
    std::string out(kCabecera);
    out += "\r\n\r\n";
    // The root's line uses nombreRaiz, not raiz.nombre. It is converted because PonClave expects
    // its path in Windows-1252.
    PonClave(out, raiz, AAnsi(nombreRaiz));
    return out;
}

std::unique_ptr<Clave> LeerHive(std::string_view texto, std::string_view nombreRaiz, ErrorDeHive* error) {
    auto fallo = [&](int linea, std::string motivo) -> std::unique_ptr<Clave> {
        if (error) *error = {linea, std::move(motivo)};
        return nullptr;
    };
    // Declared out here because texto, and through it the reader, becomes a view of this string
    // and needs it until the end.
    std::string convertido;
    if (texto.substr(0, 2) == "\xFF\xFE") {  // the editor's own files are UTF-16LE
        convertido = utf8::DesdeUtf16LE(texto.substr(2));
        texto = convertido;
    }
    if (texto.substr(0, 3) == "\xEF\xBB\xBF") texto.remove_prefix(3);
    Lector lec{texto};
    std::string l;
    bool cabecera = false;
    while (lec.Siguiente(l)) {
        if (Recortar(l).empty()) continue;
        // The first line that is not blank must be the header; even a comment before it is an
        // error.
        if (Recortar(l) != kCabecera) return fallo(lec.linea, "falta la cabecera \"" + std::string(kCabecera) + "\"");
        cabecera = true;
        break;
    }
    if (!cabecera) return fallo(lec.linea == 0 ? 1 : lec.linea, "archivo vacío, sin cabecera");

    auto raiz = std::make_unique<Clave>();
    raiz->nombre = std::string(nombreRaiz);
    const std::string raizPlegada = Plegar(nombreRaiz);
    // Stays null until the first key line, which is how a value ahead of any key is detected.
    Clave* actual = nullptr;
    while (lec.Siguiente(l)) {
        int linea = lec.linea;
        auto t = Recortar(l);
        if (t.empty() || t.front() == ';') continue;
        if (t.front() == '[') {
            if (t.back() != ']' || t.size() < 3) return fallo(linea, "línea de clave mal cerrada");
            std::string ruta = AAnsi(t.substr(1, t.size() - 2));
            std::string_view r = ruta;
            // The root name must be followed by a backslash or the end, so "HKEY_CURRENT_USERS"
            // does not pass for "HKEY_CURRENT_USER". Letter case is ignored.
            if (Plegar(r.substr(0, raizPlegada.size())) != raizPlegada ||
                (r.size() > raizPlegada.size() && r[raizPlegada.size()] != '\\'))
                return fallo(linea, "clave fuera de la raíz " + std::string(nombreRaiz));
            r.remove_prefix(raizPlegada.size());
            actual = raiz.get();
            if (!r.empty()) {
                // From "\Software\App" the leading separator goes, then "Software" and "App" are
                // found or created in turn. Parents therefore need no line of their own, and a key
                // listed twice is merged. A doubled or trailing backslash leaves an empty name and
                // fails.
                r.remove_prefix(1);
                while (true) {
                    auto p = r.find('\\');
                    auto n = r.substr(0, p);
                    if (n.empty()) return fallo(linea, "nombre de clave vacío");
                    actual = &actual->HijaOCrear(n);
                    if (p == std::string_view::npos) break;
                    r.remove_prefix(p + 1);
                }
            }
            continue;
        }
        if (!actual) return fallo(linea, "valor fuera de toda clave");
        Valor v;
        std::size_t i = 0;
        if (t.front() == '@') {
            i = 1;
        } else {
            std::string utf8;
            if (!LeerEntrecomillado(t, i, utf8)) return fallo(linea, "nombre de valor mal entrecomillado");
            v.nombre = AAnsi(utf8);
        }
        while (i < t.size() && (t[i] == ' ' || t[i] == '\t')) ++i;
        if (i >= t.size() || t[i] != '=') return fallo(linea, "falta '=' tras el nombre del valor");
        std::string datos(Recortar(t.substr(i + 1)));
        if (datos.substr(0, 3) == "hex") {
            // Hex data may run over several lines: "hex:01,02,\" followed by "  03" is joined to
            // "hex:01,02,03". Trimming each piece leaves the backslash last even when blanks
            // follow it.
            while (!datos.empty() && datos.back() == '\\') {
                datos.pop_back();
                std::string sig;
                if (!lec.Siguiente(sig)) return fallo(lec.linea, "continuación sin línea siguiente");
                datos += Recortar(sig);
            }
        }
        std::string motivo;
        // Bad data is reported at the line where the value starts, not at the continuation line
        // that holds it.
        if (!LeerDatos(datos, v, motivo)) return fallo(linea, motivo);
        // When a name repeats within a key, the later line replaces the type and data of the
        // earlier one.
        actual->FijarValor(v.nombre, v.tipo, std::move(v.datos));
    }
    return raiz;
}

}  // namespace tervoxa::registro
