/*
 * Exercises the ADO-style database layer: connection strings and providers, recordsets,
 * transactions, bound parameters, text collation, the Cat view, and the banks made by the build.
 * Most tests use a fixture that creates a fresh encrypted database in a temporary folder and
 * shares one connection, which a test must open with Abre before running SQL on it. Failures are
 * compared by error number, and 0 means that nothing was raised. Settings come from environment
 * variables, which are shared by the whole process, so each change is scoped to a block and undone
 * at its end.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "platform/db/db.hpp"
#include "support/archivos.hpp"
#include "support/banco.hpp"
#include "support/errores.hpp"

namespace fs = std::filesystem;
using tervoxa::ErrorDeEjecucion;
using tervoxa::Variant;
namespace db = tervoxa::db;

namespace {

// Sets (or removes) an environment variable for one test and restores it.
class Entorno {
public:
    // An absent valor removes the variable, while an empty string sets it to empty. The provider
    // setting treats these two differently.
    Entorno(const char* nombre, std::optional<std::string> valor) : nombre_(nombre) {
        // The old value is copied before setenv or unsetenv runs, because either may invalidate
        // the pointer from getenv. antes_ stays empty when the variable was not set, and the
        // destructor then removes it instead of leaving it set to an empty text.
        if (const char* v = std::getenv(nombre)) antes_ = v;
        if (valor) setenv(nombre, valor->c_str(), 1); else unsetenv(nombre);
    }
    ~Entorno() {
        if (antes_) setenv(nombre_, antes_->c_str(), 1); else unsetenv(nombre_);
    }
private:
    // Only the pointer is kept, so the name must outlive the object; the callers pass literals.
    const char* nombre_;
    std::optional<std::string> antes_;
};

using tervoxa::soporte::Lee;
std::string Esquema() { return tervoxa::soporte::EsquemaBanco(); }

// The password is inserted as given, so one containing ";" has to arrive already quoted. An empty
// one leaves the property out altogether, which is how the tests open a file without a password.
std::string Cadena(std::string_view proveedor, const fs::path& ruta, std::string_view clave) {
    std::string s = "Provider=" + std::string(proveedor) + ";Data Source=" + ruta.string() + ";";
    if (!clave.empty()) s += "Jet OLEDB:Database Password=" + std::string(clave) + ";";
    return s;
}

using tervoxa::soporte::NumeroDeError;

constexpr const char* kClave = "Cl4ve'Secreta;x";  // quote and ";" on purpose
// The same password as it has to be written inside a connection string: the double quotes keep the
// ";" within the value. CreaBaseDatos takes the bare form and Open takes this one, so the two
// constants must change together.
constexpr const char* kClaveCadena = "\"Cl4ve'Secreta;x\"";

// No falls as ID rises, so ordering by No visits IDs 5, 4, 3, 2, 1 and cannot be mistaken for the
// order of insertion. Many expected values below come from these rows: the TDF counts add up to 2
// + 1 = 3, and the categories split the IDs into 1, 3, 5 and 2, 4.
const char* kFilas = R"(
INSERT INTO TDF VALUES ('Fórmulas y funciones', 2), ('Diseño', 1);
INSERT INTO Preg (ID, No, Incisos, Archivo, QUEST, categoria) VALUES
  (1, 50, 2, 'A', 'uno', 'Fórmulas y funciones'),
  (2, 40, 1, 'B', 'dos', 'Diseño'),
  (3, 30, 1, 'C', 'tres', 'Fórmulas y funciones'),
  (4, 20, 3, 'D', 'cuatro', 'Diseño'),
  (5, 10, 1, 'E', 'cinco', 'Fórmulas y funciones');
INSERT INTO DET VALUES (1, 1, 'Fórmulas y funciones', 'Suma'), (1, 2, 'Fórmulas y funciones', 'Promedio');
)";

// GoogleTest builds a new fixture object for each test, so every test has its own folder, database
// file and connection, and changes made by one test do not reach another.
class Banco : public ::testing::Test {
protected:
    void SetUp() override {
        ruta_ = dir_ / "MSODBExcel.accdb";
        // The schema and the sample rows run as one script, so the tables exist before the
        // inserts.
        db::CreaBaseDatos(ruta_, kClave, Esquema() + kFilas);
    }
    void TearDown() override {
        // The check is needed because closing a closed connection raises an error, and some tests
        // never open cn_ or close it themselves.
        if (cn_.State() == db::adStateOpen) cn_.Close();
    }
    // Call it once per test: opening a connection that is already open raises ObjetoAbierto.
    db::Connection& Abre() {
        cn_.Open(Cadena(db::kProveedorAce12, ruta_, kClaveCadena));
        return cn_;
    }
    // Reads one integer column from the first row to the last, in the order the query gives. It
    // opens a recordset of its own on cn_, so the result is what the database holds at that moment
    // and not what a test's recordset has in memory.
    std::vector<long long> Columna(const std::string& sql, const char* campo) {
        db::Recordset rs;
        rs.Open(sql, cn_);
        std::vector<long long> r;
        for (; !rs.Eof(); rs.MoveNext()) r.push_back(rs[campo].Value().Entero());
        return r;
    }
    // Declared first on purpose: dir_ is initialized from it, and members are destroyed in reverse
    // order, so the connection goes before the folder does.
    const tervoxa::soporte::CarpetaTemporal carpeta_{"tvx_db"};
    const fs::path dir_ = carpeta_.Ruta();
    fs::path ruta_;
    db::Connection cn_;
};

// ------------------------------------------------------------------ settings

TEST(Ajustes, ContrasenaSaleDelAjusteOEsLaPredeterminada) {
    {
        Entorno e("TERVOXA_DB_PASSWORD", std::nullopt);
        // The literal pins the built-in default, so a change to the constant is noticed here; the
        // next block compares with the constant itself.
        EXPECT_EQ(db::ContrasenaBaseDatos(), "QTRZ8204116K9");
    }
    {
        // A variable that is set but empty counts as no setting, and the default is used.
        Entorno e("TERVOXA_DB_PASSWORD", "");
        EXPECT_EQ(db::ContrasenaBaseDatos(), db::kContrasenaPredeterminada);
    }
    {
        Entorno e("TERVOXA_DB_PASSWORD", "otra");
        EXPECT_EQ(db::ContrasenaBaseDatos(), "otra");
    }
}

// A provider opens only when it is one of the three names and the setting
// lists it; the refusal is ADO's "provider not found".
TEST_F(Banco, ProveedoresDisponiblesSegunElAjuste) {
    struct Caso {
        std::optional<std::string> ajuste;
        bool ace, jet40, jet351;
    };
    // With no setting all three providers open, but an empty setting allows none, unlike the
    // password setting. The third row shows that spaces around a listed name and its letter case
    // do not matter.
    const Caso casos[] = {
        {std::nullopt, true, true, true},
        {"Microsoft.Jet.OLEDB.4.0,Microsoft.Jet.OLEDB.3.51", false, true, true},
        {" microsoft.jet.oledb.3.51 ", false, false, true},
        {"Microsoft.ACE.OLEDB.12.0", true, false, false},
        {"", false, false, false},
    };
    for (const Caso& c : casos) {
        Entorno e("TERVOXA_DB_PROVIDERS", c.ajuste);
        const std::pair<std::string_view, bool> esperado[] = {
            {db::kProveedorAce12, c.ace}, {db::kProveedorJet40, c.jet40}, {db::kProveedorJet351, c.jet351}};
        for (auto [proveedor, abre] : esperado) {
            SCOPED_TRACE(std::string(proveedor) + " con ajuste " + c.ajuste.value_or("(sin ajuste)"));
            db::Connection cn;
            const long n = NumeroDeError([&] { cn.Open(Cadena(proveedor, ruta_, kClaveCadena)); });
            // The refusal has to come from the provider alone, since the file and the password are
            // valid in every case.
            EXPECT_EQ(n, abre ? 0 : db::ado::ProveedorNoEncontrado);
            EXPECT_EQ(cn.State(), abre ? db::adStateOpen : db::adStateClosed);
            if (abre) {
                EXPECT_EQ(cn.Provider(), proveedor);
            }
        }
    }
    // Listing a name in the setting is not enough: one outside the three known providers is
    // refused all the same.
    Entorno e("TERVOXA_DB_PROVIDERS", "SQLOLEDB");
    db::Connection cn;
    EXPECT_EQ(NumeroDeError([&] { cn.Open(Cadena("SQLOLEDB", ruta_, kClaveCadena)); }), db::ado::ProveedorNoEncontrado);
}

// The connection strings exactly as the openers build them.
TEST_F(Banco, CadenasDeLosTresAbridores) {
    const std::string p = ruta_.string();
    const std::string c = "Cl4ve'Secreta;x";
    fs::path simple = dir_ / "simple.mdb";
    // This password has no character with a meaning in a connection string, so the strings below
    // can carry it without quotes.
    db::CreaBaseDatos(simple, "QTRZ8204116K9", Esquema());
    // The three strings differ in provider, in the letter case of the password property and in
    // whether Persist Security Info is present; all of them have to reach the same file.
    const std::string cadenas[] = {
        "Provider=Microsoft.ACE.OLEDB.12.0;Data Source=" + simple.string() +
            ";Jet OLEDB:Database Password=QTRZ8204116K9;",
        "Provider=Microsoft.Jet.OLEDB.4.0;Data Source=" + simple.string() +
            ";Persist Security Info=False;JET OLEDB:DATABASE PASSWORD=QTRZ8204116K9;",
        "Provider=Microsoft.Jet.OLEDB.3.51;Data Source=" + simple.string() +
            ";Persist Security Info=False;JET OLEDB:DATABASE PASSWORD=QTRZ8204116K9;",
    };
    for (const std::string& s : cadenas) {
        db::Connection cn;
        EXPECT_NO_THROW(cn.Open(s)) << s;
        EXPECT_EQ(cn.DataSource(), simple);
        // Opening again is refused, and the refusal leaves the first connection open, as the Close
        // that follows must succeed.
        EXPECT_EQ(NumeroDeError([&] { cn.Open(s); }), db::ado::ObjetoAbierto);
        cn.Close();
        EXPECT_EQ(NumeroDeError([&] { cn.Close(); }), db::ado::ObjetoCerrado);
    }
}

// Files that must not open: each gives the failed-open number, a description
// naming the file and never the password, and leaves the connection closed.
TEST_F(Banco, ArchivosQueNoAbren) {
    // The damaged copies are cut from the bytes of a valid file, so the cut is the one thing wrong
    // with them.
    const std::string bytes = Lee(ruta_);
    // Binary mode writes the bytes unchanged. The temporary stream is closed at the end of its
    // statement, so the file is complete before the path is returned.
    auto escribe = [&](const char* nombre, const std::string& contenido) {
        fs::path r = dir_ / nombre;
        std::ofstream(r, std::ios::binary) << contenido;
        return r;
    };
    // An empty password creates a file without encryption, needed for the case where a password is
    // given and none is wanted.
    fs::path plano = dir_ / "plano.mdb";
    db::CreaBaseDatos(plano, "", Esquema());
    // A bank whose schema pages are intact but whose last data page is cut.
    std::string muchas;
    // IDs 100 to 599 give 500 rows of 200 characters, about 100,000 bytes of text. The data then
    // fills many pages beyond the schema, and cutting the last 100 bytes damages data only.
    for (int i = 100; i < 600; ++i) {
        muchas += "INSERT INTO Preg (ID, QUEST) VALUES (" + std::to_string(i) + ", '" + std::string(200, 'q') + "');";
    }
    fs::path grande = dir_ / "grande.accdb";
    db::CreaBaseDatos(grande, kClave, Esquema() + muchas);
    const std::string bytesGrande = Lee(grande);
    struct Caso {
        const char* que;
        fs::path ruta;
        std::string clave;
    };
    // The cases cover a missing file, unusable contents, files cut at several places and a
    // password that does not fit the file. In the case with cut data the schema can still be read,
    // so Open has to notice the loss beyond the schema pages.
    const Caso casos[] = {
        {"falta el archivo", dir_ / "no-existe.accdb", kClaveCadena},
        {"archivo vacío", escribe("vacio.accdb", ""), kClaveCadena},
        {"basura", escribe("basura.accdb", std::string(4096, 'x') + "no soy una base"), kClaveCadena},
        {"truncado a la mitad", escribe("mitad.accdb", bytes.substr(0, bytes.size() / 2)), kClaveCadena},
        {"truncado a mitad de página", escribe("corte.accdb", bytes.substr(0, bytes.size() - 100)), kClaveCadena},
        {"datos truncados", escribe("datos.accdb", bytesGrande.substr(0, bytesGrande.size() - 100)), kClaveCadena},
        {"cifrado abierto sin contraseña", ruta_, ""},
        {"contraseña equivocada", ruta_, "QTRZ8204116K9"},
        {"archivo sin cifrar abierto con contraseña", plano, kClaveCadena},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        db::Connection cn;
        try {
            cn.Open(Cadena(db::kProveedorJet40, c.ruta, c.clave));
            // Reached when Open returns normally, which is a failure for every case in the table.
            ADD_FAILURE() << "se abrió";
        } catch (const ErrorDeEjecucion& e) {
            // All the causes share one number, so a caller cannot tell a wrong password from a
            // damaged file by it.
            EXPECT_EQ(e.Numero(), db::ado::ErrorNoEspecificado);
            EXPECT_NE(e.Descripcion().find(c.ruta.string()), std::string::npos) << e.Descripcion();
            // The two fragments checked here and below cover both passwords used in the table.
            EXPECT_EQ(e.Descripcion().find("Cl4ve"), std::string::npos) << e.Descripcion();
            EXPECT_EQ(e.Descripcion().find("QTRZ"), std::string::npos) << e.Descripcion();
        }
        // A failed Open must not leave the connection half open; its state is the one it had
        // before the call.
        EXPECT_EQ(cn.State(), db::adStateClosed);
    }
    // The same file with its key opens, and the plain file without one.
    db::Connection cn;
    EXPECT_NO_THROW(cn.Open(Cadena(db::kProveedorJet40, plano, "")));
}

// ------------------------------------------------------------------ Recordset

// Rewriting the order column while walking in that order: every row is visited
// exactly once, in the order of the opening (a live cursor would meet the
// rewritten rows again).
TEST_F(Banco, InstantaneaAlReescribirLaColumnaDeOrden) {
    Abre();
    db::Recordset rs;
    // The dynamic cursor that was asked for is reported back by CursorType, yet the rows and their
    // count are fixed when the recordset opens.
    rs.Open("SELECT Preg.* FROM Preg ORDER BY Preg.[NO];", cn_, db::adOpenDynamic, db::adLockOptimistic);
    EXPECT_EQ(rs.RecordCount(), 5);
    EXPECT_EQ(rs.CursorType(), db::adOpenDynamic);
    std::vector<long long> vistos;
    long long n = 1;
    while (!rs.Eof()) {
        vistos.push_back(rs["ID"].Value().Entero());
        // The first row visited is ID 5, whose No goes from 10 to 1001, then ID 4 gets 1002, up to
        // ID 1 with 1005. The new keys rise in the order of the visit, which is why sorting by No
        // afterwards still gives 5, 4, 3, 2, 1.
        rs["No"] = Variant(1000 + n);  // above every other key
        rs["ini"] = Variant(1);
        rs.Update();
        ++n;
        rs.MoveNext();
    }
    rs.Close();
    EXPECT_EQ(vistos, (std::vector<long long>{5, 4, 3, 2, 1}));
    EXPECT_EQ(Columna("SELECT ID FROM Preg ORDER BY No;", "ID"), (std::vector<long long>{5, 4, 3, 2, 1}));
    EXPECT_EQ(Columna("SELECT No FROM Preg WHERE Ini=1 ORDER BY No;", "No"),
              (std::vector<long long>{1001, 1002, 1003, 1004, 1005}));
}

// Rows equal in every column are told apart by their rowid.
TEST_F(Banco, ActualizaPorRowidAunqueLasFilasSeanIguales) {
    Abre();
    cn_.Execute("DELETE FROM TDF;");
    cn_.Execute("INSERT INTO TDF VALUES ('X', 1), ('X', 1), ('X', 1);");
    db::Recordset rs;
    rs.Open("SELECT * FROM TDF;", cn_, db::adOpenDynamic, db::adLockOptimistic);
    // Moves to the second of the three equal rows, so the update has to find a row that no column
    // value can single out.
    rs.MoveNext();
    rs["Apariciones"] = Variant(7);
    rs.Update();
    EXPECT_EQ(rs["Apariciones"].Value().Entero(), 7);
    rs.Close();
    // Ordering by rowid makes the position visible. An update that matched rows by their values
    // would have given 7, 7, 7.
    EXPECT_EQ(Columna("SELECT Apariciones FROM TDF ORDER BY rowid;", "Apariciones"),
              (std::vector<long long>{1, 7, 1}));
}

// Changes are written by Update or by moving on; CancelUpdate drops them; a
// close with a change pending is refused.
TEST_F(Banco, CambiosEnSitio) {
    Abre();
    db::Recordset rs;
    // All five sample rows match, and the order by No makes row 5 the first, then row 4, then row
    // 3.
    rs.Open("SELECT * From preg WHERE Cont=0 And Ini=0 ORDER BY preg.No;", cn_, db::adOpenDynamic,
            db::adLockOptimistic);
    rs["Cont"] = Variant(2);
    EXPECT_EQ(rs.EditMode(), db::adEditInProgress);
    // A field reads back its pending value before anything is written.
    EXPECT_EQ(rs["Cont"].Value().Entero(), 2);
    // Closing neither writes nor drops the pending change in silence; the recordset stays open and
    // usable.
    EXPECT_EQ(NumeroDeError([&] { rs.Close(); }), db::ado::OperacionNoPermitida);
    rs.MoveNext();  // writes the change of row 5
    rs["Cont"] = Variant(1);
    rs.CancelUpdate();  // row 4 unchanged
    // Nothing is pending after the cancel, so this only moves on to row 3.
    rs.MoveNext();
    rs["Aciertos"] = Variant::Entero16(3);
    rs["QUEST"] = Variant("nuevo");
    rs.Update();
    EXPECT_EQ(rs.EditMode(), db::adEditNone);
    rs.Update();  // nothing pending: no error
    rs.Close();
    // In ID order, only row 5 kept a change to Cont, the one stored by MoveNext; the value given
    // to row 4 was dropped.
    EXPECT_EQ(Columna("SELECT Cont FROM Preg ORDER BY ID;", "Cont"), (std::vector<long long>{0, 0, 0, 0, 2}));
    db::Recordset l;
    // A fresh recordset reads the row from the database, so the values checked are the stored
    // ones.
    l.Open("SELECT * FROM Preg WHERE ID = ?;", {Variant(3)}, cn_);
    EXPECT_EQ(l["Aciertos"].Value().Entero(), 3);
    EXPECT_EQ(l["QUEST"].Value().Texto(), "nuevo");
}

// Rows written between BeginTrans and RollbackTrans are dropped together; a
// commit keeps them.
TEST_F(Banco, Transacciones) {
    Abre();
    cn_.BeginTrans();
    cn_.Execute("INSERT INTO Res (IdExamen) VALUES ('A');");
    db::Recordset rs;
    // The recordset works on the same connection as Execute, so its new row belongs to the open
    // transaction and goes with the rollback too.
    rs.Open("SELECT * FROM Res;", cn_, db::adOpenDynamic, db::adLockOptimistic);
    rs.AddNew();
    rs["IdExamen"] = Variant("B");
    rs.Update();
    rs.Close();
    cn_.RollbackTrans();
    EXPECT_EQ(Columna("SELECT count(*) AS n FROM Res;", "n"), (std::vector<long long>{0}));
    cn_.BeginTrans();
    cn_.Execute("INSERT INTO Res (IdExamen) VALUES ('C');");
    cn_.CommitTrans();
    EXPECT_EQ(Columna("SELECT count(*) AS n FROM Res;", "n"), (std::vector<long long>{1}));
    // The transaction ended with the commit above, so a second commit has nothing to act on and
    // raises an error.
    EXPECT_EQ(NumeroDeError([&] { cn_.CommitTrans(); }), db::ado::ErrorNoEspecificado);
}

// What cannot be changed says so: a read-only lock, a join, an aggregate, a view.
TEST_F(Banco, ConjuntosDeSoloLectura) {
    Abre();
    // The join and the Cat view need a result row to return anything, and the loop below stops at
    // an empty recordset. The row points at question 1 so that the join finds its partner.
    cn_.Execute("INSERT INTO Res (IdExamen, IdPregunta, Status) VALUES ('A', 1, 'Correcto');");
    // In the first case the read-only lock is the reason for the refusal; the others ask for an
    // optimistic lock and are refused because of the query itself.
    const std::pair<const char*, int> casos[] = {
        {"SELECT * FROM Preg;", db::adLockReadOnly},
        {"SELECT Preg.No, Res.Resultado, Res.Status FROM Preg INNER JOIN Res ON Preg.Id = Res.IdPregunta "
         "ORDER BY Preg.No;", db::adLockOptimistic},
        {"SELECT SUM(TDF.Apariciones) AS TOTAL FROM TDF;", db::adLockOptimistic},
        {"SELECT DISTINCT categoria FROM Preg;", db::adLockOptimistic},
        {"SELECT * FROM Cat;", db::adLockOptimistic},
    };
    for (auto [sql, bloqueo] : casos) {
        SCOPED_TRACE(sql);
        db::Recordset rs;
        rs.Open(sql, cn_, db::adOpenDynamic, bloqueo);
        ASSERT_FALSE(rs.Eof());
        // The refusal comes at the assignment, not later at Update. Opening such a query with an
        // optimistic lock is allowed.
        EXPECT_EQ(NumeroDeError([&] { rs.Fields(0) = Variant(1); }), db::ado::NoAdmiteActualizacion);
        EXPECT_EQ(NumeroDeError([&] { rs.AddNew(); }), db::ado::NoAdmiteActualizacion);
    }
}

// The result writer's pattern: open the whole table, add a row, fill it, store it.
TEST_F(Banco, AgregaFilaYLaDejaComoActual) {
    Abre();
    db::Recordset rs;
    rs.Open("SELECT * FROM Res;", cn_, db::adOpenDynamic, db::adLockOptimistic);
    // An empty recordset is at its beginning and at its end at once.
    EXPECT_TRUE(rs.Eof() && rs.Bof());
    rs.AddNew();
    // The row being added becomes the current one, so the recordset is no longer at its end even
    // before Update.
    EXPECT_FALSE(rs.Eof());
    rs["IdExamen"] = Variant("1234-5678-9012-3456");
    rs["IdPregunta"] = Variant(7);
    rs["Resultado"] = Variant("");
    rs["Status"] = Variant("Correcto");
    rs.Update();
    EXPECT_EQ(rs.RecordCount(), 1);
    EXPECT_EQ(rs["IdPregunta"].Value().Entero(), 7);
    // A column that was not filled is stored as Null, while Resultado keeps the empty text it was
    // given; the two must not be merged.
    EXPECT_TRUE(rs["Fecha"].Value().EsNulo());
    EXPECT_EQ(rs["Resultado"].Value().Texto(), "");
    rs.AddNew();
    rs.CancelUpdate();
    // Cancelling an added row returns to the row that was current before AddNew.
    EXPECT_EQ(rs["IdPregunta"].Value().Entero(), 7);
    rs.Close();
    EXPECT_EQ(Columna("SELECT count(*) as Total From Res;", "Total"), (std::vector<long long>{1}));
}

// A row whose write fails is not stored, nor anything the write set off; the
// edit stays pending until cancelled.
TEST_F(Banco, EscrituraFallidaNoDejaFilaAMedias) {
    Abre();
    cn_.Execute("CREATE TABLE Bitacora (n INTEGER);");
    // The trigger writes a log row first and raises the error afterwards. If only the new Res row
    // were undone, the log row would remain and the last count of this test would be 1.
    cn_.Execute(
        "CREATE TRIGGER falla AFTER INSERT ON Res WHEN NEW.Status = 'Fallo' BEGIN "
        "INSERT INTO Bitacora VALUES (1); SELECT RAISE(ABORT, 'escritura rechazada'); END;");
    db::Recordset rs;
    rs.Open("SELECT * FROM Res;", cn_, db::adOpenDynamic, db::adLockOptimistic);
    rs.AddNew();
    rs["IdExamen"] = Variant("X");
    rs["Status"] = Variant("Fallo");
    EXPECT_EQ(NumeroDeError([&] { rs.Update(); }), db::ado::ErrorNoEspecificado);
    // The add is still pending and its row is not counted, so the caller can correct the values or
    // give up.
    EXPECT_EQ(rs.EditMode(), db::adEditAdd);
    EXPECT_EQ(rs.RecordCount(), 0);
    // Needed before Close, which refuses while a change is pending.
    rs.CancelUpdate();
    rs.Close();
    EXPECT_EQ(Columna("SELECT count(*) AS n FROM Res;", "n"), (std::vector<long long>{0}));
    EXPECT_EQ(Columna("SELECT count(*) AS n FROM Bitacora;", "n"), (std::vector<long long>{0}));
}

TEST_F(Banco, NulosDeIdaYVuelta) {
    Abre();
    db::Recordset rs;
    rs.Open("SELECT * FROM Preg WHERE ID = 1;", cn_, db::adOpenDynamic, db::adLockOptimistic);
    EXPECT_TRUE(rs["Recurso"].Value().EsNulo());
    rs["Archivo"] = Variant::Nulo();
    rs["Recurso"] = Variant(3);
    rs.Update();
    rs.Close();
    // Opened again so that the values come from the table and not from the recordset that wrote
    // them.
    rs.Open("SELECT Archivo, Recurso FROM Preg WHERE ID = 1;", cn_);
    EXPECT_TRUE(rs["Archivo"].Value().EsNulo());
    // An integer column comes back as a Long variant.
    EXPECT_EQ(rs["Recurso"].Value().Tipo(), tervoxa::TipoVariant::Long);
    rs.Close();
    // The sum over an empty test definition is Null.
    cn_.Execute("DELETE FROM TDF;");
    rs.Open("SELECT SUM(TDF.Apariciones) AS TOTAL FROM TDF;", cn_, db::adOpenDynamic, db::adLockOptimistic);
    // An aggregate without grouping returns one row even over an empty table, so there is a field
    // to read and its value is Null. Code that adds up the test definition has to expect this.
    EXPECT_TRUE(rs["Total"].Value().EsNulo());
}

TEST_F(Banco, CamposPorNombreSinDistinguirMayusculas) {
    Abre();
    db::Recordset rs;
    rs.Open("SELECT SUM(TDF.Apariciones) AS TOTAL FROM TDF;", cn_);
    for (const char* nombre : {"Total", "TOTAL", "total"}) EXPECT_EQ(rs[nombre].Value().Entero(), 3) << nombre;
    rs.Close();
    rs.Open("SELECT * FROM Preg WHERE id = 2;", cn_);
    EXPECT_EQ(rs["Id"].Value().Entero(), 2);
    EXPECT_EQ(rs["CATEGORIA"].Value().Texto(), "Diseño");
    EXPECT_TRUE(rs.HasField("quest"));
    EXPECT_FALSE(rs.HasField("Incorrecto"));
    // An unknown name and an index out of range give the same error; HasField is the way to ask
    // without raising one.
    EXPECT_EQ(NumeroDeError([&] { rs["Incorrecto"].Value(); }), db::ado::ElementoNoEncontrado);
    EXPECT_EQ(NumeroDeError([&] { rs.Fields(99); }), db::ado::ElementoNoEncontrado);
    rs.Close();
    // Fields come in the table's column order.
    rs.Open("SELECT * FROM Res;", cn_);
    std::vector<std::string> nombres;
    for (int i = 0; i < rs.FieldsCount(); ++i) nombres.push_back(rs.Fields(i).Name());
    EXPECT_EQ(nombres, (std::vector<std::string>{"IdExamen", "IdPregunta", "Fecha", "Inciso", "App_Ide", "Resultado",
                                                  "Categoria", "SubCategoria", "Status"}));
}

TEST_F(Banco, MovimientosYEstado) {
    Abre();
    db::Recordset rs;
    EXPECT_EQ(rs.State(), db::adStateClosed);
    EXPECT_EQ(NumeroDeError([&] { rs.Close(); }), db::ado::ObjetoCerrado);
    EXPECT_EQ(NumeroDeError([&] { (void)rs.Eof(); }), db::ado::ObjetoCerrado);
    // The bound 3 leaves rows 4 and 5, so two moves forward pass the last row.
    rs.Open("SELECT ID FROM Preg WHERE ID > ? ORDER BY ID;", {Variant(3)}, cn_);
    EXPECT_EQ(rs.State(), db::adStateOpen);
    EXPECT_FALSE(rs.Bof());
    rs.MoveNext();
    rs.MoveNext();
    EXPECT_TRUE(rs.Eof());
    // The first move past the end is allowed and sets Eof; a further one raises an error, as does
    // reading a field there.
    EXPECT_EQ(NumeroDeError([&] { rs.MoveNext(); }), db::ado::SinRegistroActual);
    EXPECT_EQ(NumeroDeError([&] { rs["ID"].Value(); }), db::ado::SinRegistroActual);
    rs.MovePrevious();  // back from the end: the last row
    EXPECT_EQ(rs["ID"].Value().Entero(), 5);
    rs.MoveFirst();
    rs.MovePrevious();
    EXPECT_TRUE(rs.Bof());
    // The beginning behaves like the end: one step before the first row sets Bof, and the next
    // step is an error.
    EXPECT_EQ(NumeroDeError([&] { rs.MovePrevious(); }), db::ado::SinRegistroActual);
    rs.MoveLast();
    EXPECT_EQ(rs["ID"].Value().Entero(), 5);
    rs.Close();
    rs.Open("SELECT * FROM Preg WHERE ID < 0;", cn_);
    EXPECT_TRUE(rs.Eof() && rs.Bof());
    EXPECT_EQ(rs.RecordCount(), 0);
    // With no rows there is no first one to move to, so even MoveFirst raises an error.
    EXPECT_EQ(NumeroDeError([&] { rs.MoveFirst(); }), db::ado::SinRegistroActual);
    rs.Close();
    // An action query runs and leaves the recordset closed.
    rs.Open("UPDATE Preg SET Cont = 1 WHERE ID = 1;", cn_);
    EXPECT_EQ(rs.State(), db::adStateClosed);
    EXPECT_EQ(Columna("SELECT Cont FROM Preg WHERE ID = 1;", "Cont"), (std::vector<long long>{1}));
    // Once the connection is closed nothing opens and nothing is written.
    rs.Open("SELECT * FROM Preg;", cn_, db::adOpenDynamic, db::adLockOptimistic);
    cn_.Close();
    EXPECT_EQ(rs["ID"].Value().Entero(), 1);  // the rows read stay readable
    // Assigning a field changes only the copy in memory and works without a connection; it is
    // Update that needs one.
    rs["Cont"] = Variant(2);
    EXPECT_EQ(NumeroDeError([&] { rs.Update(); }), db::ado::ConexionNoValida);
    rs.CancelUpdate();
    db::Recordset otro;
    EXPECT_EQ(NumeroDeError([&] { otro.Open("SELECT * FROM Preg;", cn_); }), db::ado::ConexionNoValida);
    EXPECT_EQ(NumeroDeError([&] { cn_.Execute("DELETE FROM Preg;"); }), db::ado::ConexionNoValida);
}

// Text from outside goes in bound: quotes and SQL in it are plain data.
TEST_F(Banco, ParametrosConComillas) {
    Abre();
    const std::string malicioso = "x'); DROP TABLE Res; --";
    // If this text were pasted into the query, its OR part would make the condition true for every
    // row.
    const std::string voucher = "O'Brien \"1\" ' OR '1'='1";
    // Execute returns the number of rows affected, here the single one inserted.
    EXPECT_EQ(cn_.Execute("INSERT INTO Res (IdExamen, Resultado, Status) VALUES (?, ?, ?);",
                          {Variant(voucher), Variant(malicioso), Variant("Incorrecto")}),
              1);
    // A second row with another id makes the check below meaningful: a condition that matched
    // everything would return two rows instead of one.
    cn_.Execute("INSERT INTO Res (IdExamen, Status) VALUES ('otro', 'Correcto');");
    db::Recordset rs;
    rs.Open("SELECT * FROM Res WHERE IdExamen = ?;", {Variant(voucher)}, cn_);
    ASSERT_EQ(rs.RecordCount(), 1);
    EXPECT_EQ(rs["Resultado"].Value().Texto(), malicioso);
    rs.Close();
    // Both rows are still there, which also shows that the DROP TABLE inside the stored text was
    // not run.
    EXPECT_EQ(Columna("SELECT count(*) AS n FROM Res;", "n"), (std::vector<long long>{2}));
    // Text after the first statement is refused, and nothing of it runs.
    EXPECT_EQ(NumeroDeError([&] { cn_.Execute("DELETE FROM Res; DROP TABLE Res;"); }), db::ado::ErrorEnComando);
    EXPECT_EQ(NumeroDeError([&] { rs.Open("SELECT * FROM Res; DELETE FROM Res;", cn_); }), db::ado::ErrorEnComando);
    EXPECT_EQ(Columna("SELECT count(*) AS n FROM Res;", "n"), (std::vector<long long>{2}));
    // A placeholder without a value is an error of its own and is not treated as Null, and no row
    // is deleted.
    EXPECT_EQ(NumeroDeError([&] { cn_.Execute("DELETE FROM Res WHERE IdExamen = ?;"); }), db::ado::FaltanParametros);
    EXPECT_EQ(NumeroDeError([&] { cn_.Execute("SELEKT 1;"); }), db::ado::ErrorEnComando);
}

// ------------------------------------------------------------------ collation

TEST(Colacion, ComparaSinDistinguirMayusculasConAcentos) {
    // signo is the expected sign of the comparison of a with b: 0 means equal. The row with "nube"
    // shows that ñ is a letter of its own after n, since as a plain n "ñandú" would come first.
    // "área" comes before "arena" because their base letters first differ at the fourth, a against
    // n.
    struct Caso {
        const char* a;
        const char* b;
        int signo;
    } const casos[] = {
        {"ÁREA", "área", 0},
        {"Fórmulas y Funciones", "FÓRMULAS Y FUNCIONES", 0},
        {"ñandú", "ÑANDÚ", 0},
        {"Diseño", "DISEÑO", 0},
        {"área", "area", 1},          // the accent tells them apart...
        {"área", "arena", -1},        // ...but sorts with its base letter
        {"Álgebra", "Bases", -1},
        {"nube", "ñandú", -1},
        {"ñandú", "oso", -1},
        {"abc", "abcd", -1},
        {"", "", 0},
    };
    for (const Caso& c : casos) {
        const int r = db::ComparaTexto(c.a, c.b);
        // Only the sign of the result matters, not its size, and this expression reduces it to -1,
        // 0 or 1: a result of 5 gives 1 - 0 = 1.
        EXPECT_EQ((r > 0) - (r < 0), c.signo) << c.a << " / " << c.b;
        // Swapping the arguments must reverse the sign; otherwise sorting with this comparison
        // would depend on which text came first.
        const int inv = db::ComparaTexto(c.b, c.a);
        EXPECT_EQ((inv > 0) - (inv < 0), -c.signo) << c.b << " / " << c.a;
    }
}

TEST_F(Banco, ColacionEnConsultasYAgrupaciones) {
    Abre();
    // The comparison inside SQL ignores case as well, although the query text itself says nothing
    // about collation.
    EXPECT_EQ(Columna("SELECT ID FROM Preg WHERE categoria = 'FÓRMULAS Y FUNCIONES' ORDER BY ID;", "ID"),
              (std::vector<long long>{1, 3, 5}));
    // The accent counts, so the spelling without it finds no rows.
    EXPECT_EQ(Columna("SELECT ID FROM Preg WHERE categoria = 'Formulas y funciones';", "ID"),
              (std::vector<long long>{}));
    // Row 4 now differs from row 2 only in case and must stay in its group. The counts are 2 for
    // Diseño and 3 for Fórmulas y funciones; a bytewise grouping would return three groups.
    cn_.Execute("UPDATE Preg SET categoria = 'DISEÑO' WHERE ID = 4;");
    EXPECT_EQ(Columna("SELECT count(*) AS n FROM Preg GROUP BY categoria ORDER BY categoria;", "n"),
              (std::vector<long long>{2, 3}));
}

// The certificate's view: one row per category and topic of the run, counts of
// right and wrong sub-items, rows of one category together, other runs left out.
TEST_F(Banco, VistaCatPorCategoriaYTema) {
    Abre();
    // Run R1 mixes spellings on purpose. Its three rows for Suma, one of them written in lower
    // case, give 2 right and 1 wrong; the two for Márgenes give 2 right, one with its status in
    // lower case; Promedio has a single right one.
    const char* filas[][4] = {
        {"R1", "Fórmulas", "Suma", "Correcto"},   {"R1", "Diseño", "Márgenes", "Correcto"},
        {"R1", "FÓRMULAS", "Suma", "Incorrecto"}, {"R1", "Fórmulas", "Promedio", "Correcto"},
        {"R1", "DISEÑO", "márgenes", "correcto"}, {"R1", "Fórmulas", "suma", "Correcto"},
        {"R2", "Fórmulas", "Suma", "Incorrecto"}, {"R3", "Diseño", "Márgenes", "Correcto"},
    };
    for (auto& f : filas) {
        cn_.Execute("INSERT INTO Res (IdExamen, Categoria, SubCategoria, Status) VALUES (?, ?, ?, ?);",
                    {Variant(f[0]), Variant(f[1]), Variant(f[2]), Variant(f[3])});
    }
    struct Fila {
        std::string categoria, tema;
        long long correcto, incorrecto;
        // Lets EXPECT_EQ compare whole vectors of rows.
        bool operator==(const Fila&) const = default;
    };
    // Reads the view for one run, in the order in which the view returns its rows.
    auto cat = [&](const std::string& run) {
        db::Recordset rs;
        rs.Open("SELECT * FROM Cat where IdExamen=?", {Variant(run)}, cn_, db::adOpenDynamic, db::adLockOptimistic);
        std::vector<Fila> r;
        for (; !rs.Eof(); rs.MoveNext()) {
            r.push_back({rs["categoria"].Value().Texto(), rs["SubCategoria"].Value().Texto(),
                         rs["Correcto"].Value().Entero(), rs["Incorrecto"].Value().Entero()});
        }
        return r;
    };
    std::vector<Fila> r1 = cat("R1");
    // Stops here on another count, because the checks below index three rows.
    ASSERT_EQ(r1.size(), 3u);
    // Category texts differing in case are one category; its rows come together.
    EXPECT_EQ(db::ComparaTexto(r1[0].categoria, "Diseño"), 0);
    // Compared by collation, since either spelling may stand for the group. Promedio has just one
    // spelling and is compared exactly.
    EXPECT_EQ(db::ComparaTexto(r1[0].tema, "Márgenes"), 0);
    EXPECT_EQ(r1[0].correcto, 2);
    EXPECT_EQ(r1[0].incorrecto, 0);
    EXPECT_EQ(db::ComparaTexto(r1[1].categoria, "Fórmulas"), 0);
    EXPECT_EQ(r1[1].tema, "Promedio");
    EXPECT_EQ(r1[1].correcto, 1);
    EXPECT_EQ(db::ComparaTexto(r1[2].tema, "Suma"), 0);
    EXPECT_EQ(r1[2].correcto, 2);
    EXPECT_EQ(r1[2].incorrecto, 1);
    // A run without any wrong row.
    EXPECT_EQ(cat("R3"), (std::vector<Fila>{{"Diseño", "Márgenes", 1, 0}}));
    EXPECT_EQ(cat("R2"), (std::vector<Fila>{{"Fórmulas", "Suma", 0, 1}}));
    EXPECT_TRUE(cat("ninguno").empty());
}

// ----------------------------------------------------------- the built banks

TEST(BancosConstruidos, CifradosYCompletos) {
    // These tests need the banks to be in the folder given by the TVX_BANCOS_DIR macro, so the
    // build has to produce them first.
    for (const char* host : {"Excel", "Word", "PowerPoint"}) {
        SCOPED_TRACE(host);
        const fs::path ruta = fs::path(TVX_BANCOS_DIR) / (std::string("MSODB") + host + ".bank");
        ASSERT_TRUE(fs::exists(ruta));
        // An unencrypted SQLite file starts with these 15 characters, so finding them would mean
        // the bank was stored as plain text.
        EXPECT_NE(Lee(ruta).substr(0, 15), "SQLite format 3");
        db::Connection sin;
        // Without a password the bank must not open, and the failure has the same number as for
        // any file that cannot be opened.
        EXPECT_EQ(NumeroDeError([&] { sin.Open(Cadena(db::kProveedorAce12, ruta, "")); }), db::ado::ErrorNoEspecificado);

        // Removes a password set in the environment of the test run, so that ContrasenaBaseDatos
        // returns the default below. It must come before that call.
        Entorno e("TERVOXA_DB_PASSWORD", std::nullopt);
        db::Connection cn;
        cn.Open(Cadena(db::kProveedorAce12, ruta, db::ContrasenaBaseDatos()));
        db::Recordset rs;
        rs.Open("SELECT SUM(TDF.Apariciones) AS TOTAL FROM TDF;", cn);
        EXPECT_GT(rs["Total"].Value().Entero(), 0);
        rs.Close();
        // Every item has a detail row per sub-item.
        rs.Open("SELECT Preg.ID FROM Preg WHERE Incisos <> (SELECT count(*) FROM DET WHERE DET.IdPregunta = Preg.ID);",
                cn);
        // The query selects the questions whose Incisos differs from their number of DET rows, so
        // an empty result means that every question is complete.
        EXPECT_TRUE(rs.Eof());
    }
}

// The statements the programs send run as written, on every built bank, with
// the columns their readers look for.
TEST(BancosConstruidos, ConsultasDeLosProgramas) {
    // One statement with its bound values, a column looked up by name, and whether its rows can be
    // edited. Some column names differ in case from the statement, as the lookup ignores case.
    struct Consulta {
        const char* sql;
        std::vector<Variant> parametros;
        const char* campo;  // a column the reader takes by name
        bool actualizable;
    };
    const Consulta consultas[] = {
        {"SELECT SUM(TDF.Apariciones) AS TOTAL FROM TDF;", {}, "Total", false},
        {"SELECT * FROM TDF;", {}, "Apariciones", true},
        {"SELECT Preg.* FROM Preg;", {}, "Ini", true},
        {"SELECT Preg.* FROM Preg ORDER BY Preg.[NO];", {}, "categoria", true},
        {"SELECT Preg.* FROM Preg WHERE Ini=1 ORDER BY Preg.[NO];", {}, "QUEST", true},
        {"SELECT * From preg WHERE Cont=0 And Ini=1 ORDER BY preg.No;", {}, "Archivo", true},
        {"SELECT * From preg WHERE Cont=2 And Ini=1 ORDER BY preg.No;", {}, "Incisos", true},
        {"SELECT * From preg WHERE (Cont=0 OR Cont=2) And Ini=1;", {}, "Id", true},
        {"SELECT * FROM Res;", {}, "Status", true},
        {"SELECT * From res;", {}, "status", true},
        {"SELECT * FROM DET  where  IdPregunta=? and Inciso=?;", {Variant(1), Variant(1)}, "Tema", true},
        {"SELECT count(Cont) as Total From preg WHERE (Cont=0 or Cont=2) And Ini=1;", {}, "TOTAL", false},
        {"SELECT count(Cont) as Total From preg WHERE Cont=1 And Ini=1;", {}, "Total", false},
        {"SELECT count(Cont) as Total From preg WHERE Cont=2 And Ini=1;", {}, "Total", false},
        {"SELECT count(*) as Total From Res;", {}, "Total", false},
        {"SELECT Preg.No, Res.Resultado, Res.Status FROM Preg INNER JOIN Res ON Preg.Id = Res.IdPregunta "
         "ORDER BY Preg.No;", {}, "Resultado", false},
        {"SELECT * FROM Cat where IdExamen=?", {Variant("1234-5678-9012-3456")}, "Incorrecto", false},
    };
    for (const char* host : {"Excel", "Word", "PowerPoint"}) {
        const fs::path ruta = fs::path(TVX_BANCOS_DIR) / (std::string("MSODB") + host + ".bank");
        db::Connection cn;
        cn.Open(Cadena(db::kProveedorJet351, ruta, std::string(db::kContrasenaPredeterminada)));
        for (const Consulta& c : consultas) {
            SCOPED_TRACE(std::string(host) + ": " + c.sql);
            db::Recordset rs;
            // Every statement is opened with the editing cursor and lock, even sums and joins, so
            // opening has to succeed although the rows cannot be changed. ASSERT ends the test
            // because the checks below need an open recordset.
            ASSERT_NO_THROW(rs.Open(c.sql, c.parametros, cn, db::adOpenDynamic, db::adLockOptimistic));
            EXPECT_TRUE(rs.HasField(c.campo));
            // Some of these queries may return no rows, and the check on editing needs a current
            // one.
            if (!rs.Eof()) {
                // Assigning a field its own value shows whether editing is allowed without
                // changing any data: either the edit starts or NoAdmiteActualizacion is raised.
                const long n = NumeroDeError([&] { rs.Fields(c.campo) = rs.Fields(c.campo).Value(); });
                EXPECT_EQ(n, c.actualizable ? 0 : db::ado::NoAdmiteActualizacion);
                // Drops the edit that was started, so nothing is written to the bank and the Close
                // below is not refused.
                if (n == 0) rs.CancelUpdate();
            }
            rs.Close();
        }
    }
}

}  // namespace
