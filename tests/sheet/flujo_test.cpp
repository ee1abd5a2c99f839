// A simulation of the spreadsheet items that exist, run through the exercise
// window on the headless backend with the real graders and the program's
// host adapter (model only, the scenarios registered as the program carries
// them), and a candidate who solves every item as soon as it is on screen. Every row is right, so
// the test scores 1000.
#include "sheet/simulacion_hoja.hpp"

namespace {

using namespace prueba_simulacion;

class SimulacionHoja : public ::testing::Test {
protected:
    // The program's own bank rows; each category draws as many of its items
    // as exist, up to its quota.
    static std::string DatosBanco() {
        return Simulacion::DatosBanco() +
               "UPDATE TDF SET Apariciones = MIN(Apariciones, "
               "(SELECT count(*) FROM Preg WHERE Preg.categoria = TDF.Categoria));\n";
    }

    Simulacion s{"simulacion"};
};

TEST_F(SimulacionHoja, UnCandidatoQueResuelveTodoObtiene1000) {
    s.AbreBanco(DatosBanco(), "1712-2026-0300-0001", 0);
    InstalaServiciosBanco(*s.ctx);
    TotalReactivos(*s.ctx);

    const long sorteables = s.Cuenta("SELECT sum(Apariciones) FROM TDF;");
    ASSERT_GT(sorteables, 0);

    auto host = s.InstalaMotor(true, 2026);
    s.Avanza(100);
    ASSERT_TRUE(s.terminado);

    soporte::CompruebaPruebaCompleta(s, *host, true, sorteables);
}

}  // namespace
