// The window split, list validation and custom number format items, done
// through LibreOffice Calc's own commands on the scenario and graded on the
// .xlsx Calc saves.
#include <iterator>
#include <string>
#include <vector>

#include "sheet/calc_prueba.hpp"
#include "support/pantalla_virtual.hpp"

namespace {

using namespace prueba_hoja;
using namespace prueba_calc;

const CasoCalc kCasos[] = {
    {"item51_resuelto", 51, R"([{"divide": "Ventas", "en": "A8", "primera": 51}])", 1, ""},
    {"item51_sin_desplazar", 51, R"([{"divide": "Ventas", "en": "A8"}])", 0,
     "Dividió la ventana entre las filas '7 y 8' pero estableció la fila ('8') como la primer fila del panel "
     "inferior en lugar de la fila '51'"},
    {"item51_filas_5_y_6", 51, R"([{"divide": "Ventas", "en": "A6", "primera": 51}])", 0,
     "Dividió la ventana entre las filas ('5 y 6') en lugar de las filas '7 y 8'"},
    {"item89_resuelto", 89, R"([{"formato": "Inventario!A4:A24", "codigo": "\"XR\"0"}])", 1, ""},
    {"item89_general", 89, R"([{"formato": "Inventario!A4:A24", "codigo": "\"XR \"General"}])", 1, ""},
    {"item89_decimales", 89, R"([{"formato": "Inventario!A4:A24", "codigo": "\"XR\"0.00"}])", 0,
     "El formato personalizado (' XR0.00 ') que eligio contiene decimales y no corresponde con el solicitado."},
    {"item87_intacto", 87, "[]", 0, "Reactivo NO resuelto"},
    {"item87_lista_escrita", 87, R"([{"lista": "Objetivos!G3:G18", "origen": "\"ALCANZADO\";\"NO ALCANZADO\""}])", 1,
     ""},
    {"item87_lista_de_celdas", 87, R"([{"lista": "Objetivos!G3:G18", "origen": "$J$3:$J$4"}])", 1, ""},
    {"item87_parte_del_rango", 87, R"([{"lista": "Objetivos!G3:G10", "origen": "$J$3:$J$4"}])", 0,
     "No aplicó una regla de validación a todo el rango solicitado."},
};

// Each case solved in Calc on its scenario and graded on the .xlsx Calc
// saved; `pantalla`: the X display Calc runs on ("" headless).
void CalificaEnCalc(const std::vector<CasoCalc>& casos, const std::string& carpetaDeCasos,
                    const std::string& pantalla = {}) {
    const auto carpeta = Carpeta(carpetaDeCasos);
    const fs::path& dir = carpeta.Ruta();
    for (const CasoCalc& k : casos) {
        SCOPED_TRACE(k.nombre);
        const fs::path entrada = dir / (std::string(k.nombre) + "_escenario.xlsx");
        const fs::path salida = dir / (std::string(k.nombre) + ".xlsx");
        Escribe(entrada, escenarios::Construye(*escenarios::DeReactivo(k.item), "TERVOXA.XLSX"));
        const std::string cmd =
            ComandoResuelve(entrada, salida, dir / "perfil", k.pasos, 240, pantalla) + " >/dev/null 2>&1";
        ASSERT_EQ(std::system(cmd.c_str()), 0);
        ASSERT_TRUE(fs::exists(salida));
        BancoHoja b;
        b.App().Workbooks().Open(dir / "TERVOXA.XLSX", Lee(salida)).Activate();
        EsperaFila(b.Califica(k.item, 1), k.puntaje, k.diagnostico);
    }
}

TEST(ItemsEnCalc, CalificaLoQueCalcGuarda) {
    if (!HaySoffice()) GTEST_SKIP() << "soffice o python3-uno no están instalados";
    CalificaEnCalc({std::begin(kCasos), std::end(kCasos)}, "tervoxa_paneles_calc");
}

// Calc on a screen writes the split through the screen's resolution (the
// virtual one has 100 dpi, headless Calc 96), and without the heading band
// when the headings are hidden: the same split reads the same.
TEST(ItemsEnCalc, LaDivisionHechaEnPantallaSeCalificaIgual) {
    if (!HaySoffice()) GTEST_SKIP() << "soffice o python3-uno no están instalados";
    tervoxa::soporte::PantallaVirtual pantalla;
    if (!pantalla.Disponible()) GTEST_SKIP() << "Xvfb u openbox no arrancan";
    CalificaEnCalc(
        {
            {"item51_en_pantalla", 51, R"([{"divide": "Ventas", "en": "A8", "primera": 51}])", 1, ""},
            {"item51_sin_encabezados", 51,
             R"([{"divide": "Ventas", "en": "A8", "primera": 51, "encabezados": false}])", 1, ""},
            {"item51_filas_5_y_6_en_pantalla", 51, R"([{"divide": "Ventas", "en": "A6", "primera": 51}])", 0,
             "Dividió la ventana entre las filas ('5 y 6') en lugar de las filas '7 y 8'"},
        },
        "tervoxa_paneles_pantalla", pantalla.Nombre());
}

}  // namespace
