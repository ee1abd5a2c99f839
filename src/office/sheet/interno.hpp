#pragma once
// Helpers shared by the model's source files; not part of the public API.
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <pugixml.hpp>

#include "office/sheet/modelo.hpp"
#include "office/xml/elementos.hpp"
#include "runtime/error.hpp"

namespace tervoxa::hoja {

[[noreturn]] inline void Falla(long numero, std::string descripcion, std::string origen = "Hoja de cálculo") {
    throw ErrorDeEjecucion(numero, std::move(descripcion), std::move(origen));
}

// Fast lookups for the one-letter element and attribute names of cells
// ("c", "f", "v", "r", "s", "t"): a character test instead of strcmp.
inline bool EsNombre1(const char* n, char a) { return n[0] == a && n[1] == 0; }
inline pugi::xml_node Hijo1(pugi::xml_node n, char a) {
    for (auto h = n.first_child(); h; h = h.next_sibling()) {
        if (EsNombre1(h.name(), a)) return h;
    }
    return {};
}
inline pugi::xml_attribute Atributo1(pugi::xml_node n, char a) {
    for (auto x = n.first_attribute(); x; x = x.next_attribute()) {
        if (EsNombre1(x.name(), a)) return x;
    }
    return {};
}

// Upper case for comparisons: ASCII and the Latin-1 letters (á → Á, ñ → Ñ).
std::string MayusculasSinCaso(std::string_view s);
bool IgualSinCaso(std::string_view a, std::string_view b);
// Shortest text that reads back as the same number ("0.1", "1E+20").
std::string NumeroATexto(double v);
// The number a cell's <v> holds ("12", "-3.25", "1E-3"); texts that are no
// number give what strtod makes of them.
double LeerNumero(const char* s);
// Whether `t` is already what NumeroATexto(LeerNumero(t)) gives: plain
// decimal digits, at most 15 significant ones, no leading or trailing
// zeros, in the range printed without an exponent.
bool TextoCanonico(const char* t);
std::optional<double> TextoANumero(std::string_view s);
long CodigoDeError(std::string_view texto);      // "#DIV/0!" → 2007
std::string TextoDeError(long codigo);
using xml::AtributoCreado;
using xml::HijoEnOrden;
using xml::PonerAtributo;
const std::vector<std::string_view>& OrdenHoja();

struct Workbook::Estilos {
    pugi::xml_node raiz, numFmts, fonts, fills, borders, cellXfs, cellStyleXfs, cellStyles;
    std::vector<pugi::xml_node> fuentes, rellenos, bordes, xfs, xfsEstilo;
    std::map<long, std::string> formatos;
    std::vector<long> indexados;  // a palette stored in the file, if any

    void Cargar(pugi::xml_node styleSheet);
    pugi::xml_node Xf(long i) const;
    pugi::xml_node FuenteDe(long xf) const;
    pugi::xml_node RellenoDe(long xf) const;
    pugi::xml_node BordeDe(long xf) const;
    std::string FormatoDe(long xf) const;
    bool EsFecha(long xf) const;  // the format shows a date (remembered per style)
    mutable std::vector<signed char> esFecha;  // -1 unknown, 0 no, 1 yes
    std::string NombreDeEstilo(long xf) const;
    // New cellXfs entry copied from `base` and changed by `cambio`.
    void Olvidar() { esFecha.clear(); }
    long NuevoXf(long base, const std::function<void(pugi::xml_node)>& cambio);
    long NuevaFuente(long xfBase, const std::function<void(pugi::xml_node)>& cambio);
    long NuevoRelleno(long xfBase, const std::function<void(pugi::xml_node)>& cambio);
    long NuevoBorde(long xfBase, const std::function<void(pugi::xml_node)>& cambio);
    long IdDeFormato(std::string_view codigo);
};

}  // namespace tervoxa::hoja
