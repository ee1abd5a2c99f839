#include "office/editor/json.hpp"

#include <charconv>
#include <cmath>
#include <stdexcept>

#include "runtime/utf8.hpp"

namespace tervoxa::editor {

namespace {

// Shared answer for missing members; it lives as long as the program, so operator[] can return a
// reference to it.
const Json kNulo;

void SerializaTexto(const std::string& s, std::string& out) {
    out += '"';
    // Unsigned matters: with a signed char the bytes of accented UTF-8 letters would be negative
    // and fall into the control character branch below.
    for (unsigned char c : s) {
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default:
            if (c < 0x20) {
                static const char* hex = "0123456789abcdef";
                out += "\\u00";
                out += hex[c >> 4];
                out += hex[c & 15];
            } else {
                out += static_cast<char>(c);
            }
        }
    }
    out += '"';
}

void Serializa(const Json& j, std::string& out) {
    switch (j.TipoDe()) {
    case Json::Tipo::Nulo: out += "null"; break;
    case Json::Tipo::Logico: out += j.Logico() ? "true" : "false"; break;
    case Json::Tipo::Numero: {
        double v = j.Numero();
        // JSON has no form for NaN or infinity, so they become null and are read back as null, not
        // as numbers.
        if (!std::isfinite(v)) {
            out += "null";
            break;
        }
        char buf[64];
        // Writes the shortest form that reads back as the same double: 0.5 gives 0.5, 3.0 gives 3.
        // No closing zero is written, hence the append by range.
        auto r = std::to_chars(buf, buf + sizeof buf, v);
        out.append(buf, r.ptr);
        break;
    }
    case Json::Tipo::Texto: SerializaTexto(j.Texto(), out); break;
    case Json::Tipo::Lista: {
        out += '[';
        bool primero = true;
        for (const auto& e : j.Elementos()) {
            if (!primero) out += ',';
            primero = false;
            Serializa(e, out);
        }
        out += ']';
        break;
    }
    case Json::Tipo::Objeto: {
        out += '{';
        bool primero = true;
        for (const auto& [k, v] : j.Miembros()) {
            if (!primero) out += ',';
            primero = false;
            SerializaTexto(k, out);
            out += ':';
            Serializa(v, out);
        }
        out += '}';
        break;
    }
    }
}

// Holds a view of the text, not a copy, so the text must outlive the object. i_ is the next unread
// position and never passes the end.
class Analizador {
public:
    explicit Analizador(std::string_view t) : t_(t) {}

    Json Todo() {
        Json v = Valor(0);
        Blancos();
        // After the value only blanks may follow: "1 2" fails at position 2.
        if (i_ != t_.size()) Falla("texto sobrante");
        return v;
    }

private:
    [[noreturn]] void Falla(const char* que) const {
        throw std::runtime_error(std::string("JSON no válido (") + que + ") en la posición " + std::to_string(i_));
    }
    void Blancos() {
        while (i_ < t_.size() && (t_[i_] == ' ' || t_[i_] == '\t' || t_[i_] == '\n' || t_[i_] == '\r')) ++i_;
    }
    bool Toma(std::string_view palabra) {
        // The position moves only on a match. No word end is checked: in "nullx" the null is taken
        // and the x is refused by the next check.
        if (t_.substr(i_, palabra.size()) == palabra) {
            i_ += palabra.size();
            return true;
        }
        return false;
    }
    unsigned long Hex4() {
        if (i_ + 4 > t_.size()) Falla("escape \\u corto");
        unsigned long v = 0;
        for (int k = 0; k < 4; ++k) {
            char c = t_[i_++];
            v <<= 4;
            if (c >= '0' && c <= '9') v |= static_cast<unsigned long>(c - '0');
            else if (c >= 'a' && c <= 'f') v |= static_cast<unsigned long>(c - 'a' + 10);
            else if (c >= 'A' && c <= 'F') v |= static_cast<unsigned long>(c - 'A' + 10);
            else Falla("escape \\u no válido");
        }
        return v;
    }
    std::string Texto() {
        ++i_;  // opening quote
        std::string out;
        while (true) {
            if (i_ >= t_.size()) Falla("texto sin cerrar");
            char c = t_[i_++];
            if (c == '"') return out;
            if (static_cast<unsigned char>(c) < 0x20) Falla("carácter de control en un texto");
            if (c != '\\') {
                out += c;
                continue;
            }
            if (i_ >= t_.size()) Falla("escape sin cerrar");
            char e = t_[i_++];
            switch (e) {
            case '"': out += '"'; break;
            case '\\': out += '\\'; break;
            case '/': out += '/'; break;
            case 'b': out += '\b'; break;
            case 'f': out += '\f'; break;
            case 'n': out += '\n'; break;
            case 'r': out += '\r'; break;
            case 't': out += '\t'; break;
            case 'u': {
                unsigned long cp = Hex4();
                if (cp >= 0xD800 && cp < 0xDC00) {
                    if (!Toma("\\u")) Falla("sustituto sin pareja");
                    unsigned long bajo = Hex4();
                    if (bajo < 0xDC00 || bajo > 0xDFFF) Falla("sustituto sin pareja");
                    // Joins two surrogate halves into one character: D83D and DE00 give 0x10000 +
                    // 0xF400 + 0x200 = 0x1F600.
                    cp = 0x10000 + ((cp - 0xD800) << 10) + (bajo - 0xDC00);
                } else if (cp >= 0xDC00 && cp <= 0xDFFF) {
                    Falla("sustituto sin pareja");
                }
                utf8::Pon(out, static_cast<char32_t>(cp));
                break;
            }
            default: Falla("escape desconocido");
            }
        }
    }
    Json Valor(int profundidad) {
        // Bounds the recursion, and so the stack: a number inside 64 lists is at depth 64 and is
        // read, inside 65 lists it fails.
        if (profundidad > 64) Falla("anidamiento excesivo");
        Blancos();
        if (i_ >= t_.size()) Falla("falta un valor");
        char c = t_[i_];
        if (c == '"') return Json(Texto());
        if (Toma("null")) return Json();
        if (Toma("true")) return Json(true);
        if (Toma("false")) return Json(false);
        if (c == '[') {
            ++i_;
            Json lista = Json::Lista();
            Blancos();
            // The empty list is handled apart, since the loop below expects a value first; for the
            // same reason "[1,]" fails.
            if (i_ < t_.size() && t_[i_] == ']') {
                ++i_;
                return lista;
            }
            while (true) {
                lista.Agrega(Valor(profundidad + 1));
                Blancos();
                if (i_ < t_.size() && t_[i_] == ',') { ++i_; continue; }
                if (i_ < t_.size() && t_[i_] == ']') { ++i_; return lista; }
                Falla("se esperaba , o ]");
            }
        }
        if (c == '{') {
            ++i_;
            Json obj = Json::Objeto();
            Blancos();
            if (i_ < t_.size() && t_[i_] == '}') {
                ++i_;
                return obj;
            }
            while (true) {
                Blancos();
                if (i_ >= t_.size() || t_[i_] != '"') Falla("se esperaba un nombre");
                std::string k = Texto();
                Blancos();
                if (i_ >= t_.size() || t_[i_] != ':') Falla("se esperaba :");
                ++i_;
                obj.Pon(std::move(k), Valor(profundidad + 1));
                Blancos();
                if (i_ < t_.size() && t_[i_] == ',') { ++i_; continue; }
                if (i_ < t_.size() && t_[i_] == '}') { ++i_; return obj; }
                Falla("se esperaba , o }");
            }
        }
        if (c == '-' || (c >= '0' && c <= '9')) {
            std::size_t inicio = i_;
            while (i_ < t_.size() && std::string_view("+-.eE0123456789").find(t_[i_]) != std::string_view::npos) ++i_;
            double v = 0;
            auto r = std::from_chars(t_.data() + inicio, t_.data() + i_, v);
            // The run above is taken by character set alone, so the number must use all of it: in
            // "1-2" the conversion stops after the 1 and the text is refused.
            if (r.ec != std::errc() || r.ptr != t_.data() + i_) Falla("número no válido");
            return Json(v);
        }
        Falla("valor desconocido");
    }

    std::string_view t_;
    std::size_t i_ = 0;
};

}  // namespace

// Gives the null value for an unknown name, so lookups can be chained: when a is missing,
// j["a"]["b"] is null too.
const Json& Json::operator[](std::string_view nombre) const {
    for (const auto& [k, v] : miembros_)
        if (k == nombre) return v;
    return kNulo;
}

// Makes the value an object whatever it was before. A repeated name replaces the value in its old
// place, so reading {"a":1,"a":2} leaves one member a with 2.
Json& Json::Pon(std::string nombre, Json valor) {
    tipo_ = Tipo::Objeto;
    for (auto& [k, v] : miembros_)
        if (k == nombre) {
            v = std::move(valor);
            return *this;
        }
    miembros_.emplace_back(std::move(nombre), std::move(valor));
    return *this;
}

Json& Json::Agrega(Json valor) {
    tipo_ = Tipo::Lista;
    elementos_.push_back(std::move(valor));
    return *this;
}

std::string Json::Serializa() const {
    std::string out;
    // The qualified name is needed: inside the class, Serializa alone finds the member, which
    // takes no arguments.
    editor::Serializa(*this, out);
    return out;
}

Json Json::Analiza(std::string_view texto) { return Analizador(texto).Todo(); }

}  // namespace tervoxa::editor
