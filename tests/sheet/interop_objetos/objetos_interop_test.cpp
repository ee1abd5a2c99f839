// The picture, hyperlink and chart items on workbooks that LibreOffice
// changed through its own API and saved as .xlsx: a resized picture, links
// on pictures and cells, and the chart a Calc user can make for a
// chart-sheet item (on an ordinary sheet, since Calc has no chart sheets).
#include "sheet/calc_prueba.hpp"

namespace {

using namespace prueba_hoja;
using namespace prueba_calc;

struct EnCalc {
    const char* nombre;
    int item;
    const char* pasos;  // JSON list of steps
    int puntaje;
    const char* diagnostico;
    void (*antes)(hoja::Application&) = nullptr;  // work done through the model before the editor opens it
};

// A right chart sheet made through the model, then only opened and saved
// again by the editor.
void HojaDeGraficoCorrecta(hoja::Application& app) {
    hoja::Workbook& l = app.ActiveWorkbook();
    hoja::Chart g = l.Charts().Add(l.Sheets().Item("Ventas").Range("A3:B12"), hoja::xl3DPie, "Gráfico circular");
    g.HasTitle(true);
    g.ChartTitle().Text("% Automóviles");
}

const EnCalc kCasos[] = {
    {"item06_tres_por_tres", 6, R"j([{"imagen_tamano":"Producto","nombre":"Picture 2","ancho_cm":3,"alto_cm":3}])j", 2,
     ""},
    {"item06_intacto", 6, "[]", 0, "Reactivo NO resuelto"},
    {"item06_solo_ancho", 6,
     R"j([{"imagen_tamano":"Producto","nombre":"Picture 2","ancho_cm":3,"alto_cm":2.17}])j", 0,
     "No estableció el alto de la imagen a 3 cm."},
    {"item18_en_el_logo", 18,
     R"j([{"vinculo_imagen":"Nómina","nombre":"Picture 2","url":"mailto:nomina@corporativoalcena.com.mx"}])j", 1, ""},
    {"item39_en_una_celda", 39,
     R"j([{"vinculo_celda":"Hoja1!A10","url":"mailto:ventas@papeleriaolmedo.com.mx","texto":"Escríbanos"}])j", 1, ""},
    {"item39_otra_direccion", 39,
     R"j([{"vinculo_imagen":"Hoja1","nombre":"Picture 2","url":"mailto:info@papeleriaolmedo.com.mx"}])j", 0,
     "El hipervínculo agregado (info@papeleriaolmedo.com.mx) no es el solicitado."},
    {"item46_en_la_foto", 46,
     R"j([{"vinculo_imagen":"Paquetes","nombre":"Picture 2","url":"http://www.viajescoralina.com.mx"}])j", 1, ""},
    {"item46_en_una_celda", 46,
     R"j([{"vinculo_celda":"Paquetes!A10","url":"http://www.viajescoralina.com.mx/"}])j", 0,
     "No agregó un hipervínculo a la imagen solicitada."},
    // What Calc can do for the chart-sheet items: the chart on a sheet of
    // that name. The saved file has no chart sheet.
    {"item16_grafico_en_hoja", 16,
     R"j([{"grafico":"Gráfico circular","datos":"Ventas!A3:B12","tipo":"pastel3d","titulo":"% Automóviles"}])j", 0,
     "No existe un gráfico en este libro."},
    {"item28_grafico_en_hoja", 28,
     R"j([{"grafico":"Objetivo","datos":"Sucursales!A3:B19","tipo":"anillo","titulo":"Objetivos Alcanzados"}])j", 0,
     "No existe un gráfico en este libro."},
    {"item16_hoja_de_grafico_guardada", 16, "[]", 0, "No existe un gráfico en este libro.", HojaDeGraficoCorrecta},
};

// The scenario as the adapter opens it (item 18's sheet renamed).
void EscribeEscenario(const EnCalc& k, const fs::path& ruta) {
    hoja::Application app;
    escenarios::Abre(app, *escenarios::DeReactivo(k.item));
    if (k.item == 18) app.ActiveWorkbook().Sheets().Item("Nomina").Name("Nómina");
    if (k.antes) k.antes(app);
    app.ActiveWorkbook().SaveAs(ruta, hoja::xlOpenXMLWorkbook);
}

TEST(ObjetosConLibreOffice, CalificaLoQueLibreOfficeGuarda) {
    if (!HaySoffice()) GTEST_SKIP() << "soffice o python3-uno no están instalados";
    const auto carpeta = Carpeta("tervoxa_objetos_lo");
    const fs::path& dir = carpeta.Ruta();
    auto entrada = [&](const EnCalc& k) { return dir / (std::string(k.nombre) + "_entrada.xlsx"); };
    auto salida = [&](const EnCalc& k) { return dir / (std::string(k.nombre) + ".xlsx"); };
    for (const EnCalc& k : kCasos) EscribeEscenario(k, entrada(k));

    // One editor session: the first case is the script's own workbook, the
    // rest go in a batch step.
    std::string lote;
    for (std::size_t i = 1; i < std::size(kCasos); ++i) {
        const EnCalc& k = kCasos[i];
        if (!lote.empty()) lote += ",";
        lote += R"({"origen":")" + entrada(k).string() + R"(","destino":")" + salida(k).string() + R"(","pasos":)" +
                k.pasos + "}";
    }
    std::string pasos = kCasos[0].pasos;
    pasos = pasos.substr(0, pasos.size() - 1) + (pasos.size() > 2 ? "," : "") + R"({"lote":[)" + lote + "]}]";
    const std::string cmd = ComandoResuelve(entrada(kCasos[0]), salida(kCasos[0]), dir / "perfil", pasos, 300);
    ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;

    for (const EnCalc& k : kCasos) {
        SCOPED_TRACE(k.nombre);
        ASSERT_TRUE(fs::exists(salida(k)));
        BancoHoja b;
        b.App().Workbooks().Open(dir / "TERVOXA.XLSX", Lee(salida(k))).Activate();
        EsperaFila(b.Califica(k.item, 1), k.puntaje, k.diagnostico);
        if (k.item == 16 || k.item == 28) {
            EXPECT_EQ(b.App().ActiveWorkbook().Charts().Count(), 0);
            const char* hoja = k.item == 16 ? "Gráfico circular" : "Objetivo";
            EXPECT_EQ(b.App().ActiveWorkbook().Sheets().Item(hoja).ChartObjects().Count(), 1);
        }
    }
}

}  // namespace
