#pragma once
// Password hashes of the protection elements of OOXML parts: base64 texts
// and the salted, iterated hash (hash of salt + UTF-16LE password, then
// `vueltas` times hash of the previous hash + the 32-bit little-endian
// iteration number).
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tervoxa::xml {

std::string Base64(std::string_view bytes);
std::string DeBase64(std::string_view texto);  // "" for text that is not base64
// The iterated hash as base64, with the algorithm as the files name it
// ("SHA-512", "SHA-384", "SHA-256", "SHA-1"); nullopt for another, and for
// more rounds than kVueltasMaximas (writers use 100000; a file asking for
// billions would hold the program for minutes).
inline constexpr long kVueltasMaximas = 10'000'000;
std::optional<std::string> HashIterado(std::string_view contrasena, std::string_view sal, long vueltas,
                                       std::string_view algoritmo);
std::string SalAleatoria();  // 16 random bytes

// The legacy 16-bit password verifier over the password's single-byte
// characters: rotated and folded in from the last to the first, then the
// length and 0xCE4B (0xCE4B for no characters).
std::uint16_t VerificadorHeredado(std::string_view bytes);
// The word processor's legacy 32-bit password key: a high word from the
// code tables over the first 15 characters (each its low byte, or its high
// byte when the low one is 0) and the verifier above over the same bytes as
// the low word; 0 for an empty password.
std::uint32_t ClaveHeredada(std::string_view contrasena);

}  // namespace tervoxa::xml
