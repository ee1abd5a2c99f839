// Item 101: the text of the fourth of the document's six comments, the one
// on the word "decidió", rewritten as "¿Decidió? Verificar palabra" (any
// case, or any text ending in "Verificar palabra"). A document without
// exactly six comments cannot tell which one is the fourth.
#include <string>

#include "office/text/comentarios.hpp"
#include "office/text/seleccion.hpp"
#include "runtime/cadenas.hpp"
#include "text/calificador.hpp"

namespace tervoxa::textocal::items {

namespace {
constexpr long kComentarios = 6;
constexpr long kExaminado = 4;
constexpr std::string_view kPalabra = "DECIDIÓ";
constexpr std::string_view kCola = "VERIFICAR PALABRA";
constexpr const char* kNoEvaluable = " comentario(s) en el documento actual por lo que NO se puede evaluar este inciso. ";
}  // namespace

void Reactivo101(Corrida& c) {
    c.App().Selection().HomeKey(texto::wdStory);
    const texto::Comments comentarios = c.ActiveDocument().Comments();
    const long n = comentarios.Count();
    if (n == 0) {
        c.Falla(1, "Eliminó los comentarios en el documento actual por lo que NO se puede evaluar este inciso. ");
        return;
    }
    if (n != kComentarios) {
        c.Falla(1, (n < kComentarios ? "Eliminó " + std::to_string(kComentarios - n)
                                     : "Agregó " + std::to_string(n - kComentarios)) +
                       kNoEvaluable);
        return;
    }
    const texto::Comment comentario = comentarios.Item(kExaminado);
    const std::string texto = comentario.Text();
    if (UCase(texto) == UCase("¿decidió?")) {
        c.Falla(1, kNoResuelto);
        return;
    }
    if (UCase(Trim(comentario.Scope().Text())) != kPalabra) {
        c.Falla(1, "El comentario no esta asociado al texto DECIDIÓ");
        return;
    }
    if (Trim(UCase(texto)) == "¿DECIDIÓ? VERIFICAR PALABRA" ||
        Trim(UCase(Right(texto, Len(kCola)))) == kCola)
        c.Acierto(1);
    else
        c.Falla(1, "El comentario establecido (" + texto + ") no es correcto. ");
}

}  // namespace tervoxa::textocal::items
