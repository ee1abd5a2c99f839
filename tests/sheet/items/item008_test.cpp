/*
 * Checks how item 8 grades the folder, name and format in which the workbook was saved, and what
 * the grading then does to the workbook and its file. Each row of kCasos runs its work and returns
 * the path of the file to watch; the test grades the workbook and compares the score, two
 * diagnoses, the number of open workbooks and whether the file is still there. The score covers
 * both parts: 2 when folder and file are right, 1 when the file is in the right folder but in the
 * wrong format.
 */
#include "sheet/items/carpetas_prueba.hpp"

namespace {

using namespace prueba_carpetas;

constexpr const char* kSinCarpeta = "No creó la carpeta CONTROL DE EMPLEADOS";
constexpr const char* kNoEvaluado = "Al no haber creado la carpeta CONTROL DE EMPLEADOS, este inciso no se evalúa";
constexpr const char* kFormato = "No guardó el archivo con la versión LIBRO DE MICROSOFT EXCEL 5.0/95.";
// Both messages in one row, parted by two blanks, for a file that is wrong in format and in name
// at once.
constexpr const char* kFormatoYNombre =
    "No guardó el archivo con la versión LIBRO DE MICROSOFT EXCEL 5.0/95.  No guardó el archivo con el nombre "
    "EMPLEADOS.XLS";
constexpr const char* kOtraCarpeta = "No guardó el archivo EMPLEADOS en la carpeta solicitada";

// Where the candidate's work leaves the graded workbook, and whether the
// item closes it and deletes that file.
struct Caso8 {
    const char* nombre;
    // The candidate's work; returns the file the workbook was saved to.
    fs::path (*trabajo)(Carpetas&);
    int puntaje;
    const char* inciso1;
    const char* inciso2;
    bool cierra;  // the workbook is closed and the host quit
    bool borra;   // the saved file is deleted
};
// GoogleTest finds this overload through the type's namespace and prints the case name on a
// failure instead of the raw bytes of the struct.
void PrintTo(const Caso8& c, std::ostream* os) { *os << c.nombre; }

// The expected place, spelt in capitals; carpeta_en_minusculas shows that the grading ignores
// case.
fs::path Control(Carpetas& k) { return k.MisDocumentos() / "CONTROL DE EMPLEADOS" / "EMPLEADOS.XLS"; }

// In sin_carpeta the work saves nothing, so TERVOXA.XLSX has to exist once Carpetas is built, or
// the test stops at its check for the file.
const Caso8 kCasos[] = {
    {"sin_carpeta", [](Carpetas& k) { return k.MisDocumentos() / "TERVOXA.XLSX"; }, 0, kSinCarpeta, kNoEvaluado,
     false, false},
    {"nombre_del_escenario",
     [](Carpetas& k) {
         // This is the name the test passes to Califica. A save under it is graded as no answer,
         // with the workbook left open and the file kept.
         k.GuardaComo(k.MisDocumentos() / "EC07Q08.XLSX");
         return k.MisDocumentos() / "EC07Q08.XLSX";
     },
     0, "Reactivo NO resuelto", "Reactivo NO resuelto", false, false},
    {"correcto",
     [](Carpetas& k) {
         k.GuardaComo95(Control(k));
         return Control(k);
     },
     2, "", "", true, true},
    {"carpeta_en_minusculas",
     [](Carpetas& k) {
         const fs::path r = k.MisDocumentos() / "control de empleados" / "empleados.xls";
         k.GuardaComo95(r);
         return r;
     },
     2, "", "", true, true},
    {"formato_actual",
     [](Carpetas& k) {
         const fs::path r = k.MisDocumentos() / "CONTROL DE EMPLEADOS" / "EMPLEADOS.XLSX";
         k.GuardaComo(r);
         return r;
     },
     1, "", kFormatoYNombre, true, true},
    {"formato_actual_mismo_nombre",
     [](Carpetas& k) {
         k.GuardaComo(Control(k));
         return Control(k);
     },
     1, "", kFormato, true, true},
    {"otra_carpeta",
     [](Carpetas& k) {
         const fs::path r = k.MisDocumentos() / "Nueva" / "EMPLEADOS.XLS";
         k.GuardaComo95(r);
         return r;
     },
     0, "La carpeta creada (Nueva) no es la carpeta CONTROL DE EMPLEADOS", kOtraCarpeta, true, true},
    // A folder of the right name outside the candidate's folders: graded, but
    // the file there is not deleted.
    {"carpeta_fuera",
     [](Carpetas& k) {
         // The folder name matches, so the first diagnosis is empty, yet the score stays 0 and the
         // file is kept.
         const fs::path r = k.Fuera() / "CONTROL DE EMPLEADOS" / "EMPLEADOS.XLS";
         k.GuardaComo95(r);
         return r;
     },
     0, "", kOtraCarpeta, true, false},
    // Reached through a link inside the documents folder: still outside.
    {"enlace_hacia_fuera",
     [](Carpetas& k) {
         fs::create_directories(k.Fuera() / "destino");
         fs::create_directory_symlink(k.Fuera() / "destino", k.MisDocumentos() / "Enlace");
         const fs::path r = k.MisDocumentos() / "Enlace" / "EMPLEADOS.XLS";
         k.GuardaComo95(r);
         // Returns the real path behind the link, so the test looks at the file itself and not
         // through Enlace.
         return k.Fuera() / "destino" / "EMPLEADOS.XLS";
     },
     0, "La carpeta creada (Enlace) no es la carpeta CONTROL DE EMPLEADOS", kOtraCarpeta, true, false},
};

class Item008 : public ::testing::TestWithParam<Caso8> {};

TEST_P(Item008, CalificaCierraYBorraSoloEnLasCarpetasDelCandidato) {
    const Caso8& caso = GetParam();
    Carpetas k(8);
    const fs::path archivo = caso.trabajo(k);
    // Without this check, a save that did not happen would pass for a deletion in the cases that
    // expect one.
    ASSERT_TRUE(fs::exists(archivo));
    auto r = k.b.Califica(8, 2, "EC07Q08");
    EXPECT_EQ(r.puntaje, caso.puntaje);
    ASSERT_EQ(r.filas.size(), 2u);
    EXPECT_EQ(r.Diagnostico(1), caso.inciso1);
    EXPECT_EQ(r.Diagnostico(2), caso.inciso2);
    EXPECT_TRUE(r.bitacora.empty()) << (r.bitacora.empty() ? "" : r.bitacora.front());
    EXPECT_EQ(fs::exists(archivo), !caso.borra);
    EXPECT_EQ(k.b.App().Workbooks().Count(), caso.cierra ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(Casos, Item008, ::testing::ValuesIn(kCasos),
                         [](const auto& i) { return std::string(i.param.nombre); });

}  // namespace
