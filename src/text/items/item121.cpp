// Item 121: every column of table 2 of the eight 2 cm wide. The widths are
// compared as the model reads them from twips (1396 twips is exactly 69.8
// points); the common width of the columns, in centimetres rounded half to
// even, must be 2 (columns of differing widths have none).
#include <cmath>

#include "office/text/tablas.hpp"
#include "runtime/numeros.hpp"
#include "text/calificador.hpp"
#include "text/rutinas_tablas.hpp"

namespace tervoxa::textocal::items {

void Reactivo121(Corrida& c) {
    if (!HayOchoTablas(c)) return;
    static constexpr double kAnchos[] = {84.5, 69.8, 104.6, 60.9, 62, 111.6};
    const texto::Columns columnas = c.ActiveDocument().Tables().Item(2).Columns();
    bool intacta = true;
    for (long k = 1; k <= 6 && intacta; ++k) intacta = columnas.Item(k).Width() == kAnchos[k - 1];
    if (intacta) {
        c.Falla(1, kNoResuelto);
        return;
    }
    c.Acierto(1);
    if (Round(texto::Application::PointsToCentimeters(columnas.Width())) != 2)
        c.Falla(1, "No modificó el ancho de las columnas de forma equitativa a 2 cm.");
}

}  // namespace tervoxa::textocal::items
