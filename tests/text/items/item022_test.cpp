/*
 * Checks the grading of item 22, where the document must be saved as a single-file web page with a
 * given name. GuardaComoWeb writes the bytes to disk and opens them as the active document, and
 * Web wraps it for the table of cases. A separate test follows the saved page after grading,
 * inside and outside the candidate's folders.
 */
#include <filesystem>

#include "support/archivos.hpp"
#include "text/prueba_texto.hpp"

namespace {

using namespace prueba_texto;

const std::string kPaginaWeb =
    "MIME-Version: 1.0\r\nContent-Type: multipart/related; boundary=\"----=_Parte\"\r\n\r\n------=_Parte\r\n"
    "Content-Type: text/html; charset=\"utf-8\"\r\n\r\n<html><body><p>Feria del libro infantil</p></body></html>\r\n";

// The candidate saved the document as `nombre` in `carpeta` with the
// editor (the model writes no web pages): the file there is what the
// editor now shows.
fs::path GuardaComoWeb(BancoTexto& b, const fs::path& carpeta, const std::string& nombre, const std::string& bytes) {
    fs::create_directories(carpeta);
    // The file has to be on disk before Open can read it, and Activate then makes it the document
    // in front instead of the scenario.
    soporte::Escribe(carpeta / nombre, bytes);
    b.App().Documents().Open(carpeta / nombre).Activate();
    return carpeta / nombre;
}

std::function<void(BancoTexto&)> Web(const std::string& nombre, const std::string& bytes = kPaginaWeb) {
    return [=](BancoTexto& b) { GuardaComoWeb(b, b.MisDocumentos(), nombre, bytes); };
}

class Item022 : public ::testing::TestWithParam<Caso> {};
TEST_P(Item022, Califica) { Comprueba(22, GetParam()); }

// The type named in the diagnosis is the last three characters of the file name, so
// PLANTILLA1.docx is reported as ocx and PLANTILLA1.htm as htm.
INSTANTIATE_TEST_SUITE_P(
    Casos, Item022,
    CasosDe(22, {
        Caso{"intacto", nullptr, 0, {std::string(textocal::kNoResuelto)}},
        Caso{"correcta", Web("PLANTILLA1.MHT"), 1, {""}},
        Caso{"nombre_en_minusculas", Web("plantilla1.mht"), 1, {""}},
        Caso{"pagina_web_htm", Web("PLANTILLA1.htm", "<!DOCTYPE html><html><body></body></html>"), 0,
             {"Guardó el archivo como tipo (htm) el cual es distinto al solicitado."}},
        Caso{"como_docx", [](BancoTexto& b) { b.Documento().SaveAs(b.MisDocumentos() / "PLANTILLA1.docx"); }, 0,
             {"Guardó el archivo como tipo (ocx) el cual es distinto al solicitado."}},
        Caso{"otro_nombre", Web("PAGINA.mht"), 0, {"El nombre del archivo (PAGINA.mht) es incorrecto."}}}),
    NombreCaso);

// The saved page goes once graded; one saved outside the candidate's
// folders stays; the scenario file always stays.
TEST(Item022Archivos, OnlyAFileInsideTheCandidatesFoldersIsDeleted) {
    for (const bool dentro : {true, false}) {
        SCOPED_TRACE(dentro ? "dentro" : "fuera");
        // Declared before the bench so that it is destroyed after it: the outside folder outlasts
        // the documents opened from it.
        soporte::CarpetaTemporal ajena("item022-fuera");
        BancoTexto b;
        b.Escenario(22);
        // Read before the page is opened, while the scenario is still the current document.
        const fs::path escenario = b.Documento().FullName();
        const fs::path pagina =
            GuardaComoWeb(b, dentro ? b.MisDocumentos() : ajena.Ruta(), "PLANTILLA1.mht", kPaginaWeb);
        EXPECT_EQ(b.Califica(22).puntaje, 1);
        EXPECT_EQ(fs::exists(pagina), !dentro);
        EXPECT_TRUE(fs::exists(escenario));
    }
}

}  // namespace
