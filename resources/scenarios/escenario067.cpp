// Scenario of item 67: the attendance of a dance school for two months'
// classes; the sheet Septiembre goes to the backup workbook RESPALDO.XLSX
// (auxiliary 302), which holds Julio and Agosto.
#include <vector>

#include "scenarios/escenarios.hpp"

namespace tervoxa::escenarios {

// One month of attendance: the classes and the pupils who came each week.
void AsistenciaDelMes(hoja::Worksheet& h, const char* mes, std::initializer_list<Variant> semana1,
                      std::initializer_list<Variant> semana2) {
    h.Range("A1").Value(Variant("Asistencia a clases - " + std::string(mes)));
    Fila(h, 3, 1, {"Clase", "Semana 1", "Semana 2", "Total"});
    const char* clases[] = {"Salsa", "Danzón", "Tango", "Cumbia"};
    std::vector<Variant> a(semana1), b(semana2);
    for (long i = 0; i < 4; ++i) {
        const std::string fila = std::to_string(4 + i);
        Fila(h, 4 + i, 1, {clases[i], a[static_cast<std::size_t>(i)], b[static_cast<std::size_t>(i)],
                           "=B" + fila + "+C" + fila});
    }
    h.Range("A1").Font().Bold(true);
    h.Range("A3:D3").Font().Bold(true);
}

void Escenario067(hoja::Workbook& libro) {
    hoja::Worksheet& baile = libro.Sheets().Item(1);
    baile.Name("Baile");
    baile.Range("A1").Value(Variant(std::string("Escuela de baile Compás")));
    Fila(baile, 3, 1, {"Clase", "Maestro", "Horario", "Cupo"});
    Fila(baile, 4, 1, {"Salsa", "Ernesto Lira", "Lunes 18:00", 20});
    Fila(baile, 5, 1, {"Danzón", "Amparo Reyes", "Martes 19:00", 16});
    Fila(baile, 6, 1, {"Tango", "Julio Benítez", "Jueves 20:00", 12});
    Fila(baile, 7, 1, {"Cumbia", "Silvia Ortiz", "Sábado 10:00", 24});
    baile.Range("A1").Font().Bold(true);
    baile.Range("A3:D3").Font().Bold(true);
    hoja::Worksheet& septiembre = libro.Sheets().Add(nullptr, &baile);
    septiembre.Name("Septiembre");
    AsistenciaDelMes(septiembre, "Septiembre", {18, 14, 10, 22}, {17, 15, 11, 21});
    baile.Select();
}

}  // namespace tervoxa::escenarios
