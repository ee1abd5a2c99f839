// The PDF writer as an installed component: its file written into the system
// folder, registration, creation by ProgID, and the certificate's failure
// handling that installs it again.
#include "candidate/constancia/instalacion.hpp"

#include "candidate/constancia/ayudas_constancia.hpp"
#include "candidate/constancia/constancia.hpp"
#include "core/archivos_programa.hpp"
#include "core/bitacora.hpp"
#include "platform/files/files.hpp"
#include "platform/pdf/registro_clases.hpp"
#include "platform/registry/registry.hpp"
#include "platform/resources/resources.hpp"
#include "support/archivos.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <sys/wait.h>
#include <fstream>
#include <sstream>
#include <thread>

namespace tervoxa::constancia {
namespace {

using namespace prueba;
using ::testing::ElementsAre;

constexpr const char* kClsid = "{4B219CFC-EAEE-443C-89E8-D6905DC11E12}";

std::string NombreDePrueba() {
    return ::testing::UnitTest::GetInstance()->current_test_info()->name();
}

using soporte::Lee;

std::string Descriptor() {
    const auto r = recursos::Busca("CUSTOM", 107);
    return r ? std::string(r->begin(), r->end()) : std::string();
}

// ---------------------------------------------------------------------------
// The click's failure handling.

TEST(ConstanciaComponente, SinRegistrarNiArchivoLoInstalaYSigue) {
    MundoConstancia m(NombreDePrueba());
    m.AgregaRes("Formato", "Fuentes", 1, 0);
    ASSERT_FALSE(fs::exists(m.DllDelSistema()));
    const auto ruta = m.Clic(1, 1000);
    ASSERT_TRUE(ruta);
    EXPECT_TRUE(fs::exists(*ruta));
    EXPECT_EQ(Lee(m.DllDelSistema()), Descriptor());
    EXPECT_THAT(m.registrados, ElementsAre(m.DllDelSistema()));
    EXPECT_EQ(m.clases.Lee("oPDF.cPDF\\CLSID", ""), kClsid);
    EXPECT_EQ(m.abiertos.size(), 1u);
    EXPECT_EQ(m.headless->Cajas().size(), 1u);

    // Registered now: the next click needs no repair.
    m.registrados.clear();
    ASSERT_TRUE(m.Clic(1, 1000));
    EXPECT_TRUE(m.registrados.empty());
    EXPECT_EQ(m.ctx->gsProcedimiento, "CmdGen_Click");
}

TEST(ConstanciaComponente, ArchivoPresenteSoloSeRegistra) {
    MundoConstancia m(NombreDePrueba());
    m.AgregaRes("Formato", "Fuentes", 1, 0);
    fs::create_directories(m.DllDelSistema().parent_path());
    // A file of an older installation stays as it is; only registration runs.
    std::string viejo = Descriptor() + "; instalado antes\n";
    std::ofstream(m.DllDelSistema(), std::ios::binary) << viejo;
    ASSERT_TRUE(m.Clic(1, 1000));
    EXPECT_EQ(Lee(m.DllDelSistema()), viejo);
    EXPECT_THAT(m.registrados, ElementsAre(m.DllDelSistema()));
}

TEST(ConstanciaComponente, RegistroQueNoLlegaTerminaConSuMensajeTrasLosReintentos) {
    MundoConstancia m(NombreDePrueba());
    m.AgregaRes("Formato", "Fuentes", 1, 0);
    m.registroFunciona = false;
    const int antes = m.headless->Sleeps();
    EXPECT_FALSE(m.Clic(1, 1000));
    EXPECT_EQ(m.registrados.size(), static_cast<std::size_t>(kReintentosPorPaso));
    // A pause after each registration leaves the command time to finish.
    EXPECT_GE(m.headless->Sleeps() - antes, kReintentosPorPaso);
    EXPECT_TRUE(m.ArchivosEnConstancias().empty());
    EXPECT_TRUE(m.abiertos.empty());
    // The click that gives up says so once: its last failure, box and log line.
    ASSERT_EQ(m.headless->Cajas().size(), 1u);
    EXPECT_NE(m.headless->Cajas()[0].texto.find("frmResultados: CmdGen_Click"), std::string::npos);
    EXPECT_EQ(soporte::Lineas(Lee(RutaBitacora(*m.ctx))).size(), 1u);
}

TEST(ConstanciaComponente, SinCarpetaDeSistemaTerminaSinCertificado) {
    MundoConstancia m(NombreDePrueba());
    m.AgregaRes("Formato", "Fuentes", 1, 0);
    // A file where the system folder should be: the component cannot be written.
    fs::create_directories(m.DllDelSistema().parent_path().parent_path());
    std::ofstream(m.DllDelSistema().parent_path()) << "no es una carpeta";
    m.headless->Responde(forms::vbOK);
    EXPECT_FALSE(m.Clic(1, 1000));
    EXPECT_TRUE(m.registrados.empty());
    EXPECT_TRUE(m.ArchivosEnConstancias().empty());
    EXPECT_TRUE(m.abiertos.empty());
}

TEST(ConstanciaComponente, FallaDeShowSeReintentaSolaUnaVez) {
    MundoConstancia m(NombreDePrueba());
    m.AgregaRes("Formato", "Fuentes", 1, 0);
    // Installed as at the exercise window's load.
    InstalaLibrerias(*m.ctx, [&](const fs::path& p) { pdf::RegistraComponente(p, m.clases); });
    int intentos = 0;
    m.servicios.abrePdf = [&](const std::string& ruta) {
        if (++intentos == 1) throw ErrorDeEjecucion(err::ArchivoNoEncontrado, "sin visor");
        m.abiertos.push_back(ruta);
    };
    const auto ruta = m.Clic(1, 1000);
    ASSERT_TRUE(ruta);
    EXPECT_EQ(intentos, 2);
    EXPECT_THAT(m.abiertos, ElementsAre(ruta->string()));
    EXPECT_EQ(m.registrados.size(), 1u);         // the handling ran once
    EXPECT_EQ(m.headless->Cajas().size(), 1u);   // the steps before Show did not run again
    EXPECT_EQ(m.ArchivosEnConstancias().size(), 1u);
}

// ---------------------------------------------------------------------------
// InstalaLibrerias.

TEST(InstalaLibrerias, EscribeElComponenteYLoRegistra) {
    MundoConstancia m(NombreDePrueba());
    std::vector<fs::path> registrados;
    InstalaLibrerias(*m.ctx, [&](const fs::path& p) { registrados.push_back(p); });
    EXPECT_EQ(m.ctx->gsDirSistema, archivos::Rutas::CarpetaSistema());
    EXPECT_EQ(Lee(m.DllDelSistema()), Descriptor());
    EXPECT_THAT(registrados, ElementsAre(m.DllDelSistema()));
    EXPECT_EQ(m.headless->Sleeps(), 3);  // before the attempt, after writing, after starting
}

TEST(InstalaLibrerias, ArchivoViejoSeBorraYSeEscribeDeNuevo) {
    MundoConstancia m(NombreDePrueba());
    fs::create_directories(m.DllDelSistema().parent_path());
    std::ofstream(m.DllDelSistema()) << "viejo";
    archivos::FijaSoloLectura(archivos::Rutas::CarpetaSistema() + "\\oPdf.dll", true);
    std::vector<fs::path> registrados;
    InstalaLibrerias(*m.ctx, [&](const fs::path& p) { registrados.push_back(p); });
    EXPECT_EQ(Lee(m.DllDelSistema()), Descriptor());
    EXPECT_THAT(registrados, ElementsAre(m.DllDelSistema()));
    EXPECT_EQ(m.headless->Sleeps(), 4);
}

TEST(InstalaLibrerias, FallaSeAnotaSinCaja) {
    MundoConstancia m(NombreDePrueba());
    InstalaLibrerias(*m.ctx, [](const fs::path&) {
        throw ErrorDeEjecucion(err::ArchivoNoEncontrado, "No se pudo iniciar tervoxa-regsvr");
    });
    EXPECT_TRUE(m.headless->Cajas().empty());
    const auto log = archivos::LeeLineas(RutaBitacora(*m.ctx).string());
    ASSERT_EQ(log.size(), 1u);
    EXPECT_THAT(log[0], ::testing::HasSubstr("53; No se pudo iniciar tervoxa-regsvr; mFuncionesGlobales"));
}

// ---------------------------------------------------------------------------
// The real command, writing to the program's registry store.

// Waits up to 10 s for the command started in the background to record the class.
std::optional<std::string> EsperaRegistro(const fs::path& carpeta) {
    registro::Registro r(carpeta);
    pdf::ClasesDelRegistro clases(r);
    for (int i = 0; i < 200; ++i) {
        if (auto v = clases.Lee("oPDF.cPDF\\CLSID", "")) return v;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return std::nullopt;
}

TEST(Regsvr, ComandoEnSegundoPlanoRegistraEnElAlmacenDelPrograma) {
    ASSERT_TRUE(fs::exists(RutaRegsvr())) << RutaRegsvr();
    MundoConstancia m(NombreDePrueba());
    InstalaLibrerias(*m.ctx);  // the command beside this executable, not waited for
    EXPECT_EQ(EsperaRegistro(m.ctx->config.dirRegistro), kClsid);
    pdf::ClasesDelRegistro clases(m.ctx->Reg());
    EXPECT_EQ(clases.Lee("CLSID\\" + std::string(kClsid) + "\\InprocServer32", ""), m.DllDelSistema().string());
    EXPECT_NO_THROW(pdf::CreaObjeto(pdf::kProgIdPdf, clases, [](const std::string&) {}));
}

// The command's exit status, run to its end with the store in `carpeta`.
int EstadoDeRegsvr(const fs::path& carpeta, const std::string& argumentos) {
    const std::string linea = "TERVOXA_REGISTRY_DIR=" + pdf::prueba::Entrecomillado(carpeta) + " " +
                              pdf::prueba::Entrecomillado(RutaRegsvr()) + " " + argumentos + " >/dev/null 2>&1";
    const int rc = std::system(linea.c_str());
    return WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
}

TEST(Regsvr, EstadosDeSalida) {
    MundoConstancia m(NombreDePrueba());
    InstalaLibrerias(*m.ctx, [](const fs::path&) {});
    const auto dll = pdf::prueba::Entrecomillado(m.DllDelSistema());
    const auto store = m.carpeta / "almacen";
    const auto malo = m.carpeta / "malo.dll";
    std::ofstream(malo) << "MZ no es un componente";
    EXPECT_EQ(EstadoDeRegsvr(store, ""), 1);
    EXPECT_EQ(EstadoDeRegsvr(store, pdf::prueba::Entrecomillado(m.carpeta / "no-existe.dll") + " /s"), 3);
    EXPECT_EQ(EstadoDeRegsvr(store, pdf::prueba::Entrecomillado(malo) + " /s"), 3);
    EXPECT_EQ(EstadoDeRegsvr(store, dll + " /s"), 0);
    EXPECT_EQ(EsperaRegistro(store), kClsid);

    // A store whose machine hive cannot be read is left as it is.
    const auto roto = m.carpeta / "roto";
    fs::create_directories(roto);
    const auto hive = registro::Registro(roto).ArchivoDeRaiz(registro::HKEY_LOCAL_MACHINE);
    std::ofstream(hive) << "esto no es un hive\n[";
    const std::string antes = Lee(hive);
    EXPECT_EQ(EstadoDeRegsvr(roto, dll + " /s"), 5);
    EXPECT_EQ(Lee(hive), antes);
}

// A headless backend whose pauses take real time, for a command that really runs.
class HeadlessQueEspera : public forms::Headless {
public:
    void Sleep(int ms) override {
        std::this_thread::sleep_for(std::chrono::milliseconds(ms));
        Headless::Sleep(ms);
    }
};

TEST(Regsvr, ClicSinComponenteLoInstalaConElComandoYEscribeElCertificado) {
    MundoConstancia m(NombreDePrueba(), std::make_unique<HeadlessQueEspera>());
    m.AgregaRes("Formato", "Fuentes", 3, 1);
    m.servicios.clases = nullptr;  // the program's registry store
    m.servicios.registra = nullptr;  // tervoxa-regsvr beside this executable
    const auto ruta = m.Clic(4, 750);
    ASSERT_TRUE(ruta);
    EXPECT_EQ(TextoDeFila(pdf::prueba::Palabras(*ruta).at(0), 348), "Fuentes 75 %");
    EXPECT_EQ(m.abiertos.size(), 1u);
    EXPECT_EQ(EsperaRegistro(m.ctx->config.dirRegistro), kClsid);
}

}  // namespace
}  // namespace tervoxa::constancia
