#include "core/registro/cqueryreg.hpp"
#include "text/prueba_texto.hpp"

namespace {

using namespace prueba_texto;

constexpr const char* kClave = "HKEY_CURRENT_USER\\Software\\Microsoft\\Office\\Common\\UserInfo";

// The user name and initials the candidate leaves in the editor's options.
std::function<void(BancoTexto&)> Usuario(std::string nombre, std::string iniciales) {
    return [=](BancoTexto& b) {
        b.App().UserName = nombre;
        b.App().UserInitials = iniciales;
    };
}

class Item115 : public ::testing::TestWithParam<Caso> {};
TEST_P(Item115, Califica) { Comprueba(115, GetParam()); }

const Caso kCasos[] = {
    {"intacto", nullptr, 0, {std::string(textocal::kNoResuelto)}},
    {"correcto", Usuario("Xavelia Korzúne", "XK"), 1, {""}},
    {"en_minusculas", Usuario("xavelia korzúne", "xk"), 1, {""}},
    {"nombre_sin_acento", Usuario("Xavelia Korzune", "XK"), 0,
     {"El nombre de Usuario Xavelia Korzuneno corresponde al solicitado"}},
    {"iniciales_equivocadas", Usuario("Xavelia Korzúne", "XVK"), 0,
     {"Las iniciales XVKno corresponden a las solicitadas"}},
    // With both wrong the initials' diagnosis is the one stored.
    {"ambos_equivocados", Usuario("Xavelya Korzúne", "KX"), 0, {"Las iniciales KXno corresponden a las solicitadas"}},
    // Only one of the two changed is no longer the starting state.
    {"solo_iniciales", Usuario("Usuario", "XK"), 0,
     {"El nombre de Usuario Usuariono corresponde al solicitado"}},
};
INSTANTIATE_TEST_SUITE_P(Casos, Item115, CasosDe(115, kCasos), NombreCaso);

// Once graded, the user the preparation noted is in the office user
// information again whenever the candidate changed it, right or wrong; an
// untouched user writes nothing.
TEST(Item115Registro, DevuelveElUsuarioOriginalSoloSiCambio) {
    struct Fila {
        const char* nombre;
        std::function<void(BancoTexto&)> trabajo;
        bool escribe;
    };
    const Fila filas[] = {
        {"intacto", nullptr, false},
        {"correcto", Usuario("Xavelia Korzúne", "XK"), true},
        {"equivocado", Usuario("Otra Persona", "OP"), true},
    };
    for (const Fila& f : filas) {
        SCOPED_TRACE(f.nombre);
        BancoTexto b;
        b.Escenario(115);
        // The user the editor had when the item opened.
        b.Tablas().UsuarioOriginal = {"Ana Pérez", "AP"};
        Usuario("Ana Pérez", "AP")(b);
        cQueryReg(b.Ctx().Reg()).DeleteKey(kClave);
        if (f.trabajo) f.trabajo(b);
        b.Califica(115);
        cQueryReg reg(b.Ctx().Reg());
        EXPECT_EQ(reg.ExistKey(kClave), f.escribe);
        if (!f.escribe) continue;
        EXPECT_EQ(reg.GetRegString(kClave, "UserName"), "Ana Pérez");
        EXPECT_EQ(reg.GetRegString(kClave, "UserInitials"), "AP");
        EXPECT_EQ(reg.GetRegType(kClave, "UserName"), 1);
        EXPECT_EQ(reg.GetRegType(kClave, "UserInitials"), 1);
    }
}

}  // namespace
