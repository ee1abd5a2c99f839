// Scenario of item 87: the objectives of a sales team on A1:N29, with the
// column Estado (G3:G18) to be restricted to a list, and the two states
// written in J3:J4.
#include <string>

#include "scenarios/escenarios.hpp"

namespace tervoxa::escenarios {

void Escenario087(hoja::Workbook& libro) {
    hoja::Worksheet& h = libro.Sheets().Item(1);
    h.Name("Objetivos");
    Fila(h, 1, 1, {"Objetivos de ventas del semestre"});
    Fila(h, 2, 1, {"Clave", "Vendedor", "Zona", "Meta", "Vendido", "Avance", "Estado", Variant(), Variant(),
                   "Estados"});
    const char* vendedores[] = {"Ana Torres",  "Luis Medina", "Rosa Ibarra", "Jaime Olvera",
                                "Carla Núñez", "Pablo Reyes", "Irma Salas",  "Óscar Vidal"};
    const char* zonas[] = {"Norte", "Sur", "Centro", "Occidente"};
    for (long i = 0; i < 16; ++i) {
        const long fila = 3 + i;
        const double meta = 150000 + static_cast<double>((i * 7) % 5) * 25000;
        const double vendido = meta * (0.7 + static_cast<double>((i * 11) % 8) * 0.06);
        Fila(h, fila, 1,
             {"OB-" + std::to_string(101 + i), vendedores[i % 8], zonas[i % 4], meta, vendido,
              "=E" + std::to_string(fila) + "/D" + std::to_string(fila)});
    }
    Fila(h, 3, 10, {"ALCANZADO"});
    Fila(h, 4, 10, {"NO ALCANZADO"});
    h.Range("A2:J2").Font().Bold(true);
    h.Range("F3:F18").NumberFormat("0%");
}

}  // namespace tervoxa::escenarios
