// Item 111: a section break after the paragraph that ends "...al sur del
// pueblo de Waterloo.". The document has three sections; the break makes a
// fourth, and the third then holds the words from its start to the break
// (370 to 380 as the word processor counts them, once the preparation has
// taken a phrase out of the text). A document with fewer than three
// sections has no third to read.
#include <string>

#include "office/text/secciones.hpp"
#include "text/calificador.hpp"

namespace tervoxa::textocal::items {

namespace {
constexpr long kSeccionesDelEscenario = 3;
constexpr long kPalabrasMinimas = 370, kPalabrasMaximas = 380;
}  // namespace

void Reactivo111(Corrida& c) {
    const texto::Sections secciones = c.ActiveDocument().Sections();
    const long n = secciones.Count();
    if (n == kSeccionesDelEscenario) {
        c.Falla(1, kNoResuelto);
    } else if (n == kSeccionesDelEscenario + 1) {
        const long palabras = secciones.Item(3).Range().Words().Count();
        if (palabras >= kPalabrasMinimas && palabras <= kPalabrasMaximas)
            c.Acierto(1);
        else
            c.Falla(1, "No insertó el salto de sección para debajo del texto 'al sur del pueblo de Waterloo.' ");
    } else if (n < kSeccionesDelEscenario) {
        // The number told is the breaks the document has.
        c.Falla(1, "Eliminó " + std::to_string(n - 1) + " saltos de sección. ");
    } else {
        c.Falla(1, "Insertó " + std::to_string(n - 1) + " saltos de sección. ");
    }
}

}  // namespace tervoxa::textocal::items
