// Item 38: next-page section breaks before the clauses TERCERA and QUINTA
// of the contract: three sections on nine pages (a question to the
// editor's layout), the first section with the 497 words that end before
// TERCERA, the last with the 1951 from QUINTA on (words as the word
// processor counts them). A document of two sections whose first ends
// where the TERCERA break puts it lacks the QUINTA break.
#include <string>

#include "runtime/conversion.hpp"
#include "text/calificador.hpp"

namespace tervoxa::textocal::items {

namespace {
constexpr long kPaginas = 9;
constexpr long kPalabrasHastaTercera = 497;
constexpr long kPalabrasDesdeQuinta = 1951;
}  // namespace

void Reactivo038(Corrida& c) {
    texto::Document& d = c.ActiveDocument();
    const texto::Sections secciones = d.Sections();
    const long cuantas = secciones.Count();
    if (cuantas == 1) {
        c.Falla(1, kNoResuelto);
        return;
    }
    const long paginas = CLng(d.BuiltInDocumentProperties(texto::wdPropertyPages));
    const auto palabras = [&](long k) { return secciones.Item(k).Range().Words().Count(); };
    if (cuantas == 3 && paginas == kPaginas) {
        if (palabras(1) != kPalabrasHastaTercera)
            c.Falla(1, "Error al insertar el salto de sección para la CLAUSULA TERCERA. ");
        else if (palabras(3) != kPalabrasDesdeQuinta)
            c.Falla(1, "Error al insertar el salto de sección para la CLAUSULA QUINTA. ");
        else
            c.Acierto(1);
        return;
    }
    if (paginas < kPaginas)
        c.AgregaFalla(1, "No insertó los saltos de sección página siguiente necesarios. ");
    else if (paginas > kPaginas)
        c.AgregaFalla(1, "Insertó más saltos de página de los necesarios. ");
    if (cuantas == 2) {
        c.AgregaFalla(1, palabras(1) == kPalabrasHastaTercera
                             ? "No insertó el salto de sección para la CLAUSULA QUINTA. "
                             : "No insertó el salto de sección para la CLAUSULA TERCERA. ");
    } else {
        c.AgregaFalla(1, "Insertó " + std::to_string(cuantas - 1) + " saltos de sección. ");
    }
}

}  // namespace tervoxa::textocal::items
