// Scenario of item 50: a letter to the school's customers, dated by a DATE
// field (the document's first field) and opened with "Estimado Sr. o Sra.:",
// which the candidate replaces by the greeting line of a mail merge with the
// sheet "Directorio Telefónico" of Clientes.xls (written beside it by the
// preparation).
#include "scenarios/texto/escenarios.hpp"

namespace tervoxa::escenarios_texto {

void Escenario050(std::string& bytes) {
    const std::string cuerpo =
        "<w:p><w:pPr><w:jc w:val=\"right\"/></w:pPr><w:r><w:t xml:space=\"preserve\">Puebla, Pue., a </w:t></w:r>"
        "<w:fldSimple w:instr=\" DATE \\@ &quot;d' de 'MMMM' de 'yyyy&quot; \"><w:r><w:t>15 de enero de "
        "2024</w:t></w:r></w:fldSimple></w:p>" +
        Parrafo("Estimado Sr. o Sra.:") +
        Parrafo("Nos da gusto invitarle a los nuevos cursos de computación que Bits, Bytes and Chips abre este "
                "mes en todas sus sucursales.") +
        Parrafo("Como cliente frecuente, usted tiene un descuento del 15 por ciento en la inscripción.") +
        Parrafo("Atentamente,") + Parrafo("La Dirección");
    bytes = Documento(cuerpo, [](texto::Document& d) { EstilosBasicos(d); });
}

}  // namespace tervoxa::escenarios_texto
