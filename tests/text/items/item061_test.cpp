#include "office/text/secciones.hpp"
#include "text/prueba_texto.hpp"

namespace {

using namespace prueba_texto;

// The legacy hashes of "846" and of "pinzote" with the salt 00 01 .. 0F
// and 100000 rounds, as the word processor stores them.
constexpr const char* kHash846 =
    "w:cryptProviderType=\"rsaFull\" w:cryptAlgorithmClass=\"hash\" w:cryptAlgorithmType=\"typeAny\" "
    "w:cryptAlgorithmSid=\"4\" w:cryptSpinCount=\"100000\" w:hash=\"Oh5EYKeBbKxlNZ//vTUrA0aMgqo=\" "
    "w:salt=\"AAECAwQFBgcICQoLDA0ODw==\"";
constexpr const char* kHashOtra =
    "w:cryptProviderType=\"rsaFull\" w:cryptAlgorithmClass=\"hash\" w:cryptAlgorithmType=\"typeAny\" "
    "w:cryptAlgorithmSid=\"4\" w:cryptSpinCount=\"100000\" w:hash=\"MvtCsUEBu3yf8lCvsgncmsMv5fg=\" "
    "w:salt=\"AAECAwQFBgcICQoLDA0ODw==\"";

// The document's protection as the settings hold it.
std::function<void(BancoTexto&)> Protege(std::string edicion, std::string hash, const char* enforcement = "1") {
    return [=](BancoTexto& b) {
        texto::Document& d = b.Documento();
        pugi::xml_node ajustes = texto::ConfiguracionDe(d);
        ASSERT_TRUE(ajustes);
        pugi::xml_document x;
        ASSERT_TRUE(x.load_string(("<w:documentProtection xmlns:w=\"urn:w\" w:edit=\"" + edicion +
                                   "\" w:enforcement=\"" + enforcement + "\" " + hash + "/>")
                                      .c_str()));
        pugi::xml_node p = ajustes.append_copy(x.first_child());
        p.remove_attribute("xmlns:w");
        d.MarcarCambiado();
    };
}

class Item061 : public ::testing::TestWithParam<Caso> {};
TEST_P(Item061, Califica) { Comprueba(61, GetParam()); }

INSTANTIATE_TEST_SUITE_P(
    Casos, Item061,
    CasosDe(61, {
        Caso{"intacto", nullptr, 0, {std::string(textocal::kNoResuelto)}},
        Caso{"con_la_contrasena", Protege("trackedChanges", kHash846), 1, {""}},
        // As the editor writes it: no hash, any password lifts it.
        Caso{"sin_hash_del_editor", Protege("trackedChanges", ""), 1, {""}},
        Caso{"otra_contrasena", Protege("trackedChanges", kHashOtra), 0,
             {"La contraseña de protección no es correcta."}},
        Caso{"solo_comentarios", Protege("comments", kHash846), 0,
             {"La restricción de edición al protejer el documento no es correcta."}},
        Caso{"solo_lectura", Protege("readOnly", ""), 0,
             {"La restricción de edición al protejer el documento no es correcta."}},
        // A protection not enforced protects nothing.
        Caso{"sin_aplicar", Protege("trackedChanges", kHash846, "0"), 0, {std::string(textocal::kNoResuelto)}}}),
    NombreCaso);

// The password accepted, the document is left unprotected; a wrong one
// leaves the protection in place.
TEST(Item061, LaContrasenaBuenaDesprotegeElDocumento) {
    for (const auto& [hash, queda] : {std::pair{kHash846, texto::wdNoProtection},
                                      std::pair{kHashOtra, texto::wdAllowOnlyRevisions}}) {
        BancoTexto b;
        b.Escenario(61);
        Protege("trackedChanges", hash)(b);
        b.Califica(61);
        EXPECT_EQ(b.Documento().ProtectionType(), queda) << hash;
    }
}

}  // namespace
