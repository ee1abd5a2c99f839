#pragma once
// A whole test of the spreadsheet program run through the exercise window on
// the headless backend, with the real graders and the program's host adapter
// on the model; a candidate at the keyboard solves each item with its
// registered solution (prueba_hoja::Soluciones) or leaves it alone.
//
//   Simulacion s(dir);
//   s.AbreBanco(Simulacion::DatosBanco(), "1712-2026-0300-0001", 0);
//   InstalaServiciosBanco(*s.ctx); TotalReactivos(*s.ctx);
//   auto host = s.InstalaMotor(true, 2026);
//   s.Avanza(100);            // then s.terminado, s.Cuenta("SELECT ..."), s.Bitacora()
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "candidate/resultados.hpp"
#include "core/archivos_programa.hpp"
#include "core/banco.hpp"
#include "core/contexto.hpp"
#include "engine/excel/excel.hpp"
#include "engine/excel/hojalen.hpp"
#include "engine/programa.hpp"
#include "engine/motor.hpp"
#include "platform/db/db.hpp"
#include "platform/files/files.hpp"
#include "platform/forms/headless.hpp"
#include "runtime/conversion.hpp"
#include "sheet/calc_prueba.hpp"
#include "sheet/prueba_hoja.hpp"
#include "sheet/soporte.hpp"

namespace prueba_simulacion {

using namespace tervoxa;
namespace fs = std::filesystem;
namespace ex = tervoxa::motor::excel;
using prueba_calc::Lee;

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

// The program folder `dir` (emptied on entry and on leaving), its bank, its
// context and the exercise window with the engine behind it.
class Simulacion {
public:
    explicit Simulacion(fs::path carpeta) : dir(std::move(carpeta)), anteriores(archivos::RutasActuales()) {
        std::error_code ec;
        fs::remove_all(dir, ec);
        fs::create_directories(dir / "Resultados");
    }
    ~Simulacion() {
        ctx.reset();
        formas.reset();
        archivos::EstableceRutas(anteriores);
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    Simulacion(const Simulacion&) = delete;
    Simulacion& operator=(const Simulacion&) = delete;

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

    // The bank built from `sql` as dir/MSODBExcel.accdb, the headless
    // backend and a context for a candidate with that voucher, connected
    // to the bank.
    void AbreBanco(const std::string& sql, const std::string& voucher, int entrenamiento) {
        const fs::path banco = dir / "MSODBExcel.accdb";
        db::CreaBaseDatos(banco, "", sql);
        auto b = std::make_unique<forms::Headless>();
        h = b.get();
        formas = std::make_unique<forms::Forms>(std::move(b));
        Configuracion c;
        c.dirPrograma = dir;
        ctx = std::make_unique<Contexto>(HostHojalen(), c, *formas);
        ctx->gsVoucher = voucher;
        ctx->gbEntrenamiento = entrenamiento;
        ctx->giAnchoPantalla = 1024;
        ctx->giAltoPantalla = 768;
        ctx->gsRutaBaseDatos = banco.string();
        ctx->gcnBaseDatos = std::make_shared<db::Connection>();
        ctx->gcnBaseDatos->Open("Provider=Microsoft.ACE.OLEDB.12.0;Data Source=" + banco.string() + ";");
    }

    long Cuenta(const std::string& sql) {
        db::Recordset rs;
        rs.Open(sql, *ctx->gcnBaseDatos);
        return CLng(rs.Fields(0).Value());
    }

    // The scenarios registered as the program carries them, the candidate's
    // folders, the host adapter with the candidate, the graders and the
    // engine, and the exercise window shown. Returns the candidate.
    std::shared_ptr<Candidato> InstalaMotor(bool resuelve, std::uint64_t semilla) {
        escenarios::RegistraComoRecursos();
        archivos::EstableceRutas(archivos::Rutas(dir / "unidades"));
        ctx->gsMisDocumentos = dir.string() + "\\Personales\\Mis Documentos";
        fs::create_directories(dir / "Personales" / "Mis Documentos");
        // hojalen's own host adapter and graders, the candidate taking the
        // host's place in the engine.
        const motor::Programa& programa = ex::Hojalen();
        motor::PiezasPrograma piezas = programa.piezas(*ctx, motor::EntornoHost{});
        auto host = std::make_shared<Candidato>(std::dynamic_pointer_cast<ex::HostExcel>(piezas.host), resuelve);
        piezas.host = host;
        auto servicios = std::make_shared<motor::ServiciosMotor>();
        servicios->semilla = semilla;
        motor::InstalaPiezas(*servicios, *ctx, programa, std::move(piezas));
        servicios->MuestraResultados = [this] { terminado = true; };
        motor::InstalaMotor(*ctx, servicios);
        formas->Despacha([this] { ctx->MuestraMotor(); });
        return host;
    }

    // "Next" clicked until the results are shown, at most `veces` times.
    void Avanza(long veces) {
        for (long i = 0; i < veces && !terminado && formas->Find(motor::kFrmMotor); ++i)
            ASSERT_TRUE(h->Clic(motor::kFrmMotor, "CmdNext"));
    }

    // No grader, scenario opening or preparation wrote to the event log.
    void SinFallasEnBitacora() const {
        const std::string bitacora = Lee(dir / "Bitacora de hojalen.TXT");
        for (const char* rutina : {"CalificaReactivo", "AbreEscenario", "ValidaEscenario", "AbreOriginal"})
            EXPECT_EQ(bitacora.find(rutina), std::string::npos) << bitacora;
    }

    fs::path dir;
    archivos::Rutas anteriores;
    std::unique_ptr<forms::Forms> formas;
    forms::Headless* h = nullptr;
    std::unique_ptr<Contexto> ctx;
    bool terminado = false;
};

}  // namespace prueba_simulacion
