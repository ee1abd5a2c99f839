// The table and filter items on workbooks saved by LibreOffice Calc: the
// scenario is written as the program carries it, the candidate's work is
// done in Calc through its UNO bridge (steps of pasos_tablas_filtros.py) and saved as
// .xlsx by Calc, and the grader reads that file. Where Calc's scripting
// interface cannot give a command its menu has (a filter by font colour),
// the change is made through the model and Calc opens and saves the file
// again, so the grader reads what Calc writes for it.
#include "sheet/calc_prueba.hpp"

namespace {

using namespace prueba_hoja;
using namespace prueba_calc;

struct EnCalc {
    const char* nombre;
    int id;
    void (*modelo)(hoja::Application&);  // change made before Calc opens the file (nullptr: none)
    const char* pasos;                   // JSON steps for resuelve_en_calc.py
    int puntaje;
    const char* diagnostico;
};
void PrintTo(const EnCalc& c, std::ostream* os) { *os << c.nombre; }

class TablasYFiltrosEnCalc : public ::testing::TestWithParam<EnCalc> {};

TEST_P(TablasYFiltrosEnCalc, ElCalificadorLeeLoQueGuardoCalc) {
    if (!HaySoffice()) GTEST_SKIP() << "soffice o python3-uno no están instalados";
    const EnCalc& k = GetParam();
    const auto carpeta = Carpeta("tervoxa_calc_tablas", k.nombre);
    const fs::path& dir = carpeta.Ruta();
    const fs::path escenario = dir / "TERVOXA.XLSX";
    const fs::path salida = dir / "RESUELTO.XLSX";
    {
        hoja::Application app;
        escenarios::Abre(app, *escenarios::DeReactivo(k.id));
        if (k.modelo) k.modelo(app);
        app.ActiveWorkbook().SaveAs(escenario, hoja::xlOpenXMLWorkbook);
    }
    const std::string cmd = ComandoResuelve(escenario, salida, dir / "perfil", k.pasos);
    ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
    ASSERT_TRUE(fs::exists(salida));

    BancoHoja b;
    b.Abre(salida);
    auto r = b.Califica(k.id, 1);
    EXPECT_EQ(r.puntaje, k.puntaje);
    EXPECT_EQ(r.Diagnostico(), motor::LimpiaMensaje(k.diagnostico));
    EXPECT_TRUE(r.bitacora.empty());
}

constexpr const char* kFiltroRH =
    R"([{"autofiltro": "EMPLEADOS!A2:E27"}, {"filtra": "EMPLEADOS!A2:E27", "campo": 5, "valor": "RECURSOS HUMANOS"}])";
constexpr const char* kFiltroVentas =
    R"([{"autofiltro": "EMPLEADOS!A2:E27"}, {"filtra": "EMPLEADOS!A2:E27", "campo": 5, "valor": "VENTAS"}])";

INSTANTIATE_TEST_SUITE_P(
    Casos, TablasYFiltrosEnCalc,
    ::testing::Values(
        EnCalc{"i69_intacto", 69, nullptr, "[]", 0, "Reactivo NO resuelto"},
        EnCalc{"i56_intacto", 56, nullptr, "[]", 0, "Reactivo NO resuelto"},
        EnCalc{"i56_fila_de_totales", 56, nullptr, R"([{"totales": "NOMINA"}])", 1, ""},
        EnCalc{"i81_intacto", 81, nullptr, "[]", 0, "Reactivo NO resuelto"},
        EnCalc{"i81_tabla", 81, nullptr, R"([{"tabla": "Ventas!B5:G14", "nombre": "Sucursales"}])", 1, ""},
        EnCalc{"i81_una_fila_de_mas", 81, nullptr, R"([{"tabla": "Ventas!B5:G15", "nombre": "Sucursales"}])", 0,
               "La lista no fue creada utilizando el rango correcto. "},
        EnCalc{"i88_intacto", 88, nullptr, "[]", 0, "No filtró correctamente la información"},
        EnCalc{"i88_solo_autofiltro", 88, nullptr, R"([{"autofiltro": "EMPLEADOS!A2:E27"}])", 0,
               "Activó el comando autofiltro pero no aplicó un filtro a la columna DEPARTAMENTO"},
        EnCalc{"i88_recursos_humanos", 88, nullptr, kFiltroRH, 1, ""},
        EnCalc{"i88_ventas", 88, nullptr, kFiltroVentas, 0,
               "Aplicó adecuadamente el filtro a la columna DEPARTAMENTO pero seleccionó el criterio (VENTAS) en lugar "
               "de RECURSOS HUMANOS"},
        EnCalc{"i65_intacto", 65, nullptr, "[]", 0, "Reactivo NO resuelto"},
        EnCalc{"i65_color_automatico", 65,
               [](hoja::Application& app) {
                   app.ActiveSheet().Range("A2:E27").AutoFilter(2, Variant(), hoja::xlFilterAutomaticFontColor);
               },
               "[]", 1, ""},
        EnCalc{"i65_fuente_roja", 65,
               [](hoja::Application& app) {
                   app.ActiveSheet().Range("A2:E27").AutoFilter(5, Variant(255L), hoja::xlFilterFontColor);
               },
               "[]", 0, "El filtro que aplicó no corresponde con el solicitado (Color de fuente Automático)"}),
    [](const auto& i) { return std::string(i.param.nombre); });

}  // namespace
