// Item 141: editing restricted to reading only, with the password
// "pinzote". Another kind of restriction names what it still allows; the
// reading-only one is lifted with the password (a refusal is the
// diagnosis, not a failure of the grader).
#include <string_view>

#include "runtime/error.hpp"
#include "text/calificador.hpp"

namespace tervoxa::textocal::items {

namespace {
struct Restriccion {
    long tipo;
    std::string_view diagnostico;
};
// In the order they are tested; reading only goes to the password.
constexpr Restriccion kRestricciones[] = {
    {texto::wdNoProtection, kNoResuelto},
    {texto::wdAllowOnlyComments,
     "Restringío el documento excepo para 'Comentarios', en lugar de dejarlo de 'Sólo lectura'"},
    {texto::wdAllowOnlyFormFields,
     "Restringío el documento excepo para 'Rellenado de formularios', en lugar de dejarlo de 'Sólo lectura'"},
    {texto::wdAllowOnlyRevisions,
     "Restringío el documento excepo para 'Marcas de revisión', en lugar de dejarlo de 'Sólo lectura'"},
};
constexpr std::string_view kContrasena = "pinzote";
}  // namespace

void Reactivo141(Corrida& c) {
    texto::Document& d = c.ActiveDocument();
    const long tipo = d.ProtectionType();
    for (const Restriccion& r : kRestricciones) {
        if (r.tipo == tipo) {
            c.Falla(1, r.diagnostico);
            return;
        }
    }
    if (tipo != texto::wdAllowOnlyReading) return;
    try {
        d.Unprotect(kContrasena);
    } catch (const ErrorDeEjecucion& e) {
        if (motor::EsFaltaDelModelo(e)) throw;
        c.Falla(1, "No protegió el documento con la contraseña 'pinzote'.");
        return;
    }
    c.Acierto(1);
}

}  // namespace tervoxa::textocal::items
