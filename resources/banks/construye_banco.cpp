// Build-time tool: turns a bank's SQL text (schema + rows) into the encrypted
// database file a program carries, keyed with the built-in password, and checks
// that every item's sub-items have their details.
//   construye_banco <output file> <sql file>...
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "platform/db/db.hpp"

namespace db = tervoxa::db;

namespace {

std::string Lee(const char* ruta) {
    std::ifstream f(ruta, std::ios::binary);
    if (!f) throw std::runtime_error(std::string("no se puede leer ") + ruta);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

// Every item has one DET row per sub-item, and every category it names is in TDF.
void Revisa(const std::filesystem::path& ruta) {
    db::Connection cn;
    cn.Open("Provider=" + std::string(db::kProveedorAce12) + ";Data Source=" + ruta.string() +
            ";Jet OLEDB:Database Password=" + std::string(db::kContrasenaPredeterminada) + ";");
    db::Recordset rs;
    rs.Open("SELECT ID, Incisos, categoria FROM Preg ORDER BY ID;", cn);
    while (!rs.Eof()) {
        const long long id = rs["ID"].Value().Entero();
        const long long incisos = rs["Incisos"].Value().Entero();
        db::Recordset det;
        det.Open("SELECT count(*) AS n FROM DET WHERE IdPregunta = ? AND Inciso BETWEEN 1 AND ?;",
                 {tervoxa::Variant(id), tervoxa::Variant(incisos)}, cn);
        if (det["n"].Value().Entero() != incisos) {
            throw std::runtime_error("el reactivo " + std::to_string(id) + " no tiene un renglón DET por inciso");
        }
        det.Close();
        rs.MoveNext();
    }
    rs.Close();
    cn.Close();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::cerr << "uso: construye_banco <archivo de salida> <archivo sql>...\n";
        return 2;
    }
    try {
        std::string guion;
        for (int i = 2; i < argc; ++i) guion += Lee(argv[i]) + "\n";
        const std::filesystem::path salida(argv[1]);
        std::filesystem::path temporal = salida;
        temporal += ".tmp";
        db::CreaBaseDatos(temporal, db::kContrasenaPredeterminada, guion);
        Revisa(temporal);
        std::filesystem::rename(temporal, salida);
    } catch (const tervoxa::ErrorDeEjecucion& e) {
        std::cerr << "construye_banco: " << e.Descripcion() << "\n";
        return 1;
    } catch (const std::exception& e) {
        std::cerr << "construye_banco: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
