// Print area, page header, deleted and renamed sheets, tab colours and zoom
// set in LibreOffice Calc on the scenario as the program opens it, saved by
// the editor as .xlsx and graded from that file. One editor run does every
// case. Skipped when soffice or its Python bridge is missing.
#include "sheet/calc_prueba.hpp"

namespace {

using namespace prueba_hoja;
using namespace prueba_calc;

const CasoCalc kCasos[] = {
    {"item2_intacto", 2, "[]", 0, "Reactivo NO resuelto"},
    {"item2_resuelto", 2, R"j([{"area_impresion":"Sucursales","rango":"A2:E22"}])j", 1, ""},
    {"item2_con_titulo", 2, R"j([{"area_impresion":"Sucursales","rango":"A1:E22"}])j", 0,
     "El área de impresión (A1:E22) no es la solicitada. "},
    {"item11_intacto", 11, "[]", 0, "Reactivo NO resuelto"},
    // The editor writes its font codes before the sheet-name field
    // (&"Arial,Regular"&10&A); the item compares the field alone.
    {"item11_campo_del_editor", 11,
     R"j([{"encabezado":"Empleados","seccion":"izquierda","nombre_hoja":true},
          {"encabezado":"Directorio","seccion":"izquierda","nombre_hoja":true}])j",
     1, ""},
    {"item11_nombre_escrito", 11, R"j([{"encabezado":"Empleados","seccion":"izquierda","texto":"Empleados"}])j", 0,
     "La sección izquierda del encabezado en ambas hojas no contiene el nombre de la hoja. "},
    {"item21_intacto", 21, "[]", 0, "Reactivo NO resuelto"},
    {"item21_resuelto", 21, R"j([{"elimina_hoja":"Resumen"}])j", 1, ""},
    {"item21_otra_hoja", 21, R"j([{"elimina_hoja":"Estadisticas de vehículos"}])j", 0,
     "No eliminó la hoja Resumen. "},
    {"item38_intacto", 38, "[]", 0, "Reactivo NO resuelto"},
    {"item38_resuelto", 38, R"j([{"color_etiqueta":"Ventas","rgb":"0066CC"}])j", 1, ""},
    // The editor's own "Blue" of its standard palette is nearer another entry.
    {"item38_azul_del_editor", 38, R"j([{"color_etiqueta":"Ventas","rgb":"2A6099"}])j", 0,
     "El color de la etiqueta de la hoja Ventas no es azul. "},
    {"item40_intacto", 40, "[]", 0, "Reactivo NO resuelto"},
    {"item40_resuelto", 40, R"j([{"renombra":"Baile","a":"CURSOS"},{"renombra":"Respaldo","a":"CALIFICACIONES"}])j",
     1, ""},
    {"item40_solo_la_primera", 40, R"j([{"renombra":"Baile","a":"Cursos"}])j", 0,
     "No cambió el nombre de la hoja Respaldo. "},
    {"item41_intacto", 41, "[]", 0, "Reactivo NO resuelto"},
    {"item41_resuelto", 41, R"j([{"color_etiqueta":"Baile","rgb":"FF0000"},{"color_etiqueta":"Respaldo","rgb":"FF0000"}])j",
     1, ""},
    {"item41_solo_la_segunda", 41, R"j([{"color_etiqueta":"Respaldo","rgb":"FF0000"}])j", 0,
     "No cambió el color de la etiqueta de la hoja Baile. "},
    {"item50_intacto", 50, "[]", 0, "Reactivo NO resuelto"},
    {"item50_resuelto", 50, R"j([{"zoom":125}])j", 1, ""},
    {"item50_zoom_75", 50, R"j([{"zoom":75}])j", 0, "Estableció el nivel de zoom en ('75') en lugar de '125%'"},
};

// The scenario as the program leaves it for the candidate: built, prepared
// as the engine prepares the item, saved as .xlsx.
void EscribeEscenario(int item, const fs::path& ruta) {
    hoja::Application app;
    escenarios::Abre(app, *escenarios::DeReactivo(item));
    if (item == 41) {
        app.ActiveWorkbook().Sheets().Item(1).Tab().ColorIndex(51);
        app.ActiveWorkbook().Sheets().Item(2).Tab().ColorIndex(35);
    }
    app.ActiveWorkbook().SaveAs(ruta, hoja::xlOpenXMLWorkbook);
}

TEST(AjustesEnCalc, ElCalificadorLeeLoQueGuardoElEditor) {
    if (!HaySoffice()) GTEST_SKIP() << "soffice o python3-uno no están instalados";
    const auto carpeta = Carpeta("tervoxa_ajustes_lo");
    const fs::path& dir = carpeta.Ruta();
    std::string trabajos = "[";
    for (const CasoCalc& k : kCasos) {
        const fs::path origen = dir / (std::string(k.nombre) + "_escenario.xlsx");
        EscribeEscenario(k.item, origen);
        if (trabajos.size() > 1) trabajos += ",";
        trabajos += R"({"origen":")" + origen.string() + R"(","destino":")" +
                    (dir / (std::string(k.nombre) + ".xlsx")).string() + R"(","pasos":)" + k.pasos + "}";
    }
    trabajos += "]";
    const std::string cmd =
        ComandoPython("interop_ajustes/lote_en_calc.py", {PerfilDeEditor(dir / "perfil").string(), trabajos}, 500);
    ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;

    for (const CasoCalc& k : kCasos) {
        SCOPED_TRACE(k.nombre);
        const fs::path salida = dir / (std::string(k.nombre) + ".xlsx");
        ASSERT_TRUE(fs::exists(salida));
        BancoHoja b;
        b.Abre(salida);
        EsperaFila(b.Califica(k.item, 1), k.puntaje, k.diagnostico);
    }
}

}  // namespace
