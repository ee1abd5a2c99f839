#include "office/sheet/referencias_de_libro.hpp"

#include <string>

#include "office/sheet/referencias.hpp"
#include "office/sheet/textos.hpp"

namespace tervoxa::hoja {

std::optional<Range> RangoDeReferencia(Workbook& libro, Worksheet* hoja, std::string_view ref) {
    std::string t(ref);
    if (!t.empty() && t[0] == '=') t.erase(0, 1);
    auto excl = t.rfind('!');
    Worksheet* h = hoja;
    if (excl != std::string::npos) {
        std::string nombre = NombreDeHojaSinComillas(std::string_view(t).substr(0, excl));
        h = nullptr;
        for (auto& x : libro.ListaDeHojas()) {
            if (IgualSinCaso(x->Name(), nombre)) h = x.get();
        }
        t = t.substr(excl + 1);
    }
    if (!h || h->EsHojaDeGrafico()) return std::nullopt;
    auto r = ParsearRango(t);
    if (!r) return std::nullopt;
    return Range(*h, *r);
}

}  // namespace tervoxa::hoja
