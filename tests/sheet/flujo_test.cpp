// A simulation of the spreadsheet items that exist, run through the exercise
// window on the headless backend with the real graders and the program's
// host adapter (model only, the scenarios registered as the program carries
// them), and a candidate who solves every item as soon as it is on screen. Every row is right, so
// the test scores 1000.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>

#include "candidate/resultados.hpp"
#include "core/archivos_programa.hpp"
#include "platform/files/files.hpp"
#include "engine/excel/excel.hpp"
#include "platform/resources/resources.hpp"
#include "sheet/soporte.hpp"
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
namespace ex = tervoxa::motor::excel;

std::string Lee(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

// The program's host adapter, with a candidate who solves each item in the
// workbook as soon as the adapter has opened and prepared it.
class CandidatoEnExcel : public motor::HostAplicacion {
public:
    explicit CandidatoEnExcel(std::shared_ptr<ex::HostExcel> h) : excel(std::move(h)) {}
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
        const auto& sol = prueba_hoja::Soluciones();
        if (auto it = sol.find(id); it != sol.end() && excel->goAplicacion()) it->second(excel->Aplicacion());
        else sinSolucion.push_back(id);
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

    escenarios::RegistraComoRecursos();
    archivos::EstableceRutas(archivos::Rutas(dir / "unidades"));
    ctx->gsMisDocumentos = dir.string() + "\\Personales\\Mis Documentos";
    fs::create_directories(dir / "Personales" / "Mis Documentos");
    auto tablas = std::make_shared<hojacal::TablasForma>();
    ex::ServiciosExcel se;
    se.CondIni = [tablas] { hojacal::CondIni(*tablas); };
    auto excel = std::make_shared<ex::HostExcel>(*ctx, se);
    auto host = std::make_shared<CandidatoEnExcel>(excel);
    auto proveedor = [excel]() { return excel->goAplicacion(); };
    auto servicios = std::make_shared<motor::ServiciosMotor>();
    servicios->host = host;
    servicios->IsAppLoad = [excel] { return excel->HostPresente(); };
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
    EXPECT_TRUE(host->sinSolucion.empty()) << "items without a solution: " << host->sinSolucion.size();
    EXPECT_EQ(Cuenta("SELECT count(*) FROM Preg WHERE Ini=1 AND Cont=1;"), sorteables);
    const long total = Cuenta("SELECT count(*) FROM Res;");
    const long correctos = Cuenta("SELECT count(*) FROM Res WHERE Status='Correcto';");
    EXPECT_EQ(total, Cuenta("SELECT sum(Incisos) FROM Preg WHERE Ini=1;"));
    EXPECT_EQ(candidato::CalculaPuntaje(correctos, total), 1000);
    // Every drawn item also scored as right by its own logic.
    EXPECT_EQ(Cuenta("SELECT count(*) FROM Preg WHERE Ini=1 AND Aciertos<1;"), 0);
    // No grader, scenario opening or preparation failed.
    const std::string bitacora = Lee(dir / "Bitacora de hojalen.TXT");
    for (const char* rutina : {"CalificaReactivo", "AbreEscenario", "ValidaEscenario", "AbreOriginal"})
        EXPECT_EQ(bitacora.find(rutina), std::string::npos) << bitacora;
}

}  // namespace
