/*
 * Checks the grading of item 24, which has two parts: fitting the document on one page in print
 * preview, and setting the zoom. Vista puts the page count, the preview flag and the zoom in
 * place, and each case expects one diagnosis per part.
 */
#include "text/prueba_texto.hpp"

namespace {

using namespace prueba_texto;

// The candidate's preview as the editor reports it: `paginas` laid out,
// the print preview shown or not, the zoom.
std::function<void(BancoTexto&)> Vista(long paginas, bool preliminar, long zoom) {
    return [=](BancoTexto& b) {
        PonPaginas(b, paginas);
        b.App().ActiveWindow().PrintPreview = preliminar;
        b.App().ActiveWindow().View.Zoom.Percentage = zoom;
    };
}

const std::string kNoSeEvalua = "Al haber un error en el inciso anterior, este inciso no se evalúa.";

class Item024 : public ::testing::TestWithParam<Caso> {};
TEST_P(Item024, Califica) { Comprueba(24, GetParam()); }

// The second part depends on the first. Vista(1, true, 75) earns 1 point and a zoom message, while
// Vista(1, false, 88) earns 0 even though 88 is the right zoom, and its second text is
// kNoSeEvalua.
INSTANTIATE_TEST_SUITE_P(
    Casos, Item024,
    CasosDe(24, {
        Caso{"intacto", Vista(2, false, 100), 0,
             {std::string(textocal::kNoResuelto), std::string(textocal::kNoResuelto)}},
        Caso{"correcta", Vista(1, true, 88), 2, {"", ""}},
        Caso{"otro_zoom", Vista(1, true, 75), 1, {"", "El valor del Zoom (75%) no es el solicitado."}},
        Caso{"una_pagina_sin_vista_preliminar", Vista(1, false, 88), 0,
             {"No dejó el documento en la vista preliminar.", kNoSeEvalua}},
        Caso{"vista_preliminar_en_dos_paginas", Vista(2, true, 88), 0,
             {"No redujo el documento para que ocupe sólo una página.", kNoSeEvalua}},
        Caso{"solo_zoom_en_dos_paginas", Vista(2, false, 88), 0,
             {"No redujo el documento para que ocupe sólo una página.", kNoSeEvalua}}}),
    NombreCaso);

}  // namespace
