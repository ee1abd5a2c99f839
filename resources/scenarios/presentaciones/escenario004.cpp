// Scenario "Oficentro": a training centre in five slides (the title slide
// "Ofi-Centro", then "Enseñanza", "Revisiones", "Mejora del Rendimiento" and
// "Contratación"). The last one shows the word VACANTES in a box of its
// own format (Showcard Gothic 60, bold, colour 66FFFF) in the middle of the
// slide, for the candidate to copy onto the first slide.
#include "office/slides/numeros.hpp"
#include "scenarios/presentaciones/escenarios.hpp"

namespace tervoxa::escenarios_diapo {

namespace {
constexpr long kSubtitulo = 4;  // the subtitle placeholder's number
}  // namespace

void Escenario004(std::string& bytes) {
    bytes = Presentacion([](diapo::Presentation& p) {
        diapo::Slide s1 = p.Slides().Add(1, diapo::ppLayoutTitle);
        PonTexto(s1, diapo::ppPlaceholderTitle, "Ofi-Centro");
        PonTexto(s1, kSubtitulo, "Centro de capacitación empresarial");
        DiapositivaConLista(p, 2, "Enseñanza", "Cursos de computación\rTalleres de liderazgo\rDiplomados en línea");
        DiapositivaConLista(p, 3, "Revisiones",
                            "Evaluación trimestral del desempeño\rRetroalimentación del supervisor");
        DiapositivaConLista(p, 4, "Mejora del Rendimiento",
                            "Metas medibles\rCapacitación continua\rReconocimiento a los logros");
        diapo::Slide s5 = p.Slides().Add(5, diapo::ppLayoutTitleOnly);
        PonTexto(s5, diapo::ppPlaceholderTitle, "Contratación");
        diapo::Shape vacantes = Rotulo(s5, 162, 180, 396, 84, "VACANTES");
        diapo::Font f = vacantes.TextFrame().TextRange().Font();
        f.Name("Showcard Gothic");
        f.Size(60);
        f.Bold(diapo::msoTrue);
        f.Color().RGB(0x66 + 0xFF * 256 + 0xFF * 65536);
        Rotulo(s5, 162, 320, 396, 90, "Instructor de cómputo\rAuxiliar administrativo\rRecepcionista");
    });
}

}  // namespace tervoxa::escenarios_diapo
