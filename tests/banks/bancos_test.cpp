// Every program's question bank as the build makes it: each item has its task
// and a detail row per sub-item, each item that can be drawn has a scenario
// among the program's resources (found by the program's own rule), the items
// kept out of the draw are the ones the README lists for the reasons their
// files give, and with every item built each category holds twice its quota
// (a training test). A program joins with a row of kBancos.
//
// Then the tool that builds a bank: it refuses one whose categories the draw
// cannot fill.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>

#include "engine/excel/hojalen.hpp"
#include "engine/powerpoint/diapolen.hpp"
#include "engine/word/textalen.hpp"
#include "engine/programa.hpp"
#include "platform/db/db.hpp"
#include "platform/resources/resources.hpp"
#include "runtime/conversion.hpp"
#include "scenarios/escenarios.hpp"
#include "scenarios/texto/escenarios.hpp"
#include "scenarios/presentaciones/escenarios.hpp"
#include "support/archivos.hpp"
#include "support/banco.hpp"
#include "support/sistema.hpp"

namespace {

using namespace tervoxa;
namespace fs = std::filesystem;

struct BancoPrograma {
    const motor::Programa& (*programa)();
    const char* items;             // folder of the item files, under resources/banks
    void (*registraEscenarios)();  // puts the program's scenarios among the resources
    long reactivos;                // items of the whole bank
};

const BancoPrograma kBancos[] = {
    {&motor::excel::Hojalen, "excel", &escenarios::RegistraComoRecursos, 90},
    {&motor::word::Textalen, "word", &escenarios_texto::RegistraComoRecursos, 101},
    {&motor::powerpoint::Diapolen, "powerpoint", &escenarios_diapo::RegistraComoRecursos, 52},
};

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

class Banco : public ::testing::TestWithParam<BancoPrograma> {
protected:
    void SetUp() override {
        const fs::path banco = soporte::BancoConstruido(Programa().Banco());
        ASSERT_TRUE(fs::exists(banco)) << banco;
        cn.Open(soporte::CadenaConexion(banco, db::ContrasenaBaseDatos()));
    }
    const motor::Programa& Programa() const { return GetParam().programa(); }
    db::Connection cn;
};

TEST_P(Banco, CadaReactivoTieneSuTareaYUnDetallePorInciso) {
    db::Recordset rs;
    rs.Open("SELECT ID, Incisos, QUEST, (SELECT count(*) FROM DET WHERE DET.IdPregunta = Preg.ID) AS n FROM Preg;",
            cn);
    for (; !rs.Eof(); rs.MoveNext()) {
        const long id = CLng(rs.Fields("ID").Value());
        EXPECT_EQ(CLng(rs.Fields("Incisos").Value()), CLng(rs.Fields("n").Value())) << id;
        EXPECT_FALSE(CStr(rs.Fields("QUEST").Value()).empty()) << id;
    }
}

// Through the program's rule (by identifier, selector or scenario name).
TEST_P(Banco, CadaReactivoSorteableTieneSuEscenarioEntreLosRecursos) {
    GetParam().registraEscenarios();
    db::Recordset rs;
    rs.Open("SELECT ID, Recurso, Archivo FROM Preg JOIN TDF ON TDF.Categoria = Preg.categoria;", cn);
    for (; !rs.Eof(); rs.MoveNext()) {
        const auto id = static_cast<std::int16_t>(CLng(rs.Fields("ID").Value()));
        const Variant recurso = rs.Fields("Recurso").Value();
        const Variant archivo = rs.Fields("Archivo").Value();
        const std::optional<int> escenario =
            Programa().Escenario(id, recurso.EsNulo() ? std::int16_t{0} : static_cast<std::int16_t>(CLng(recurso)),
                                 archivo.EsNulo() ? std::string() : CStr(archivo));
        ASSERT_TRUE(escenario.has_value()) << id;
        EXPECT_TRUE(recursos::Busca("ESCENARIOS", *escenario).has_value()) << id << " -> " << *escenario;
    }
}

// An item is kept out of the draw by its category 'Fuera de sorteo' alone (the
// build reads it too, to leave scenarios out of the program); the README lists
// exactly those items, each with the reason its item file gives.
TEST_P(Banco, ElReadmeListaLosReactivosFueraDeSorteoConElMotivoDeSuArchivo) {
    std::set<int> fuera;
    db::Recordset rs;
    rs.Open("SELECT ID, categoria, (SELECT count(*) FROM TDF WHERE TDF.Categoria = Preg.categoria) AS sorteable "
            "FROM Preg;",
            cn);
    for (; !rs.Eof(); rs.MoveNext()) {
        const int id = static_cast<int>(CLng(rs.Fields("ID").Value()));
        if (CLng(rs.Fields("sorteable").Value()) == 0) {
            const Variant categoria = rs.Fields("categoria").Value();
            EXPECT_EQ(categoria.EsNulo() ? std::string("(Null)") : CStr(categoria), "Fuera de sorteo") << id;
            fuera.insert(id);
        }
    }
    const std::map<int, std::string> readme = FueraDeSorteoDelReadme(Programa().Nombre());
    std::set<int> enReadme;
    for (const auto& [id, motivo] : readme) enReadme.insert(id);
    EXPECT_EQ(enReadme, fuera);

    const fs::path carpeta = fs::path(TERVOXA_SOURCE_DIR) / "resources/banks" / GetParam().items;
    for (const auto& archivo : fs::directory_iterator(carpeta)) {
        const std::string nombre = archivo.path().filename().string();
        const int id = std::stoi(nombre.substr(4));
        const std::string motivo = MotivoDelArchivo(archivo.path());
        if (!fuera.count(id)) {
            EXPECT_EQ(motivo, "") << nombre << ": a reason for an item that is drawn";
            continue;
        }
        EXPECT_NE(motivo, "") << nombre;
        // The program carries every item's scenario: no item is kept out
        // for want of one.
        EXPECT_FALSE(motivo.starts_with("the program carries no scenario resource")) << nombre;
        if (readme.count(id)) {
            EXPECT_EQ(readme.at(id), motivo) << nombre;
        }
    }
}

// A category the editor leaves short of a training test: the items of a
// training test it draws (a simulation still fills it). The README says why.
struct CategoriaCorta {
    const char* programa;
    const char* categoria;
    long sorteables;
};
const CategoriaCorta kCategoriasCortas[] = {
    // 13 (SmartArt), 36 and 63 (charts of the old chart program), 62 (picture
    // brightness and contrast), 64 (an icon's caption) and 106 (a WordArt
    // path) are out of the draw.
    {"textalen", "Inclusión de ilustraciones y gráficos", 5},
};

TEST_P(Banco, ConTodosLosReactivosCadaCategoriaTieneElDobleDeSuCuota) {
    db::Recordset rs;
    rs.Open("SELECT count(*) FROM Preg;", cn);
    if (CLng(rs.Fields(0).Value()) < GetParam().reactivos) GTEST_SKIP() << "not every item is built yet";
    rs.Close();
    rs.Open("SELECT Categoria, Apariciones, (SELECT count(*) FROM Preg WHERE Preg.categoria = TDF.Categoria) AS n "
            "FROM TDF;",
            cn);
    const std::string programa = GetParam().programa().Nombre();
    for (; !rs.Eof(); rs.MoveNext()) {
        const std::string categoria = CStr(rs.Fields("Categoria").Value());
        const long n = CLng(rs.Fields("n").Value()), cuota = CLng(rs.Fields("Apariciones").Value());
        SCOPED_TRACE(categoria);
        EXPECT_GE(n, cuota) << "a simulation could not fill the category";
        long esperados = 2 * cuota;
        for (const auto& c : kCategoriasCortas)
            if (programa == c.programa && categoria == c.categoria) esperados = c.sorteables;
        EXPECT_GE(n, esperados);
    }
}

INSTANTIATE_TEST_SUITE_P(Programas, Banco, ::testing::ValuesIn(kBancos),
                         [](const ::testing::TestParamInfo<BancoPrograma>& i) { return i.param.programa().Nombre(); });

// ------------------------------------------------- the bank builder ---
// A bank of two categories (quotas 2 and 1) and what its items say.
TEST(ConstruyeBanco, RechazaUnBancoCuyasCategoriasNoLlenanElSorteo) {
    const auto item = [](int id, const std::string& categoria) {
        return "INSERT INTO Preg (ID, Incisos, Archivo, QUEST, categoria) VALUES (" + std::to_string(id) +
               ", 1, 'A', 'Tarea', " + categoria + ");\n" +
               "INSERT INTO DET (IdPregunta, Inciso, Categoria, Tema) VALUES (" + std::to_string(id) +
               ", 1, 'C', 'T');\n";
    };
    const std::string tdf = "INSERT INTO TDF (Categoria, Apariciones) VALUES ('Uno', 2), ('Dos', 1);\n";
    const std::string llenas = item(1, "'Uno'") + item(2, "' Uno '") + item(3, "'Dos'");
    struct Caso {
        const char* que;
        std::string sql;
        const char* falla;  // nullptr: the bank is built
    } casos[] = {
        {"every quota filled, one item out of the draw", tdf + llenas + item(4, "'Fuera de sorteo'"), nullptr},
        {"a category not in TDF", tdf + llenas + item(4, "'Tres'"),
         "el reactivo 4 tiene la categoría 'Tres', que no está en TDF"},
        {"a category differing in letter case only", tdf + llenas + item(4, "'uno'"),
         "el reactivo 4 tiene la categoría 'uno', que no está en TDF"},
        {"an item without category", tdf + llenas + item(4, "NULL"), "el reactivo 4 no tiene categoría"},
        {"a quota with too few items", tdf + item(1, "'Uno'") + item(3, "'Dos'"),
         "la categoría 'Uno' pide 2 reactivos y el banco tiene 1"},
        {"a quota with no items", tdf + item(1, "'Uno'") + item(2, "'Uno'"),
         "la categoría 'Dos' pide 1 reactivos y el banco tiene 0"},
        {"a quota beyond the five categories the draw reads",
         "INSERT INTO TDF (Categoria, Apariciones) VALUES ('A', 0), ('B', 0), ('C', 0), ('D', 0), ('E', 0), "
         "('Seis', 1);\n" +
             item(1, "'Seis'"),
         "la categoría 'Seis' tiene cuota, pero el sorteo solo lee las cinco primeras de TDF"},
    };
    const soporte::CarpetaTemporal dir("construye_banco");
    const fs::path esquema = fs::path(TERVOXA_SOURCE_DIR) / "resources/banks/esquema.sql";
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        const fs::path datos = dir.Ruta() / "datos.sql";
        const fs::path banco = dir.Ruta() / "banco.bank";
        std::ofstream(datos, std::ios::binary | std::ios::trunc) << c.sql;
        std::ofstream(banco, std::ios::trunc) << "an earlier bank";
        int r = -1;
        const std::string mensaje =
            soporte::Salida(soporte::Comillas(TERVOXA_CONSTRUYE_BANCO) + " " + soporte::Comillas(banco.string()) + " " +
                                soporte::Comillas(esquema.string()) + " " + soporte::Comillas(datos.string()) +
                                " 2>&1",
                            &r);
        if (c.falla == nullptr) {
            EXPECT_EQ(r, 0) << mensaje;
            db::Connection cn;
            cn.Open(soporte::CadenaConexion(banco, db::ContrasenaBaseDatos()));
            db::Recordset rs;
            rs.Open("SELECT count(*) FROM Preg;", cn);
            EXPECT_EQ(CLng(rs.Fields(0).Value()), 4);
        } else {
            EXPECT_NE(r, 0);
            EXPECT_EQ(mensaje, std::string("construye_banco: ") + c.falla + "\n");
            EXPECT_FALSE(fs::exists(banco)) << "a bank that failed its checks stays behind";
        }
        EXPECT_FALSE(fs::exists(banco.string() + ".tmp"));
    }
}

}  // namespace
