// Item 6: the picture "Picture 2" of the active sheet resized to 3 cm by
// 3 cm (85 points a side).
#include <cmath>

#include "sheet/calificador.hpp"

namespace tervoxa::hojacal::items {

namespace {
constexpr double kMinimo = 82.5, kMaximo = 86.5;
// The scenario's own size. Editors that keep sizes in hundredths of a
// millimetre write it back a fraction of a point off, so it is compared in
// whole pixels (0.75 point).
constexpr double kAnchoOriginal = 42, kAltoOriginal = 61.5;
bool MismoTamano(double a, double b) { return std::lround(a / 0.75) == std::lround(b / 0.75); }
// A side is wrong unless strictly inside the range; one at a bound gets its
// sentence too, so a picture that is not right never reads as done.
bool Fuera(double v) { return v <= kMinimo || v >= kMaximo; }
}  // namespace

void Reactivo006(Corrida& c) {
    hoja::Application& app = c.App();
    app.ActiveSheet().Shapes().Item("Picture 2").Select();
    const std::optional<hoja::Shape> seleccion = app.FormaSeleccionada();
    if (!seleccion) throw ErrorDeEjecucion(err::ObjetoNoEstablecido, "Variable de objeto no establecida", "Selection");
    const double H = seleccion->Height();
    const double W = seleccion->Width();
    if (!Fuera(H) && !Fuera(W)) {
        // Both sizes right: the item counts a point for each.
        c.Acierto(1);
        c.Acierto(2);
        return;
    }
    if (MismoTamano(W, kAnchoOriginal) && MismoTamano(H, kAltoOriginal)) {
        c.Falla(1, kNoResuelto);
        c.Falla(2, kNoResuelto);
        return;
    }
    if (Fuera(H)) c.Falla(1, "No estableció el alto de la imagen a 3 cm. ");
    if (Fuera(W)) c.AgregaFalla(1, "No estableció el ancho de la imagen a 3 cm. ");
}

}  // namespace tervoxa::hojacal::items
