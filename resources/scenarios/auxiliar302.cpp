// Auxiliary workbook 302 (RESPALDO.XLS) of item 67: the dance school's backup
// of the months before, Julio and Agosto.
#include "scenarios/escenarios.hpp"

namespace tervoxa::escenarios {

void AsistenciaDelMes(hoja::Worksheet& h, const char* mes, std::initializer_list<Variant> semana1,
                      std::initializer_list<Variant> semana2);

void Auxiliar302(hoja::Workbook& libro) {
    hoja::Worksheet& julio = libro.Sheets().Item(1);
    julio.Name("Julio");
    AsistenciaDelMes(julio, "Julio", {15, 12, 9, 20}, {16, 12, 8, 19});
    hoja::Worksheet& agosto = libro.Sheets().Add(nullptr, &julio);
    agosto.Name("Agosto");
    AsistenciaDelMes(agosto, "Agosto", {17, 13, 10, 21}, {16, 14, 9, 23});
    julio.Select();
}

}  // namespace tervoxa::escenarios
