// A whole training test of the word-processing program, run through the
// exercise window on the headless backend with the real graders and
// textalen's host adapter on the model. One candidate solves every drawn
// item with the right answer of its table of cases and scores 1000; another
// leaves every item as it found it and scores 0 with every row wrong.
#include "core/banco.hpp"
#include "support/prueba_completa.hpp"
#include "text/prueba_texto.hpp"

namespace {

using namespace prueba_texto;

class EntrenamientoTexto : public ::testing::TestWithParam<bool> {};

TEST_P(EntrenamientoTexto, PruebaCompleta) {
    const bool resuelve = GetParam();
    BancoTexto b;
    soporte::ProgramaSinPantalla& p = b.Programa();
    p.CreaBanco(soporte::DatosDelBanco("Word.sql", "word"));
    p.ctx->gsVoucher = "1712-2026-0300-0003";
    p.ctx->gbEntrenamiento = 1;
    InstalaServiciosBanco(*p.ctx);
    TotalReactivos(*p.ctx);

    std::function<bool(int)> juega;
    if (resuelve) {
        juega = [&b](int id) {
            const auto& sol = soporte::Soluciones<std::function<void(BancoTexto&)>>();
            const auto it = sol.find(id);
            if (it == sol.end()) return false;
            it->second(b);
            return true;
        };
    }
    soporte::PruebaCompleta t(p, motor::word::Textalen(), b.Piezas(), juega, resuelve ? 2029 : 2030);
    t.Avanza(400);
    ASSERT_TRUE(t.terminado);

    // The draw fills a training test, less the places of a category with
    // fewer graded items than its quota.
    const long sorteados = soporte::Sorteables(p, motor::word::Textalen(), b.Piezas());
    EXPECT_GT(sorteados, 0);
    soporte::CompruebaPruebaCompleta(p, *t.candidato, resuelve, sorteados);
}

INSTANTIATE_TEST_SUITE_P(Candidatos, EntrenamientoTexto, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool>& i) {
                             return std::string(i.param ? "ResuelveTodoObtiene1000" : "NoTocaNadaObtiene0");
                         });

}  // namespace
