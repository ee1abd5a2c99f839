#include <filesystem>

#include "office/text/documento_de_prueba.hpp"
#include "support/archivos.hpp"
#include "text/prueba_texto.hpp"

namespace {

using namespace prueba_texto;

// The candidate saves the document as `nombre` in `carpeta` (created when
// missing); with `contrasena` the editor stored it as an encrypted package,
// while the document the grader reads is the editor's live copy, without one.
void GuardaComo(BancoTexto& b, const fs::path& carpeta, const std::string& nombre, bool contrasena) {
    fs::create_directories(carpeta);
    b.Documento().SaveAs(carpeta / nombre);
    if (contrasena) soporte::Escribe(carpeta / nombre, tervoxa::prueba::CompuestoCon("EncryptionInfo"));
}

std::function<void(BancoTexto&)> Guarda(const std::string& carpeta, const std::string& nombre, bool contrasena) {
    return [=](BancoTexto& b) { GuardaComo(b, b.MisDocumentos() / carpeta, nombre, contrasena); };
}

class Item020 : public ::testing::TestWithParam<Caso> {};
TEST_P(Item020, Califica) { Comprueba(20, GetParam()); }

INSTANTIATE_TEST_SUITE_P(
    Casos, Item020,
    CasosDe(20, {
        Caso{"intacto", nullptr, 0, {std::string(textocal::kNoResuelto)}},
        Caso{"correcta", Guarda("RESPALDOS", "ARCHIVO CON CAMBIOS.docx", true), 1, {""}},
        Caso{"carpeta_y_nombre_en_minusculas", Guarda("respaldos", "Archivo con cambios.docx", true), 1, {""}},
        Caso{"sin_contrasena", Guarda("RESPALDOS", "ARCHIVO CON CAMBIOS.docx", false), 0,
             {"No guardó el documento con una contraseña de apertura."}},
        Caso{"otro_nombre", Guarda("RESPALDOS", "CAMBIOS.docx", true), 0,
             {"El nombre con el cual guardó el archivo (CAMBIOS.docx) no es correcto."}},
        Caso{"escenario_cerrado_y_documento_nuevo", CierraYDejaUnoNuevo, 0,
             {"No existe un documento válido para evaluar este inciso. Cerró o eliminó el documento original."}}}),
    NombreCaso);

TEST(Item020Archivos, AnotherFolderIsNamedInTheDiagnosis) {
    BancoTexto b;
    b.Escenario(20);
    GuardaComo(b, b.MisDocumentos() / "COPIAS", "ARCHIVO CON CAMBIOS.docx", true);
    const std::string carpeta = b.Documento().Path();
    const auto r = b.Califica(20);
    EXPECT_EQ(r.puntaje, 0);
    EXPECT_EQ(r.Diagnostico(1), "La ubicación en la cual guardó el archivo (" + carpeta + ") no es correcta.");
}

// The saved file goes once graded, and the document with it; the scenario
// file stays; a file saved outside the candidate's folders is never deleted.
TEST(Item020Archivos, OnlyAFileInsideTheCandidatesFoldersIsDeleted) {
    struct Donde {
        const char* nombre;
        bool dentro;
        int puntaje;
    };
    for (const Donde& k : {Donde{"dentro", true, 1}, Donde{"fuera", false, 1}}) {
        SCOPED_TRACE(k.nombre);
        soporte::CarpetaTemporal ajena("item020-fuera");
        BancoTexto b;
        b.Escenario(20);
        const fs::path escenario = b.Documento().FullName();
        const fs::path carpeta = k.dentro ? b.MisDocumentos() / "RESPALDOS" : ajena.Ruta() / "RESPALDOS";
        GuardaComo(b, carpeta, "ARCHIVO CON CAMBIOS.docx", true);
        const auto r = b.Califica(20);
        EXPECT_EQ(r.puntaje, k.puntaje);
        CompruebaCierreYBorrado(b, escenario, carpeta / "ARCHIVO CON CAMBIOS.docx", k.dentro);
    }
}

TEST(Item020Archivos, AnUntouchedScenarioIsNeitherClosedNorDeleted) { CompruebaIntactoQuedaAbierto(20); }

}  // namespace
