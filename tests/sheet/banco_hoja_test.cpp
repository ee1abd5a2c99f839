// The spreadsheet bank as the program carries it: every item that can be
// drawn has its grader and its scenario, sub-item counts match the detail
// rows, and the draw asks for 25 items over five categories; the items kept
// out of the draw are the ones the README lists, for the same reasons.
#include "sheet/prueba_hoja.hpp"

#include <regex>
#include <set>
#include <sstream>

#include "platform/db/db.hpp"

namespace {

using namespace prueba_hoja;

// The README's table "Items kept out of the draw": item -> reason, for `programa`.
std::map<int, std::string> FueraDeSorteoDelReadme(const std::string& programa) {
    std::ifstream f(fs::path(TERVOXA_SOURCE_DIR) / "README.md");
    std::map<int, std::string> filas;
    const std::regex fila("^\\| `" + programa + "` \\| ([0-9]+)[^|]*\\| (.*) \\|$");
    bool enTabla = false;
    for (std::string linea; std::getline(f, linea);) {
        if (linea.starts_with("## ")) enTabla = linea == "## Items kept out of the draw";
        std::smatch m;
        if (enTabla && std::regex_match(linea, m, fila)) filas[std::stoi(m[1])] = m[2];
    }
    return filas;
}

// The reason an item file's header gives ("-- Out of the draw: ..." and its
// "--   " continuation lines, joined by one space); empty when it gives none.
std::string MotivoDelArchivo(const fs::path& sql) {
    std::ifstream f(sql);
    std::string motivo;
    bool enMotivo = false;
    for (std::string linea; std::getline(f, linea) && linea.starts_with("--");) {
        if (linea.starts_with("-- Out of the draw: ")) {
            motivo = linea.substr(20);
            enMotivo = true;
        } else if (enMotivo && linea.starts_with("--   ")) {
            motivo += " " + linea.substr(5);
        } else {
            enMotivo = false;
        }
    }
    return motivo;
}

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
    // The program carries every item's scenario: no item is kept out for want
    // of one (such a reason would leave its scenario out of the program).
    for (const auto& f : fs::directory_iterator(fs::path(TERVOXA_SOURCE_DIR) / "resources/banks/excel"))
        EXPECT_FALSE(MotivoDelArchivo(f.path()).starts_with("the program carries no scenario resource")) << f.path();
}

// An item is kept out of the draw by its category 'Fuera de sorteo' alone (the
// build reads it too, to leave scenarios out of the program); the README lists
// exactly those items, each with the reason its item file gives.
TEST_F(BancoExcel, ElReadmeListaLosReactivosFueraDeSorteoConElMotivoDeSuArchivo) {
    std::set<int> fuera;
    db::Recordset rs;
    rs.Open("SELECT ID, categoria, (SELECT count(*) FROM TDF WHERE TDF.Categoria = Preg.categoria) AS sorteable "
            "FROM Preg;",
            cn);
    while (!rs.Eof()) {
        const int id = static_cast<int>(CLng(rs.Fields("ID").Value()));
        if (CLng(rs.Fields("sorteable").Value()) == 0) {
            const Variant categoria = rs.Fields("categoria").Value();
            EXPECT_EQ(categoria.EsNulo() ? std::string("(Null)") : CStr(categoria), "Fuera de sorteo") << id;
            fuera.insert(id);
        }
        rs.MoveNext();
    }
    const std::map<int, std::string> readme = FueraDeSorteoDelReadme("hojalen");
    std::set<int> enReadme;
    for (const auto& [id, motivo] : readme) enReadme.insert(id);
    EXPECT_EQ(enReadme, fuera);

    const fs::path carpeta = fs::path(TERVOXA_SOURCE_DIR) / "resources/banks/excel";
    for (const auto& archivo : fs::directory_iterator(carpeta)) {
        const std::string nombre = archivo.path().filename().string();
        const int id = std::stoi(nombre.substr(4));
        const std::string motivo = MotivoDelArchivo(archivo.path());
        if (!fuera.count(id)) {
            EXPECT_EQ(motivo, "") << nombre << ": a reason for an item that is drawn";
            continue;
        }
        EXPECT_NE(motivo, "") << nombre;
        if (readme.count(id)) {
            EXPECT_EQ(readme.at(id), motivo) << nombre;
        }
    }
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
