// Item 86: the two pictures of the active sheet grouped into one object.
#include "office/sheet/formas.hpp"
#include "sheet/calificador.hpp"

namespace tervoxa::hojacal::items {

// Judges by the number of shapes on the active sheet, where a finished group counts as a single
// shape. One shape that is a group of two members is right, while two shapes mean the pictures are
// still loose and give the unresolved text. No shape, or more than two, gives its own message.
void Reactivo086(Corrida& c) {
    hoja::Shapes formas = c.ActiveSheet().Shapes();
    const long n = formas.Count();
    if (n == 1) {
        hoja::Shape s = formas.Item(1);
        if (s.Type() == hoja::msoGroup) {
            const long miembros = s.GroupItems().Count();
            if (miembros == 2) {
                c.Acierto(1);
            } else {
                c.Falla(1, "El objeto agrupado contiene más de 2 imágenes (" + std::to_string(miembros) + "). ");
            }
        } else {
            c.Falla(1, "No agrupó las imágenes. ");
        }
    } else if (n == 0) {
        c.Falla(1, "No existe ninguna imagen en el libro de trabajo actual. Se suspendió el análisis. ");
    } else if (n == 2) {
        c.Falla(1, kNoResuelto);
    } else {
        c.Falla(1, "Existen (" + std::to_string(n) + ") imagenes por lo tanto este inciso no se evalúa. ");
    }
}

}  // namespace tervoxa::hojacal::items
