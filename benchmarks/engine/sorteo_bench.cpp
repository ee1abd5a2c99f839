// Cost of the exercise window's draw (Inicio) over a bank of 150 items in
// five categories: new keys for every item and the draw of a 25-item test,
// stored in one transaction. Argument 1 = encrypted bank, 0 = plain.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>

#include "engine/motor.hpp"
#include "platform/db/db.hpp"
#include "platform/forms/headless.hpp"

namespace fs = std::filesystem;
using namespace tervoxa;

namespace {

// Builds a question bank from the schema file plus generated rows, then times repeated calls to
// Inicio on one form over that bank. The SQL text made here goes to CreaBaseDatos, and the same
// file is reopened through the connection the context holds. Creating, opening and deleting the
// bank stay outside the timed loop.
std::string Banco() {
    std::ifstream f(TVX_ESQUEMA, std::ios::binary);
    std::string s{std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
    std::ostringstream o;
    for (int c = 0; c < 5; ++c) {
        // Five categories with 5 each add up to the 25 items of the test.
        o << "INSERT INTO TDF (Categoria, Apariciones) VALUES ('Cat" << c << "', 5);\n";
        // IDs run on without gaps across categories: c = 1, i = 0 gives 31, and the last is 150.
        for (int i = 0; i < 30; ++i)
            o << "INSERT INTO Preg (ID, Incisos, Archivo, QUEST, categoria) VALUES (" << c * 30 + i + 1
              << ", 2, 'EC', 'Tarea', 'Cat" << c << "');\n";
    }
    return s + o.str();
}

void Sorteo(benchmark::State& state) {
    const bool cifrado = state.range(0) != 0;
    const fs::path dir = fs::temp_directory_path() / ("tvx_engine_bench_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const fs::path ruta = dir / "banco.accdb";
    // One key serves both creation and the connection string, so the two must stay in step.
    const std::string clave = cifrado ? std::string(db::kContrasenaPredeterminada) : std::string();
    db::CreaBaseDatos(ruta, clave, Banco());

    forms::Forms formas(std::make_unique<forms::Headless>());
    Configuracion config;
    config.dirPrograma = dir;
    Contexto ctx(HostHojalen(), config, formas);
    ctx.gcnBaseDatos = std::make_shared<db::Connection>();
    ctx.gcnBaseDatos->Open("Provider=Microsoft.ACE.OLEDB.12.0;Data Source=" + ruta.string() +
                           (cifrado ? ";Jet OLEDB:Database Password=" + clave + ";" : std::string(";")));
    auto servicios = std::make_shared<motor::ServiciosMotor>();
    servicios->semilla = 7;
    auto& m = formas.Get<motor::FrmMotordeReactivos>(motor::kFrmMotor, ctx, servicios);
    // Every pass draws again on the same bank and form, starting from what the previous pass
    // stored.
    for (auto _ : state) {
        m.Inicio();
        benchmark::DoNotOptimize(m.miIdActual);
    }
    // Closed before its folder is removed. The library may call this function several times, and
    // each call builds its bank anew.
    ctx.gcnBaseDatos->Close();
    std::error_code ec;
    fs::remove_all(dir, ec);
}
BENCHMARK(Sorteo)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
