/*
 * Exercises the file layer that takes Windows paths and works on a Linux folder tree. Tests using
 * the Archivos fixture point the process-wide routes at a temporary root, act through names such
 * as C:\Programa, and check the result under raiz_ with std::filesystem or by reading the raw
 * bytes. Failures are compared by number: 53 for a missing file, 76 for a missing folder, 75 for a
 * target that is there but refused, 61 for a full disk. The remaining tests cover bounded document
 * reading, the root taken from the environment, and private temporary folders and files.
 */
#include "platform/files/files.hpp"
#include "platform/files/temporales.hpp"
#include "runtime/error.hpp"

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <chrono>
#include <csignal>
#include <fstream>
#include <functional>
#include <iterator>

#include "support/archivos.hpp"
#include "support/errores.hpp"

namespace fs = std::filesystem;
using namespace tervoxa::archivos;

namespace {

using tervoxa::soporte::Lee;
using tervoxa::soporte::NumeroDeError;

// A temporary drive root with C:\Programa\Personales\Mis Documentos in it.
class Archivos : public ::testing::Test {
protected:
    // The mixed-case folders made here are what the differently spelled paths in the tests must
    // resolve to.
    void SetUp() override {
        fs::create_directories(raiz_ / "c" / "Programa" / "Personales" / "Mis Documentos");
        EstableceRutas(Rutas(raiz_));
    }
    void TearDown() override { EstableceRutas(anteriores_); }
    const tervoxa::soporte::CarpetaTemporal carpeta_{"tervoxa-files"};
    // Must stay declared after carpeta_, since members are initialized in declaration order and
    // this one reads it.
    const fs::path raiz_ = carpeta_.Ruta();
    // Taken when the fixture is constructed, before SetUp replaces the routes, so TearDown can put
    // the earlier ones back.
    const Rutas anteriores_ = RutasActuales();
};

}  // namespace

TEST_F(Archivos, MapeaRutasDeWindowsSinDistinguirMayusculas) {
    const fs::path docs = raiz_ / "c" / "Programa" / "Personales" / "Mis Documentos";
    // Parts that exist take their spelling on disk, while parts that don't, such as RespaldosTQS,
    // keep the caller's. Dots are resolved on the text alone: "x/.." cancels out although there is
    // no folder x. The drive letter becomes a lower-case folder, and a share goes under "unc".
    struct { std::string ruta; fs::path esperado; } casos[] = {
        {"C:\\Programa\\Personales\\Mis Documentos", docs},
        {"c:\\PROGRAMA\\personales\\mis documentos\\", docs},
        {"C:/programa/Personales/./x/../MIS DOCUMENTOS", docs},
        {"C:\\RespaldosTQS", raiz_ / "c" / "RespaldosTQS"},
        {"C:\\..\\..\\etc", raiz_ / "c" / "etc"},  // ".." never leaves the drive
        {"D:\\datos\\a.txt", raiz_ / "d" / "datos" / "a.txt"},
        {"\\\\servidor\\recurso\\a", raiz_ / "unc" / "servidor" / "recurso" / "a"},
        // A Linux absolute path (the program folder) with Windows names appended.
        {(raiz_ / "c" / "programa").string() + "\\PERSONALES\\Mis documentos\\Nuevo.docx", docs / "Nuevo.docx"},
    };
    for (auto& c : casos) EXPECT_EQ(Mapea(c.ruta), c.esperado) << c.ruta;
    // Nothing has created this folder: mapping a path doesn't need it to exist.
    EXPECT_EQ(Mapea(Rutas::CarpetaSistema()), raiz_ / "c" / "WINDOWS" / "system32");
    EXPECT_EQ(Rutas::CarpetaWindows()[0], 'C');

    // Names with accents are matched without regard to case too.
    fs::create_directories(docs / "Mis imágenes");
    // Needs case folding beyond ASCII, as Á has to match á.
    EXPECT_EQ(Mapea("C:\\Programa\\Personales\\Mis Documentos\\MIS IMÁGENES"), docs / "Mis imágenes");
    EXPECT_TRUE(ExisteCarpeta("c:\\programa\\personales\\mis documentos\\mis imágenes"));
    EXPECT_FALSE(ExisteArchivo("c:\\programa\\personales\\mis documentos\\mis imágenes"));
}

TEST_F(Archivos, CarpetasSeCreanYSeBorran) {
    // Creates the missing parents too, three levels in one call.
    CreaCarpeta("C:\\RespaldosTQS\\a\\b");
    EXPECT_TRUE(fs::is_directory(raiz_ / "c" / "RespaldosTQS" / "a" / "b"));
    CreaCarpeta("c:\\respaldostqs\\A");  // exists already under another case: nothing new
    // The count would be 2 if "A" had been made beside "a".
    EXPECT_EQ(std::distance(fs::directory_iterator(raiz_ / "c" / "RespaldosTQS"), {}), 1);
    EscribeTexto("C:\\RespaldosTQS\\a\\b\\x.txt", "x");
    // A read-only file inside must not stop the removal of the whole tree.
    FijaSoloLectura("C:\\RespaldosTQS\\a\\b\\x.txt", true);
    BorraCarpeta("c:\\RESPALDOSTQS");
    EXPECT_FALSE(Existe("C:\\RespaldosTQS"));

    EXPECT_EQ(NumeroDeError([] { BorraCarpeta("C:\\RespaldosTQS"); }), 76);
    // The folder is there and only the file is missing, hence 53; on the next line the folder
    // itself is missing, hence 76.
    EXPECT_EQ(NumeroDeError([] { BorraArchivo("C:\\Programa\\falta.txt"); }), 53);
    EXPECT_EQ(NumeroDeError([] { BorraArchivo("C:\\NoHay\\falta.txt"); }), 76);
    EscribeTexto("C:\\Programa\\archivo", "");
    // A plain file stands where a parent folder is needed.
    EXPECT_EQ(NumeroDeError([] { CreaCarpeta("C:\\Programa\\archivo\\sub"); }), 75);
}

TEST_F(Archivos, SoloLecturaYComodines) {
    const std::string docs = "C:\\Programa\\Personales\\Mis Documentos";
    for (const char* n : {"a.rtf", "B.RTF", "c.jpg", "sinpunto"}) EscribeTexto(docs + "\\" + n, n);
    // A folder whose name fits *.rtf, to prove that the file listings and deletions below pass it
    // over.
    CreaCarpeta(docs + "\\sub.rtf");
    // Ordered by byte value, so 'B' (0x42) comes before 'a' (0x61); ListaEntradas orders without
    // regard to case instead.
    EXPECT_EQ(ListaArchivos(docs, "*.rtf"), (std::vector<std::string>{"B.RTF", "a.rtf"}));
    // As in Windows, *.* also takes names without a dot, so "sinpunto" is the fourth.
    EXPECT_EQ(ListaArchivos(docs, "*.*").size(), 4u);
    EXPECT_EQ(ListaArchivos(docs, "?.jpg"), (std::vector<std::string>{"c.jpg"}));
    EXPECT_EQ(ListaCarpetas(docs), (std::vector<std::string>{"sub.rtf"}));

    FijaSoloLectura(docs + "\\a.rtf", true);
    EXPECT_TRUE(EsSoloLectura(docs + "\\A.RTF"));
    // With false, a read-only file makes the single delete fail, whereas the wildcard delete below
    // skips it and counts only B.RTF.
    EXPECT_EQ(NumeroDeError([&] { BorraArchivo(docs + "\\a.rtf", false); }), 75);
    EXPECT_EQ(BorraArchivos(docs, "*.rtf", false), 1);  // the read-only one stays
    EXPECT_TRUE(ExisteArchivo(docs + "\\a.rtf"));
    // Without the false argument read-only files go too: a.rtf, c.jpg and sinpunto.
    EXPECT_EQ(BorraArchivos(docs, "*.*"), 3);
    EXPECT_TRUE(ListaArchivos(docs).empty());
    EXPECT_TRUE(ExisteCarpeta(docs + "\\sub.rtf"));
    EXPECT_EQ(NumeroDeError([] { ListaArchivos("C:\\NoHay"); }), 76);
}

// The listing of the old programs: files and folders by name without
// regard to case, each with its attributes; the archive attribute on every
// file until it is cleared, and back once the file is written again.
TEST_F(Archivos, EntradasEnOrdenDeNombreConSusAtributos) {
    const std::string docs = "C:\\Programa\\Personales\\Mis Documentos";
    for (const char* n : {"b.txt", "A.txt", "c.ppt", "Ñu.txt"}) EscribeTexto(docs + "\\" + n, n);
    CreaCarpeta(docs + "\\a carpeta");
    CreaCarpeta(docs + "\\Z");
    FijaSoloLectura(docs + "\\c.ppt", true);
    struct Esperada {
        const char* nombre;
        long atributos;
    };
    // Folders and files are mixed in one order. "a carpeta" precedes "A.txt" because, with case
    // ignored, the space sorts before the dot; Ñ comes after Z.
    const Esperada todas[] = {{"a carpeta", kAtributoCarpeta}, {"A.txt", kAtributoArchivo},
                              {"b.txt", kAtributoArchivo},     {"c.ppt", kAtributoArchivo | kAtributoSoloLectura},
                              {"Z", kAtributoCarpeta},         {"Ñu.txt", kAtributoArchivo}};
    const auto entradas = ListaEntradas(docs, "*.*");
    ASSERT_EQ(entradas.size(), std::size(todas));
    for (std::size_t i = 0; i < entradas.size(); ++i) {
        EXPECT_EQ(entradas[i].nombre, todas[i].nombre) << i;
        EXPECT_EQ(entradas[i].atributos, todas[i].atributos) << todas[i].nombre;
    }
    // The pattern ignores case as well: A.txt, b.txt and Ñu.txt.
    EXPECT_EQ(ListaEntradas(docs, "*.TXT").size(), 3u);

    // Cleared under any spelling of the name, set again by a later write.
    FijaArchivado(docs + "\\B.TXT", false);
    EXPECT_EQ(Atributos(docs + "\\b.txt"), 0);
    EXPECT_EQ(ListaEntradas(docs, "b.txt").at(0).atributos, 0);
    EXPECT_EQ(Atributos(docs + "\\A.txt"), kAtributoArchivo);
    const fs::path b = Mapea(docs + "\\b.txt");
    // Moving the modification time stands for a later write: the attribute comes back although no
    // byte has changed. Setting it two seconds ahead avoids depending on how finely the clock or
    // the file system counts.
    fs::last_write_time(b, fs::last_write_time(b) + std::chrono::seconds(2));
    EXPECT_EQ(Atributos(docs + "\\b.txt"), kAtributoArchivo);
    FijaArchivado(docs + "\\b.txt", false);
    // Setting the attribute explicitly brings it back without a new file time.
    FijaArchivado(docs + "\\b.txt", true);
    EXPECT_EQ(Atributos(docs + "\\b.txt"), kAtributoArchivo);

    EXPECT_EQ(NumeroDeError([&] { Atributos(docs + "\\no.txt"); }), 53);
    // Z exists but is a folder, and the archive mark is kept for files only, so it counts as file
    // not found.
    EXPECT_EQ(NumeroDeError([&] { FijaArchivado(docs + "\\Z", false); }), 53);
    EXPECT_EQ(NumeroDeError([] { ListaEntradas("C:\\NoHay"); }), 76);
}

TEST_F(Archivos, TextoEnWindows1252ConCRLF) {
    const std::string log = "C:\\Programa\\Bitacora de hojalen.TXT";
    AgregaLinea(log, "2013-11-06 10:15:33; 10100; Inicio de la aplicación; FrmInicio");
    AgregaLinea(log, "Cerró €");
    // Text is UTF-8 in memory and one byte per character on disk: ó becomes F3 and € becomes 80.
    // Each line gets its own CRLF, and the first call creates the file.
    EXPECT_EQ(Lee(raiz_ / "c" / "Programa" / "Bitacora de hojalen.TXT"),
              "2013-11-06 10:15:33; 10100; Inicio de la aplicaci\xF3n; FrmInicio\r\nCerr\xF3 \x80\r\n");
    EXPECT_EQ(LeeLineas("c:\\programa\\BITACORA DE HOJALEN.txt"),
              (std::vector<std::string>{"2013-11-06 10:15:33; 10100; Inicio de la aplicación; FrmInicio", "Cerró €"}));

    // Replaces the earlier content rather than adding to it, and the empty middle line must
    // survive the round trip.
    EscribeLineas(log, {"uno", "", "tres"});
    EXPECT_EQ(Lee(raiz_ / "c" / "Programa" / "Bitacora de hojalen.TXT"), "uno\r\n\r\ntres\r\n");
    EXPECT_EQ(LeeLineas(log), (std::vector<std::string>{"uno", "", "tres"}));
    EscribeLineas(log, {});
    EXPECT_TRUE(LeeLineas(log).empty());

    // Lines ended by LF or CR alone, and a last line without an end.
    EscribeTexto(log, "a\nb\rc\r\nd");
    // CRLF counts as one line end, not two, or an empty line would appear between "c" and "d".
    // LeeTexto, in contrast, returns the line ends untouched.
    EXPECT_EQ(LeeLineas(log), (std::vector<std::string>{"a", "b", "c", "d"}));
    EXPECT_EQ(LeeTexto(log), "a\nb\rc\r\nd");

    EXPECT_EQ(NumeroDeError([] { LeeLineas("C:\\Programa\\falta.txt"); }), 53);
    EXPECT_EQ(NumeroDeError([] { LeeLineas("C:\\NoHay\\falta.txt"); }), 76);
    // Appending creates a missing file but not a missing folder.
    EXPECT_EQ(NumeroDeError([] { AgregaLinea("C:\\NoHay\\x.txt", "x"); }), 76);
    EXPECT_EQ(NumeroDeError([] { AgregaLinea("C:\\Programa", "x"); }), 75);
}

TEST_F(Archivos, BytesSinCambios) {
    std::vector<unsigned char> datos;
    for (int i = 0; i < 256; ++i) datos.push_back(static_cast<unsigned char>(i));
    // After all 256 byte values, a CRLF, a zero and a lone LF would expose any line-end conversion
    // or stop at a null.
    datos.insert(datos.end(), {'\r', '\n', 0, '\n'});
    EscribeBytes("C:\\WINDOWS\\..\\Programa\\oPdf.dll", datos);
    EXPECT_EQ(LeeBytes("c:\\programa\\OPDF.DLL"), datos);
    // Writing no bytes must empty the existing file, not leave its old content.
    EscribeBytes("C:\\Programa\\oPdf.dll", {});
    EXPECT_TRUE(LeeBytes("C:\\Programa\\oPdf.dll").empty());
    EXPECT_EQ(NumeroDeError([] { LeeBytes("C:\\Programa\\Personales"); }), 75);
}

// Whatever the umask lets through, what the programs write is the user's
// alone; a file an earlier version left open to others is narrowed.
TEST_F(Archivos, ArchivosYCarpetasPrivados) {
    // With a mask of 0 nothing is filtered, so the modes checked below come from the code under
    // test and not from the user's umask.
    const tervoxa::soporte::MascaraTemporal mascara(0);
    const auto c = raiz_ / "c" / "Programa";
    std::ofstream(c / "viejo.txt") << "x";
    // Starts readable by others, so the overwrite below has to tighten the mode of an existing
    // file, not just create new ones privately.
    fs::permissions(c / "viejo.txt", fs::perms(0644));
    const std::vector<unsigned char> uno{'1'};
    const std::pair<std::function<void()>, fs::path> casos[] = {
        {[] { AgregaLinea("C:\\Programa\\log.txt", "linea"); }, c / "log.txt"},
        {[] { EscribeTexto("C:\\Programa\\viejo.txt", "y"); }, c / "viejo.txt"},
        {[&] { EscribeBytes("C:\\Programa\\b.bin", uno); }, c / "b.bin"},
        {[&] { ReemplazaArchivo("C:\\Programa\\r.bin", uno); }, c / "r.bin"},
        {[&] { ReemplazaArchivoLocal(c / "l.bin", uno); }, c / "l.bin"},
    };
    for (const auto& [escribe, ruta] : casos) {
        escribe();
        EXPECT_EQ(tervoxa::soporte::Permisos(ruta), 0600) << ruta;
    }
    CreaCarpeta("C:\\Programa\\Nueva\\Sub");
    // The parent made along the way must be private too, not only the last folder.
    for (const char* n : {"Nueva", "Nueva/Sub"}) EXPECT_EQ(tervoxa::soporte::Permisos(c / n), 0700) << n;
}

// A write the disk has no room for is failure 61 (here a file-size limit
// stands for the full disk); a replaced file is then left as it was, with no
// partial file beside it.
TEST_F(Archivos, DiscoLlenoEs61YNoDejaArchivoAMedias) {
    const auto c = raiz_ / "c" / "Programa";
    std::ofstream(c / "respaldo.txt") << "anterior";
    // Twice the 4096-byte limit set below, so the write cannot complete.
    const std::vector<unsigned char> grande(8192, 'x');
    struct rlimit antes {};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &antes), 0);
    // Going over the limit raises SIGXFSZ, which ends the process by default; when it is ignored,
    // the write returns an error instead.
    const auto senal = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit limite = antes;
    // Only the soft limit is lowered, so it can be raised again without privileges.
    limite.rlim_cur = 4096;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limite), 0);
    // The results are kept and checked only after the limit is restored, because the test's own
    // output may go to a file that the limit would also cut.
    const long reemplazo = NumeroDeError([&] { ReemplazaArchivo("C:\\Programa\\respaldo.txt", grande); });
    const long agregado = NumeroDeError([&] { EscribeBytes("C:\\Programa\\nuevo.bin", grande); });
    ::setrlimit(RLIMIT_FSIZE, &antes);
    std::signal(SIGXFSZ, senal);
    EXPECT_EQ(reemplazo, tervoxa::err::DiscoLleno);
    EXPECT_EQ(agregado, tervoxa::err::DiscoLleno);
    EXPECT_EQ(Lee(c / "respaldo.txt"), "anterior");
    for (const auto& e : fs::directory_iterator(c))
        EXPECT_EQ(e.path().filename().string().find(".tmp"), std::string::npos) << e.path();
}

// A document named from outside: only a regular file, up to a size, and
// anything else refused at once.
TEST(LeeDocumento, SoloUnArchivoComunDeTamanoAcotado) {
    const tervoxa::soporte::CarpetaTemporal dir("tervoxa-documento");
    const auto libro = dir.Escribe("libro.xlsx", std::string(1000, 'x'));
    // The limit is inclusive: 1000 bytes pass with 1000 and fail with 999.
    EXPECT_EQ(LeeDocumento(libro, 1000), std::string(1000, 'x'));
    fs::create_symlink(libro, dir / "enlace.xlsx");
    // A link to a regular file is accepted, and the size that counts is the target's.
    EXPECT_EQ(LeeDocumento(dir / "enlace.xlsx", 1000).size(), 1000u);
    EXPECT_EQ(NumeroDeError([&] { LeeDocumento(libro, 999); }), 75);
    EXPECT_EQ(NumeroDeError([&] { LeeDocumento(dir / "nada.xlsx", 1000); }), 53);
    for (const auto& p : tervoxa::soporte::EntradasNoComunes(dir.Ruta())) {
        std::string desc;
        EXPECT_EQ(NumeroDeError([&] { LeeDocumento(p, kMaxDocumento); }, &desc), 75) << p;
        // Excess size also gives 75, so the text is what proves that the kind of entry was the
        // reason.
        EXPECT_NE(desc.find("No es un archivo común"), std::string::npos) << desc;
    }
}

TEST(Rutas, RaizDelEntorno) {
    ::setenv("TERVOXA_DRIVE_DIR", "/tmp/unidades", 1);
    // This variable is used as the root unchanged; without it, the root is a subfolder of
    // XDG_DATA_HOME. The environment is read again on each call.
    EXPECT_EQ(Rutas::DelEntorno().Raiz(), fs::path("/tmp/unidades"));
    ::unsetenv("TERVOXA_DRIVE_DIR");
    ::setenv("XDG_DATA_HOME", "/tmp/datos", 1);
    EXPECT_EQ(Rutas::DelEntorno().Raiz(), fs::path("/tmp/datos/tervoxa-nalvora/drives"));
}

// A private temporary folder: 0700 under $TMPDIR with a fresh name each
// time, files in it new and the user's alone, gone with the object.
TEST(CarpetaPrivada, PrivadaExclusivaYSeBorra) {
    // Declared outside the block so that the path outlives the object that owns the folder.
    fs::path ruta;
    {
        CarpetaPrivada a("tervoxa-prueba");
        // Same prefix while the first is still alive, so the name needs a part of its own.
        CarpetaPrivada b("tervoxa-prueba");
        ruta = a.Ruta();
        EXPECT_NE(a.Ruta(), b.Ruta());
        EXPECT_EQ(a.Ruta().parent_path(), fs::temp_directory_path());
        EXPECT_EQ(fs::status(a.Ruta()).permissions() & fs::perms::all, fs::perms::owner_all);
        const fs::path f1 = a.NuevoArchivo(".xlsx");
        const fs::path f2 = a.NuevoArchivo(".xlsx");
        EXPECT_NE(f1, f2);
        EXPECT_EQ(f1.parent_path(), a.Ruta());
        EXPECT_EQ(f1.extension(), ".xlsx");
        // The file already exists, empty, when its name is returned, so the name is taken from the
        // start.
        EXPECT_EQ(fs::file_size(f1), 0u);
        EXPECT_EQ(fs::status(f1).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
    }
    // The folder goes although two files are still in it.
    EXPECT_FALSE(fs::exists(ruta));
    // The process's own folder is one private folder for the whole run.
    EXPECT_EQ(CarpetaDelProceso(), CarpetaDelProceso());
    EXPECT_EQ(fs::status(CarpetaDelProceso()).permissions() & fs::perms::all, fs::perms::owner_all);
}

// Whatever is already at the name, a link above all, is refused and left
// as it was; the link's target is never written.
TEST(CarpetaPrivada, UnArchivoExclusivoNoSigueNiReemplazaLoQueYaEsta) {
    const tervoxa::soporte::CarpetaTemporal dir("tervoxa-exclusivo");
    const fs::path victima = dir / "victima.txt";
    std::ofstream(victima) << "intacto";
    struct Caso {
        const char* nombre;
        std::function<void(const fs::path&)> planta;
    };
    // The broken link matters because a plain create would follow it and make the target; an
    // exclusive one fails on the link itself.
    const Caso casos[] = {
        {"enlace", [&](const fs::path& p) { fs::create_symlink(victima, p); }},
        {"enlace-roto", [&](const fs::path& p) { fs::create_symlink(dir / "no-existe", p); }},
        {"archivo", [&](const fs::path& p) { std::ofstream(p) << "ajeno"; }},
    };
    for (const Caso& c : casos) {
        const fs::path p = dir / c.nombre;
        c.planta(p);
        EXPECT_EQ(NumeroDeError([&] { CreaArchivoExclusivo(p); }), 75) << c.nombre;
    }
    EXPECT_EQ(Lee(victima), "intacto");
    EXPECT_FALSE(fs::exists(dir / "no-existe"));
    // The refused call must not have truncated the file either.
    EXPECT_EQ(Lee(dir / "archivo"), "ajeno");
}
