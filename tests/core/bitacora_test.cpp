// The event recorder: log line format and encoding, the message box, the
// critical path, and the unload reasons of RegistraSalida.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/bitacora.hpp"
#include "platform/forms/headless.hpp"
#include "runtime/ansi.hpp"
#include "support/programa.hpp"

using namespace tervoxa;
namespace fs = std::filesystem;

namespace {

// Checks the event recorder through the exact bytes of its log, the message boxes shown, the order
// of the services called and whether the program ended. ManejaError writes a line and, depending
// on its arguments, shows a box or ends the run; RegistraSalida and Protege turn unload reasons
// and exceptions into lines of the same format. The fixture replaces three context services with
// lambdas that note their names in llamadas. This form takes the curtain's place, and its unload
// reasons are static because they are read after the form is gone; the fixture clears them for
// each test.
class FrmSponsorScreen : public forms::Form {
public:
    void Form_QueryUnload(int&, int reason) override { razones.push_back(reason); }
    static inline std::vector<int> razones;
};

soporte::OpcionesPrograma OpcionesBitacora() {
    soporte::OpcionesPrograma o;
    o.prefijo = "tervoxa-bitacora";
    return o;
}

class BitacoraTest : public ::testing::Test, public soporte::ProgramaSinPantalla {
protected:
    BitacoraTest() : ProgramaSinPantalla(OpcionesBitacora()) {
        ctx->CierraBasedeDatos = [this] {
            // The real close also leaves its name here. RegistraSalida's log line shows whichever
            // procedure is current, so the expected rows further down depend on this assignment.
            ctx->gsProcedimiento = "CierraBasedeDatos";
            llamadas.push_back("CierraBasedeDatos");
        };
        ctx->EliminaPoliticas = [this] { llamadas.push_back("EliminaPoliticas"); };
        ctx->MuestraBarraDeTareas = [this] { llamadas.push_back("MuestraBarraDeTareas"); };
        FrmSponsorScreen::razones.clear();
    }
    // The log's bytes as written.
    std::string Log() const { return soporte::Lee(RutaBitacora(*ctx)); }

    // Service names in the order they were called.
    std::vector<std::string> llamadas;
};

TEST_F(BitacoraTest, LogLineIsWindows1252WithCrLfAndOneLinePerEvent) {
    EXPECT_EQ(RutaBitacora(*ctx), programa / "Bitacora de hojalen.TXT");
    ManejaError(*ctx, 10100, "Inicio de la aplicación", "FrmInicio", "TmrLoad_Timer", 64, 0, false);
    // 61000 ms take the clock from 10:15:33 to 10:16:34, the stamp of the second line.
    h->AvanzaTiempo(61000);
    ManejaError(*ctx, 10101, "Esta aplicación ya está en uso.\r\n\r\nCierre la instancia anterior.", "FrmInicio",
                "TmrLoad_Timer", 64, 1, false);
    // In Windows-1252 each accented letter is one byte, \xF3 for ó and \xE1 for á. The two line
    // breaks in the second message become two spaces, so the event stays on one line.
    const std::string esperado =
        "2013-11-06 10:15:33; 10100; Inicio de la aplicaci\xF3n; FrmInicio; TmrLoad_Timer; 64; 0\r\n"
        "2013-11-06 10:16:34; 10101; Esta aplicaci\xF3n ya est\xE1 en uso.  "
        "Cierre la instancia anterior.; FrmInicio; TmrLoad_Timer; 64; 1\r\n";
    EXPECT_EQ(Log(), esperado);
    EXPECT_TRUE(h->Cajas().empty());

    // Starting the log empties it but leaves the file in place.
    IniciaBitacora(*ctx);
    EXPECT_TRUE(fs::exists(RutaBitacora(*ctx)));
    EXPECT_EQ(Log(), "");
}

TEST(LineaBitacoraTest, EveryLineBreakInAFieldIsOneSpace) {
    const forms::FechaHora t{2013, 11, 6, 10, 15, 33};
    // A CR LF pair counts as one break, while a lone CR or LF counts as one each. A break at the
    // end is not trimmed, hence "c " in the second row, and the third row shows that the object
    // field is treated like the text.
    const struct {
        std::string_view texto, objeto;
        std::string linea;
    } casos[] = {
        {"a\r\nb", "Frm", "2013-11-06 10:15:33; 7; a b; Frm; P; 64; 1"},
        {"a\nb\rc\r\n", "Frm", "2013-11-06 10:15:33; 7; a b c ; Frm; P; 64; 1"},
        {"a", "Frm\nX", "2013-11-06 10:15:33; 7; a; Frm X; P; 64; 1"},
    };
    for (const auto& c : casos) EXPECT_EQ(LineaBitacora(t, 7, c.texto, c.objeto, "P", 64, 1), c.linea);
}

TEST_F(BitacoraTest, BoxTextLayoutAndCriticalPathEndsTheProgram) {
    // One-digit parts check the zero padding: the stamp must read 2026-01-02 03:04:05.
    h->FijaFecha({2026, 1, 2, 3, 4, 5, 0});
    // ManejaError ends the program by throwing FinDelPrograma. Inside Despacha the exception does
    // not reach the test; the call returns false instead.
    const bool siguio = formas->Despacha([&] {
        ManejaError(*ctx, 70103, "Ocurrió un error al intentar de conectarse a la Base de Datos del programa.",
                    "mFuncionesGlobales", "Main", 16, 1, true);
        llamadas.push_back("después");  // never reached
    });
    EXPECT_FALSE(siguio);
    EXPECT_TRUE(h->Terminado());
    ASSERT_EQ(h->Cajas().size(), 1u);
    EXPECT_EQ(h->Cajas()[0].texto,
              "70103 Ocurrió un error al intentar de conectarse a la Base de Datos del programa.\r\n\r\n"
              "mFuncionesGlobales: Main");
    // The 16 passed as style is vbCritical, which also decides that the program ends.
    EXPECT_EQ(h->Cajas()[0].estilo, forms::vbOKOnly | forms::vbCritical);
    EXPECT_EQ(h->Cajas()[0].titulo, "Tervoxa Nalvora");
    // The bank is closed before the policies are removed. The task bar service is not called on
    // this path.
    EXPECT_EQ(llamadas, (std::vector<std::string>{"CierraBasedeDatos", "EliminaPoliticas"}));
    EXPECT_EQ(Log(),
              "2026-01-02 03:04:05; 70103; Ocurri\xF3 un error al intentar de conectarse a la Base de Datos del "
              "programa.; mFuncionesGlobales; Main; 16; 1\r\n");
}

TEST_F(BitacoraTest, CriticalEventEndsEvenWhenClosingBankAndPoliciesFail) {
    // Nothing open: the real services fail or do nothing; the end still comes.
    ctx->CierraBasedeDatos = [] { throw ErrorDeEjecucion(91, "Variable de objeto no establecida"); };
    // The two services throw unrelated types, and neither exception may get out of ManejaError, or
    // the program would go on running.
    ctx->EliminaPoliticas = [] { throw std::runtime_error("sin árbol de políticas"); };
    EXPECT_FALSE(formas->Despacha([&] {
        ManejaError(*ctx, 10101, "Esta aplicación ya está en uso.", "FrmInicio", "TmrLoad_Timer", 16, 0, true);
    }));
    EXPECT_TRUE(h->Terminado());
    EXPECT_NE(Log().find("; 10101; "), std::string::npos);

    // With the default no-op services as well.
    auto b = std::make_unique<forms::Headless>();
    // Taken before the pointer is moved: the runtime object itself does not move, so the reference
    // stays valid for as long as f2 lives.
    forms::Headless& h2 = *b;
    forms::Forms f2(std::move(b));
    Configuracion c;
    c.dirPrograma = programa;
    Contexto limpio(HostTextalen(), c, f2);
    // Called outside Despacha, so the exception reaches the test. The last argument is false,
    // which shows that the end depends on the critical style and not on the box.
    EXPECT_THROW(ManejaError(limpio, 90456, "No se encontró", "mFuncionesGlobales", "ExisteApp", 16, 1, false),
                 forms::FinDelPrograma);
    // Already set although nothing has handled the exception, so the runtime is told of the end
    // before the throw.
    EXPECT_TRUE(h2.Terminado());
    EXPECT_TRUE(fs::exists(programa / "Bitacora de textalen.TXT"));
}

TEST_F(BitacoraTest, EveryEventTakesDownTheWaitCurtainFirst) {
    formas->Get<FrmSponsorScreen>("FrmSponsorScreen").Show();
    ManejaError(*ctx, 5, "x", "FrmReloj", "Form_Load", 64, 0, false);
    EXPECT_FALSE(formas->IsLoaded("FrmSponsorScreen"));
    // The recorder unloads the curtain from code, so the form sees vbFormCode.
    EXPECT_EQ(FrmSponsorScreen::razones, std::vector<int>{forms::vbFormCode});
    ManejaError(*ctx, 5, "x", "FrmReloj", "Form_Load", 64, 0, false);  // not loaded: fine
    EXPECT_EQ(FrmSponsorScreen::razones.size(), 1u);
    EXPECT_FALSE(h->Terminado());
}

TEST_F(BitacoraTest, UnwritableLogLosesTheLineOnly) {
    // A folder that does not exist, so neither the line nor a new log can be written.
    ctx->config.dirPrograma = programa / "no" / "existe";
    ManejaError(*ctx, 13, "No coinciden los tipos", "FrmX", "P", 64, 0, true);
    IniciaBitacora(*ctx);
    // The one box is the event's own; the two failed writes add none.
    EXPECT_EQ(h->Cajas().size(), 1u);
    EXPECT_FALSE(h->Terminado());
}

// One unload reason and its expected result. The message is checked both in gsMensaje and in the
// log line, and the procedure shows whether the bank close ran last.
struct CasoSalida {
    int razon;
    long evento;
    const char* mensaje;
    const char* procedimiento;
    bool cierraBase;
};

// Without this, GoogleTest prints the struct as raw bytes. It is found by argument-dependent
// lookup, so it has to stay in the namespace of CasoSalida.
void PrintTo(const CasoSalida& c, std::ostream* os) { *os << "reason " << c.razon; }

class RegistraSalidaTest : public BitacoraTest, public ::testing::WithParamInterface<CasoSalida> {};

TEST_P(RegistraSalidaTest, LogsReasonAndClosesTheBankExceptForCode) {
    const CasoSalida& c = GetParam();
    // Both values are planted: the message must be replaced for a known reason, and the procedure
    // must not reach the log in any row.
    ctx->gsMensaje = "mensaje anterior";
    ctx->gsProcedimiento = "Form_QueryUnload";
    RegistraSalida(*ctx, "FrmUsuario", static_cast<std::int16_t>(c.razon));

    std::vector<std::string> esperadas;
    // Where the bank is closed, that comes before the task bar returns; the task bar returns in
    // every row.
    if (c.cierraBase) esperadas.push_back("CierraBasedeDatos");
    esperadas.push_back("MuestraBarraDeTareas");
    EXPECT_EQ(llamadas, esperadas);
    EXPECT_EQ(ctx->gsMensaje, c.mensaje);
    // The log holds Windows-1252 bytes, so the UTF-8 message is converted before comparing.
    const std::string linea = "2013-11-06 10:15:33; " + std::to_string(c.evento) + "; " + AAnsi(c.mensaje) +
                              "; FrmUsuario; " + c.procedimiento + "; 64; 1\r\n";
    EXPECT_EQ(Log(), linea);
    EXPECT_TRUE(h->Cajas().empty());
    EXPECT_FALSE(h->Terminado());
}

// The event number is 10200 plus the reason, so 5 gives 10205. Reason 1, an unload from code,
// leaves the bank open. 7 is outside the known reasons: it is still logged as 10207, but the
// earlier message stays and the bank is not closed.
INSTANTIATE_TEST_SUITE_P(
    Razones, RegistraSalidaTest,
    ::testing::Values(
        CasoSalida{0, 10200, "El usuario Cerró el formulario.", "CierraBasedeDatos", true},
        CasoSalida{1, 10201, "La descarga se invocó desde el código.", "RegistraSalida", false},
        CasoSalida{2, 10202, "Finalizó la sesion actual del S.O. Microsoft Windows.", "CierraBasedeDatos", true},
        CasoSalida{3, 10203, "El Administrador de tareas finalizó la aplicación.", "CierraBasedeDatos", true},
        CasoSalida{4, 10204,
                   "El formulario MDI secundario se está cerrando porque el formulario MDI padre se está cerrando.",
                   "CierraBasedeDatos", true},
        CasoSalida{5, 10205, "El formulario se está cerrando debido a que su propietario se está cerrando.",
                   "CierraBasedeDatos", true},
        CasoSalida{7, 10207, "mensaje anterior", "RegistraSalida", false}),
    [](const ::testing::TestParamInfo<CasoSalida>& i) { return "Razon" + std::to_string(i.param.razon); });

TEST_F(BitacoraTest, RegistraSalidaRecordsAFailureOfTheBankClose) {
    // Sets the procedure before throwing, as a close that fails midway would.
    ctx->CierraBasedeDatos = [this] {
        ctx->gsProcedimiento = "CierraBasedeDatos";
        throw ErrorDeEjecucion(3704, "La operación no se permite si el objeto está cerrado.");
    };
    RegistraSalida(*ctx, "frmInicio", 0);
    // The whole log is this one line: the failure is recorded and no 10200 line appears beside it.
    EXPECT_EQ(Log(),
              "2013-11-06 10:15:33; 3704; La operaci\xF3n no se permite si el objeto est\xE1 cerrado.; frmInicio; "
              "CierraBasedeDatos; 64; 1\r\n");
}

TEST_F(BitacoraTest, ProtegeRecordsTheFailureWithTheCurrentProcedure) {
    bool despues = false;
    // Protege returns true if the body ran to its end and false if it threw; its third argument
    // asks for a message box.
    const bool ok = Protege(*ctx, "FrmRevisión", true, [&] {
        ctx->gsProcedimiento = "TraeDatos";
        throw ErrorDeEjecucion(3021, "No hay registro actual.");
        despues = true;
    });
    EXPECT_FALSE(ok);
    EXPECT_FALSE(despues);
    EXPECT_TRUE(Protege(*ctx, "FrmX", false, [] {}));
    // An exception other than ErrorDeEjecucion is logged under 51 with its what() text. Nothing
    // has reset gsProcedimiento since the first call, so this line names TraeDatos as well.
    EXPECT_FALSE(Protege(*ctx, "FrmX", false, [] { throw std::out_of_range("fuera"); }));
    ASSERT_EQ(h->Cajas().size(), 1u);
    EXPECT_EQ(h->Cajas()[0].texto, "3021 No hay registro actual.\r\n\r\nFrmRevisión: TraeDatos");
    EXPECT_EQ(h->Cajas()[0].estilo, forms::vbInformation);
    EXPECT_EQ(Log(),
              "2013-11-06 10:15:33; 3021; No hay registro actual.; FrmRevisi\xF3n; TraeDatos; 64; 0\r\n"
              "2013-11-06 10:15:33; 51; fuera; FrmX; TraeDatos; 64; 0\r\n");
}

}  // namespace
