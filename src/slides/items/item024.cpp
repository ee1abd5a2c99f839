// Item 24: the line EMBARQUES moved to the top of slide 2's list.
#include "slides/items/listas_de_vinetas.hpp"

namespace tervoxa::diapocal::items {

void Reactivo024(Corrida& c) {
    diapo::Presentation& p = c.ActivePresentation();
    if (TituloDe(p, 2) != "ORDEN DEL DÍA")
        return c.Falla(1, "La diapositiva 2 no corresponde con la diapositiva Orden del día. ");
    const diapo::TextRange lista = ListaDe(p, 2);
    if (LineaDe(lista, 1) == "EMBARQUES") return c.Acierto(1);
    // Only a wrong first line looks at how many lines there are.
    if (lista.LinesCount() != 5) return c.Falla(1, kListaModificada);
    if (EmpiezaCon(lista, kOrdenDelDia)) return c.Falla(1, kSinResolver);
    c.Falla(1, "El texto con viñeta que apararece en primer lugar ('" + lista.Lines(1).TrimText() +
                   "') no corresponde con 'Embarques'. ");
}

}  // namespace tervoxa::diapocal::items
