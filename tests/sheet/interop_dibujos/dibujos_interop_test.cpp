// Scenarios of the drawing items opened in LibreOffice Calc, worked there
// with the editor's own commands (or left alone), saved as .xlsx and graded
// as LibreOffice wrote them.
#include "sheet/calc_prueba.hpp"

namespace {

using namespace prueba_hoja;
using namespace prueba_calc;

const CasoCalc kCasos[] = {
    {"item83_intacto", 83, "[]", 0, "Reactivo NO resuelto"},
    {"item83_tamano_original", 83, R"([{"tamano_original_imagen": "Personal!Picture 2"}])", 1, ""},
    // Calc glues a connector to both shapes, saves it unnamed (read by its
    // kind) and stores 3 points in hundredths of a millimetre (3.0047).
    {"item55_conector_de_calc", 55,
     R"([{"conector_entre_formas": "Diagrama", "de": "9 Flowchart: Decision", "a": "10 Flowchart: Connector", "ancho": 3}])", 1,
     ""},
    {"item55_de_2_puntos", 55,
     R"([{"conector_entre_formas": "Diagrama", "de": "9 Flowchart: Decision", "a": "10 Flowchart: Connector", "ancho": 2}])", 0,
     "Establecio un ancho para el conector de (2.01259842519685 Pts.) en lugar de 3 Pts.)"},
    // Tools > Detective > Mark Invalid Data draws its four circles, but Calc
    // leaves them out of the .xlsx it saves (the copy the program grades):
    // the item stays out of the draw.
    {"item85_intacto", 85, "[]", 0, "Reactivo NO resuelto"},
    {"item85_marcados_en_calc", 85, R"([{"orden": "ShowInvalid", "hoja": "Evaluación"}])", 0, "Reactivo NO resuelto"},
    {"item86_intacto", 86, "[]", 0, "Reactivo NO resuelto"},
    {"item86_agrupadas", 86, R"([{"agrupa": "Portada", "formas": ["Picture 1", "Picture 2"]}])", 1, ""},
    {"item86_una_borrada", 86, R"([{"borra_forma": "Portada!Picture 2"}])", 0, "No agrupó las imágenes."},
    // Calc saves no chart sheets: the chart of the sheet DRAMA is gone.
    {"item60_guardado_por_calc", 60, "[]", 0,
     "No existe ningún gráfico en el libro de trabajo actual, por lo tanto este ejercicio no se evalúa."},
};

class DibujosEnCalc : public ::testing::TestWithParam<CasoCalc> {};

TEST_P(DibujosEnCalc, CalificaLoQueCalcGuarda) {
    if (!HaySoffice()) GTEST_SKIP() << "soffice o python3-uno no están instalados";
    const CasoCalc& k = GetParam();
    const auto carpeta = Carpeta("tervoxa_dibujos_lo", k.nombre);
    const fs::path& dir = carpeta.Ruta();
    const fs::path entrada = dir / "TERVOXA.XLSX", salida = dir / "salida" / "TERVOXA.XLSX";
    fs::create_directories(salida.parent_path());
    const auto* e = escenarios::DeReactivo(k.item);
    ASSERT_NE(e, nullptr);
    Escribe(entrada, escenarios::Construye(*e, "TERVOXA.XLSX"));
    const std::string cmd = ComandoResuelve(entrada, salida, dir / "perfil", k.pasos);
    ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;

    BancoHoja b;
    b.Abre(salida);
    auto r = b.Califica(k.item, 1);
    EXPECT_EQ(r.puntaje, k.puntaje);
    EXPECT_EQ(r.Diagnostico(), k.diagnostico);
    EXPECT_TRUE(r.bitacora.empty()) << (r.bitacora.empty() ? "" : r.bitacora.front());
}

INSTANTIATE_TEST_SUITE_P(Casos, DibujosEnCalc, ::testing::ValuesIn(kCasos),
                         [](const auto& i) { return std::string(i.param.nombre); });

}  // namespace
