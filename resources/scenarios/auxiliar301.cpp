// Auxiliary workbook of item 66 (EJRES66): the reference sheets SR (the list
// as delivered) and CORR (the list sorted by seller), its only sheets.
#include "scenarios/vendedores_066.hpp"

namespace tervoxa::escenarios {

void Auxiliar301(hoja::Workbook& libro) {
    hoja::Worksheet& sr = libro.Sheets().Item(1);
    sr.Name("SR");
    vendedores066::Escribe(sr, false);
    hoja::Worksheet& corr = libro.Sheets().Add(nullptr, &sr);
    corr.Name("CORR");
    vendedores066::Escribe(corr, true);
    sr.Activate();
}

}  // namespace tervoxa::escenarios
