/*
 * Checks the path from a component file on disk to a working PDF writer. The fixture writes the
 * embedded component into a scratch folder, registration records it in an in-memory class
 * registry, and creating the object follows that registry back to the file. The tests break this
 * chain at different points and expect error 429, feed the descriptor reader good and bad texts,
 * and check the exit codes and output of the registration command. Creation depends on both the
 * registry and the file, so the two have to be intact and agree with each other.
 */
#include "platform/pdf/componente.hpp"

#include "platform/pdf/ayudas.hpp"
#include "platform/resources/resources.hpp"
#include "runtime/error.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "support/errores.hpp"

namespace tervoxa::pdf {
namespace {

namespace fs = std::filesystem;
using prueba::CarpetaDePrueba;

// Must equal the CLSID inside the embedded component: the tests compare it with the descriptor and
// also build registry key paths from it.
constexpr const char* kClsid = "{4B219CFC-EAEE-443C-89E8-D6905DC11E12}";

void Escribe(const fs::path& ruta, const std::string& texto) {
    // The temporary stream is closed at the end of the statement, so the content is complete on
    // disk before the caller reads it.
    std::ofstream(ruta, std::ios::binary) << texto;
}

using soporte::NumeroDeError;

// The component file as the programs carry it (resource CUSTOM 107), written
// out the way the installer does.
class Componente : public ::testing::Test {
protected:
    // The test's own name goes into the folder name, so tests of this fixture do not share files.
    // RegistroRotoEs429 also calls this by hand to restore the component file.
    void SetUp() override {
        carpeta_ = CarpetaDePrueba(std::string("componente-") +
                                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        dll_ = carpeta_ / "oPdf.dll";
        const auto bytes = recursos::Busca("CUSTOM", 107);
        ASSERT_TRUE(bytes.has_value());
        std::ofstream(dll_, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes->data()), static_cast<std::streamsize>(bytes->size()));
    }

    std::unique_ptr<cPDF> Crea() {
        // The opener only notes the path, so Show starts no viewer. It captures the fixture, so
        // the writer must not be used after the fixture is gone.
        return CreaObjeto(kProgIdPdf, registro_, [this](const std::string& r) { abiertos_.push_back(r); });
    }

    fs::path carpeta_;
    fs::path dll_;
    RegistroClasesEnMemoria registro_;
    std::vector<std::string> abiertos_;
};

TEST_F(Componente, ElRecursoEsUnDescriptorValido) {
    const auto d = LeeDescriptor(dll_);
    ASSERT_TRUE(d.has_value());
    EXPECT_EQ(d->Clase, "cPDF");
    EXPECT_EQ(d->ProgID, "oPDF.cPDF");
    EXPECT_EQ(d->CLSID, kClsid);
    EXPECT_FALSE(d->Version.empty());
}

// Not registered: 429. After registration the same call gives a working
// writer; the whole certificate round runs through it, Show included.
TEST_F(Componente, CrearFallaHastaQueSeRegistra) {
    // The error's text is checked as well as its number, which is why this uses try and catch
    // rather than NumeroDeError. FAIL leaves the test at once if no error comes.
    try {
        Crea();
        FAIL() << "creó el objeto sin registro";
    } catch (const ErrorDeEjecucion& e) {
        EXPECT_EQ(e.Numero(), 429);
        EXPECT_EQ(e.Descripcion(), "El componente ActiveX no puede crear el objeto.");
    }

    // Registration writes three default values: ProgID to CLSID, CLSID to the file, and CLSID back
    // to ProgID. The file is stored as an absolute, normalised path, so creating the object does
    // not depend on the current folder.
    RegistraComponente(dll_, registro_);
    EXPECT_EQ(registro_.Lee("oPDF.cPDF\\CLSID", ""), kClsid);
    EXPECT_EQ(registro_.Lee(std::string("CLSID\\") + kClsid + "\\InprocServer32", ""),
              fs::absolute(dll_).lexically_normal().string());
    EXPECT_EQ(registro_.Lee(std::string("CLSID\\") + kClsid + "\\ProgID", ""), "oPDF.cPDF");

    auto pdf = Crea();
    ASSERT_TRUE(pdf);
    const auto salida = carpeta_ / "Constancia Word José.pdf";
    EXPECT_TRUE(pdf->PDFCreate(salida.string()));
    pdf->Fonts().Add("F2", Helvetica, WinAnsiEncoding);
    pdf->NewPage(A4_Vertical);
    pdf->WTextBox({.Top = 820, .Left = 80, .Height = 10, .Width = pdf->PageWidth() - 160, .Text = "Página 1",
                   .FontName = "F2", .FontSize = 10, .hAlign = hCenter, .vAlign = vMiddle, .TextColor = 0,
                   .Border = 0, .BorderColor = 0xFFFFFF, .FillBox = false});
    // The file is written here, so Show has to come after it.
    pdf->PDFClose();
    pdf->Show();
    EXPECT_THAT(abiertos_, ::testing::ElementsAre(salida.string()));
    // "Página 1" is split at the space, hence two words.
    EXPECT_EQ(prueba::Palabras(salida).at(0).palabras.size(), 2u);
}

// Each way the registration can point nowhere useful ends in 429.
TEST_F(Componente, RegistroRotoEs429) {
    // A label for the failure message, and the action that damages one link of a working
    // registration.
    struct Caso {
        const char* que;
        std::function<void()> estropea;
    };
    // The replaced descriptors are well formed and differ from the registered one in a single
    // field, so the mismatch itself is what must be refused. The InprocServer32 case leaves the
    // key in place with an empty path.
    const Caso casos[] = {
        {"archivo borrado", [&] { fs::remove(dll_); }},
        {"archivo que no es un componente", [&] { Escribe(dll_, "MZ\x90\x00 binario"); }},
        {"otro ProgID en el archivo",
         [&] { Escribe(dll_, std::string("[TervoxaComponente]\nClase=cPDF\nProgID=otro.cPDF\nCLSID=") + kClsid +
                                 "\nVersion=1\n"); }},
        {"otro CLSID en el archivo",
         [&] { Escribe(dll_, "[TervoxaComponente]\nClase=cPDF\nProgID=oPDF.cPDF\n"
                             "CLSID={00000000-0000-0000-0000-000000000001}\nVersion=1\n"); }},
        {"sin InprocServer32",
         [&] { registro_.Escribe(std::string("CLSID\\") + kClsid + "\\InprocServer32", "", ""); }},
        {"CLSID mal formado", [&] { registro_.Escribe("oPDF.cPDF\\CLSID", "", "no-es-un-clsid"); }},
    };
    for (const auto& c : casos) {
        // The previous case may have deleted or overwritten the file and altered the registry, so
        // both are rebuilt. Without this a later case could fail because of an earlier one's
        // damage.
        SetUp();
        registro_ = RegistroClasesEnMemoria{};
        RegistraComponente(dll_, registro_);
        // Shows that creation works before the damage, so the 429 below can only come from what
        // the case did.
        ASSERT_NO_THROW(Crea()) << c.que;
        c.estropea();
        EXPECT_EQ(NumeroDeError([&] { Crea(); }), err::NoPuedeCrearObjeto) << c.que;
    }
    // A ProgID that was never registered ends in the same error.
    EXPECT_EQ(NumeroDeError([&] { CreaObjeto("otro.Objeto", registro_); }), err::NoPuedeCrearObjeto);
}

TEST(Descriptor, SoloLoBienFormadoSeAcepta) {
    const auto carpeta = CarpetaDePrueba("descriptor");
    const std::string clsid = std::string("CLSID=") + kClsid + "\n";
    // Accepted are both line endings, comments, blank lines, spaces around key and value, and keys
    // in any letter case. Refused are, among others, a backslash in the ProgID, a CLSID whose last
    // group has 11 digits instead of 12, a repeated key, and a line without an equals sign.
    const std::pair<std::string, bool> casos[] = {
        {"[TervoxaComponente]\r\nClase=cPDF\r\nProgID=oPDF.cPDF\r\n" + clsid + "Version=1.0.0\r\n", true},
        {"[TervoxaComponente]\n; comentario\n\n clase = cPDF \nPROGID=oPDF.cPDF\n" + clsid + "version=2\n", true},
        {"Clase=cPDF\nProgID=oPDF.cPDF\n" + clsid + "Version=1\n", false},             // no heading
        {"[TervoxaComponente]\nClase=cOtra\nProgID=oPDF.cPDF\n" + clsid + "Version=1\n", false},  // unknown class
        {"[TervoxaComponente]\nClase=cPDF\nProgID=oPDF.cPDF\n" + clsid, false},          // no version
        {"[TervoxaComponente]\nClase=cPDF\nProgID=oPDF\\cPDF\n" + clsid + "Version=1\n", false},
        {"[TervoxaComponente]\nClase=cPDF\nProgID=oPDF.cPDF\nCLSID={4B219CFC-EAEE-443C-89E8-D6905DC11E1}\nVersion=1\n",
         false},
        {"[TervoxaComponente]\nClase=cPDF\nClase=cPDF\nProgID=oPDF.cPDF\n" + clsid + "Version=1\n", false},
        {"[TervoxaComponente]\nClase=cPDF\nlinea suelta\nProgID=oPDF.cPDF\n" + clsid + "Version=1\n", false},
        {"", false},
        {"[TervoxaComponente]\n" + std::string(70 * 1024, ';'), false},  // too large
    };
    int i = 0;
    for (const auto& [texto, valido] : casos) {
        const auto ruta = carpeta / ("d" + std::to_string(i++));
        Escribe(ruta, texto);
        // The message is cut to 120 characters because the last text is over 70 KB long.
        EXPECT_EQ(LeeDescriptor(ruta).has_value(), valido) << texto.substr(0, 120);
    }
    // A missing file and a folder in place of a file both give an empty result, not an exception.
    EXPECT_FALSE(LeeDescriptor(carpeta / "no-existe").has_value());
    EXPECT_FALSE(LeeDescriptor(carpeta).has_value());
}

// Exit codes expected from the command: 0 for success, 1 for wrong arguments, 3 for a file that is
// missing or is no component, 5 when the registry refuses the write.
TEST_F(Componente, MandatoRegsvr) {
    std::ostringstream salida;
    // Silent: nothing said, everything recorded.
    EXPECT_EQ(EjecutaRegsvr({dll_.string(), "/s"}, registro_, salida), 0);
    EXPECT_EQ(salida.str(), "");
    EXPECT_NO_THROW(Crea());

    // A fresh registry, so that the value found below can only come from this second call. It also
    // shows that the switch is accepted in capitals and before the path, and that key names ignore
    // case.
    RegistroClasesEnMemoria otro;
    EXPECT_EQ(EjecutaRegsvr({"/S", dll_.string()}, otro, salida), 0);
    EXPECT_EQ(otro.Lee("OPDF.CPDF\\clsid", ""), kClsid);

    EXPECT_EQ(EjecutaRegsvr({dll_.string()}, otro, salida), 0);
    EXPECT_THAT(salida.str(), ::testing::HasSubstr("oPDF.cPDF"));

    RegistroClasesEnMemoria vacio;
    // Emptied because the call without /s has just written its message; the check further down
    // needs to see that silent failures add nothing.
    salida.str("");
    EXPECT_EQ(EjecutaRegsvr({(carpeta_ / "no-existe.dll").string(), "/s"}, vacio, salida), 3);
    Escribe(carpeta_ / "basura.dll", "no soy un componente");
    EXPECT_EQ(EjecutaRegsvr({(carpeta_ / "basura.dll").string(), "/s"}, vacio, salida), 3);
    EXPECT_EQ(salida.str(), "");
    EXPECT_EQ(EjecutaRegsvr({}, vacio, salida), 1);
    EXPECT_EQ(EjecutaRegsvr({dll_.string(), "otro"}, vacio, salida), 1);
    // None of the four failed calls may leave a partial registration behind.
    EXPECT_EQ(vacio.Lee("oPDF.cPDF\\CLSID", ""), std::nullopt);

    // A registry that refuses the write.
    struct RegistroDeSoloLectura : RegistroClasesEnMemoria {
        void Escribe(std::string_view, std::string_view, std::string_view) override {
            throw ErrorDeEjecucion(5, "Acceso denegado");
        }
    } soloLectura;
    EXPECT_EQ(EjecutaRegsvr({dll_.string(), "/s"}, soloLectura, salida), 5);
}

}  // namespace
}  // namespace tervoxa::pdf
