// Auxiliary workbook 304 (Clientes.xls) of item 50: the customers' phone
// directory the letter is merged with, through the spreadsheet model.
#include "scenarios/texto/escenarios.hpp"

#include "office/sheet/modelo.hpp"

namespace tervoxa::escenarios_texto {

void Auxiliar304(std::string& bytes) {
    bytes = Libro([](hoja::Workbook& l) {
        hoja::Worksheet& h = l.Sheets().Item(1);
        h.Name("Directorio Telefónico");
        const char* filas[][4] = {{"Nombre", "Apellido", "Teléfono", "Ciudad"},
                                  {"Ana", "Robles", "555-0101", "Puebla"},
                                  {"Luis", "Carmona", "555-0102", "Querétaro"},
                                  {"Marta", "Ibarra", "555-0103", "Morelia"}};
        for (long f = 0; f < 4; ++f)
            for (long c = 0; c < 4; ++c) h.Cells(f + 1, c + 1).Value(Variant(std::string(filas[f][c])));
    });
}

}  // namespace tervoxa::escenarios_texto
