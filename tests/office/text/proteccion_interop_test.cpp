// Passwords and protection as LibreOffice Writer saves them in a .docx
// (guarda_en_writer.py has it protect a document each way and save it):
// a password to open gives an encrypted package; protecting recorded
// changes or a section writes the protection without any hash, so any
// password lifts it; a hash the document came with survives and still
// checks the password. Skipped when soffice or its Python bridge is missing.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "documento_de_prueba.hpp"
#include "libreoffice_de_prueba.hpp"
#include "office/text/falla.hpp"
#include "office/text/modelo.hpp"
#include "support/archivos.hpp"
#include "support/errores.hpp"
#include "support/sistema.hpp"

using namespace tervoxa;
using namespace tervoxa::texto;
using soporte::NumeroDeError;

namespace {

// "pinzote" under read-only protection, in the legacy form (SHA-1 of the
// legacy key's hex text, salt 00 01 .. 0F, 100000 rounds).
std::string ConProteccionDeSoloLectura() {
    std::string tipo(xml::kRel);
    tipo.append("settings");
    return prueba::ConParte(
        prueba::DocumentoAMano(prueba::P("Texto")), "/word/settings.xml",
        "<w:settings xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\">"
        "<w:documentProtection w:edit=\"readOnly\" w:enforcement=\"1\" w:cryptProviderType=\"rsaFull\" "
        "w:cryptAlgorithmClass=\"hash\" w:cryptAlgorithmType=\"typeAny\" w:cryptAlgorithmSid=\"4\" "
        "w:cryptSpinCount=\"100000\" w:hash=\"MvtCsUEBu3yf8lCvsgncmsMv5fg=\" w:salt=\"AAECAwQFBgcICQoLDA0ODw==\"/>"
        "</w:settings>",
        tipo, true);
}

class ProtegidoEnWriter : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        if (!soporte::HaySoffice()) return;
        carpeta_.emplace("text_interop_proteccion");
        auto claro = carpeta_->Escribe("claro.docx", prueba::DocumentoAMano(prueba::P("Texto")));
        auto protegido = carpeta_->Escribe("protegido.docx", ConProteccionDeSoloLectura());
        auto perfil = soporte::PerfilDeEditor(carpeta_->Ruta() / "perfil");
        auto guardar = [&](const std::filesystem::path& origen, const char* salidas) {
            return prueba::EditadoEnWriter(origen, carpeta_->Ruta(), perfil, salidas);
        };
        estado_ = guardar(claro, "{\"abrir\": {\"contrasena\": \"abc\"}, \"cambios\": {\"protege_cambios\": \"846\"}, "
                                 "\"seccion\": {\"seccion_protegida\": \"clave\"}}");
        if (estado_ == 0) estado_ = guardar(protegido, "{\"conservado\": {}}");
    }
    static void TearDownTestSuite() { carpeta_.reset(); }
    void SetUp() override {
        if (!soporte::HaySoffice()) GTEST_SKIP() << "soffice o python3-uno no están instalados";
        ASSERT_EQ(estado_, 0) << "LibreOffice no guardó los documentos";
    }
    Document& Abrir(const char* nombre) { return app_.Documents().Open(carpeta_->Ruta() / (std::string(nombre) + ".docx")); }

    Application app_;
    static inline std::optional<soporte::CarpetaTemporal> carpeta_;
    static inline int estado_ = -1;
};

TEST_F(ProtegidoEnWriter, PasswordToOpenGivesAnEncryptedPackage) {
    auto& d = Abrir("abrir");
    EXPECT_TRUE(d.HasPassword());
    EXPECT_FALSE(d.TieneContenido());
    try {
        d.Content();
        ADD_FAILURE() << "el contenido de un documento cifrado no se lee";
    } catch (const ErrorDeEjecucion& e) {
        EXPECT_EQ(e.Numero(), errt::AccionNoAdmitida);
        EXPECT_NE(e.Descripcion().find("contraseña de apertura"), std::string::npos) << e.Descripcion();
    }
    EXPECT_FALSE(Abrir("cambios").HasPassword());
}

// Without a hash in the file, any password lifts the protection, the right
// one included.
TEST_F(ProtegidoEnWriter, ProtectionSetInWriterHasNoHash) {
    const struct {
        const char* nombre;
        long tipo;
        const char* contrasena;
    } casos[] = {{"cambios", wdAllowOnlyRevisions, "846"}, {"seccion", wdAllowOnlyFormFields, "otra"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        auto& d = Abrir(c.nombre);
        EXPECT_EQ(d.ProtectionType(), c.tipo);
        d.Unprotect(c.contrasena);
        EXPECT_EQ(d.ProtectionType(), wdNoProtection);
    }
}

TEST_F(ProtegidoEnWriter, AHashTheDocumentCameWithStillChecksThePassword) {
    auto& d = Abrir("conservado");
    ASSERT_EQ(d.ProtectionType(), wdAllowOnlyReading);
    EXPECT_EQ(NumeroDeError([&] { d.Unprotect("846"); }), errt::ContrasenaIncorrecta);
    EXPECT_EQ(d.ProtectionType(), wdAllowOnlyReading);
    d.Unprotect("pinzote");
    EXPECT_EQ(d.ProtectionType(), wdNoProtection);
}

}  // namespace
