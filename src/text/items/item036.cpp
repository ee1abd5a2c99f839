// Item 36: a chart of the old chart program (an embedded object of class
// MSGraph.Chart.8) inserted on the line after the heading "Los motores de
// búsqueda": the document's only inline object, with the heading on the
// line above it.
#include <string>

#include "runtime/cadenas.hpp"
#include "text/calificador.hpp"

namespace tervoxa::textocal::items {

void Reactivo036(Corrida& c) {
    const texto::Shapes objetos = c.ActiveDocument().InlineShapes();
    if (objetos.Count() == 0) {
        c.Falla(1, kNoResuelto);
        return;
    }
    if (objetos.Count() > 1) {
        c.Falla(1, "Insertó (" + std::to_string(objetos.Count()) + ") objetos. ");
        return;
    }
    const texto::Shape objeto = objetos.Item(1);
    const long tipo = objeto.Type();
    if (tipo == texto::wdInlineShapeChart) {
        c.Falla(1, "El gráfico que inserto en la línea siguiente al título 'Los motores de búsqueda' no corresponde "
                   "con un 'Gráfico de Microsoft Graph'. ");
    } else if (tipo == texto::wdInlineShapeEmbeddedOLEObject &&
               InStr(objeto.OLEFormat().ClassType(), "MSGraph.Chart.8") > 0) {
        objeto.Select();
        texto::Selection s = c.App().Selection();
        s.MoveUp(texto::wdLine, 1);
        s.MoveRight(texto::wdCharacter, 23, texto::wdExtend);
        if (s.Text() == "Los motores de búsqueda")
            c.Acierto(1);
        else
            c.Falla(1, "No insertó un 'Gráfico de Microsoft Graph' en la línea siguiente al título 'Los motores de "
                       "búsqueda'. ");
    } else {
        c.Falla(1, "El objeto que insertó no corresponde a un 'Gráfico de Microsoft Graph' ");
    }
}

}  // namespace tervoxa::textocal::items
