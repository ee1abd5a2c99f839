#include "lockdown/anfitrion.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "platform/desktop/escritorio_falso.hpp"
#include "platform/processes/proceso_prueba.hpp"
#include "runtime/error.hpp"

namespace tervoxa::bloqueo {
namespace {

using namespace std::chrono_literals;
using escritorio::EscritorioFalso;
using escritorio::Ventana;
using escritorio::VentanaFalsa;
using prueba::ProcesoPrueba;

const int kPropio = static_cast<int>(::getpid());

// The real process table, except that our own process passes for the editor
// (so the guard that spares it is really tried) and the listing can be made to fail.
class TablaDePrueba final : public procesos::TablaProcesos {
public:
    bool fallar = false;
    // When not empty, the list shows only these processes: other programs
    // running on the machine (other test suites among them) stay out of it.
    std::vector<int> soloEstos;
    std::vector<procesos::Proceso> Lista() override {
        if (fallar) throw ErrorDeEjecucion(462, "El equipo servidor remoto no existe o no está disponible");
        auto l = real_.Lista();
        if (!soloEstos.empty()) {
            std::erase_if(l, [&](const procesos::Proceso& p) {
                return std::find(soloEstos.begin(), soloEstos.end(), p.id) == soloEstos.end();
            });
        }
        for (auto& p : l) Disfraza(p);
        return l;
    }
    std::optional<procesos::Proceso> Busca(int id) override {
        auto p = real_.Busca(id);
        if (p) Disfraza(*p);
        return p;
    }
    bool Termina(int id, std::string_view caption) override { return real_.Termina(id, caption); }
    bool EsperaFin(int id, std::chrono::milliseconds t) override { return real_.EsperaFin(id, t); }

private:
    static void Disfraza(procesos::Proceso& p) {
        if (p.id == kPropio) p.caption = "soffice.bin";
    }
    procesos::ProcesosLinux real_{"/proc", 2000ms, 2000ms};
};

struct Aviso {
    std::string objeto, procedimiento;
    bool mostrar;
};

class AnfitrionTest : public ::testing::Test {
protected:
    EscritorioFalso escritorio;
    TablaDePrueba tabla;
    std::int16_t gbCerrandoAplicacion = 0;
    std::string gsProcedimiento;
    std::vector<Aviso> avisos;

    ControlAnfitrion Control(const std::string& host) {
        return ControlAnfitrion(escritorio, tabla, host, gbCerrandoAplicacion, gsProcedimiento,
                                [this](long, std::string_view, std::string_view o, std::string_view p, std::int16_t,
                                       std::int16_t, bool m) { avisos.push_back({std::string(o), std::string(p), m}); });
    }
    Ventana Ventana_(std::string titulo, std::optional<int> id, bool visible = true, bool habilitada = true,
                     std::string clase = "libreoffice-calc") {
        VentanaFalsa v;
        v.titulo = std::move(titulo);
        v.proceso = id;
        v.visible = visible;
        v.habilitada = habilitada;
        v.clase = std::move(clase);
        return escritorio.AgregaAlFondo(std::move(v));
    }
};

TEST_F(AnfitrionTest, UnPasoTerminaUnSoloAnfitrionYSoloConLaBandera) {
    ProcesoPrueba p1("soffice.bin"), p2("soffice.bin");
    Ventana_("Mi propia ventana", kPropio);  // ours, on top: never ended
    Ventana_("", p1.Id());                   // untitled: not looked at
    Ventana_("Libro1 - Hoja de cálculo", p1.Id());
    Ventana_("Libro2 - Hoja de cálculo", p2.Id());
    auto control = Control("Excel");

    control.MostrarWindows();  // flag not set: nothing ends
    EXPECT_TRUE(p1.Vive());
    EXPECT_TRUE(p2.Vive());

    gbCerrandoAplicacion = -1;
    control.MostrarWindows();
    EXPECT_FALSE(p1.Vive());  // already gone when the pass returns
    EXPECT_EQ(p1.Senal(), SIGTERM);
    EXPECT_TRUE(p2.Vive());
    EXPECT_EQ(control.gcolProcesos().at(std::to_string(kPropio)), "soffice.bin");

    control.MostrarWindows();  // the second pass takes the second host
    EXPECT_FALSE(p2.Vive());
    EXPECT_TRUE(avisos.empty());
}

// One host process and a few windows before its own; does the pass end it?
TEST_F(AnfitrionTest, CasosDelRecorrido) {
    enum Dueno { Anfitrion, Otro, NingunoLegible, Inexistente };
    struct V { const char* titulo; Dueno dueno; bool visible = true; bool habilitada = true; };
    struct Caso {
        const char* que;
        const char* host;
        const char* ejecutable;
        std::vector<V> ventanas;
        bool termina;
    };
    const std::vector<Caso> casos = {
        {"a titled window of the host", "Excel", "soffice.bin", {{"Libro1", Anfitrion}}, true},
        {"executable name in lower case", "Excel", "excel.exe", {{"Libro1", Anfitrion}}, true},
        {"host name in any case for the walk", "EXCEL", "EXCEL.EXE", {{"Libro1", Anfitrion}}, true},
        {"only an untitled window", "Word", "soffice.bin", {{"", Anfitrion}}, false},
        {"a hidden titled window is enough", "Word", "soffice.bin", {{"Doc", Anfitrion, false}}, true},
        {"spreadsheet: disabled window first stops the pass", "Excel", "soffice.bin",
         {{"Diálogo", Anfitrion, true, false}, {"Libro1", Anfitrion}}, false},
        {"word processor: a disabled window still counts", "Word", "soffice.bin",
         {{"Doc", Anfitrion, true, false}}, true},
        {"another program's windows are passed over", "PowerPoint", "soffice.bin",
         {{"Terminal", Otro}, {"Presentación", Anfitrion}}, true},
        {"a window whose owner cannot be read does not stop the pass", "Excel", "soffice.bin",
         {{"Sin dueño", NingunoLegible}, {"Libro1", Anfitrion}}, true},
        {"a window of a process that has ended does not stop the pass", "Excel", "soffice.bin",
         {{"Huérfana", Inexistente}, {"Libro1", Anfitrion}}, true},
        {"another executable is not the host", "Excel", "WINWORD.EXE", {{"Doc", Anfitrion}}, false},
    };
    gbCerrandoAplicacion = -1;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.que);
        EscritorioFalso limpio;
        escritorio = std::move(limpio);
        avisos.clear();
        ProcesoPrueba host(c.ejecutable);
        ProcesoPrueba otro("bash");
        for (const V& v : c.ventanas) {
            std::optional<int> id;
            switch (v.dueno) {
            case Anfitrion: id = host.Id(); break;
            case Otro: id = otro.Id(); break;
            case NingunoLegible: break;
            case Inexistente: id = 0x3FFFFFF0; break;
            }
            Ventana_(v.titulo, id, v.visible, v.habilitada);
        }
        Control(c.host).MostrarWindows();
        EXPECT_EQ(!host.Vive(), c.termina);
        EXPECT_TRUE(otro.Vive());
        EXPECT_TRUE(avisos.empty());
    }
}

TEST_F(AnfitrionTest, SiLaListaFallaConservaLaAnterior) {
    ProcesoPrueba p("soffice.bin");
    auto control = Control("Word");
    control.ActualizarObjetosWMI();
    const auto antes = control.gcolProcesos();
    ASSERT_EQ(antes.at(std::to_string(p.Id())), "soffice.bin");
    tabla.fallar = true;
    control.ActualizarObjetosWMI();
    EXPECT_EQ(control.gcolProcesos(), antes);
    ASSERT_EQ(avisos.size(), 1u);
    EXPECT_EQ(avisos[0].objeto, "mFuncionesGlobales");
    EXPECT_EQ(avisos[0].procedimiento, "ActualizarObjetosWMI");
    EXPECT_TRUE(avisos[0].mostrar);

    // The pass goes on with the old table and still finds the host.
    Ventana_("Documento1", p.Id(), true, true, "libreoffice-writer");
    gbCerrandoAplicacion = -1;
    control.MostrarWindows();
    EXPECT_FALSE(p.Vive());
    EXPECT_EQ(avisos.size(), 2u);
}

TEST_F(AnfitrionTest, IsAppLoadBuscaLaClaseDelAnfitrion) {
    EXPECT_EQ(Control("Excel").IsAppLoad(), 0u);
    Ventana_("Documento1", 10, true, true, "libreoffice-writer");
    EXPECT_EQ(Control("Excel").IsAppLoad(), 0u);
    const Ventana oculta = Ventana_("", 11, /*visible=*/false, true, "libreoffice-calc");
    Ventana_("Libro2", 12, true, true, "libreoffice-calc");
    EXPECT_EQ(Control("Excel").IsAppLoad(), oculta);  // the first in stacking order, visible or not
    const Ventana propia = Ventana_("Doc", 13, true, true, "OpusApp");
    EXPECT_NE(Control("Word").IsAppLoad(), propia);  // the editor's window comes first
    EXPECT_EQ(Control("Word").IsAppLoad(), escritorio.VentanasSuperiores().front());
    EXPECT_EQ(Control("PowerPoint").IsAppLoad(), 0u);
    EXPECT_EQ(Control("Outlook").IsAppLoad(), 0u);
    EXPECT_EQ(gsProcedimiento, "IsAppLoad");
    EXPECT_TRUE(avisos.empty());
}

TEST_F(AnfitrionTest, ProgramasDeOficinaEnEjecucion) {
    ProcesoPrueba correo("OUTLOOK.EXE"), hoja("excel.exe"), editor("soffice.bin");
    Ventana_("Documento1", editor.Id(), true, true, "libreoffice-writer");
    Ventana_("Libro1", editor.Id(), true, true, "libreoffice-calc");
    Ventana_("Inicio", editor.Id(), true, true, "libreoffice-startcenter");
    tabla.soloEstos = {correo.Id(), hoja.Id(), editor.Id(), kPropio};
    auto lista = ProgramasOficinaEnEjecucion(tabla, escritorio);
    // Our own process passes for the editor here but has no windows: it adds nothing.
    std::vector<std::pair<int, std::vector<std::string>>> esperado = {
        {correo.Id(), {"OUTLOOK.EXE"}}, {hoja.Id(), {"EXCEL.EXE"}}, {editor.Id(), {"EXCEL.EXE", "WINWORD.EXE"}}};
    std::sort(esperado.begin(), esperado.end());
    std::vector<std::string> plano;
    for (auto& [id, nombres] : esperado) plano.insert(plano.end(), nombres.begin(), nombres.end());
    EXPECT_EQ(lista, plano);
}

}  // namespace
}  // namespace tervoxa::bloqueo
