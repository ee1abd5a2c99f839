// Scenario of item 52: a four-page guide, each chapter ending in a page
// break (as the editor writes it: at the end of the chapter's last
// paragraph), with Título 2 sections, and no table of contents; the
// candidate adds one in the 'Sofisticado' format on a fifth page at the end.
#include "scenarios/texto/escenarios.hpp"

namespace tervoxa::escenarios_texto {

namespace {
// The last paragraph of a chapter, then the page break.
std::string Cierre(std::string_view texto) {
    return "<w:p><w:r><w:t>" + std::string(texto) + "</w:t></w:r><w:r><w:br w:type=\"page\"/></w:r></w:p>";
}
}  // namespace

void Escenario052(std::string& bytes) {
    const std::string cuerpo =
        Parrafo("El cultivo del café", "Ttulo1") +
        Parrafo("El café llegó a México a finales del siglo XVIII y hoy se cultiva en doce estados.") +
        Parrafo("Regiones productoras", "Ttulo2") +
        Cierre("Chiapas, Veracruz y Oaxaca concentran la mayor parte de la producción nacional.") +
        Parrafo("La siembra", "Ttulo1") + Parrafo("Los viveros", "Ttulo2") +
        Cierre("Las plántulas pasan de seis a ocho meses en el vivero antes del trasplante.") +
        Parrafo("La cosecha", "Ttulo1") + Parrafo("El corte", "Ttulo2") +
        Cierre("Los frutos se cortan a mano cuando alcanzan su color rojo intenso.") +
        Parrafo("El beneficio", "Ttulo1") + Parrafo("Beneficio húmedo", "Ttulo2") +
        Parrafo("El despulpado, la fermentación y el lavado preparan el grano para el secado.");
    bytes = Documento(cuerpo, [](texto::Document& d) { EstilosBasicos(d); });
}

}  // namespace tervoxa::escenarios_texto
