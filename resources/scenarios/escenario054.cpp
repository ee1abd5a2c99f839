// Scenario of item 54: the visits of the sales staff to their customers, to
// be saved as a macro-enabled workbook in a folder of its own.
#include "scenarios/escenarios.hpp"

namespace tervoxa::escenarios {

void Escenario054(hoja::Workbook& libro) {
    hoja::Worksheet& h = libro.Sheets().Item(1);
    h.Name("Visitas");
    h.Range("A1").Value(Variant(std::string("Registro de visitas a clientes")));
    Fila(h, 3, 1, {"Fecha", "Vendedor", "Cliente", "Ciudad", "Pedido"});
    Fila(h, 4, 1, {"03/02/2025", "Irma Solano", "Ferretería El Clavo", "Puebla", 12850});
    Fila(h, 5, 1, {"04/02/2025", "Óscar Vidal", "Papelería Lupita", "Tlaxcala", 4320});
    Fila(h, 6, 1, {"05/02/2025", "Irma Solano", "Abarrotes Don Beto", "Puebla", 7610});
    Fila(h, 7, 1, {"06/02/2025", "Ramón Esquivel", "Farmacia Santa Fe", "Cholula", 9975});
    Fila(h, 8, 1, {"07/02/2025", "Óscar Vidal", "Tlapalería Juárez", "Atlixco", 5480});
    Fila(h, 9, 1, {"10/02/2025", "Ramón Esquivel", "Mercería La Aguja", "Puebla", 2140});
    h.Range("A1").Font().Bold(true);
    h.Range("A3:E3").Font().Bold(true);
    h.Range("E4:E9").NumberFormat("#,##0.00");
}

}  // namespace tervoxa::escenarios
