// Item 10: the title "TERRORISMO INTERNACIONAL" (bookmark "mhp") linked to
// the exercise's web address with the screen tip PELIGROS DEL SIGLO XXI.
// The link examined is removed after the check.
#include "office/text/campos.hpp"
#include "runtime/cadenas.hpp"
#include "text/calificador.hpp"

namespace tervoxa::textocal::items {

// The address the task gives the candidate.
inline constexpr std::string_view kDireccionItem10 = "http://www.seguridad-internacional.org.mx/peligros.html";

void Reactivo010(Corrida& c) {
    texto::Application& app = c.App();
    texto::Selection s = app.Selection();
    s.GoTo(texto::wdGoToBookmark, texto::wdGoToNext, 1, "mhp");
    const texto::Hyperlinks enTitulo = s.Range().Hyperlinks();
    if (enTitulo.Count() == 0) {
        texto::Hyperlinks todos = c.ActiveDocument().Hyperlinks();
        if (todos.Count() == 0)
            c.Falla(1, kNoResuelto);
        else
            c.Falla(1, "Agregó un hipervínculo al texto (" + todos.Item(1L).Range().Text() +
                           ") en lugar de hacerlo sobre el texto TERRORISMO INTERNACIONAL del título. ");
        return;
    }
    const std::string direccion = enTitulo.Item(1L).Address();
    if (direccion == kDireccionItem10) {
        const std::string pista = enTitulo.Item(direccion).ScreenTip();
        if (UCase(pista) == "PELIGROS DEL SIGLO XXI")
            c.Acierto(1);
        else
            c.Falla(1, "La información de pantalla (" + pista + ") para el hipervínculo no es la solicitada. ");
    } else {
        c.Falla(1, "La dirección del hipervínculo (" + direccion + ") no es la solicitada. ");
    }
    s.Range().Hyperlinks().Item(1L).Delete();
}

}  // namespace tervoxa::textocal::items
