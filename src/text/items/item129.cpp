// Item 129: the AutoCorrect entry QW that writes "Quzmián Wexdorte". The
// entry goes from the list once graded, whatever it writes.
#include "runtime/cadenas.hpp"
#include "text/calificador.hpp"

namespace tervoxa::textocal::items {

void Reactivo129(Corrida& c) {
    texto::AutoCorrectEntries& entradas = c.App().AutoCorrect.Entries;
    const long n = entradas.Count();
    for (long i = 1; i <= n; ++i) {
        const texto::AutoCorrectEntries::Entry& e = entradas.Item(i);
        if (UCase(e.Name) != "QW") continue;
        const std::string valor = e.Value;
        if (UCase(valor) == UCase("Quzmián Wexdorte"))
            c.Acierto(1);
        else if (UCase(valor) == UCase("Quzmian Wexdorte"))
            c.Falla(1, "Faltó el acento (" + valor + "). ");
        else
            c.Falla(1, "El valor del elemento de autocorrección QW (" + valor + ") no es el solicitado. ");
        entradas.Delete(std::string(e.Name));
        return;
    }
    c.Falla(1, kNoResuelto);
}

}  // namespace tervoxa::textocal::items
