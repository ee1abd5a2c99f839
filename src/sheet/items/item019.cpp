// Item 19: a picture inserted at cell H2 of the sheet "AGENTES".

#include "runtime/cadenas.hpp"
#include "runtime/numeros.hpp"
#include "sheet/calificador.hpp"

namespace tervoxa::hojacal::items {

namespace {
// A size as the old text comparison wrote it: up to 15 significant digits,
// a point as the decimal separator.
std::string Escrito(double v) { return NumeroATexto(v); }
}  // namespace

void Reactivo019(Corrida& c) {
    hoja::Application& app = c.App();
    app.Sheets().Item("AGENTES").Select();
    hoja::Shapes formas = app.ActiveSheet().Shapes();
    if (formas.Count() == 0) {
        c.Falla(1, std::string(kNoResuelto));
        return;
    }
    const hoja::Shape primera = formas.Item(1L);
    primera.Select();
    const long P = InStr(UCase(primera.Name()), "PICTURE");
    const double Y = primera.Top();
    const bool tamanoMal = Escrito(primera.Width()) != "86.25" || Escrito(primera.Height()) != "142.5";
    const bool enH2 = Y >= 15 && Y < 40;
    if (P == 1 && enH2) {
        if (tamanoMal) {
            c.Falla(1, "La imagen insertada no es la solicitada. ");
        } else {
            c.Acierto(1);
        }
        return;
    }
    // Every wrong case gets its sentence: a picture at Top 40 is outside
    // H2 as well, and a shape named otherwise is not the picture asked for.
    if (P != 0 && !enH2)
        c.Falla(1, "No colocó la imagen en la celda H2. ");
    else
        c.Falla(1, "La imagen insertada no es la solicitada. ");
}

}  // namespace tervoxa::hojacal::items
