#include <filesystem>

#include "office/text/documento_de_prueba.hpp"
#include "support/archivos.hpp"
#include "text/prueba_texto.hpp"

namespace {

using namespace prueba_texto;

// The candidate marks the document as final (the editor's custom property),
// after saving it as `nombre` in Mis Documentos when one is given.
std::function<void(BancoTexto&)> MarcaFinal(bool final, const std::string& nombre = {}) {
    return [=](BancoTexto& b) {
        if (!nombre.empty()) b.Documento().SaveAs(b.MisDocumentos() / nombre);
        b.Documento().Save();
        const fs::path ruta = b.Documento().FullName();
        std::string bytes = soporte::Lee(ruta);
        if (final) bytes = tervoxa::prueba::ConPropiedadesPersonalizadas(bytes);
        b.Documento().Close(Variant(false));
        b.App().Documents().Open(ruta, bytes).Activate();
    };
}

class Item028 : public ::testing::TestWithParam<Caso> {};
TEST_P(Item028, Califica) { Comprueba(28, GetParam()); }

INSTANTIATE_TEST_SUITE_P(Casos, Item028,
                         CasosDe(28, {Caso{"intacto", nullptr, 0, {std::string(textocal::kNoResuelto)}},
                                           Caso{"final", MarcaFinal(true), 1, {""}},
                                           Caso{"final_con_otro_nombre", MarcaFinal(true, "Acuerdo.docx"), 1, {""}},
                                           // Stored cleaned: the row loses the quotes.
                                           Caso{"otro_nombre_sin_marcar", MarcaFinal(false, "Acuerdo.docx"), 0,
                                                {"No marcó el documento como Final"}}}),
                         NombreCaso);

}  // namespace
