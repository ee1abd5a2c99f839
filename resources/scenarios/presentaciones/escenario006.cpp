// Scenario "Sismos": a seismic report of five slides (a title slide, then
// title-and-content and title-only slides), each text one line.
#include "office/slides/numeros.hpp"
#include "scenarios/presentaciones/escenarios.hpp"

namespace tervoxa::escenarios_diapo {

namespace {
constexpr long kSubtitulo = 4;  // the subtitle placeholder's number
}  // namespace

void Escenario006(std::string& bytes) {
    bytes = Presentacion([](diapo::Presentation& p) {
        diapo::Slide s1 = p.Slides().Add(1, diapo::ppLayoutTitle);
        PonTexto(s1, diapo::ppPlaceholderTitle, "Sismos");
        PonTexto(s1, kSubtitulo, "Centro de monitoreo sísmico");
        diapo::Slide s2 = p.Slides().Add(2, diapo::ppLayoutObject);
        PonTexto(s2, diapo::ppPlaceholderTitle, "REPORTE SISMOLÓGICO");
        PonTexto(s2, diapo::ppPlaceholderObject, "Magnitud\rProfundidad\rEpicentro");
        diapo::Slide s3 = p.Slides().Add(3, diapo::ppLayoutTitleOnly);
        PonTexto(s3, diapo::ppPlaceholderTitle, "ÚLTIMOS SISMOS");
        diapo::Slide s4 = p.Slides().Add(4, diapo::ppLayoutObject);
        PonTexto(s4, diapo::ppPlaceholderTitle, "Sismos más importantes");
        PonTexto(s4, diapo::ppPlaceholderObject, "Chile 1960\rAlaska 1964\rSumatra 2004");
        diapo::Slide s5 = p.Slides().Add(5, diapo::ppLayoutObject);
        PonTexto(s5, diapo::ppPlaceholderTitle, "Recomendaciones");
        PonTexto(s5, diapo::ppPlaceholderObject, "Ubique las zonas de seguridad\rTenga a la mano un botiquín");
    });
}

}  // namespace tervoxa::escenarios_diapo
