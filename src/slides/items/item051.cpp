// Item 51: a SmartArt graphic of five ovals as the only object of the only
// slide (the preparation adds that slide to an empty presentation).
#include <string>

#include "slides/calificador.hpp"

namespace tervoxa::diapocal::items {

namespace {
constexpr long kElipse = 9;
constexpr std::string_view kOtroObjeto =
    "El objeto que agregó a la diapositiva de la presentación no corresponde al solicitado, por lo tanto este "
    "ejercicio no se evalúa.";
}  // namespace

void Reactivo051(Corrida& c) {
    diapo::Slides diapositivas = c.ActivePresentation().Slides();
    const long n = diapositivas.Count();
    if (n == 0) return c.Falla(1, "Eliminó la diapositiva de la presentación, por lo tanto este ejercicio no se evalúa.");
    if (n != 1)
        return c.Falla(1, "Agregó " + std::to_string(n - 1) +
                              " diapositivas a la presentación, por lo tanto este ejercicio no se evalúa.");
    const diapo::Shapes formas = diapositivas.Item(1).Shapes();
    const long objetos = formas.Count();
    if (objetos == 0) {
        // Built by appending (a + on the temporary upsets GCC's bounds warnings).
        std::string sinResolver(kSinResolver);
        return c.Falla(1, sinResolver.append("."));
    }
    if (objetos != 1)
        return c.Falla(1, "Agregó " + std::to_string(objetos) +
                              " objetos a la diapositiva de la presentación, por lo tanto este ejercicio no se evalúa.");
    const diapo::Shape grafico = formas.Item(1);
    if (grafico.Type() != diapo::msoSmartArt) return c.Falla(1, kOtroObjeto);
    const diapo::GroupShapes elementos = grafico.GroupItems();
    if (elementos.Count() != 5) return c.Falla(1, kOtroObjeto);
    for (long k = 1; k <= 5; ++k)
        if (elementos.Range(k).AutoShapeType() != kElipse) return c.Falla(1, kOtroObjeto);
    c.Acierto(1);
}

}  // namespace tervoxa::diapocal::items
