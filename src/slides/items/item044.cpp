// Item 44: the table style "Estilo medio 1 - Énfasis 3" on the table of
// slide 4 ("Sismos más importantes").
#include "runtime/cadenas.hpp"
#include "slides/calificador.hpp"

namespace tervoxa::diapocal::items {

namespace {
// Grades the style of slide 4's table by its name. Three guards run first, on the title, the
// number of shapes and the presence of a table, and the first that fails writes its diagnosis and
// ends the item. The constant must stay in upper case because the style name is upper-cased before
// the comparison.
constexpr std::string_view kEstilo = "ESTILO MEDIO 1 - ÉNFASIS 3";
}  // namespace

void Reactivo044(Corrida& c) {
    const diapo::Shapes formas = c.ActivePresentation().Slides().Item(4).Shapes();
    if (Trim(UCase(formas.Item(1).TextFrame().TextRange().Text())) != "SISMOS MÁS IMPORTANTES")
        return c.Falla(1, "La diapositiva 4 no corresponde con la diapositiva SISMOS. ");
    // Exactly three shapes are required before Item(3) is read as the table.
    if (formas.Count() != 3)
        return c.Falla(1, "Modificó el contenido de la diapositiva 4, por lo tanto este ejercicio no se evalúa. \"");
    const diapo::Shape tabla = formas.Item(3);
    if (tabla.HasTable() != diapo::msoTrue)
        return c.Falla(1, "Se eliminó la tabla de la diapositiva 4, por lo tanto este ejercicio no se evalúa. ");
    const std::string estilo = tabla.Table().Style().Name();
    if (UCase(estilo) == kEstilo) return c.Acierto(1);
    // A table without a style name counts as untouched; another name is quoted in the diagnosis.
    if (estilo.empty()) return c.Falla(1, kSinResolver);
    c.Falla(1, "Aplico el estilo (" + UCase(estilo) + ") a la tabla de la diapositiva 4 en lugar de aplicar el estilo " +
                   std::string(kEstilo));
}

}  // namespace tervoxa::diapocal::items
