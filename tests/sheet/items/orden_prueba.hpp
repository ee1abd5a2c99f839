#pragma once
// Shared by the tests of the sorting items: the scenario registered as the
// program's resource (the pristine copy is built from it), and the sort the
// candidate makes in the editor (one key, the list's header kept).
#include <map>
#include <string>

#include "platform/resources/resources.hpp"
#include "sheet/prueba_hoja.hpp"

namespace prueba_orden {

using namespace tervoxa;

inline void RegistraRecurso(int item) {
    static std::map<int, std::string> bytes;
    auto [it, nuevo] = bytes.try_emplace(item);
    if (!nuevo) return;
    it->second = escenarios::Construye(*escenarios::DeReactivo(item));
    const recursos::Recurso r{"ESCENARIOS", 1000 + item, reinterpret_cast<const unsigned char*>(it->second.data()),
                              it->second.size()};
    recursos::Registra(&r, 1);
}

// Sorts B3:G<ultima> by the columns given (letter and 1/2 for the order),
// as the editor's sort dialog does.
inline void Ordena(hoja::Worksheet& h, long ultima, std::initializer_list<std::pair<char, long>> claves) {
    const std::string u = std::to_string(ultima);
    hoja::Sort s = h.Sort();
    s.SortFields().Clear();
    for (auto [col, orden] : claves) {
        const std::string c(1, col);
        s.SortFields().Add(h.Range(c + "4:" + c + u), hoja::xlSortOnValues, orden);
    }
    s.SetRange(h.Range("B3:G" + u));
    s.Header(hoja::xlYes);
    s.MatchCase(false);
    s.Orientation(hoja::xlTopToBottom);
    s.Apply();
}

}  // namespace prueba_orden
