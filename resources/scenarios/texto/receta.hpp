#pragma once
// The guacamole recipe of the compare-and-combine item: the draft the
// candidate starts from and the reviewed copy (Revisado.docx). Every
// paragraph fits on one line, so the lines the grader reads are paragraphs:
// the reviewed copy has its title centred at 12 pt on line 1, "2 huevos" at
// 12 pt on line 12 and its five steps (lines 17 to 21) spaced exactly 18 pt;
// the draft differs on each of those lines.
#include <string>

#include "scenarios/texto/escenarios.hpp"

namespace tervoxa::escenarios_texto {

inline std::string CuerpoDeReceta(bool revisada) {
    // A paragraph with its own properties and its text at 12 pt.
    const auto linea = [](const std::string& texto, const std::string& ppr) {
        return "<w:p><w:pPr>" + ppr + "</w:pPr><w:r><w:rPr><w:sz w:val=\"24\"/></w:rPr><w:t xml:space=\"preserve\">" +
               texto + "</w:t></w:r></w:p>";
    };
    const std::string paso = revisada ? "<w:spacing w:line=\"360\" w:lineRule=\"exact\"/>" : "";
    std::string cuerpo = revisada ? linea("Guacamole", "<w:jc w:val=\"center\"/>") : linea("Guacamole", "");
    for (const char* texto : {"Porciones: 4", "Ingredientes", "3 aguacates maduros", "1 jitomate picado",
                              "1/2 cebolla blanca picada", "1 chile serrano sin semillas",
                              "2 cucharadas de cilantro picado", "El jugo de 1 limón", "Sal al gusto",
                              "Para acompañar"})
        cuerpo += linea(texto, "");
    cuerpo += linea(revisada ? "2 huevos cocidos y picados" : "3 huevos cocidos y picados", "");
    for (const char* texto : {"Totopos de maíz", "Preparación", "Siga estos pasos en orden.", "Pasos"})
        cuerpo += linea(texto, "");
    for (const char* texto : {"Parta los aguacates y retire el hueso.", "Machaque la pulpa con un tenedor.",
                              "Agregue el jitomate, la cebolla y el chile.", "Añada el cilantro, el limón y la sal.",
                              "Sirva con los huevos y los totopos."})
        cuerpo += linea(texto, paso);
    return cuerpo;
}

}  // namespace tervoxa::escenarios_texto
