// Scenario of item 68: the September staff summary, formatted on sheet
// "Empleados" (B1:G6) and copied without formats onto "Respaldo Septiembre",
// which is to take the same formats. The hidden sheets SR and CORR hold the
// block as delivered and as it must look.
#include "scenarios/escenarios.hpp"

namespace tervoxa::escenarios {

namespace {
void Datos(hoja::Worksheet& h) {
    Fila(h, 1, 2, {"Departamento", "Empleados", "Altas", "Bajas", "Horas extra", "Nómina"});
    Fila(h, 2, 2, {"Ventas", 18, 2, 1, 46, 412500});
    Fila(h, 3, 2, {"Compras", 7, 0, 1, 12, 168300});
    Fila(h, 4, 2, {"Sistemas", 11, 1, 0, 35, 298750});
    Fila(h, 5, 2, {"Contabilidad", 9, 1, 1, 8, 201400});
    Fila(h, 6, 2, {"Almacén", 14, 3, 2, 61, 226900});
}

void Formatos(hoja::Worksheet& h) {
    hoja::Range titulos = h.Range("B1:G1");
    titulos.Font().Bold(true);
    titulos.Font().Color(hoja::Rgb(255, 255, 255));
    titulos.Interior().Color(hoja::Rgb(31, 78, 121));
    h.Range("B2:B6").Font().Italic(true);
    h.Range("C2:G6").Interior().Color(hoja::Rgb(221, 235, 247));
    h.Range("G2:G6").Font().Color(hoja::Rgb(0, 97, 0));
    for (long borde : {hoja::xlEdgeLeft, hoja::xlEdgeTop, hoja::xlEdgeBottom, hoja::xlEdgeRight})
        h.Range("B1:G6").Borders().Item(borde).LineStyle(hoja::xlContinuous);
}
}  // namespace

void Escenario068(hoja::Workbook& libro) {
    hoja::Worksheet& empleados = libro.Sheets().Item(1);
    empleados.Name("Empleados");
    Datos(empleados);
    Formatos(empleados);
    hoja::Worksheet& respaldo = libro.Sheets().Add(nullptr, &empleados);
    respaldo.Name("Respaldo Septiembre");
    Datos(respaldo);
    hoja::Worksheet& corr = libro.Sheets().Add(nullptr, &respaldo);
    corr.Name("CORR");
    Datos(corr);
    Formatos(corr);
    hoja::Worksheet& sr = libro.Sheets().Add(nullptr, &corr);
    sr.Name("SR");
    Datos(sr);
    corr.Visible(false);
    sr.Visible(false);
    empleados.Activate();
}

}  // namespace tervoxa::escenarios
