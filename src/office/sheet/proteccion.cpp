/*
 * Puts protection on sheets and workbooks, takes it off, and reads or changes the locked flag of
 * cells. The state sits in one XML element per sheet or workbook, whose attributes hold the flags
 * and an optional password hash. One helper writes these hashes and another checks them, both
 * taking a prefix that selects the sheet or the workbook attribute names. New passwords are stored
 * as salted, iterated SHA-512, while checking also understands the older 16-bit form. Cell locking
 * goes through the workbook's styles and cannot be changed while the sheet's contents are
 * protected.
 */
#include "office/sheet/proteccion.hpp"

#include <cstdio>
#include <map>
#include <random>
#include <string>

#include "office/sheet/esquema_xml.hpp"
#include "office/sheet/estado_de_hoja.hpp"
#include "office/sheet/estilos.hpp"
#include "office/sheet/falla.hpp"
#include "office/sheet/modelo.hpp"
#include "office/sheet/textos.hpp"
#include "office/xml/contrasenas.hpp"
#include "runtime/ansi.hpp"
#include "runtime/utf8.hpp"

namespace tervoxa::hoja {

// The verifier is computed over the ANSI form of the password, so the text is converted first.
// Padding to four digits matters for comparisons: 0x1A becomes 001A.
std::string HashDeContrasenaHeredado(std::string_view contrasena) {
    char s[8];
    std::snprintf(s, sizeof s, "%04X", static_cast<unsigned>(xml::VerificadorHeredado(AAnsi(contrasena))));
    return s;
}

namespace {
using xml::Base64;
using xml::DeBase64;
using xml::SalAleatoria;

constexpr long kVueltas = 100000;

// Whether `contrasena` opens a protection whose attributes start with `pre`
// ("" for sheets, "workbook" for workbooks).
bool ContrasenaValida(pugi::xml_node n, const std::string& pre, std::string_view contrasena) {
    // With the prefix workbook, hashValue becomes workbookHashValue; with an empty prefix the name
    // stays as it is.
    auto attr = [&](const char* nombre) {
        std::string k = pre.empty() ? std::string(nombre) : pre + static_cast<char>(std::toupper(nombre[0])) + (nombre + 1);
        return n.attribute(k.c_str());
    };
    std::string heredado = pre.empty() ? "password" : "workbookPassword";
    // The newer hash decides when it is present, and the legacy one is then not looked at. Salt,
    // spin count and algorithm come from the stored attributes, so a hash made with a count other
    // than kVueltas can still be checked.
    if (auto h = attr("hashValue")) {
        // A hash this model cannot compute never matches.
        auto hecho = xml::HashIterado(contrasena, DeBase64(attr("saltValue").as_string()), attr("spinCount").as_int(),
                                      attr("algorithmName").as_string());
        return hecho && *hecho == h.as_string();
    }
    // The computed hash is printed in upper case, so the stored one is raised to match: cbeb in
    // the file equals CBEB.
    if (auto h = n.attribute(heredado.c_str())) return MayusculasSinCaso(h.as_string()) == HashDeContrasenaHeredado(contrasena);
    return true;  // protected without a password
}

// Both hash forms are removed before anything is written, so a new password leaves no old hash
// beside it. An empty password stops there, which ContrasenaValida later reads as protection
// without a password.
void PonerHash(pugi::xml_node n, const std::string& pre, std::string_view contrasena) {
    auto nombre = [&](const char* x) {
        return pre.empty() ? std::string(x) : pre + static_cast<char>(std::toupper(x[0])) + (x + 1);
    };
    for (auto x : {"algorithmName", "hashValue", "saltValue", "spinCount"}) n.remove_attribute(nombre(x).c_str());
    n.remove_attribute(pre.empty() ? "password" : "workbookPassword");
    if (contrasena.empty()) return;
    // A new salt per call makes equal passwords give different hashes. It is stored in Base64, and
    // ContrasenaValida decodes it before hashing.
    std::string sal = SalAleatoria();
    PonerAtributo(n, nombre("algorithmName").c_str(), "SHA-512");
    PonerAtributo(n, nombre("hashValue").c_str(), HashDeContrasenaSha512(contrasena, sal, kVueltas));
    PonerAtributo(n, nombre("saltValue").c_str(), Base64(sal));
    PonerAtributo(n, nombre("spinCount").c_str(), std::to_string(kVueltas));
}
}  // namespace

// Here sal is the raw bytes, not the Base64 text that PonerHash stores.
std::string HashDeContrasenaSha512(std::string_view contrasena, std::string_view sal, long vueltas) {
    return *xml::HashIterado(contrasena, sal, vueltas, "SHA-512");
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

// An unprotected sheet is left alone whatever password is given. Otherwise the password is checked
// before the element is removed, so a wrong one changes nothing.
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
    // Without the element, the empty pugixml node gives an empty attribute and as_bool returns
    // false, so no separate test is needed.
    return esGrafico_ ? sp.attribute("content").as_bool() : sp.attribute("sheet").as_bool();
}

void Workbook::Protect(std::string_view contrasena, bool estructura, bool ventanas) {
    auto raiz = XmlLibro();
    auto wp = HijoEnOrden(raiz, "workbookProtection", OrdenLibro());
    PonerHash(wp, "workbook", contrasena);
    // Both flags are written even when false, so a later call can clear a flag that an earlier one
    // set.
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

// Gives Null when the cells examined differ. At most the first 2000 rows and 200 columns are
// examined, which bounds the work for whole columns: for A:A that is 2000 cells.
Variant Range::Locked() const {
    std::optional<bool> v;
    bool mezcla = false;
    auto& est = hoja_->Parent().Estilo();
    long filas = std::min(rect_.Filas(), 2000L), cols = std::min(rect_.Columnas(), 200L);
    for (long f = rect_.fila1; f < rect_.fila1 + filas && !mezcla; ++f) {
        for (long c = rect_.col1; c < rect_.col1 + cols; ++c) {
            auto xf = est.Xf(hoja_->XfDe(f, c));
            auto a = xf.child("protection").attribute("locked");
            // A style that says nothing about it counts as locked, the default of the format; only
            // an explicit false value unlocks.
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
    // Maps an old style index to the one derived from it, so a thousand cells sharing a style lead
    // to one new style and not to a thousand.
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
            // In a small range, cells that do not exist yet are created here, because the flag
            // reaches a cell through its s attribute.
            auto celda = hoja_->CrearCelda(f, c);
            auto s = celda.attribute("s");
            if (!s) s = celda.append_attribute("s");
            s.set_value(nuevo);
        }
    }
    MarcarObjetosCambiados(hoja_->Parent());
}

}  // namespace tervoxa::hoja
