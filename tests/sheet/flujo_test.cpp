// A simulation of the spreadsheet items that exist, run through the exercise
// window on the headless backend with the real graders: a host that opens
// each item's built scenario into the spreadsheet model, and a candidate
// who solves every item as soon as it is on screen. Every row is right, so
// the test scores 1000.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>

#include "candidate/resultados.hpp"
#include "core/banco.hpp"
#include "core/contexto.hpp"
#include "engine/motor.hpp"
#include "platform/db/db.hpp"
#include "platform/forms/headless.hpp"
#include "runtime/conversion.hpp"
#include "sheet/prueba_hoja.hpp"

namespace {

using namespace tervoxa;
namespace fs = std::filesystem;

std::string Lee(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

// The spreadsheet application of one item, with the scenario opened the way
// the adapter does, and the candidate's solution played on it.
class HostModelo : public motor::HostAplicacion {
public:
    void AbreAplicacion() override { app = std::make_unique<hoja::Application>(); }
    void AjustaEspera() override {}
    bool HayAplicacion() const override { return app != nullptr; }
    void MuestraAplicacion() override {}
    void SalAplicacion() override { app.reset(); }
    void LiberaAplicacion() override { app.reset(); }
    void AbreEscenario(std::int16_t id, std::int16_t, const std::string&) override {
        if (!app) app = std::make_unique<hoja::Application>();
        const auto* e = escenarios::DeReactivo(id);
        if (!e) return;
        escenarios::Abre(*app, *e);
        abiertos.push_back(id);
        const auto& sol = prueba_hoja::Soluciones();
        if (auto it = sol.find(id); it != sol.end()) it->second(*app);
    }
    bool ValidaEscenario(std::int16_t, std::int16_t, const std::string&) override {
        return app && app->HayLibroActivo();
    }
    void CierraEscenario() override {
        if (!app) return;
        while (app->WindowsCount() > 0) app->ActiveWorkbook().Close(Variant(false));
        app->Quit();
    }
    void AbreOriginal(std::int16_t, std::int16_t, const std::string&) override {}
    void ColocaVentana(int, int, int, int) override {}

    std::unique_ptr<hoja::Application> app;
    std::vector<int> abiertos;
};

class SimulacionHoja : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::path(TERVOXA_BUILD_DIR) / "pruebas_hoja" / "simulacion";
        std::error_code ec;
        fs::remove_all(dir, ec);
        fs::create_directories(dir / "Resultados");
    }
    void TearDown() override {
        ctx.reset();
        formas.reset();
        std::error_code ec;
        fs::remove_all(dir, ec);
    }

    // The program's own bank rows; each category draws as many of its items
    // as exist, up to its quota.
    std::string DatosBanco() {
        const fs::path banks = fs::path(TERVOXA_SOURCE_DIR) / "resources/banks";
        std::string sql = Lee(banks / "esquema.sql") + "\n" + Lee(banks / "Excel.sql") + "\n";
        std::vector<fs::path> items;
        for (const auto& e : fs::directory_iterator(banks / "excel"))
            if (e.path().extension() == ".sql") items.push_back(e.path());
        std::sort(items.begin(), items.end());
        for (const auto& p : items) sql += Lee(p) + "\n";
        sql +=
            "UPDATE TDF SET Apariciones = MIN(Apariciones, "
            "(SELECT count(*) FROM Preg WHERE Preg.categoria = TDF.Categoria));\n";
        return sql;
    }

    long Cuenta(const std::string& sql) {
        db::Recordset rs;
        rs.Open(sql, *ctx->gcnBaseDatos);
        return CLng(rs.Fields(0).Value());
    }

    fs::path dir;
    std::unique_ptr<forms::Forms> formas;
    forms::Headless* h = nullptr;
    std::unique_ptr<Contexto> ctx;
};

TEST_F(SimulacionHoja, UnCandidatoQueResuelveTodoObtiene1000) {
    const fs::path banco = dir / "MSODBExcel.accdb";
    db::CreaBaseDatos(banco, "", DatosBanco());
    auto b = std::make_unique<forms::Headless>();
    h = b.get();
    formas = std::make_unique<forms::Forms>(std::move(b));
    Configuracion c;
    c.dirPrograma = dir;
    ctx = std::make_unique<Contexto>(HostHojalen(), c, *formas);
    ctx->gsVoucher = "1712-2026-0300-0001";
    ctx->gbEntrenamiento = 0;
    ctx->giAnchoPantalla = 1024;
    ctx->giAltoPantalla = 768;
    ctx->gsRutaBaseDatos = banco.string();
    ctx->gcnBaseDatos = std::make_shared<db::Connection>();
    ctx->gcnBaseDatos->Open("Provider=Microsoft.ACE.OLEDB.12.0;Data Source=" + banco.string() + ";");
    InstalaServiciosBanco(*ctx);
    TotalReactivos(*ctx);

    const long sorteables = Cuenta("SELECT sum(Apariciones) FROM TDF;");
    ASSERT_GT(sorteables, 0);

    auto host = std::make_shared<HostModelo>();
    auto tablas = std::make_shared<hojacal::TablasForma>();
    auto proveedor = [host]() { return host->app.get(); };
    auto servicios = std::make_shared<motor::ServiciosMotor>();
    servicios->host = host;
    servicios->semilla = 2026;
    motor::AsignaCalificadores(*servicios, hojacal::CreaCalificaReactivo(*ctx, tablas, proveedor),
                               hojacal::CreaCalificaReactivo2(*ctx, tablas, proveedor), nullptr);
    bool terminado = false;
    servicios->MuestraResultados = [&] { terminado = true; };
    motor::InstalaMotor(*ctx, servicios);
    formas->Despacha([&] { ctx->MuestraMotor(); });

    for (int i = 0; i < 100 && !terminado && formas->Find(motor::kFrmMotor); ++i)
        ASSERT_TRUE(h->Clic(motor::kFrmMotor, "CmdNext"));
    ASSERT_TRUE(terminado);

    EXPECT_EQ(static_cast<long>(host->abiertos.size()), sorteables);
    EXPECT_EQ(Cuenta("SELECT count(*) FROM Preg WHERE Ini=1 AND Cont=1;"), sorteables);
    const long total = Cuenta("SELECT count(*) FROM Res;");
    const long correctos = Cuenta("SELECT count(*) FROM Res WHERE Status='Correcto';");
    EXPECT_EQ(total, Cuenta("SELECT sum(Incisos) FROM Preg WHERE Ini=1;"));
    EXPECT_EQ(candidato::CalculaPuntaje(correctos, total), 1000);
    // Every drawn item also scored as right by its own logic.
    EXPECT_EQ(Cuenta("SELECT count(*) FROM Preg WHERE Ini=1 AND Aciertos<1;"), 0);
    // Nothing went to the event log's failure path.
    EXPECT_EQ(Lee(dir / "Bitacora de hojalen.TXT").find("CalificaReactivo"), std::string::npos);
}

}  // namespace
