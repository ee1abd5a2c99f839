/*
 * Converts between cell text and numbers, maps error texts to codes, and manages the workbook's
 * style tables. Numbers are read by LeerNumero and printed by NumeroATexto, and TextoCanonico
 * tells whether a text would survive that round trip unchanged. Estilos keeps vectors of nodes
 * that run parallel to the XML children, because a cell format refers to its font, fill and border
 * by position. Cargar must fill them before the lookups are of use. New styles are appended as
 * changed copies and existing entries are left alone, so indexes already handed out keep their
 * meaning.
 */
#include "office/sheet/interno.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <cstdlib>

#include "office/sheet/formatos.hpp"

namespace tervoxa::hoja {

// Works on UTF-8 bytes. The Latin-1 small letters are 0xC3 followed by 0xA0 to 0xBE, and their
// capitals lie 0x20 lower: ñ (C3 B1) becomes Ñ (C3 91). 0xB7 is the division sign and has no
// capital; ÿ (0xBF) stays as it is because its capital is not under 0xC3. Other bytes are copied.
std::string MayusculasSinCaso(std::string_view s) {
    std::string r;
    r.reserve(s.size());
    for (std::size_t i = 0; i < s.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        if (c >= 'a' && c <= 'z') {
            r.push_back(static_cast<char>(c - 32));
        } else if (c == 0xC3 && i + 1 < s.size()) {
            unsigned char d = static_cast<unsigned char>(s[i + 1]);
            if (d >= 0xA0 && d <= 0xBE && d != 0xB7) d = static_cast<unsigned char>(d - 0x20);
            r.push_back(static_cast<char>(c));
            r.push_back(static_cast<char>(d));
            ++i;
        } else {
            r.push_back(static_cast<char>(c));
        }
    }
    return r;
}

bool IgualSinCaso(std::string_view a, std::string_view b) { return MayusculasSinCaso(a) == MayusculasSinCaso(b); }

// Decimal text as the files store numbers ("12", "-3.25", "0.1"): with at
// most 15 digits the integer of the digits and the power of ten are exact
// doubles, so one division or product gives the correctly rounded value.
// Other texts (exponents, long mantissas, blanks) go through from_chars.
double LeerNumero(const char* s) {
    // Indexed by the count of decimals, which the fast path holds to at most 15, the last entry.
    static constexpr double kPotencias[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8,
                                            1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    const char* p = s;
    bool negativo = *p == '-';
    if (negativo) ++p;
    std::uint64_t m = 0;
    int digitos = 0, decimales = 0;
    bool punto = false;
    for (;; ++p) {
        char c = *p;
        if (c >= '0' && c <= '9') {
            // A long digit run may wrap this unsigned value; that is harmless because more than 15
            // digits discards it below.
            m = m * 10 + static_cast<std::uint64_t>(c - '0');
            ++digitos;
            decimales += punto;
        } else if (c == '.' && !punto) {
            punto = true;
        } else {
            break;
        }
    }
    // Taken only when the scan reached the end of the text. "-3.25" gives m = 325 and two
    // decimals, so 325 / 100 = 3.25, then negated. "1E-3" stops at the E and goes on to
    // from_chars.
    if (*p == 0 && digitos > 0 && digitos <= 15) {
        double d = static_cast<double>(m);
        if (decimales) d /= kPotencias[decimales];
        return negativo ? -d : d;
    }
    double d = 0;
    std::size_t n = std::strlen(s);
    auto r = std::from_chars(s, s + n, d);
    if (r.ec != std::errc() || r.ptr != s + n) return std::strtod(s, nullptr);  // leading "+", blanks ...
    return d;
}

std::string NumeroATexto(double v) {
    // Also catches negative zero, which would otherwise print a sign.
    if (v == 0) return "0";
    char buf[64];
    // Fifteen significant digits, as the application shows a number. When
    // the shortest text that reads back as `v` has no more than fifteen
    // digits, those are the digits rounding to fifteen gives (the double's
    // error is far below half a unit of the fifteenth digit): lay them out
    // here, which costs much less than rounding to a set precision.
    // (Subnormal numbers carry fewer digits: they take the long way.)
    auto corta = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific);
    if (corta.ec == std::errc() && std::isnormal(v)) {
        const char* p = buf;
        bool negativo = *p == '-';
        if (negativo) ++p;
        char digitos[20];
        int n = 0;
        for (; p < corta.ptr && *p != 'e'; ++p) {
            if (*p != '.' && n < 20) digitos[n++] = *p;
        }
        int exp = 0;
        // from_chars does not accept a plus sign, so it is stepped over.
        if (p < corta.ptr) std::from_chars(p + 1 + (p[1] == '+'), corta.ptr, exp);
        if (n <= 15) {
            while (n > 1 && digitos[n - 1] == '0') --n;
            std::string s;
            if (negativo) s += '-';
            // These are the bounds at which the general format with 15 digits switches to an
            // exponent, so this path and the long one below agree on the layout.
            if (exp >= -4 && exp < 15) {
                if (exp < 0) {
                    s += "0.";
                    // For 0.00012 the digits are "12" and exp is -4, so three zeros go between
                    // "0." and the digits.
                    s.append(static_cast<std::size_t>(-exp - 1), '0');
                    s.append(digitos, static_cast<std::size_t>(n));
                } else if (n <= exp + 1) {
                    s.append(digitos, static_cast<std::size_t>(n));
                    // For 1200 the digits are "12" and exp is 3, so 3 + 1 - 2 = 2 zeros are added.
                    s.append(static_cast<std::size_t>(exp + 1 - n), '0');
                } else {
                    // For 3.25 the digits are "325" and exp is 0, so one digit goes before the
                    // point and two after.
                    s.append(digitos, static_cast<std::size_t>(exp + 1));
                    s += '.';
                    s.append(digitos + exp + 1, static_cast<std::size_t>(n - exp - 1));
                }
            } else {
                s += digitos[0];
                if (n > 1) {
                    s += '.';
                    s.append(digitos + 1, static_cast<std::size_t>(n - 1));
                }
                s += exp < 0 ? "E-" : "E+";
                int e = exp < 0 ? -exp : exp;
                // The exponent has at least two digits: 1.5e-7 prints as "1.5E-07".
                if (e < 10) s += '0';
                s += std::to_string(e);
            }
            return s;
        }
    }
    // Reached when the shortest text needs more than 15 digits. 0.1 + 0.2 needs 17
    // (0.30000000000000004) and prints here as "0.3".
    auto res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::general, 15);
    std::string s(buf, res.ptr);
    for (auto& ch : s) {
        if (ch == 'e') ch = 'E';
    }
    auto e = s.find('E');
    // The exponent is split off first so that trimming zeros from the end touches only the
    // mantissa.
    std::string mant = e == std::string::npos ? s : s.substr(0, e);
    std::string exp = e == std::string::npos ? "" : s.substr(e);
    if (mant.find('.') != std::string::npos) {
        while (!mant.empty() && mant.back() == '0') mant.pop_back();
        if (!mant.empty() && mant.back() == '.') mant.pop_back();
    }
    if (!exp.empty()) {
        // "E+020" → "E+20"
        char signo = exp.size() > 1 ? exp[1] : '+';
        std::string dig = exp.substr(2);
        while (dig.size() > 2 && dig[0] == '0') dig.erase(0, 1);
        exp = std::string("E") + signo + dig;
    }
    return mant + exp;
}

// Accepts a text only if all of it is a finite decimal number, ignoring spaces at both ends. Empty
// or blank text gives nullopt, not 0.
std::optional<double> TextoANumero(std::string_view s) {
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    if (s.empty()) return std::nullopt;
    // strtod needs a terminated string, which a string_view does not promise.
    std::string t(s);
    char* fin = nullptr;
    double v = std::strtod(t.c_str(), &fin);
    if (fin != t.c_str() + t.size()) return std::nullopt;
    // An overflowing text such as "1e999" comes back as infinity and is refused here.
    if (std::isnan(v) || std::isinf(v)) return std::nullopt;
    for (char c : t) {
        if (!(std::isdigit(static_cast<unsigned char>(c)) || c == '.' || c == '-' || c == '+' || c == 'e' ||
              c == 'E')) {
            return std::nullopt;  // hex, "inf", "nan" are text
        }
    }
    return v;
}

namespace {
const std::vector<std::pair<std::string_view, long>>& Errores() {
    static const std::vector<std::pair<std::string_view, long>> e = {
        {"#NULL!", 2000}, {"#DIV/0!", 2007}, {"#VALUE!", 2015}, {"#REF!", 2023},
        {"#NAME?", 2029}, {"#NUM!", 2036},   {"#N/A", 2042},
    };
    return e;
}
}  // namespace

// The match is exact, including case. An unlisted text gets 2015, the code of #VALUE!, which
// mirrors the fallback of TextoDeError.
long CodigoDeError(std::string_view texto) {
    for (auto& [t, c] : Errores()) {
        if (t == texto) return c;
    }
    return 2015;
}

std::string TextoDeError(long codigo) {
    for (auto& [t, c] : Errores()) {
        if (c == codigo) return std::string(t);
    }
    return "#VALUE!";
}

// The order in which a worksheet's child elements must appear. Callers hand it to HijoEnOrden when
// they may have to create one, so a name missing here would have no defined place.
const std::vector<std::string_view>& OrdenHoja() {
    static const std::vector<std::string_view> o = {
        "sheetPr", "dimension", "sheetViews", "sheetFormatPr", "cols", "sheetData", "sheetCalcPr",
        "sheetProtection", "protectedRanges", "scenarios", "autoFilter", "sortState", "dataConsolidate",
        "customSheetViews", "mergeCells", "phoneticPr", "conditionalFormatting", "dataValidations", "hyperlinks",
        "printOptions", "pageMargins", "pageSetup", "headerFooter", "rowBreaks", "colBreaks", "customProperties",
        "cellWatches", "ignoredErrors", "smartTags", "drawing", "legacyDrawing", "legacyDrawingHF", "picture",
        "oleObjects", "controls", "webPublishItems", "tableParts", "extLst"};
    return o;
}

// ---------------------------------------------------------------- styles
namespace {
// Counts element children only, so comments or stray text between entries do not inflate the
// number. Must run after each append to keep count in step.
void ActualizarCuenta(pugi::xml_node n) {
    long c = 0;
    for (auto h : n.children()) {
        if (h.type() == pugi::node_element) ++c;
    }
    if (auto a = n.attribute("count")) a.set_value(c);
    else n.append_attribute("count") = c;
}
// Takes a snapshot in document order, giving direct access by the positions that fontId, fillId
// and the like hold. Nodes appended later must be pushed by hand.
std::vector<pugi::xml_node> Hijos(pugi::xml_node n, const char* nombre) {
    std::vector<pugi::xml_node> v;
    for (auto h : n.children(nombre)) v.push_back(h);
    return v;
}
const std::vector<std::string_view>& OrdenEstilos() {
    static const std::vector<std::string_view> o = {"numFmts", "fonts", "fills", "borders", "cellStyleXfs",
                                                    "cellXfs", "cellStyles", "dxfs", "tableStyles", "colors",
                                                    "extLst"};
    return o;
}
}  // namespace

// Binds to a stylesheet and rebuilds the lookup tables. Fonts, fills, borders and cellXfs go
// through HijoEnOrden because new entries are appended to them; numFmts, cellStyleXfs and
// cellStyles may stay null, and reading children of a null node simply yields nothing.
void Workbook::Estilos::Cargar(pugi::xml_node r) {
    raiz = r;
    numFmts = r.child("numFmts");
    fonts = HijoEnOrden(r, "fonts", OrdenEstilos());
    fills = HijoEnOrden(r, "fills", OrdenEstilos());
    borders = HijoEnOrden(r, "borders", OrdenEstilos());
    cellStyleXfs = r.child("cellStyleXfs");
    cellXfs = HijoEnOrden(r, "cellXfs", OrdenEstilos());
    cellStyles = r.child("cellStyles");
    fuentes = Hijos(fonts, "font");
    rellenos = Hijos(fills, "fill");
    bordes = Hijos(borders, "border");
    xfs = Hijos(cellXfs, "xf");
    xfsEstilo = Hijos(cellStyleXfs, "xf");
    formatos.clear();
    for (auto n : numFmts.children("numFmt")) formatos[n.attribute("numFmtId").as_int()] = n.attribute("formatCode").as_string();
    indexados.clear();
    for (auto c : r.child("colors").child("indexedColors").children("rgbColor")) {
        // An unreadable colour still takes a slot as 0, so the palette positions after it do not
        // shift.
        indexados.push_back(ColorDeArgb(c.attribute("rgb").as_string()).value_or(0));
    }
}

// An index out of range falls back to the first format, and an empty table gives a null node whose
// attributes read as 0. Callers can therefore chain attribute reads without checking.
pugi::xml_node Workbook::Estilos::Xf(long i) const {
    if (i >= 0 && static_cast<std::size_t>(i) < xfs.size()) return xfs[static_cast<std::size_t>(i)];
    return xfs.empty() ? pugi::xml_node() : xfs[0];
}
// A missing fontId reads as 0 and selects the first font; an index past the table gives a null
// node.
pugi::xml_node Workbook::Estilos::FuenteDe(long xf) const {
    auto i = Xf(xf).attribute("fontId").as_uint();
    return i < fuentes.size() ? fuentes[i] : pugi::xml_node();
}
pugi::xml_node Workbook::Estilos::RellenoDe(long xf) const {
    auto i = Xf(xf).attribute("fillId").as_uint();
    return i < rellenos.size() ? rellenos[i] : pugi::xml_node();
}
pugi::xml_node Workbook::Estilos::BordeDe(long xf) const {
    auto i = Xf(xf).attribute("borderId").as_uint();
    return i < bordes.size() ? bordes[i] : pugi::xml_node();
}
// A code stored in the file wins over the built-in one with the same id, and an id known to
// neither reads as "General".
std::string Workbook::Estilos::FormatoDe(long xf) const {
    long id = Xf(xf).attribute("numFmtId").as_int();
    auto it = formatos.find(id);
    if (it != formatos.end()) return it->second;
    return FormatoIntegrado(id).value_or("General");
}
bool Workbook::Estilos::EsFecha(long xf) const {
    // Indexes outside this range skip the cache, so a wild value cannot make it allocate a huge
    // vector.
    if (xf < 0 || xf > 1000000) return EsFormatoDeFecha(FormatoDe(xf));
    auto i = static_cast<std::size_t>(xf);
    // Growing to the full table size at once avoids a resize for each new index met.
    if (i >= esFecha.size()) esFecha.resize(std::max(i + 1, xfs.size()), -1);
    if (esFecha[i] < 0) esFecha[i] = EsFormatoDeFecha(FormatoDe(xf)) ? 1 : 0;
    return esFecha[i] == 1;
}

// The cell format's xfId points to its parent style, and the first cellStyle with the same xfId
// supplies the name. Without a match the answer is "Normal".
std::string Workbook::Estilos::NombreDeEstilo(long xf) const {
    long padre = Xf(xf).attribute("xfId").as_int();
    for (auto cs : cellStyles.children("cellStyle")) {
        if (cs.attribute("xfId").as_int() != padre) continue;
        // Built-in styles read by their English names whatever the file calls them.
        if (auto b = cs.attribute("builtinId")) {
            switch (b.as_int()) {
                case 0: return "Normal";
                case 3: return "Comma";
                case 4: return "Currency";
                case 5: return "Percent";
                case 6: return "Comma [0]";
                case 7: return "Currency [0]";
                case 8: return "Hyperlink";
                case 9: return "Followed Hyperlink";
                default: break;
            }
        }
        return cs.attribute("name").as_string();
    }
    return "Normal";
}

// Appends a copy of the base format, lets cambio edit it, and returns its index. The XML append
// and the push_back must go together, since the returned position has to be valid in both.
long Workbook::Estilos::NuevoXf(long base, const std::function<void(pugi::xml_node)>& cambio) {
    pugi::xml_node n;
    if (auto b = Xf(base)) {
        n = cellXfs.append_copy(b);
    } else {
        n = cellXfs.append_child("xf");
        // With no format to copy, start from one whose references all point to entry 0.
        for (auto a : {"numFmtId", "fontId", "fillId", "borderId", "xfId"}) n.append_attribute(a) = 0;
    }
    cambio(n);
    xfs.push_back(n);
    ActualizarCuenta(cellXfs);
    return static_cast<long>(xfs.size() - 1);
}

// Fonts are shared between formats, so the change is made on a copy. With three fonts the copy
// gets id 3, and a new format based on xfBase is pointed at it. The value returned is the index of
// that format, not of the font.
long Workbook::Estilos::NuevaFuente(long xfBase, const std::function<void(pugi::xml_node)>& cambio) {
    auto base = FuenteDe(xfBase);
    auto f = base ? fonts.append_copy(base) : fonts.append_child("font");
    cambio(f);
    fuentes.push_back(f);
    ActualizarCuenta(fonts);
    long id = static_cast<long>(fuentes.size() - 1);
    return NuevoXf(xfBase, [id](pugi::xml_node xf) {
        PonerAtributo(xf, "fontId", id);
        PonerAtributo(xf, "applyFont", "1");
    });
}

// Same steps as NuevaFuente: copy the fill, change it, then return a new format that refers to it.
long Workbook::Estilos::NuevoRelleno(long xfBase, const std::function<void(pugi::xml_node)>& cambio) {
    auto base = RellenoDe(xfBase);
    auto f = base ? fills.append_copy(base) : fills.append_child("fill");
    cambio(f);
    rellenos.push_back(f);
    ActualizarCuenta(fills);
    long id = static_cast<long>(rellenos.size() - 1);
    return NuevoXf(xfBase, [id](pugi::xml_node xf) {
        PonerAtributo(xf, "fillId", id);
        PonerAtributo(xf, "applyFill", "1");
    });
}

long Workbook::Estilos::NuevoBorde(long xfBase, const std::function<void(pugi::xml_node)>& cambio) {
    auto base = BordeDe(xfBase);
    auto f = base ? borders.append_copy(base) : borders.append_child("border");
    // Keep the edges in schema order so the change has somewhere to go.
    static const std::vector<std::string_view> orden = {"start", "end", "left", "right", "top", "bottom",
                                                        "diagonal", "vertical", "horizontal"};
    // These five edges are created if absent; the longer list is there so they also fall in place
    // among start, end, vertical and horizontal.
    for (auto e : {"left", "right", "top", "bottom", "diagonal"}) HijoEnOrden(f, e, orden);
    cambio(f);
    bordes.push_back(f);
    ActualizarCuenta(borders);
    long id = static_cast<long>(bordes.size() - 1);
    return NuevoXf(xfBase, [id](pugi::xml_node xf) {
        PonerAtributo(xf, "borderId", id);
        PonerAtributo(xf, "applyBorder", "1");
    });
}

// Reuses an id whose code matches exactly, first among the file's formats and then among the
// built-in ones. Otherwise the new id is one above the highest stored, but at least 164: stored
// ids 164 and 170 lead to 171.
long Workbook::Estilos::IdDeFormato(std::string_view codigo) {
    for (auto& [id, c] : formatos) {
        if (c == codigo) return id;
    }
    if (auto id = IdDeFormatoIntegrado(codigo)) return *id;
    long nuevo = 164;
    for (auto& [id, c] : formatos) nuevo = std::max(nuevo, id + 1);
    if (!numFmts) {
        // numFmts comes first in the stylesheet order, so prepending puts it in place.
        numFmts = raiz.prepend_child("numFmts");
    }
    auto n = numFmts.append_child("numFmt");
    n.append_attribute("numFmtId") = nuevo;
    n.append_attribute("formatCode") = std::string(codigo).c_str();
    ActualizarCuenta(numFmts);
    formatos[nuevo] = std::string(codigo);
    // The remembered date answers depend on formatos, so they are dropped when it changes.
    Olvidar();
    return nuevo;
}

// Scans once without converting, counting integer digits, zeros right after "0." and significant
// digits. Its limits have to follow the layout rules of NumeroATexto; a change there must be
// matched here.
bool TextoCanonico(const char* t) {
    const char* p = t;
    if (*p == '-') ++p;
    int enteros = 0, ceros = 0, cifras = 0;
    if (*p == '0') {
        ++p;
        if (*p >= '0' && *p <= '9') return false;
    } else {
        while (*p >= '0' && *p <= '9') ++p, ++enteros;
        if (!enteros) return false;
    }
    cifras = enteros;
    if (*p == '.') {
        ++p;
        const char* f0 = p;
        if (!enteros) {
            while (*p == '0') ++p, ++ceros;
        }
        while (*p >= '0' && *p <= '9') ++p, ++cifras;
        // Refuses "12." and "1.50", which print without the point or the last zero.
        if (p == f0 || p[-1] == '0') return false;
        // Three zeros after the point is the limit: 0.0001 has exponent -4 and prints plainly,
        // while 0.00001 prints as "1E-05".
        if (!enteros && (ceros > 3 || cifras == 0)) return false;
    } else if (!enteros) {
        return p - t == 1;  // "0" (not "-0")
    }
    return *p == 0 && cifras <= 15;
}

}  // namespace tervoxa::hoja
