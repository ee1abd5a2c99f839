// Item 64: the presentation inserted as an object shown as an icon whose
// caption is Coloso.pps (letter case aside), on the line after the heading
// "Atmósfera:".
#include <string>

#include "runtime/cadenas.hpp"
#include "text/calificador.hpp"
#include "text/items/linea_anterior.hpp"

namespace tervoxa::textocal::items {

void Reactivo064(Corrida& c) {
    const texto::InlineShapes objetos = c.ActiveDocument().InlineShapes();
    if (objetos.Count() == 0) {
        c.Falla(1, kNoResuelto);
        return;
    }
    if (objetos.Count() > 1) {
        c.Falla(1, "Insertó (" + std::to_string(objetos.Count()) + ") objetos en el documento. ");
        return;
    }
    const texto::OLEFormat ole = objetos.Item(1).OLEFormat();
    if (ole.ProgId() != "PowerPoint.Show.8") {
        c.Falla(1, "El objeto que insertó no corresponde a un archivo de Microsoft Power Point. ");
        return;
    }
    if (!ole.DisplayAsIcon()) {
        c.Falla(1, "No insertó el objeto como un icono. ");
        return;
    }
    const std::string leyenda = ole.IconLabel();
    if (UCase(leyenda) != UCase("Coloso.pps")) {
        c.Falla(1, "La leyenda (" + leyenda + ") del objeto que insertó no es correcta. ");
        return;
    }
    if (BajoElTitulo(c, objetos.Item(1), "Atmósfera:"))
        c.Acierto(1);
    else
        c.Falla(1, "No insertó el la línea siguiente al título 'Atmósfera:' ");
}

}  // namespace tervoxa::textocal::items
