/*
 * Grades item 54, where the workbook must be saved as VISITAS.XLSM in the folder VORTELA. Each
 * case saves it under a path and format, or leaves it alone, then grades and checks the score, the
 * single row, the diagnosis and an empty log.
 */
#include "sheet/items/carpetas_prueba.hpp"

namespace {

using namespace prueba_carpetas;

const bool kSolucion = RegistraSolucion(54, [](hoja::Application& app) {
    hoja::Workbook& libro = app.ActiveWorkbook();
    // Taken from the folder the workbook is in now; SaveAs moves the workbook, so this has to be
    // read first.
    const fs::path carpeta = fs::path(libro.Path()) / "VORTELA";
    // Does nothing if the folder already exists.
    fs::create_directories(carpeta);
    libro.SaveAs(carpeta / "VISITAS.XLSM", hoja::xlOpenXMLWorkbookMacroEnabled);
});

// Diagnoses as stored: the result writer drops apostrophes.
struct Caso54 {
    const char* nombre;
    const char* ruta;  // under Mis Documentos; nullptr: untouched
    // Not used when ruta is null, since nothing is saved then.
    long formato;
    int puntaje;
    const char* diagnostico;
};
// GoogleTest calls this to show the parameter in its messages; without it the struct would be
// printed as raw bytes.
void PrintTo(const Caso54& c, std::ostream* os) { *os << c.nombre; }

// Folder and file names are matched without regard to case, and the diagnoses show them in
// capitals: Ventas is reported as VENTAS.
const Caso54 kCasos[] = {
    {"intacto", nullptr, 0, 0, "Reactivo NO resuelto"},
    {"correcto", "VORTELA/VISITAS.XLSM", hoja::xlOpenXMLWorkbookMacroEnabled, 1, ""},
    {"minusculas", "vortela/visitas.xlsm", hoja::xlOpenXMLWorkbookMacroEnabled, 1, ""},
    {"otra_extension", "VORTELA/VISITAS.XLSX", hoja::xlOpenXMLWorkbook, 0,
     "Guardó el archivo con el nombre (VISITAS.XLSX) en lugar de VISITAS.XLSM"},
    {"otra_carpeta", "Ventas/VISITAS.XLSM", hoja::xlOpenXMLWorkbookMacroEnabled, 0,
     "Guardó el archivo dentro de la carpeta (VENTAS en lugar de la carpeta VORTELA."},
    {"sin_carpeta", "VISITAS.XLSM", hoja::xlOpenXMLWorkbookMacroEnabled, 0,
     "Guardó el archivo dentro de la carpeta (MIS DOCUMENTOS en lugar de la carpeta VORTELA."},
    {"tervoxa_en_otra_carpeta", "VORTELA/tervoxa.xlsx", hoja::xlOpenXMLWorkbook, 0, "Reactivo NO resuelto"},
};

class Item054 : public ::testing::TestWithParam<Caso54> {};

TEST_P(Item054, Califica) {
    const Caso54& caso = GetParam();
    Carpetas k(54);
    if (caso.ruta) k.GuardaComo(k.MisDocumentos() / caso.ruta, caso.formato);
    auto r = k.b.Califica(54, 1, "EC07Q54");
    EXPECT_EQ(r.puntaje, caso.puntaje);
    ASSERT_EQ(r.filas.size(), 1u);
    EXPECT_EQ(r.Diagnostico(), caso.diagnostico);
    // The first log entry is read only when there is one, because front() on an empty container is
    // undefined.
    EXPECT_TRUE(r.bitacora.empty()) << (r.bitacora.empty() ? "" : r.bitacora.front());
}

INSTANTIATE_TEST_SUITE_P(Casos, Item054, ::testing::ValuesIn(kCasos),
                         [](const auto& i) { return std::string(i.param.nombre); });

}  // namespace
