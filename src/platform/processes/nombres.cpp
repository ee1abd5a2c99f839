/*
 * Each lookup is a linear scan of TablaNombres that hands back a pointer or view into that
 * constant table, so callers own nothing.
 */
#include "platform/processes/nombres.hpp"

#include "platform/processes/procesos.hpp"

namespace tervoxa::procesos {

const ProgramaOficina* PorAplicacion(std::string_view aplicacion) {
    // Rows that are never a host hold an empty name, so an empty query would match the Outlook
    // row.
    if (aplicacion.empty()) return nullptr;
    for (const auto& p : TablaNombres)
        if (p.aplicacion == aplicacion) return &p;
    return nullptr;
}

const ProgramaOficina* PorEjecutable(std::string_view ejecutable) {
    for (const auto& p : TablaNombres)
        if (IgualesSinMayusculas(p.ejecutable, ejecutable)) return &p;
    return nullptr;
}

const ProgramaOficina* PorClaseVentana(std::string_view clase) {
    if (clase.empty()) return nullptr;
    for (const auto& p : TablaNombres)
        if (p.claseVentana == clase || p.claseEditor == clase) return &p;
    return nullptr;
}

std::string_view ClaseEnEscritorio(std::string_view clase) {
    // The Access row has an editor class but no main class, hence the emptiness tests.
    for (const auto& p : TablaNombres)
        if (!p.claseVentana.empty() && p.claseVentana == clase && !p.claseEditor.empty()) return p.claseEditor;
    return clase;
}

bool EsProcesoDe(const ProgramaOficina& programa, std::string_view caption) {
    if (IgualesSinMayusculas(programa.ejecutable, caption)) return true;
    // Four rows share one editor process, so "soffice.bin" matches Excel, PowerPoint, Access and
    // Word alike.
    return !programa.procesoEditor.empty() && IgualesSinMayusculas(programa.procesoEditor, caption);
}

}  // namespace tervoxa::procesos
