// Scenario of item 46: a work regulation, a title and 40 articles of plain
// text (no fields, tables or breaks: nothing an editor rewrites when it saves
// the file). The candidate adds three bookmarks: UNO before the word
// "interior" of the title (position 11), DOS at the start of ARTÍCULO 20
// (position 8805) and TRES at the start of ARTÍCULO 34 (position 14792).
// Each article's text is padded to the length that puts those starts there.
#include <array>
#include <string_view>

#include "scenarios/texto/escenarios.hpp"

namespace tervoxa::escenarios_texto {

namespace {

long Caracteres(std::string_view s) {
    long n = 0;
    for (unsigned char c : s) n += (c & 0xC0) != 0x80;
    return n;
}

// Article `numero` as a paragraph text of exactly `largo` characters.
std::string Articulo(int numero, long largo) {
    static constexpr std::array<std::string_view, 24> kPalabras = {
        "el",      "personal", "deberá",   "cumplir",  "con",     "las",     "disposiciones", "de",
        "este",    "reglamento", "durante", "su",      "jornada", "laboral", "y",             "respetar",
        "los",     "horarios", "que",      "fije",     "la",      "empresa", "para",          "cada"};
    // Words of 2 to 12 letters, to close the text at its exact length.
    static constexpr std::array<std::string_view, 11> kPorLargo = {
        "de", "las", "para", "parte", "tiempo", "trabajo", "personal", "empleados", "honorarios", "actividades",
        "obligaciones"};
    std::string t = "ARTÍCULO " + std::to_string(numero) + ". En";
    long resto = largo - Caracteres(t) - 1;  // the final period aside
    for (std::size_t k = static_cast<std::size_t>(numero) * 5; resto > 26; ++k) {
        const std::string_view w = kPalabras[k % kPalabras.size()];
        t += " " + std::string(w);
        resto -= 1 + Caracteres(w);
    }
    const long a = resto <= 13 ? resto : resto / 2;
    t += " " + std::string(kPorLargo[static_cast<std::size_t>(a - 3)]);
    if (resto > 13) t += " " + std::string(kPorLargo[static_cast<std::size_t>(resto - a - 3)]);
    return t + ".";
}

}  // namespace

void Escenario046(std::string& bytes) {
    // The title takes positions 0-30 with its mark; articles 1-19 fill up to
    // 8805, articles 20-33 up to 14792 (each length counts its mark).
    std::string cuerpo = Parrafo("Reglamento interior de trabajo", "Ttulo1");
    for (int n = 1; n <= 40; ++n) {
        long largo = 460;
        if (n == 19) largo = 8805 - 31 - 18 * 461 - 1;
        else if (n >= 20 && n <= 32) largo = 426;
        else if (n == 33) largo = 14792 - 8805 - 13 * 427 - 1;
        cuerpo += Parrafo(Articulo(n, largo));
    }
    bytes = Documento(cuerpo, [](texto::Document& d) { EstilosBasicos(d); });
}

}  // namespace tervoxa::escenarios_texto
