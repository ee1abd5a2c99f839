// The grader frame: dispatch, storing of the rows, the sub-item bound, the
// failure handler and the helpers items use for their own failure handling.
#include "sheet/prueba_hoja.hpp"

#include "core/bitacora.hpp"

namespace {

using namespace prueba_hoja;

// Rows come from the requested count, not from the grading: asking for 3 sub-items yields rows
// numbered 1 to 3 even though no case ran. The empty log shows that an id without a case is not
// treated as a failure.
TEST(Marco, IdentificadorSinReactivoGuardaFilasVaciasYPuntajeCero) {
    // 95 is routed to the second grader, which has no case for it.
    for (int id : {95}) {
        BancoHoja b;
        b.Escenario(13);
        auto r = b.Califica(id, 3);
        EXPECT_EQ(r.puntaje, 0);
        ASSERT_EQ(r.filas.size(), 3u) << id;
        for (std::size_t i = 0; i < 3; ++i) {
            EXPECT_EQ(r.filas[i].inciso, static_cast<std::int16_t>(i + 1));
            EXPECT_EQ(r.filas[i].diagnostico, "");
        }
        EXPECT_TRUE(r.bitacora.empty());
    }
}

TEST(Marco, SinIncisosNoGuardaFilasPeroDevuelveElPuntaje) {
    BancoHoja b;
    b.Escenario(13);
    // Work that earns the point, so the score of 1 below proves the grading ran although zero
    // sub-items left no row to store.
    b.Hoja("Ventas").Range("E2").Formula("=D2*100/B2");
    auto r = b.Califica(13, 0);
    EXPECT_EQ(r.puntaje, 1);
    EXPECT_TRUE(r.filas.empty());
    // After a run without failures the form is still loaded; the failure cases of LibroRoto expect
    // the opposite.
    EXPECT_TRUE(b.Ctx().forms.IsLoaded("FrmSponsorScreen"));
}

TEST(Marco, MasDeDiezIncisosGuardaDiezYRegistraLaFalla) {
    BancoHoja b;
    b.Escenario(13);
    auto r = b.Califica(13, 12);
    // Only ten rows fit, so asking for twelve ends in error 9. The rows already stored keep their
    // own diagnosis, unlike a failure while grading, which marks each row as not gradable.
    ASSERT_EQ(r.filas.size(), 10u);
    EXPECT_EQ(r.filas[0].diagnostico, "Reactivo NO resuelto");
    EXPECT_EQ(r.filas[9].diagnostico, "");
    ASSERT_EQ(r.bitacora.size(), 1u);
    // The separators are part of the search so that 9 cannot match inside a longer number such as
    // 91.
    EXPECT_NE(r.bitacora[0].find("; 9; "), std::string::npos) << r.bitacora[0];
    EXPECT_NE(r.bitacora[0].find("FrmMotordeReactivos; CalificaReactivo; 64; 0"), std::string::npos)
        << r.bitacora[0];
}

// A workbook the probes cannot read: every sub-item is stored as wrong with
// our fixed diagnosis, the failure is logged under the grader's name, and the
// score built so far is returned.
struct Rota {
    const char* nombre;
    int id;
    int incisos;
    // Damages the workbook; it runs once the scenario is open and before grading.
    std::function<void(BancoHoja&)> trabajo;
    // Points earned before the failure, which survive it.
    int puntaje;
    long numero;  // error number logged
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Rota;
// failures then show the case name instead of raw bytes.
void PrintTo(const Rota& r, std::ostream* os) { *os << r.nombre; }

class LibroRoto : public ::testing::TestWithParam<Rota> {};

TEST_P(LibroRoto, GuardaCadaIncisoComoIncorrectoYRegistraLaFalla) {
    const Rota& k = GetParam();
    BancoHoja b;
    b.Escenario(k.id);
    k.trabajo(b);
    auto r = b.Califica(k.id, k.incisos);
    EXPECT_EQ(r.puntaje, k.puntaje);
    ASSERT_EQ(r.filas.size(), static_cast<std::size_t>(k.incisos));
    // Every row is checked, including that of a sub-item already earned: si_sin_comas scores 1 and
    // still has both rows marked as not gradable.
    for (const auto& f : r.filas) EXPECT_EQ(f.diagnostico, Trim(hojacal::kNoEvaluable));
    ASSERT_EQ(r.bitacora.size(), 1u);
    EXPECT_NE(r.bitacora[0].find("; " + std::to_string(k.numero) + "; "), std::string::npos) << r.bitacora[0];
    EXPECT_NE(r.bitacora[0].find("; FrmMotordeReactivos; CalificaReactivo; 64; 0"), std::string::npos)
        << r.bitacora[0];
    // The event recorder took the curtain down; it is not shown again.
    EXPECT_FALSE(b.Ctx().forms.IsLoaded("FrmSponsorScreen"));
}

// A sheet missing under its expected name gives error 9, text where a number is needed gives 13,
// and the IF without commas gives 5.
INSTANTIATE_TEST_SUITE_P(
    Casos, LibroRoto,
    ::testing::Values(
        Rota{"hoja_agentes_renombrada", 15, 1, [](BancoHoja& b) { b.Hoja("AGENTES").Name("Agentes 2010"); }, 0, 9},
        Rota{"hoja_ventas_renombrada", 37, 1, [](BancoHoja& b) { b.Hoja("Ventas").Name("Ventas 2010"); }, 0, 9},
        Rota{"texto_en_e2", 13, 1, [](BancoHoja& b) { Escribe(b, "Ventas", "E2", "cinco"); }, 0, 13},
        Rota{"si_sin_comas",
             30, 2,
             [](BancoHoja& b) {
                 // Earns the single point this case expects, so that J6 fails with a score already
                 // built.
                 Escribe(b, "Inventario", "F6", "=(PRECIO-COSTO)/PRECIO");
                 Escribe(b, "Inventario", "J6", "=IF(EXISTENCIA<=REORDEN)");
             },
             1, 5}),
    [](const auto& i) { return std::string(i.param.nombre); });

// A member the model lacks, and a question about pages or lines that no
// editor answered: gaps of ours.
TEST(Marco, UnaFaltaDelModeloSeRegistraAparteYNoSeAtribuyeAlCandidato) {
    for (long numero : {hojacal::kErrNoAdmitePropiedad, err::MaquetaNoDisponible}) {
        BancoHoja b;
        b.Escenario(13);
        // The grader is built by hand to replace its source of the application with one that
        // throws. The lambda needs its explicit return type, because a body that only throws would
        // be deduced as void.
        hojacal::CalificadorHoja g(b.Ctx(), "CalificaReactivo", 1, 50, nullptr, [numero]() -> hoja::Application* {
            throw ErrorDeEjecucion(numero, "El objeto no admite esta propiedad o método");
        });
        auto r = b.Califica(g, 13, 2);
        ASSERT_EQ(r.filas.size(), 2u);
        EXPECT_EQ(r.filas[0].diagnostico, Trim(hojacal::kNoEvaluableModelo));
        EXPECT_EQ(r.filas[1].diagnostico, Trim(hojacal::kNoEvaluableModelo));
        ASSERT_EQ(r.bitacora.size(), 1u);
        // The number thrown is kept, but the logged text is the frame's own and not the message of
        // the exception.
        EXPECT_NE(r.bitacora[0].find("; " + std::to_string(numero) + "; Miembro no disponible en el modelo"),
                  std::string::npos)
            << r.bitacora[0];
    }
}

TEST(Marco, SinAplicacionEsUnaFallaDeObjeto) {
    BancoHoja b;
    // A null application ends as error 91 with the ordinary diagnosis, not the one kept for gaps
    // of the model.
    hojacal::CalificadorHoja g(b.Ctx(), "CalificaReactivo", 1, 50, nullptr, [] { return nullptr; });
    auto r = b.Califica(g, 13, 1);
    ASSERT_EQ(r.filas.size(), 1u);
    EXPECT_EQ(r.filas[0].diagnostico, Trim(hojacal::kNoEvaluable));
    ASSERT_EQ(r.bitacora.size(), 1u);
    EXPECT_NE(r.bitacora[0].find("; 91; "), std::string::npos) << r.bitacora[0];
}

TEST(Marco, CadaReactivoConstruidoTieneSuEscenario) {
    // EXPECT rather than ASSERT lets one run list every id that lacks a scenario.
    for (const auto& e : hojacal::Reactivos()) EXPECT_NE(escenarios::DeReactivo(e.id), nullptr) << e.id;
}

// ---------------------------------------------------------- item helpers
TEST(Corrida, PasoFueraDelModoDeOmisionDejaPasarLaFalla) {
    BancoHoja b;
    hojacal::TablasForma t;
    // The null application does no harm here, since the steps under test never ask for it.
    hojacal::Corrida c(b.Ctx(), nullptr, t, nullptr, 13, 1, 25, "");
    EXPECT_THROW(c.Paso([] { throw ErrorDeEjecucion(9, "x"); }), ErrorDeEjecucion);
}

TEST(Corrida, EnModoDeOmisionElPasoQueFallaSeSaltaYLoDemasSigue) {
    BancoHoja b;
    hojacal::TablasForma t;
    hojacal::Corrida c(b.Ctx(), nullptr, t, nullptr, 13, 1, 25, "");
    c.IgnoraFallas(true);
    int valor = 7;
    // Paso reports a swallowed failure by returning false. The assignment after the throw is never
    // reached, so valor stays at 7.
    EXPECT_FALSE(c.Paso([&] {
        throw ErrorDeEjecucion(9, "x");
        valor = 1;
    }));
    EXPECT_EQ(valor, 7);  // keeps its previous value
    EXPECT_TRUE(c.Paso([&] { valor = 2; }));
    EXPECT_EQ(valor, 2);
    // Leaving the mode restores propagation; earlier skipped failures do not linger.
    c.IgnoraFallas(false);
    EXPECT_THROW(c.Paso([] { throw ErrorDeEjecucion(9, "x"); }), ErrorDeEjecucion);
}

TEST(Corrida, ElManejadorDelReactivoEscribeSuDiagnosticoYSigue) {
    BancoHoja b;
    hojacal::TablasForma t;
    hojacal::Corrida c(b.Ctx(), nullptr, t, nullptr, 52, 1, 25, "");
    // The second callable receives the error thrown by the first, so 1004 ends up in the message
    // of sub-item 1 and nothing propagates.
    c.ConManejador([] { throw ErrorDeEjecucion(1004, "x"); },
                   [&](const ErrorDeEjecucion& e) { c.sMensajes[1] = "propio " + std::to_string(e.Numero()); });
    EXPECT_EQ(c.sMensajes[1], "propio 1004");
    EXPECT_TRUE(c.ManejadorPropio());
}

}  // namespace

namespace {
TEST(CorridaOriginal, SinVentanaAbreElEscenarioPristinoJuntoAlLibroDelCandidato) {
    prueba_hoja::BancoHoja b;
    b.Escenario(13);
    // Sets the candidate's E2 apart from the pristine one, which is empty; the last two checks
    // rely on that difference.
    b.Hoja("Ventas").Range("E2").Formula("=D2/B2");
    tervoxa::hojacal::TablasForma t;
    tervoxa::hojacal::Corrida c(b.Ctx(), nullptr, t, [&b] { return &b.App(); }, 13, 1, 25, "");
    // The hook has to be in place before AbreOriginal is called. It receives the name without
    // extension, so "Original" becomes Original.xlsx.
    c.abreOriginalSinMotor = [&b](std::int16_t id, std::int16_t, const std::string& nombre) {
        tervoxa::escenarios::Abre(b.App(), *tervoxa::escenarios::DeReactivo(id), nombre + ".xlsx");
    };
    c.AbreOriginal("Original");
    EXPECT_EQ(b.App().Workbooks().Count(), 2);
    EXPECT_EQ(b.App().ActiveWorkbook().Name(), "Original.xlsx");
    // Range without a workbook reads the active one, which is now the pristine copy; the
    // candidate's book is still the first in the collection.
    EXPECT_TRUE(b.App().Range("E2").Value().EsVacio());
    EXPECT_EQ(b.App().Workbooks().Item(1L).Sheets().Item(1L).Range("E2").Formula().Texto(), "=D2/B2");
}
}  // namespace
