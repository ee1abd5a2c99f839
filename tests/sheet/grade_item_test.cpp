// grade-item as a user runs it: the scenario written as the adapter prepares
// it, then graded untouched and after the candidate's work.
#include "sheet/prueba_hoja.hpp"
#include "engine/excel/hojalen.hpp"
#include "engine/powerpoint/diapolen.hpp"
#include "engine/word/textalen.hpp"
#include "engine/programa.hpp"
#include "office/slides/modelo.hpp"
#include "office/text/modelo.hpp"
#include "support/sistema.hpp"

namespace {

using namespace prueba_hoja;

// The command's output (with its error output when `errores`); its exit status into rc.
std::string Ejecuta(const std::string& cmd, int& rc, bool errores = false) {
    return soporte::Salida(cmd + (errores ? " 2>&1" : " 2>/dev/null"), &rc);
}

TEST(GradeItem, EscribeElEscenarioYCalificaUnDocumento) {
    const fs::path exe = fs::path(TERVOXA_BUILD_DIR) / "apps/grade-item/grade-item";
    ASSERT_TRUE(fs::exists(exe));
    const soporte::CarpetaTemporal dir("tervoxa_grade_item");
    const fs::path escenario = dir / "e14.xlsx";
    int rc = -1;
    Ejecuta(exe.string() + " hojalen 14 --scenario '" + escenario.string() + "'", rc);
    ASSERT_EQ(rc, 0);
    EXPECT_EQ(Ejecuta(exe.string() + " hojalen 14 '" + escenario.string() + "'", rc),
              "1\tIncorrecto\tReactivo NO resuelto\nPuntaje\t0\n");
    EXPECT_EQ(rc, 0);

    // The candidate's work, saved to a file of their own.
    {
        hoja::Application app;
        auto& libro = app.Workbooks().Open(escenario);
        libro.Sheets().Item(1L).Range("E26").Formula("=SUM(F4:F24)");
        libro.SaveAs(dir / "candidato.xlsx");
    }
    EXPECT_EQ(Ejecuta(exe.string() + " hojalen 14 '" + (dir / "candidato.xlsx").string() + "'", rc),
              "1\tIncorrecto\tNo utilizó la función MAX().\nPuntaje\t0\n");
    Ejecuta(exe.string() + " hojalen 14", rc);
    EXPECT_NE(rc, 0);
}

// grade-item in a folder of its own, with the scenarios it writes.
class GradeItemEn : public ::testing::Test {
protected:
    // The item's scenario as grade-item writes it; empty when it fails.
    fs::path Escenario(int item) {
        const fs::path e = dir / ("e" + std::to_string(item) + ".xlsx");
        int rc = -1;
        Ejecuta(exe + " hojalen " + std::to_string(item) + " --scenario '" + e.string() + "'", rc);
        return rc == 0 ? e : fs::path();
    }
    const std::string exe = (fs::path(TERVOXA_BUILD_DIR) / "apps/grade-item/grade-item").string();
    const soporte::CarpetaTemporal dir{"tervoxa_grade_item_en"};
};

// The items that compare the candidate's workbook with a pristine copy of
// the scenario get it from the host, as at "Evaluar": untouched, they are
// not solved (no failure for a copy never opened).
TEST_F(GradeItemEn, LosReactivosQueAbrenElOriginalLoTienen) {
    for (const int item : {35, 43}) {
        SCOPED_TRACE(item);
        const fs::path escenario = Escenario(item);
        ASSERT_FALSE(escenario.empty());
        int rc = -1;
        EXPECT_EQ(Ejecuta(exe + " hojalen " + std::to_string(item) + " '" + escenario.string() + "'", rc),
                  "1\tIncorrecto\tReactivo NO resuelto\nPuntaje\t0\n");
        EXPECT_EQ(rc, 0);
    }
}

// Items 35 and 43 open their pristine copy themselves: through the engine's
// host under grade-item, through the frame's hook on the bench. The same
// document gets the same rows and score either way.
TEST_F(GradeItemEn, LosReactivosConOriginalCalificanIgualQueEnElMarco) {
    const auto formula = [](const char* hoja, const char* celda, const char* f) {
        return [=](hoja::Application& app) { app.ActiveWorkbook().Sheets().Item(hoja).Range(celda).Formula(f); };
    };
    const struct {
        const char* nombre;
        int item;
        std::function<void(hoja::Application&)> trabajo;  // none: untouched
        int puntaje;
    } casos[] = {
        {"35_intacto", 35, nullptr, 0},
        {"35_resuelto", 35, Soluciones().at(35), 1},
        {"35_relativa", 35, formula("Hoja1", "C5", "=C4/H4"), 0},
        {"35_constante", 35, formula("Hoja1", "D5", "13322"), 0},
        {"43_intacto", 43, nullptr, 0},
        {"43_resuelto", 43, Soluciones().at(43), 1},
        {"43_divisor_equivocado", 43, formula("UTILIDADES", "C6", "=C4/$H$4"), 0},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        const fs::path escenario = Escenario(c.item);
        ASSERT_FALSE(escenario.empty());
        // The candidate's work saved under the name the engine gives the
        // document.
        const fs::path carpeta = dir / c.nombre;
        fs::create_directories(carpeta);
        const fs::path documento = carpeta / "TERVOXA.xlsx";
        {
            hoja::Application app;
            app.Workbooks().Open(escenario).Activate();
            if (c.trabajo) c.trabajo(app);
            app.ActiveWorkbook().SaveAs(documento);
        }
        BancoHoja b;
        b.Abre(documento);
        const Resultado r = b.Califica(c.item, 1);
        EXPECT_EQ(r.puntaje, c.puntaje);
        EXPECT_TRUE(r.bitacora.empty()) << (r.bitacora.empty() ? "" : r.bitacora.front());
        ASSERT_EQ(r.filas.size(), 1u);
        const std::string enMarco = "1\t" + std::string(r.Diagnostico().empty() ? "Correcto" : "Incorrecto") + "\t" +
                                    r.Diagnostico() + "\nPuntaje\t" + std::to_string(r.puntaje) + "\n";
        int rc = -1;
        EXPECT_EQ(Ejecuta(exe + " hojalen " + std::to_string(c.item) + " '" + documento.string() + "'", rc), enMarco);
        EXPECT_EQ(rc, 0);
    }
}

// grade-item works in a private folder of its own: a link planted in the
// temporary folder at the name its folder once had (grade-item-<its pid>)
// is not followed, and nothing of the run is left there.
TEST_F(GradeItemEn, UnEnlacePlantadoEnLaCarpetaTemporalNoSeSigue) {
    const fs::path escenario = Escenario(14);
    ASSERT_FALSE(escenario.empty());
    const fs::path victima = dir / "victima";
    const fs::path tmp = dir / "tmp";
    fs::create_directories(victima);
    fs::create_directories(tmp);
    // The shell plants the link at its own pid, then becomes grade-item.
    const std::string cmd = "TMPDIR=" + soporte::Comillas(tmp.string()) +
                            " sh -c 'ln -s \"$0\" \"$TMPDIR/grade-item-$$\" && exec \"$1\" hojalen 14 \"$2\"' " +
                            soporte::Comillas(victima.string()) + " " + soporte::Comillas(exe) + " " +
                            soporte::Comillas(escenario.string());
    int rc = -1;
    EXPECT_EQ(Ejecuta(cmd, rc), "1\tIncorrecto\tReactivo NO resuelto\nPuntaje\t0\n");
    EXPECT_EQ(rc, 0);
    EXPECT_TRUE(fs::is_empty(victima));
    std::vector<std::string> quedan;
    for (const auto& e : fs::directory_iterator(tmp)) quedan.push_back(e.path().filename().string());
    ASSERT_EQ(quedan.size(), 1u);
    EXPECT_EQ(quedan[0].rfind("grade-item-", 0), 0u);
    EXPECT_TRUE(fs::is_symlink(tmp / quedan[0]));
}

// A document saved under the candidate's own name is graded bound to the
// name and folder given with --como, which the file does not carry (the rows
// come cleaned as stored: no apostrophes).
TEST_F(GradeItemEn, ComoDaElNombreYLaCarpetaDelDocumento) {
    const fs::path escenario = Escenario(54);
    ASSERT_FALSE(escenario.empty());
    const struct {
        const char* como;
        const char* salida;
    } casos[] = {
        {"", "1\tIncorrecto\tReactivo NO resuelto\nPuntaje\t0\n"},
        {"VORTELA/VISITAS.XLSM", "1\tCorrecto\t\nPuntaje\t1\n"},
        {"VORTELA\\VISITAS.xlsx",
         "1\tIncorrecto\tGuardó el archivo con el nombre (VISITAS.XLSX) en lugar de VISITAS.XLSM\nPuntaje\t0\n"},
        {"OTRA/VISITAS.XLSM",
         "1\tIncorrecto\tGuardó el archivo dentro de la carpeta (OTRA en lugar de la carpeta VORTELA.\nPuntaje\t0\n"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.como);
        const std::string como = *c.como ? std::string(" --como '") + c.como + "'" : std::string();
        int rc = -1;
        EXPECT_EQ(Ejecuta(exe + " hojalen 54" + como + " '" + escenario.string() + "'", rc), c.salida);
        EXPECT_EQ(rc, 0);
    }
}

// What the editor holds beyond the file comes as options: item 84 is right
// only with the autorecovery settings the candidate made, item 49 with the
// formula bar hidden; the settings noted at the opening are the host's own.
// A setting the program does not have, a value it does not take, or a
// layout answer hojalen does not ask for is refused.
TEST_F(GradeItemEn, LosAjustesDeLaAplicacionSeDanComoOpciones) {
    const std::string recuperacion = "--ajuste AutoRecover.Enabled=true --ajuste 'AutoRecover.Path=C:\\RespaldosTQS'";
    const struct {
        int item;
        std::string opciones;
        const char* salida;
        bool rehusa;  // refused before grading (usage error)
    } casos[] = {
        {84, "", "1\tIncorrecto\tReactivo NO resuelto\nPuntaje\t0\n", false},
        {84, recuperacion + " --ajuste AutoRecover.Time=8", "1\tCorrecto\t\nPuntaje\t1\n", false},
        {84, recuperacion + " --ajuste AutoRecover.Time=5",
         "1\tIncorrecto\tEl tiempo de autoguardado establecido (5) no es 8 minutos.\nPuntaje\t0\n", false},
        {49, "", "1\tIncorrecto\tReactivo NO resuelto\nPuntaje\t0\n", false},
        {49, "--ajuste DisplayFormulaBar=false", "1\tCorrecto\t\nPuntaje\t1\n", false},
        {49, "--ajuste Zoom=100", "", true},
        {49, "--ajuste DisplayFormulaBar=quizas", "", true},
        {49, "--ajuste DisplayFormulaBar", "", true},
        {49, "--disposicion Paginas=3", "", true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::to_string(c.item) + " " + c.opciones);
        const fs::path escenario = Escenario(c.item);
        ASSERT_FALSE(escenario.empty());
        int rc = -1;
        EXPECT_EQ(Ejecuta(exe + " hojalen " + std::to_string(c.item) + " " + c.opciones + " '" + escenario.string() + "'",
                          rc),
                  c.salida);
        EXPECT_EQ(rc != 0, c.rehusa) << rc;
    }
}

// --help names every setting and layout answer each program's graders read.
TEST_F(GradeItemEn, LaAyudaNombraLoQueCadaProgramaLee) {
    int rc = -1;
    const std::string ayuda = Ejecuta(exe + " --help", rc);
    EXPECT_EQ(rc, 0);
    for (const motor::Programa* p : {&motor::excel::Hojalen(), &motor::word::Textalen(), &motor::powerpoint::Diapolen()}) {
        const auto desde = ayuda.find("\n" + p->Nombre());
        ASSERT_NE(desde, std::string::npos) << p->Nombre();
        const std::string parte = ayuda.substr(desde, ayuda.find("\n\n", desde) - desde);
        for (const auto* datos : {&p->ajustes, &p->disposicion})
            for (const motor::DatoEditor& d : *datos) EXPECT_NE(parte.find(d.nombre), std::string::npos) << d.nombre;
    }
    EXPECT_NE(ayuda.find("--ajuste <name>=<value>"), std::string::npos);
}

// A document that is no regular file (a link to a device, a pipe nobody
// writes to, a folder) is refused at once instead of read without end.
TEST_F(GradeItemEn, SoloCalificaUnArchivoComun) {
    for (const auto& p : soporte::EntradasNoComunes(dir.Ruta())) {
        SCOPED_TRACE(p);
        int rc = -1;
        const std::string salida = Ejecuta("timeout 60 " + exe + " hojalen 14 '" + p.string() + "'", rc, true);
        EXPECT_NE(salida.find("cannot read " + p.string() + ": No es un archivo común"), std::string::npos) << salida;
        EXPECT_NE(rc, 0);
    }
}

// diapolen writes an item's scenario as its host prepares it (item 5: only
// the first slide is left), and grades it: left untouched, the item's
// untouched diagnosis.
TEST_F(GradeItemEn, DiapolenEscribeElEscenarioPreparado) {
    struct Caso {
        int item;
        long diapositivas;
    } casos[] = {{1, 5}, {5, 1}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.item);
        const fs::path e = dir / ("d" + std::to_string(c.item) + ".pptx");
        int rc = -1;
        Ejecuta(exe + " diapolen " + std::to_string(c.item) + " --scenario '" + e.string() + "'", rc);
        ASSERT_EQ(rc, 0);
        diapo::Presentation p(e);
        EXPECT_EQ(p.Slides().Count(), c.diapositivas);
        EXPECT_EQ(Ejecuta(exe + " diapolen " + std::to_string(c.item) + " '" + e.string() + "'", rc),
                  "1\tIncorrecto\tEjercicio sin resolver: Las acciones realizadas no se aproximan a la respuesta "
                  "esperada\nPuntaje\t0\n");
    }
}

// diapolen grades with what the item's preparation leaves the graders: the
// list text of slide 2 as the candidate got it (items 7 and 50), the
// outline's titles (item 11), and the document under the scenario's own
// name (item 32), as the program does.
TEST_F(GradeItemEn, DiapolenCalificaConLoQueDejaLaPreparacion) {
    const std::string sinResolver =
        "1\tIncorrecto\tEjercicio sin resolver: Las acciones realizadas no se aproximan a la respuesta esperada\n"
        "Puntaje\t0\n";
    const auto lista = [](const char* texto) {
        return [=](diapo::Presentation& p) {
            p.Slides().Item(2).Shapes().Item(2).TextFrame().TextRange().Text(texto);
        };
    };
    const struct {
        const char* nombre;
        int item;
        std::function<void(diapo::Presentation&)> trabajo;  // none: untouched
        std::string salida;
    } casos[] = {
        {"07_intacto", 7, nullptr, sinResolver},
        {"07_otra_lista", 7, lista("Otra lista"),
         "1\tIncorrecto\tModificó el contenido del cuadro de texto, por lo tanto este ejercicio no se evalúa\n"
         "Puntaje\t0\n"},
        {"50_intacto", 50, nullptr, sinResolver},
        {"50_otra_lista", 50, lista("Otra lista"), "1\tIncorrecto\tModifico el contenido del texto en viñetas.\nPuntaje\t0\n"},
        {"11_del_esquema", 11,
         [](diapo::Presentation& p) {
             for (const char* t : {"ZONAS DE VENTAS", "ZONA NORTE", "ZONA SUR", "ZONA OESTE", "ZONA ESTE"})
                 p.Slides().Add(p.Slides().Count() + 1, diapo::ppLayoutTitleOnly).Shapes().Item(1).TextFrame()
                     .TextRange().Text(t);
         },
         "1\tCorrecto\t\nPuntaje\t1\n"},
        {"32_intacto", 32, nullptr, sinResolver},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        const fs::path escenario = dir / ("d" + std::to_string(c.item) + ".pptx");
        int rc = -1;
        Ejecuta(exe + " diapolen " + std::to_string(c.item) + " --scenario '" + escenario.string() + "'", rc);
        ASSERT_EQ(rc, 0);
        const fs::path documento = dir / (std::string(c.nombre) + ".pptx");
        {
            diapo::Presentation p(escenario);
            if (c.trabajo) c.trabajo(p);
            p.SaveAs(documento, diapo::ppSaveAsOpenXMLPresentation);
        }
        EXPECT_EQ(Ejecuta(exe + " diapolen " + std::to_string(c.item) + " '" + documento.string() + "'", rc), c.salida);
        EXPECT_EQ(rc, 0);
    }
}

// textalen: the scenario as the candidate gets it (stamped with the
// program's properties), graded under its own name (untouched); an item
// whose grader is not built yet answers with the rows of a gap of the
// model, never as right; the settings a file does not carry are taken or refused by name.
TEST_F(GradeItemEn, TextalenEscribeSuEscenarioYLoCalifica) {
    const fs::path e = dir / "e9.docx";
    int rc = -1;
    Ejecuta(exe + " textalen 9 --scenario '" + e.string() + "'", rc);
    ASSERT_EQ(rc, 0);
    {
        texto::Application app;
        texto::Document& d = app.Documents().Open(e);
        EXPECT_EQ(CStr(d.BuiltInDocumentProperties(3)), "Tervoxa Nalvora");
        EXPECT_EQ(d.Bookmarks().Item("intro").Name(), "intro");
    }
    const std::string sinCalificador = "1\tIncorrecto\tNo fue posible evaluar el ejercicio en este equipo.\nPuntaje\t0\n";
    EXPECT_EQ(Ejecuta(exe + " textalen 9 '" + e.string() + "'", rc),
              "1\tIncorrecto\tEjercicio sin resolver: Las acciones realizadas no se aproximan a la respuesta "
              "esperada.\nPuntaje\t0\n");
    EXPECT_EQ(rc, 0);
    // The settings taken by name reach the grader (item 129's entry).
    EXPECT_EQ(Ejecuta(exe + " textalen 129 --ajuste 'AutoCorrect=QW:Quzmián Wexdorte' --ajuste UserInitials=XK '" +
                          e.string() + "'",
                      rc),
              "1\tCorrecto\t\nPuntaje\t1\n");
    EXPECT_EQ(rc, 0);
    EXPECT_EQ(Ejecuta(exe + " textalen 150 '" + e.string() + "'", rc), sinCalificador);
    EXPECT_EQ(rc, 0);
    const std::pair<const char*, const char*> malos[] = {{"AutoCorrect=sin-dos-puntos", "is not a value the host takes"},
                                                         {"Seleccion=5", "is not a value the host takes"},
                                                         {"Zoom=100", "has no --ajuste named Zoom"}};
    for (const auto& [malo, aviso] : malos) {
        const std::string salida = Ejecuta(exe + " textalen 9 --ajuste '" + malo + "' '" + e.string() + "'", rc, true);
        EXPECT_NE(salida.find(aviso), std::string::npos) << salida;
        EXPECT_NE(rc, 0) << malo;
    }
}

}  // namespace
