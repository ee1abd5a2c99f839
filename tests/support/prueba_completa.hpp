#pragma once
// A whole test of any program run through the exercise window on the
// headless backend, with the program's real graders and host adapter (model
// only) and a candidate at the keyboard who, once the adapter has opened and
// prepared an item's document, solves it or leaves it alone.
//
//   soporte::PruebaCompleta t(programa, motor::word::Textalen(), piezas,
//                             [&](int id) { return Resuelve(id); }, 2027);
//   t.Avanza(200);            // then t.terminado, t.candidato->abiertos ...
//   CompruebaPuntajes(programa, *t.candidato, true, sorteables);
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/banco.hpp"
#include "engine/motor.hpp"
#include "engine/programa.hpp"
#include "support/banco_calificacion.hpp"
#include "support/programa.hpp"

namespace tervoxa::soporte {

// The program's host adapter with the candidate in front of it: after the
// adapter opens item id, `resuelve(id)` plays the candidate (false: the
// candidate had no way to solve it; not called when the candidate leaves
// every item alone).
class CandidatoAlTeclado : public motor::HostAplicacion {
public:
    CandidatoAlTeclado(std::shared_ptr<motor::HostAplicacion> host, std::function<bool(int)> resuelve)
        : host_(std::move(host)), resuelve_(std::move(resuelve)) {}

    void Conecta(motor::MotorReactivos& m) override { host_->Conecta(m); }
    void AbreAplicacion() override { host_->AbreAplicacion(); }
    void AjustaEspera() override { host_->AjustaEspera(); }
    bool HayAplicacion() const override { return host_->HayAplicacion(); }
    void MuestraAplicacion() override { host_->MuestraAplicacion(); }
    void SalAplicacion() override { host_->SalAplicacion(); }
    void LiberaAplicacion() override { host_->LiberaAplicacion(); }
    void AbreEscenario(std::int16_t id, std::int16_t incisos, const std::string& archivo) override;
    bool ValidaEscenario(std::int16_t id, std::int16_t incisos, const std::string& archivo) override {
        return host_->ValidaEscenario(id, incisos, archivo);
    }
    void CierraEscenario() override { host_->CierraEscenario(); }
    void AbreOriginal(std::int16_t id, std::int16_t incisos, const std::string& nombre) override {
        host_->AbreOriginal(id, incisos, nombre);
    }
    bool HayCambios(std::int16_t id, std::int16_t incisos, const std::string& archivo) override {
        return host_->HayCambios(id, incisos, archivo);
    }
    void ColocaVentana(int x, int y, int w, int h) override { host_->ColocaVentana(x, y, w, h); }

    motor::HostAplicacion& Host() { return *host_; }
    std::vector<int> abiertos;     // every item put before the candidate, in order
    std::vector<int> sinSolucion;  // items the candidate could not solve

private:
    std::shared_ptr<motor::HostAplicacion> host_;
    std::function<bool(int)> resuelve_;
};

// The program's own bank rows as they are built: the quotas file
// (resources/banks/<cuotas>) and one file per item (resources/banks/<carpeta>).
std::string DatosDelBanco(std::string_view cuotas, std::string_view carpeta);

// The pieces installed in the exercise window of `p` (whose bank and
// candidate are set), the host taking the candidate's place, and the window
// shown. `resuelve` null: the candidate leaves every item as it found it.
class PruebaCompleta {
public:
    PruebaCompleta(ProgramaSinPantalla& p, const motor::Programa& programa, motor::PiezasPrograma piezas,
                   std::function<bool(int)> resuelve, std::uint64_t semilla);

    // "Next" clicked until the results are shown, at most `veces` times.
    void Avanza(long veces);

    std::shared_ptr<CandidatoAlTeclado> candidato;
    bool terminado = false;

private:
    ProgramaSinPantalla& p_;
};

// How many items a test of `p`'s bank draws: each category its quota
// (twice in training), or as many of its items as the program grades and
// its flow lets be drawn when it has fewer.
long Sorteables(const ProgramaSinPantalla& p, const motor::Programa& programa, const motor::PiezasPrograma& piezas);

// The bank after a whole test: every drawn item (`sorteables`) put before
// the candidate once and graded with one row per sub-item; a candidate who
// solved everything scores 1000 with every item right, one who touched
// nothing scores 0 with every row "Incorrecto"; no grader, scenario opening
// or preparation wrote to the event log.
void CompruebaPruebaCompleta(const ProgramaSinPantalla& p, const CandidatoAlTeclado& c, bool resuelve,
                             long sorteables);

// A whole training test on a grading bench of type Banco (one per program):
// the program's own bank (quotas file `cuotas`, item files under `carpeta`),
// each drawn item solved with the right case of its table of cases or, with
// `resuelve` false, left alone; then the checks above.
template <class Banco>
void EntrenamientoCompleto(const motor::Programa& programa, std::string_view cuotas, std::string_view carpeta,
                           bool resuelve, std::uint64_t semilla) {
    Banco b;
    ProgramaSinPantalla& p = b.Programa();
    p.CreaBanco(DatosDelBanco(cuotas, carpeta));
    p.ctx->gsVoucher = "1712-2026-0300-0003";
    p.ctx->gbEntrenamiento = 1;
    InstalaServiciosBanco(*p.ctx);
    TotalReactivos(*p.ctx);

    std::function<bool(int)> juega;
    if (resuelve) {
        juega = [&b](int id) {
            const auto& sol = Soluciones<std::function<void(Banco&)>>();
            const auto it = sol.find(id);
            if (it == sol.end()) return false;
            it->second(b);
            return true;
        };
    }
    PruebaCompleta t(p, programa, b.Piezas(), juega, semilla);
    t.Avanza(400);
    ASSERT_TRUE(t.terminado);
    // The draw fills a training test, less the places of a category with
    // fewer graded items than its quota.
    const long sorteados = Sorteables(p, programa, b.Piezas());
    EXPECT_GT(sorteados, 0);
    CompruebaPruebaCompleta(p, *t.candidato, resuelve, sorteados);
}

}  // namespace tervoxa::soporte
