// Item 83: the only picture of the active sheet, "Picture 2", brought back
// to its original size (about 86.5 x 144.5 points; the scenario has it at
// 42 x 33).
#include <cmath>

#include "office/sheet/formas.hpp"
#include "sheet/calificador.hpp"

namespace tervoxa::hojacal::items {

namespace {
// The scenario's own size still counts as untouched after an editor that
// keeps sizes in hundredths of a millimetre saved it (42 x 33 points come
// back as 41.98 x 32.97).
constexpr double kRedondeo = 0.05;
}  // namespace

void Reactivo083(Corrida& c) {
    hoja::Application& app = c.App();
    hoja::Shapes formas = c.ActiveSheet().Shapes();
    const long n = formas.Count();
    if (n == 0) {
        c.Falla(1, "No hay imagenes en la hoja de calculo, por lo que el ejercicio no se puede evaluar. ");
        return;
    }
    if (n > 1) {
        c.Falla(1, "Hay (" + std::to_string(n) +
                   ") imágenes en la hoja de calculo, deberia existir solo una, por lo tanto, el ejercicio no "
                   "se puede evaluar. ");
        return;
    }
    try {
        formas.Item("Picture 2").Select();
    } catch (const ErrorDeEjecucion&) {
        c.Falla(1, "La imagen original fué eliminada por lo tanto el ejeccicio no se puede evaluar. ");
        return;
    }
    auto seleccion = app.FormaSeleccionada();
    if (!seleccion) throw ErrorDeEjecucion(err::ObjetoNoEstablecido, "No hay una forma seleccionada.", "ShapeRange");
    const double alto = seleccion->Height();
    const double ancho = seleccion->Width();
    if (alto > 144 && alto < 145 && ancho > 86 && ancho < 87) {
        c.Acierto(1);
    } else if (std::fabs(alto - 33) < kRedondeo && std::fabs(ancho - 42) < kRedondeo) {
        c.Falla(1, kNoResuelto);
    } else {
        c.Falla(1, "El tamaño de la imagen no coincide con su tamaño original. ");
    }
}

}  // namespace tervoxa::hojacal::items
