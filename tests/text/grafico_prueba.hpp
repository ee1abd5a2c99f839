#pragma once
// An embedded chart object's bytes for the tests of the chart routine and
// its item: a compound file whose workbook stream holds the data the item
// expects (textocal::kDatosGrafico), one cell changed at will.
#include <string>

#include "office/opc/compuesto.hpp"
#include "text/rutinas.hpp"

namespace prueba_texto {

inline std::string U16(unsigned v) { return {static_cast<char>(v & 0xFF), static_cast<char>(v >> 8)}; }
inline std::string Registro(unsigned id, const std::string& datos) {
    return U16(id) + U16(static_cast<unsigned>(datos.size())) + datos;
}

// A chart object whose data sheet holds the expected data, cell (1, 1) at
// the top left, with `cambio` (row, column, text) in place of one cell.
inline std::string Grafico(long filaCambiada = 0, long columnaCambiada = 0, const std::string& cambio = {}) {
    std::string libro = Registro(0x0809, std::string(16, '\0'));
    for (long f = 1; f <= 9; ++f) {
        for (long c = 1; c <= 2; ++c) {
            std::string texto(tervoxa::textocal::kDatosGrafico[f - 1][c - 1]);
            if (f == filaCambiada && c == columnaCambiada) texto = cambio;
            // The sheet's strings are 8-bit: the one accent of the data goes as its Latin-1 byte.
            const std::string acento = "\xC2\xB4";
            if (const auto i = texto.find(acento); i != std::string::npos) texto.replace(i, 2, "\xB4");
            libro += Registro(0x0204, U16(static_cast<unsigned>(f - 1)) + U16(static_cast<unsigned>(c - 1)) + U16(0) +
                                          U16(static_cast<unsigned>(texto.size())) + std::string(1, '\0') + texto);
        }
    }
    libro += Registro(0x000A, "");
    return tervoxa::opc::EscribirArchivoCompuesto({{"\x01" "CompObj", "x"}, {"Workbook", libro}});
}

}  // namespace prueba_texto
