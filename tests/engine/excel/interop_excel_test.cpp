// hojalen's host adapter with the real editor (headless): the candidate's
// change made in the editor, not saved, is what "Evaluar" grades, and the
// editor process is gone once the item is done. Skipped without soffice or
// python3-uno.
#include <signal.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>

#include "engine/excel/banco_excel.hpp"
#include "engine/host_editor.hpp"
#include "engine/motor_prueba.hpp"
#include "platform/processes/procesos.hpp"
#include "support/sistema.hpp"

namespace {

using namespace tervoxa;
namespace ex = tervoxa::motor::excel;
namespace fs = std::filesystem;

bool ProcesoVivo(int pid) { return ::kill(pid, 0) == 0 || errno != ESRCH; }

class CalificadorCelda : public motor::Calificador {
public:
    std::int16_t CalificaReactivo(motor::MotorReactivos& m, std::int16_t& IdQ, std::int16_t& NumIn, std::int16_t&,
                                  std::string&) override {
        hoja::Application& a = dynamic_cast<ex::HostExcel&>(m.Host()).Aplicacion();
        vistos.push_back(CStr(a.ActiveSheet().Range("B2").Value()));
        std::string r = vistos.back() == "en vivo" ? "" : "B2 sin respuesta";
        for (std::int16_t i = 1; i <= NumIn; ++i) m.GuardarResultados(IdQ, i, r);
        return r.empty() ? NumIn : 0;
    }
    std::vector<std::string> vistos;
};

class InteropExcel : public prueba::Banco {
protected:
    void SetUp() override {
        if (!soporte::HaySoffice()) GTEST_SKIP() << "soffice o python3-uno no están instalados";
        prueba::Banco::SetUp();
    }
    // `reserva`: each host instance takes its editor from it (none: a new
    // one is started for it).
    void Monta(std::shared_ptr<motor::ReservaEditor> reserva = nullptr) {
        prueba_excel::RegistraEscenarios();
        Prepara({{"A", 1}, {"B", 1}}, {{5, "A", 1, "EC07Q05"}, {6, "B", 1, "EC07Q06"}});
        CreaMisDocumentos();
        motor::ServiciosHost s;
        editor::OpcionesSesion o;
        o.sinPantalla = true;
        s.AbreEditor = motor::FabricaEditor(o);
        if (reserva) {
            s.AbreEditor = [reserva] { return reserva->Toma(); };
            s.PreparaEditor = [reserva] { reserva->Prepara(); };
            s.DespideEditor = [reserva](auto e) { reserva->Despide(std::move(e)); };
        }
        excel = std::make_shared<ex::HostExcel>(*ctx, s);
        servicios->host = excel;
        servicios->IsAppLoad = [this] { return excel->HostPresente(); };
        servicios->MostrarWindows = [this] {
            if (ctx->gbCerrandoAplicacion != 0) excel->TerminaHost();
        };
        calificador = std::make_shared<CalificadorCelda>();
        motor::AsignaCalificadores(*servicios, calificador, calificador, nullptr);
        formas->Despacha([&] { ctx->MuestraMotor(); });
    }
    motor::SesionLibreOffice& Sesion() {
        auto* s = dynamic_cast<motor::SesionLibreOffice*>(excel->Sesion());
        if (s == nullptr) throw std::runtime_error("no editor session");
        return *s;
    }

    std::shared_ptr<ex::HostExcel> excel;
    std::shared_ptr<CalificadorCelda> calificador;
};

motor::SesionLibreOffice& LibreOffice(motor::SesionDocumentos* s) {
    auto* l = dynamic_cast<motor::SesionLibreOffice*>(s);
    if (l == nullptr) throw std::runtime_error("no editor session");
    return *l;
}

TEST_F(InteropExcel, EvaluarCalificaLoEscritoEnElEditorYElEditorTermina) {
    Monta();
    ASSERT_EQ(Bitacora().find("AbreEscenario"), std::string::npos) << Bitacora();
    const int pid1 = *Sesion().Pid();
    auto docs = Sesion().Editor().Documentos();
    ASSERT_EQ(docs.size(), 1u);
    EXPECT_EQ(docs[0].ruta.filename(), "TERVOXA.XLSX");

    // The candidate types the answer in the editor and does not save.
    Sesion().Editor().PonValor(docs[0], 1, "B2", Variant("en vivo"));
    const fs::path archivo = dir / "Personales" / "Mis Documentos" / "TERVOXA.XLSX";
    {
        hoja::Application a;
        EXPECT_EQ(CStr(a.Workbooks().Open(archivo).ActiveSheet().Range("B2").Value()), "");
    }

    ASSERT_TRUE(Clic("CmdNext"));
    ASSERT_EQ(calificador->vistos.size(), 1u);
    EXPECT_EQ(calificador->vistos[0], "en vivo");
    EXPECT_FALSE(ProcesoVivo(pid1));
    // The engine saved the scenario before grading, through the editor.
    // (The next item has already emptied the folder and written its own.)
    EXPECT_EQ(Filas().size(), 1u);
    EXPECT_EQ(Filas()[0].find("/1/Correcto/"), Filas()[0].find('/'));

    // The next item runs in a new editor; its end ends the test.
    const int pid2 = *Sesion().Pid();
    EXPECT_NE(pid2, pid1);
    ASSERT_TRUE(Clic("CmdNext"));
    ASSERT_EQ(calificador->vistos.size(), 2u);
    EXPECT_EQ(calificador->vistos[1], "");
    EXPECT_FALSE(ProcesoVivo(pid2));
    EXPECT_EQ(excel->Sesion(), nullptr);
}

// The candidate closes the workbook's window and the editor stays without
// it (its Start Center): "Evaluar" grades nothing, ends that editor and
// reopens the same item in a new one, with the clock running and no row or
// counter changed.
TEST_F(InteropExcel, UnEditorSinElEscenarioReabreElReactivoSinCalificar) {
    Monta();
    const int id = Motor().miIdActual;
    const int pid1 = *Sesion().Pid();
    auto docs = Sesion().Editor().Documentos();
    ASSERT_EQ(docs.size(), 1u);
    ASSERT_FALSE(docs[0].uid.empty());
    Sesion().Editor().Cierra(docs[0]);
    ASSERT_TRUE(ProcesoVivo(pid1));
    EXPECT_FALSE(excel->HostPresente());

    ASSERT_TRUE(Clic("CmdNext"));
    EXPECT_TRUE(calificador->vistos.empty());
    EXPECT_TRUE(Filas().empty());
    EXPECT_EQ(Cont(id), 0);
    EXPECT_EQ(Motor().miIdActual, id);
    EXPECT_TRUE(Motor().Tmr("Tmr1").Enabled());
    EXPECT_FALSE(ProcesoVivo(pid1));
    const int pid2 = *Sesion().Pid();
    EXPECT_NE(pid2, pid1);
    docs = Sesion().Editor().Documentos();
    ASSERT_EQ(docs.size(), 1u);
    EXPECT_EQ(docs[0].ruta.filename(), "TERVOXA.XLSX");
    EXPECT_TRUE(excel->HostPresente());
}

// With a spare kept ready, the next item opens in the editor that started
// while the candidate worked on the item before: nothing open in it until
// then, its own process and fresh profile, started by this program (so the
// start-up check of running office programs passes it over). The editor of
// the item before is gone by then (ended in the background), and the end of
// the program ends the last ones.
TEST_F(InteropExcel, ElSiguienteReactivoAbreEnElEditorQueYaEsperaba) {
    editor::OpcionesSesion o;
    o.sinPantalla = true;
    auto reserva = std::make_shared<motor::ReservaEditor>(motor::FabricaEditor(o));
    Monta(reserva);
    const int pid1 = *Sesion().Pid();
    const fs::path perfil1 = Sesion().Editor().Perfil();
    ASSERT_NE(reserva->Reserva(), nullptr) << "no arrancó el editor de reserva";
    motor::SesionLibreOffice& espera = LibreOffice(reserva->Reserva());
    const int pid2 = *espera.Pid();
    const fs::path perfil2 = espera.Editor().Perfil();
    EXPECT_NE(pid2, pid1);
    EXPECT_NE(perfil2, perfil1);
    EXPECT_TRUE(espera.Documentos().empty());
    {
        const std::vector<procesos::Proceso> lista = procesos::ProcesosLinux().Lista();
        const auto p = std::find_if(lista.begin(), lista.end(), [&](const auto& q) { return q.id == pid2; });
        ASSERT_NE(p, lista.end());
        EXPECT_EQ(p->caption, "soffice.bin");
        EXPECT_TRUE(procesos::EsDeEsteProceso(lista, *p));
    }

    ASSERT_TRUE(Clic("CmdNext"));
    EXPECT_FALSE(ProcesoVivo(pid1));
    EXPECT_FALSE(fs::exists(perfil1));
    EXPECT_EQ(*Sesion().Pid(), pid2);
    EXPECT_EQ(Sesion().Editor().Perfil(), perfil2);
    const auto docs = Sesion().Editor().Documentos();
    ASSERT_EQ(docs.size(), 1u);
    EXPECT_EQ(docs[0].ruta.filename(), "TERVOXA.XLSX");

    // Already the next spare waits; the end of the program ends it.
    ASSERT_NE(reserva->Reserva(), nullptr);
    const int pid3 = *reserva->Reserva()->Pid();
    const fs::path perfil3 = LibreOffice(reserva->Reserva()).Editor().Perfil();
    EXPECT_NE(perfil3, perfil2);
    ASSERT_TRUE(Clic("CmdNext"));
    reserva->Termina();
    EXPECT_FALSE(ProcesoVivo(pid2));
    EXPECT_FALSE(ProcesoVivo(pid3));
    EXPECT_FALSE(fs::exists(perfil3));
}

}  // namespace
