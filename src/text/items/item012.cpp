// Item 12: on the document's second line, the date as a field that updates
// itself (its code asks for the time with day, month and year). The first
// field of the document is the one read.
#include "office/text/campos.hpp"
#include "runtime/cadenas.hpp"
#include "text/calificador.hpp"

namespace tervoxa::textocal::items {

void Reactivo012(Corrida& c) {
    texto::Application& app = c.App();
    texto::Selection s = app.Selection();
    s.GoTo(texto::wdGoToLine, texto::wdGoToAbsolute, 2);
    texto::Fields campos = c.ActiveDocument().Fields();
    if (campos.Count() == 0) {
        s.EndKey(texto::wdLine, texto::wdExtend);
        if (s.Characters().Count() == 1) {
            c.Falla(1, kNoResuelto);
        } else {
            // The line as typed (a selection that took the paragraph mark
            // too gives it without the mark).
            std::string linea = s.Text();
            if (!linea.empty() && linea.back() == '\r') linea.pop_back();
            c.Falla(1, "La información agregada (" + linea +
                           ") no corresponde a una fecha con la opción de actualización automática. ");
        }
        return;
    }
    const std::string codigo = UCase(campos.Item(1L).Code().Text());
    const bool conFecha = codigo.find("TIME") != std::string::npos && codigo.find('D') != std::string::npos &&
                          codigo.find('M') != std::string::npos && codigo.find('Y') != std::string::npos;
    if (conFecha)
        c.Acierto(1);
    else
        c.Falla(1, "No utilizó un formato de fecha que incluya día, mes y año. ");
}

}  // namespace tervoxa::textocal::items
