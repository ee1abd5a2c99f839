// Scenario of item 76: the grades of a group on sheet "Calificaciones", in
// the table "ALUMNOS" (A1:F17, one header row and 16 students) drawn with
// a table style that takes its colours from the workbook's theme; the
// theme keeps the office suite's default colours.
#include "office/sheet/tablas.hpp"
#include "scenarios/escenarios.hpp"

namespace tervoxa::escenarios {

void Escenario076(hoja::Workbook& libro) {
    hoja::Worksheet& h = libro.Sheets().Item(1);
    h.Name("Calificaciones");
    Fila(h, 1, 1, {"No.", "Alumno", "Parcial 1", "Parcial 2", "Parcial 3", "Promedio"});
    const char* alumnos[] = {"Acosta Ruiz Daniela", "Barrera León Tomás",  "Cano Ibarra Sofía",
                             "Delgado Mora Iván",   "Estrada Paz Regina",  "Fuentes Lara Emilio",
                             "García Soto Valeria", "Hernández Gil Mateo", "Ibáñez Ríos Camila",
                             "Juárez Vega Santiago", "Luna Ortiz Fernanda", "Medina Cruz Diego",
                             "Navarro Sáenz Lucía", "Ochoa Ramos Andrés",  "Peña Torres Mariana",
                             "Quiroz Valle Rodrigo"};
    for (long i = 0; i < 16; ++i) {
        const long f = i + 2;
        const double p1 = 6 + static_cast<double>((i * 7) % 5), p2 = 7 + static_cast<double>((i * 3) % 4),
                     p3 = 5 + static_cast<double>((i * 5) % 6);
        Fila(h, f, 1, {static_cast<double>(i + 1), alumnos[i], p1, p2, p3,
                       "=ROUND(AVERAGE(C" + std::to_string(f) + ":E" + std::to_string(f) + "),1)"});
    }
    hoja::ListObject t = h.ListObjects().Add(h.Range("A1:F17"), "ALUMNOS");
    t.TableStyle("TableStyleMedium2");
    t.ShowTableStyleRowStripes(true);
}

}  // namespace tervoxa::escenarios
