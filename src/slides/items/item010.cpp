// Item 10: the workbook "Datos sísmicos.xls" inserted on slide 2 ("Reporte
// sismológico") as an object shown as an icon, near the lower right corner.
#include "slides/calificador.hpp"

namespace tervoxa::diapocal::items {

void Reactivo010(Corrida& c) {
    const diapo::Shapes formas = c.ActivePresentation().Slides().Item(2).Shapes();
    if (formas.Item(1).TextFrame().TextRange().Text() != "Reporte sismológico")
        return c.Falla(1, "La diapositiva 2 no corresponde con la diapositiva REPORTE SISMOLÓGICO");
    if (formas.Count() == 2) return c.Falla(1, kSinResolver);
    const diapo::Shape o = formas.Item(3);
    if (o.Type() != diapo::msoEmbeddedOLEObject) return c.Falla(1, "El elemento que agregó no fué insertado como objeto. ");
    if (o.OLEFormat().ProgId() != "Excel.Sheet.8")
        return c.Falla(1, "El objeto que insertó no corresponde a un archivo de Excel. ");
    if (o.Top() < 460 || o.Top() > 500)
        return c.Falla(1, "El icono que insertó se encuentra horizontalmente alejado del borde inferior de la diapositiva. ");
    if (o.Left() < 630 || o.Left() > 670)
        return c.Falla(1, "El icono que insertó se encuentra verticalmente alejado del borde derecho de la diapositiva. ");
    c.Acierto(1);
}

}  // namespace tervoxa::diapocal::items
