// The exercise window running diapolen's items on its host adapter (model
// only) with the program's own graders, which give the model-gap rows until
// each item's grader is written.
#include "engine/motor_prueba.hpp"
#include "engine/powerpoint/diapolen.hpp"
#include "engine/powerpoint/mazos_prueba.hpp"
#include "engine/powerpoint/powerpoint.hpp"

namespace {

using namespace tervoxa;
namespace pp = tervoxa::motor::powerpoint;

class FlujoPowerPoint : public ::prueba::Banco {
protected:
    // Two categories of one item each: item `a` and item `b`, both on "Sismos".
    void Monta(int a, int b) {
        prueba_pp::RegistraRecursos();
        Prepara({{"A", 1}, {"B", 1}}, {{a, "A", 1, "Sismos"}, {b, "B", 1, "Sismos"}});
        ctx->escenarios = HostDiapolen().escenarios;
        std::filesystem::create_directories(CreaMisDocumentos() / "Mis imágenes");
        motor::InstalaPiezas(*servicios, *ctx, pp::Diapolen(), pp::Diapolen().piezas(*ctx, motor::EntornoHost{}));
        formas->Despacha([&] { ctx->MuestraMotor(); });
    }
    pp::HostPowerPoint& Host() { return dynamic_cast<pp::HostPowerPoint&>(*servicios->host); }
};

// An item of 1-100 gets the row of its range's grader (item 5 on this
// test's deck, whose first title is not the scenario's: the slide-order
// diagnosis); an item outside it is marked answered without rows. Each item opens in a new host
// with its own scenario, and the test ends after the second.
TEST_F(FlujoPowerPoint, LosRangosCalificanYLoDemasQuedaSinFilas) {
    Monta(5, 120);
    const std::vector<int> orden = Orden();
    ASSERT_EQ(orden.size(), 2u);
    for (int id : orden) {
        ASSERT_EQ(Motor().miIdActual, id);
        ASSERT_EQ(Host().Aplicacion().Count(), 1);
        EXPECT_EQ(Host().Aplicacion().ActivePresentation().Name(), pp::NombreEscenario(static_cast<std::int16_t>(id)));
        ASSERT_TRUE(Clic("CmdNext"));
        EXPECT_EQ(Cont(id), 1);
    }
    EXPECT_EQ(Filas(), (std::vector<std::string>{
                         "5/1/Incorrecto/El orden de las diapositivas fué modificado por lo que esta pregunta no se evalúa."}));
    EXPECT_EQ(VecesEnDiario("MuestraResultados"), 1);
}

// The host gone at "Evaluar": nothing is closed or graded, the item is
// opened again and the clock runs on.
TEST_F(FlujoPowerPoint, SinHostElReactivoSeReabreSinCalificar) {
    Monta(5, 7);
    const int id = Motor().miIdActual;
    Host().LiberaAplicacion();
    ASSERT_TRUE(Clic("CmdNext"));
    EXPECT_EQ(Motor().miIdActual, id);
    EXPECT_EQ(Cont(id), 0);
    EXPECT_TRUE(Filas().empty());
    ASSERT_EQ(Host().Aplicacion().Count(), 1);
    EXPECT_TRUE(Motor().Tmr("Tmr1").Enabled());
}

// The deferred cancel with every presentation closed by the candidate: the
// host quits and the test ends.
TEST_F(FlujoPowerPoint, LaCancelacionSinNadaAbiertoTerminaLaPrueba) {
    Monta(5, 7);
    while (Host().Aplicacion().Count() > 0) Host().Aplicacion().Close(Host().Aplicacion().Item(1));
    h->Responde(forms::vbYes);
    ASSERT_TRUE(Clic("CmdEnd"));
    h->AvanzaTiempo(1000);
    EXPECT_FALSE(MotorCargado());
    EXPECT_FALSE(Host().HayAplicacion());
}

}  // namespace
