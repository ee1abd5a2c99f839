// Scenario of item 58: the averages of sheet "Calificaciones" (I2:I31), each
// cell with three conditional-format rules to be removed.
#include <pugixml.hpp>

#include "scenarios/escenarios.hpp"

namespace tervoxa::escenarios {

namespace {
// A differential format with a solid fill, added to the style sheet; its index.
long FormatoDiferencial(hoja::Workbook& libro, const char* argb) {
    auto raiz = libro.Paquete().Xml("/xl/styles.xml").document_element();
    auto dxfs = raiz.child("dxfs");
    // The style sheet's schema fixes the order of its children, so a new dxfs must go before
    // whichever of these elements comes first, or at the end if none exists.
    if (!dxfs) {
        pugi::xml_node despues;
        for (const char* n : {"tableStyles", "colors", "extLst"})
            if ((despues = raiz.child(n))) break;
        dxfs = despues ? raiz.insert_child_before("dxfs", despues) : raiz.append_child("dxfs");
    }
    // Indexes are zero-based, so the count before appending is the new entry's index: with two
    // present, it returns 2 and count becomes 3.
    long n = 0;
    for (auto d : dxfs.children("dxf")) {
        (void)d;
        ++n;
    }
    auto relleno = dxfs.append_child("dxf").append_child("fill").append_child("patternFill");
    // In a differential format, a solid fill takes its colour from bgColor, not fgColor.
    relleno.append_child("bgColor").append_attribute("rgb") = argb;
    (dxfs.attribute("count") ? dxfs.attribute("count") : dxfs.append_attribute("count")).set_value(n + 1);
    return n;
}
}  // namespace

void Escenario058(hoja::Workbook& libro) {
    hoja::Worksheet& h = libro.Sheets().Item(1);
    h.Name("Calificaciones");
    Fila(h, 1, 1, {"Matrícula", "Alumno", "Grupo", "Parcial 1", "Parcial 2", "Parcial 3", "Proyecto", "Examen",
                   "Promedio"});
    static const char* const kNombres[] = {"Aguilar", "Benítez", "Cárdenas", "Domínguez", "Escobar", "Figueroa"};
    static const char* const kPila[] = {"Ana", "Luis", "Marta", "Óscar", "Rocío"};
    for (long i = 0; i < 30; ++i) {
        const long fila = 2 + i;
        const std::string f = std::to_string(fila);
        Fila(h, fila, 1,
             {20240 + i, std::string(kPila[i % 5]) + " " + kNombres[i % 6], i < 15 ? "A" : "B",
              5 + (i * 3) % 6, 6 + (i * 5) % 5, 5 + (i * 7) % 6, 6 + (i * 2) % 5, 5 + (i * 4) % 6,
              "=ROUND(AVERAGE(D" + f + ":H" + f + "),1)"});
    }
    h.Range("A1:I1").Font().Bold(true);
    hoja::Range promedios = h.Range("I2:I31");
    // Between includes both ends, so 6 and 8 fall in the middle rule. Row 2 averages 5.4 and meets
    // the first rule; row 3 averages 7.4 and meets the second.
    promedios.FormatConditions().Add(hoja::xlCellValue, hoja::xlLess, "6");
    promedios.FormatConditions().Add(hoja::xlCellValue, hoja::xlBetween, "6", "8");
    promedios.FormatConditions().Add(hoja::xlCellValue, hoja::xlGreater, "8");
    const char* colores[] = {"FFFFC7CE", "FFFFEB9C", "FFC6EFCE"};
    long k = 0;
    // Runs after the rules exist and pairs colours with them by document order, so colores must
    // follow the order of the Add calls. Each rule gets its own new differential format.
    for (auto cf : h.Xml().document_element().children("conditionalFormatting"))
        for (auto regla : cf.children("cfRule"))
            regla.append_attribute("dxfId") = FormatoDiferencial(libro, colores[k++ % 3]);
}

}  // namespace tervoxa::escenarios
