#include <filesystem>

#include "text/prueba_texto.hpp"

namespace {

using namespace prueba_texto;

// The candidate saves the document as `nombre` in Mis Documentos' subfolder
// `carpeta` (Mis Documentos itself when empty), as a template when the name
// says .dotx.
std::function<void(BancoTexto&)> Guarda(const std::string& carpeta, const std::string& nombre) {
    return [=](BancoTexto& b) {
        const fs::path donde = carpeta.empty() ? b.MisDocumentos() : b.MisDocumentos() / carpeta;
        fs::create_directories(donde);
        b.Documento().SaveAs(donde / nombre);
    };
}

class Item045 : public ::testing::TestWithParam<Caso> {};
TEST_P(Item045, Califica) { Comprueba(45, GetParam()); }

INSTANTIATE_TEST_SUITE_P(
    Casos, Item045,
    CasosDe(45, {
        Caso{"intacto", nullptr, 0, {std::string(textocal::kNoResuelto)}},
        Caso{"correcta", Guarda("", "CONTRATO.dotx"), 1, {""}},
        Caso{"en_minusculas", Guarda("", "contrato.DOTX"), 1, {""}},
        Caso{"otra_plantilla", Guarda("", "CONVENIO.dotx"), 0,
             {"El nombre con el cual guardó el archivo (CONVENIO.dotx) no es correcto."}},
        Caso{"como_documento", Guarda("", "CONTRATO.docx"), 0, {"No guardó el archivo como PLANTILLA DE DOCUMENTO."}},
        Caso{"escenario_cerrado_y_documento_nuevo", CierraYDejaUnoNuevo, 0,
             {"No existe un documento válido para evaluar este inciso. Cerró o eliminó el documento original."}}}),
    NombreCaso);

// Once graded, the saved file goes with the document, wherever in the
// candidate's folders it was saved; the scenario file stays. Another folder
// is named in the diagnosis.
TEST(Item045Archivos, TheSavedTemplateIsDeletedOnceGraded) {
    for (const std::string carpeta : {"", "Plantillas"}) {
        SCOPED_TRACE(carpeta);
        BancoTexto b;
        b.Escenario(45);
        const fs::path escenario = b.Documento().FullName();
        Guarda(carpeta, "CONTRATO.dotx")(b);
        EXPECT_EQ(b.Documento().Type(), texto::wdTypeTemplate);
        const std::string ruta = b.Documento().Path();
        const auto r = b.Califica(45);
        EXPECT_EQ(r.puntaje, carpeta.empty() ? 1 : 0);
        EXPECT_EQ(r.Diagnostico(1),
                  carpeta.empty() ? "" : "La ubicación en la cual guardó el archivo (" + ruta + ") no es correcta.");
        EXPECT_FALSE(fs::exists(fs::path(ruta) / "CONTRATO.dotx"));
        EXPECT_TRUE(fs::exists(escenario));
        EXPECT_FALSE(b.App().HayDocumentoActivo());
    }
}

}  // namespace
