// A whole training test of the presentation program, run through the
// exercise window on the headless backend with the real graders and
// diapolen's host adapter on the model. One candidate solves every drawn
// item with the right answer of its table of cases and scores 1000; another
// leaves every item as it found it and scores 0 with every row wrong.
#include "core/banco.hpp"
#include "support/prueba_completa.hpp"
#include "slides/prueba_diapo.hpp"

namespace {

using namespace prueba_diapo;

class EntrenamientoDiapo : public ::testing::TestWithParam<bool> {};

TEST_P(EntrenamientoDiapo, PruebaCompleta) {
    const bool resuelve = GetParam();
    BancoDiapo b;
    soporte::ProgramaSinPantalla& p = b.Programa();
    p.CreaBanco(soporte::DatosDelBanco("PowerPoint.sql", "powerpoint"));
    p.ctx->gsVoucher = "1712-2026-0300-0004";
    p.ctx->gbEntrenamiento = 1;
    InstalaServiciosBanco(*p.ctx);
    TotalReactivos(*p.ctx);

    std::function<bool(int)> juega;
    if (resuelve) {
        juega = [&b](int id) {
            const auto& sol = soporte::Soluciones<std::function<void(BancoDiapo&)>>();
            const auto it = sol.find(id);
            if (it == sol.end()) return false;
            it->second(b);
            return true;
        };
    }
    soporte::PruebaCompleta t(p, motor::powerpoint::Diapolen(), b.Piezas(), juega, resuelve ? 2031 : 2032);
    t.Avanza(400);
    ASSERT_TRUE(t.terminado);

    // The draw fills a training test, less the places of a category with
    // fewer graded items than its quota.
    const long sorteados = soporte::Sorteables(p, motor::powerpoint::Diapolen(), b.Piezas());
    EXPECT_GT(sorteados, 0);
    soporte::CompruebaPruebaCompleta(p, *t.candidato, resuelve, sorteados);
}

INSTANTIATE_TEST_SUITE_P(Candidatos, EntrenamientoDiapo, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool>& i) {
                             return std::string(i.param ? "ResuelveTodoObtiene1000" : "NoTocaNadaObtiene0");
                         });

}  // namespace
