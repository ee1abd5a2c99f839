// Auxiliary workbook 305 (Discos(Ruta-Solar).xls) of item 63: the band's
// records and their share of sales, the data the item's chart must hold
// (textocal::kDatosGrafico), through the spreadsheet model.
#include "scenarios/texto/escenarios.hpp"

#include "office/sheet/modelo.hpp"
#include "runtime/conversion.hpp"
#include "text/rutinas.hpp"

namespace tervoxa::escenarios_texto {

void Auxiliar305(std::string& bytes) {
    bytes = Libro([](hoja::Workbook& l) {
        hoja::Worksheet& h = l.Sheets().Item(1);
        h.Name("Discos");
        long f = 1;
        for (const auto& fila : textocal::kDatosGrafico) {
            h.Cells(f, 1).Value(Variant(std::string(fila[0])));
            // The heading is text; the shares are numbers.
            if (f == 1)
                h.Cells(f, 2).Value(Variant(std::string(fila[1])));
            else
                h.Cells(f, 2).Value(Variant(*NumeroDeTexto(fila[1], Regional{})));
            ++f;
        }
    });
}

}  // namespace tervoxa::escenarios_texto
