// Item 33: the five lines of slide 3's list one level down.
#include <string>

#include "office/slides/numeros.hpp"
#include "slides/items/listas_de_vinetas.hpp"

namespace tervoxa::diapocal::items {

// Reads the bullet type of slide 3's list first, and looks at the indent of its lines only when
// the bullets are still plain.
void Reactivo033(Corrida& c) {
    if (!ListaDeFactores(c)) return;
    const diapo::TextRange lista = ListaDe(c.ActivePresentation(), 3);
    switch (lista.ParagraphFormat().Bullet().Type()) {
    case diapo::ppBulletUnnumbered:
        for (long k = 1; k <= 5; ++k) {
            // Levels count from 1, so 2 is one step down. The first line at another level is named
            // and ends the check.
            if (lista.Lines(k).IndentLevel() != 2)
                return c.Falla(1, "No disminuyó el nivel de la linea No '" + std::to_string(k) +
                                      "' de la lista con viñetas.");
        }
        c.Acierto(1);
        break;
    case diapo::ppBulletPicture: RevisaListaDeDiapositiva2(c); break;
    default: c.Falla(1, "Modifico el formato de la lista en viñetas, por lo tanto este ejercicio no se evalúa");
    }
}

}  // namespace tervoxa::diapocal::items
