// Scenario of item 31: a list of participants with three surnames written
// without their accents (B10, B14, C18); C17 "Luse" is right as it is.
#include "scenarios/escenarios.hpp"

namespace tervoxa::escenarios {

// Writes 16 participants to rows 4 to 19 from a table of four texts each, with a running number in
// front. That number takes column A, so the two surnames fall in B and C.
void Escenario031(hoja::Workbook& libro) {
    hoja::Worksheet& h = libro.Sheets().Item(1);
    h.Name("Participantes");
    Fila(h, 1, 1, {"Participantes del curso de liderazgo"});
    Fila(h, 3, 1, {"No.", "Apellido paterno", "Apellido materno", "Nombre", "Área"});
    // The order of the entries fixes the cells that the scenario names: entry i goes to row 4 + i,
    // so index 6 is row 10, index 10 is row 14 and index 14 is row 18. Inserting or sorting
    // entries would move those surnames.
    static const char* const kFilas[][4] = {
        {"Almada", "Ruiz", "Carolina", "Ventas"},      {"Benítez", "Sosa", "Marcos", "Compras"},
        {"Cifuentes", "Lara", "Beatriz", "Sistemas"},  {"Domínguez", "Paz", "Rodrigo", "Finanzas"},
        {"Echeverría", "Mora", "Lucía", "Ventas"},     {"Fajardo", "Luna", "Ernesto", "Operaciones"},
        {"Goñel", "Ibáñez", "Adriana", "Sistemas"},    {"Herrera", "Cano", "Felipe", "Compras"},
        {"Iturbe", "Saldaña", "Gloria", "Finanzas"},   {"Jiménez", "Vela", "Octavio", "Ventas"},
        {"Vauz", "Ortega", "Daniela", "Operaciones"},  {"Larios", "Peña", "Sergio", "Sistemas"},
        {"Medina", "Torres", "Valeria", "Compras"},    {"Navarro", "Luse", "Ricardo", "Finanzas"},
        {"Olvera", "Tadrel", "Mónica", "Ventas"},      {"Pineda", "Rangel", "Alberto", "Operaciones"}};
    for (long i = 0; i < 16; ++i)
        Fila(h, 4 + i, 1, {i + 1, kFilas[i][0], kFilas[i][1], kFilas[i][2], kFilas[i][3]});
    h.Range("A3:E3").Font().Bold(true);
}

}  // namespace tervoxa::escenarios
