// The item flow of the exercise window on virtual time: evaluation, sending
// to the end and the end pass, restart, cancel, time-out, the host gone or
// the scenario closed, the window closed from outside.
#include "engine/motor_prueba.hpp"
#include "core/cortina.hpp"
#include "engine/powerpoint/diapolen.hpp"
#include "engine/programa.hpp"
#include "engine/word/textalen.hpp"
#include "platform/resources/resources.hpp"
#include "runtime/ansi.hpp"

using namespace prueba;
using motor::FrmMotordeReactivos;

namespace {

// The program carries the scenario document of these items (ESCENARIOS
// 1000 + id, the rule of the tests' programs).
void LlevaEscenarios(std::initializer_list<int> ids) {
    static const unsigned char kDocumento[] = {'P', 'K'};
    for (int id : ids) {
        const recursos::Recurso r{"ESCENARIOS", 1000 + id, kDocumento, sizeof kDocumento};
        recursos::Registra(&r, 1);
    }
}

class Flujo : public Banco {
protected:
    // Evaluates the item on screen and returns its identifier.
    int Evalua() {
        const int id = Motor().miIdActual;
        EXPECT_TRUE(Clic("CmdNext"));
        return id;
    }
};

TEST_F(Flujo, LoadDrawsOpensTheFirstItemAndStartsTheClocks) {
    auto& m = Abre(CincoCategorias(), CincoItems());
    const auto orden = Orden();
    ASSERT_EQ(orden.size(), 5u);
    EXPECT_EQ(m.miIdActual, orden[0]);
    EXPECT_EQ(m.miNoActual, 1);
    EXPECT_EQ(h->Lee(motor::kFrmMotor, "INST"), "Tarea " + std::to_string(orden[0]));
    EXPECT_EQ(h->Lee(motor::kFrmMotor, "LblVersion"), "Versión 2.0.5    (06-11-2013)    Voucher: 0611-2013-1015-3301");
    EXPECT_TRUE(m.Tmr("Tmr1").Enabled());
    EXPECT_TRUE(m.Tmr("TmrAct").Enabled());
    EXPECT_TRUE(h->Visible(motor::kFrmReloj));
    EXPECT_TRUE(h->Visible(motor::kFrmEjercicios));
    // Registry set-up, component, lockdown, host, then the bar hides the taskbar.
    const std::vector<std::string> esperado = {"CambiaLlaves",  "InstalaLibrerias",
                                               "MSOPolicies",   "AbreAplicacion",
                                               "AbreEscenario " + std::to_string(orden[0]), "OcultaBarra"};
    EXPECT_EQ(diario, esperado);
    EXPECT_FALSE(formas->IsLoaded("FrmSponsorScreen"));
    for (const auto& [ctl, tip] : {std::pair{"CmdNext", "Evaluar"}, {"CmdSkip", "Dejar para después"},
                                   {"CmdReset", "Reiniciar"}, {"CmdEnd", "Cancelar"},
                                   {"ImgReloj", "Mostrar/Ocultar reloj"},
                                   {"ImgEjercicios", "Mostrar/Ocultar Ejercicios"},
                                   {"ImgReporte", "Revisar resultados..."}})
        EXPECT_EQ(m.Ctl(ctl).ToolTipText, tip) << ctl;
}

TEST_F(Flujo, EvaluatingTheLastItemWithNothingSentToTheEndEndsTheTest) {
    Abre(CincoCategorias(), CincoItems());
    const auto orden = Orden();
    std::vector<int> evaluados;
    for (int i = 0; i < 5; ++i) evaluados.push_back(Evalua());
    EXPECT_EQ(evaluados, orden);
    EXPECT_FALSE(MotorCargado());
    EXPECT_EQ(VecesEnDiario("MuestraResultados"), 1);
    // One right row per sub-item (2+1+1+3+1), none of them a not-done row.
    EXPECT_EQ(filasAlEntregar, 8);
    EXPECT_EQ(Cuenta("SELECT count(*) FROM Res WHERE Status='Correcto' AND IdExamen='0611-2013-1015-3301';"), 8);
    EXPECT_EQ(Cuenta("SELECT count(*) FROM Preg WHERE Ini=1 AND Cont=1;"), 5);
    EXPECT_EQ(Cuenta("SELECT Aciertos FROM Preg WHERE ID=60;"), 3);
    // The graders got the test's length and the scenario name.
    EXPECT_EQ(c1->cntPal, 5);
    EXPECT_EQ(c1->archivo, "EC07Q01");
    // The end: registry and policies restored, taskbar back, host ended, then the results.
    const long fin = PosicionEnDiario("RegresaLlaves");
    ASSERT_GE(fin, 0);
    EXPECT_EQ(std::vector<std::string>(diario.begin() + fin, diario.end()),
              (std::vector<std::string>{"RegresaLlaves", "EliminaPoliticas", "MuestraBarra", "MostrarWindows",
                                        "Libera", "MuestraResultados"}));
    EXPECT_EQ(ctx->gbCerrandoAplicacion, -1);
    EXPECT_NE(Bitacora().find("10201"), std::string::npos);
}

TEST_F(Flujo, TwoItemsSentToTheEndComeBackInOrderInTheEndPass) {
    auto& m = Abre(CincoCategorias(), CincoItems());
    const auto o = Orden();
    h->Responde(forms::vbYes);
    ASSERT_TRUE(Clic("CmdSkip"));
    h->Responde(forms::vbYes);
    ASSERT_TRUE(Clic("CmdSkip"));
    EXPECT_EQ(ctx->giPreguntasOmitidas, 2);
    EXPECT_EQ(Cont(o[0]), 2);
    EXPECT_EQ(Cont(o[1]), 2);
    EXPECT_EQ(m.miIdActual, o[2]);
    EXPECT_EQ(h->Cajas().back().titulo, "Restablecer");
    EXPECT_EQ(h->Cajas().back().estilo, forms::vbYesNo | forms::vbInformation);

    EXPECT_EQ(Evalua(), o[2]);
    EXPECT_EQ(Evalua(), o[3]);
    EXPECT_TRUE(h->Visible(motor::kFrmMotor, "CmdSkip"));
    EXPECT_EQ(Evalua(), o[4]);  // the last number: the end pass begins
    EXPECT_FALSE(h->Visible(motor::kFrmMotor, "CmdSkip"));
    EXPECT_EQ(ctx->gbEnRondaFinal, -1);
    EXPECT_EQ(m.miIdActual, o[0]);
    EXPECT_EQ(ctx->giPreguntasOmitidas, 1);
    EXPECT_EQ(Evalua(), o[0]);
    EXPECT_EQ(Motor().miIdActual, o[1]);
    EXPECT_EQ(Evalua(), o[1]);
    EXPECT_FALSE(MotorCargado());
    EXPECT_EQ(VecesEnDiario("MuestraResultados"), 1);
    EXPECT_EQ(Cuenta("SELECT count(*) FROM Res WHERE Status<>'Correcto';"), 0);
    EXPECT_EQ(Cuenta("SELECT count(*) FROM Res;"), 8);
}

TEST_F(Flujo, SendingTheLastItemToTheEndReopensItAndEvaluateGradesIt) {
    auto& m = Abre(CincoCategorias(), CincoItems());
    const auto o = Orden();
    for (int i = 0; i < 4; ++i) Evalua();
    ASSERT_EQ(m.miIdActual, o[4]);
    diario.clear();
    h->Responde(forms::vbYes);
    ASSERT_TRUE(Clic("CmdSkip"));
    EXPECT_EQ(Cont(o[4]), 0);  // nothing marked
    EXPECT_FALSE(h->Visible(motor::kFrmMotor, "CmdSkip"));
    EXPECT_EQ(ctx->gbEnRondaFinal, -1);
    EXPECT_EQ(m.miIdActual, o[4]);
    // A fresh host with the same item.
    EXPECT_EQ(diario, (std::vector<std::string>{"MostrarWindows", "AbreAplicacion",
                                                "AbreEscenario " + std::to_string(o[4])}));
    // "Evaluar" grades the item on screen and ends the test.
    EXPECT_EQ(Evalua(), o[4]);
    EXPECT_EQ(VecesEnDiario((o[4] <= 50 ? "C1 " : "C2 ") + std::to_string(o[4])), 1);
    EXPECT_FALSE(MotorCargado());
    EXPECT_EQ(Cuenta("SELECT count(*) FROM Res WHERE Status<>'Correcto';"), 0);
    EXPECT_EQ(Cuenta("SELECT count(*) FROM Preg WHERE Ini=1 AND Cont<>1;"), 0);
}

// Identifiers go to the grader of their range; others are marked evaluated
// without grading and without rows.
TEST_F(Flujo, GradersAreChosenByIdentifierRange) {
    struct Caso {
        int id;
        std::string grader;  // "" none
    } casos[] = {{1, "C1"}, {50, "C1"}, {51, "C2"}, {100, "C2"}, {101, ""}, {150, ""}, {200, ""}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.id);
        TearDown();
        SetUp();
        diario.clear();
        Abre({{"A", 2}}, {{c.id, "A", 2}, {99, "A", 1}});
        // Put the case's item first.
        if (Motor().miIdActual != c.id) {
            h->Responde(forms::vbYes);
            Clic("CmdSkip");
        }
        ASSERT_EQ(Motor().miIdActual, c.id);
        Evalua();
        EXPECT_EQ(Cont(c.id), 1);
        const long filas = Cuenta("SELECT count(*) FROM Res WHERE IdPregunta=" + std::to_string(c.id) + ";");
        if (c.grader.empty()) {
            EXPECT_EQ(filas, 0);
            EXPECT_EQ(Cuenta("SELECT Aciertos FROM Preg WHERE ID=" + std::to_string(c.id) + ";"), 0);
        } else {
            EXPECT_EQ(VecesEnDiario(c.grader + " " + std::to_string(c.id)), 1);
            EXPECT_EQ(filas, 2);
        }
    }
}

TEST_F(Flujo, AThirdGraderTakes101To150) {
    Prepara({{"A", 1}}, {{120, "A", 1}});
    auto c3 = std::make_shared<CalificadorFalso>(diario, "C3");
    motor::AsignaCalificadores(*servicios, c1, c2, c3);
    formas->Despacha([&] { ctx->MuestraMotor(); });
    Evalua();
    EXPECT_EQ(VecesEnDiario("C3 120"), 1);
    EXPECT_EQ(VecesEnDiario("MuestraResultados"), 1);
}

TEST_F(Flujo, AClosedScenarioIsReopenedNotGradedAndTheClockRunsOn) {
    auto& m = Abre(CincoCategorias(), CincoItems());
    const int id = m.miIdActual;
    host->valida.push_back(false);
    const std::string antes = ctx->gsTiempo;
    Evalua();
    EXPECT_EQ(Cont(id), 0);
    EXPECT_EQ(Cuenta("SELECT count(*) FROM Res;"), 0);
    EXPECT_EQ(m.miIdActual, id);
    EXPECT_TRUE(m.Tmr("Tmr1").Enabled());
    h->AvanzaTiempo(3000);
    EXPECT_NE(ctx->gsTiempo, antes);
}

TEST_F(Flujo, AVanishedHostGetsANewOneWithTheSameItemAndNoGrade) {
    auto& m = Abre(CincoCategorias(), CincoItems());
    const int id = m.miIdActual;
    hostPresente = false;
    diario.clear();
    Evalua();
    EXPECT_EQ(diario, (std::vector<std::string>{"AbreAplicacion", "AbreEscenario " + std::to_string(id)}));
    EXPECT_EQ(Cont(id), 0);
    EXPECT_EQ(Cuenta("SELECT count(*) FROM Res;"), 0);
    EXPECT_TRUE(m.Tmr("Tmr1").Enabled());
}

TEST_F(Flujo, RestartReopensTheSameItemWithAFreshHostAndChangesNoRow) {
    auto& m = Abre(CincoCategorias(), CincoItems());
    const int id = m.miIdActual;
    diario.clear();
    h->Responde(forms::vbYes);
    ASSERT_TRUE(Clic("CmdReset"));
    EXPECT_EQ(h->Cajas().back().texto, std::string(motor::kMensajeReiniciar));
    EXPECT_EQ(diario, (std::vector<std::string>{"CierraEscenario", "MostrarWindows", "Libera", "AbreAplicacion",
                                                "AbreEscenario " + std::to_string(id)}));
    EXPECT_EQ(Cont(id), 0);
    EXPECT_EQ(m.miIdActual, id);
    EXPECT_TRUE(h->Visible(motor::kFrmReloj));
    EXPECT_TRUE(h->Visible(motor::kFrmEjercicios));
}

// The host steps of a restart, each stamped with the virtual time since the
// first of them.
class HostCronometrado : public HostFalso {
public:
    using HostFalso::HostFalso;
    void AbreAplicacion() override {
        Sella("AbreAplicacion");
        HostFalso::AbreAplicacion();
    }
    void LiberaAplicacion() override {
        Sella("Libera");
        HostFalso::LiberaAplicacion();
    }
    void Sella(const std::string& paso) {
        const long long ahora = reloj();
        if (pasos.empty()) origen = ahora;
        pasos.push_back(paso + " +" + std::to_string(ahora - origen));
    }
    std::function<long long()> reloj;
    std::vector<std::string> pasos;
    long long origen = 0;
};

// Every command ends the old host and starts a new one its own way: the old
// object let go before the termination (evaluate), after it (restart) or
// simply replaced (send to the end), and the waits before the item opens.
TEST_F(Flujo, EachCommandRestartsTheHostInItsOwnOrderWithItsOwnWaits) {
    struct Caso {
        const char* boton;
        std::vector<std::string> pasos;
    } casos[] = {
        {"CmdNext", {"Libera +0", "MostrarWindows +0", "AbreAplicacion +500", "AbreEscenario +1000"}},
        {"CmdSkip", {"MostrarWindows +0", "AbreAplicacion +0", "AbreEscenario +500"}},
        {"CmdReset", {"MostrarWindows +0", "Libera +0", "AbreAplicacion +0", "AbreEscenario +500"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.boton);
        TearDown();
        SetUp();
        diario.clear();
        Prepara(CincoCategorias(), CincoItems());
        auto cronometrado = std::make_shared<HostCronometrado>(diario, *formas);
        cronometrado->reloj = [this] { return formas->Milisegundos(); };
        cronometrado->alAbrir = [&](int) { cronometrado->Sella("AbreEscenario"); };
        host = cronometrado;
        servicios->host = cronometrado;
        servicios->MostrarWindows = [&] { cronometrado->Sella("MostrarWindows"); };
        formas->Despacha([&] { ctx->MuestraMotor(); });
        cronometrado->pasos.clear();
        h->Responde(forms::vbYes);
        ASSERT_TRUE(Clic(c.boton));
        EXPECT_EQ(cronometrado->pasos, c.pasos);
        EXPECT_EQ(ctx->gbCerrandoAplicacion, -1);
    }
}

// Answering No changes nothing but bringing the side windows back.
TEST_F(Flujo, AnsweringNoToAnyBoxOnlyShowsTheSideWindowsAgain) {
    for (const char* boton : {"CmdSkip", "CmdReset", "CmdEnd"}) {
        SCOPED_TRACE(boton);
        TearDown();
        SetUp();
        diario.clear();
        auto& m = Abre(CincoCategorias(), CincoItems());
        const int id = m.miIdActual;
        diario.clear();
        bool ocultas = false;
        h->MientrasCaja([&](const forms::CajaMostrada&) {
            ocultas = !h->Visible(motor::kFrmReloj) && !h->Visible(motor::kFrmEjercicios);
        });
        h->Responde(forms::vbNo);
        ASSERT_TRUE(Clic(boton));
        EXPECT_TRUE(ocultas);
        EXPECT_TRUE(diario.empty());
        EXPECT_EQ(m.miIdActual, id);
        EXPECT_EQ(Cuenta("SELECT count(*) FROM Preg WHERE Cont<>0;"), 0);
        EXPECT_EQ(ctx->giPreguntasOmitidas, 0);
        EXPECT_TRUE(h->Visible(motor::kFrmReloj));
        EXPECT_TRUE(h->Visible(motor::kFrmEjercicios));
        EXPECT_FALSE(m.Tmr("TmrUnload").Enabled());
    }
}

TEST_F(Flujo, CancelEndsAboutTwoSecondsLaterWithType2Rows) {
    Abre(CincoCategorias(), CincoItems());
    const auto o = Orden();
    Evalua();
    h->Responde(forms::vbYes);
    ASSERT_TRUE(Clic("CmdEnd"));
    const auto& caja = h->Cajas().back();
    EXPECT_EQ(caja.texto, motor::MensajeCancelar());
    EXPECT_EQ(caja.titulo, "Tervoxa Nalvora");
    EXPECT_EQ(caja.texto,
              "Está a punto de cancelar este examen.\r\nSi continúa con esta operación, su resultado se calculará en "
              "base a los aciertos obtenidos del total de preguntas.\r\n\r\n¿Desea cancelar esta prueba?");
    EXPECT_TRUE(MotorCargado());
    EXPECT_FALSE(h->Visible(motor::kFrmReloj));
    h->AvanzaTiempo(999);
    EXPECT_TRUE(MotorCargado());
    h->AvanzaTiempo(1);
    EXPECT_FALSE(MotorCargado());
    EXPECT_EQ(VecesEnDiario("Quit"), 1);
    EXPECT_EQ(VecesEnDiario("MuestraResultados"), 1);
    // 2 right rows of the first item, then not-done rows for the other four items (1+1+3+1 minus the first's).
    long esperadas = 0;
    for (const auto& it : CincoItems())
        if (it.id != o[0]) esperadas += it.incisos;
    EXPECT_EQ(Cuenta("SELECT count(*) FROM Res WHERE Resultado='Reactivo NO resuelto. El usuario canceló la prueba' "
                     "AND Status='Incorrecto';"),
              esperadas);
    EXPECT_EQ(Cuenta("SELECT count(*) FROM Res WHERE IdPregunta=" + std::to_string(o[0]) + " AND Status='Incorrecto';"),
              0);
}

TEST_F(Flujo, TimeOverWritesType1RowsAndHandsOverOnce) {
    Abre(CincoCategorias(), CincoItems());
    const auto o = Orden();
    Evalua();
    h->AvanzaTiempo(3000 * 1000);
    EXPECT_FALSE(MotorCargado());
    EXPECT_EQ(VecesEnDiario("MuestraResultados"), 1);
    int cajas = 0;
    for (const auto& c : h->Cajas())
        if (c.texto == motor::kMensajeTiempoAgotado) {
            ++cajas;
            EXPECT_EQ(c.estilo, forms::vbOKOnly);
            EXPECT_EQ(c.titulo, "");
        }
    EXPECT_EQ(cajas, 1);
    long esperadas = 0;
    for (const auto& it : CincoItems())
        if (it.id != o[0]) esperadas += it.incisos;
    EXPECT_EQ(Cuenta("SELECT count(*) FROM Res WHERE Resultado='Reactivo NO resuelto. Tiempo de prueba agotado';"),
              esperadas);
    EXPECT_FALSE(formas->IsLoaded(motor::kFrmReloj));
    EXPECT_FALSE(formas->IsLoaded(motor::kFrmEjercicios));
    EXPECT_EQ(ctx->gsTiempo, "000:02");
}

// The countdown runs out while a confirmation box is open: the command
// finishes first, then the test ends once.
TEST_F(Flujo, TimeOutInsideAConfirmationBoxEndsTheTestOnceAfterTheCommand) {
    struct Caso {
        const char* boton;
        int respuesta;
        const char* texto;  // not-done text expected
    } casos[] = {{"CmdSkip", forms::vbNo, "Reactivo NO resuelto. Tiempo de prueba agotado"},
                 {"CmdSkip", forms::vbYes, "Reactivo NO resuelto. Tiempo de prueba agotado"},
                 {"CmdReset", forms::vbYes, "Reactivo NO resuelto. Tiempo de prueba agotado"},
                 {"CmdEnd", forms::vbNo, "Reactivo NO resuelto. Tiempo de prueba agotado"},
                 {"CmdEnd", forms::vbYes, "Reactivo NO resuelto. El usuario canceló la prueba"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.boton) + " " + std::to_string(c.respuesta));
        TearDown();
        SetUp();
        diario.clear();
        Abre(CincoCategorias(), CincoItems());
        ctx->giMinutos = 0;
        ctx->giSegundos = 3;
        bool primera = true;
        h->MientrasCaja([&](const forms::CajaMostrada&) {
            if (primera) {
                primera = false;
                h->AvanzaTiempo(10000);  // the clock ticks inside the box
            }
        });
        h->Responde(c.respuesta);
        diario.clear();
        Clic(c.boton);
        h->AvanzaTiempo(5000);
        // A confirmed send-to-the-end or restart finished its new host before the end.
        if (c.respuesta == forms::vbYes && std::string(c.boton) != "CmdEnd") {
            ASSERT_GE(PosicionEnDiario("AbreAplicacion"), 0);
            EXPECT_LT(PosicionEnDiario("AbreAplicacion"), PosicionEnDiario("RegresaLlaves"));
        }
        EXPECT_FALSE(MotorCargado());
        EXPECT_EQ(VecesEnDiario("MuestraResultados"), 1);
        // Every not-done row once, all of the same kind.
        EXPECT_EQ(Cuenta("SELECT count(*) FROM Res;"), 8);
        EXPECT_EQ(Cuenta("SELECT count(*) FROM Res WHERE Resultado='" + std::string(c.texto) + "';"), 8);
        // Nothing touched the host after the results were handed over.
        EXPECT_EQ(diario.back(), "MuestraResultados");
    }
}

// The countdown runs out inside an evaluation (the host adapter lets pending
// messages run while it opens the next item).
TEST_F(Flujo, TimeOutInsideAnEvaluationEndsTheTestAfterIt) {
    Abre(CincoCategorias(), CincoItems());
    const auto o = Orden();
    ctx->giMinutos = 0;
    ctx->giSegundos = 1;
    Evalua();
    EXPECT_FALSE(MotorCargado());
    EXPECT_EQ(VecesEnDiario("MuestraResultados"), 1);
    // The evaluation completed (next item opened), then the time-out ended the test.
    const long abre = PosicionEnDiario("AbreEscenario " + std::to_string(o[1]));
    ASSERT_GE(abre, 0);
    EXPECT_LT(abre, PosicionEnDiario("RegresaLlaves"));
    long primero = 0;
    for (const auto& it : CincoItems())
        if (it.id == o[0]) primero = it.incisos;
    EXPECT_EQ(Cuenta("SELECT count(*) FROM Res WHERE Status='Correcto';"), primero);
    EXPECT_EQ(Cuenta("SELECT count(*) FROM Res WHERE Resultado='Reactivo NO resuelto. Tiempo de prueba agotado';"),
              8 - primero);
    EXPECT_EQ(diario.back(), "MuestraResultados");
}

// Closed by the candidate (0), the session's end (2) or a termination (3):
// rows, backup and restored settings are written before the bank goes.
TEST_F(Flujo, AWindowClosedFromOutsideEndsTheTestBeforeTheBankCloses) {
    struct Caso {
        int razon;
        const char* texto;
    } casos[] = {{forms::vbFormControlMenu, "Reactivo NO resuelto. El usuario canceló la prueba"},
                 {forms::vbAppWindows, "Reactivo NO resuelto. El Administrador de tareas finalizó la aplicación."},
                 {forms::vbAppTaskManager, "Reactivo NO resuelto. El Administrador de tareas finalizó la aplicación."}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.razon);
        TearDown();
        SetUp();
        diario.clear();
        Abre(CincoCategorias(), CincoItems());
        Evalua();
        if (c.razon == forms::vbFormControlMenu) h->Cierra(motor::kFrmMotor, c.razon);
        else h->FinDeSesion(c.razon);
        // Closed by the candidate with nothing else on screen, the program ends.
        if (c.razon == forms::vbFormControlMenu) EXPECT_TRUE(h->Terminado());
        else EXPECT_FALSE(MotorCargado());
        EXPECT_FALSE(fs::exists(rutaBanco));  // closed and deleted after the end
        EXPECT_EQ(VecesEnDiario("RegresaLlaves"), 1);
        EXPECT_EQ(VecesEnDiario("EliminaPoliticas"), 1);
        EXPECT_EQ(VecesEnDiario("MuestraBarra"), 1);
        EXPECT_EQ(VecesEnDiario("MuestraResultados"), 0);
        // The backup holds every row: the first item's right rows and the not-done rows.
        const std::string respaldo = Lee(dir / "Resultados" / "0611-2013-1015-3301.TXT");
        long lineas = 0;
        for (std::size_t p = respaldo.find("\r\n"); p != std::string::npos; p = respaldo.find("\r\n", p + 2)) ++lineas;
        EXPECT_EQ(lineas, 8);
        EXPECT_NE(Bitacora().find("1020" + std::to_string(c.razon)), std::string::npos);
        // Lines are stored reversed, one byte a character raised by the offset.
        std::string alReves(respaldo.rbegin(), respaldo.rend());
        for (char& ch : alReves)
            if (ch != '\r' && ch != '\n')
                ch = static_cast<char>(static_cast<unsigned char>(ch) - ctx->config.desplazamientoRespaldo);
        EXPECT_NE(alReves.find(AAnsi(c.texto)), std::string::npos);
    }
}

// A failing evaluation is reported with a box and leaves the clock running.
TEST_F(Flujo, AFailedEvaluationIsReportedAndTheClockRunsOn) {
    auto& m = Abre(CincoCategorias(), CincoItems());
    const int id = m.miIdActual;
    host->fallaCierra = true;
    Evalua();
    ASSERT_FALSE(h->Cajas().empty());
    EXPECT_EQ(h->Cajas().back().texto.rfind("462 ", 0), 0u);
    EXPECT_EQ(h->Cajas().back().titulo, "Tervoxa Nalvora");
    EXPECT_EQ(Cont(id), 0);
    EXPECT_TRUE(m.Tmr("Tmr1").Enabled());
    const std::string t = ctx->gsTiempo;
    h->AvanzaTiempo(2000);
    EXPECT_NE(ctx->gsTiempo, t);
}

// A count that fails (the bank is gone) is logged without a box, every tick.
TEST_F(Flujo, AFailingCountIsLoggedWithoutABox) {
    Abre(CincoCategorias(), CincoItems());
    ctx->gcnBaseDatos->Close();
    const auto cajas = h->Cajas().size();
    h->AvanzaTiempo(1000);
    EXPECT_NE(Bitacora().find("FrmMotordeReactivos; TmrAct_Timer; 64; 0"), std::string::npos);
    EXPECT_EQ(h->Cajas().size(), cajas);
    EXPECT_TRUE(MotorCargado());
}

TEST_F(Flujo, ADrawThatFilledFewerPlacesEndsWhenThePendingItemsRunOut) {
    // Sixth category's quota counts in the test's length but is never drawn.
    Abre({{"A", 1}, {"B", 1}, {"C", 1}, {"D", 1}, {"E", 1}, {"F", 1}},
         {{3, "A", 1}, {7, "B", 1}, {52, "C", 1}, {60, "D", 1}, {12, "E", 1}, {13, "F", 1}});
    ASSERT_EQ(ctx->giNumReactivos, 6);
    ASSERT_EQ(Orden().size(), 5u);
    const auto o = Orden();
    h->Responde(forms::vbYes);
    Clic("CmdSkip");
    for (int i = 0; i < 4; ++i) Evalua();
    EXPECT_FALSE(MotorCargado());
    EXPECT_EQ(Cuenta("SELECT count(*) FROM Res WHERE Resultado='Reactivo NO resuelto. Tiempo de prueba agotado' AND "
                     "IdPregunta=" + std::to_string(o[0]) + ";"),
              1);
}

TEST_F(Flujo, SideWindowButtonsToggleAndTheReviewOpens) {
    Abre(CincoCategorias(), CincoItems(), {.entrenamiento = true});
    Clic("ImgReloj");
    EXPECT_FALSE(h->Visible(motor::kFrmReloj));
    Clic("ImgReloj");
    EXPECT_TRUE(h->Visible(motor::kFrmReloj));
    Clic("ImgEjercicios");
    EXPECT_FALSE(h->Visible(motor::kFrmEjercicios));
    Clic("ImgEjercicios");
    EXPECT_TRUE(h->Visible(motor::kFrmEjercicios));
    EXPECT_TRUE(Clic("ImgReporte"));
    EXPECT_EQ(VecesEnDiario("MuestraRevision"), 1);
}

TEST_F(Flujo, ClickingTheTaskTextStepsItsFontSize) {
    auto& m = Abre(CincoCategorias(), CincoItems());
    EXPECT_EQ(m.Ctl("INST").FontSize, 12);
    EXPECT_EQ(m.Ctl("INST").FontName, "Arial Narrow");
    Clic("INST");
    EXPECT_EQ(m.Ctl("INST").FontSize, 14);
    EXPECT_EQ(ctx->gsProcedimiento, "Inst_Click");
}

// An item whose scenario document the program does not carry cannot be
// worked on: where the program's rules say so, the draw passes it over and
// fills its place with the next item of the category; the test's length
// still counts the quota. Without the rule (and for the three programs'
// carried scenarios) every item with quota is drawn.
TEST_F(Flujo, ElSorteoPasaPorAltoLosReactivosSinEscenario) {
    LlevaEscenarios({81, 83});
    const std::vector<Item> items = {{81, "A", 1}, {82, "A", 1}, {83, "A", 1}, {84, "B", 1}};
    for (const auto& [solo, esperado] : {std::pair{true, std::vector<int>{81, 83}}, {false, {81, 82, 83, 84}}}) {
        SCOPED_TRACE(solo ? "sólo con escenario" : "sin la regla");
        TearDown();
        SetUp();
        Prepara({{"A", 3}, {"B", 1}}, items);
        servicios->flujo.soloConEscenario = solo;
        formas->Despacha([&] { ctx->MuestraMotor(); });
        std::vector<int> orden = Orden();
        std::sort(orden.begin(), orden.end());
        EXPECT_EQ(orden, esperado);
        EXPECT_EQ(ctx->giNumReactivos, 4);
        EXPECT_NE(std::find(esperado.begin(), esperado.end(), Motor().miIdActual), esperado.end());
    }
    for (const motor::Programa& p : {motor::word::Textalen(), motor::powerpoint::Diapolen()})
        EXPECT_TRUE(p.flujo.soloConEscenario) << p.host.sEjecutable;
}

// An item whose grader is not written yet is passed over by the draw as one
// without its scenario: its rows could only say the program cannot evaluate
// it. The word-processing and presentation graders say which of their
// items they have.
TEST_F(Flujo, ElSorteoPasaPorAltoLosReactivosSinCalificador) {
    Prepara({{"A", 3}, {"B", 1}}, {{81, "A", 1}, {82, "A", 1}, {83, "A", 1}, {84, "B", 1}});
    c1->sinReactivo = {82};
    c2->sinReactivo = {82};
    formas->Despacha([&] { ctx->MuestraMotor(); });
    std::vector<int> orden = Orden();
    std::sort(orden.begin(), orden.end());
    EXPECT_EQ(orden, (std::vector<int>{81, 83, 84}));

    Contexto& c = *ctx;
    for (const motor::Programa* p : {&motor::word::Textalen(), &motor::powerpoint::Diapolen()}) {
        SCOPED_TRACE(p->host.sEjecutable);
        const motor::PiezasPrograma piezas = p->piezas(c, motor::EntornoHost{});
        ASSERT_GE(piezas.calificadores.size(), 2u);
        EXPECT_TRUE(piezas.calificadores[0]->TieneReactivo(1));
        EXPECT_FALSE(piezas.calificadores[1]->TieneReactivo(99)) << "item 99 has no grader";
    }
}

// ------------------------------------------------ the programs' rules ---
// Each program's descriptor gives its flow's own rules: what the draw passes
// over, whether the item carries its scenario selector, when the wait
// curtain goes, the version line, and whether a restart or a cancel closes
// the documents before the host goes.
TEST_F(Flujo, CadaProgramaSigueLasReglasDeSuDescriptor) {
    struct Caso {
        const char* programa;
        motor::ReglasFlujo flujo;
        bool saca67;                   // the draw passes item 67 over
        int recurso;                   // the selector the host sees (every item carries 4)
        bool cortinaAlAbrirPrimero;    // the curtain, up before the load, is up as the first item opens
        bool cortinaAlAbrirSiguiente;  // the curtain is up as the next item opens after an evaluation
        bool cortinaTrasEvaluar;       // ... and once the evaluation is done
        int blancos;                   // between the date and "Voucher: "
        std::vector<std::string> reinicio;
        std::vector<std::string> cancelacion;
    } casos[] = {
        {"hojalen (the default)", {}, false, 0, false, true, false, 4,
         {"CierraEscenario", "MostrarWindows", "Libera", "AbreAplicacion"}, {"Quit"}},
        {"textalen", motor::word::Textalen().flujo, true, 4, false, true, true, 4,
         {"MostrarWindows", "Libera", "AbreAplicacion"}, {"CierraEscenario", "Quit"}},
        {"diapolen", motor::powerpoint::Diapolen().flujo, false, 0, true, false, false, 90,
         {"MostrarWindows", "Libera", "AbreAplicacion"}, {"CierraEscenario", "Quit"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.programa);
        TearDown();
        SetUp();
        diario.clear();
        LlevaEscenarios({67, 3, 5});
        Prepara({{"A", 2}, {"B", 1}}, {{67, "A", 1, "EC07Q67", 4}, {3, "A", 1, "EC07Q03", 4}, {5, "B", 1, "EC07Q05", 4}});
        servicios->flujo = c.flujo;
        std::vector<bool> cortinas;
        std::vector<int> recursos;
        host->alAbrir = [&](int) {
            cortinas.push_back(formas->IsLoaded("FrmSponsorScreen"));
            recursos.push_back(Motor().Recurso());
        };
        formas->Despacha([&] { MuestraCortina(*ctx); });
        formas->Despacha([&] { ctx->MuestraMotor(); });
        auto& m = Motor();
        const std::vector<int> orden = Orden();
        EXPECT_EQ(std::count(orden.begin(), orden.end(), 67) == 0, c.saca67);
        EXPECT_EQ(orden.size(), c.saca67 ? 2u : 3u);
        ASSERT_EQ(cortinas.size(), 1u);
        EXPECT_EQ(cortinas[0], c.cortinaAlAbrirPrimero);
        EXPECT_EQ(recursos[0], c.recurso);
        EXPECT_FALSE(formas->IsLoaded("FrmSponsorScreen")) << "the curtain is down once the window has loaded";
        EXPECT_EQ(h->Lee(motor::kFrmMotor, "LblVersion"), "Versión 2.0.5    (06-11-2013)" +
                                                              std::string(static_cast<std::size_t>(c.blancos), ' ') +
                                                              "Voucher: 0611-2013-1015-3301");

        diario.clear();
        h->Responde(forms::vbYes);
        ASSERT_TRUE(Clic("CmdReset"));
        std::vector<std::string> reinicio = c.reinicio;
        reinicio.push_back("AbreEscenario " + std::to_string(m.miIdActual));
        EXPECT_EQ(diario, reinicio);

        cortinas.clear();
        Evalua();
        ASSERT_EQ(cortinas.size(), 1u);
        EXPECT_EQ(cortinas[0], c.cortinaAlAbrirSiguiente);
        EXPECT_EQ(formas->IsLoaded("FrmSponsorScreen"), c.cortinaTrasEvaluar);

        diario.clear();
        h->Responde(forms::vbYes);
        ASSERT_TRUE(Clic("CmdEnd"));
        h->AvanzaTiempo(1000);
        ASSERT_FALSE(MotorCargado());
        ASSERT_GE(diario.size(), c.cancelacion.size());
        EXPECT_EQ(std::vector<std::string>(diario.begin(), diario.begin() + static_cast<long>(c.cancelacion.size())),
                  c.cancelacion);
    }
}

}  // namespace
