// Auxiliary workbook 305 (Discos(Ruta-Solar).xls) of item 63: the band's
// records a chart is made from, through the spreadsheet model.
#include "scenarios/texto/escenarios.hpp"

#include "office/sheet/modelo.hpp"

namespace tervoxa::escenarios_texto {

void Auxiliar305(std::string& bytes) {
    bytes = Libro([](hoja::Workbook& l) {
        hoja::Worksheet& h = l.Sheets().Item(1);
        h.Name("Discos");
        h.Cells(1, 1).Value(Variant(std::string("Disco")));
        h.Cells(1, 2).Value(Variant(std::string("Copias vendidas")));
        const std::pair<const char*, long> discos[] = {{"Amanecer", 120000}, {"Ruta Solar", 250000}, {"Eclipse", 180000}};
        long f = 2;
        for (const auto& [nombre, copias] : discos) {
            h.Cells(f, 1).Value(Variant(std::string(nombre)));
            h.Cells(f, 2).Value(Variant(copias));
            ++f;
        }
    });
}

}  // namespace tervoxa::escenarios_texto
