/*
 * Checks that class registrations survive in the registry store kept on disk and can be used by a
 * later program run. ClasesDelRegistro is an adapter over a Registro opened on a scratch folder;
 * the tests write through one store, open another on the same folder, and read or create the
 * object from there. The last test does the same through the real command in its own process. The
 * store and the component file both have to remain in place, since creating the object needs the
 * two.
 */
#include "platform/pdf/registro_clases.hpp"

#include "platform/pdf/ayudas.hpp"
#include "platform/resources/resources.hpp"
#include "runtime/error.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <sstream>

#include "support/archivos.hpp"
#include "support/errores.hpp"

namespace tervoxa::pdf {
namespace {

namespace fs = std::filesystem;
using registro::Registro;

// Has to match the CLSID inside the embedded component, because the key paths read below are built
// from it.
constexpr const char* kClsid = "{4B219CFC-EAEE-443C-89E8-D6905DC11E12}";

using soporte::NumeroDeError;

using soporte::Lee;

// The component file written from resource CUSTOM 107 into a folder whose
// name has letters beyond ASCII, as a program folder may.
fs::path EscribeComponente(const fs::path& carpeta) {
    // Creating the object later proves that the accented path came through the registry unchanged.
    const auto dll = carpeta / "Sistema Año" / "oPdf.dll";
    fs::create_directories(dll.parent_path());
    const auto bytes = recursos::Busca("CUSTOM", 107);
    EXPECT_TRUE(bytes.has_value());
    std::ofstream(dll, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes->data()), static_cast<std::streamsize>(bytes->size()));
    return dll;
}

TEST(ClasesDelRegistro, LoRegistradoSeCreaDesdeOtroProceso) {
    const auto carpeta = prueba::CarpetaDePrueba("almacen-registro");
    const auto hives = carpeta / "registro";
    const auto dll = EscribeComponente(carpeta);
    {
        // This store lives only in the inner scope, so what the second one reads must have reached
        // the folder by then.
        Registro almacen(hives, [](std::string_view) {});
        ClasesDelRegistro clases(almacen);
        EXPECT_EQ(NumeroDeError([&] { CreaObjeto(kProgIdPdf, clases); }), err::NoPuedeCrearObjeto);
        std::ostringstream salida;
        ASSERT_EQ(EjecutaRegsvr({dll.string(), "/s"}, clases, salida), 0);
        EXPECT_EQ(clases.Lee(std::string("CLSID\\") + kClsid + "\\InprocServer32", ""),
                  fs::absolute(dll).lexically_normal().string());
    }
    // A store opened afresh on the same folder, as the program does later.
    Registro almacen(hives, [](std::string_view) {});
    ClasesDelRegistro clases(almacen);
    EXPECT_EQ(clases.Lee("oPDF.cPDF\\CLSID", ""), kClsid);
    // A missing value under an existing key and a missing key both read as empty, not as an error.
    EXPECT_EQ(clases.Lee("oPDF.cPDF\\CLSID", "NoHay"), std::nullopt);
    EXPECT_EQ(clases.Lee("NoHay.Clase\\CLSID", ""), std::nullopt);
    EXPECT_NE(CreaObjeto(kProgIdPdf, clases, [](const std::string&) {}), nullptr);
}

TEST(ClasesDelRegistro, SoloValoresDeTexto) {
    const auto carpeta = prueba::CarpetaDePrueba("almacen-tipos");
    Registro almacen(carpeta, [](std::string_view) {});
    registro::HKEY h = 0;
    // Goes beneath the adapter to plant a value that is not text, which ClasesDelRegistro itself
    // is not used to write here.
    ASSERT_EQ(almacen.RegCreateKey(registro::HKEY_CLASSES_ROOT, "Prueba.Clase\\CLSID", &h), 0);
    const std::uint32_t numero = 7;
    almacen.RegSetValueEx(h, "", 0, registro::REG_DWORD, reinterpret_cast<const std::uint8_t*>(&numero), 4);
    // Closed by hand so that the count of open keys at the end measures only what the adapter left
    // open.
    almacen.RegCloseKey(h);
    ClasesDelRegistro clases(almacen);
    EXPECT_EQ(clases.Lee("Prueba.Clase\\CLSID", ""), std::nullopt);
    // Writing text over the number replaces its type too, and the value becomes readable.
    clases.Escribe("Prueba.Clase\\CLSID", "", "{texto}");
    EXPECT_EQ(clases.Lee("prueba.clase\\clsid", ""), "{texto}");
    // Lee and Escribe must close each key they open, also when the value found has the wrong type.
    EXPECT_EQ(almacen.ClavesAbiertas(), 0u);
}

TEST(ClasesDelRegistro, EscribeEnClasesDeLaMaquinaYSeLeeDesdeOtroAlmacen) {
    const auto carpeta = prueba::CarpetaDePrueba("clases-maquina");
    {
        registro::Registro r(carpeta);
        ClasesDelRegistro clases(r);
        EXPECT_FALSE(clases.Lee("oPDF.cPDF\\CLSID", ""));
        clases.Escribe("oPDF.cPDF\\CLSID", "", kClsid);
        clases.Escribe("CLSID\\" + std::string(kClsid) + "\\InprocServer32", "", "/ruta/Ñandú/oPdf.dll");
        EXPECT_EQ(clases.Lee("OPDF.CPDF\\clsid", ""), kClsid);
        // Saved explicitly and checked, so that the second store has something on disk to load.
        ASSERT_TRUE(r.Guardar());
    }
    registro::Registro otro(carpeta);
    ClasesDelRegistro clases(otro);
    EXPECT_EQ(clases.Lee("CLSID\\" + std::string(kClsid) + "\\InprocServer32", ""), "/ruta/Ñandú/oPdf.dll");
    EXPECT_FALSE(clases.Lee("oPDF.cPDF\\CLSID", "otro"));
    // Looks into the file of the machine hive itself: classes have to be stored under
    // Software\Classes there, not in a separate root.
    EXPECT_NE(Lee(otro.ArchivoDeRaiz(registro::HKEY_LOCAL_MACHINE)).find("Software\\Classes\\oPDF.cPDF"),
              std::string::npos);
}

// The command itself, on a registry folder of its own.
TEST(MandatoRegsvr, RegistraEnElAlmacenDelProceso) {
    const auto carpeta = prueba::CarpetaDePrueba("mandato-regsvr");
    const auto hives = carpeta / "registro";
    const auto dll = EscribeComponente(carpeta);
    // The command must already be built at this place in the build tree.
    const fs::path mandato = fs::path(TERVOXA_BUILD_DIR) / "apps" / "tervoxa-regsvr" / "tervoxa-regsvr";
    // Placed in front of the command, this sets the variable for that one process, so the
    // registration goes to the scratch folder and not to the user's own store.
    const std::string entorno = "TERVOXA_REGISTRY_DIR=" + prueba::Entrecomillado(hives) + " ";
    // Ejecuta throws on a non-zero exit code, so this checks success as well as silence.
    EXPECT_EQ(prueba::Ejecuta(entorno + prueba::Entrecomillado(mandato) + " " + prueba::Entrecomillado(dll) + " /s"),
              "");
    // Called directly because a failure is expected here and Ejecuta would turn it into an
    // exception.
    EXPECT_NE(std::system((entorno + prueba::Entrecomillado(mandato) + " /s " +
                           prueba::Entrecomillado(carpeta / "no-existe.dll"))
                              .c_str()),
              0);

    // Opened only after the command has ended, so it sees what the other process stored.
    Registro almacen(hives, [](std::string_view) {});
    ClasesDelRegistro clases(almacen);
    EXPECT_NE(CreaObjeto(kProgIdPdf, clases, [](const std::string&) {}), nullptr);
}

}  // namespace
}  // namespace tervoxa::pdf
