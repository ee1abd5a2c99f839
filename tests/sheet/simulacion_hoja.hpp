#pragma once
// A whole test of the spreadsheet program run through the exercise window on
// the headless backend, with the real graders and the program's host adapter
// on the model; a candidate at the keyboard solves each item with its
// registered solution (prueba_hoja::Soluciones) or leaves it alone.
//
//   Simulacion s("simulacion");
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
#include "sheet/prueba_hoja.hpp"
#include "sheet/soporte.hpp"
#include "support/programa.hpp"

namespace prueba_simulacion {

using namespace tervoxa;
namespace fs = std::filesystem;
namespace ex = tervoxa::motor::excel;
using soporte::Lee;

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

// A program folder of its own under <build>/pruebas_hoja, named after
// `nombre`, its bank, its context and the exercise window with the engine
// behind it.
inline soporte::OpcionesPrograma OpcionesSimulacion(const std::string& nombre) {
    soporte::OpcionesPrograma o;
    o.prefijo = nombre;
    o.base = fs::path(TERVOXA_BUILD_DIR) / "pruebas_hoja";
    o.unidades = true;
    return o;
}

class Simulacion : public soporte::ProgramaSinPantalla {
public:
    explicit Simulacion(const std::string& nombre)
        : ProgramaSinPantalla(OpcionesSimulacion(nombre)), dir(programa) {
        fs::create_directories(dir / "Resultados");
    }

    // The program's own bank rows as they are built: quotas, one file per
    // item (after the schema).
    static std::string DatosBanco() {
        const fs::path banks = fs::path(TERVOXA_SOURCE_DIR) / "resources/banks";
        std::string sql = Lee(banks / "Excel.sql") + "\n";
        std::vector<fs::path> items;
        for (const auto& e : fs::directory_iterator(banks / "excel"))
            if (e.path().extension() == ".sql") items.push_back(e.path());
        std::sort(items.begin(), items.end());
        for (const auto& p : items) sql += Lee(p) + "\n";
        return sql;
    }

    // The bank built from the schema and `sql` as dir/MSODBExcel.accdb and
    // the context for a candidate with that voucher, connected to it.
    void AbreBanco(const std::string& sql, const std::string& voucher, int entrenamiento) {
        CreaBanco(sql);
        ctx->gsVoucher = voucher;
        ctx->gbEntrenamiento = static_cast<std::int16_t>(entrenamiento);
    }

    // The scenarios registered as the program carries them, the candidate's
    // folders, the host adapter with the candidate, the graders and the
    // engine, and the exercise window shown. Returns the candidate.
    std::shared_ptr<Candidato> InstalaMotor(bool resuelve, std::uint64_t semilla) {
        escenarios::RegistraComoRecursos();
        CreaMisDocumentos();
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
        const std::string bitacora = Bitacora();
        for (const char* rutina : {"CalificaReactivo", "AbreEscenario", "ValidaEscenario", "AbreOriginal"})
            EXPECT_EQ(bitacora.find(rutina), std::string::npos) << bitacora;
    }

    fs::path dir;  // the program folder
    bool terminado = false;
};

}  // namespace prueba_simulacion
