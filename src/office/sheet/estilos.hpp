#pragma once
// The workbook's style sheet as the views read and extend it: cell formats
// (xf) and the fonts, fills, borders and number formats they point to.
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <pugixml.hpp>

#include "office/sheet/modelo.hpp"

namespace tervoxa::hoja {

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

private:
    // A copy of `base` (or a new `elemento`) appended to `coleccion` and kept
    // in `lista`, changed by `cambio`, and a new cell format on xfBase that
    // points at it through `atributoId`.
    long NuevaParte(pugi::xml_node coleccion, std::vector<pugi::xml_node>& lista, pugi::xml_node base,
                    const char* elemento, const char* atributoId, const char* atributoAplica, long xfBase,
                    const std::function<void(pugi::xml_node)>& cambio);
};

}  // namespace tervoxa::hoja
