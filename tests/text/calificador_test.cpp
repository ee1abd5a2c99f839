// The word-processing graders' frame on textalen's host adapter.
#include "text/prueba_texto.hpp"

namespace {

using namespace prueba_texto;

// An identifier of a grader's range whose item is not built is stored as a
// gap of our model, every sub-item wrong, and logged: never as right.
TEST(MarcoTexto, UnReactivoSinCalificadorEsUnHuecoDelModelo) {
    BancoTexto b;
    b.Escenario(9);
    const auto r = b.Califica(150, 2);
    EXPECT_EQ(r.puntaje, 0);
    ASSERT_EQ(r.filas.size(), 2u);
    for (const auto& f : r.filas) EXPECT_EQ(f.diagnostico, "No fue posible evaluar el ejercicio en este equipo.");
    ASSERT_EQ(r.bitacora.size(), 1u);
    EXPECT_NE(r.bitacora[0].find("150"), std::string::npos) << r.bitacora[0];
}

}  // namespace
