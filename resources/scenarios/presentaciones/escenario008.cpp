// Scenario "Estructura KVB": one slide with the company's organisation
// chart, a SmartArt graphic held in the content placeholder. Its drawing
// has nine items: the four connector lines first, then the director's box,
// the three managers' boxes and, last, the assistant's box ("VELMIRA T. C.").
#include "office/slides/numeros.hpp"
#include "scenarios/presentaciones/escenarios.hpp"

namespace tervoxa::escenarios_diapo {

void Escenario008(std::string& bytes) {
    bytes = Presentacion([](diapo::Presentation& p) {
        diapo::Slide s = p.Slides().Add(1, diapo::ppLayoutObject);
        PonTexto(s, diapo::ppPlaceholderTitle, "Estructura KVB");
        // The chart, in points relative to the graphic: the director on top,
        // the assistant to its lower right, the managers in a row below.
        constexpr double kCentro = 310, kBaseDirector = 60, kFilaGerentes = 240, kAncho = 130;
        const double gerentes[] = {40, 245, 450};
        const std::string azul = "1F497D", verde = "4F81BD";
        std::vector<FormaDeDiagrama> formas = {
            {true, "", kCentro, kBaseDirector, 80, 55},
        };
        for (double x : gerentes)
            formas.push_back({true, "", kCentro, kBaseDirector, x + kAncho / 2 - kCentro, kFilaGerentes - kBaseDirector});
        const int director = static_cast<int>(formas.size());
        formas.push_back({false, "ARMANDO K. B.", kCentro - kAncho / 2, 0, kAncho, kBaseDirector, azul});
        const char* nombres[] = {"LUCÍA R. M.", "JORGE P. S.", "ELENA G. V."};
        for (int i = 0; i < 3; ++i)
            formas.push_back({false, nombres[i], gerentes[i], kFilaGerentes, kAncho, 60, verde, director});
        formas.push_back({false, "VELMIRA T. C.", kCentro + 80, 90, 120, 50, verde, director});
        AgregaSmartArt(p, s, "orgChart1", formas, 50, 130, 620, 320, 1);
    });
}

}  // namespace tervoxa::escenarios_diapo
