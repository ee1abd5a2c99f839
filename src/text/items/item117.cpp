// Item 117: the style "Título 1" on the three headings "Épico", "Lírico" and
// "Dramático", which the document has in "Párrafo de lista". Each heading
// found is selected and judged by its style; a style other than those two
// stops the walk with its own diagnosis. Right only when all three headings
// are there and in "Título 1".
#include <iterator>
#include <string>

#include "runtime/cadenas.hpp"
#include "text/calificador.hpp"

namespace tervoxa::textocal::items {

namespace {
constexpr const char* kEncabezados[] = {"ÉPICO", "LÍRICO", "DRAMÁTICO"};
// When none of the three is in the document any more.
constexpr std::string_view kSinEncabezados =
    "No se encontraron los párrafos Épico, Lírico y Dramático en el documento. ";
// When some are in "Título 1" and the last one examined is not.
constexpr std::string_view kNoTodos =
    "No aplicó el estilo 'Título 1' a todos los párrafos Épico, Lírico y Dramático. ";
}  // namespace

void Reactivo117(Corrida& c) {
    texto::Paragraphs parrafos = c.ActiveDocument().Paragraphs();
    const long n = parrafos.Count();
    unsigned enTitulo1 = 0;  // one bit per heading
    bool vistos = false, todosEnTitulo1 = true;
    std::string diagnostico;
    for (long i = 1; i <= n; ++i) {
        texto::Range r = parrafos.Item(i).Range();
        const std::string t = UCase(Replace(r.Text(), "\r", ""));
        unsigned bit = 0;
        for (unsigned k = 0; k < std::size(kEncabezados); ++k)
            if (t == kEncabezados[k]) bit = 1u << k;
        if (bit == 0) continue;
        r.Select();
        vistos = true;
        const std::string estilo = r.Style();
        const std::string nombre = UCase(estilo);
        if (nombre == "TÍTULO 1") {
            enTitulo1 |= bit;
            diagnostico.clear();
        } else if (nombre == "PÁRRAFO DE LISTA") {
            todosEnTitulo1 = false;
            diagnostico = kNoResuelto;
        } else {
            diagnostico = "Aplicó el estilo '" + estilo + "' en lugar del estilo 'Título 1'.";
            break;
        }
    }
    if (!vistos)
        c.Falla(1, kSinEncabezados);
    else if (!diagnostico.empty())
        c.Falla(1, diagnostico);
    else if (todosEnTitulo1 && enTitulo1 == (1u << std::size(kEncabezados)) - 1)
        c.Acierto(1);
    else
        c.Falla(1, kNoTodos);
}

}  // namespace tervoxa::textocal::items
