// A whole training test of the word-processing program, run through the
// exercise window on the headless backend with the real graders and
// textalen's host adapter on the model. One candidate solves every drawn
// item with the right answer of its table of cases and scores 1000; another
// leaves every item as it found it and scores 0 with every row wrong.
#include "support/prueba_completa.hpp"
#include "text/prueba_texto.hpp"

namespace {

using namespace prueba_texto;

class EntrenamientoTexto : public ::testing::TestWithParam<bool> {};

TEST_P(EntrenamientoTexto, PruebaCompleta) {
    soporte::EntrenamientoCompleto<BancoTexto>(motor::word::Textalen(), "Word.sql", "word", GetParam(),
                                              GetParam() ? 2029 : 2030);
}

INSTANTIATE_TEST_SUITE_P(Candidatos, EntrenamientoTexto, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool>& i) {
                             return std::string(i.param ? "ResuelveTodoObtiene1000" : "NoTocaNadaObtiene0");
                         });

}  // namespace
