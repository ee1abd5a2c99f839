#include "sheet/prueba_hoja.hpp"

#include "platform/files/files.hpp"

namespace {

using namespace prueba_hoja;

constexpr const char* kCarpeta = "C:\\RespaldosTQS";
constexpr const char* kRespaldo = "C:\\RespaldosTQS\\respaldo.xlsx";  // a file inside kCarpeta

struct Recuperacion {
    const char* nombre;
    bool activa;
    long minutos;         // 0: as the host started
    const char* carpeta;  // nullptr: as the host started
    int puntaje;
    const char* diagnostico;
};

const bool kSolucion = RegistraSolucion(84, [](hoja::Application& app) {
    app.AutoRecover.Enabled = true;
    app.AutoRecover.Time = 8;
    app.AutoRecover.Path = kCarpeta;
});

// The Windows drives mapped under a scratch folder of their own.
struct UnidadesTemporales {
    const soporte::CarpetaTemporal raiz{"item084"};
    const soporte::UnidadesMapeadas unidades{raiz.Ruta()};
};

class Item084 : public ::testing::TestWithParam<Recuperacion> {
protected:
    const UnidadesTemporales unidades;
};

// The bench plays the scenario opening: the folder is created and automatic
// recovery switched off after the settings were noted; then the candidate's
// options. Afterwards the noted settings are back and the folder is gone.
TEST_P(Item084, CalificaRestableceYBorraLaCarpeta) {
    const Recuperacion& k = GetParam();
    BancoHoja b;
    b.Escenario(84);
    const hoja::Application inicial;
    archivos::CreaCarpeta(kCarpeta);
    archivos::EscribeTexto(kRespaldo, "copia");
    archivos::FijaSoloLectura(kRespaldo, true);
    auto& ar = b.App().AutoRecover;
    ar.Enabled = k.activa;
    if (k.minutos) ar.Time = k.minutos;
    if (k.carpeta) ar.Path = k.carpeta;
    auto r = b.Califica(84, 1);
    EXPECT_EQ(r.puntaje, k.puntaje);
    EXPECT_EQ(r.Diagnostico(), k.diagnostico);
    EXPECT_TRUE(r.bitacora.empty());
    EXPECT_FALSE(archivos::ExisteCarpeta(kCarpeta));
    EXPECT_EQ(ar.Time, inicial.AutoRecover.Time);
    EXPECT_EQ(ar.Path, inicial.AutoRecover.Path);
    EXPECT_FALSE(ar.Enabled);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, Item084,
    ::testing::Values(
        Recuperacion{"intacto", false, 0, nullptr, 0, "Reactivo NO resuelto"},
        Recuperacion{"resuelto", true, 8, "C:\\RespaldosTQS", 1, ""},
        Recuperacion{"resuelto_en_minusculas", true, 8, "c:\\respaldostqs", 1, ""},
        Recuperacion{"sin_activar", false, 8, "C:\\RespaldosTQS", 0, "No activó la Autorrecuperación."},
        Recuperacion{"diez_minutos_en_minusculas", true, 10, "c:\\respaldostqs", 0,
                     "El tiempo de autoguardado establecido (10) no es 8 minutos. Estableció (c:\\respaldostqs) como "
                     "la ruta para los archivos de autorrecuperación en lugar de C:\\RespaldosTQS"},
        Recuperacion{"activa_sin_cambiar_nada", true, 0, nullptr, 0,
                     "El tiempo de autoguardado establecido (10) no es 8 minutos. No modificó la ubicación de "
                     "guardado. ()"},
        Recuperacion{"ocho_minutos_en_otra_carpeta", true, 8, "D:\\Respaldos", 0,
                     "Estableció (D:\\Respaldos) como la ruta para los archivos de autorrecuperación en lugar de "
                     "C:\\RespaldosTQS"}),
    [](const ::testing::TestParamInfo<Recuperacion>& i) { return std::string(i.param.nombre); });

// An editor reports its folder as a local path: the one the path layer gives
// for C:\RespaldosTQS is that folder.
TEST(Item084Editor, LaCarpetaLocalDeRespaldosCuentaComoEsa) {
    const UnidadesTemporales unidades;
    {
        BancoHoja b;
        b.Escenario(84);
        archivos::CreaCarpeta(kCarpeta);
        b.App().AutoRecover.Enabled = true;
        b.App().AutoRecover.Time = 8;
        b.App().AutoRecover.Path = archivos::Mapea(kCarpeta).string();
        auto r = b.Califica(84, 1);
        EXPECT_EQ(r.puntaje, 1);
        EXPECT_EQ(r.Diagnostico(), "");
    }
}

}  // namespace
