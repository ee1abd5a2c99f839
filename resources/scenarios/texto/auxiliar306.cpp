// Auxiliary presentation 306 (Júpiter-El coloso.pps) of item 64: a new
// presentation of the presentation model with one title slide, stored as a
// slide show, that the candidate inserts as an icon.
#include "scenarios/texto/escenarios.hpp"

#include "office/slides/en_blanco.hpp"
#include "office/slides/modelo.hpp"

namespace tervoxa::escenarios_texto {

void Auxiliar306(std::string& bytes) {
    diapo::Presentation p("Júpiter-El coloso.pps", diapo::PresentacionEnBlanco());
    diapo::Slide s = p.Slides().Add(1, diapo::ppLayoutTitle);
    s.Shapes().Placeholders(1).TextFrame().TextRange().Text("Júpiter: el coloso del sistema solar");
    p.Paquete().PonerTipoDeContenido(p.PartePrincipal(),
                                     "application/vnd.openxmlformats-officedocument.presentationml.slideshow.main+xml");
    bytes = p.Paquete().AMemoria();
}

}  // namespace tervoxa::escenarios_texto
