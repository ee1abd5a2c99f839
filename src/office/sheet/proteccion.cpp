#include "office/sheet/proteccion.hpp"

#include <cstdio>
#include <map>
#include <random>
#include <string>

#include <openssl/evp.h>

#include "office/sheet/esquema_xml.hpp"
#include "office/sheet/estado_de_hoja.hpp"
#include "office/sheet/estilos.hpp"
#include "office/sheet/falla.hpp"
#include "office/sheet/modelo.hpp"
#include "office/sheet/textos.hpp"
#include "runtime/ansi.hpp"
#include "runtime/utf8.hpp"

namespace tervoxa::hoja {

std::string HashDeContrasenaHeredado(std::string_view contrasena) {
    std::string b = AAnsi(contrasena);
    unsigned h = 0;
    for (auto it = b.rbegin(); it != b.rend(); ++it) {
        h = ((h >> 14) & 0x01) | ((h << 1) & 0x7FFF);
        h ^= static_cast<unsigned char>(*it);
    }
    h = ((h >> 14) & 0x01) | ((h << 1) & 0x7FFF);
    h ^= static_cast<unsigned>(b.size());
    h ^= 0xCE4B;
    char s[8];
    std::snprintf(s, sizeof s, "%04X", h & 0xFFFF);
    return s;
}

namespace {
std::string Base64(const std::string& bytes) {
    std::string r(4 * ((bytes.size() + 2) / 3) + 1, '\0');
    int n = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(r.data()), reinterpret_cast<const unsigned char*>(bytes.data()),
                            static_cast<int>(bytes.size()));
    r.resize(static_cast<std::size_t>(n));
    return r;
}

std::string DeBase64(std::string_view t) {
    std::string limpio;
    for (char c : t) {
        if (c != ' ' && c != '\n' && c != '\r' && c != '\t') limpio += c;
    }
    if (limpio.empty() || limpio.size() % 4 != 0) return {};
    std::string r(limpio.size() / 4 * 3, '\0');
    int n = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(r.data()), reinterpret_cast<const unsigned char*>(limpio.data()),
                            static_cast<int>(limpio.size()));
    if (n < 0) return {};
    r.resize(static_cast<std::size_t>(n));
    std::size_t relleno = 0;
    while (relleno < 2 && !limpio.empty() && limpio[limpio.size() - 1 - relleno] == '=') ++relleno;
    r.resize(r.size() - relleno);
    return r;
}

std::string Resumen(const std::string& datos, const EVP_MD* md) {
    unsigned char r[EVP_MAX_MD_SIZE];
    unsigned int n = 0;
    EVP_Digest(datos.data(), datos.size(), r, &n, md, nullptr);
    return std::string(reinterpret_cast<char*>(r), n);
}

// Hash function named as the files name it ("SHA-512", "SHA-1" ...); null for others.
const EVP_MD* Algoritmo(std::string_view nombre) {
    if (nombre == "SHA-512") return EVP_sha512();
    if (nombre == "SHA-384") return EVP_sha384();
    if (nombre == "SHA-256") return EVP_sha256();
    if (nombre == "SHA-1") return EVP_sha1();
    return nullptr;
}

std::string HashIterado(std::string_view contrasena, std::string_view sal, long vueltas, const EVP_MD* md) {
    std::string h = Resumen(std::string(sal) + utf8::AUtf16LE(contrasena), md);
    for (long i = 0; i < vueltas; ++i) {
        std::string bloque = h;
        auto u = static_cast<std::uint32_t>(i);
        for (int k = 0; k < 4; ++k) bloque += static_cast<char>((u >> (8 * k)) & 0xFF);
        h = Resumen(bloque, md);
    }
    return Base64(h);
}

std::string SalAleatoria() {
    std::random_device rd;
    std::string s;
    for (int i = 0; i < 16; ++i) s += static_cast<char>(rd() & 0xFF);
    return s;
}

constexpr long kVueltas = 100000;

// Whether `contrasena` opens a protection whose attributes start with `pre`
// ("" for sheets, "workbook" for workbooks).
bool ContrasenaValida(pugi::xml_node n, const std::string& pre, std::string_view contrasena) {
    auto attr = [&](const char* nombre) {
        std::string k = pre.empty() ? std::string(nombre) : pre + static_cast<char>(std::toupper(nombre[0])) + (nombre + 1);
        return n.attribute(k.c_str());
    };
    std::string heredado = pre.empty() ? "password" : "workbookPassword";
    if (auto h = attr("hashValue")) {
        const EVP_MD* md = Algoritmo(attr("algorithmName").as_string());
        if (!md) return false;  // a hash this model cannot compute never matches
        return HashIterado(contrasena, DeBase64(attr("saltValue").as_string()), attr("spinCount").as_int(), md) == h.as_string();
    }
    if (auto h = n.attribute(heredado.c_str())) return MayusculasSinCaso(h.as_string()) == HashDeContrasenaHeredado(contrasena);
    return true;  // protected without a password
}

void PonerHash(pugi::xml_node n, const std::string& pre, std::string_view contrasena) {
    auto nombre = [&](const char* x) {
        return pre.empty() ? std::string(x) : pre + static_cast<char>(std::toupper(x[0])) + (x + 1);
    };
    for (auto x : {"algorithmName", "hashValue", "saltValue", "spinCount"}) n.remove_attribute(nombre(x).c_str());
    n.remove_attribute(pre.empty() ? "password" : "workbookPassword");
    if (contrasena.empty()) return;
    std::string sal = SalAleatoria();
    PonerAtributo(n, nombre("algorithmName").c_str(), "SHA-512");
    PonerAtributo(n, nombre("hashValue").c_str(), HashDeContrasenaSha512(contrasena, sal, kVueltas));
    PonerAtributo(n, nombre("saltValue").c_str(), Base64(sal));
    PonerAtributo(n, nombre("spinCount").c_str(), std::to_string(kVueltas));
}
}  // namespace

std::string HashDeContrasenaSha512(std::string_view contrasena, std::string_view sal, long vueltas) {
    return HashIterado(contrasena, sal, vueltas, EVP_sha512());
}

void Worksheet::Protect(std::string_view contrasena) {
    auto raiz = Xml().document_element();
    if (esGrafico_) {
        auto sp = raiz.child("sheetProtection");
        if (!sp) sp = raiz.prepend_child("sheetProtection");
        PonerAtributo(sp, "content", "1");
        PonerHash(sp, "", contrasena);
        MarcarObjetosCambiados(*libro_);
        return;
    }
    auto sp = HijoEnOrden(raiz, "sheetProtection", OrdenHoja());
    PonerHash(sp, "", contrasena);
    PonerAtributo(sp, "sheet", "1");
    PonerAtributo(sp, "objects", "1");
    PonerAtributo(sp, "scenarios", "1");
    MarcarObjetosCambiados(*libro_);
}

void Worksheet::Unprotect(std::string_view contrasena) {
    auto raiz = Xml().document_element();
    auto sp = raiz.child("sheetProtection");
    if (!sp) return;
    if (!ContrasenaValida(sp, "", contrasena)) Falla(err::DefinidoPorAplicacion, "La contraseña no es correcta.");
    raiz.remove_child(sp);
    MarcarObjetosCambiados(*libro_);
}

bool Worksheet::ProtectContents() const {
    auto sp = Xml().document_element().child("sheetProtection");
    return esGrafico_ ? sp.attribute("content").as_bool() : sp.attribute("sheet").as_bool();
}

void Workbook::Protect(std::string_view contrasena, bool estructura, bool ventanas) {
    auto raiz = XmlLibro();
    auto wp = HijoEnOrden(raiz, "workbookProtection", OrdenLibro());
    PonerHash(wp, "workbook", contrasena);
    PonerAtributo(wp, "lockStructure", estructura ? "1" : "0");
    PonerAtributo(wp, "lockWindows", ventanas ? "1" : "0");
    MarcarObjetosCambiados(*this);
}

void Workbook::Unprotect(std::string_view contrasena) {
    auto raiz = XmlLibro();
    auto wp = raiz.child("workbookProtection");
    if (!wp) return;
    if (!ContrasenaValida(wp, "workbook", contrasena)) Falla(err::DefinidoPorAplicacion, "La contraseña no es correcta.");
    raiz.remove_child(wp);
    MarcarObjetosCambiados(*this);
}

bool Workbook::ProtectStructure() const {
    return const_cast<Workbook*>(this)->XmlLibro().child("workbookProtection").attribute("lockStructure").as_bool();
}
bool Workbook::ProtectWindows() const {
    return const_cast<Workbook*>(this)->XmlLibro().child("workbookProtection").attribute("lockWindows").as_bool();
}

Variant Range::Locked() const {
    std::optional<bool> v;
    bool mezcla = false;
    auto& est = hoja_->Parent().Estilo();
    long filas = std::min(rect_.Filas(), 2000L), cols = std::min(rect_.Columnas(), 200L);
    for (long f = rect_.fila1; f < rect_.fila1 + filas && !mezcla; ++f) {
        for (long c = rect_.col1; c < rect_.col1 + cols; ++c) {
            auto xf = est.Xf(hoja_->XfDe(f, c));
            auto a = xf.child("protection").attribute("locked");
            bool b = !a || a.as_bool();
            if (v && *v != b) {
                mezcla = true;
                break;
            }
            v = b;
        }
    }
    if (mezcla) return Variant::Nulo();
    return Variant(v.value_or(true));
}

void Range::Locked(bool v) const {
    if (hoja_->ProtectContents()) Falla(err::DefinidoPorAplicacion, "No se puede cambiar la propiedad Locked en una hoja protegida.");
    auto& est = hoja_->Parent().Estilo();
    std::map<long, long> hechos;
    // Large ranges (whole rows or columns) change the cells that exist.
    bool soloExistentes = static_cast<double>(rect_.Filas()) * rect_.Columnas() > 100000;
    for (long f = rect_.fila1; f <= rect_.fila2; ++f) {
        if (soloExistentes && !hoja_->Fila(f)) continue;
        for (long c = rect_.col1; c <= rect_.col2; ++c) {
            if (soloExistentes && !hoja_->Celda(f, c)) continue;
            long base = hoja_->XfDe(f, c);
            auto it = hechos.find(base);
            long nuevo;
            if (it != hechos.end()) {
                nuevo = it->second;
            } else {
                nuevo = est.NuevoXf(base, [v](pugi::xml_node xf) {
                    auto pr = xf.child("protection");
                    if (!pr) pr = xf.append_child("protection");
                    PonerAtributo(pr, "locked", v ? "1" : "0");
                    PonerAtributo(xf, "applyProtection", "1");
                });
                hechos[base] = nuevo;
            }
            auto celda = hoja_->CrearCelda(f, c);
            auto s = celda.attribute("s");
            if (!s) s = celda.append_attribute("s");
            s.set_value(nuevo);
        }
    }
    MarcarObjetosCambiados(hoja_->Parent());
}

}  // namespace tervoxa::hoja
