// Scenario of item 52: a four-page guide, each chapter heading (Título 1)
// starting a page, with Título 2 sections, and no table of contents; the
// candidate adds one in the 'Sofisticado' format on a fifth page at the end.
#include "scenarios/texto/escenarios.hpp"

namespace tervoxa::escenarios_texto {

namespace {
std::string Capitulo(std::string_view titulo) {
    return "<w:p><w:pPr><w:pStyle w:val=\"Ttulo1\"/><w:pageBreakBefore/></w:pPr><w:r><w:t>" +
           std::string(titulo) + "</w:t></w:r></w:p>";
}
}  // namespace

void Escenario052(std::string& bytes) {
    const std::string cuerpo =
        Parrafo("El cultivo del café", "Ttulo1") +
        Parrafo("El café llegó a México a finales del siglo XVIII y hoy se cultiva en doce estados.") +
        Parrafo("Regiones productoras", "Ttulo2") +
        Parrafo("Chiapas, Veracruz y Oaxaca concentran la mayor parte de la producción nacional.") +
        Capitulo("La siembra") + Parrafo("Los viveros", "Ttulo2") +
        Parrafo("Las plántulas pasan de seis a ocho meses en el vivero antes del trasplante.") +
        Capitulo("La cosecha") + Parrafo("El corte", "Ttulo2") +
        Parrafo("Los frutos se cortan a mano cuando alcanzan su color rojo intenso.") +
        Capitulo("El beneficio") + Parrafo("Beneficio húmedo", "Ttulo2") +
        Parrafo("El despulpado, la fermentación y el lavado preparan el grano para el secado.");
    bytes = Documento(cuerpo, [](texto::Document& d) { EstilosBasicos(d); });
}

}  // namespace tervoxa::escenarios_texto
