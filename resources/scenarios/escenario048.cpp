// Scenario of item 48: a query block (employee number in B6, name in B8)
// beside the employee table D3:F20; number 1047 belongs to
// "ANSELMO  TREBOLAR T." (two blanks after the first word, as captured).
#include "scenarios/escenarios.hpp"

namespace tervoxa::escenarios {

void Escenario048(hoja::Workbook& libro) {
    hoja::Worksheet& h = libro.Sheets().Item(1);
    h.Name("Consulta");
    h.Range("A2").Value(Variant(std::string("Consulta de empleados")));
    h.Range("A6").Value(Variant(std::string("Número:")));
    h.Range("B6").Value(Variant(1047.0));
    h.Range("A8").Value(Variant(std::string("Nombre:")));
    Fila(h, 3, 4, {"Número", "Nombre", "Puesto"});
    struct F {
        double numero;
        const char* nombre;
        const char* puesto;
    };
    const F filas[] = {
        {1031, "ADRIANA  CASTAÑO M.", "Analista"},   {1033, "BENITO  ALDAMA R.", "Asistente"},
        {1035, "CLAUDIA  FERRER L.", "Gerente"},     {1036, "DAVID  GALINDO S.", "Supervisor"},
        {1038, "ESTELA  MURGUÍA P.", "Analista"},    {1040, "FELIPE  NORIEGA A.", "Asistente"},
        {1041, "GRACIELA  OLMOS V.", "Analista"},    {1043, "HUMBERTO  PRADO C.", "Supervisor"},
        {1045, "INÉS  QUIROGA D.", "Asistente"},     {1047, "ANSELMO  TREBOLAR T.", "Gerente"},
        {1048, "JIMENA  RENTERÍA B.", "Analista"},   {1050, "KEVIN  SOTELO F.", "Asistente"},
        {1052, "LORENA  TAPIA G.", "Supervisor"},    {1053, "MANUEL  UGALDE H.", "Analista"},
        {1055, "NORMA  VILLEGAS J.", "Asistente"},   {1057, "OSCAR  YÁÑEZ K.", "Gerente"},
        {1058, "PAULINA  ZÚÑIGA N.", "Analista"},
    };
    long f = 4;
    for (const F& e : filas) Fila(h, f++, 4, {e.numero, e.nombre, e.puesto});
    h.Range("A6:A8").Font().Bold(true);
    h.Range("D3:F3").Font().Bold(true);
}

}  // namespace tervoxa::escenarios
