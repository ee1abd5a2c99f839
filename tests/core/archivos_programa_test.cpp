// Resources written to files, the working folders and the two clean-ups, on
// a fixture tree in a temporary program folder.
#include <gtest/gtest.h>

#include "core/archivos_programa.hpp"
#include "entorno_core.hpp"

namespace tervoxa::prueba {
namespace {

// Places the documents folder inside the temporary program folder, so the clean-ups work on files
// the test made. The context holds it as a Windows path for the code under test, while Docs()
// names the same folder for the checks on disk.
class ArchivosTest : public EntornoCore {
protected:
    ArchivosTest() { ctx->gsMisDocumentos = AppPath(*ctx) + "\\Personales\\Mis Documentos"; }
    fs::path Docs() const { return programa / "Personales" / "Mis Documentos"; }
};

// Each program's rule: the spreadsheet by identifier, the word processor by
// the item's selector from item 100 on, the presentations by scenario name
// (exactly as written).
TEST(EscenarioDe, ByEachProgramsRule) {
    // An empty escenario means that the rule finds none. The host is kept as a function and called
    // for each case.
    struct Caso {
        Host (*host)();
        std::int16_t id;
        std::int16_t recurso;
        const char* archivo;
        std::optional<int> escenario;
    };
    // The spreadsheet adds 1000 to the identifier and ignores the selector: 100 with selector 3
    // gives 1100. The word processor does the same up to 99, then adds 1100 to the selector, so
    // 107 with selector 3 gives 1103. The presentations go by the name alone: identifier 6 gives
    // 1008.
    const Caso casos[] = {
        {HostHojalen, 14, 0, "EC07Q14", 1014},   {HostHojalen, 100, 3, "", 1100},
        {HostTextalen, 99, 5, "", 1099},         {HostTextalen, 100, 1, "", 1101},
        {HostTextalen, 107, 3, "", 1103},        {HostDiapolen, 1, 0, "Análisis", 1001},
        {HostDiapolen, 6, 0, "Estructura KVB", 1008}, {HostDiapolen, 1, 0, "análisis", std::nullopt},
        {HostDiapolen, 3, 0, "", std::nullopt},
    };
    for (const auto& c : casos)
        EXPECT_EQ(EscenarioDe(c.host().escenarios, c.id, c.recurso, c.archivo), c.escenario)
            << c.host().sEjecutable << " " << c.id;
}

TEST(EligeRecurso, NumberRanges) {
    struct Caso {
        int numero;
        const char* tipo;  // nullptr: no resource
        int id;
    };
    // The cases sit on both sides of each limit. 1 to 100 are scenarios stored 1000 higher, 101 to
    // 300 and 301 to 400 keep their number under another type, 401 to 1000 choose nothing, and
    // from 1001 on the number is already the scenario's identifier. Zero and negative numbers
    // choose nothing.
    const Caso casos[] = {
        {0, nullptr, 0},          {1, "ESCENARIOS", 1001},  {5, "ESCENARIOS", 1005},
        {100, "ESCENARIOS", 1100}, {101, "CUSTOM", 101},     {150, "CUSTOM", 150},
        {300, "CUSTOM", 300},     {301, "AUXILIARES", 301}, {400, "AUXILIARES", 400},
        {401, nullptr, 0},        {1000, nullptr, 0},       {1001, "ESCENARIOS", 1001},
        {1005, "ESCENARIOS", 1005}, {32767, "ESCENARIOS", 32767}, {-5, nullptr, 0},
    };
    for (const auto& c : casos) {
        const auto r = EligeRecurso(c.numero);
        if (c.tipo == nullptr) {
            EXPECT_FALSE(r) << c.numero;
        } else {
            // ASSERT and not EXPECT, because the next lines read through r, which must not be
            // empty.
            ASSERT_TRUE(r) << c.numero;
            EXPECT_EQ(r->tipo, c.tipo) << c.numero;
            EXPECT_EQ(r->id, c.id) << c.numero;
        }
    }
}

TEST_F(ArchivosTest, GeneraRecursosWritesTheChosenResource) {
    const std::string app = AppPath(*ctx);
    // 5 and 1005 are two ways to ask for the same scenario, so a.xls and b.xls must have equal
    // contents.
    GeneraRecursos(*ctx, 5, app + "\\a.xls");
    GeneraRecursos(*ctx, 1005, app + "\\b.xls");
    GeneraRecursos(*ctx, 301, app + "\\c.xls");
    EXPECT_EQ(LeeBytes(programa / "a.xls"), "escenario 1005");
    EXPECT_EQ(LeeBytes(programa / "b.xls"), "escenario 1005");
    EXPECT_EQ(LeeBytes(programa / "c.xls"), "auxiliar 301");
    // The name of the running procedure stays in the context; the event recorded for a missing
    // resource carries it too.
    EXPECT_EQ(ctx->gsProcedimiento, "GeneraRecursos");
    EXPECT_TRUE(Eventos().empty());
    // No temporary file is left beside them.
    int archivos = 0;
    for (const auto& e : fs::directory_iterator(programa)) archivos += e.is_regular_file() ? 1 : 0;
    EXPECT_EQ(archivos, 3);
}

TEST_F(ArchivosTest, GeneraRecursosLeavesAnExistingFileAsItIs) {
    // The file stands for work already begun: writing the scenario over it would lose the
    // candidate's answers.
    Escribe(programa / "a.xls", "del candidato");
    GeneraRecursos(*ctx, 5, AppPath(*ctx) + "\\a.xls");
    EXPECT_EQ(LeeBytes(programa / "a.xls"), "del candidato");
    // Found without regard to case, as on the original file system.
    GeneraRecursos(*ctx, 5, AppPath(*ctx) + "\\A.XLS");
    // On a file system that tells case apart, an exact search would miss a.xls and write a second
    // file here.
    EXPECT_FALSE(fs::exists(programa / "A.XLS"));
}

TEST_F(ArchivosTest, MissingResourceIsRecordedWithoutABoxAndWritesNothing) {
    // 150 lies in the CUSTOM range, so a resource is chosen, and the failure comes only when it is
    // looked up.
    GeneraRecursos(*ctx, 150, AppPath(*ctx) + "\\x.bin");
    EXPECT_FALSE(fs::exists(programa / "x.bin"));
    EXPECT_TRUE(h->Cajas().empty());
    const auto ev = Eventos();
    ASSERT_EQ(ev.size(), 1u);
    EXPECT_EQ(ev[0].rfind("326; ", 0), 0u) << ev[0];
    EXPECT_NE(ev[0].find("; mFuncionesGlobales; GeneraRecursos; 64; 0"), std::string::npos) << ev[0];
    // A number outside the ranges chooses nothing and records nothing.
    GeneraRecursos(*ctx, 700, AppPath(*ctx) + "\\y.bin");
    // 700 falls in the gap between 400 and 1001. The event count stays at 1, which shows that this
    // call added nothing.
    EXPECT_FALSE(fs::exists(programa / "y.bin"));
    EXPECT_EQ(Eventos().size(), 1u);
}

TEST_F(ArchivosTest, ChargeCreatesTheTreeAndIsQuietOnASecondRun) {
    Charge(*ctx);
    for (const char* c : {"Personales", "Personales/Mis Documentos", "Personales/Mis Documentos/Mis imágenes",
                          "Resultados", "Constancias", "Historial"})
        EXPECT_TRUE(fs::is_directory(programa / c)) << c;
    // The desktop folder is not part of the tree made at the start, although
    // LimpiaCarpetasPersonales keeps it where it exists.
    EXPECT_FALSE(fs::exists(programa / "Personales" / "Escritorio"));
    // Folders that already exist must not count as failures, or each later start would show a box.
    Charge(*ctx);
    EXPECT_TRUE(h->Cajas().empty());
    EXPECT_TRUE(Eventos().empty());
}

TEST_F(ArchivosTest, ChargeFailureIsReportedWithABox) {
    // A plain file with the folder's name makes its creation fail. Charge then stops: one box is
    // shown, and Constancias, which comes later, is not made.
    Escribe(programa / "Resultados", "un archivo en el camino");
    Charge(*ctx);
    EXPECT_EQ(h->Cajas().size(), 1u);
    EXPECT_FALSE(fs::exists(programa / "Constancias"));
}

TEST_F(ArchivosTest, LimpiaCarpetasPersonalesKeepsTheFixedFolders) {
    Escribe(programa / "Personales" / "suelto.txt", "1");
    Escribe(programa / "Personales" / "Escritorio" / "e.txt", "1");
    Escribe(programa / "Personales" / "Otra" / "o.txt", "1");
    Escribe(programa / "Personales" / "Otra" / "Sub" / "s.txt", "1");
    Escribe(Docs() / "d.xlsx", "1");
    Escribe(Docs() / "Mis imágenes" / "i.jpg", "1");
    Escribe(Docs() / "Guardados" / "g.xlsx", "1");
    Escribe(Docs() / "mis imágenes" / "otra.jpg", "1");  // another name: letter case counts
    // A read-only document must be deleted like the others, so the clean-up cannot rely on a plain
    // delete where the attribute would block it.
    archivos::FijaSoloLectura((Docs() / "d.xlsx").string(), true);

    LimpiaCarpetasPersonales(*ctx);

    // Loose files directly under Personales are left alone; the clean-up works on its subfolders.
    EXPECT_TRUE(fs::exists(programa / "Personales" / "suelto.txt"));
    // A fixed folder is emptied but stays, while Otra goes with all it holds, subfolder included.
    EXPECT_TRUE(fs::is_directory(programa / "Personales" / "Escritorio"));
    EXPECT_FALSE(fs::exists(programa / "Personales" / "Escritorio" / "e.txt"));
    EXPECT_FALSE(fs::exists(programa / "Personales" / "Otra"));
    EXPECT_TRUE(fs::is_directory(Docs()));
    EXPECT_FALSE(fs::exists(Docs() / "d.xlsx"));
    EXPECT_TRUE(fs::is_directory(Docs() / "Mis imágenes"));
    EXPECT_FALSE(fs::exists(Docs() / "Mis imágenes" / "i.jpg"));
    EXPECT_FALSE(fs::exists(Docs() / "Guardados"));
    EXPECT_FALSE(fs::exists(Docs() / "mis imágenes"));
    EXPECT_TRUE(h->Cajas().empty());
}

TEST_F(ArchivosTest, LimpiaSesionAnteriorRemovesOnlyWhatTheProgramLeaves) {
    // Builds the normal tree first, so the files below lie where an earlier session would have
    // left them.
    Charge(*ctx);
    Escribe(Docs() / "TERVOXA.XLS", "1");
    Escribe(Docs() / "Mis imágenes" / "i.jpg", "1");
    Escribe(programa / "Personales" / "Escritorio" / "e.txt", "1");
    Escribe(programa / "MSODBExcel.mdb", "1");
    Escribe(programa / "MSODBExcel.accdb", "1");
    Escribe(programa / "ejercicio.rtf", "1");
    // The capitals check that the extension is matched without regard to case.
    Escribe(programa / "FOTO.JPG", "1");
    Escribe(programa / "Resultados" / "r.rtf", "1");
    Escribe(programa / "Historial" / "Historial.txt", "1");
    Escribe(programa / "Constancias" / "c.jpg", "1");
    Escribe(programa / "notas.txt", "1");
    Escribe(dir / "fuera" / "del usuario.rtf", "1");

    LimpiaSesionAnterior(*ctx);

    // Here the whole Personales tree goes, fixed folders included, unlike in
    // LimpiaCarpetasPersonales.
    EXPECT_FALSE(fs::exists(programa / "Personales"));
    EXPECT_FALSE(fs::exists(programa / "MSODBExcel.mdb"));
    EXPECT_FALSE(fs::exists(programa / "MSODBExcel.accdb"));
    EXPECT_FALSE(fs::exists(programa / "ejercicio.rtf"));
    EXPECT_FALSE(fs::exists(programa / "FOTO.JPG"));
    // The same extension as ejercicio.rtf, which is removed: the deletion by extension covers the
    // program folder itself and must not go down into the results, history or certificates.
    EXPECT_TRUE(fs::exists(programa / "Resultados" / "r.rtf"));
    EXPECT_TRUE(fs::exists(programa / "Historial" / "Historial.txt"));
    EXPECT_TRUE(fs::exists(programa / "Constancias" / "c.jpg"));
    EXPECT_TRUE(fs::exists(programa / "notas.txt"));
    EXPECT_TRUE(fs::exists(dir / "fuera" / "del usuario.rtf"));
    EXPECT_TRUE(h->Cajas().empty());
    EXPECT_TRUE(Eventos().empty());
}

TEST_F(ArchivosTest, CleanUpsWithoutADocumentsFolderNameTouchNothingElse) {
    // An empty name would stand for the working folder.
    ctx->gsMisDocumentos.clear();
    const fs::path antes = fs::current_path();
    // Makes the test folder the working folder, so that a clean-up that took the empty name for it
    // would delete trabajo.txt or carpeta and be noticed.
    fs::current_path(dir);
    Escribe(dir / "trabajo.txt", "1");
    fs::create_directories(dir / "carpeta");
    LimpiaSesionAnterior(*ctx);
    LimpiaCarpetasPersonales(*ctx);
    EXPECT_TRUE(fs::exists(dir / "trabajo.txt"));
    EXPECT_TRUE(fs::exists(dir / "carpeta"));
    // The working folder belongs to the whole process, so it is put back for the tests that run
    // after this one.
    fs::current_path(antes);
}

TEST_F(ArchivosTest, GetOSDirsGivesTheWindowsFoldersOfThePathLayer) {
    GetOSDirs(*ctx);
    EXPECT_EQ(ctx->gsDirWindows, "C:\\WINDOWS");
    EXPECT_EQ(ctx->gsDirSistema, "C:\\WINDOWS\\system32");
    EXPECT_EQ(ctx->gsProcedimiento, "GetOSDirs");
    EXPECT_TRUE(archivos::ExisteCarpeta(ctx->gsDirSistema));
    // The path layer maps drive C: to unidades/c under the test folder. The line above asks
    // through that layer, and this one looks at the real folder behind it.
    EXPECT_TRUE(fs::is_directory(dir / "unidades" / "c" / "WINDOWS" / "system32"));
}

}  // namespace
}  // namespace tervoxa::prueba
