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
    // Also the name of the folder the stage is saved in, so it must be unique within its exercise:
    // two stages sharing a name would be graded from one and the same file. It is pasted into the
    // JSON as it stands, so it must hold no quotes or backslashes.
    std::string nombre;
    // A fragment without the enclosing brackets or a trailing comma, since the test adds both when
    // it joins the stages. Empty means that the workbook is saved just as the previous stage left
    // it.
    std::string pasos;
    int puntaje;
    std::string diagnostico;
    std::string diagnostico2 = {};  // of sub-item 2, for an item of two
};

// One item and its stages, which build on each other: the workbook is opened once and each stage
// goes on from the state the one before it left. Reordering or removing a stage can therefore
// change the grade of those after it. In item 80, "dos_hojas" rewrites only F6 because G6 was
// already entered correctly in "una_hoja_dos_veces".
struct Ejercicio {
    // Picks the scenario and the grading, and also forms the test's name.
    int item;
    std::vector<Etapa> etapas;
    // Number of sub-items to grade. The second diagnosis is compared only when this is exactly 2,
    // as in item 30, whose last stage expects 2 points, one for each sub-item.
    int incisos = 1;
};

// The table is built on the first call and lives until the program ends, so the returned reference
// stays valid.
const std::vector<Ejercicio>& Ejercicios() {
    // Formulas in the steps use Calc's own notation, with ";" between arguments and "." after the
    // sheet name, while the expected diagnoses quote what is read from the saved .xlsx:
    // =Desarrollo.F6 comes back as =Desarrollo!F6 and COUNT is reported as CONTAR. Steps holding a
    // formula that ends in a parenthesis need the R"j(...)j" form, because the )" in
    // "=COUNT(G5:G18)" would end a plain raw string.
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
        // The codes typed in Format Cells > Numbers > Format code: Calc
        // saves "$", "(", ")" and "-" escaped.
        {29,
         {{"intacto", "", 0, "Reactivo NO resuelto"},
          {"sin_contabilidad",
           R"j({"formato_numero": "Inventario!D6:E32", "codigo": "$#,##0.00"},
              {"formato_numero": "Inventario!F6:F32", "codigo": "0.00%"},
              {"formato_numero": "Inventario!G6:I32", "codigo": "#,##0.00"},
              {"formato_numero": "Inventario!J6:J32", "codigo": "$#,##0.00"},
              {"formato_numero": "Inventario!H2", "codigo": "[$-80A]d\" de \"mmmm\" de \"yyyy;@"})j",
           0, "Error en el formato de la columna SURTIR."},
          {"con_contabilidad",
           R"j({"formato_numero": "Inventario!J6:J32",
               "codigo": "_($* #,##0.00_);_($* (#,##0.00);_($* \"-\"??_);_(@_)"})j",
           1, ""}}},
        // Formulas written with the workbook's names; cell references where
        // names are asked for are wrong.
        {30,
         {{"intacto", "", 0, "Reactivo NO resuelto", "Reactivo NO resuelto"},
          {"con_celdas",
           R"j({"celda": "Inventario!F6", "formula": "=(D6-E6)/D6"},
              {"celda": "Inventario!J6", "formula": "=IF(H6<=I6;G6-H6;0)"})j",
           0, "La formula en la celda F6 (=(D6-E6)/D6) no es correcta.",
           "El criterio utilizado en la formula (H6<=I6) es correcto pero no contiene nombres de rangos."},
          {"con_nombres",
           R"j({"celda": "Inventario!F6", "formula": "=(PRECIO-COSTO)/PRECIO"},
              {"celda": "Inventario!J6", "formula": "=IF(EXISTENCIA<=REORDEN;MAXIMO-EXISTENCIA;0)"})j",
           2, "", ""}},
         2},
        {47,
         {{"intacto", "", 0, "Reactivo NO resuelto"},
          {"contar", R"j({"celda": "Tareas!G20", "formula": "=COUNT(G5:G18)"})j", 0,
           "La fórmula escrita en la celda G20 (CONTAR) no corresponde con la función CONTARA El resultado obtenido "
           "(0) no corresponde con el total esperado (9)"},
          {"contara", R"j({"celda": "Tareas!G20", "formula": "=COUNTA(G5:G18)"})j", 1, ""}}},
        {59,
         {{"intacto", "", 0, "Reactivo NO resuelto"},
          {"hasta_b50", R"j({"nombre_rango": "NOMBRE", "a": "$Personal.$B$2:$B$50"})j", 0,
           "Modificó el rango (NOMBRE) para referise al conjunto de celdas (B2:B50) en lugar de referise al "
           "conjunto de celdas B2:B60."},
          {"hasta_b60", R"j({"nombre_rango": "NOMBRE", "a": "$Personal.$B$2:$B$60"})j", 1, ""}}},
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
        {80,
         {{"intacto", "", 0, "Reactivo NO resuelto"},
          {"una_hoja_dos_veces",
           R"j({"celda": "Nomina!F6", "formula": "=Desarrollo.F6+Desarrollo.F6"},
              {"celda": "Nomina!G6", "formula": "=Desarrollo.G6+Gerencia.G6"})j",
           0,
           "La fórmula de la celda F6 =Desarrollo!F6+Desarrollo!F6no corresponde con la esperada "
           "=Desarrollo!F6+Gerencia!F6"},
          {"dos_hojas", R"j({"celda": "Nomina!F6", "formula": "=Desarrollo.F6+Gerencia.F6"})j", 1, ""}}},
    };
    return v;
}

// The parameter is a whole exercise rather than a stage, so that all its stages can share one
// LibreOffice run.
class ItemsEnLibreOffice : public ::testing::TestWithParam<Ejercicio> {};

// Works in two passes: first it joins all stages into one list of steps and runs LibreOffice once
// over it, then it grades the file each stage saved.
TEST_P(ItemsEnLibreOffice, CalificaLoQueLibreOfficeGuarda) {
    if (!HaySoffice()) GTEST_SKIP() << "soffice no está instalado";
    RegistraAuxiliar();
    const Ejercicio& e = GetParam();
    // Kept as a named local until the end of the test, because dir comes from it and is still read
    // when the last stage is graded.
    const auto carpeta = Carpeta("tervoxa_formatos_lo", std::to_string(e.item));
    const fs::path& dir = carpeta.Ruta();
    const fs::path entrada = dir / "TERVOXA.xlsx";
    Escribe(entrada, escenarios::Construye(*escenarios::DeReactivo(e.item), "TERVOXA.XLS"));
    // Every stage saved under its own folder as TERVOXA.XLSX, the name the
    // engine gives the candidate's workbook.
    std::string pasos = "[";
    // Each stage adds its own steps and then a save. For item 57 the list becomes: save in
    // "intacto", show the formulas, save in "formulas_visibles".
    for (const auto& et : e.etapas) {
        // Created before LibreOffice starts, so that the save step finds its folder.
        fs::create_directories(dir / et.nombre);
        // A stage without steps must add nothing, since a lone comma would break the JSON.
        if (!et.pasos.empty()) pasos += et.pasos + ",";
        pasos += R"({"guarda": ")" + (dir / et.nombre / "TERVOXA.XLSX").string() + R"("},)";
    }
    // Drops the comma left by the last save. An exercise needs at least one stage: with none, this
    // would remove the opening bracket instead.
    pasos.pop_back();
    pasos += "]";
    // The command requires an output file, but final.xlsx is not graded; only the files saved by
    // the stages are.
    const std::string cmd = ComandoResuelve(entrada, dir / "final.xlsx", dir / "perfil", pasos, 0);
    // Stops the test here, as no stage can be graded without its file. The command is printed so
    // that it can be repeated by hand.
    ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
    for (const auto& et : e.etapas) {
        SCOPED_TRACE(et.nombre);
        // A new bench for each stage, so that the workbook of one stage is not open while the next
        // is graded.
        BancoHoja b;
        b.Abre(dir / et.nombre / "TERVOXA.XLSX");
        auto r = b.Califica(e.item, e.incisos);
        // EXPECT rather than ASSERT, so that a wrong grade in one stage does not keep the later
        // ones from being checked.
        EXPECT_EQ(r.puntaje, et.puntaje);
        EXPECT_EQ(r.Diagnostico(), et.diagnostico);
        if (e.incisos == 2) {
            EXPECT_EQ(r.Diagnostico(2), et.diagnostico2);
        }
        // The log must stay empty even in stages that score 0: a wrong answer is reported through
        // the diagnosis, not through a log entry.
        EXPECT_TRUE(r.bitacora.empty()) << (r.bitacora.empty() ? "" : r.bitacora.front());
    }
}

// Names each test after its item, such as "item52". GoogleTest wants these names to be unique, so
// an item can appear only once in the table and further checks on it go in as stages.
INSTANTIATE_TEST_SUITE_P(Items, ItemsEnLibreOffice, ::testing::ValuesIn(Ejercicios()),
                         [](const auto& i) { return "item" + std::to_string(i.param.item); });

}  // namespace
