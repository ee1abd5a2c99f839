// A whole training test of the spreadsheet program (every category drawn
// twice its quota), run through the exercise window on the headless backend
// with the real graders and the program's host adapter on the model. One
// candidate solves every item as soon as it is on screen and scores 1000;
// another leaves every item as it found it and scores 0 with every row
// wrong.
#include "sheet/simulacion_hoja.hpp"

namespace {

using namespace prueba_simulacion;

class EntrenamientoHoja : public ::testing::TestWithParam<bool> {
protected:
    Simulacion s{GetParam() ? "entrenamiento_1" : "entrenamiento_0"};
};

TEST_P(EntrenamientoHoja, PruebaCompleta) {
    const bool resuelve = GetParam();
    s.AbreBanco(Simulacion::DatosBanco(), "1712-2026-0300-0002", 1);

    // A training test draws twice each category's quota; until the bank has
    // that many drawable items in every category it cannot be run whole.
    const long escasas = s.Cuenta(
        "SELECT count(*) FROM TDF WHERE (SELECT count(*) FROM Preg WHERE Preg.categoria = TDF.Categoria) "
        "< 2 * TDF.Apariciones;");
    if (escasas > 0) GTEST_SKIP() << escasas << " categories have fewer drawable items than a training test draws";

    InstalaServiciosBanco(*s.ctx);
    TotalReactivos(*s.ctx);
    const long sorteables = 2 * s.Cuenta("SELECT sum(Apariciones) FROM TDF;");
    ASSERT_EQ(s.ctx->giTotalReactivos, sorteables);

    auto host = s.InstalaMotor(resuelve, resuelve ? 2027 : 2028);
    s.Avanza(4 * sorteables);
    ASSERT_TRUE(s.terminado);

    // Every drawn item was put before the candidate once and graded.
    soporte::CompruebaPruebaCompleta(s, *host, resuelve, sorteables);
}

INSTANTIATE_TEST_SUITE_P(Candidatos, EntrenamientoHoja, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool>& i) {
                             return std::string(i.param ? "ResuelveTodoObtiene1000" : "NoTocaNadaObtiene0");
                         });

}  // namespace
