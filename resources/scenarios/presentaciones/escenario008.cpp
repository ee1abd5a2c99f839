// Scenario "Estructura KVB": one slide with the company's organisation
// chart, a SmartArt graphic held in the content placeholder. Its drawing
// has nine items: the four connector lines first, then the director's box,
// the three managers' boxes and, last, the assistant's box ("VELMIRA T. C.").
#include "office/slides/diagramas.hpp"
#include "office/slides/numeros.hpp"
#include "scenarios/presentaciones/escenarios.hpp"

namespace tervoxa::escenarios_diapo {

void Escenario008(std::string& bytes) {
    bytes = Presentacion([](diapo::Presentation& p) {
        diapo::Slide s = p.Slides().Add(1, diapo::ppLayoutObject);
        PonTexto(s, diapo::ppPlaceholderTitle, "Estructura KVB");
        // The director on top in dark blue, the managers below, the
        // director's assistant last.
        std::vector<diapo::NodoDeDiagrama> nodos(5);
        nodos[0].texto = "ARMANDO K. B.";
        nodos[0].relleno = "1F497D";
        const char* gerentes[] = {"LUCÍA R. M.", "JORGE P. S.", "ELENA G. V."};
        for (int i = 0; i < 3; ++i) {
            nodos[i + 1].texto = gerentes[i];
            nodos[i + 1].nivel = 2;
        }
        nodos[4].texto = "VELMIRA T. C.";
        nodos[4].nivel = 2;
        nodos[4].asistente = true;
        diapo::ConvertirEnSmartArt(s.Shapes().Placeholders(2), "orgChart1", nodos);
    });
}

}  // namespace tervoxa::escenarios_diapo
