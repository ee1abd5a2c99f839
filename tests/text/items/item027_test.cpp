/*
 * Checks the grading of item 27, where the document must be saved under a given name in a given
 * folder. GuardaComo does the saving, and Guarda wraps it for the cases with a folder under the
 * candidate's documents. The separate tests cover the wrong folder, what happens to the saved file
 * after grading, and the untouched scenario.
 */
#include <filesystem>

#include "support/archivos.hpp"
#include "text/prueba_texto.hpp"

namespace {

using namespace prueba_texto;

// The candidate saves the document as `nombre` in `carpeta` (created when missing).
void GuardaComo(BancoTexto& b, const fs::path& carpeta, const std::string& nombre) {
    // SaveAs needs the folder to exist. An existing one is not an error here, so the helper can be
    // used on either.
    fs::create_directories(carpeta);
    b.Documento().SaveAs(carpeta / nombre);
}

std::function<void(BancoTexto&)> Guarda(const std::string& carpeta, const std::string& nombre) {
    return [=](BancoTexto& b) { GuardaComo(b, b.MisDocumentos() / carpeta, nombre); };
}

class Item027 : public ::testing::TestWithParam<Caso> {};
TEST_P(Item027, Califica) { Comprueba(27, GetParam()); }

INSTANTIATE_TEST_SUITE_P(
    Casos, Item027,
    CasosDe(27, {
        Caso{"intacto", nullptr, 0, {std::string(textocal::kNoResuelto)}},
        Caso{"correcta", Guarda("MI EMBARAZO", "CUIDADOS ANTES DE NACER.docx"), 1, {""}},
        Caso{"carpeta_y_nombre_en_minusculas", Guarda("Mi embarazo", "cuidados antes de nacer.docx"), 1, {""}},
        Caso{"otro_nombre", Guarda("MI EMBARAZO", "CUIDADOS.docx"), 0,
             {"El nombre con el cual guardó el archivo (CUIDADOS.docx) no es correcto."}},
        Caso{"escenario_cerrado_y_documento_nuevo", CierraYDejaUnoNuevo, 0,
             {"No existe un documento válido para evaluar este inciso. Cerró o eliminó el documento original."}}}),
    NombreCaso);

TEST(Item027Archivos, AnotherFolderIsNamedInTheDiagnosis) {
    BancoTexto b;
    b.Escenario(27);
    GuardaComo(b, b.MisDocumentos() / "EMBARAZO", "CUIDADOS ANTES DE NACER.docx");
    // Taken before grading, which can close the document, and used to build the expected text with
    // the folder as the document itself reports it.
    const std::string carpeta = b.Documento().Path();
    const auto r = b.Califica(27);
    EXPECT_EQ(r.puntaje, 0);
    EXPECT_EQ(r.Diagnostico(1), "La ubicación en la cual guardó el archivo (" + carpeta + ") no es correcta.");
}

// Graded, the saved file goes with the document, right or wrong; the
// scenario file stays; a file saved outside the candidate's folders stays.
TEST(Item027Archivos, TheSavedFileGoesOnlyInsideTheCandidatesFolders) {
    struct Donde {
        const char* nombre;
        bool dentro;
        const char* archivo;
        int puntaje;
    };
    for (const Donde& k : {Donde{"dentro", true, "CUIDADOS ANTES DE NACER.docx", 1},
                           Donde{"dentro_con_otro_nombre", true, "NACER.docx", 0},
                           Donde{"fuera", false, "CUIDADOS ANTES DE NACER.docx", 1}}) {
        SCOPED_TRACE(k.nombre);
        // Outlives the bench declared after it, so the outside folder is still there while the
        // bench is torn down.
        soporte::CarpetaTemporal ajena("item027-fuera");
        BancoTexto b;
        b.Escenario(27);
        // SaveAs moves the document to its new path, so the scenario's own path has to be kept
        // before GuardaComo runs.
        const fs::path escenario = b.Documento().FullName();
        const fs::path carpeta = k.dentro ? b.MisDocumentos() / "MI EMBARAZO" : ajena.Ruta() / "MI EMBARAZO";
        GuardaComo(b, carpeta, k.archivo);
        // Score and deletion are separate matters: NACER.docx scores 0 and is still expected to
        // go, while the right name outside the folders scores 1 and stays.
        EXPECT_EQ(b.Califica(27).puntaje, k.puntaje);
        CompruebaCierreYBorrado(b, escenario, carpeta / k.archivo, k.dentro);
    }
}

TEST(Item027Archivos, AnUntouchedScenarioIsNeitherClosedNorDeleted) { CompruebaIntactoQuedaAbierto(27); }

}  // namespace
