// A whole training test of the presentation program, run through the
// exercise window on the headless backend with the real graders and
// diapolen's host adapter on the model. One candidate solves every drawn
// item with the right answer of its table of cases and scores 1000; another
// leaves every item as it found it and scores 0 with every row wrong.
#include "support/prueba_completa.hpp"
#include "slides/prueba_diapo.hpp"

namespace {

using namespace prueba_diapo;

class EntrenamientoDiapo : public ::testing::TestWithParam<bool> {};

TEST_P(EntrenamientoDiapo, PruebaCompleta) {
    soporte::EntrenamientoCompleto<BancoDiapo>(motor::powerpoint::Diapolen(), "PowerPoint.sql", "powerpoint", GetParam(),
                                              GetParam() ? 2031 : 2032);
}

INSTANTIATE_TEST_SUITE_P(Candidatos, EntrenamientoDiapo, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool>& i) {
                             return std::string(i.param ? "ResuelveTodoObtiene1000" : "NoTocaNadaObtiene0");
                         });

}  // namespace
