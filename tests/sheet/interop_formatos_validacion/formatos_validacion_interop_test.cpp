// The number-format, series, formula-view, conditional-format, validation,
// sort, format-copy and duplicate-removal items done in LibreOffice: each
// scenario is opened there, the work is done through LibreOffice's own
// interface and the workbook is saved at each stage the way the editor saves
// it; every stage is graded from the saved file.
#include <string>
#include <vector>

#include "platform/resources/resources.hpp"
#include "sheet/calc_prueba.hpp"

namespace {

using namespace prueba_hoja;
using namespace prueba_calc;

// One stage: the steps done since the previous stage (JSON objects separated
// by commas, or none), then the grade of the workbook as saved.
struct Etapa {
    std::string nombre;
    std::string pasos;
    int puntaje;
    std::string diagnostico;
};

struct Ejercicio {
    int item;
    std::vector<Etapa> etapas;
};

const std::vector<Ejercicio>& Ejercicios() {
    static const std::vector<Ejercicio> v = {
        {52,
         {{"intacto", "", 0, "Reactivo NO resuelto."},
          {"decimales", R"({"formato_numero": "Clientes!A4:A24", "codigo": "\"TQ\" 0.00"})", 0,
           "El formato personalizado ( TQ0.00 ) que eligio contiene decimales y no corresponde con el solicitado."},
          {"escapado", R"({"formato_numero": "Clientes!A4:A24", "codigo": "\\T\\Q0"})", 1, ""},
          {"entre_comillas", R"({"formato_numero": "Clientes!A4:A24", "codigo": "\"TQ\"0"})", 1, ""}}},
        {53,
         {{"intacto", "", 0, "Reactivo NO resuelto"},
          {"serie",
           R"({"celda": "Ventas!C3", "formula": "Febrero"}, {"celda": "Ventas!D3", "formula": "Marzo"},
              {"celda": "Ventas!E3", "formula": "Abril"}, {"celda": "Ventas!F3", "formula": "Mayo"},
              {"celda": "Ventas!G3", "formula": "Junio"})",
           1, ""}}},
        {57,
         {{"intacto", "", 0, "Reactivo NO resuelto"},
          {"formulas_visibles", R"({"ver_formulas": true})", 1, ""}}},
        {58,
         {{"intacto", "", 0, "Reactivo NO resuelto"},
          {"una_regla_menos", R"({"quita_un_condicional": "Calificaciones"})", 0,
           "No elimino 2 regla(s) de formato condicional de la celda (I2). Se suspendió la revisión."},
          {"todas", R"({"quita_condicionales": "Calificaciones!I2:I31"})", 1, ""}}},
        {61,
         {{"intacto", "", 0, "Reactivo NO resuelto"},
          {"longitud_6",
           R"({"validacion": "Registro!A6:A18", "tipo": "TEXT_LEN", "operador": "EQUAL", "formula1": "6"})", 0,
           "El valor de comparación (6) de la celda A6 no corresponde con el solicitado 5.{ENTER}La revisión se "
           "suspendió."},
          {"longitud_5",
           R"({"validacion": "Registro!A6:A18", "tipo": "TEXT_LEN", "operador": "EQUAL", "formula1": "5"})", 1,
           ""}}},
        {66,
         {{"intacto", "", 0, "Reactivo NO resuelto"},
          {"ordenada", R"({"ordena": "Hoja1!A1:G11", "columna": 1, "ascendente": true})", 1, ""}}},
        {68,
         {{"intacto", "", 0, "Reactivo NO resuelto"},
          {"formatos_copiados", R"({"copia_formatos": "Empleados!B1:G6", "a": "Respaldo Septiembre!B1"})", 1,
           ""}}},
        {70,
         {{"intacto", "", 0, "Reactivo NO resuelto"},
          {"sin_repetidos", R"({"borra_filas": "EMPLEADOS", "filas": [9, 14, 18, 23]})", 1, ""}}},
        {77,
         {{"intacto", "", 0, "Reactivo NO resuelto"},
          {"corregida", R"({"celda": "Pedido!E5", "formula": "=D5/B5"})", 1, ""}}},
    };
    return v;
}

void RegistraAuxiliar() {
    static const std::string bytes = escenarios::Construye(*escenarios::Busca("AUXILIARES", 301), "EJRES66.XLS");
    static const recursos::Recurso r{"AUXILIARES", 301, reinterpret_cast<const unsigned char*>(bytes.data()),
                                     bytes.size()};
    static const bool hecho = (recursos::Registra(&r, 1), true);
    (void)hecho;
}

class ItemsEnLibreOffice : public ::testing::TestWithParam<Ejercicio> {};

TEST_P(ItemsEnLibreOffice, CalificaLoQueLibreOfficeGuarda) {
    if (!HaySoffice()) GTEST_SKIP() << "soffice no está instalado";
    RegistraAuxiliar();
    const Ejercicio& e = GetParam();
    const auto carpeta = Carpeta("tervoxa_formatos_lo", std::to_string(e.item));
    const fs::path& dir = carpeta.Ruta();
    const fs::path entrada = dir / "TERVOXA.xlsx";
    Escribe(entrada, escenarios::Construye(*escenarios::DeReactivo(e.item), "TERVOXA.XLS"));
    // Every stage saved under its own folder as TERVOXA.XLSX, the name the
    // engine gives the candidate's workbook.
    std::string pasos = "[";
    for (const auto& et : e.etapas) {
        fs::create_directories(dir / et.nombre);
        if (!et.pasos.empty()) pasos += et.pasos + ",";
        pasos += R"({"guarda": ")" + (dir / et.nombre / "TERVOXA.XLSX").string() + R"("},)";
    }
    pasos.pop_back();
    pasos += "]";
    const std::string cmd = ComandoResuelve(entrada, dir / "final.xlsx", dir / "perfil", pasos, 0);
    ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
    for (const auto& et : e.etapas) {
        SCOPED_TRACE(et.nombre);
        BancoHoja b;
        b.Abre(dir / et.nombre / "TERVOXA.XLSX");
        auto r = b.Califica(e.item, 1);
        EXPECT_EQ(r.puntaje, et.puntaje);
        EXPECT_EQ(r.Diagnostico(), et.diagnostico);
        EXPECT_TRUE(r.bitacora.empty()) << (r.bitacora.empty() ? "" : r.bitacora.front());
    }
}

INSTANTIATE_TEST_SUITE_P(Items, ItemsEnLibreOffice, ::testing::ValuesIn(Ejercicios()),
                         [](const auto& i) { return "item" + std::to_string(i.param.item); });

}  // namespace
