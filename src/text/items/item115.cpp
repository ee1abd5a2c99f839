// Item 115: the user name "Xavelia Korzúne" and the initials "XK" in the
// word processor's options. When the candidate changed either, the user the
// preparation noted is written back to the office user information of the
// registry; the editor's profile itself is the item's and goes with it.
#include "core/registro/cqueryreg.hpp"
#include "runtime/cadenas.hpp"
#include "text/calificador.hpp"

namespace tervoxa::textocal::items {

namespace {
constexpr const char* kClaveUsuario = "HKEY_CURRENT_USER\\Software\\Microsoft\\Office\\Common\\UserInfo";
}  // namespace

void Reactivo115(Corrida& c) {
    const texto::Application& app = c.App();
    const Usuario& original = c.forma.UsuarioOriginal;
    if (app.UserName == original.UserName && app.UserInitials == original.UserInitials) {
        c.Falla(1, kNoResuelto);
        return;
    }
    const bool nombre = UCase(app.UserName) == "XAVELIA KORZÚNE";
    const bool iniciales = UCase(app.UserInitials) == "XK";
    if (nombre && iniciales) {
        c.Acierto(1);
    } else {
        if (!nombre) c.Falla(1, "El nombre de Usuario '" + app.UserName + "'no corresponde al solicitado");
        if (!iniciales) c.Falla(1, "Las iniciales '" + app.UserInitials + "'no corresponden a las solicitadas");
    }
    cQueryReg reg(c.ctx.Reg());
    reg.SetReg(kClaveUsuario, "UserName", original.UserName, registro::HKEY_CURRENT_USER, registro::REG_SZ);
    reg.SetReg(kClaveUsuario, "UserInitials", original.UserInitials, registro::HKEY_CURRENT_USER, registro::REG_SZ);
}

}  // namespace tervoxa::textocal::items
