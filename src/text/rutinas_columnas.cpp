/*
 * Goes through the sections in order until one equals the expected paragraph, and answers from
 * that section's column count. Both sides pass through the same normalization, so differences in
 * blanks, case or closing marks do not count.
 */
#include "text/rutinas_columnas.hpp"

#include "engine/calificador.hpp"
#include "office/text/secciones.hpp"
#include "runtime/cadenas.hpp"
#include "runtime/error.hpp"

namespace tervoxa::textocal {

std::string TextoDeSeccionNormalizado(std::string_view texto) {
    // Blanks between words go too, so doubled spaces make no difference.
    std::string s = UCase(Replace(std::string(texto), " ", ""));
    while (!s.empty() && (s.back() == '\r' || s.back() == '\f')) s.pop_back();
    return s;
}

bool RevisaColumnasParrafo(texto::Document& doc) {
    try {
        const std::string buscado = TextoDeSeccionNormalizado(kParrafoEnColumnas);
        const texto::Sections secciones = doc.Sections();
        const long n = secciones.Count();
        for (long k = 1; k <= n; ++k) {
            const texto::Section s = secciones.Item(k);
            if (TextoDeSeccionNormalizado(s.Range().Text()) == buscado) return s.PageSetup().TextColumns().Count() == 2;
        }
    } catch (const ErrorDeEjecucion& e) {
        if (motor::EsFaltaDelModelo(e)) throw;
    }
    return false;
}

}  // namespace tervoxa::textocal
