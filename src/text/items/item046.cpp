// Item 46: the bookmarks UNO, DOS and TRES at their places (character
// positions 11, 8805 and 14792 of the scenario). With three bookmarks their
// names count in any letter case; with fewer, only as written.
#include <array>

#include "runtime/cadenas.hpp"
#include "text/calificador.hpp"

namespace tervoxa::textocal::items {

void Reactivo046(Corrida& c) {
    texto::Bookmarks marcadores = c.ActiveDocument().Bookmarks();
    const long cuantos = marcadores.Count();
    if (cuantos == 0) {
        c.Falla(1, kNoResuelto);
        return;
    }
    if (cuantos > 3) {
        c.Falla(1, "Agregó más de tres marcadores. ");
        return;
    }
    static constexpr std::array<const char*, 3> kNombres = {"UNO", "DOS", "TRES"};
    // Found-flags of this run only: nothing is left from an earlier one.
    std::array<bool, 3> hallado{};
    for (std::size_t k = 0; k < kNombres.size(); ++k) {
        for (long i = 1; i <= cuantos; ++i) {
            const std::string nombre = marcadores.Item(i).Name();
            if ((cuantos == 3 ? UCase(nombre) : nombre) == kNombres[k]) hallado[k] = true;
        }
    }
    if (!hallado[0] || !hallado[1] || !hallado[2]) {
        std::string faltan;
        for (std::size_t k = 0; k < kNombres.size(); ++k)
            if (!hallado[k]) faltan += std::string("Faltó el marcador ") + kNombres[k] + ". ";
        c.Falla(1, faltan);
        return;
    }
    if (marcadores.Item("UNO").Start() != 11)
        c.Falla(1, "No estableció el marcador UNO en la posición correcta. La revisión se suspendió.");
    else if (marcadores.Item("DOS").Start() != 8805)
        c.Falla(1, "No estableció el marcador DOS en la posición correcta. La revisión se suspendió.");
    else if (marcadores.Item("TRES").Start() != 14792)
        c.Falla(1, "No estableció el marcador TRES en la posición correcta. ");
    else
        c.Acierto(1);
}

}  // namespace tervoxa::textocal::items
