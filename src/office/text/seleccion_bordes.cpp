#include "office/text/falla.hpp"
#include "office/text/seleccion.hpp"
#include "office/text/tablas.hpp"

namespace tervoxa::texto {

// A table selected whole (Table.Select, or a selection from its start to
// its end, and no more) reports its borders, mixed ones included.
TableBorders Selection::Borders() const {
    const class Tables tablas = Tables();
    if (tablas.Count() == 1) {
        const Table t = tablas.Item(1);
        const texto::Range r = t.Range();
        if (StoryXml() == r.StoryXml() && Start() == r.Start() && End() == r.End()) return t.Borders();
    }
    Falla(errt::PropiedadNoAdmitida, "El modelo solo da los bordes de una tabla seleccionada entera.");
}

}  // namespace tervoxa::texto
