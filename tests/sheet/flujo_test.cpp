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

    EXPECT_EQ(static_cast<long>(host->abiertos.size()), sorteables);
    EXPECT_TRUE(host->sinSolucion.empty()) << "items without a solution: " << host->sinSolucion.size();
    EXPECT_EQ(s.Cuenta("SELECT count(*) FROM Preg WHERE Ini=1 AND Cont=1;"), sorteables);
    const long total = s.Cuenta("SELECT count(*) FROM Res;");
    const long correctos = s.Cuenta("SELECT count(*) FROM Res WHERE Status='Correcto';");
    EXPECT_EQ(total, s.Cuenta("SELECT sum(Incisos) FROM Preg WHERE Ini=1;"));
    EXPECT_EQ(candidato::CalculaPuntaje(correctos, total), 1000);
    // Every drawn item also scored as right by its own logic.
    EXPECT_EQ(s.Cuenta("SELECT count(*) FROM Preg WHERE Ini=1 AND Aciertos<1;"), 0);
    s.SinFallasEnBitacora();
}

}  // namespace
