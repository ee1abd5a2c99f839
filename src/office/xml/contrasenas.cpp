#include "office/xml/contrasenas.hpp"

#include <cstdint>
#include <random>

#include <openssl/evp.h>

#include "runtime/utf8.hpp"

namespace tervoxa::xml {

std::string Base64(std::string_view bytes) {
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

namespace {
std::string Resumen(const std::string& datos, const EVP_MD* md) {
    unsigned char r[EVP_MAX_MD_SIZE];
    unsigned int n = 0;
    EVP_Digest(datos.data(), datos.size(), r, &n, md, nullptr);
    return std::string(reinterpret_cast<char*>(r), n);
}

const EVP_MD* Algoritmo(std::string_view nombre) {
    if (nombre == "SHA-512") return EVP_sha512();
    if (nombre == "SHA-384") return EVP_sha384();
    if (nombre == "SHA-256") return EVP_sha256();
    if (nombre == "SHA-1") return EVP_sha1();
    return nullptr;
}
}  // namespace

std::optional<std::string> HashIterado(std::string_view contrasena, std::string_view sal, long vueltas,
                                       std::string_view algoritmo) {
    const EVP_MD* md = Algoritmo(algoritmo);
    if (!md) return std::nullopt;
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

}  // namespace tervoxa::xml
