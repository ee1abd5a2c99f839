// Item 61: the document protected so that only tracked changes are
// allowed, with the exercise password. The password is checked by lifting
// the protection with it: a right answer leaves the document unprotected.
// A wrong password is a diagnosis; any other failure of the check is not
// the candidate's and goes to the frame (its rows are never right).
#include "office/text/falla.hpp"
#include "text/calificador.hpp"

namespace tervoxa::textocal::items {

namespace {
constexpr std::string_view kContrasena = "846";
}

void Reactivo061(Corrida& c) {
    texto::Document& d = c.ActiveDocument();
    const long tipo = d.ProtectionType();
    if (tipo == texto::wdNoProtection) {
        c.Falla(1, kNoResuelto);
        return;
    }
    if (tipo != texto::wdAllowOnlyRevisions) {
        c.Falla(1, "La restricción de edición al protejer el documento no es correcta. ");
        return;
    }
    c.ConManejador(
        [&] {
            d.Unprotect(kContrasena);
            c.Acierto(1);
        },
        [&](const ErrorDeEjecucion& e) {
            if (e.Numero() != texto::errt::ContrasenaIncorrecta) throw;
            c.Falla(1, "La contraseña de protección no es correcta. ");
        });
}

}  // namespace tervoxa::textocal::items
