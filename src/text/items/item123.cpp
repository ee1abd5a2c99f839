// Item 123: a tenth row added to table 4 of the eight, with a formula field
// in its first cell whose result reads "8". The preparation took table 4 as
// the scenario has it.
#include "office/text/campos.hpp"
#include "office/text/seleccion.hpp"
#include "office/text/tablas.hpp"
#include "text/calificador.hpp"
#include "text/rutinas_tablas.hpp"

namespace tervoxa::textocal::items {

void Reactivo123(Corrida& c) {
    if (!HayOchoTablas(c)) return;
    texto::Document& d = c.ActiveDocument();
    const long filas = d.Tables().Item(4).Rows().Count();
    if (filas == 9) {
        c.Falla(1, EsLaTablaOriginal(c, 4) ? kNoResuelto : "Modificó el contenido de la tabla.");
        return;
    }
    if (filas != 10) {
        c.Falla(1, "Modificó el contenido de la tabla.");
        return;
    }
    d.Tables().Item(4).Rows().Item(10).Cells().Item(1).Select();
    const texto::Field campo = c.App().Selection().Fields().Item(1);
    if (campo.Type() != texto::wdFieldFormula) {
        c.Falla(1, "El campo que insertó no corresponde a una 'Formula'. ");
        return;
    }
    const std::string resultado = campo.Result().Text();
    if (resultado == "8")
        c.Acierto(1);
    else
        c.Falla(1, "El resutado (" + resultado + ") no es correcto. ");
}

}  // namespace tervoxa::textocal::items
