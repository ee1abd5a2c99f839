/*
 * Reads a worksheet's XML text into a compact store of cells in one forward pass, then answers
 * lookups from that store. The reader moves `p_` towards `fin_`: inside the sheet data each tag is
 * first offered to a short path, which leaves `p_` where it was when it declines, so the general
 * path can read the same tag again. Both paths share the same steps for opening rows, cells and
 * formulas and for closing cells, so they check and store alike. The row index is built last, from
 * rows that must come in ascending order, and the lookups depend on it. Whatever the reader
 * refuses ends in a null result, never in a partial one.
 */
#include "office/sheet/lectura.hpp"

#include <algorithm>
#include <cstring>

#include "office/sheet/referencias.hpp"
#include "runtime/utf8.hpp"

namespace tervoxa::hoja {

TipoDeCelda TipoDeCeldaDe(std::string_view t) {
    if (t == "s") return TipoDeCelda::Compartido;
    if (t == "inlineStr") return TipoDeCelda::EnLinea;
    if (t == "str") return TipoDeCelda::Texto;
    if (t == "b") return TipoDeCelda::Logico;
    if (t == "e") return TipoDeCelda::Error;
    return TipoDeCelda::Numero;
}

namespace {

constexpr auto npos = std::string_view::npos;

// A carriage return is not listed because Leer turns away texts that hold one.
inline bool EsEspacio(char c) { return c == ' ' || c == '\t' || c == '\n'; }
inline bool EsInicioDeNombre(unsigned char c) {
    // Bytes from 0x80 up are taken as parts of UTF-8 letters without decoding them. The parameter
    // has to be unsigned, since with a signed char such a byte would be negative and fail the
    // test.
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c == ':' || c >= 0x80;
}
inline bool EsDeNombre(unsigned char c) {
    return EsInicioDeNombre(c) || (c >= '0' && c <= '9') || c == '-' || c == '.';
}

// Appends character data or an attribute value with its references
// resolved, as the document parser gives them (in a value, tabs and line
// feeds read as blanks). False for a reference it might take otherwise.
bool Descifrar(std::string_view crudo, bool atributo, std::string& d) {
    std::size_t i = 0;
    while (true) {
        std::size_t amp = crudo.find('&', i);
        std::size_t hasta = amp == npos ? crudo.size() : amp;
        if (atributo) {
            // Only literal tabs and line feeds turn into blanks. One written as "&#9;" goes
            // through the reference branch below and stays a tab.
            for (std::size_t j = i; j < hasta; ++j) d += (crudo[j] == '\t' || crudo[j] == '\n') ? ' ' : crudo[j];
        } else {
            d.append(crudo.data() + i, hasta - i);
        }
        if (amp == npos) return true;
        std::size_t pc = crudo.find(';', amp);
        // The text between "&" and ";" may be at most 11 characters, which leaves room for the
        // longest usual form, "#x10FFFF" with 8. It also keeps a stray "&" from pairing with a
        // semicolon far away.
        if (pc == npos || pc - amp > 12) return false;
        std::string_view ref = crudo.substr(amp + 1, pc - amp - 1);
        if (ref == "lt") d += '<';
        else if (ref == "gt") d += '>';
        else if (ref == "amp") d += '&';
        else if (ref == "quot") d += '"';
        else if (ref == "apos") d += '\'';
        else if (ref.size() >= 2 && ref[0] == '#') {
            // For "#x41" the digits start at index 2 and give 4 * 16 + 1 = 65, "A"; for "#65" they
            // start at index 1 and give the same 65.
            const bool hex = ref[1] == 'x';
            std::size_t k = hex ? 2 : 1;
            if (k >= ref.size()) return false;
            unsigned long cp = 0;
            for (; k < ref.size(); ++k) {
                char c = ref[k];
                int v;
                if (c >= '0' && c <= '9') v = c - '0';
                else if (hex && c >= 'a' && c <= 'f') v = c - 'a' + 10;
                else if (hex && c >= 'A' && c <= 'F') v = c - 'A' + 10;
                else return false;
                cp = cp * (hex ? 16 : 10) + static_cast<unsigned long>(v);
                // Tested after each digit, so `cp` is still small when it is next multiplied and a
                // long row of digits cannot overflow it.
                if (cp > 0x10FFFF) return false;
            }
            // Zero and the surrogate range are not characters in XML, and a surrogate has no valid
            // UTF-8 form.
            if (cp == 0 || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
            utf8::Pon(d, static_cast<char32_t>(cp));
        } else {
            return false;
        }
        i = pc + 1;
    }
}

// Plain decimal digits (at most 9), as the integer attributes are written.
bool Entero(std::string_view s, long& n) {
    // Nine digits reach 999999999 at most, which fits a 32-bit long and the 32-bit fields of
    // Celda. Signs, blanks and an empty text are refused. After a false result `n` may be
    // untouched or half built, so callers must look at the result first.
    if (s.empty() || s.size() > 9) return false;
    n = 0;
    for (char c : s) {
        if (c < '0' || c > '9') return false;
        n = n * 10 + (c - '0');
    }
    return true;
}

}  // namespace

// One pass over the part: checks that it is well formed (refusing what it
// does not handle) and keeps the cells and the first selection.
class LectorDeHoja {
public:
    // `xml` is not copied: the element stack and the attributes are views into it, so the text
    // must stay alive while the reader works.
    explicit LectorDeHoja(std::string_view xml) : xml_(xml), p_(xml.data()), fin_(xml.data() + xml.size()) {}

    std::unique_ptr<CeldasLeidas> Leer() {
        // Carriage returns are normalised by the document parser; a NUL ends its text.
        if (std::memchr(p_, '\r', xml_.size()) || std::memchr(p_, '\0', xml_.size())) return nullptr;
        r_ = std::make_unique<CeldasLeidas>();
        // These two sizes are starting estimates to spare reallocations, not limits.
        r_->textos_.reserve(xml_.size() / 4);
        r_->celdas_.reserve(xml_.size() / 48);
        if (!Prologo()) return nullptr;
        while (p_ < fin_) {
            if (*p_ != '<') {
                if (!Texto()) return nullptr;
            } else if (!MarcaDeDatos() && !Marca()) {
                return nullptr;
            }
        }
        // Once the root has closed no other element can open, so a closed root also means that
        // nothing was left open. A part without sheetData is refused even if it is otherwise well
        // formed.
        if (!raizCerrada_ || !datosVistos_ || !Filas()) return nullptr;
        return std::move(r_);
    }

private:
    struct Atributo {
        std::string_view nombre, valor;
    };
    using Celda = CeldasLeidas::Celda;

    // A byte-order mark and the XML declaration, whose attributes are read
    // as an element's; an encoding other than UTF-8 is left to the parser.
    bool Prologo() {
        // The mark is skipped by moving `p_` only; a text with neither mark nor declaration counts
        // as UTF-8.
        if (xml_.starts_with("\xEF\xBB\xBF")) p_ += 3;
        if (fin_ - p_ < 5 || std::memcmp(p_, "<?xml", 5) != 0) return true;
        // The parser ends the declaration at the first "?>", even inside a
        // value, and takes its encoding from the first "encoding" anywhere in
        // it: only a declaration where both are plain is read here.
        const std::string_view resto(p_, static_cast<std::size_t>(fin_ - p_));
        const std::size_t fin = resto.find("?>");
        if (fin == npos) return false;
        const std::string_view decl = resto.substr(0, fin);
        // Starts right after "<?xml", so Atributos itself demands the blank before the first
        // attribute.
        const char* q = p_ + 5;
        if (!Atributos(q) || q != p_ + fin) return false;
        const Atributo* e;
        Buscar("encoding", e);
        const std::size_t primera = decl.find("encoding");
        // Compares addresses, not just text: the first "encoding" in the declaration must be the
        // name of the attribute found. A second one, or one inside a value or a longer name, is
        // refused.
        if (primera != npos && (!e || decl.find("encoding", primera + 1) != npos || e->nombre.data() != decl.data() + primera)) {
            return false;
        }
        if (e) {
            std::string nombre(e->valor);
            // Encoding names ignore case, so "UTF-8" is compared as "utf-8".
            std::transform(nombre.begin(), nombre.end(), nombre.begin(), [](unsigned char c) { return std::tolower(c); });
            if (nombre != "utf-8" && nombre != "utf8") return false;
        }
        p_ = q + 2;
        return true;
    }

    // Reads one piece of markup at `p_`, which stands on "<". False means the whole part is given
    // up, since nothing reads the tag after this.
    bool Marca() {
        if (fin_ - p_ < 2) return false;
        const char c = p_[1];
        if (c == '/') return Cierre();
        if (c == '!') {
            // Comments are skipped, except inside a text we keep (they split it).
            if (captura_ || fin_ - p_ < 4 || std::memcmp(p_, "<!--", 4) != 0) return false;
            auto k = std::string_view(p_ + 4, static_cast<std::size_t>(fin_ - p_ - 4)).find("-->");
            if (k == npos) return false;
            // Four characters of "<!--", the body and three of "-->": for "<!--ab-->" k is 2 and
            // `p_` moves on by 9.
            p_ += 4 + k + 3;
            return true;
        }
        // The XML declaration was consumed by Prologo, so a "<?" met here is another processing
        // instruction.
        if (c == '?') return false;
        return Apertura();
    }

    // Consumes the character data up to the next "<" or the end. It goes to the capture's target
    // when one is active; otherwise it is checked and dropped.
    bool Texto() {
        // Texts between cell tags are short: a plain loop beats memchr here.
        const char* e = p_;
        bool referencias = false;
        while (e < fin_ && *e != '<') referencias |= *e++ == '&';
        std::string_view t(p_, static_cast<std::size_t>(e - p_));
        p_ = e;
        // Outside the root element only blanks may stand.
        if (pila_.empty()) return std::all_of(t.begin(), t.end(), EsEspacio);
        if (captura_) {
            if (capturado_) return false;
            capturado_ = true;
            if (!referencias) {
                destino_->append(t.data(), t.size());
                return true;
            }
            return Descifrar(t, false, *destino_);
        }
        // The text is not kept, but a bad reference in it still makes the part unreadable, as it
        // would for the document parser.
        return !referencias || Valida(t, false);
    }

    // Decodes into `aparte_` just to learn whether the references are good. This overwrites what a
    // view returned earlier by Valor may point to.
    bool Valida(std::string_view t, bool atributo) {
        aparte_.clear();
        return Descifrar(t, atributo, aparte_);
    }

    // Marca has made sure that two characters are left, so the one after "<" can be read. `p_`
    // moves only once the whole tag has been accepted.
    bool Apertura() {
        const char* q = p_ + 1;
        if (!EsInicioDeNombre(static_cast<unsigned char>(*q))) return false;
        const char* n0 = q;
        while (q < fin_ && EsDeNombre(static_cast<unsigned char>(*q))) ++q;
        std::string_view nombre(n0, static_cast<std::size_t>(q - n0));
        bool vacio;
        if (!Etiqueta(q, vacio)) return false;
        p_ = q;
        return Abrir(nombre, vacio);
    }

    // The rest of a start tag after its name: the attributes, then ">" or
    // "/>" (`vacio`); `q` ends after it.
    bool Etiqueta(const char*& q, bool& vacio) {
        if (!Atributos(q)) return false;
        if (*q == '>') {
            ++q;
            vacio = false;
            return true;
        }
        if (*q == '/' && q + 1 < fin_ && q[1] == '>') {
            q += 2;
            vacio = true;
            return true;
        }
        return false;
    }

    // Attributes, each after a blank, up to the first character that cannot
    // begin one (left at `q`, which is then inside the text).
    bool Atributos(const char*& q) {
        // Each tag reuses the same array, so the attributes of an element are gone as soon as the
        // next start tag is read.
        nAtributos_ = 0;
        while (true) {
            bool espacio = false;
            while (q < fin_ && EsEspacio(*q)) {
                ++q;
                espacio = true;
            }
            if (q >= fin_) return false;
            if (!EsInicioDeNombre(static_cast<unsigned char>(*q))) return true;
            // Two attributes must be separated: a="1"b="2" is refused.
            if (!espacio) return false;
            const char* a0 = q;
            while (q < fin_ && EsDeNombre(static_cast<unsigned char>(*q))) ++q;
            std::string_view an(a0, static_cast<std::size_t>(q - a0));
            while (q < fin_ && EsEspacio(*q)) ++q;
            if (q >= fin_ || *q != '=') return false;
            ++q;
            while (q < fin_ && EsEspacio(*q)) ++q;
            if (q >= fin_ || (*q != '"' && *q != '\'')) return false;
            const char comilla = *q++;
            const char* v1 = q;
            bool referencias = false;
            while (v1 < fin_ && *v1 != comilla) {
                // XML does not allow a bare "<" in an attribute value.
                if (*v1 == '<') return false;
                referencias |= *v1++ == '&';
            }
            if (v1 >= fin_) return false;
            std::string_view valor(q, static_cast<std::size_t>(v1 - q));
            // Checked while reading, which is why Valor can decode the same value later without
            // looking at the result.
            if (referencias && !Valida(valor, true)) return false;
            if (!Agregar(an, valor)) return false;
            q = v1 + 1;
        }
    }

    // Blanks may stand between the name and ">" but not after "</". The name must be that of the
    // innermost open element, which keeps the nesting right.
    bool Cierre() {
        const char* q = p_ + 2;
        const char* n0 = q;
        while (q < fin_ && EsDeNombre(static_cast<unsigned char>(*q))) ++q;
        std::string_view nombre(n0, static_cast<std::size_t>(q - n0));
        while (q < fin_ && EsEspacio(*q)) ++q;
        if (q >= fin_ || *q != '>' || pila_.empty() || !Igual(pila_.back(), nombre)) return false;
        p_ = q + 1;
        return Cerrar();
    }

    bool Agregar(std::string_view nombre, std::string_view valor) {
        if (nAtributos_ == kMaxAtributos) return false;
        atributos_[nAtributos_++] = {nombre, valor};
        return true;
    }

    static bool Igual(std::string_view a, std::string_view b) {
        if (a.size() != b.size()) return false;
        for (std::size_t i = 0; i < a.size(); ++i) {
            if (a[i] != b[i]) return false;
        }
        return true;
    }

    // The first attribute of that name, if any; with `unico`, a repeated
    // one is refused.
    bool Buscar(std::string_view nombre, const Atributo*& a, bool unico = false) const {
        // Absence is not an error: the result is true with `a` null. False comes only from a
        // repeated name when `unico` is set, and to find one the loop then has to go through all
        // the attributes.
        a = nullptr;
        for (int i = 0; i < nAtributos_; ++i) {
            const auto& x = atributos_[i];
            if (x.nombre != nombre) continue;
            if (a) return !unico;
            a = &x;
            if (!unico) return true;
        }
        return true;
    }
    // The value of an attribute as the document gives it.
    std::string_view Valor(const Atributo& a) {
        // The view points into the XML text, or into `aparte_` when something had to be decoded.
        // In the second case it lasts until the next call of Valor or Valida, so callers compare
        // or copy it at once.
        if (a.valor.find_first_of("&\t\n") == npos) return a.valor;
        aparte_.clear();
        Descifrar(a.valor, true, aparte_);
        return aparte_;
    }

    // Must be called before Abrir pushes the element. The depth noted here is then the one Cerrar
    // finds after popping it: for a <v> in a cell, 4 both times.
    void Capturar(std::string* destino) {
        captura_ = true;
        capturado_ = false;
        profCaptura_ = pila_.size();
        destino_ = destino;
    }

    // Acts on an element by its depth and by the flags of its ancestors: worksheet at 0, sheetData
    // at 1, row at 2, c at 3, v at 4. Elements it has no use for are pushed on the stack all the
    // same, so that their end tags are checked. Cerrar mirrors these cases.
    bool Abrir(std::string_view n, bool vacio) {
        if (captura_) return false;  // markup inside a kept text
        const std::size_t d = pila_.size();
        if (d == 0) {
            if (raizVista_ || n != "worksheet") return false;
            raizVista_ = true;
        } else if (d == 1) {
            if (n == "sheetData") {
                // A second sheetData would start its rows over and break their order.
                if (datosVistos_) return false;
                datosVistos_ = enDatos_ = true;
            } else if (n == "sheetViews" && !vistasVistas_) {
                vistasVistas_ = enVistas_ = true;
            }
        } else if (d == 2 && enVistas_ && n == "sheetView") {
            enPrimeraVista_ = ++vistas_ == 1;
        } else if (d == 3 && enPrimeraVista_ && n == "selection" && !r_->haySeleccion) {
            // A view split into panes may hold several selections; the flag lets only the first
            // one in.
            r_->haySeleccion = true;
            const Atributo* a;
            Buscar("activeCell", a);
            if (a) r_->celdaActiva = Valor(*a);
            Buscar("sqref", a);
            if (a) r_->sqref = Valor(*a);
        } else if (d == 2 && enDatos_ && n == "row") {
            if (!AbrirFila()) return false;
            enFila_ = true;
        } else if (d == 3 && enFila_ && n == "c") {
            if (!AbrirCelda()) return false;
            enCelda_ = true;
        } else if (d == 4 && enCelda_) {
            if (n == "f" && !fVista_) {
                fVista_ = true;
                if (!AbrirFormula()) return false;
                Capturar(&r_->textos_);
            } else if (n == "v" && !vVista_) {
                vVista_ = true;
                // The offset is taken before the text is added. An empty <v/> still gets its
                // terminator in Cerrar, so it reads as an empty text and differs from kNada, which
                // means no <v>.
                celda_.valor = static_cast<std::uint32_t>(r_->textos_.size());
                Capturar(&r_->textos_);
            } else if (n == "is" && !isVisto_) {
                isVisto_ = enIs_ = true;
            }
        } else if (d == 5 && enIs_) {
            if (n == "t" && !isT_) {
                isT_ = true;
                // Inline text is gathered apart and joined to the texts in CerrarCelda, once the
                // whole <is> has been read.
                Capturar(&enLineaT_);
            } else if (n == "r") {
                enR_ = true;
                // Reset for each run: the first <t> of every <r> is added to `enLineaR_`, so the
                // runs "ab" and "c" give "abc".
                rT_ = false;
            }
        } else if (d == 6 && enR_ && n == "t" && !rT_) {
            rT_ = true;
            Capturar(&enLineaR_);
        }
        // A bound on the nesting; deeper documents are left to the parser.
        if (pila_.size() > 256) return false;
        pila_.push_back(n);
        // An empty tag goes through Cerrar like an end tag, so flags and captures end the same
        // way.
        return vacio ? Cerrar() : true;
    }

    // Pops the innermost element, so `d` is the depth it was opened at and the branches match
    // those of Abrir. The capture has to end first, because CerrarCelda reads texts that need
    // their terminator.
    bool Cerrar() {
        const std::string_view n = pila_.back();
        pila_.pop_back();
        const std::size_t d = pila_.size();
        if (captura_ && d == profCaptura_) {
            captura_ = false;
            if (destino_ == &r_->textos_) r_->textos_.push_back('\0');
        }
        if (d == 0) {
            raizCerrada_ = true;
        } else if (d == 1) {
            if (n == "sheetData") enDatos_ = false;
            else if (n == "sheetViews") enVistas_ = false;
        } else if (d == 2 && enVistas_ && n == "sheetView") {
            enPrimeraVista_ = false;
        } else if (d == 2 && enDatos_ && n == "row") {
            enFila_ = false;
        } else if (d == 3 && enFila_ && n == "c") {
            enCelda_ = false;
            return CerrarCelda();
        } else if (d == 4 && enCelda_ && n == "is") {
            enIs_ = false;
        } else if (d == 5 && enIs_ && n == "r") {
            enR_ = false;
        }
        return true;
    }

    // Takes the row number from the attributes of the tag just read. Nothing is stored before the
    // number has passed its checks, so a refused row can be tried again by the general path.
    bool AbrirFila() {
        const Atributo* a;
        Buscar("r", a);
        long f;
        if (a) {
            if (!Entero(a->valor, f)) return false;
        } else {
            // A row without a number follows the previous one; `fila_` starts at 0, so the first
            // such row is 1.
            f = fila_ + 1;
        }
        // Row numbers must rise strictly. Filas walks them in order, and a repeated row would have
        // no place of its own in the index.
        if (f < 1 || f > kMaxFilas || f <= fila_) return false;
        fila_ = f;
        columna_ = 0;
        // The row's cells begin where the list now ends, since none of them has been read yet.
        filas_.emplace_back(f, static_cast<std::uint32_t>(r_->celdas_.size()));
        return true;
    }

    bool AbrirCelda() {
        // r, s and t, each at most once.
        const Atributo *r = nullptr, *s = nullptr, *t = nullptr;
        for (int i = 0; i < nAtributos_; ++i) {
            const auto& a = atributos_[i];
            if (a.nombre.size() != 1) continue;
            const Atributo** x = a.nombre[0] == 'r' ? &r : a.nombre[0] == 's' ? &s : a.nombre[0] == 't' ? &t : nullptr;
            if (!x) continue;
            if (*x) return false;
            *x = &a;
        }
        long col;
        if (r) {
            // "B12": capital letters, then the row.
            std::string_view v = r->valor;
            std::size_t i = 0;
            // Letters are read as base-26 digits from 1 to 26: "B" gives 2, and "AB" gives 1 * 26
            // + 2 = 28. Three letters at most are taken; a fourth one makes the row number fail.
            long c = 0;
            while (i < v.size() && i < 3 && v[i] >= 'A' && v[i] <= 'Z') c = c * 26 + (v[i++] - 'A' + 1);
            long f;
            // The row in the reference must be that of the enclosing row: "B12" is good only while
            // `fila_` is 12.
            if (i == 0 || c > kMaxColumnas || !Entero(v.substr(i), f) || f != fila_) return false;
            col = c;
        } else {
            col = columna_ + 1;
        }
        if (col <= columna_ || col > kMaxColumnas) return false;
        // Columns rise strictly within a row, which the binary searches of Buscar and Posiciones
        // need. This is set before the style is checked, so CeldaSencilla has to restore it when
        // it gives up.
        columna_ = col;
        celda_ = Celda{};
        celda_.columna = static_cast<std::uint32_t>(col);
        if (s) {
            long xf;
            if (!Entero(s->valor, xf)) return false;
            celda_.xf = static_cast<std::uint32_t>(xf);
        }
        if (t) celda_.tipo = TipoDeCeldaDe(Valor(*t));
        // The previous cell's marks and inline text are cleared here, so an attempt that was given
        // up halfway leaves nothing behind in them.
        fVista_ = vVista_ = isVisto_ = isT_ = false;
        maestra_ = false;
        enLineaT_.clear();
        enLineaR_.clear();
        return true;
    }

    // The formula's attributes; its text goes to the texts next.
    bool AbrirFormula() {
        // Repeated attributes are refused here, while others that the reader does not use may be
        // present. The caller must add the formula's text and its terminator right after this,
        // because the offset stored below points to the end of the texts.
        const Atributo *t, *si, *ref;
        if (!Buscar("t", t, true) || !Buscar("si", si, true) || !Buscar("ref", ref, true)) return false;
        celda_.compartida = t && Valor(*t) == "shared";
        if (si) {
            long n;
            if (!Entero(si->valor, n)) return false;
            celda_.si = static_cast<std::int32_t>(n);
        }
        // In a shared group the cell with a `ref` carries the text for the others, which name it
        // by `si`.
        maestra_ = celda_.compartida && ref;
        celda_.formula = static_cast<std::uint32_t>(r_->textos_.size());
        return true;
    }

    // Rows and their usual cells take a shorter path than other markup.
    bool MarcaDeDatos() {
        // Six characters are what the comparison with "</row>" needs. False here only means that
        // the tag was not taken and Marca should read it.
        if (!enDatos_ || fin_ - p_ < 6) return false;
        const std::size_t d = pila_.size();
        if (d == 3 && enFila_) {
            // A longer name that begins with "c" is not mistaken for a cell: Atributos asks for a
            // blank before another name character, and the tag goes to the general path.
            if (p_[1] == 'c') return CeldaSencilla();
            if (std::memcmp(p_, "</row>", 6) == 0) {
                p_ += 6;
                pila_.pop_back();
                enFila_ = false;
                return true;
            }
            return false;
        }
        if (d == 2 && std::memcmp(p_, "<row ", 5) == 0) {
            const char* q = p_ + 4;
            bool vacio;
            if (!Etiqueta(q, vacio)) return false;
            if (!AbrirFila()) return false;  // nothing changed: the general path refuses it in turn
            p_ = q;
            if (!vacio) {
                // Pushed although this path does not need it, so that a "</row >" read by Cierre
                // finds its name and the depths stay right for the cells.
                pila_.push_back("row");
                enFila_ = true;
            }
            return true;
        }
        return false;
    }

    // The usual shape of a cell, <c r=".." s=".." t=".."><f ..>..</f><v>..</v></c>,
    // read without the general machinery (no element stack, no captures).
    // Anything else (blanks or comments between tags, references in a text,
    // an inline string ...) undoes what it did and returns false; the
    // general path then reads the cell.
    bool CeldaSencilla() {
        const char* q = p_ + 2;
        auto& textos = r_->textos_;
        // These two, the column and the length of the texts, are what has to be put back. The
        // fields of `celda_` and its marks are reset by the next AbrirCelda, and CerrarCelda adds
        // to the cells and masters only after its checks.
        const long columnaAntes = columna_;
        const std::size_t textosAntes = textos.size();
        auto deshacer = [&] {
            columna_ = columnaAntes;
            textos.resize(textosAntes);
            return false;
        };
        bool vacio;
        if (!Etiqueta(q, vacio) || !AbrirCelda()) return deshacer();
        bool f = false, v = false;
        while (!vacio) {
            // Four characters let the tests below read up to q[3].
            if (fin_ - q < 4 || q[0] != '<') return deshacer();
            if (q[1] == '/') {
                if (q[2] != 'c' || q[3] != '>') return deshacer();
                q += 4;
                break;
            }
            // Takes just "<v>" and "<v/>"; a <v> with attributes or a second one goes to the
            // general path.
            if (q[1] == 'v' && !v && (q[2] == '>' || (q[2] == '/' && q[3] == '>'))) {
                v = true;
                celda_.valor = static_cast<std::uint32_t>(textos.size());
                if (q[2] == '/') q += 4;
                else if (q += 3; !TextoSencillo(q, "</v>")) return deshacer();
                textos.push_back('\0');
            } else if (q[1] == 'f' && !f && (q[2] == ' ' || q[2] == '>' || q[2] == '/')) {
                f = true;
                q += 2;
                bool fVacio;
                if (!Etiqueta(q, fVacio) || !AbrirFormula()) return deshacer();
                if (!fVacio && !TextoSencillo(q, "</f>")) return deshacer();
                textos.push_back('\0');
            } else {
                return deshacer();
            }
        }
        // A value refused here is refused again by the general path, which then ends the reading.
        if (!CerrarCelda()) return deshacer();
        p_ = q;
        return true;
    }

    // Character data without references up to `cierre`, added to the texts.
    bool TextoSencillo(const char*& q, std::string_view cierre) {
        // The text is added only after the closing tag has matched, so a refusal adds nothing. `q`
        // may have moved by then, but it is the caller's own copy of the position.
        const char* t0 = q;
        while (q < fin_ && *q != '<') {
            if (*q == '&') return false;
            ++q;
        }
        if (static_cast<std::size_t>(fin_ - q) < cierre.size()) return false;
        for (std::size_t i = 0; i < cierre.size(); ++i) {
            if (q[i] != cierre[i]) return false;
        }
        r_->textos_.append(t0, static_cast<std::size_t>(q - t0));
        q += cierre.size();
        return true;
    }

    // Completes `celda_` and stores it, for both paths. It needs the <v> text already terminated,
    // since it reads it back as a C string.
    bool CerrarCelda() {
        auto& textos = r_->textos_;
        if (celda_.tipo == TipoDeCelda::EnLinea) {
            celda_.valor = static_cast<std::uint32_t>(textos.size());
            textos += enLineaT_;
            textos += enLineaR_;
            textos.push_back('\0');
        } else if ((celda_.tipo == TipoDeCelda::Compartido || celda_.tipo == TipoDeCelda::Logico) &&
                   celda_.valor != CeldasLeidas::kNada) {
            std::string_view v(r_->Texto(celda_.valor));
            long n;
            // An empty <v> gives a shared string index of -1, for which Workbook::TextoCompartido
            // returns an empty text, and 0 for a logical. Anything but plain digits, such as
            // "1.0", makes the part unreadable.
            if (v.empty()) n = celda_.tipo == TipoDeCelda::Compartido ? -1 : 0;
            else if (!Entero(v, n)) return false;
            celda_.entero = static_cast<std::int32_t>(n);
        }
        // Of two masters with one si (a damaged file), the first one counts.
        if (maestra_) r_->maestras_.try_emplace(celda_.si, CeldasLeidas::Maestra{celda_.formula, fila_, columna_});
        r_->celdas_.push_back(celda_);
        return true;
    }

    // The table from row numbers to their cells; a sheet whose rows lie too
    // far apart for it is left to the document.
    bool Filas() {
        // Without rows `inicio_` stays empty, and the lookups test for that first.
        if (filas_.empty()) return true;
        const long primera = filas_.front().first, ultima = filas_.back().first;
        // Keeps the index in proportion to the rows present. Two rows allow a span of 16 * 2 +
        // 4096 = 4128, so rows 1 and 5000 are refused.
        if (ultima - primera + 1 > 16 * static_cast<long>(filas_.size()) + 4096) return false;
        r_->primera_ = primera;
        auto& inicio = r_->inicio_;
        // One entry for each row of the span and one more for the end of the last row. Rows 3 and
        // 5 with two cells and one give 0, 2, 2, 3: row 4 runs from 2 to 2 and is empty.
        inicio.assign(static_cast<std::size_t>(ultima - primera + 2), 0);
        inicio.back() = static_cast<std::uint32_t>(r_->celdas_.size());
        // From the last row up: a row without an entry starts (and ends) where the next one starts.
        std::size_t k = filas_.size();
        for (long f = ultima; f >= primera; --f) {
            auto i = static_cast<std::size_t>(f - primera);
            if (k > 0 && filas_[k - 1].first == f) inicio[i] = filas_[--k].second;
            else inicio[i] = inicio[i + 1];
        }
        return true;
    }

    std::string_view xml_;
    const char* p_;
    const char* fin_;
    std::unique_ptr<CeldasLeidas> r_;
    // Names of the open elements, outermost first; its size is the depth used by Abrir and Cerrar.
    std::vector<std::string_view> pila_;
    // The attributes of the element being read (more than this many are left to the document parser).
    static constexpr int kMaxAtributos = 32;
    Atributo atributos_[kMaxAtributos];
    int nAtributos_ = 0;
    // Scratch space shared by Valida and Valor; each use overwrites the last.
    std::string aparte_;
    bool raizVista_ = false, raizCerrada_ = false;
    bool datosVistos_ = false, enDatos_ = false;
    bool vistasVistas_ = false, enVistas_ = false, enPrimeraVista_ = false;
    int vistas_ = 0;
    bool enFila_ = false, enCelda_ = false, enIs_ = false, enR_ = false;
    bool fVista_ = false, vVista_ = false, isVisto_ = false, isT_ = false, rT_ = false, maestra_ = false;
    bool captura_ = false, capturado_ = false;
    std::size_t profCaptura_ = 0;
    std::string* destino_ = nullptr;
    // Inline text standing directly in <is>, and that of its runs; CerrarCelda joins them in this
    // order.
    std::string enLineaT_, enLineaR_;
    // Last row and column read, 0 before the first. New ones must be greater.
    long fila_ = 0, columna_ = 0;
    Celda celda_;
    // Each row read, with the index of its first cell, until Filas turns them into the index.
    std::vector<std::pair<long, std::uint32_t>> filas_;
};

// The result keeps its own copy of the texts, so `xml` may go away once this returns.
std::unique_ptr<CeldasLeidas> CeldasLeidas::Leer(std::string_view xml) { return LectorDeHoja(xml).Leer(); }

// Null for a row outside the index, an empty row or a column without a cell. The pointer is into
// `celdas_` and lasts as long as this object.
const CeldasLeidas::Celda* CeldasLeidas::Buscar(long fila, long columna) const {
    if (inicio_.empty() || fila < primera_ || fila - primera_ + 1 >= static_cast<long>(inicio_.size())) return nullptr;
    const auto i = static_cast<std::size_t>(fila - primera_);
    const Celda* a = celdas_.data() + inicio_[i];
    const Celda* b = celdas_.data() + inicio_[i + 1];
    const auto col = static_cast<std::uint32_t>(columna);
    // Short rows are scanned from the start. In longer ones the search lands on the first column
    // not below `col`, and the loop then looks at one cell at most.
    if (b - a > 8) a = std::lower_bound(a, b, col, [](const Celda& c, std::uint32_t k) { return c.columna < k; });
    for (; a < b && a->columna <= col; ++a) {
        if (a->columna == col) return a;
    }
    return nullptr;
}

std::optional<CeldasLeidas::Extremos> CeldasLeidas::ExtremosDeCeldas() const {
    // With at least one cell stored some row is not empty, so both loops below stop inside the
    // index.
    if (celdas_.empty()) return std::nullopt;
    // Rows are in order; a row without cells starts where the next one does.
    std::size_t a = 0, b = inicio_.size() - 1;
    while (inicio_[a] == inicio_[a + 1]) ++a;
    while (inicio_[b - 1] == inicio_[b]) --b;
    // `b` is one past the last row with cells, hence the -1. With cells in rows 3 and 5, a is 0
    // and b is 3, which gives rows 3 to 5.
    Extremos e{primera_ + static_cast<long>(a), static_cast<long>(celdas_.front().columna),
               primera_ + static_cast<long>(b) - 1, static_cast<long>(celdas_.front().columna)};
    for (const auto& c : celdas_) {
        e.col1 = std::min(e.col1, static_cast<long>(c.columna));
        e.col2 = std::max(e.col2, static_cast<long>(c.columna));
    }
    return e;
}

bool CeldasLeidas::Llena(long fila, long columna) const {
    const Celda* c = Buscar(fila, columna);
    if (!c) return false;
    if (c->formula != kNada) return true;
    if (c->valor == kNada) return false;
    // CerrarCelda gives each inline cell a text, even an empty one, so here the text itself has to
    // be tested. For other types an empty <v> counts as a value.
    return c->tipo != TipoDeCelda::EnLinea || *Texto(c->valor) != 0;
}

void CeldasLeidas::Posiciones(long fila1, long col1, long fila2, long col2,
                              std::vector<std::pair<long, long>>& v) const {
    if (inicio_.empty()) return;
    // The index has one entry more than there are rows: with `primera_` 3 and four entries the
    // last row is 5. The loop is cut to this span, so a request for whole columns costs no more
    // than the rows held.
    const long ultima = primera_ + static_cast<long>(inicio_.size()) - 2;
    for (long f = std::max(fila1, primera_); f <= std::min(fila2, ultima); ++f) {
        const auto i = static_cast<std::size_t>(f - primera_);
        const Celda* a = celdas_.data() + inicio_[i];
        const Celda* b = celdas_.data() + inicio_[i + 1];
        a = std::lower_bound(a, b, static_cast<std::uint32_t>(col1),
                             [](const Celda& c, std::uint32_t k) { return c.columna < k; });
        for (; a < b && static_cast<long>(a->columna) <= col2; ++a) v.emplace_back(f, static_cast<long>(a->columna));
    }
}

std::optional<std::string> CeldasLeidas::Formula(const Celda& c, long fila, long columna) const {
    if (c.formula == kNada) return std::nullopt;
    const char* t = Texto(c.formula);
    // An empty text in a shared cell means that the master holds the formula, which is moved by
    // the distance between the two cells: from a master in C2 to C5, 3 rows and 0 columns. A
    // member that carries its own text is answered with that text.
    if (*t == 0 && c.compartida) {
        auto it = maestras_.find(c.si);
        if (it == maestras_.end()) return std::nullopt;
        return DesplazarFormula(Texto(it->second.texto), fila - it->second.fila, columna - it->second.columna);
    }
    return std::string(t);
}

}  // namespace tervoxa::hoja
