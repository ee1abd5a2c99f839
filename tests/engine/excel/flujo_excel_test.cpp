// The exercise window running a test of two items on hojalen's host adapter
// (model only), with a grader that reads the candidate's cell.
#include "engine/excel/banco_excel.hpp"
#include "engine/motor_prueba.hpp"

namespace {

using namespace tervoxa;
namespace ex = tervoxa::motor::excel;
namespace fs = std::filesystem;

// Reads A1 and B2 of the active sheet; right when B2 holds "respuesta".
class CalificadorCelda : public motor::Calificador {
public:
    std::int16_t CalificaReactivo(motor::MotorReactivos& m, std::int16_t& IdQ, std::int16_t& NumIn, std::int16_t&,
                                  std::string&) override {
        hoja::Application& a = dynamic_cast<ex::HostExcel&>(m.Host()).Aplicacion();
        const std::string b2 = CStr(a.ActiveSheet().Range("B2").Value());
        vistos.push_back(std::to_string(IdQ) + ":" + CStr(a.ActiveSheet().Range("A1").Value()) + ":" + b2 + ":" +
                         a.ActiveWorkbook().Name());
        std::string r = b2 == "respuesta" ? "" : "B2 vacía";
        for (std::int16_t i = 1; i <= NumIn; ++i) m.GuardarResultados(IdQ, i, r);
        return b2 == "respuesta" ? NumIn : 0;
    }
    std::vector<std::string> vistos;
};

class FlujoExcel : public prueba::Banco {
protected:
    void Monta() {
        prueba_excel::RegistraEscenarios();
        Prepara({{"A", 1}, {"B", 1}}, {{5, "A", 1, "EC07Q05"}, {6, "B", 1, "EC07Q06"}});
        CreaMisDocumentos();
        motor::ServiciosHost s;
        s.MSOPolicies = [this] { diario.push_back("MSOPolicies (escenario)"); };
        excel = std::make_shared<ex::HostExcel>(*ctx, s);
        servicios->host = excel;
        servicios->IsAppLoad = [this] { return excel->HostPresente(); };
        calificador = std::make_shared<CalificadorCelda>();
        motor::AsignaCalificadores(*servicios, calificador, calificador, nullptr);
        formas->Despacha([&] { ctx->MuestraMotor(); });
    }
    hoja::Application& App() { return excel->Aplicacion(); }

    std::shared_ptr<ex::HostExcel> excel;
    std::shared_ptr<CalificadorCelda> calificador;
};

TEST_F(FlujoExcel, DosItemsConElModelo) {
    Monta();
    const std::vector<int> orden = Orden();
    ASSERT_EQ(orden.size(), 2u);
    const std::string a1 = "escenario " + std::to_string(orden[0]);
    const std::string b1 = "escenario " + std::to_string(orden[1]);
    ASSERT_EQ(CStr(App().ActiveSheet().Range("A1").Value()), a1);

    // The candidate answers the first item and evaluates.
    App().ActiveSheet().Range("B2").Value(Variant("respuesta"));
    ASSERT_TRUE(Clic("CmdNext"));
    ASSERT_EQ(calificador->vistos.size(), 1u);
    EXPECT_EQ(calificador->vistos[0], std::to_string(orden[0]) + ":" + a1 + ":respuesta:TERVOXA.XLSX");
    // A new host holds the second item's scenario, with nothing of the first.
    EXPECT_EQ(CStr(App().ActiveSheet().Range("A1").Value()), b1);
    EXPECT_EQ(CStr(App().ActiveSheet().Range("B2").Value()), "");
    EXPECT_EQ(Motor().miIdActual, orden[1]);

    // The second is left unanswered; its evaluation ends the test.
    ASSERT_TRUE(Clic("CmdNext"));
    ASSERT_EQ(calificador->vistos.size(), 2u);
    EXPECT_EQ(calificador->vistos[1], std::to_string(orden[1]) + ":" + b1 + "::TERVOXA.XLSX");
    EXPECT_EQ(Filas(), (std::vector<std::string>{std::to_string(orden[0]) + "/1/Correcto/",
                                                 std::to_string(orden[1]) + "/1/Incorrecto/B2 vacía"}));
    EXPECT_EQ(VecesEnDiario("MuestraResultados"), 1);
    // Every scenario opening rewrote the lockdown.
    EXPECT_EQ(VecesEnDiario("MSOPolicies (escenario)"), 2);
    EXPECT_EQ(Bitacora().find("Escenario"), std::string::npos) << Bitacora();
}

TEST_F(FlujoExcel, ElEscenarioCerradoPorElCandidatoSeReabreSinCalificar) {
    Monta();
    App().ActiveSheet().Range("B2").Value(Variant("respuesta"));
    App().ActiveWorkbook().Close(Variant(false));
    ASSERT_TRUE(Clic("CmdNext"));
    EXPECT_TRUE(calificador->vistos.empty());
    EXPECT_EQ(App().Workbooks().Count(), 1);
    EXPECT_EQ(CStr(App().ActiveSheet().Range("B2").Value()), "");
    EXPECT_EQ(Cont(Orden()[0]), 0);
}

}  // namespace
