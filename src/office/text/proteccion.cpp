#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "runtime/cadenas.hpp"

#include "office/text/falla.hpp"
#include "office/text/modelo.hpp"
#include "office/xml/contrasenas.hpp"
#include "office/xml/elementos.hpp"
#include "office/xml/relaciones.hpp"

namespace tervoxa::texto {

using xml::AtributoL;

namespace {
// The word processor's legacy 32-bit password key: a high word from the
// code tables over the (at most 15) single-byte characters, and a low word
// that rotates and folds them in.
std::uint32_t ClaveHeredada(std::string_view contrasena) {
    static const std::uint16_t kInicial[] = {0xE1F0, 0x1D0F, 0xCC9C, 0x84C0, 0x110C, 0x0E10, 0xF1CE, 0x313E,
                                             0x1872, 0xE139, 0xD40F, 0x84F9, 0x280C, 0xA96A, 0x4EC3};
    static const std::uint16_t kMatriz[15][7] = {
        {0xAEFC, 0x4DD9, 0x9BB2, 0x2745, 0x4E8A, 0x9D14, 0x2A09}, {0x7B61, 0xF6C2, 0xFDA5, 0xEB6B, 0xC6F7, 0x9DCF, 0x2BBF},
        {0x4563, 0x8AC6, 0x05AD, 0x0B5A, 0x16B4, 0x2D68, 0x5AD0}, {0x0375, 0x06EA, 0x0DD4, 0x1BA8, 0x3750, 0x6EA0, 0xDD40},
        {0xD849, 0xA0B3, 0x5147, 0xA28E, 0x553D, 0xAA7A, 0x44D5}, {0x6F45, 0xDE8A, 0xAD35, 0x4A4B, 0x9496, 0x390D, 0x721A},
        {0xEB23, 0xC667, 0x9CEF, 0x29FF, 0x53FE, 0xA7FC, 0x5FD9}, {0x47D3, 0x8FA6, 0x0F6D, 0x1EDA, 0x3DB4, 0x7B68, 0xF6D0},
        {0xB861, 0x60E3, 0xC1C6, 0x93AD, 0x377B, 0x6EF6, 0xDDEC}, {0x45A0, 0x8B40, 0x06A1, 0x0D42, 0x1A84, 0x3508, 0x6A10},
        {0xAA51, 0x4483, 0x8906, 0x022D, 0x045A, 0x08B4, 0x1168}, {0x76B4, 0xED68, 0xCAF1, 0x85C3, 0x1BA7, 0x374E, 0x6E9C},
        {0x3730, 0x6E60, 0xDCC0, 0xA9A1, 0x4363, 0x86C6, 0x1DAD}, {0x3331, 0x6662, 0xCCC4, 0x89A9, 0x0373, 0x06E6, 0x0DCC},
        {0x1021, 0x2042, 0x4084, 0x8108, 0x1231, 0x2462, 0x48C4}};
    std::vector<std::uint8_t> b;
    for (char32_t c : AUtf32(contrasena)) {
        if (b.size() == 15) break;
        std::uint8_t v = static_cast<std::uint8_t>(c & 0xFF);
        b.push_back(v != 0 ? v : static_cast<std::uint8_t>((c >> 8) & 0xFF));
    }
    if (b.empty()) return 0;
    const std::size_t n = b.size();
    std::uint16_t alta = kInicial[n - 1];
    for (std::size_t i = 0; i < n; ++i) {
        for (int bit = 0; bit < 7; ++bit) {
            if (b[i] & (1u << bit)) alta ^= kMatriz[15 - n + i][bit];
        }
    }
    std::uint16_t baja = 0;
    auto rota = [](std::uint16_t v) { return static_cast<std::uint16_t>(((v >> 14) & 1) | ((v << 1) & 0x7FFF)); };
    for (std::size_t i = n; i-- > 0;) baja = static_cast<std::uint16_t>(rota(baja) ^ b[i]);
    baja = static_cast<std::uint16_t>(rota(baja) ^ n ^ 0xCE4B);
    return (static_cast<std::uint32_t>(alta) << 16) | baja;
}

std::string Hex8(std::uint32_t v) {
    char t[16];
    std::snprintf(t, sizeof t, "%08X", v);
    return t;
}

std::uint32_t Invertida(std::uint32_t v) {
    return ((v & 0xFF) << 24) | ((v & 0xFF00) << 8) | ((v >> 8) & 0xFF00) | (v >> 24);
}

const char* AlgoritmoPorSid(long sid) {
    switch (sid) {
    case 4: return "SHA-1";
    case 12: return "SHA-256";
    case 13: return "SHA-384";
    case 14: return "SHA-512";
    default: return "";
    }
}

// Whether `contrasena` lifts the protection `dp`. The hash is taken of the
// legacy key's hex text, in either byte order, or of the password itself;
// a protection without a hash gives way to any password.
bool ContrasenaValida(pugi::xml_node dp, std::string_view contrasena) {
    std::string hash = AtributoL(dp, "hashValue"), sal = AtributoL(dp, "saltValue"), algoritmo = AtributoL(dp, "algorithmName");
    long vueltas = std::atol(AtributoL(dp, "spinCount").c_str());
    if (hash.empty()) {
        hash = AtributoL(dp, "hash");
        sal = AtributoL(dp, "salt");
        algoritmo = AlgoritmoPorSid(std::atol(AtributoL(dp, "cryptAlgorithmSid").c_str()));
        vueltas = std::atol(AtributoL(dp, "cryptSpinCount").c_str());
    }
    if (hash.empty()) return true;
    auto clave = ClaveHeredada(contrasena);
    auto salBytes = xml::DeBase64(sal);
    for (const auto& entrada : {Hex8(clave), Hex8(Invertida(clave)), std::string(contrasena)}) {
        auto hecho = xml::HashIterado(entrada, salBytes, vueltas, algoritmo);
        if (hecho && *hecho == hash) return true;
    }
    return false;
}

pugi::xml_node Proteccion(Document& d) {
    auto parte = xml::ParteRelacionada(d.Paquete(), d.ParteDocumento(), "settings");
    if (!parte) return {};
    auto dp = xml::HijoL(d.Paquete().Xml(*parte).document_element(), "documentProtection");
    auto e = AtributoL(dp, "enforcement");
    return e == "1" || e == "true" || e == "on" ? dp : pugi::xml_node();
}
}  // namespace

long Document::ProtectionType() {
    auto dp = Proteccion(*this);
    if (!dp) return wdNoProtection;
    auto edicion = AtributoL(dp, "edit");
    if (edicion == "readOnly") return wdAllowOnlyReading;
    if (edicion == "comments") return wdAllowOnlyComments;
    if (edicion == "forms") return wdAllowOnlyFormFields;
    if (edicion == "trackedChanges") return wdAllowOnlyRevisions;
    return wdNoProtection;
}

void Document::Unprotect(std::string_view contrasena) {
    auto dp = Proteccion(*this);
    if (!dp) return;
    if (!ContrasenaValida(dp, contrasena)) Falla(errt::ContrasenaIncorrecta, "La contraseña no es correcta.");
    dp.parent().remove_child(dp);
    MarcarCambiado();
}

}  // namespace tervoxa::texto
