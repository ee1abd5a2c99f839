// Scenario of item 45: a service contract the candidate saves as a document
// template, CONTRATO, in Mis Documentos.
#include "scenarios/texto/escenarios.hpp"

namespace tervoxa::escenarios_texto {

// Assembles the contract's body as one string of paragraph markup and hands it to Documento; the
// result replaces whatever `bytes` held, which is never read.
void Escenario045(std::string& bytes) {
    // Concatenation order is the reading order: title, parties, the clauses heading, then the
    // three clauses. The two headings pass a style name as second argument, while the body
    // paragraphs leave it out.
    const std::string cuerpo =
        Parrafo("Contrato de prestación de servicios", "Ttulo1") +
        Parrafo("Contrato que celebran, por una parte, el cliente y, por la otra, el prestador de servicios, al "
                "tenor de las siguientes declaraciones y cláusulas.") +
        Parrafo("CLÁUSULAS", "Ttulo2") +
        Parrafo("PRIMERA. El prestador se obliga a dar mantenimiento preventivo a los equipos de cómputo del "
                "cliente una vez al mes.") +
        Parrafo("SEGUNDA. El cliente pagará por los servicios la cantidad convenida dentro de los primeros cinco "
                "días de cada mes.") +
        Parrafo("TERCERA. El presente contrato tendrá una vigencia de un año a partir de la fecha de su firma.");
    // The callback captures nothing and only applies the basic styles, so the text depends on
    // `cuerpo` alone.
    bytes = Documento(cuerpo, [](texto::Document& d) { EstilosBasicos(d); });
}

}  // namespace tervoxa::escenarios_texto
