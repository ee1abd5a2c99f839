/*
 * Checks the grading of item 141, which wants the document protected as read-only with a given
 * password. Protege builds an edit that writes the protection into the document settings; the case
 * table grades variations of kind and password, and a last test looks at what grading does to the
 * document itself.
 */
#include "office/xml/contrasenas.hpp"
#include "office/xml/relaciones.hpp"
#include "scenarios/texto/escenarios.hpp"
#include "text/prueba_texto.hpp"

namespace {

using namespace prueba_texto;

// The document's protection as the editor writes it: the kind `edicion`
// enforced, with a SHA-512 hash of `contrasena` (none: no password).
std::function<void(BancoTexto&)> Protege(const char* edicion, std::string contrasena = {}) {
    return [=](BancoTexto& b) {
        texto::Document& d = b.Documento();
        escenarios_texto::PonAjustes(d);
        // The result is dereferenced at once, so a settings part related to the main document must
        // exist by this point, after PonAjustes.
        pugi::xml_node ajustes =
            d.Paquete().Xml(*xml::ParteRelacionada(d.Paquete(), d.ParteDocumento(), "settings")).document_element();
        pugi::xml_node p = ajustes.append_child("w:documentProtection");
        p.append_attribute("w:edit") = edicion;
        p.append_attribute("w:enforcement") = "true";
        // An empty password leaves the kind and its enforcement alone, without hash attributes.
        if (!contrasena.empty()) {
            const std::string sal = "AAECAwQFBgcICQoLDA0ODw==";
            p.append_attribute("w:algorithmName") = "SHA-512";
            // The salt, algorithm and 100000 rounds used here must equal those stored beside the
            // hash, or the right password would no longer match.
            p.append_attribute("w:hashValue") =
                xml::HashIterado(contrasena, xml::DeBase64(sal), 100000, "SHA-512").value().c_str();
            p.append_attribute("w:saltValue") = sal.c_str();
            p.append_attribute("w:spinCount") = "100000";
        }
        d.MarcarCambiado();
    };
}

class Item141 : public ::testing::TestWithParam<Caso> {};
// The password is case-sensitive: "PINZOTE" scores 0.
TEST_P(Item141, Califica) { Comprueba(141, GetParam()); }

// Every kind of protection the item tells apart, and the password.
INSTANTIATE_TEST_SUITE_P(
    Casos, Item141,
    ::testing::Values(
        Caso{"intacto", nullptr, 0, {std::string(textocal::kNoResuelto)}},
        Caso{"solo_lectura_con_pinzote", Protege("readOnly", "pinzote"), 1, {""}},
        Caso{"solo_lectura_con_otra_contrasena", Protege("readOnly", "pinzon"), 0,
             {"No protegió el documento con la contraseña pinzote."}},
        Caso{"solo_lectura_en_mayusculas", Protege("readOnly", "PINZOTE"), 0,
             {"No protegió el documento con la contraseña pinzote."}},
        Caso{"comentarios", Protege("comments", "pinzote"), 0,
             {"Restringío el documento excepo para Comentarios, en lugar de dejarlo de Sólo lectura"}},
        Caso{"formularios", Protege("forms", "pinzote"), 0,
             {"Restringío el documento excepo para Rellenado de formularios, en lugar de dejarlo de Sólo lectura"}},
        Caso{"marcas_de_revision", Protege("trackedChanges", "pinzote"), 0,
             {"Restringío el documento excepo para Marcas de revisión, en lugar de dejarlo de Sólo lectura"}}),
    NombreCaso);

// A right answer leaves the document without its protection.
TEST(Item141Efecto, LaContrasenaQuitaLaProteccion) {
    BancoTexto b;
    b.Escenario(141);
    // Protege only returns the edit; the second pair of parentheses applies it to the loaded
    // scenario.
    Protege("readOnly", "pinzote")(b);
    EXPECT_EQ(b.Califica(141).puntaje, 1);
    // Read after Califica, since grading is what removes the protection.
    EXPECT_EQ(b.Documento().ProtectionType(), texto::wdNoProtection);
}

}  // namespace
