#include "text/prueba_texto.hpp"

namespace {

using namespace prueba_texto;

// The document model holds no macro project: whatever the candidate did,
// the code pane cannot be read, and the item is stored as a gap of ours
// (never as the candidate's fault) with one log line naming the member.
class Item059 : public ::testing::TestWithParam<Caso> {};
TEST_P(Item059, Califica) { Comprueba(59, GetParam()); }

INSTANTIATE_TEST_SUITE_P(
    Casos, Item059,
    CasosDe(59, {Caso{"sin_macro_legible", nullptr, 0, {"No fue posible evaluar el ejercicio en este equipo."},
                           {"VBE"}}}),
    NombreCaso);

}  // namespace
