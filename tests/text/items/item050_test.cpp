#include "text/prueba_texto.hpp"

namespace {

using namespace prueba_texto;

class Item050 : public ::testing::TestWithParam<Caso> {};
TEST_P(Item050, Califica) { Comprueba(50, GetParam()); }

INSTANTIATE_TEST_SUITE_P(Casos, Item050,
                         ::testing::Values(Caso{"intacto", nullptr, 0, {std::string(textocal::kNoResuelto)}}),
                         NombreCaso);

}  // namespace
