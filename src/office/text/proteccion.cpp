#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "office/text/falla.hpp"
#include "office/text/modelo.hpp"
#include "office/xml/contrasenas.hpp"
#include "office/xml/elementos.hpp"
#include "office/xml/relaciones.hpp"

namespace tervoxa::texto {

using xml::AtributoL;

namespace {
std::string Hex8(std::uint32_t v) {
    char t[16];
    std::snprintf(t, sizeof t, "%08X", v);
    return t;
}

std::uint32_t Invertida(std::uint32_t v) {
    return ((v & 0xFF) << 24) | ((v & 0xFF00) << 8) | ((v >> 8) & 0xFF00) | (v >> 24);
}

// The hash algorithm of the legacy form's security identifier. Without one
// the form is the first version's, which hashed with SHA-1 only.
const char* AlgoritmoPorSid(const std::string& sid) {
    if (sid.empty()) return "SHA-1";
    switch (std::atol(sid.c_str())) {
    case 4: return "SHA-1";
    case 12: return "SHA-256";
    case 13: return "SHA-384";
    case 14: return "SHA-512";
    default: return "";
    }
}

// Whether `contrasena` lifts the protection `dp`. The hash is taken of the
// legacy key's hex text, in either byte order, or of the password itself;
// a protection without a hash gives way to any password. Hashes compare as
// bytes, whatever the line breaks or padding of their base64 text.
bool ContrasenaValida(pugi::xml_node dp, std::string_view contrasena) {
    std::string hash = AtributoL(dp, "hashValue"), sal = AtributoL(dp, "saltValue"), algoritmo = AtributoL(dp, "algorithmName");
    long vueltas = std::atol(AtributoL(dp, "spinCount").c_str());
    if (hash.empty()) {
        hash = AtributoL(dp, "hash");
        sal = AtributoL(dp, "salt");
        algoritmo = AlgoritmoPorSid(AtributoL(dp, "cryptAlgorithmSid"));
        vueltas = std::atol(AtributoL(dp, "cryptSpinCount").c_str());
    }
    if (hash.empty()) return true;
    auto guardado = xml::DeBase64(hash);
    if (guardado.empty()) return false;
    auto clave = xml::ClaveHeredada(contrasena);
    auto salBytes = xml::DeBase64(sal);
    for (const auto& entrada : {Hex8(clave), Hex8(Invertida(clave)), std::string(contrasena)}) {
        auto hecho = xml::HashIterado(entrada, salBytes, vueltas, algoritmo);
        if (hecho && xml::DeBase64(*hecho) == guardado) return true;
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
