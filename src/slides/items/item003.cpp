// Item 3: the design "Mirador" on slide 3 and "Competición" on slide 4.
#include "runtime/cadenas.hpp"
#include "slides/calificador.hpp"

namespace tervoxa::diapocal::items {

// Compares the design names of slides 3 and 4 in two stages. The two clear-cut outcomes, both
// designs right or both still the initial one, return at once; a mixed result falls through to a
// separate diagnosis for each slide, slide 3 first and slide 4 appended. The text of each slide's
// second shape tells whether it is the slide the task means.
void Reactivo003(Corrida& c) {
    diapo::Slides diapositivas = c.ActivePresentation().Slides();
    const std::string d3 = diapositivas.Item(3).Design().Name();
    const std::string t3 = diapositivas.Item(3).Shapes().Item(2).TextFrame().TextRange().Text();
    const std::string d4 = diapositivas.Item(4).Design().Name();
    const std::string t4 = diapositivas.Item(4).Shapes().Item(2).TextFrame().TextRange().Text();
    // Both early outcomes need this, so a moved slide can be reported neither as solved nor as
    // untouched.
    const bool textos = UCase(t3) == UCase("Actuación") && UCase(t4) == UCase("Calendario");
    if (textos && UCase(d3) == UCase("Mirador") && UCase(d4) == UCase("Competición")) {
        c.Acierto(1);
        return;
    }
    if (textos && UCase(d3) == UCase("Nubes") && UCase(d4) == UCase("Nubes")) {
        c.Falla(1, kSinResolver);
        return;
    }
    // With "Mirador" on slide 3 and "Nubes" on slide 4, this block stores nothing and the only
    // diagnosis comes from the slide 4 block.
    if (UCase(t3) == UCase("Actuación")) {
        if (UCase(d3) == UCase("Nubes"))
            c.Falla(1, "No aplicó ningúna plantilla de diseño a la diapositiva 3. ");
        else if (UCase(d3) != UCase("Mirador"))
            c.Falla(1, "No aplicó la plantilla de diseño 'Mirador' a la diapositiva 3. ");
    } else {
        c.Falla(1, "La diapositiva 3 no corresponde a la diapositiva esperada para evaluar esta tarea. ");
    }
    if (t4 == "Calendario") {
        if (UCase(d4) == UCase("Nubes"))
            c.AgregaFalla(1, "No aplicó ningúna plantilla de diseño a la diapositiva 4. ");
        else if (d4 != "Competición")
            c.AgregaFalla(1, "No aplicó la plantilla de diseño COMPETICIÓN a la diapositiva 4. ");
    } else {
        c.AgregaFalla(1, "La diapositiva 4 no corresponde a la diapositiva esperada para evaluar esta tarea. ");
    }
}

}  // namespace tervoxa::diapocal::items
