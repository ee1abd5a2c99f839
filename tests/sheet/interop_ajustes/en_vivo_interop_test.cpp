// Items done in the editor as the program runs it (its own session: Spanish
// interface, the program's regional setting) and graded as "Evaluar" grades
// them: the scenario is opened through that session, the candidate works in
// the editor (its view commands and options, through its API), and the item
// reads the live copy of the workbook with the settings read back from the
// editor: what it shows and keeps rather than what a saved file carries.
// Skipped when soffice or its Python bridge is missing.
#include "engine/excel/excel.hpp"
#include "engine/host_editor.hpp"
#include "platform/files/files.hpp"
#include "runtime/cadenas.hpp"
#include "sheet/calc_prueba.hpp"

namespace {

using namespace prueba_hoja;
using namespace prueba_calc;
namespace ex = tervoxa::motor::excel;

struct EnVivo {
    std::string nombre;
    int item;
    std::string pasos;  // for en_editor_abierto.py; {RESPALDOS}: the folder C:\RespaldosTQS
    int puntaje;
    std::string diagnostico;
};
void PrintTo(const EnVivo& c, std::ostream* os) { *os << c.nombre; }

const std::string kComentarios32 =
    R"({"borra_comentario": "Proveedores!H5"}, {"comentario": "Proveedores!B6", "texto": "Pedir factura"})";

const std::vector<EnVivo>& Casos() {
    static const std::vector<EnVivo> v = {
        // View > Comments shows every comment of the sheet.
        {"item32_intacto", 32, "[]", 0, "Reactivo NO resuelto"},
        {"item32_sin_mostrarlos", 32, "[" + kComentarios32 + "]", 0,
         "No activó la opción para mostrar todos los comentarios."},
        {"item32_resuelto", 32, "[" + kComentarios32 + R"(, {"orden": "ShowAnnotations"}])", 1, ""},
        // Format > Cells > Numbers as the Spanish (Mexico) editor lists its
        // currency and long date; the accounting code typed. (The player
        // takes codes in English notation and makes them in the editor's.)
        {"item29_formatos_de_la_lista", 29,
         R"j([{"formato_numero": "Inventario!D6:E32", "codigo": "$#,##0.00;-$#,##0.00"},
              {"formato_numero": "Inventario!F6:F32", "codigo": "0.00%"},
              {"formato_numero": "Inventario!G6:I32", "codigo": "#,##0.00"},
              {"formato_numero": "Inventario!J6:J32",
               "codigo": "_($* #,##0.00_);_($* (#,##0.00);_($* \"-\"??_);_(@_)"},
              {"formato_numero": "Inventario!H2", "codigo": "D \"de\" MMMM \"de\" YYYY"}])j",
         1, ""},
        // View > Formula Bar.
        {"item49_intacto", 49, "[]", 0, "Reactivo NO resuelto"},
        {"item49_barra_de_estado", 49, R"([{"orden": "StatusBarVisible"}])", 0, "Reactivo NO resuelto"},
        {"item49_resuelto", 49, R"([{"orden": "InputLineVisible"}])", 1, ""},
        // Tools > Options: automatic recovery and the backups folder. (The
        // untouched case compares with the settings the engine notes at the
        // opening: item084_test.)
        {"item84_sin_activar", 84, R"([{"autorrecuperacion": false, "minutos": 8, "carpeta": "{RESPALDOS}"}])", 0,
         "No activó la Autorrecuperación."},
        // Data > Subtotals in the Spanish editor labels its rows "Compras
        // Resultado" and "Gran Promedio" (or "Gran Suma"): the averages are
        // read under the labels the spreadsheet application gives them.
        {"item69_promedios_con_saltos", 69,
         R"([{"subtotales": "Personal!A1:G24", "grupo": 4, "funcion": "AVERAGE", "columnas": [6, 7], "saltos": true}])",
         1, ""},
        {"item69_sumas_con_saltos", 69,
         R"([{"subtotales": "Personal!A1:G24", "grupo": 4, "funcion": "SUM", "columnas": [6, 7], "saltos": true}])",
         0, "No utilizó la función PROMEDIO para calcular los subtotales."},
        {"item84_resuelto", 84, R"([{"autorrecuperacion": true, "minutos": 8, "carpeta": "{RESPALDOS}"}])", 1, ""},
    };
    return v;
}

class AjustesEnVivo : public ::testing::TestWithParam<EnVivo> {};

TEST_P(AjustesEnVivo, EvaluarLeeLoQueElEditorMuestra) {
    if (!HaySoffice()) GTEST_SKIP() << "soffice o python3-uno no están instalados";
    const EnVivo& k = GetParam();
    const auto carpeta = Carpeta("tervoxa_en_vivo", k.nombre);
    const fs::path& dir = carpeta.Ruta();
    const fs::path escenario = dir / "TERVOXA.XLSX", copia = dir / "copia" / "TERVOXA.XLSX";
    fs::create_directories(copia.parent_path());
    Escribe(escenario, escenarios::Construye(*escenarios::DeReactivo(k.item), "TERVOXA.XLSX"));

    BancoHoja b;  // maps the Windows drives: C:\RespaldosTQS is a folder of its own
    const std::string pasos = Replace(k.pasos, "{RESPALDOS}", archivos::Mapea("C:\\RespaldosTQS").string());

    editor::OpcionesSesion o;
    o.sinPantalla = true;
    motor::SesionLibreOffice s(o);
    s.Abre(escenario);
    // As the program leaves the editor once the scenario is open.
    ASSERT_TRUE(s.PonAjuste("AutoRecover.Enabled", Variant(false)));
    const std::string cmd = ComandoPython("en_editor_abierto.py", {s.Editor().Tuberia(), pasos}, 120);
    ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;

    const auto docs = s.Documentos();
    ASSERT_EQ(docs.size(), 1u);
    s.GuardaCopia(docs[0], copia);
    b.Abre(copia);
    ex::ModeloHojas::TomaAjustes(b.App(), s);
    s.Termina();
    EsperaFila(b.Califica(k.item, 1), k.puntaje, k.diagnostico);
}

INSTANTIATE_TEST_SUITE_P(Casos, AjustesEnVivo, ::testing::ValuesIn(Casos()),
                         [](const auto& i) { return i.param.nombre; });

}  // namespace
