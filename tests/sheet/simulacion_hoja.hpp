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
#include "support/prueba_completa.hpp"

namespace prueba_simulacion {

using namespace tervoxa;
namespace fs = std::filesystem;
namespace ex = tervoxa::motor::excel;
using soporte::Lee;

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
    static std::string DatosBanco() { return soporte::DatosDelBanco("Excel.sql", "excel"); }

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
    std::shared_ptr<soporte::CandidatoAlTeclado> InstalaMotor(bool resuelve, std::uint64_t semilla) {
        escenarios::RegistraComoRecursos();
        CreaMisDocumentos();
        const motor::Programa& programa = ex::Hojalen();
        motor::PiezasPrograma piezas = programa.piezas(*ctx, motor::EntornoHost{});
        std::function<bool(int)> juega;
        if (resuelve) {
            juega = [excel = std::dynamic_pointer_cast<ex::HostExcel>(piezas.host)](int id) {
                const auto& sol = prueba_hoja::Soluciones();
                const auto it = sol.find(id);
                if (it == sol.end() || !excel->goAplicacion()) return false;
                it->second(excel->Aplicacion());
                return true;
            };
        }
        prueba_ = std::make_unique<soporte::PruebaCompleta>(*this, programa, std::move(piezas), juega, semilla);
        return prueba_->candidato;
    }

    // "Next" clicked until the results are shown, at most `veces` times.
    void Avanza(long veces) {
        prueba_->Avanza(veces);
        terminado = prueba_->terminado;
    }

    fs::path dir;  // the program folder
    bool terminado = false;

private:
    std::unique_ptr<soporte::PruebaCompleta> prueba_;
};

}  // namespace prueba_simulacion
