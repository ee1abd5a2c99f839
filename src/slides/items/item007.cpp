// Item 7: the web address typed after the first line of slide 2's list,
// made a hyperlink to itself with the screen tip "PC OFFICE".
#include <string>

#include "office/slides/hipervinculos.hpp"
#include "runtime/cadenas.hpp"
#include "slides/calificador.hpp"

namespace tervoxa::diapocal::items {

namespace {
// The address the task asks for: a host name of ours, in lower case,
// without scheme or slashes.
constexpr std::string_view kDireccion = "www.pcoffice.example";
}  // namespace

void Reactivo007(Corrida& c) {
    const diapo::Shapes formas = c.ActivePresentation().Slides().Item(2).Shapes();
    if (Trim(UCase(formas.Item(1).TextFrame().TextRange().Text())) != "ORDEN DEL DÍA")
        return c.Falla(1, "La diapositiva 2 no corresponde con la diapositiva ORDEN DEL DÍA. ");
    const diapo::TextRange lista = formas.Item(2).TextFrame().TextRange();
    const std::string b = lista.Text();
    if (b == c.forma.TextoOriginal) return c.Falla(1, kSinResolver);
    if (InStr(LCase(b), kDireccion) == 0)
        return c.Falla(1, "Modificó el contenido del cuadro de texto, por lo tanto este ejercicio no se evalúa");

    // The address is looked up as it is written in the upper-cased text.
    const long inicio = InStr(UCase(b), UCase(kDireccion));
    const diapo::Hyperlink h = lista.Characters(inicio, 1).ActionSettings(diapo::ppMouseClick).Hyperlink();
    const std::string a = Replace(Replace(LCase(h.Address()), "http:", ""), "/", "");
    if (a != kDireccion) {
        if (a.empty())
            return c.Falla(1, "No agregó ningún hipervínculo inmediatamente después del primer texto con viñetas. ");
        return c.Falla(1,
                       "La dirección del hipervínculo (" + a + ") que agregó no corresponde a " + std::string(kDireccion));
    }
    const std::string s = Replace(Trim(UCase(h.ScreenTip())), "  ", " ");
    if (s == "PC OFFICE") c.Acierto(1);
    else if (s.empty()) c.Falla(1, "No agregó ningún texto en pantalla para el hipervínculo que agregó.");
    else c.Falla(1, "El texto en pantalla del hipervínculo (" + s + ") que agregó no corresponde a PC OFFICE.");
}

}  // namespace tervoxa::diapocal::items
