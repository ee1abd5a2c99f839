// The spreadsheet bank as the program carries it: every item that can be
// drawn has its grader and its scenario, sub-item counts match the detail
// rows, and the draw asks for 25 items over five categories.
#include "sheet/prueba_hoja.hpp"

#include <set>

#include "platform/db/db.hpp"

namespace {

using namespace prueba_hoja;

class BancoExcel : public ::testing::Test {
protected:
    void SetUp() override {
        const fs::path banco = fs::path(TERVOXA_BUILD_DIR) / "resources/banks/MSODBExcel.bank";
        ASSERT_TRUE(fs::exists(banco)) << banco;
        cn.Open("Provider=Microsoft.ACE.OLEDB.12.0;Data Source=" + banco.string() +
                ";Jet OLEDB:Database Password=" + db::ContrasenaBaseDatos() + ";");
    }
    long Cuenta(const std::string& sql) {
        db::Recordset rs;
        rs.Open(sql, cn);
        return CLng(rs.Fields(0).Value());
    }
    db::Connection cn;
};

TEST_F(BancoExcel, CincoCategoriasDeCincoReactivos) {
    EXPECT_EQ(Cuenta("SELECT count(*) FROM TDF;"), 5);
    EXPECT_EQ(Cuenta("SELECT count(*) FROM TDF WHERE Apariciones = 5;"), 5);
}

TEST_F(BancoExcel, CadaReactivoSorteableTieneCalificadorEscenarioYDetalle) {
    db::Recordset rs;
    rs.Open("SELECT ID, Incisos, Archivo, QUEST, (SELECT count(*) FROM DET WHERE DET.IdPregunta = Preg.ID) AS n, "
            "(SELECT count(*) FROM TDF WHERE TDF.Categoria = Preg.categoria) AS sorteable FROM Preg;",
            cn);
    std::set<int> enBanco;
    while (!rs.Eof()) {
        const int id = static_cast<int>(CLng(rs.Fields("ID").Value()));
        enBanco.insert(id);
        EXPECT_EQ(CLng(rs.Fields("Incisos").Value()), CLng(rs.Fields("n").Value())) << id;
        EXPECT_EQ(CStr(rs.Fields("Archivo").Value()), "EC07Q" + std::string(id < 10 ? "0" : "") + std::to_string(id))
            << id;
        EXPECT_FALSE(CStr(rs.Fields("QUEST").Value()).empty()) << id;
        if (CLng(rs.Fields("sorteable").Value()) > 0) {
            EXPECT_NE(hojacal::BuscaReactivo(static_cast<std::int16_t>(id)), nullptr) << id;
            EXPECT_NE(escenarios::DeReactivo(id), nullptr) << id;
        }
        rs.MoveNext();
    }
    // And every item built has its bank row.
    for (const auto& r : hojacal::Reactivos()) EXPECT_TRUE(enBanco.count(r.id)) << r.id;
    // Item 30 has no scenario the program carries: it is never drawn.
    EXPECT_EQ(Cuenta("SELECT count(*) FROM Preg JOIN TDF ON TDF.Categoria = Preg.categoria WHERE Preg.ID = 30;"), 0);
}

TEST_F(BancoExcel, ConTodosLosReactivosCadaCategoriaTieneElDobleDeSuCuota) {
    if (Cuenta("SELECT count(*) FROM Preg;") < 90) GTEST_SKIP() << "not every item is built yet";
    db::Recordset rs;
    rs.Open("SELECT Categoria, Apariciones, (SELECT count(*) FROM Preg WHERE Preg.categoria = TDF.Categoria) AS n "
            "FROM TDF;",
            cn);
    while (!rs.Eof()) {
        EXPECT_GE(CLng(rs.Fields("n").Value()), 2 * CLng(rs.Fields("Apariciones").Value()))
            << CStr(rs.Fields("Categoria").Value());
        rs.MoveNext();
    }
}

}  // namespace
