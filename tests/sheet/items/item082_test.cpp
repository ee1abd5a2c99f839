#include "sheet/prueba_hoja.hpp"

namespace {

using namespace prueba_hoja;

const bool kSolucion = RegistraSolucion(82, [](hoja::Application& app) {
    app.UserName = "Dirección General";
    app.SheetsInNewWorkbook = 1;
});

struct Opciones {
    const char* nombre;
    const char* usuario;  // nullptr: left as the host started
    long hojas;           // 0: left as the host started
    int puntaje;
    const char* diagnostico;
};

class Item082 : public ::testing::TestWithParam<Opciones> {};

// Graded on a bench whose host settings are the ones noted (a host as it
// starts); afterwards they are those settings again.
TEST_P(Item082, CalificaYRestableceLasOpciones) {
    const Opciones& k = GetParam();
    BancoHoja b;
    b.Escenario(82);
    const hoja::Application inicial;
    if (k.usuario) b.App().UserName = k.usuario;
    if (k.hojas) b.App().SheetsInNewWorkbook = k.hojas;
    auto r = b.Califica(82, 1);
    EXPECT_EQ(r.puntaje, k.puntaje);
    EXPECT_EQ(r.Diagnostico(), k.diagnostico);
    EXPECT_TRUE(r.bitacora.empty());
    // An untouched item changes nothing; any other outcome puts the noted
    // settings back.
    const bool intacto = std::string(k.diagnostico) == "Reactivo NO resuelto";
    EXPECT_EQ(b.App().UserName, intacto && k.usuario ? std::string(k.usuario) : inicial.UserName);
    EXPECT_EQ(b.App().SheetsInNewWorkbook, intacto && k.hojas ? k.hojas : inicial.SheetsInNewWorkbook);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, Item082,
    ::testing::Values(
        Opciones{"intacto", nullptr, 0, 0, "Reactivo NO resuelto"},
        Opciones{"usuario_en_otras_mayusculas_intacto", "USUARIO", 0, 0, "Reactivo NO resuelto"},
        Opciones{"resuelto", "Dirección General", 1, 1, ""},
        Opciones{"resuelto_en_mayusculas", "DIRECCIÓN GENERAL", 1, 1, ""},
        Opciones{"solo_el_usuario", "Dirección General", 0, 0,
                 "El número predeterminado de hojas (3) no corresponde al número solicitado."},
        Opciones{"solo_las_hojas", nullptr, 1, 0, "El nombre de usuario (Usuario) no corresponde al solicitado."},
        Opciones{"otro_usuario_y_tres_hojas", "Dirección", 3, 0,
                 "El nombre de usuario (Dirección) no corresponde al solicitado. El número predeterminado de hojas "
                 "(3) no corresponde al número solicitado."},
        Opciones{"usuario_sin_acento", "Direccion General", 1, 0,
                 "El nombre de usuario (Direccion General) no corresponde al solicitado."}),
    [](const ::testing::TestParamInfo<Opciones>& i) { return std::string(i.param.nombre); });

}  // namespace
