// Scenario of item 18: a civil registry report whose paragraph "Con objeto
// de preservar ..." (bookmark "Parrafo" over its text) stands apart, after a
// blank paragraph, at the end of its section; the candidate moves it to
// right below the subtitle ACTOS REGISTRADOS.
#include "scenarios/texto/escenarios.hpp"

namespace tervoxa::escenarios_texto {

void Escenario018(std::string& bytes) {
    const std::string cuerpo =
        Parrafo("Registro Civil de San Mateo", "Ttulo1") +
        Parrafo("El Registro Civil da fe de los hechos y actos que determinan el estado civil de las personas que "
                "viven en el municipio.") +
        Parrafo("ACTOS REGISTRADOS", "Ttulo2") +
        Parrafo("Durante el año se inscribieron 1,284 nacimientos, 412 matrimonios, 97 divorcios y 365 "
                "defunciones, cifras muy cercanas a las del año anterior.") +
        Parrafo("Las oficinas de la cabecera municipal atendieron tres de cada cuatro trámites; el resto se "
                "realizó en las dos oficinas auxiliares.") +
        Parrafo("") +
        "<w:p><w:bookmarkStart w:id=\"0\" w:name=\"Parrafo\"/><w:r><w:t xml:space=\"preserve\">Con objeto de "
        "preservar la memoria documental de la población, cada acta se asienta por duplicado y una de las copias se "
        "envía al archivo estatal al cierre de cada mes.</w:t></w:r><w:bookmarkEnd w:id=\"0\"/></w:p>" +
        Parrafo("SERVICIOS", "Ttulo2") +
        Parrafo("Además de los registros, las oficinas expiden copias certificadas de las actas, constancias de "
                "inexistencia y anotaciones marginales.");
    bytes = Documento(cuerpo, [](texto::Document& d) { EstilosBasicos(d); });
}

}  // namespace tervoxa::escenarios_texto
