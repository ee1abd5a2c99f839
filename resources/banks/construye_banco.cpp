// Build-time tool: turns a bank's SQL text (schema + rows) into the encrypted
// database file a program carries, keyed with the built-in password, and checks
// what the draw relies on: every item's sub-items have their details, every
// item's category is one of the test definition (TDF) or the out-of-the-draw
// mark, and every category with a quota holds at least that many items. A
// bank that fails a check is not written; the tool says why and ends with 1.
//   construye_banco <output file> <sql file>...
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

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

// The category of the items kept out of the draw.
constexpr std::string_view kFueraDeSorteo = "Fuera de sorteo";
// The draw matches an item's category against the first five TDF rows only,
// trimmed and with letter case counting.
constexpr std::size_t kCategoriasSorteadas = 5;

std::string Recorta(std::string s) {
    const auto no = s.find_first_not_of(' ');
    if (no == std::string::npos) return {};
    return s.substr(no, s.find_last_not_of(' ') - no + 1);
}

void RevisaCategorias(db::Connection& cn) {
    std::vector<std::pair<std::string, long long>> cuotas;
    db::Recordset tdf;
    tdf.Open("SELECT Categoria, Apariciones FROM TDF;", cn);
    for (; !tdf.Eof(); tdf.MoveNext())
        cuotas.emplace_back(Recorta(tdf["Categoria"].Value().Texto()), tdf["Apariciones"].Value().Entero());
    tdf.Close();
    for (std::size_t i = kCategoriasSorteadas; i < cuotas.size(); ++i)
        if (cuotas[i].second > 0)
            throw std::runtime_error("la categoría '" + cuotas[i].first +
                                     "' tiene cuota, pero el sorteo solo lee las cinco primeras de TDF");

    std::map<std::string, long long> reactivos;
    db::Recordset rs;
    rs.Open("SELECT ID, categoria FROM Preg ORDER BY ID;", cn);
    for (; !rs.Eof(); rs.MoveNext()) {
        const std::string id = std::to_string(rs["ID"].Value().Entero());
        const tervoxa::Variant v = rs["categoria"].Value();
        if (v.EsNulo()) throw std::runtime_error("el reactivo " + id + " no tiene categoría");
        const std::string categoria = Recorta(v.Texto());
        if (categoria == kFueraDeSorteo) continue;
        bool enTdf = false;
        for (const auto& [nombre, cuota] : cuotas) enTdf = enTdf || nombre == categoria;
        if (!enTdf)
            throw std::runtime_error("el reactivo " + id + " tiene la categoría '" + categoria +
                                     "', que no está en TDF");
        ++reactivos[categoria];
    }
    rs.Close();
    for (const auto& [nombre, cuota] : cuotas)
        if (cuota > 0 && reactivos[nombre] < cuota)
            throw std::runtime_error("la categoría '" + nombre + "' pide " + std::to_string(cuota) +
                                     " reactivos y el banco tiene " + std::to_string(reactivos[nombre]));
}

// Every item has one DET row per sub-item; the categories as RevisaCategorias.
void Revisa(const std::filesystem::path& ruta) {
    db::Connection cn;
    cn.Open("Provider=" + std::string(db::kProveedorAce12) + ";Data Source=" + ruta.string() +
            ";Jet OLEDB:Database Password=" + std::string(db::kContrasenaPredeterminada) + ";");
    RevisaCategorias(cn);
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
    const std::filesystem::path salida(argv[1]);
    std::filesystem::path temporal = salida;
    temporal += ".tmp";
    std::string falla;
    try {
        std::string guion;
        for (int i = 2; i < argc; ++i) guion += Lee(argv[i]) + "\n";
        db::CreaBaseDatos(temporal, db::kContrasenaPredeterminada, guion);
        Revisa(temporal);
        std::filesystem::rename(temporal, salida);
        return 0;
    } catch (const tervoxa::ErrorDeEjecucion& e) {
        falla = e.Descripcion();
    } catch (const std::exception& e) {
        falla = e.what();
    }
    std::cerr << "construye_banco: " << falla << "\n";
    // Neither a half-checked bank nor the previous one stays behind.
    std::error_code ec;
    std::filesystem::remove(temporal, ec);
    std::filesystem::remove(salida, ec);
    return 1;
}
