// Protection (its kinds, the password hash checks) and document properties
// (built-in by number, custom, the final mark).
#include <gtest/gtest.h>

#include "documento_de_prueba.hpp"
#include "office/opc/paquete.hpp"
#include "office/text/falla.hpp"
#include "office/text/modelo.hpp"
#include "office/xml/relaciones.hpp"
#include "runtime/fechas.hpp"
#include "support/errores.hpp"

using namespace tervoxa;
using namespace tervoxa::texto;
using soporte::NumeroDeError;

namespace {

// Checks how a document's protection is read and lifted, and how its properties are read and set.
// ConProteccion writes a settings part whose documentProtection element carries the given
// attributes; the tests open that package, read ProtectionType and try passwords through
// Unprotect, which either throws and leaves the protection on or removes it. The properties test
// instead adds the core, extended and custom property parts to a plain document and reads them
// back by number or in order.
std::string ConProteccion(const std::string& atributos) {
    std::string ajustes = "<w:settings xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\">"
                          "<w:zoom w:percent=\"100\"/><w:documentProtection ";
    ajustes.append(atributos).append("/></w:settings>");
    std::string tipo(xml::kRel);
    tipo.append("settings");
    return prueba::ConParte(prueba::DocumentoAMano(prueba::P("x")), "/word/settings.xml", ajustes, tipo, true);
}

TEST(Proteccion, KindsCountOnlyWhenEnforced) {
    // The edit kind alone protects nothing: enforcement must be present and true, written as 1,
    // true or on. A missing attribute counts the same as 0.
    const std::pair<const char*, long> casos[] = {
        {"w:edit=\"readOnly\" w:enforcement=\"1\"", wdAllowOnlyReading},
        {"w:edit=\"comments\" w:enforcement=\"true\"", wdAllowOnlyComments},
        {"w:edit=\"forms\" w:enforcement=\"on\"", wdAllowOnlyFormFields},
        {"w:edit=\"trackedChanges\" w:enforcement=\"1\"", wdAllowOnlyRevisions},
        {"w:edit=\"readOnly\" w:enforcement=\"0\"", wdNoProtection},
        {"w:edit=\"readOnly\"", wdNoProtection},
    };
    for (auto [atributos, tipo] : casos) {
        Application app;
        EXPECT_EQ(app.Documents().Open("P.docx", ConProteccion(atributos)).ProtectionType(), tipo) << atributos;
    }
    // A document to which no documentProtection was added is unprotected too.
    Application app;
    EXPECT_EQ(app.Documents().Open("P.docx", prueba::DocumentoAMano(prueba::P("x"))).ProtectionType(), wdNoProtection);
}

// Salt 00 01 .. 0F, 100000 rounds: the legacy form (SHA-1 of the legacy
// key's hex text, with and without its algorithm's identifier), the
// algorithm-name form over the key's hex text in the other byte order and
// split in its base64 text, and over the password itself (SHA-512).
TEST(Proteccion, UnprotectChecksThePasswordHash) {
    const std::string sal = "AAECAwQFBgcICQoLDA0ODw==";
    struct Caso {
        std::string atributos;
        const char* buena;
    };
    // The first and third cases share one hash and one password; the third leaves out the
    // algorithm's identifier and must still be checked the same way. In the fourth, the blank
    // inside the base64 text has to be skipped, or the right password would fail.
    const Caso casos[] = {
        {"w:cryptProviderType=\"rsaFull\" w:cryptAlgorithmClass=\"hash\" w:cryptAlgorithmType=\"typeAny\" "
         "w:cryptAlgorithmSid=\"4\" w:cryptSpinCount=\"100000\" w:hash=\"Oh5EYKeBbKxlNZ//vTUrA0aMgqo=\" w:salt=\"" + sal + "\"",
         "846"},
        {"w:cryptProviderType=\"rsaFull\" w:cryptAlgorithmClass=\"hash\" w:cryptAlgorithmType=\"typeAny\" "
         "w:cryptAlgorithmSid=\"4\" w:cryptSpinCount=\"100000\" w:hash=\"MvtCsUEBu3yf8lCvsgncmsMv5fg=\" w:salt=\"" + sal + "\"",
         "pinzote"},
        {"w:cryptSpinCount=\"100000\" w:hash=\"Oh5EYKeBbKxlNZ//vTUrA0aMgqo=\" w:salt=\"" + sal + "\"", "846"},
        {"w:algorithmName=\"SHA-1\" w:spinCount=\"100000\" w:hashValue=\"iRVdynT/VTK+Moik 0BW1bPrHXUE=\" w:saltValue=\"" + sal + "\"",
         "pinzote"},
        {"w:algorithmName=\"SHA-512\" w:spinCount=\"100000\" w:saltValue=\"" + sal + "\" "
         "w:hashValue=\"FHpXOL5lvorraFj8AAi/sKphje4B2fT7q/t5mPlEZvRTk6230hyGnud5STg92/XGDNaJJ9JW3A4iTaQzvlMYig==\"",
         "pinzote"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.buena);
        Application app;
        auto& d = app.Documents().Open("P.docx", ConProteccion("w:edit=\"trackedChanges\" w:enforcement=\"1\" " + c.atributos));
        // The wrong passwords come before the good one because success removes the protection, and
        // then there would be nothing left to refuse. They cover an empty password, one character
        // too many, one digit off and a difference in case only.
        for (auto mala : {"", "pinzote2", "848", "PINZOTE"}) {
            EXPECT_EQ(NumeroDeError([&] { d.Unprotect(mala); }), errt::ContrasenaIncorrecta) << mala;
        }
        // Four failed attempts must not have changed the protection.
        EXPECT_EQ(d.ProtectionType(), wdAllowOnlyRevisions);
        d.Unprotect(c.buena);
        EXPECT_EQ(d.ProtectionType(), wdNoProtection);
    }
    // Without a hash (as LibreOffice writes tracked-changes protection) any password lifts it.
    Application app;
    auto& d = app.Documents().Open("P.docx", ConProteccion("w:edit=\"trackedChanges\" w:enforcement=\"1\""));
    d.Unprotect("cualquiera");
    EXPECT_EQ(d.ProtectionType(), wdNoProtection);
}

TEST(Propiedades, BuiltInByNumberCustomAndFinal) {
    auto bytes = prueba::ConParte(prueba::DocumentoAMano(prueba::P("x")), "/docProps/core.xml",
                          "<cp:coreProperties xmlns:cp=\"http://schemas.openxmlformats.org/package/2006/metadata/core-properties\" "
                          "xmlns:dc=\"http://purl.org/dc/elements/1.1/\" xmlns:dcterms=\"http://purl.org/dc/terms/\">"
                          "<dc:title>Informe</dc:title><dc:subject>Ventas</dc:subject><dc:creator>Ana</dc:creator>"
                          "<cp:keywords>a b</cp:keywords><dc:description>Notas</dc:description><cp:category>Cat</cp:category>"
                          "<dcterms:created>2024-05-06T07:08:09Z</dcterms:created></cp:coreProperties>",
                          std::string(opc::tipos::RelPropiedadesBasicas), false);
    // Pages is written as 3 on purpose: the check on property 14 below shows that this stored
    // number is not used as the answer.
    bytes = prueba::ConParte(bytes, "/docProps/app.xml",
                     "<Properties xmlns=\"http://schemas.openxmlformats.org/officeDocument/2006/extended-properties\">"
                     "<Pages>3</Pages><Company>Tervoxa</Company><Manager>Luis</Manager></Properties>",
                     std::string(opc::tipos::RelPropiedadesExtendidas), false);
    bytes = prueba::ConPropiedadesPersonalizadas(bytes);
    Application app;
    auto& d = app.Documents().Open("P.docx", bytes);
    // Numbers 1 to 5 and 18 are found in the core part, with 3 read from dc:creator and 5 from
    // dc:description; 20 and 21 are the Manager and Company of the extended part.
    const std::pair<long, const char*> textos[] = {{1, "Informe"}, {2, "Ventas"}, {3, "Ana"}, {4, "a b"},
                                                   {5, "Notas"},   {18, "Cat"},   {20, "Luis"}, {21, "Tervoxa"}};
    for (auto [n, t] : textos) EXPECT_EQ(d.BuiltInDocumentProperties(n).Texto(), t) << n;
    // A date is one real number, days plus the fraction of a day: 07:08:09 is 25689 of 86400
    // seconds, about 0.2973. The time is taken as written, so the Z causes no shift to local time.
    EXPECT_DOUBLE_EQ(d.BuiltInDocumentProperties(11).Real(), DateSerial(2024, 5, 6) + TimeSerial(7, 8, 9));
    EXPECT_EQ(NumeroDeError([&] { d.BuiltInDocumentProperties(14); }), err::MaquetaNoDisponible);  // pages: asked of the editor, none here
    // The final mark and both custom properties come from what ConPropiedadesPersonalizadas adds,
    // since neither part written above holds them.
    EXPECT_TRUE(d.Final());
    ASSERT_EQ(d.CustomDocumentProperties().size(), 2u);
    // This list counts from 0, unlike the numbered built-in properties, so [1] is the second
    // entry.
    EXPECT_EQ(d.CustomDocumentProperties()[1].second.Entero(), 7);

    // With a second argument the call sets the property, and the next read on the same open
    // document must see it.
    d.BuiltInDocumentProperties(1, "Nuevo título");
    EXPECT_EQ(d.BuiltInDocumentProperties(1).Texto(), "Nuevo título");
    EXPECT_FALSE(app.Documents().Open("Q.docx", prueba::DocumentoAMano(prueba::P("x"))).Final());
}

}  // namespace
