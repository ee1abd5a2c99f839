// Item 41: the page set-up: margins of 2 cm and 1.5 cm (56.7 and 42.55
// points, either on any side), landscape orientation and mirror margins.
// Margins are compared as the word processor reports them, in single
// precision. The first setting that fails is the diagnosis.
#include "text/calificador.hpp"

namespace tervoxa::textocal::items {

namespace {
bool Es(double valor, double esperado) { return static_cast<float>(valor) == static_cast<float>(esperado); }
bool Es2o15(double valor) { return Es(valor, 56.7) || Es(valor, 42.55); }
}  // namespace

void Reactivo041(Corrida& c) {
    const texto::PageSetup pagina = c.ActiveDocument().PageSetup();
    const double arriba = pagina.TopMargin(), abajo = pagina.BottomMargin();
    const double izquierda = pagina.LeftMargin(), derecha = pagina.RightMargin();
    const long orientacion = pagina.Orientation();
    const long simetricos = pagina.MirrorMargins();
    if (Es(arriba, 70.85) && Es(abajo, 70.85) && Es(izquierda, 85.05) && Es(derecha, 85.05) &&
        orientacion == texto::wdOrientPortrait && simetricos == 0) {
        c.Falla(1, kNoResuelto);
    } else if (!Es2o15(arriba)) {
        c.Falla(1, "El márgen superior no es correcto. Se suspendió la revisión. ");
    } else if (!Es2o15(abajo)) {
        c.Falla(1, "El márgen inferior no es correcto. Se suspendió la revisión. ");
    } else if (!Es2o15(izquierda)) {
        c.Falla(1, "El márgen izquierdo ó interior no es correcto. Se suspendió la revisión. ");
    } else if (!Es2o15(derecha)) {
        c.Falla(1, "El márgen derecho ó exterior no es correcto. Se suspendió la revisión. ");
    } else if (orientacion != texto::wdOrientLandscape) {
        c.Falla(1, "No estableció la orientación horizontal. Se suspendió la revisión. ");
    } else if (simetricos != -1) {
        c.Falla(1, "No estableció la opción Márgenes simétricos. Se suspendió la revisión. ");
    } else {
        c.Acierto(1);
    }
}

}  // namespace tervoxa::textocal::items
