/*
 * Turns protection passwords into the values that documents store: a salted, iterated digest in
 * base64, or the older 16-bit and 32-bit numbers. HashIterado picks the digest by name, feeds
 * Resumen its own output round after round and encodes the last one. ClaveHeredada reduces the
 * password to bytes first and hands the same bytes to VerificadorHeredado for the low half of its
 * key.
 */
#include "office/xml/contrasenas.hpp"

#include <cstdint>
#include <random>

#include <openssl/evp.h>

#include "runtime/utf8.hpp"

namespace tervoxa::xml {

std::string Base64(std::string_view bytes) {
    // Four characters for each started group of three bytes, plus one for the NUL that
    // EVP_EncodeBlock writes: 5 bytes need 9, and the returned count of 8 then cuts the NUL off.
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
    // EVP_DecodeBlock counts padding as zero bytes, so these are taken off again: "TQ==" decodes
    // to 3 bytes and keeps 1.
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
    if (!md || vueltas > kVueltasMaximas) return std::nullopt;
    // The salt goes in as raw bytes, so a salt held as base64 has to be decoded before the call.
    // With 0 rounds this first digest is already the result.
    std::string h = Resumen(std::string(sal) + utf8::AUtf16LE(contrasena), md);
    for (long i = 0; i < vueltas; ++i) {
        std::string bloque = h;
        auto u = static_cast<std::uint32_t>(i);
        // Low byte first, whatever the machine's own byte order: round 256 appends 00 01 00 00.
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

std::uint16_t VerificadorHeredado(std::string_view bytes) {
    // Rotates left within 15 bits, so 0x4000 comes back as 1.
    auto rota = [](unsigned v) { return ((v >> 14) & 0x01) | ((v << 1) & 0x7FFF); };
    unsigned h = 0;
    // For the single byte 0x61, h is 0x61 after the loop, 0xC2 after the last rotation, and 0xCE88
    // once the length 1 and the constant are mixed in.
    for (auto it = bytes.rbegin(); it != bytes.rend(); ++it) h = rota(h) ^ static_cast<unsigned char>(*it);
    h = rota(h) ^ static_cast<unsigned>(bytes.size()) ^ 0xCE4B;
    return static_cast<std::uint16_t>(h & 0xFFFF);
}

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
    std::string b;
    // The index moves by each character's UTF-8 length, while the limit of 15 counts the bytes
    // produced, one per character. That limit also keeps the table indexes below in range.
    for (std::size_t i = 0; i < contrasena.size() && b.size() < 15;) {
        auto p = utf8::Siguiente(contrasena, i);
        i += p.largo;
        auto bajo = static_cast<char>(p.cp & 0xFF);
        b += bajo != 0 ? bajo : static_cast<char>((p.cp >> 8) & 0xFF);
    }
    if (b.empty()) return 0;
    const std::size_t n = b.size();
    std::uint16_t alta = kInicial[n - 1];
    for (std::size_t i = 0; i < n; ++i) {
        for (int bit = 0; bit < 7; ++bit) {
            // Rows are aligned to the end, so the last character always uses row 14. For "a"
            // (0x61, bits 0, 5 and 6) 0xE1F0 becomes 0x9D77, and the whole key is 0x9D77CE88. Bit
            // 7 counts only in the verifier.
            if (static_cast<unsigned char>(b[i]) & (1u << bit)) alta ^= kMatriz[15 - n + i][bit];
        }
    }
    return (static_cast<std::uint32_t>(alta) << 16) | VerificadorHeredado(b);
}

}  // namespace tervoxa::xml
