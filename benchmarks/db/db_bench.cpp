// Cost of the question bank with and without encryption: opening it (key
// derivation and the full read check included), drawing a 50-item test with
// the draw's queries, and writing 100 result rows one by one, each committed
// as it is written. Argument 1 = encrypted with the built-in password, 0 = plain.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>

#include "platform/db/db.hpp"

namespace fs = std::filesystem;
namespace db = tervoxa::db;
using tervoxa::Variant;

namespace {

constexpr int kCategorias = 5;
constexpr int kPorCategoria = 30;  // 150 items in the bank
constexpr int kCuota = 5;          // 25 per test, 50 in training

fs::path Carpeta() {
    static const fs::path d = [] {
        fs::path p = fs::temp_directory_path() / ("tvx_db_bench_" + std::to_string(::getpid()));
        fs::create_directories(p);
        return p;
    }();
    return d;
}

// The pristine bank, built once per kind.
const fs::path& Plantilla(bool cifrado) {
    static fs::path rutas[2];
    fs::path& r = rutas[cifrado ? 1 : 0];
    if (r.empty()) {
        std::ifstream f(TVX_ESQUEMA);
        std::ostringstream s;
        s << f.rdbuf() << "\n";
        for (int c = 0; c < kCategorias; ++c) s << "INSERT INTO TDF VALUES ('Categoría " << c << "', " << kCuota << ");\n";
        for (int i = 1; i <= kCategorias * kPorCategoria; ++i) {
            const int c = i % kCategorias;
            s << "INSERT INTO Preg (ID, Incisos, Archivo, QUEST, categoria) VALUES (" << i << ", 2, 'Escenario"
              << i << "', 'Tarea del reactivo " << i << "', 'Categoría " << c << "');\n";
            for (int k = 1; k <= 2; ++k) {
                s << "INSERT INTO DET VALUES (" << i << ", " << k << ", 'Categoría " << c << "', 'Tema " << k
                  << "');\n";
            }
        }
        r = Carpeta() / (cifrado ? "plantilla_cifrada.accdb" : "plantilla_plana.accdb");
        db::CreaBaseDatos(r, cifrado ? db::kContrasenaPredeterminada : std::string_view(), s.str());
    }
    return r;
}

fs::path CopiaDeTrabajo(bool cifrado) {
    const fs::path r = Carpeta() / (cifrado ? "MSODBExcel.accdb" : "MSODBExcel.mdb");
    fs::copy_file(Plantilla(cifrado), r, fs::copy_options::overwrite_existing);
    return r;
}

void Abre(db::Connection& cn, const fs::path& ruta, bool cifrado) {
    std::string s = "Provider=Microsoft.ACE.OLEDB.12.0;Data Source=" + ruta.string() + ";";
    if (cifrado) s += "Jet OLEDB:Database Password=" + std::string(db::kContrasenaPredeterminada) + ";";
    cn.Open(s);
}

// The test draw: quotas, new random keys for every item, the draw in key
// order, the first item.
void Sorteo(db::Connection& cn, std::mt19937& azar) {
    struct Cuota {
        std::string categoria;
        long long apariciones, usados;
    };
    std::vector<Cuota> cuotas;
    db::Recordset rs;
    rs.Open("SELECT * FROM TDF;", cn, db::adOpenDynamic, db::adLockOptimistic);
    for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext()) {
        cuotas.push_back({rs["Categoria"].Value().Texto(), rs["Apariciones"].Value().Entero() * 2, 0});
    }
    rs.Close();

    std::uniform_int_distribution<int> clave(1, 10000);
    rs.Open("SELECT Preg.* FROM Preg;", cn, db::adOpenDynamic, db::adLockOptimistic);
    for (; !rs.Eof(); rs.MoveNext()) {
        rs["No"] = Variant(clave(azar));
        rs["Aciertos"] = Variant(0);
        rs["Cont"] = Variant(0);
        rs["Ini"] = Variant(0);
        rs.Update();
    }
    rs.Close();

    rs.Open("SELECT Preg.* FROM Preg ORDER BY Preg.[NO];", cn, db::adOpenDynamic, db::adLockOptimistic);
    long long n = 1;
    for (; !rs.Eof(); rs.MoveNext()) {
        const std::string cat = rs["categoria"].Value().Texto();
        for (std::size_t j = 0; j < cuotas.size() && j < 5; ++j) {
            if (cuotas[j].categoria != cat) continue;
            if (cuotas[j].usados < cuotas[j].apariciones) {
                ++cuotas[j].usados;
                rs["ini"] = Variant(1);
                rs["No"] = Variant(n++);
                rs.Update();
            }
            break;
        }
    }
    rs.Close();
    if (n != 51) throw std::runtime_error("el sorteo no dio 50 reactivos");

    rs.Open("SELECT Preg.* FROM Preg WHERE Ini=1 ORDER BY Preg.[NO];", cn, db::adOpenDynamic, db::adLockOptimistic);
    rs.MoveFirst();
    benchmark::DoNotOptimize(rs["QUEST"].Value());
    rs.Close();
}

// One result row as the result writer stores it.
void GuardaResultado(db::Connection& cn, int id, int inciso, const std::string& mensaje) {
    db::Recordset det;
    det.Open("SELECT * FROM DET  where  IdPregunta=? and Inciso=?;", {Variant(id), Variant(inciso)}, cn,
             db::adOpenDynamic, db::adLockOptimistic);
    const Variant categoria = det["Categoria"].Value(), tema = det["Tema"].Value();
    det.Close();
    db::Recordset rs;
    rs.Open("SELECT * FROM Res;", cn, db::adOpenDynamic, db::adLockOptimistic);
    rs.AddNew();
    rs["IdExamen"] = Variant("1234-5678-9012-3456");
    rs["IdPregunta"] = Variant(id);
    rs["Fecha"] = Variant("17/12/2026 10:00:00 a.m.");
    rs["Inciso"] = Variant(inciso);
    rs["App_Ide"] = Variant("002");
    rs["Resultado"] = Variant(mensaje);
    rs["Categoria"] = categoria;
    rs["SubCategoria"] = tema;
    rs["Status"] = Variant(mensaje.empty() ? "Correcto" : "Incorrecto");
    rs.Update();
    rs.Close();
}

void BM_AbreBanco(benchmark::State& st) {
    const bool cifrado = st.range(0) != 0;
    const fs::path ruta = CopiaDeTrabajo(cifrado);
    for (auto _ : st) {
        db::Connection cn;
        Abre(cn, ruta, cifrado);
        cn.Close();
    }
    st.SetLabel(cifrado ? "cifrado" : "plano");
}

void BM_Sorteo50(benchmark::State& st) {
    const bool cifrado = st.range(0) != 0;
    const fs::path ruta = CopiaDeTrabajo(cifrado);
    db::Connection cn;
    Abre(cn, ruta, cifrado);
    std::mt19937 azar(7);
    for (auto _ : st) Sorteo(cn, azar);
    st.SetLabel(cifrado ? "cifrado" : "plano");
}

void BM_Escribe100Resultados(benchmark::State& st) {
    const bool cifrado = st.range(0) != 0;
    const fs::path ruta = CopiaDeTrabajo(cifrado);
    db::Connection cn;
    Abre(cn, ruta, cifrado);
    for (auto _ : st) {
        st.PauseTiming();
        cn.Execute("DELETE FROM Res;");
        st.ResumeTiming();
        for (int i = 0; i < 100; ++i) GuardaResultado(cn, 1 + i / 2, 1 + i % 2, i % 3 == 0 ? "Mal: (B4)" : "");
    }
    st.SetLabel(cifrado ? "cifrado" : "plano");
}

BENCHMARK(BM_AbreBanco)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Sorteo50)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Escribe100Resultados)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::error_code ec;
    fs::remove_all(Carpeta(), ec);
    return 0;
}
