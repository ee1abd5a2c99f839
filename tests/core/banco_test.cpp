// The question bank store: the openers' fall-back order over the providers
// this machine has, the files they write, their events, closing, and the
// item total.
#include <gtest/gtest.h>

#include "core/archivos_programa.hpp"
#include "core/banco.hpp"
#include "core/bitacora.hpp"
#include "entorno_core.hpp"
#include "platform/db/db.hpp"
#include "runtime/conversion.hpp"

namespace tervoxa::prueba {
namespace {

// Drives the bank openers against a temporary program folder and reads the outcome from the
// context, the folder and the log. A test steers the chain by naming the available providers in
// TERVOXA_DB_PROVIDERS, by placing a file or folder where the bank goes, or by changing the
// password. AbreEnOrden has to succeed before Suma is called, since Suma queries the connection
// the opener left in ctx->gcnBaseDatos. EntornoCore clears the variable before and after each
// test, so one test's providers don't reach the next.
class BancoTest : public EntornoCore {
protected:
    // The three openers in Main's order; which one opened (0 none).
    int AbreEnOrden() {
        // Each opener runs only if the one before returned false, so a failed opener leaves its
        // event and files behind before the next one starts. With Jet 4.0 alone, the 2007 opener
        // fails, the 2000 opener succeeds and the 97 opener is not called.
        if (AbreBasedeDatos2007(*ctx)) return 2007;
        if (AbreBasedeDatos2000(*ctx)) return 2000;
        if (AbreBasedeDatos97(*ctx)) return 97;
        return 0;
    }
    // SUM over no rows gives Null in SQL, so this is for a TDF that still has rows.
    std::int64_t Suma() {
        db::Recordset rs;
        rs.Open("SELECT SUM(Apariciones) AS S FROM TDF;", *ctx->gcnBaseDatos);
        return CLng(rs.Fields("S").Value());
    }
};

// The bank's file takes the program's bank name, which need not follow its
// host's name; the clean-up of an earlier run removes that file.
TEST_F(BancoTest, TheBankFileTakesTheProgramsBankName) {
    Host host = HostTextalen();
    host.csBanco = "BancoDePrueba";
    // Without a backend argument Nuevo also points h at the new runtime. The new context shares
    // the program folder with ctx, which stays usable.
    auto otro = Nuevo(host);
    EXPECT_EQ(RutaBaseDatos(*otro, ".accdb"), AppPath(*otro) + "\\BancoDePrueba.accdb");
    // The content is not a bank, so the clean-up has to find the file by its name alone.
    Escribe(programa / "BancoDePrueba.accdb", "x");
    LimpiaSesionAnterior(*otro);
    EXPECT_FALSE(fs::exists(programa / "BancoDePrueba.accdb"));
}

// One row of the fall-back table. With abre at 0 the provider is not compared, because there is no
// connection to ask.
struct CasoProveedores {
    const char* proveedores;  // TERVOXA_DB_PROVIDERS
    int abre;                 // opener that succeeds
    const char* proveedor;    // provider of the open connection
    // True as soon as the 2000 opener had its turn, even if its provider is absent.
    bool mdbEscrito;
    int eventosDeFalla;       // openers that logged a failure
};

class FallBackTest : public BancoTest, public ::testing::WithParamInterface<CasoProveedores> {};

TEST_P(FallBackTest, OpenersFallBackInOrder) {
    const auto& c = GetParam();
    ::setenv("TERVOXA_DB_PROVIDERS", c.proveedores, 1);
    // A value that must not reach the log: the events are expected to name GeneraRecursos instead.
    // The provider variable is also set after the context was built, so the list has to be read
    // later than that.
    ctx->gsProcedimiento = "Main";
    EXPECT_EQ(AbreEnOrden(), c.abre);
    // Holds in every row, also where ACE is absent: the 2007 opener writes its file before it
    // tries to connect, and a failed connection leaves the file in place.
    EXPECT_TRUE(fs::exists(programa / "MSODBExcel.accdb"));
    EXPECT_EQ(fs::exists(programa / "MSODBExcel.mdb"), c.mdbEscrito);
    EXPECT_TRUE(h->Cajas().empty());
    const auto ev = Eventos();
    ASSERT_EQ(static_cast<int>(ev.size()), c.eventosDeFalla);
    // In the 3.51 row there are two events, and both name ACE 12.0, although the second opener
    // asked for Jet 4.0.
    for (const auto& e : ev) {
        // Each failure under its own number, with the first failure's text,
        // and the procedure the extraction recorded.
        EXPECT_NE(e.find(std::to_string(db::ado::ProveedorNoEncontrado) +
                         "; No se encuentra el proveedor 'Microsoft.ACE.OLEDB.12.0'"),
                  std::string::npos)
            << e;
        EXPECT_NE(e.find("; mFuncionesGlobales; GeneraRecursos; 64; 1"), std::string::npos) << e;
    }
    if (c.abre != 0) {
        ASSERT_TRUE(ctx->gcnBaseDatos);
        EXPECT_EQ(ctx->gcnBaseDatos->Provider(), c.proveedor);
        EXPECT_GT(Suma(), 0);
        // The 2000 and 97 openers share the .mdb file, so only 2007 expects .accdb. The stored
        // path keeps a backslash before the file name.
        EXPECT_EQ(ctx->gsRutaBaseDatos,
                  programa.string() + (c.abre == 2007 ? "\\MSODBExcel.accdb" : "\\MSODBExcel.mdb"));
    }
}

// The number of events equals the number of openers that failed: Jet 4.0 alone gives 1, 3.51 alone
// gives 2, no provider gives 3. The blanks around the 3.51 name check that entries are trimmed.
INSTANTIATE_TEST_SUITE_P(
    Proveedores, FallBackTest,
    ::testing::Values(CasoProveedores{"Microsoft.ACE.OLEDB.12.0,Microsoft.Jet.OLEDB.4.0", 2007,
                                      "Microsoft.ACE.OLEDB.12.0", false, 0},
                      CasoProveedores{"Microsoft.Jet.OLEDB.4.0", 2000, "Microsoft.Jet.OLEDB.4.0", true, 1},
                      CasoProveedores{" Microsoft.Jet.OLEDB.3.51 ", 97, "Microsoft.Jet.OLEDB.3.51", true, 2},
                      CasoProveedores{"", 0, "", true, 3}));

TEST_F(BancoTest, Jet351ReusesTheFileTheJet4OpenerWrote) {
    // The copy the Jet 4.0 opener left, with a marker row.
    Escribe(programa / "MSODBExcel.mdb", LeeBytes(fs::path(TERVOXA_BUILD_DIR) / "resources/banks/MSODBExcel.bank"));
    ::setenv("TERVOXA_DB_PROVIDERS", "Microsoft.Jet.OLEDB.3.51", 1);
    {
        // The inner block closes and destroys this connection before the openers touch the same
        // file.
        db::Connection cn;
        cn.Open(CadenaConexionJet351((programa / "MSODBExcel.mdb").string(), db::ContrasenaBaseDatos()));
        cn.Execute("INSERT INTO TDF (Categoria, Apariciones) VALUES ('Marca', 1000);");
        cn.Close();
    }
    EXPECT_EQ(AbreEnOrden(), 97);
    // The marker row alone brings 1000. This tells the reused file from a fresh copy only while
    // the carried bank's own sum is below 1000.
    EXPECT_GE(Suma(), 1000);
}

TEST_F(BancoTest, ADamagedCopyFailsItsOpenerAndTheNextOneOpens) {
    // An existing file is not extracted over, so the 2007 opener meets this text and fails on the
    // connection, not on a missing provider.
    Escribe(programa / "MSODBExcel.accdb", "esto no es una base de datos");
    EXPECT_EQ(AbreEnOrden(), 2000);
    // The existing file was left as it was.
    EXPECT_EQ(LeeBytes(programa / "MSODBExcel.accdb"), "esto no es una base de datos");
    const auto ev = Eventos();
    ASSERT_EQ(ev.size(), 1u);
    // rfind with position 0 is a prefix test. Eventos has cut off the time stamp, so the error
    // number comes first.
    EXPECT_EQ(ev[0].rfind(std::to_string(db::ado::ErrorNoEspecificado) + "; ", 0), 0u) << ev[0];
}

TEST_F(BancoTest, MissingFileEventsAreWrittenToTheLog) {
    // The log is in the program folder; the bank files cannot be made there.
    fs::create_directories(programa / "MSODBExcel.accdb");
    // A folder under the bank's name blocks the write and does not count as the bank being found.
    fs::create_directories(programa / "MSODBExcel.mdb");
    EXPECT_EQ(AbreEnOrden(), 0);
    std::vector<std::string> textos;
    int fallasDeEscritura = 0;
    // Each opener leaves two events: 75, the path or file access error of Visual Basic, for the
    // write, and 0 for the missing bank. The .mdb write is tried twice, by the 2000 and the 97
    // opener, which makes three failures for two names.
    for (const auto& e : Eventos()) {
        if (e.rfind("0; ", 0) == 0) textos.push_back(e);
        if (e.rfind("75; ", 0) == 0) ++fallasDeEscritura;
    }
    EXPECT_EQ(fallasDeEscritura, 3);
    const std::vector<std::string> esperados = {
        "0; No se encontró la base de datos 2k7; mFuncionesGlobales; GeneraRecursos; 64; 1",
        "0; No se encontró la base de datos 2YK; mFuncionesGlobales; GeneraRecursos; 64; 1",
        "0; No se encontró la base de datos v97; mFuncionesGlobales; GeneraRecursos; 64; 1",
    };
    EXPECT_EQ(textos, esperados);
}

TEST_F(BancoTest, APreviousMessageIsWhatTheFirstFailureRecords) {
    ::setenv("TERVOXA_DB_PROVIDERS", "Microsoft.Jet.OLEDB.4.0", 1);
    // Text already in gsMensaje is kept, so the event carries this sentence and not the provider's
    // error.
    ctx->gsMensaje = "La resolución de su pantalla es de 800 por 600 pixeles";
    EXPECT_EQ(AbreEnOrden(), 2000);
    const auto ev = Eventos();
    ASSERT_EQ(ev.size(), 1u);
    EXPECT_NE(ev[0].find("; La resolución de su pantalla es de 800 por 600 pixeles; "), std::string::npos);
}

TEST_F(BancoTest, PathAndConnectionStrings) {
    // A separator is added only where the folder does not end in a backslash: "/" gets one, "C:\"
    // does not get a second.
    ctx->config.dirPrograma = "/";
    EXPECT_EQ(RutaBaseDatos(*ctx, ".mdb"), "/\\MSODBExcel.mdb");
    ctx->config.dirPrograma = "C:\\";
    EXPECT_EQ(RutaBaseDatos(*ctx, ".mdb"), "C:\\MSODBExcel.mdb");
    EXPECT_EQ(CadenaConexionAce("r", "k"), "Provider=Microsoft.ACE.OLEDB.12.0;Data Source=r;Jet OLEDB:Database Password=k;");
    EXPECT_EQ(CadenaConexionJet4("r", "k"),
              "Provider=Microsoft.Jet.OLEDB.4.0;Data Source=r;Persist Security Info=False;JET OLEDB:DATABASE "
              "PASSWORD=k;");
    EXPECT_EQ(CadenaConexionJet351("r", "k"),
              "Provider=Microsoft.Jet.OLEDB.3.51;Data Source=r;Persist Security Info=False;JET OLEDB:DATABASE "
              "PASSWORD=k;");
}

TEST_F(BancoTest, TheSettingsPasswordIsUsedAndNeverLogged) {
    ctx->config.claveBaseDatos = "OtraClave123";
    EXPECT_EQ(ClaveBaseDatos(*ctx), "OtraClave123");
    EXPECT_EQ(AbreEnOrden(), 0);  // the carried bank has another key
    const std::string log = Bitacora();
    // An empty log would pass the search below without proving anything.
    EXPECT_FALSE(log.empty());
    EXPECT_EQ(log.find("OtraClave123"), std::string::npos);
    // With the setting cleared, ClaveBaseDatos falls back to the bank's built-in password.
    ctx->config.claveBaseDatos.clear();
    EXPECT_EQ(ClaveBaseDatos(*ctx), db::ContrasenaBaseDatos());
}

TEST_F(BancoTest, ClosingDeletesTheFileAndASecondCloseIsReported) {
    // Puts the real close behind ctx->CierraBasedeDatos; it must come before the calls through the
    // context below.
    InstalaServiciosBanco(*ctx);
    ASSERT_EQ(AbreEnOrden(), 2007);
    ctx->CierraBasedeDatos();
    // The closed connection object stays in the context, so a second close does not look like a
    // run without a bank.
    EXPECT_EQ(ctx->gcnBaseDatos->State(), db::adStateClosed);
    EXPECT_FALSE(fs::exists(programa / "MSODBExcel.accdb"));
    EXPECT_TRUE(h->Cajas().empty());
    EXPECT_EQ(ctx->gsProcedimiento, "CierraBasedeDatos");

    ctx->CierraBasedeDatos();
    ASSERT_EQ(h->Cajas().size(), 1u);
    // 53 is Visual Basic's "File not found": the first close already deleted the file.
    EXPECT_EQ(h->Cajas()[0].texto.rfind("53 ", 0), 0u) << h->Cajas()[0].texto;
    EXPECT_NE(h->Cajas()[0].texto.find("mFuncionesGlobales: CierraBasedeDatos"), std::string::npos);
}

TEST_F(BancoTest, ClosingWithoutABankDoesNothing) {
    // No connection was ever made here, and that case stays silent, unlike the repeated close
    // above.
    CierraBasedeDatos(*ctx);
    EXPECT_TRUE(h->Cajas().empty());
    EXPECT_TRUE(Eventos().empty());
}

TEST_F(BancoTest, ReadOnlyCopyIsDeletedAsWell) {
    ASSERT_EQ(AbreEnOrden(), 2007);
    // Marked after the open, so that only the delete meets the read-only file.
    archivos::FijaSoloLectura((programa / "MSODBExcel.accdb").string(), true);
    CierraBasedeDatos(*ctx);
    EXPECT_FALSE(fs::exists(programa / "MSODBExcel.accdb"));
}

TEST_F(BancoTest, TotalReactivosDoublesForTrainingAndKeepsValuesOnAnEmptyDefinition) {
    ASSERT_EQ(AbreEnOrden(), 2007);
    const auto suma = Suma();
    ASSERT_GT(suma, 0);
    TotalReactivos(*ctx);
    EXPECT_EQ(ctx->giTotalReactivos, suma);
    EXPECT_EQ(ctx->giNumReactivos, suma);

    // -1 is True in Visual Basic; training counts every item twice.
    ctx->gbEntrenamiento = -1;
    TotalReactivos(*ctx);
    EXPECT_EQ(ctx->giTotalReactivos, 2 * suma);
    EXPECT_EQ(ctx->giNumReactivos, 2 * suma);

    ctx->gcnBaseDatos->Execute("DELETE FROM TDF;");
    // Two different values, with training still on: a swap, a copy from one to the other or a
    // doubling to 14 and 18 would show.
    ctx->giTotalReactivos = 7;
    ctx->giNumReactivos = 9;
    TotalReactivos(*ctx);
    EXPECT_EQ(ctx->giTotalReactivos, 7);
    EXPECT_EQ(ctx->giNumReactivos, 9);
    EXPECT_TRUE(Eventos().empty());
}

TEST_F(BancoTest, TotalReactivosOnQuotasOf25) {
    ASSERT_EQ(AbreEnOrden(), 2007);
    // The carried rows go first so the total is known: 10 + 15 = 25, doubled by training to 50.
    ctx->gcnBaseDatos->Execute("DELETE FROM TDF;");
    ctx->gcnBaseDatos->Execute("INSERT INTO TDF (Categoria, Apariciones) VALUES ('A', 10), ('B', 15);");
    ctx->gbEntrenamiento = -1;
    TotalReactivos(*ctx);
    EXPECT_EQ(ctx->giTotalReactivos, 50);
    EXPECT_EQ(ctx->giNumReactivos, 50);
}

}  // namespace
}  // namespace tervoxa::prueba
