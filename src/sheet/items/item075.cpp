// Item 75: a cross bevel on top of the only picture of the active sheet,
// and no bevel below it.
#include "office/sheet/formas.hpp"
#include "sheet/calificador.hpp"
#include "sheet/soporte.hpp"

namespace tervoxa::hojacal::items {

// Counts the shapes of the active sheet first and goes on only with exactly one, so that shape 1
// is certain to be the one read. Its top and bottom bevel types then decide together: none on both
// sides is the untouched state, cross above with none below earns the point, and any other pair is
// told apart side by side.
void Reactivo075(Corrida& c) {
    hoja::Shapes formas = c.ActiveSheet().Shapes();
    const long n = formas.Count();
    if (n == 0) {
        c.Falla(1, "No existe ninguna imagen en el libro de trabajo actual, por lo tanto este ejercicio no se evalúa.");
        return;
    }
    if (n != 1) {
        c.Falla(1, "Existen " + std::to_string(n) +
                   " imagenes en el libro de trabajo actual, por lo tanto este ejercicio no se evalúa.");
        return;
    }
    hoja::ThreeDFormat tresD = formas.Item(1).ThreeD();
    const long arriba = tresD.BevelTopType();
    const long abajo = tresD.BevelBottomType();
    if (arriba == hoja::msoBevelNone && abajo == hoja::msoBevelNone) {
        c.Falla(1, kNoResuelto);
        return;
    }
    if (arriba == hoja::msoBevelCross && abajo == hoja::msoBevelNone) {
        c.Acierto(1);
        return;
    }
    // The right pair has already returned, so at least one side is wrong here. With no bevel above
    // and a cross below, both tests hold and both messages are given.
    if (arriba != hoja::msoBevelCross)
        c.Falla(1, "El tipo de efecto 3D (" + Efecto3D(static_cast<std::int16_t>(arriba)) +
                   ") que aplicó a la parte superior de la imagen no corresponde con el solicitado denominado "
                   "CRUZ. ");
    if (abajo != hoja::msoBevelNone)
        c.AgregaFalla(1, "Aplicó el efecto 3D (" + Efecto3D(static_cast<std::int16_t>(abajo)) +
                         ") a la parte inferior de la imagen y no debería tener ninguno. ");
}

}  // namespace tervoxa::hojacal::items
