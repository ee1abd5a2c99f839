/*
 * Resolves a reference text to a range in a workbook: SeparaHoja takes off the sheet name, which
 * is looked up ignoring case, and ParsearRango reads the rest.
 */
#include "office/sheet/referencias_de_libro.hpp"

#include <string>

#include "office/sheet/referencias.hpp"
#include "office/sheet/textos.hpp"

namespace tervoxa::hoja {

std::optional<Range> RangoDeReferencia(Workbook& libro, Worksheet* hoja, std::string_view ref) {
    std::string t(ref);
    if (!t.empty() && t[0] == '=') t.erase(0, 1);
    Worksheet* h = hoja;
    auto partes = SeparaHoja(t);
    if (partes.hoja) {
        // Cleared so that an unknown sheet name fails instead of falling back on `hoja`.
        h = nullptr;
        for (auto& x : libro.ListaDeHojas()) {
            if (IgualSinCaso(x->Name(), *partes.hoja)) h = x.get();
        }
    }
    t = std::move(partes.direccion);
    if (!h || h->EsHojaDeGrafico()) return std::nullopt;
    auto r = ParsearRango(t);
    if (!r) return std::nullopt;
    return Range(*h, *r);
}

}  // namespace tervoxa::hoja
