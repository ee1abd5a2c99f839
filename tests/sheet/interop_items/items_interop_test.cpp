// The scenarios of the sorting, hidden-column and function items, solved
// (or left alone) through the model, saved again by LibreOffice and graded
// as LibreOffice wrote them: hidden columns, sorted rows and formulas must
// read the same.
#include "sheet/calc_prueba.hpp"
#include "sheet/items/orden_prueba.hpp"

namespace {

using namespace prueba_hoja;
using namespace prueba_orden;
using namespace prueba_calc;

struct Caso {
    const char* nombre;
    int item;
    void (*resuelve)(hoja::Application&);  // nullptr: untouched
    int puntaje;
    const char* diagnostico;
};

// The first sheet of the active workbook; sheets are counted from 1.
hoja::Worksheet& Hoja1(hoja::Application& app) { return app.ActiveWorkbook().Sheets().Item(1); }

// Moves the content of K5 to K6, the cell where the item 4 case then writes its formula. K5 is
// emptied only after the paste, which still needs it as the source, and turning off CutCopyMode
// ends the copy.
void PreparaItem4(hoja::Application& app) {
    app.Sheets().Item(1).Select();
    app.Range("K5").Select();
    app.Selection().Copy();
    app.Range("K6").Select();
    app.Selection().PasteSpecial(hoja::xlPasteAll, hoja::xlNone, false, true);
    app.Range("K5").Value(Variant(""));
    app.CutCopyMode(false);
}

// In the sorting cases the pair gives the key column and the direction, 1 for ascending and 2 for
// descending: {'G', 2} yields the diagnosis about a descending sort by Bono. Formulas are entered
// in English with commas, while the diagnoses show Spanish names and semicolons, so
// VLOOKUP(9999,D4:F20,2,0) is reported as BUSCARV(9999;D4:F20;2;0).
const Caso kCasos[] = {
    {"item36_intacto", 36, nullptr, 0, "Reactivo NO resuelto"},
    {"item36_resuelto", 36, [](hoja::Application& a) { Hoja1(a).Columns("D:F").Hidden(true); }, 1, ""},
    {"item42_solo_d_e", 42, [](hoja::Application& a) { Hoja1(a).Columns("D:E").Hidden(true); }, 0,
     "No ocultó la columna F"},
    {"item44_intacto", 44, nullptr, 0, "Reactivo NO resuelto"},
    {"item44_resuelto", 44, [](hoja::Application& a) { Hoja1(a).Columns("E:F").Hidden(false); }, 1, ""},
    {"item23_intacto", 23, nullptr, 0, "Reactivo NO resuelto"},
    {"item23_resuelto", 23, [](hoja::Application& a) { Ordena(Hoja1(a), 24, {{'E', 1}}); }, 1, ""},
    {"item45_bono_desc", 45, [](hoja::Application& a) { Ordena(Hoja1(a), 21, {{'G', 2}}); }, 0,
     "Ordeno la lista de forma descendente por la columna Bono en lugar de ordenar la lista de forma ascendente "
     "por la columna Sueldo"},
    {"item4_resuelto", 4,
     [](hoja::Application& a) { Hoja1(a).Range("K6").Formula("=SUMIF(C5:C12,\"Norte\",E5:E12)"); }, 1, ""},
    {"item10_resuelto", 10,
     [](hoja::Application& a) { Hoja1(a).Range("K10").Formula("=COUNTIF(C4:C24,\"Ventas\")"); }, 1, ""},
    {"item10_otra_funcion", 10, [](hoja::Application& a) { Hoja1(a).Range("K10").Formula("=SUM(F4:F24)"); }, 0,
     "La fórmula escrita en la celda K10 ('SUMA') no corresponde con la función CONTAR.SI El resultado obtenido "
     "('493700') no corresponde con el total esperado ('9')"},
    {"item47_resuelto", 47, [](hoja::Application& a) { Hoja1(a).Range("G20").Formula("=COUNTA(G5:G18)"); }, 1, ""},
    {"item48_resuelto", 48,
     [](hoja::Application& a) { Hoja1(a).Range("B8").Formula("=VLOOKUP(B6,D4:F20,2,FALSE)"); }, 1, ""},
    {"item48_no_encontrado", 48,
     [](hoja::Application& a) { Hoja1(a).Range("B8").Formula("=VLOOKUP(9999,D4:F20,2,0)"); }, 0,
     "La fórmula que escribio en la celda B8 ('=BUSCARV(9999;D4:F20;2;0)') ha provocado un error."},
};

// Runs in three steps: the model solves and saves every case, one soffice command converts all the
// files, and each converted file is graded.
TEST(ItemsConLibreOffice, CalificaLoQueLibreOfficeGuarda) {
    if (!HaySoffice(false)) GTEST_SKIP() << "soffice no está instalado";
    RegistraRecurso(23);
    RegistraRecurso(45);
    const auto carpeta = Carpeta("tervoxa_items3_lo");
    const fs::path& dir = carpeta.Ruta();
    // The converted files keep their base name and extension, so they need a folder other than
    // that of the originals.
    fs::create_directories(dir / "salida");
    // Every case saved by the model, then all converted in one LibreOffice run.
    std::string archivos;
    for (const Caso& k : kCasos) {
        // A new application for each case, so that no open workbook or selection carries over to
        // the next.
        hoja::Application app;
        escenarios::Abre(app, *escenarios::DeReactivo(k.item));
        // Has to come before the solution: its paste into K6 would overwrite the formula the case
        // writes there.
        if (k.item == 4) PreparaItem4(app);
        if (k.resuelve) k.resuelve(app);
        const fs::path ruta = dir / (std::string(k.nombre) + ".xlsx");
        app.ActiveWorkbook().SaveAs(ruta, hoja::xlOpenXMLWorkbook);
        // The leading space separates the paths, as the list is appended directly after the output
        // folder in the command.
        archivos += " " + Comillas(ruta.string());
    }
    const std::string cmd = "cd " + Comillas(dir.string()) + " && timeout 240 soffice -env:UserInstallation=" +
                            Comillas("file://" + (dir / "perfil").string()) + " --headless --convert-to xlsx --outdir " +
                            Comillas((dir / "salida").string()) + archivos + " >/dev/null 2>&1";
    ASSERT_EQ(std::system(cmd.c_str()), 0);
    for (const Caso& k : kCasos) {
        SCOPED_TRACE(k.nombre);
        const fs::path salida = dir / "salida" / (std::string(k.nombre) + ".xlsx");
        // Checked for each case, because the exit status covers the whole batch and does not show
        // that this particular file was written.
        ASSERT_TRUE(fs::exists(salida));
        BancoHoja b;
        b.App().Workbooks().Open(dir / "TERVOXA.XLSX", Lee(salida)).Activate();
        EsperaFila(b.Califica(k.item, 1), k.puntaje, k.diagnostico);
    }
}

}  // namespace
