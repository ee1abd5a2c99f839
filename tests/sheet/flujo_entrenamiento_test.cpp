// A whole training test of the spreadsheet program (every category drawn
// twice its quota), run through the exercise window on the headless backend
// with the real graders and the program's host adapter on the model. One
// candidate solves every item as soon as it is on screen and scores 1000;
// another leaves every item as it found it and scores 0 with every row
// wrong.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>

#include "candidate/resultados.hpp"
#include "core/banco.hpp"
#include "core/contexto.hpp"
#include "engine/excel/excel.hpp"
#include "engine/motor.hpp"
#include "platform/db/db.hpp"
#include "platform/files/files.hpp"
#include "platform/forms/headless.hpp"
#include "runtime/conversion.hpp"
#include "sheet/prueba_hoja.hpp"
#include "sheet/soporte.hpp"

namespace {

using namespace tervoxa;
namespace fs = std::filesystem;
namespace ex = tervoxa::motor::excel;

std::string Lee(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

// The program's host adapter with a candidate at the keyboard: once the
// adapter has opened and prepared an item's workbook, the candidate either
// solves it with the item's registered solution or leaves it alone.
class Candidato : public motor::HostAplicacion {
public:
    Candidato(std::shared_ptr<ex::HostExcel> h, bool resuelve) : excel(std::move(h)), resuelve_(resuelve) {}
    void Conecta(motor::MotorReactivos& m) override { excel->Conecta(m); }
    void AbreAplicacion() override { excel->AbreAplicacion(); }
    void AjustaEspera() override { excel->AjustaEspera(); }
    bool HayAplicacion() const override { return excel->HayAplicacion(); }
    void MuestraAplicacion() override { excel->MuestraAplicacion(); }
    void SalAplicacion() override { excel->SalAplicacion(); }
    void LiberaAplicacion() override { excel->LiberaAplicacion(); }
    void AbreEscenario(std::int16_t id, std::int16_t incisos, const std::string& archivo) override {
        excel->AbreEscenario(id, incisos, archivo);
        abiertos.push_back(id);
        if (!resuelve_) return;
        const auto& sol = prueba_hoja::Soluciones();
        if (auto it = sol.find(id); it != sol.end() && excel->goAplicacion())
            it->second(excel->Aplicacion());
        else
            sinSolucion.push_back(id);
    }
    bool ValidaEscenario(std::int16_t id, std::int16_t incisos, const std::string& archivo) override {
        return excel->ValidaEscenario(id, incisos, archivo);
    }
    void CierraEscenario() override { excel->CierraEscenario(); }
    void AbreOriginal(std::int16_t id, std::int16_t incisos, const std::string& nombre) override {
        excel->AbreOriginal(id, incisos, nombre);
    }
    bool HayCambios(std::int16_t id, std::int16_t incisos, const std::string& archivo) override {
        return excel->HayCambios(id, incisos, archivo);
    }
    void ColocaVentana(int x, int y, int w, int h) override { excel->ColocaVentana(x, y, w, h); }

    std::shared_ptr<ex::HostExcel> excel;
    std::vector<int> abiertos;
    std::vector<int> sinSolucion;

private:
    bool resuelve_;
};

class EntrenamientoHoja : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override {
        dir = fs::path(TERVOXA_BUILD_DIR) / "pruebas_hoja" / (GetParam() ? "entrenamiento_1" : "entrenamiento_0");
        std::error_code ec;
        fs::remove_all(dir, ec);
        fs::create_directories(dir / "Resultados");
        anteriores = archivos::RutasActuales();
    }
    void TearDown() override {
        ctx.reset();
        formas.reset();
        archivos::EstableceRutas(anteriores);
        std::error_code ec;
        fs::remove_all(dir, ec);
    }

    // The program's own bank, as it is built: schema, quotas, one file per item.
    static std::string DatosBanco() {
        const fs::path banks = fs::path(TERVOXA_SOURCE_DIR) / "resources/banks";
        std::string sql = Lee(banks / "esquema.sql") + "\n" + Lee(banks / "Excel.sql") + "\n";
        std::vector<fs::path> items;
        for (const auto& e : fs::directory_iterator(banks / "excel"))
            if (e.path().extension() == ".sql") items.push_back(e.path());
        std::sort(items.begin(), items.end());
        for (const auto& p : items) sql += Lee(p) + "\n";
        return sql;
    }

    long Cuenta(const std::string& sql) {
        db::Recordset rs;
        rs.Open(sql, *ctx->gcnBaseDatos);
        return CLng(rs.Fields(0).Value());
    }

    fs::path dir;
    archivos::Rutas anteriores{fs::path()};
    std::unique_ptr<forms::Forms> formas;
    forms::Headless* h = nullptr;
    std::unique_ptr<Contexto> ctx;
};

TEST_P(EntrenamientoHoja, PruebaCompleta) {
    const bool resuelve = GetParam();
    const fs::path banco = dir / "MSODBExcel.accdb";
    db::CreaBaseDatos(banco, "", DatosBanco());
    auto b = std::make_unique<forms::Headless>();
    h = b.get();
    formas = std::make_unique<forms::Forms>(std::move(b));
    Configuracion c;
    c.dirPrograma = dir;
    ctx = std::make_unique<Contexto>(HostHojalen(), c, *formas);
    ctx->gsVoucher = "1712-2026-0300-0002";
    ctx->gbEntrenamiento = 1;
    ctx->giAnchoPantalla = 1024;
    ctx->giAltoPantalla = 768;
    ctx->gsRutaBaseDatos = banco.string();
    ctx->gcnBaseDatos = std::make_shared<db::Connection>();
    ctx->gcnBaseDatos->Open("Provider=Microsoft.ACE.OLEDB.12.0;Data Source=" + banco.string() + ";");

    // A training test draws twice each category's quota; until the bank has
    // that many drawable items in every category it cannot be run whole.
    const long escasas = Cuenta(
        "SELECT count(*) FROM TDF WHERE (SELECT count(*) FROM Preg WHERE Preg.categoria = TDF.Categoria) "
        "< 2 * TDF.Apariciones;");
    if (escasas > 0) GTEST_SKIP() << escasas << " categories have fewer drawable items than a training test draws";

    InstalaServiciosBanco(*ctx);
    TotalReactivos(*ctx);
    const long sorteables = 2 * Cuenta("SELECT sum(Apariciones) FROM TDF;");
    ASSERT_EQ(ctx->giTotalReactivos, sorteables);

    escenarios::RegistraComoRecursos();
    archivos::EstableceRutas(archivos::Rutas(dir / "unidades"));
    ctx->gsMisDocumentos = dir.string() + "\\Personales\\Mis Documentos";
    fs::create_directories(dir / "Personales" / "Mis Documentos");
    auto tablas = std::make_shared<hojacal::TablasForma>();
    ex::ServiciosExcel se;
    se.CondIni = [tablas] { hojacal::CondIni(*tablas); };
    auto excel = std::make_shared<ex::HostExcel>(*ctx, se);
    auto host = std::make_shared<Candidato>(excel, resuelve);
    auto proveedor = [excel]() { return excel->goAplicacion(); };
    auto servicios = std::make_shared<motor::ServiciosMotor>();
    servicios->host = host;
    servicios->IsAppLoad = [excel] { return excel->HostPresente(); };
    servicios->semilla = resuelve ? 2027 : 2028;
    motor::AsignaCalificadores(*servicios, hojacal::CreaCalificaReactivo(*ctx, tablas, proveedor),
                               hojacal::CreaCalificaReactivo2(*ctx, tablas, proveedor), nullptr);
    bool terminado = false;
    servicios->MuestraResultados = [&] { terminado = true; };
    motor::InstalaMotor(*ctx, servicios);
    formas->Despacha([&] { ctx->MuestraMotor(); });

    for (int i = 0; i < 4 * sorteables && !terminado && formas->Find(motor::kFrmMotor); ++i)
        ASSERT_TRUE(h->Clic(motor::kFrmMotor, "CmdNext"));
    ASSERT_TRUE(terminado);

    // Every drawn item was put before the candidate once and graded.
    EXPECT_EQ(static_cast<long>(host->abiertos.size()), sorteables);
    EXPECT_EQ(Cuenta("SELECT count(*) FROM Preg WHERE Ini=1 AND Cont=1;"), sorteables);
    const long total = Cuenta("SELECT count(*) FROM Res;");
    EXPECT_EQ(total, Cuenta("SELECT sum(Incisos) FROM Preg WHERE Ini=1;"));
    const long correctos = Cuenta("SELECT count(*) FROM Res WHERE Status='Correcto';");
    if (resuelve) {
        std::ostringstream faltan;
        for (int id : host->sinSolucion) faltan << " " << id;
        EXPECT_TRUE(host->sinSolucion.empty()) << "items without a solution:" << faltan.str();
        EXPECT_EQ(correctos, total);
        EXPECT_EQ(candidato::CalculaPuntaje(correctos, total), 1000);
        EXPECT_EQ(Cuenta("SELECT count(*) FROM Preg WHERE Ini=1 AND Aciertos<1;"), 0);
    } else {
        EXPECT_EQ(Cuenta("SELECT count(*) FROM Res WHERE Status<>'Incorrecto' OR Status IS NULL;"), 0);
        EXPECT_EQ(candidato::CalculaPuntaje(correctos, total), 0);
        EXPECT_EQ(Cuenta("SELECT count(*) FROM Preg WHERE Ini=1 AND Aciertos<>0;"), 0);
    }
    // No grader, scenario opening or preparation failed.
    const std::string bitacora = Lee(dir / "Bitacora de hojalen.TXT");
    for (const char* rutina : {"CalificaReactivo", "AbreEscenario", "ValidaEscenario", "AbreOriginal"})
        EXPECT_EQ(bitacora.find(rutina), std::string::npos) << bitacora;
}

INSTANTIATE_TEST_SUITE_P(Candidatos, EntrenamientoHoja, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool>& i) {
                             return std::string(i.param ? "ResuelveTodoObtiene1000" : "NoTocaNadaObtiene0");
                         });

}  // namespace
