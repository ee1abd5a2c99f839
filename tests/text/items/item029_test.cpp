/*
 * Checks that item 29 gives one point for the folder a document is saved in and one for its file
 * name. Guarda builds the change that saves it; the table runs it through Comprueba, while the two
 * tests at the end set up the scenario, apply the change and grade by hand, in that order.
 */
#include <filesystem>

#include "text/prueba_texto.hpp"

namespace {

using namespace prueba_texto;

// Captures both strings by copy, because the returned function runs long after the arguments of
// the case table are gone.
std::function<void(BancoTexto&)> Guarda(const std::string& carpeta, const std::string& nombre) {
    return [=](BancoTexto& b) {
        fs::create_directories(b.MisDocumentos() / carpeta);
        b.Documento().SaveAs(b.MisDocumentos() / carpeta / nombre);
    };
}

const std::string kNoSeEvalua = "Debido a un error en el inciso anterior, este inciso no se evalúa.";

class Item029 : public ::testing::TestWithParam<Caso> {};
TEST_P(Item029, Califica) { Comprueba(29, GetParam()); }

INSTANTIATE_TEST_SUITE_P(
    Casos, Item029,
    CasosDe(29, {
        Caso{"intacto", nullptr, 0, {std::string(textocal::kNoResuelto), std::string(textocal::kNoResuelto)}},
        Caso{"correcta", Guarda("MIS FOTOS", "TABLA DE PRECIOS.docx"), 2, {"", ""}},
        Caso{"en_minusculas", Guarda("Mis fotos", "tabla de precios.docx"), 2, {"", ""}},
        Caso{"otro_nombre", Guarda("MIS FOTOS", "PRECIOS.docx"), 1,
             {"", "El nombre con el cual guardó el archivo (PRECIOS.docx) no es correcto."}},
        Caso{"escenario_cerrado_y_documento_nuevo_guardado_en_la_carpeta",
             [](BancoTexto& b) {
                 // The scenario's document is gone after this, so the new one has to come from
                 // App(). Its folder still earns the first point; the name is refused because the
                 // original was closed.
                 b.Documento().Close(Variant(false));
                 fs::create_directories(b.MisDocumentos() / "MIS FOTOS");
                 b.App().Documents().Add().SaveAs(b.MisDocumentos() / "MIS FOTOS" / "Documento1.docx");
             },
             1,
             {"", "No existe un documento válido para evaluar este inciso. Cerró o eliminó el documento original."}}}),
    NombreCaso);

// A wrong folder is told with its path, and the name is left unjudged.
TEST(Item029Archivos, AWrongFolderLeavesTheNameUnjudged) {
    BancoTexto b;
    b.Escenario(29);
    Guarda("RESPALDOS", "TABLA DE PRECIOS.docx")(b);
    // Read after the save, so the expected message holds the path as the document itself reports
    // it.
    const std::string carpeta = b.Documento().Path();
    const auto r = b.Califica(29, 2);
    EXPECT_EQ(r.puntaje, 0);
    EXPECT_EQ(r.Diagnostico(1), "La ubicación en la cual guardó el archivo (" + carpeta + ") no es correcta.");
    EXPECT_EQ(r.Diagnostico(2), kNoSeEvalua);
}

// The item leaves the document open and the saved file where it is.
TEST(Item029Archivos, TheSavedFileAndTheDocumentStay) {
    BancoTexto b;
    b.Escenario(29);
    Guarda("MIS FOTOS", "TABLA DE PRECIOS.docx")(b);
    EXPECT_EQ(b.Califica(29, 2).puntaje, 2);
    EXPECT_TRUE(fs::exists(b.MisDocumentos() / "MIS FOTOS" / "TABLA DE PRECIOS.docx"));
    // An ASSERT, so that the test stops here instead of asking a missing document for its name.
    ASSERT_TRUE(b.App().HayDocumentoActivo());
    EXPECT_EQ(b.Documento().Name(), "TABLA DE PRECIOS.docx");
}

}  // namespace
