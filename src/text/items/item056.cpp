// Item 56: the rows of the only table 1.5 cm high, rule 'Exacto'. The height
// is compared as text, its first five characters, numbers always written
// with a decimal point.
#include "office/text/seleccion.hpp"
#include "office/text/tablas.hpp"
#include "runtime/cadenas.hpp"
#include "runtime/conversion.hpp"
#include "text/calificador.hpp"

namespace tervoxa::textocal::items {

void Reactivo056(Corrida& c) {
    const long cuantas = c.ActiveDocument().Tables().Count();
    if (cuantas != 1) {
        if (cuantas == 0)
            c.Falla(1, "No existe una tabla en el documento. ");
        else
            c.Falla(1, "Existen (" + std::to_string(cuantas) + ") tablas en el documento. ");
        return;
    }
    const texto::Selection s = VeAlMarcador(c, "tabla");
    const texto::Rows filas = s.Rows();
    const std::string alto =
        Left(CStr(Variant(texto::Application::PointsToCentimeters(filas.Height())), Regional::EsMX()), 5);
    if (alto > "1.49" && alto < "1.51") {
        if (filas.HeightRule() == texto::wdRowHeightExactly)
            c.Acierto(1);
        else
            c.Falla(1, "No ajustó el alto de las filas al valor 'Exacto'. ");
    } else if (alto == "0.599") {
        c.Falla(1, kNoResuelto);
    } else {
        c.Falla(1, "El alto de las filas en la tabla (" + alto + ") cm. no es correcto. ");
    }
}

}  // namespace tervoxa::textocal::items
