// Item 23: the comment of slide 4 ("Sismos más importantes") made to start
// with "Importante: ".
#include "runtime/cadenas.hpp"
#include "slides/calificador.hpp"

namespace tervoxa::diapocal::items {

namespace {
// Confirms slide 4 by its title, makes sure it has a comment, and compares the first comment with
// the original text, with and without the prefix. Each outcome returns at once.
constexpr std::string_view kComentario = "Este es el sismo de mayor intensidad presentado este año";
}  // namespace

void Reactivo023(Corrida& c) {
    const diapo::Slide s = c.ActivePresentation().Slides().Item(4);
    // Both sides are upper-cased, so case doesn't matter, nor do blanks around the title.
    if (Trim(UCase(s.Shapes().Item(1).TextFrame().TextRange().Text())) != UCase("Sismos más importantes"))
        return c.Falla(1, "La diapositiva 4 no corresponde con la diapositiva SISMOS. ");
    if (s.Comments().Count() <= 0)
        return c.Falla(1, "No existen comentarios en la diapositiva 4 (Sismos), por lo tanto este inciso no se evalúa. ");
    const std::string texto = s.Comments().Item(1).Text();
    const std::string mayusculas = UCase(texto);
    // The blank after the colon is optional; the rest must match apart from case.
    if (mayusculas == UCase("Importante: " + std::string(kComentario)) ||
        mayusculas == UCase("Importante:" + std::string(kComentario)))
        return c.Acierto(1);
    // The original text without the prefix means the task wasn't attempted.
    if (mayusculas == UCase(kComentario)) return c.Falla(1, kSinResolver);
    c.Falla(1, "El comentario que modificó (" + texto + ") no corresponde a Importante: " + std::string(kComentario) +
                   ". ");
}

}  // namespace tervoxa::diapocal::items
