/*
 * Reads and writes a registry store through calls that take the key path, the value name and the
 * data in loosely typed form. SplitRootKey turns a path into a root and a subkey, ClaveAbierta
 * holds the key open for the length of a call, and values are converted between ValorReg and raw
 * bytes, with text turned to ANSI on the way in and back on the way out. Registry failures come
 * back as codes, false or empty values, while failed conversions are thrown as ErrorDeEjecucion.
 * The constructor calls Refrescar on the store and the destructor calls Guardar, which brackets
 * the object's work.
 */
#include "core/registro/cqueryreg.hpp"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

#include "platform/registry/carpetas.hpp"
#include "runtime/ansi.hpp"
#include "runtime/error.hpp"
#include "runtime/numeros.hpp"
#include "runtime/utf8.hpp"

namespace tervoxa {

using namespace registro;

namespace {

constexpr long kClaveDuplicada = 457;
constexpr const char* kOrigen = "cQueryReg";

[[noreturn]] void Lanzar(long numero, const char* descripcion) { throw ErrorDeEjecucion(numero, descripcion, kOrigen); }

[[noreturn]] void NoCoinciden() { Lanzar(err::TiposNoCoinciden, "No coinciden los tipos"); }

// Removes only spaces; tabs and line breaks stay part of the text.
std::string Trim(std::string_view s) {
    auto a = s.find_first_not_of(' ');
    if (a == std::string_view::npos) return {};
    auto b = s.find_last_not_of(' ');
    return std::string(s.substr(a, b - a + 1));
}

std::string Ansi(std::string_view utf8) { return AAnsi(utf8); }

std::string DeBytes(const std::uint8_t* p, std::size_t n) { return std::string(reinterpret_cast<const char*>(p), n); }

// The handle of an ordinary open key is not accepted as a root: whatever is not predefined turns
// into HKEY_CLASSES_ROOT.
HKEY RaizOPorOmision(HKEY h) { return EsRaizPredefinida(h) ? h : HKEY_CLASSES_ROOT; }

// Closes a key handle when it leaves scope.
class ClaveAbierta {
public:
    explicit ClaveAbierta(Registro& r) : r_(r) {}
    // Zero stands for no open key, so a failed open closes nothing, and DeleteKeyTree can close
    // early and reset the handle.
    ~ClaveAbierta() {
        if (h_) r_.RegCloseKey(h_);
    }
    // A copy would close the same handle a second time.
    ClaveAbierta(const ClaveAbierta&) = delete;
    ClaveAbierta& operator=(const ClaveAbierta&) = delete;
    HKEY* Out() { return &h_; }
    HKEY h() const { return h_; }

private:
    Registro& r_;
    HKEY h_ = 0;
};

// Rounds first and checks the range afterwards, so 2147483647.4 fits while 2147483647.5 goes up to
// 2147483648 and overflows. NaN is refused up front because it would slip through both range
// comparisons.
std::int32_t Redondear32(double d) {
    if (std::isnan(d)) NoCoinciden();
    double r = std::nearbyint(d);  // the default rounding mode takes a half to the even neighbour
    if (r < -2147483648.0 || r > 2147483647.0) Lanzar(err::Desbordamiento, "Desbordamiento");
    return static_cast<std::int32_t>(r);
}

// Accepts an optional sign, digits with at most one point, and an optional exponent: "5.", ".5"
// and "-1e3" pass, while ".", "1e" and "12abc" do not. TextoAEntero32 needs this test because
// strtod would also take "inf", or just the leading part of a text.
bool EsNumeroDecimal(std::string_view s) {
    std::size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    bool digitos = false;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9') { ++i; digitos = true; }
    if (i < s.size() && s[i] == '.') {
        ++i;
        while (i < s.size() && s[i] >= '0' && s[i] <= '9') { ++i; digitos = true; }
    }
    if (!digitos) return false;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
        bool exp = false;
        while (i < s.size() && s[i] >= '0' && s[i] <= '9') { ++i; exp = true; }
        if (!exp) return false;
    }
    return i == s.size();
}

std::int32_t TextoAEntero32(const std::string& texto) {
    std::string t = Trim(texto);
    // "&H" marks hexadecimal and "&O" octal. The size test leaves a bare "&H" to the decimal
    // check, which refuses it.
    if (t.size() > 2 && t[0] == '&' && (t[1] == 'H' || t[1] == 'h' || t[1] == 'O' || t[1] == 'o')) {
        int base = (t[1] == 'H' || t[1] == 'h') ? 16 : 8;
        std::uint64_t v = 0;
        for (std::size_t i = 2; i < t.size(); ++i) {
            char c = t[i];
            // 99 stands for a character that is no digit in either base, so the one comparison
            // below refuses it as well as an 8 in an octal number.
            int d = (c >= '0' && c <= '9') ? c - '0' : (c >= 'a' && c <= 'f') ? c - 'a' + 10 : (c >= 'A' && c <= 'F') ? c - 'A' + 10 : 99;
            if (d >= base) NoCoinciden();
            v = v * static_cast<std::uint64_t>(base) + static_cast<std::uint64_t>(d);
            // Checked after each digit, so the 64-bit total cannot wrap however long the text is.
            if (v > 0xFFFFFFFFull) Lanzar(err::Desbordamiento, "Desbordamiento");
        }
        // The 32 bits are taken as they are: "&HFF" gives 255 and "&HFFFFFFFF" gives -1.
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(v));
    }
    if (!EsNumeroDecimal(t)) NoCoinciden();
    return Redondear32(std::strtod(t.c_str(), nullptr));
}

std::string Hex2(std::uint8_t b) {
    char buf[4];
    std::snprintf(buf, sizeof buf, "%02X", b);
    return buf;
}

// Shows the bits unsigned and the value signed: 10 gives "0x0000000A (10)" and -1 gives
// "0xFFFFFFFF (-1)".
std::string TextoDword(std::int32_t v) {
    char buf[40];
    std::snprintf(buf, sizeof buf, "0x%08X (%d)", static_cast<unsigned>(static_cast<std::uint32_t>(v)), v);
    return buf;
}

// Joins four bytes, low byte first: 78 56 34 12 gives 0x12345678. They are widened to unsigned
// before the shifts, so a high bit in the last one does not overflow a signed int. The caller must
// supply all four.
std::int32_t Dword(const std::uint8_t* p) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
                                     (static_cast<std::uint32_t>(p[2]) << 16) |
                                     (static_cast<std::uint32_t>(p[3]) << 24));
}

// UTF-16 code units of a UTF-8 text, two bytes each, low byte first.
std::vector<std::uint8_t> Utf16(std::string_view s) {
    std::string u16 = utf8::AUtf16LE(s);
    return {u16.begin(), u16.end()};
}

constexpr const char* kShellFolders = "\\Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders";

}  // namespace

// --- ValorReg / Coleccion ----------------------------------------------------

std::string ValorReg::ATexto() const {
    // An array has no text form, so it is a type mismatch rather than a list of bytes.
    if (arreglo_) NoCoinciden();
    const Variant& v = escalar_;
    switch (v.Tipo()) {
    // An empty value reads as an empty text, while Null is an error; AEntero32 draws the same
    // line, with 0 for empty.
    case TipoVariant::Empty: return {};
    case TipoVariant::Null: Lanzar(err::UsoNoValidoDeNull, "Uso no válido de Null");
    case TipoVariant::Integer:
    case TipoVariant::Long: return std::to_string(v.Entero());
    case TipoVariant::Boolean: return v.Booleano() ? "True" : "False";
    case TipoVariant::Double: return NumeroATexto(v.Real());
    case TipoVariant::String: return v.Texto();
    // Types without a case end here, dates among them, although AEntero32 does accept a date.
    default: NoCoinciden();
    }
}

std::int32_t ValorReg::AEntero32() const {
    if (arreglo_) NoCoinciden();
    const Variant& v = escalar_;
    switch (v.Tipo()) {
    case TipoVariant::Empty: return 0;
    case TipoVariant::Null: Lanzar(err::UsoNoValidoDeNull, "Uso no válido de Null");
    case TipoVariant::Integer:
    case TipoVariant::Long:
    case TipoVariant::Boolean:
        if (v.Entero() < std::numeric_limits<std::int32_t>::min() || v.Entero() > std::numeric_limits<std::int32_t>::max())
            Lanzar(err::Desbordamiento, "Desbordamiento");
        return static_cast<std::int32_t>(v.Entero());
    case TipoVariant::Double:
    case TipoVariant::Date: return Redondear32(v.Real());
    case TipoVariant::String: return TextoAEntero32(v.Texto());
    default: NoCoinciden();
    }
}

void Coleccion::Add(std::string elemento, std::string clave) {
    if (Contiene(clave)) Lanzar(kClaveDuplicada, "Esta clave ya está asociada a un elemento de esta colección");
    elementos_.emplace_back(std::move(clave), std::move(elemento));
}

bool Coleccion::Contiene(std::string_view clave) const {
    // Both sides go through Ansi and Plegar, the same way as in Item, so two keys that Add lets in
    // are also distinct to Item.
    auto f = Plegar(Ansi(clave));
    for (const auto& [k, e] : elementos_)
        if (Plegar(Ansi(k)) == f) return true;
    return false;
}

const std::string& Coleccion::Item(const Variant& indice) const {
    // A text looks up the key and a number the position, counted from 1, so the text "2" does not
    // mean the second element.
    if (indice.EsTexto()) {
        auto f = Plegar(Ansi(indice.Texto()));
        for (const auto& [k, e] : elementos_)
            if (Plegar(Ansi(k)) == f) return e;
        Lanzar(err::LlamadaNoValida, "Llamada a procedimiento o argumento no válidos");
    }
    long long pos = 0;
    // A fractional position is rounded with a half going to the even neighbour: 2.5 selects
    // element 2.
    if (indice.EsNumero()) pos = indice.Tipo() == TipoVariant::Double ? Redondear32(indice.Real()) : indice.Entero();
    else NoCoinciden();
    if (pos < 1 || pos > static_cast<long long>(elementos_.size()))
        Lanzar(err::SubindiceFueraDeRango, "Subíndice fuera del intervalo");
    return elementos_[static_cast<std::size_t>(pos - 1)].second;
}

// --- creation and release -------------------------------------------------------

cQueryReg::cQueryReg(Registro& almacen, OpcionesQueryReg opciones) : reg_(almacen), opciones_(std::move(opciones)) {
    reg_.Refrescar();
    m_sUserName = NombreDeCuenta();
    // An account without a name leaves 255 blanks, so empty() is false from here on;
    // DerivarCarpetas trims the name before testing it for that reason.
    if (m_sUserName.empty()) m_sUserName = std::string(255, ' ');
}

cQueryReg::~cQueryReg() { reg_.Guardar(); }

// --- private routines ------------------------------------------------------------

cQueryReg::RutaResuelta cQueryReg::SplitRootKey(std::string sKey, HKEY hKeyPorOmision) {
    static constexpr std::pair<const char*, HKEY> kPrefijos[] = {
        {"HKCR\\", HKEY_CLASSES_ROOT}, {"HKCU\\", HKEY_CURRENT_USER}, {"HKLM\\", HKEY_LOCAL_MACHINE},
        {"HKU\\", HKEY_USERS},         {"HKCC\\", HKEY_CURRENT_CONFIG}, {"HKDD\\", HKEY_DYN_DATA},
        {"HKPD\\", HKEY_PERFORMANCE_DATA},
    };
    static constexpr HKEY kTodas[] = {HKEY_CLASSES_ROOT, HKEY_CURRENT_USER, HKEY_LOCAL_MACHINE, HKEY_USERS,
                                      HKEY_CURRENT_CONFIG, HKEY_DYN_DATA, HKEY_PERFORMANCE_DATA};
    // Three forms are told apart: "HKEY_LOCAL_MACHINE\A\B" and "HKLM\A\B" both give
    // HKEY_LOCAL_MACHINE with "A\B", and a path that names no root, such as "A\B", goes under the
    // default one. The comparisons are case-sensitive.
    const HKEY porOmision = RaizOPorOmision(hKeyPorOmision);
    std::string t = Trim(sKey);
    // One closing backslash is dropped, since it would leave an empty last part in the subkey.
    if (!t.empty() && t.back() == '\\') t.pop_back();
    if (t.find("HKEY_") != std::string::npos) {
        auto p = t.find('\\');
        std::string nombre = t.substr(0, p);
        std::string sub = p == std::string::npos ? std::string() : t.substr(p + 1);
        if (nombre.empty()) return {porOmision, sub};
        for (HKEY h : kTodas)
            if (NombreDeRaiz(h) == nombre) return {h, sub};
        // A long name that matches no root falls to HKEY_CLASSES_ROOT and not to the caller's
        // default.
        return {HKEY_CLASSES_ROOT, sub};
    }
    for (const auto& [prefijo, h] : kPrefijos) {
        std::string_view pv(prefijo);
        if (t.compare(0, pv.size(), pv) == 0) return {h, t.substr(pv.size())};
    }
    return {porOmision, t};
}

// A single text is cut at its first zero. A list is cut at its last zero and the others become
// blanks: the bytes a, 0, b, 0 give "a b", and with a second closing zero one blank stays at the
// end.
std::string cQueryReg::TrimNulls(std::string s, bool multi) {
    if (!multi) {
        auto p = s.find('\0');
        if (p != std::string::npos) s.resize(p);
        return s;
    }
    auto p = s.rfind('\0');
    if (p == std::string::npos) return s;
    s.resize(p);
    for (auto& c : s)
        if (c == '\0') c = ' ';
    return s;
}

long cQueryReg::DeleteKeyTree(HKEY padre, const std::string& subclave) {
    ClaveAbierta k(reg_);
    if (LONG r = reg_.RegOpenKeyEx(padre, subclave, 0, KEY_ALL_ACCESS, k.Out())) return r;
    DWORD n = 0, largo = 0;
    if (LONG r = reg_.RegQueryInfoKey(k.h(), &n, &largo, nullptr, nullptr, nullptr)) return r;
    // Goes from the last index down because a deletion moves the subkeys after it to lower
    // indexes. The results of the nested calls are not looked at; the code returned is that of the
    // final RegDeleteKey.
    for (DWORD i = n; i-- > 0;) {
        // largo is the length of the longest subkey name without its terminator, hence the extra
        // place.
        std::string nombre(largo + 1, '\0');
        DWORD cch = largo + 1;
        if (reg_.RegEnumKeyEx(k.h(), i, nombre.data(), &cch) == ERROR_SUCCESS) {
            nombre.resize(cch);
            DeleteKeyTree(k.h(), nombre);
        }
    }
    // The handle is closed before its key is deleted and then set to zero, or the destructor of k
    // would close it again.
    reg_.RegCloseKey(k.h());
    *k.Out() = 0;
    return reg_.RegDeleteKey(padre, subclave);
}

// --- the five operations the programs call ------------------------------------------

long cQueryReg::CreateKey(std::string sKey) {
    auto r = SplitRootKey(std::move(sKey), HKEY_CLASSES_ROOT);
    ClaveAbierta k(reg_);
    // Opening comes first, so RegCreateKey runs only when the key cannot be opened. The caller
    // gets the code of the last call made.
    LONG res = reg_.RegOpenKeyEx(r.raiz, Ansi(r.subclave), 0, KEY_WRITE, k.Out());
    if (res != ERROR_SUCCESS) res = reg_.RegCreateKey(r.raiz, Ansi(r.subclave), k.Out());
    return res;
}

long cQueryReg::SetReg(std::string sKey, std::string sName, const ValorReg& vValue, HKEY hKey, long RegDataType,
                       bool bCreateKey) {
    // hKey is the fallback root for an sKey that names none.
    auto r = SplitRootKey(std::move(sKey), hKey);
    ClaveAbierta k(reg_);
    LONG res = reg_.RegOpenKeyEx(r.raiz, Ansi(r.subclave), 0, KEY_WRITE, k.Out());
    // Without bCreateKey a missing key is an error for the caller, and nothing is written.
    if (res != ERROR_SUCCESS && bCreateKey) res = reg_.RegCreateKey(r.raiz, Ansi(r.subclave), k.Out());
    if (res != ERROR_SUCCESS) return res;
    const std::string nombre = Ansi(sName);
    switch (RegDataType) {
    case REG_SZ:
    case REG_EXPAND_SZ: {
        std::string t = Ansi(vValue.ATexto());
        std::vector<std::uint8_t> b(t.begin(), t.end());
        // The closing zero is part of the stored size; GetReg counts on it when it drops the last
        // byte.
        b.push_back(0);
        return reg_.RegSetValueEx(k.h(), nombre, 0, static_cast<DWORD>(RegDataType), b.data(),
                                  static_cast<DWORD>(b.size()));
    }
    case REG_BINARY: {
        ArregloBytes a;
        if (vValue.EsArreglo()) a = vValue.Arreglo();
        else if (vValue.Escalar().EsTexto()) a = {0, Utf16(vValue.Escalar().Texto())};
        else NoCoinciden();
        // Index 0 must lie inside the array, because the data is taken from there and not from the
        // lower bound.
        if (a.inferior > 0 || a.Superior() < 0) Lanzar(err::SubindiceFueraDeRango, "Subíndice fuera del intervalo");
        const long desde = -a.inferior;  // position of index 0
        // Using the upper index as the count leaves out the last element. That matches GetReg,
        // which adds a spare one: 3 stored bytes come back as indexes 0 to 3, and writing that
        // array stores 3 bytes again.
        const long cuantos = a.Superior();
        const std::uint8_t* p = a.elementos.data() + desde;
        return reg_.RegSetValueEx(k.h(), nombre, 0, REG_BINARY, cuantos > 0 ? p : nullptr,
                                  static_cast<DWORD>(cuantos > 0 ? cuantos : 0));
    }
    case REG_DWORD: {
        // Text is converted too, so "&H10" is stored as 16. A value that does not fit in 32 bits
        // throws here, before the old one is touched.
        std::int32_t v = vValue.AEntero32();
        std::uint32_t u = static_cast<std::uint32_t>(v);
        std::uint8_t b[4] = {static_cast<std::uint8_t>(u), static_cast<std::uint8_t>(u >> 8),
                             static_cast<std::uint8_t>(u >> 16), static_cast<std::uint8_t>(u >> 24)};
        return reg_.RegSetValueEx(k.h(), nombre, 0, REG_DWORD, b, 4);
    }
    // Other types write nothing and still report success, though the key itself may have been
    // created above.
    default: return ERROR_SUCCESS;
    }
}

ValorReg cQueryReg::GetReg(std::string sKey, std::string sValue, HKEY hKey, bool bAsString) {
    auto r = SplitRootKey(std::move(sKey), hKey);
    ClaveAbierta k(reg_);
    // A key that cannot be opened gives a default ValorReg, the same as a missing value further
    // down, so the result does not tell the two apart.
    if (reg_.RegOpenKeyEx(r.raiz, Ansi(r.subclave), 0, KEY_READ, k.Out()) != ERROR_SUCCESS) return {};
    const std::string nombre = Ansi(sValue);
    DWORD tipo = 0, cb = 0;
    // This first query asks only for the type and the size; the second fills a buffer of just that
    // size.
    if (reg_.RegQueryValueEx(k.h(), nombre, nullptr, &tipo, nullptr, &cb) != ERROR_SUCCESS) {
        tipo = 0;
        cb = 0;
    }
    std::vector<std::uint8_t> datos(cb);
    if (cb > 0) {
        DWORD leidos = cb;
        reg_.RegQueryValueEx(k.h(), nombre, nullptr, nullptr, datos.data(), &leidos);
    }
    switch (tipo) {
    case REG_SZ:
    case REG_EXPAND_SZ:
    case REG_MULTI_SZ: {
        // The last byte is dropped as the terminator without being looked at. A value with no
        // bytes is handled apart because cb is unsigned and cb - 1 would wrap round.
        std::string t = cb > 0 ? DeBytes(datos.data(), cb - 1) : std::string();
        if (tipo == REG_MULTI_SZ) t = TrimNulls(std::move(t), true);
        return Variant(DesdeAnsi(t));
    }
    case REG_DWORD: {
        // Shorter data is filled up with zeros at the high end, and longer data is cut to four
        // bytes.
        std::uint8_t b[4] = {0, 0, 0, 0};
        for (DWORD i = 0; i < cb && i < 4; ++i) b[i] = datos[i];
        std::int32_t v = Dword(b);
        if (bAsString) return Variant(TextoDword(v));
        return Variant(static_cast<long>(v));
    }
    case REG_BINARY: {
        datos.push_back(0);  // the spare element
        if (bAsString) {
            std::string t;
            // Two digits and a blank for each byte, with the spare element left out: the bytes 1
            // and 171 give "01 AB ".
            for (std::size_t i = 0; i + 1 < datos.size(); ++i) t += Hex2(datos[i]) + " ";
            return Variant(t);
        }
        return ArregloBytes{0, std::move(datos)};
    }
    default: return {};
    }
}

long cQueryReg::DeleteKey(std::string sKey, std::string sValue, HKEY hKey) {
    auto r = SplitRootKey(std::move(sKey), hKey);
    // An empty value name means the whole key with everything under it, so callers must be sure of
    // the name they pass. DeleteValue does nothing in that case.
    if (sValue.empty()) return DeleteKeyTree(r.raiz, Ansi(r.subclave));
    ClaveAbierta k(reg_);
    if (LONG res = reg_.RegOpenKeyEx(r.raiz, Ansi(r.subclave), 0, KEY_WRITE, k.Out())) return res;
    return reg_.RegDeleteValue(k.h(), Ansi(sValue));
}

long cQueryReg::DeleteValue(std::string sKey, std::string sValue, HKEY) {
    // The HKEY argument is ignored: a path without a root goes to HKEY_CURRENT_USER.
    auto r = SplitRootKey(std::move(sKey), HKEY_CURRENT_USER);
    if (sValue.empty()) return ERROR_SUCCESS;
    ClaveAbierta k(reg_);
    if (LONG res = reg_.RegOpenKeyEx(r.raiz, Ansi(r.subclave), 0, KEY_WRITE, k.Out())) return res;
    return reg_.RegDeleteValue(k.h(), Ansi(sValue));
}

// --- typed reads ------------------------------------------------------------------

bool cQueryReg::ExistKey(std::string sKey) {
    // A path without a root is looked up under HKEY_LOCAL_MACHINE here, whereas CreateKey would
    // take HKEY_CLASSES_ROOT.
    auto r = SplitRootKey(std::move(sKey), HKEY_LOCAL_MACHINE);
    ClaveAbierta k(reg_);
    return reg_.RegOpenKeyEx(r.raiz, Ansi(r.subclave), 0, KEY_READ, k.Out()) == ERROR_SUCCESS;
}

long cQueryReg::GetRegType(std::string sKey, std::string sValue, HKEY hKey) {
    auto r = SplitRootKey(std::move(sKey), hKey);
    ClaveAbierta k(reg_);
    // 0 covers both a key that cannot be opened and a value that cannot be read, so the typed
    // reads need only compare with the type they want.
    if (reg_.RegOpenKeyEx(r.raiz, Ansi(r.subclave), 0, KEY_READ, k.Out()) != ERROR_SUCCESS) return 0;
    DWORD tipo = 0, cb = 0;
    if (reg_.RegQueryValueEx(k.h(), Ansi(sValue), nullptr, &tipo, nullptr, &cb) != ERROR_SUCCESS) return 0;
    return static_cast<long>(tipo);
}

ValorReg cQueryReg::GetRegDWord(std::string sKey, std::string sValue, HKEY hKey, bool bAsString) {
    std::int32_t v = 0;
    // Checking the type first makes a missing value, or one of another type, read as 0 instead of
    // an error. A caller who must tell a stored 0 from a missing value has to ask GetRegType.
    if (GetRegType(sKey, sValue, hKey) == REG_DWORD) {
        ValorReg leido = GetReg(std::move(sKey), std::move(sValue), hKey, false);
        if (leido.Escalar().EsNumero()) v = static_cast<std::int32_t>(leido.Escalar().Entero());
    }
    if (bAsString) return Variant(TextoDword(v));
    return Variant(static_cast<long>(v));
}

ValorReg cQueryReg::GetRegBinary(std::string sKey, std::string sValue, HKEY hKey, bool bAsString) {
    // A missing value gives the same single zero element that GetReg builds for a binary value
    // without data.
    ArregloBytes a{0, {0}};
    if (GetRegType(sKey, sValue, hKey) == REG_BINARY) {
        ValorReg leido = GetReg(std::move(sKey), std::move(sValue), hKey, false);
        if (leido.EsArreglo()) a = leido.Arreglo();
    }
    if (!bAsString) return a;
    std::string t;
    char buf[4];
    for (std::size_t i = 0; i + 1 < a.elementos.size(); ++i) {
        // No leading zero here, unlike in GetReg: the byte 5 gives "5 " and not "05 ".
        std::snprintf(buf, sizeof buf, "%X", a.elementos[i]);
        t += buf;
        t += ' ';
    }
    return Variant(t);
}

std::string cQueryReg::GetRegString(std::string sKey, std::string sValue, HKEY hKey) {
    long tipo = GetRegType(sKey, sValue, hKey);
    // REG_MULTI_SZ is left out, although GetReg can turn it into text.
    if (tipo != REG_SZ && tipo != REG_EXPAND_SZ) return {};
    ValorReg v = GetReg(std::move(sKey), std::move(sValue), hKey, false);
    return v.Escalar().EsTexto() ? v.Escalar().Texto() : std::string();
}

std::string cQueryReg::QueryRegBase(std::string sValue, HKEY hKey) {
    char buf[300] = {};
    LONG cb = sizeof buf;
    // sValue names a subkey, and what is read is that key's default value. The size that comes
    // back includes the terminator, so 1 or less means there is no text.
    if (reg_.RegQueryValue(RaizOPorOmision(hKey), Ansi(sValue), buf, &cb) != ERROR_SUCCESS || cb <= 1) return {};
    return DesdeAnsi(std::string_view(buf, static_cast<std::size_t>(cb - 1)));
}

std::string cQueryReg::ClassCLSID(std::string sClass) {
    return GetRegString("HKEY_LOCAL_MACHINE\\Software\\Classes\\" + sClass + "\\clsid", "");
}

std::string cQueryReg::ClassTypeLib(std::string sClass) {
    std::string id = ClassCLSID(std::move(sClass));
    // The class name leads to the CLSID and the CLSID to the type library; an empty id would build
    // a path with no class in it.
    if (id.empty()) return {};
    return GetRegString("HKEY_LOCAL_MACHINE\\Software\\Classes\\CLSID\\" + id + "\\TypeLib", "");
}

// --- thin wrappers ------------------------------------------------------------------

long cQueryReg::OpenKeyEx(HKEY hKey, std::string lpSubKey, long, long samDesired, HKEY& phkResult) {
    // The handle goes to the caller, who has to pass it to CloseKey, since no ClaveAbierta guards
    // it. The unnamed argument is ignored.
    return reg_.RegOpenKeyEx(hKey, Ansi(lpSubKey), 0, static_cast<REGSAM>(samDesired), &phkResult);
}

long cQueryReg::OpenKeyQuery(HKEY hKey, std::string lpSubKey, long, long, HKEY& phkResult) {
    // Asks for KEY_QUERY_VALUE whatever rights the caller passes.
    return reg_.RegOpenKeyEx(hKey, Ansi(lpSubKey), 0, KEY_QUERY_VALUE, &phkResult);
}

long cQueryReg::EnumValueString(HKEY hKey, long dwIndex, std::string& lpValueName, long& lpcbValueName, long,
                                long& lpType, std::string& lpData, long& lpcbData) {
    std::string nombre = Ansi(lpValueName), datos = Ansi(lpData);
    // Each buffer takes the greater of the text passed in and the declared size, so it has at
    // least the room that cch and cb promise. Negative sizes count as 0.
    nombre.resize(std::max<std::size_t>(nombre.size(), static_cast<std::size_t>(std::max(lpcbValueName, 0L))), '\0');
    datos.resize(std::max<std::size_t>(datos.size(), static_cast<std::size_t>(std::max(lpcbData, 0L))), '\0');
    DWORD cch = static_cast<DWORD>(std::max(lpcbValueName, 0L)), cb = static_cast<DWORD>(std::max(lpcbData, 0L));
    DWORD tipo = 0;
    LONG r = reg_.RegEnumValue(hKey, static_cast<DWORD>(dwIndex), nombre.data(), &cch, nullptr, &tipo,
                               reinterpret_cast<std::uint8_t*>(datos.data()), &cb);
    // The texts keep the full length of their buffers, padding included; the sizes set below are
    // those the store reported.
    lpValueName = DesdeAnsi(nombre);
    lpData = DesdeAnsi(datos);
    lpcbValueName = static_cast<long>(cch);
    lpcbData = static_cast<long>(cb);
    lpType = static_cast<long>(tipo);
    return r;
}

long cQueryReg::EnumValue(HKEY hKey, long dwIndex, std::string& lpValueName, long& lpcbValueName, long, long& lpType,
                          std::vector<std::uint8_t>& lpData, long& lpcbData) {
    std::string nombre = Ansi(lpValueName);
    nombre.resize(std::max<std::size_t>(nombre.size(), static_cast<std::size_t>(std::max(lpcbValueName, 0L))), '\0');
    // Sized as in EnumValueString, but the data stays raw bytes, with no conversion from ANSI.
    lpData.resize(std::max<std::size_t>(lpData.size(), static_cast<std::size_t>(std::max(lpcbData, 0L))), 0);
    DWORD cch = static_cast<DWORD>(std::max(lpcbValueName, 0L)), cb = static_cast<DWORD>(std::max(lpcbData, 0L));
    DWORD tipo = 0;
    LONG r = reg_.RegEnumValue(hKey, static_cast<DWORD>(dwIndex), nombre.data(), &cch, nullptr, &tipo,
                               lpData.empty() ? nullptr : lpData.data(), &cb);
    lpValueName = DesdeAnsi(nombre);
    lpcbValueName = static_cast<long>(cch);
    lpcbData = static_cast<long>(cb);
    lpType = static_cast<long>(tipo);
    return r;
}

long cQueryReg::CloseKey(HKEY hKey) { return reg_.RegCloseKey(hKey); }

long cQueryReg::QueryInfoKey(HKEY hKey, long& lpcbMaxValueNameLen) {
    DWORD mv = 0;
    LONG r = reg_.RegQueryInfoKey(hKey, nullptr, nullptr, nullptr, &mv, nullptr);
    lpcbMaxValueNameLen = static_cast<long>(mv);
    return r;
}

long cQueryReg::EnumKeyEx(HKEY hKey, long dwIndex, std::string& lpName, long& lpcbName) {
    std::string nombre = Ansi(lpName);
    nombre.resize(std::max<std::size_t>(nombre.size(), static_cast<std::size_t>(std::max(lpcbName, 0L))), '\0');
    DWORD cch = static_cast<DWORD>(std::max(lpcbName, 0L));
    LONG r = reg_.RegEnumKeyEx(hKey, static_cast<DWORD>(dwIndex), nombre.empty() ? nullptr : nombre.data(), &cch);
    lpName = DesdeAnsi(nombre);
    lpcbName = static_cast<long>(cch);
    return r;
}

long cQueryReg::RegSetValue2(HKEY hKey, std::string lpSubKey, long, std::string lpData, long) {
    // lpSubKey ends up as the name of a value in the open key hKey, not as a subkey, because it
    // goes to RegSetValueEx.
    std::string t = Ansi(lpData);
    return reg_.RegSetValueEx(hKey, Ansi(lpSubKey), 0, REG_SZ, reinterpret_cast<const std::uint8_t*>(t.data()),
                              static_cast<DWORD>(t.size()));
}

long cQueryReg::DeleteKeyWin95(HKEY hKey, std::string szKey) { return reg_.RegDeleteKey(hKey, Ansi(szKey)); }

// --- enumeration ------------------------------------------------------------------

bool cQueryReg::EnumKeys(std::vector<std::string>& colKeys, std::string sKey) {
    // Element 0 is a blank placeholder, so the names start at 1. It is there even when the key
    // cannot be opened and the result is false.
    colKeys.assign(1, std::string());
    auto r = SplitRootKey(std::move(sKey), HKEY_CLASSES_ROOT);
    ClaveAbierta k(reg_);
    if (reg_.RegOpenKeyEx(r.raiz, Ansi(r.subclave), 0, KEY_READ, k.Out()) != ERROR_SUCCESS) return false;
    DWORD n = 0, largo = 0;
    reg_.RegQueryInfoKey(k.h(), &n, &largo, nullptr, nullptr, nullptr);
    // One index past the count is tried as well; a call that fails there adds nothing.
    for (DWORD i = 0; i <= n; ++i) {
        std::string nombre(largo + 1, '\0');
        DWORD cch = largo + 1;
        LONG res = reg_.RegEnumKeyEx(k.h(), i, nombre.data(), &cch);
        if (res == ERROR_SUCCESS || res == ERROR_MORE_DATA) colKeys.push_back(DesdeAnsi(TrimNulls(nombre, false)));
    }
    return true;
}

bool cQueryReg::EnumValuesImpl(std::vector<std::string>& colKeys, std::string sKey, long tDT, bool filtrar) {
    auto r = SplitRootKey(std::move(sKey), HKEY_CLASSES_ROOT);
    ClaveAbierta k(reg_);
    bool abierta = reg_.RegOpenKeyEx(r.raiz, Ansi(r.subclave), 0, KEY_READ, k.Out()) == ERROR_SUCCESS;
    // The list opens with a blank element and the pair for the key's default value, followed by a
    // name and a text for each value. Names therefore sit at odd positions, as ShellFolders
    // expects. These three elements are there even if the key cannot be opened.
    colKeys.assign(3, std::string());
    colKeys[1] = "(Default)";
    colKeys[2] = QueryRegBase(r.subclave, r.raiz);
    if (!abierta) return false;
    DWORD m = 0, maxNombre = 0, maxDatos = 0;
    if (reg_.RegQueryInfoKey(k.h(), nullptr, nullptr, &m, &maxNombre, &maxDatos) == ERROR_INVALID_PARAMETER) return false;
    for (DWORD i = 0; i <= m; ++i) {
        DWORD cch = 0, tipo = 0, cb = 0;
        // With null buffers this call serves to learn the type, so the filter can drop a value
        // before room is made for it. ERROR_MORE_DATA counts as found, since no room was offered.
        LONG sonda = reg_.RegEnumValue(k.h(), i, nullptr, &cch, nullptr, &tipo, nullptr, &cb);
        if (sonda != ERROR_SUCCESS && sonda != ERROR_MORE_DATA) continue;
        // Asking for REG_SZ also brings the other two text types; a different type must match
        // exactly.
        if (filtrar && !(static_cast<long>(tipo) == tDT ||
                         (tDT == REG_SZ && (tipo == REG_EXPAND_SZ || tipo == REG_MULTI_SZ))))
            continue;
        // Leaves out the types listed as bytes when no value of the key has data, since there
        // would be nothing to print.
        if (tipo != REG_SZ && tipo != REG_EXPAND_SZ && tipo != REG_MULTI_SZ && tipo != REG_DWORD && maxDatos == 0)
            continue;
        std::string nombre(maxNombre + 1, '\0');
        cch = maxNombre + 1;
        std::vector<std::uint8_t> datos(tipo == REG_DWORD ? 4 : maxDatos);
        cb = static_cast<DWORD>(datos.size());
        reg_.RegEnumValue(k.h(), i, nombre.data(), &cch, nullptr, &tipo, datos.empty() ? nullptr : datos.data(), &cb);
        std::string texto;
        // A reported size larger than the buffer must not lead to reading past its end.
        const std::size_t usados = std::min<std::size_t>(cb, datos.size());
        if (tipo == REG_SZ || tipo == REG_EXPAND_SZ || tipo == REG_MULTI_SZ) {
            texto = DesdeAnsi(TrimNulls(DeBytes(datos.data(), usados), tipo == REG_MULTI_SZ));
        } else if (tipo == REG_DWORD) {
            // A DWORD without its four bytes is listed as 0, whereas GetReg fills up the missing
            // ones.
            texto = std::to_string(usados == 4 ? Dword(datos.data()) : 0);
        } else {
            for (std::size_t j = 0; j < usados; ++j) texto += Hex2(datos[j]) + " ";
        }
        colKeys.push_back(DesdeAnsi(TrimNulls(nombre, false)));
        colKeys.push_back(std::move(texto));
    }
    return true;
}

bool cQueryReg::EnumValues(std::vector<std::string>& colKeys, std::string sKey) {
    return EnumValuesImpl(colKeys, std::move(sKey), 0, false);
}

bool cQueryReg::EnumValuesByType(std::vector<std::string>& colKeys, std::string sKey, long tDT) {
    return EnumValuesImpl(colKeys, std::move(sKey), tDT, true);
}

// --- shell folders ------------------------------------------------------------------

void cQueryReg::DerivarCarpetas() {
    if (Trim(m_sUserName).empty()) return;
    // The root is not in this path because FijarDerivado takes it as an argument; ShellFolders
    // puts HKEY_USERS in front of the same text. Both must agree for the derived folders to be
    // found.
    const std::string clave = Ansi(m_sUserName + kShellFolders);
    for (const auto& c : CarpetasDelUsuario(opciones_.home, opciones_.configuracion)) {
        std::string t = Ansi(c.ruta);
        std::vector<std::uint8_t> b(t.begin(), t.end());
        b.push_back(0);
        reg_.FijarDerivado(HKEY_USERS, clave, Ansi(c.nombre), REG_SZ, std::move(b));
    }
}

const Coleccion& cQueryReg::ShellFolders(bool bSoloClaves, bool Usuario) {
    // Both collections are rebuilt on each call, so a reference returned earlier shows the new
    // contents. They get the same keys in the same order, which makes a position mean the same
    // folder in both.
    m_colFolders = Coleccion();
    soloClaves_ = Coleccion();
    DerivarCarpetas();
    const std::string claves[2] = {
        (!m_sUserName.empty() && Usuario) ? "HKEY_USERS\\" + m_sUserName + kShellFolders
                                          : std::string("HKEY_USERS\\.Default") + kShellFolders,
        "HKEY_LOCAL_MACHINE\\Software\\Microsoft\\Windows\\CurrentVersion",
    };
    for (int i = 0; i < 2; ++i) {
        std::vector<std::string> lista;
        if (!EnumValues(lista, claves[i])) continue;
        for (std::size_t j = 1; j + 1 < lista.size(); j += 2) {
            // The second key can hold values that are not folders, so only texts with a drive path
            // are kept: "C:\Program Files" stays and "6.1" goes.
            if (i == 1 && lista[j + 1].find(":\\") == std::string::npos) continue;
            soloClaves_.Add(lista[j], lista[j]);
            m_colFolders.Add(lista[j + 1], lista[j]);
        }
    }
    soloClaves_.Add("WindowsDir", "WindowsDir");
    m_colFolders.Add(opciones_.carpetaWindows, "WindowsDir");
    soloClaves_.Add("SystemDir", "SystemDir");
    m_colFolders.Add(opciones_.carpetaSistema, "SystemDir");
    return bSoloClaves ? soloClaves_ : m_colFolders;
}

std::string cQueryReg::GetFolder(const Variant& vIndex) {
    try {
        // The list is built on first use and then kept until ShellFolders is called again. An
        // unknown folder makes Item throw, and the handler turns that into an empty text.
        if (m_colFolders.Count() == 0) ShellFolders(false, true);
        return m_colFolders.Item(vIndex);
    } catch (const ErrorDeEjecucion&) {
        return {};
    }
}

// --- associations ------------------------------------------------------------------

void cQueryReg::AsociarExt(std::string sExt, std::string sExe, std::string sCommand, bool bDefault,
                           std::string sProgId, std::string sDescription) {
    sExt = Trim(sExt);
    sExe = Trim(sExe);
    sCommand = Trim(sCommand);
    sProgId = Trim(sProgId);
    sDescription = Trim(sDescription);
    // An example of the steps up to comando: sExt "abc", sExe "visor" and sCommand "&Abrir" give
    // the extension ".abc", the class "progID.abc", the verb "Abrir" with the title "&Abrir", and
    // the command line visor.exe "%1".
    if (sExt.find('.') == std::string::npos) sExt = "." + sExt;
    if (!sExe.empty()) {
        if (sExe.find('.') == std::string::npos) sExe += ".exe";
        sExe += " ";
    }
    if (sProgId.empty()) sProgId = "progID" + sExt;
    if (sDescription.empty()) sDescription = "Descripción de " + sProgId;
    std::string verbo = sCommand;
    if (auto p = verbo.find('&'); p != std::string::npos) verbo.erase(p, 1);
    const std::string& titulo = sCommand;

    // An extension that already has a class keeps it; sProgId and sDescription then go unused, and
    // the verb is added to the existing class.
    if (QueryRegBase(sExt, HKEY_CLASSES_ROOT).empty()) {
        reg_.RegSetValue(HKEY_CLASSES_ROOT, Ansi(sExt), REG_SZ, Ansi(sProgId), 0);
        reg_.RegSetValue(HKEY_CLASSES_ROOT, Ansi(sProgId), REG_SZ, Ansi(sDescription), 0);
    }
    // Read back rather than taken from sProgId, so that an existing class is the one used and a
    // failed write above ends the method here.
    std::string id = QueryRegBase(sExt, HKEY_CLASSES_ROOT);
    if (id.empty()) return;
    ClaveAbierta shell(reg_);
    if (reg_.RegCreateKey(HKEY_LOCAL_MACHINE, Ansi("Software\\Classes\\" + id + "\\shell"), shell.Out()) != ERROR_SUCCESS)
        return;
    const std::string comando = sExe + "\"%1\"";
    // A verb other than open also gets its title. Without an executable no command is written for
    // either.
    if (verbo != "open") {
        reg_.RegSetValue(shell.h(), Ansi(verbo), REG_SZ, Ansi(titulo), 0);
        if (!sExe.empty()) reg_.RegSetValue(shell.h(), Ansi(verbo + "\\command"), REG_SZ, Ansi(comando), 0);
    } else if (!sExe.empty()) {
        reg_.RegSetValue(shell.h(), "open\\command", REG_SZ, Ansi(comando), 0);
    }
    // The default value of the shell key names the class's default verb.
    if (bDefault) reg_.RegSetValue(shell.h(), "", REG_SZ, Ansi(verbo), 0);
}

void cQueryReg::AsociarIcono(std::string sExt, std::string sExe, long Icono) {
    sExt = Trim(sExt);
    sExe = Trim(sExe);
    if (sExt.empty() || sExt.front() != '.') sExt = "." + sExt;
    if (!sExe.empty() && sExe.find('.') == std::string::npos) sExe += ".exe";
    std::string id = QueryRegBase(sExt, HKEY_CLASSES_ROOT);
    // An icon belongs to a class, so an extension without one is left alone; AsociarExt can create
    // it first.
    if (id.empty()) return;
    const std::string icono = "Software\\Classes\\" + id + "\\DefaultIcon";
    if (!sExe.empty()) {
        ClaveAbierta k(reg_);
        if (reg_.RegCreateKey(HKEY_LOCAL_MACHINE, Ansi(icono), k.Out()) == ERROR_SUCCESS)
            reg_.RegSetValue(k.h(), "", REG_SZ, Ansi(sExe + "," + std::to_string(Icono)), 0);
    } else {
        // No executable means removal: the empty value name makes DeleteKey take out the whole
        // DefaultIcon key.
        DeleteKey(icono, "", HKEY_LOCAL_MACHINE);
    }
}

void cQueryReg::DesasociarExt(std::string sExt) {
    if (sExt.empty() || sExt.front() != '.') sExt = "." + sExt;
    // The class name has to be read before the extension's key is deleted, because that key is
    // where it is kept.
    std::string id = QueryRegBase(sExt, HKEY_CLASSES_ROOT);
    if (id.empty()) return;
    DeleteKeyTree(HKEY_CLASSES_ROOT, Ansi(sExt));
    DeleteKeyTree(HKEY_CLASSES_ROOT, Ansi(id));
}

// --- saving and unregistering ---------------------------------------------------------

long cQueryReg::RegSaveKey(std::string sKey, std::string lpFile) {
    auto r = SplitRootKey(std::move(sKey), HKEY_CURRENT_USER);
    ClaveAbierta k(reg_);
    if (LONG res = reg_.RegOpenKeyEx(r.raiz, Ansi(r.subclave), 0, 0, k.Out())) return res;
    return reg_.RegSaveKey(k.h(), lpFile);
}

long cQueryReg::UnRegister(std::string sClass) {
    // Each id is read before the key that holds it is deleted: the CLSID before the class key, the
    // type library before the CLSID key. A class without a type library returns
    // ERROR_FILE_NOT_FOUND once its class key is gone.
    std::string id = ClassCLSID(sClass);
    if (id.empty()) return ERROR_FILE_NOT_FOUND;
    if (long r = DeleteKey("HKEY_LOCAL_MACHINE\\Software\\Classes\\" + sClass)) return r;
    std::string tlb = GetRegString("HKEY_LOCAL_MACHINE\\Software\\Classes\\CLSID\\" + id + "\\TypeLib", "");
    if (tlb.empty()) return ERROR_FILE_NOT_FOUND;
    long r = DeleteKey("HKEY_LOCAL_MACHINE\\Software\\Classes\\CLSID\\" + id);
    if (r == ERROR_SUCCESS) r = DeleteKey("HKEY_LOCAL_MACHINE\\Software\\Classes\\TypeLib\\" + tlb);
    return r;
}

}  // namespace tervoxa
