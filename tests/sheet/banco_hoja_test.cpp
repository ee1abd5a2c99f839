// The spreadsheet bank as the program carries it: every item that can be
// drawn has its grader, its rows name the spreadsheet's scenarios, and the
// draw asks for 25 items over five categories.
#include "sheet/prueba_hoja.hpp"

#include <set>

#include "platform/db/db.hpp"
#include "support/banco.hpp"

namespace {

using namespace prueba_hoja;

class BancoExcel : public ::testing::Test {
protected:
    void SetUp() override {
        const fs::path banco = soporte::BancoConstruido("MSODBExcel");
        ASSERT_TRUE(fs::exists(banco)) << banco;
        cn.Open(soporte::CadenaConexion(banco, db::ContrasenaBaseDatos()));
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

// (Sub-item details, task texts and scenarios are checked for every
// program's bank in tests/banks.)
TEST_F(BancoExcel, CadaReactivoSorteableTieneCalificador) {
    db::Recordset rs;
    rs.Open("SELECT ID, Archivo, (SELECT count(*) FROM TDF WHERE TDF.Categoria = Preg.categoria) AS sorteable "
            "FROM Preg;",
            cn);
    std::set<int> enBanco;
    while (!rs.Eof()) {
        const int id = static_cast<int>(CLng(rs.Fields("ID").Value()));
        enBanco.insert(id);
        EXPECT_EQ(CStr(rs.Fields("Archivo").Value()), "EC07Q" + std::string(id < 10 ? "0" : "") + std::to_string(id))
            << id;
        if (CLng(rs.Fields("sorteable").Value()) > 0) {
            EXPECT_NE(hojacal::BuscaReactivo(static_cast<std::int16_t>(id)), nullptr) << id;
        }
        rs.MoveNext();
    }
    // And every item built has its bank row.
    for (const auto& r : hojacal::Reactivos()) EXPECT_TRUE(enBanco.count(r.id)) << r.id;
}

}  // namespace
