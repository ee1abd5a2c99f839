// hojalen's host adapter on the sheet model, without an editor (and, at the
// end, with a fake editor standing for the real one).
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <functional>

#include "core/registro/cqueryreg.hpp"
#include "engine/excel/banco_excel.hpp"
#include "runtime/cadenas.hpp"

namespace prueba_excel {
namespace {

using hoja::Application;

// ------------------------------------------------------ preparations ---
struct Preparacion {
    // Item number handed to AbreEscenario. It need not be unique: 84 has two rows, one for a
    // missing folder and one for an existing folder.
    int id;
    const char* que;
    std::function<void(BancoExcel&)> antes;   // state the machine has before (may be empty)
    // Runs after the opening, with the application the host holds. Its checks cover only what sets
    // this item apart; the ones common to all rows are in the test body.
    std::function<void(BancoExcel&, Application&)> comprueba;
};

// Cells come back as Variant. Comparing them as text lets an empty cell be checked against ""
// without asking for its type.
std::string Texto(const Variant& v) { return CStr(v); }

const std::vector<Preparacion>& Preparaciones() {
    // A function-local static is built on first use. INSTANTIATE_TEST_SUITE_P asks for the size
    // during static initialisation, when a namespace-level vector in another place might not exist
    // yet.
    static const std::vector<Preparacion> filas = {
        {4, "K5 copied transposed to K6, then emptied", nullptr,
         [](BancoExcel&, Application& a) {
             hoja::Worksheet& h = a.ActiveWorkbook().Sheets().Item(1);
             EXPECT_EQ(Texto(h.Range("K6").Value()), "Total");
             EXPECT_EQ(Texto(h.Range("K5").Value()), "");
         }},
        {7, "statistics pasted transposed into Hoja1, which is hidden; a sheet added at the end", nullptr,
         [](BancoExcel&, Application& a) {
             hoja::Workbook& l = a.ActiveWorkbook();
             ASSERT_EQ(l.Sheets().Count(), 4);
             EXPECT_EQ(l.Sheets().Item(4).Name(), "Hoja4");
             hoja::Worksheet& h1 = l.Sheets().Item("Hoja1");
             EXPECT_EQ(h1.Visible(), hoja::xlSheetHidden);
             // B5:F14 (10 x 5) lands transposed at B9:K13.
             EXPECT_EQ(CLng(h1.Range("B9").Value()), 52);
             // The four corners prove the transposition, since rows become columns: source B5 goes
             // to B9, B14 to K9, F5 to B13 and F14 to K13. The expected numbers fit row * 10 +
             // column in the source, so B14 gives 14 * 10 + 2 = 142 and F5 gives 5 * 10 + 6 = 56.
             // A plain paste would put 142 at B18 instead.
             EXPECT_EQ(CLng(h1.Range("K9").Value()), 142);
             EXPECT_EQ(CLng(h1.Range("B13").Value()), 56);
             EXPECT_EQ(CLng(h1.Range("K13").Value()), 146);
             EXPECT_EQ(a.ActiveSheet().Name(), "Estadisticas de vehículos");
             EXPECT_EQ(a.ActiveCell().Address(), "$A$1");
             // The copy mode must be off again, or the candidate would start with a pending copy.
             EXPECT_EQ(a.CutCopyMode(), 0);
         }},
        {18, "sheet Nomina renamed Nómina", nullptr,
         [](BancoExcel&, Application& a) {
             EXPECT_EQ(a.ActiveWorkbook().Sheets().Item(2).Name(), "Nómina");
             EXPECT_EQ(a.ActiveSheet().Name(), "Nómina");
         }},
        {33, "task text: ALCANZADOS becomes ALCANZADO",
         [](BancoExcel& b) { b.motor->INST().Text = "Sume los PUNTOS ALCANZADOS y los ALCANZADOS antes"; },
         [](BancoExcel& b, Application&) {
             // Both occurrences change, so the replacement does not stop at the first match.
             EXPECT_EQ(b.motor->INST().Text, "Sume los PUNTOS ALCANZADO y los ALCANZADO antes");
         }},
        {41, "tab colours 51 and 35 on sheets 1 and 2", nullptr,
         [](BancoExcel&, Application& a) {
             EXPECT_EQ(CLng(a.ActiveWorkbook().Sheets().Item(1).Tab().ColorIndex()), 51);
             EXPECT_EQ(CLng(a.ActiveWorkbook().Sheets().Item(2).Tab().ColorIndex()), 35);
         }},
        {67, "backup workbook converted and open; the scenario active", nullptr,
         [](BancoExcel& b, Application& a) {
             // Nombres lists the workbooks in collection order, which says nothing about which one
             // is active; that is why the active one is checked separately.
             EXPECT_EQ(b.Nombres(), (std::vector<std::string>{"RESPALDO.XLSX", "TERVOXA.XLSX"}));
             EXPECT_EQ(a.ActiveWorkbook().Name(), "TERVOXA.XLSX");
             // Conversion writes a new file beside the source and leaves the old one, so both
             // extensions must be on disk.
             EXPECT_TRUE(fs::exists(b.MisDocumentos() / "RESPALDO.XLS"));
             EXPECT_TRUE(fs::exists(b.MisDocumentos() / "RESPALDO.XLSX"));
             EXPECT_EQ(a.Workbooks().Item("RESPALDO.XLSX").FileFormat(), hoja::xlOpenXMLWorkbook);
         }},
        {71, "Tabla1 styled", nullptr,
         [](BancoExcel&, Application& a) {
             hoja::ListObject t = a.ActiveSheet().ListObjects().Item("Tabla1");
             EXPECT_EQ(t.TableStyle(), "TableStyleMedium2");
             EXPECT_TRUE(t.ShowTableStyleRowStripes());
         }},
        {72, "Tabla1 styled without row stripes", nullptr,
         [](BancoExcel&, Application& a) {
             hoja::ListObject t = a.ActiveSheet().ListObjects().Item("Tabla1");
             EXPECT_EQ(t.TableStyle(), "TableStyleMedium2");
             EXPECT_FALSE(t.ShowTableStyleRowStripes());
         }},
        {73, "EMPLEADOS styled; the scenario stays TERVOXA.XLS, unconverted", nullptr,
         [](BancoExcel& b, Application& a) {
             EXPECT_EQ(a.ActiveSheet().ListObjects().Item("EMPLEADOS").TableStyle(), "TableStyleMedium2");
             // The name in the collection and the missing XLSX file are both checked: the first
             // shows what is open, the second that no conversion was left on disk.
             EXPECT_EQ(b.Nombres(), std::vector<std::string>{"TERVOXA.XLS"});
             EXPECT_FALSE(fs::exists(b.MisDocumentos() / "TERVOXA.XLSX"));
         }},
        {76, "ALUMNOS styled", nullptr,
         [](BancoExcel&, Application& a) {
             EXPECT_EQ(a.ActiveSheet().ListObjects().Item("ALUMNOS").TableStyle(), "TableStyleMedium2");
         }},
        {82, "the UserName policy value is deleted, the rest of its key stays",
         [](BancoExcel& b) {
             cQueryReg r(b.ctx->Reg());
             r.CreateKey(std::string(ex::kClaveInfoUsuario));
             r.SetReg(std::string(ex::kClaveInfoUsuario), "UserName", Variant("Bloqueado"));
             // A second value under the same key. If the preparation deleted the whole key, this
             // one would vanish too and the check below would fail.
             r.SetReg(std::string(ex::kClaveInfoUsuario), "UserInitials", Variant("BL"));
         },
         [](BancoExcel& b, Application&) {
             cQueryReg r(b.ctx->Reg());
             EXPECT_EQ(r.GetRegString(std::string(ex::kClaveInfoUsuario), "UserName"), "");
             EXPECT_NE(r.GetRegString(std::string(ex::kClaveInfoUsuario), "UserInitials"), "");
         }},
        {84, "the backup folder is created", nullptr,
         [](BancoExcel&, Application&) { EXPECT_TRUE(archivos::ExisteCarpeta(ex::kCarpetaRespaldos)); }},
        {84, "an existing backup folder is left untouched",
         [](BancoExcel&) {
             // The folder and a marker file exist before the opening, so a preparation that
             // emptied or recreated the folder would lose the marker.
             archivos::CreaCarpeta(ex::kCarpetaRespaldos);
             archivos::EscribeTexto(std::string(ex::kCarpetaRespaldos) + "\\mio.txt", "datos del usuario");
         },
         [](BancoExcel&, Application&) {
             EXPECT_EQ(archivos::LeeTexto(std::string(ex::kCarpetaRespaldos) + "\\mio.txt"), "datos del usuario");
         }},
        {2, "no preparation: the converted scenario is the one workbook", nullptr,
         [](BancoExcel& b, Application& a) {
             EXPECT_EQ(b.Nombres(), std::vector<std::string>{"TERVOXA.XLSX"});
             EXPECT_EQ(a.ActiveWorkbook().FileFormat(), hoja::xlOpenXMLWorkbook);
             EXPECT_EQ(Texto(a.ActiveSheet().Range("A1").Value()), "escenario 2");
         }},
    };
    return filas;
}

// The parameter is an index into Preparaciones, not the row itself, which keeps the std::function
// members out of the test parameter and its printed form.
class PreparacionTest : public BancoExcel, public ::testing::WithParamInterface<std::size_t> {};

TEST_P(PreparacionTest, EstadoTrasAbrirElEscenario) {
    const Preparacion& p = Preparaciones()[GetParam()];
    // Failures inside a row's lambda show the lambda's own line; the trace adds which row was
    // running.
    SCOPED_TRACE(std::to_string(p.id) + ": " + p.que);
    // The host is obtained before antes runs, because item 33's antes writes its task text through
    // the motor, and a motor is constructed on a host.
    ex::HostExcel& x = Host();
    if (p.antes) p.antes(*this);
    x.AbreAplicacion();
    x.AbreEscenario(static_cast<std::int16_t>(p.id), 1, "EC07Q" + std::to_string(p.id));
    // Checked before comprueba so that a failed opening shows its log first. It is an EXPECT, so
    // the row's own checks still run after it.
    EXPECT_EQ(Bitacora(), "");  // nothing failed
    p.comprueba(*this, App());
    // Every item: lockdown written, expected values reset, application shown.
    EXPECT_EQ(politicas, 1);
    EXPECT_EQ(condIni, 1);
    EXPECT_TRUE(App().Visible);
}

// The range is half open, so it yields 0 to size - 1 and a new row in the table becomes a test
// without any change here.
INSTANTIATE_TEST_SUITE_P(Items, PreparacionTest, ::testing::Range<std::size_t>(0, Preparaciones().size()),
                         [](const auto& info) {
                             // The index is part of the name because gtest needs unique names and
                             // item numbers repeat: the two rows for 84 become Item84_11 and
                             // Item84_12.
                             return "Item" + std::to_string(Preparaciones()[info.param].id) + "_" +
                                    std::to_string(info.param);
                         });

// --------------------------------------------------- opening in general ---
TEST_F(BancoExcel, AbrirEscenarioConfiguraAnotaYColocaLaVentana) {
    // The window is on the fake desktop before the opening, since its style, menu and position are
    // adjusted while AbreEscenario runs.
    const escritorio::Ventana v = escritorio->Agrega({"Libro", "XLMAIN", 777});
    ex::HostExcel& x = Host();
    x.AbreAplicacion();
    EXPECT_EQ(h->Milisegundos(), 1000);  // the starter's wait
    EXPECT_EQ(x.Espera().reintentoOcupadoMs, 2000);
    EXPECT_EQ(x.Espera().textoPendiente, "La aplicación Excel se esta cargando, espere un momento");
    // These two are set after the application exists and before the scenario opens: the opening
    // must note them before it applies its own configuration.
    App().UserName = "Candidato";
    App().AutoRecover.Path = "C:\\Recuperacion";
    // A previous item's files go before this one is written.
    fs::create_directories(MisDocumentos() / "Otra carpeta");
    // The old file sits in a subfolder, so emptying only the top level of the documents folder
    // would not pass.
    archivos::EscribeTexto(ctx->gsMisDocumentos + "\\Otra carpeta\\viejo.txt", "x");

    x.AbreEscenario(5, 1, "EC07Q05");

    Application& a = App();
    EXPECT_EQ(a.WindowState, hoja::xlMaximized);
    EXPECT_FALSE(a.AutoRecover.Enabled);
    EXPECT_TRUE(a.DisplayFormulaBar);
    EXPECT_FALSE(x.ShowDevTools);
    EXPECT_FALSE(x.DisplayRecentFiles);
    EXPECT_EQ(a.ActiveWindow().Zoom(), 100);
    // The four settings noted before the configuration changed anything.
    EXPECT_EQ(motor->Ajustes().msRutaAutoRecuperacion, "C:\\Recuperacion");
    // This test sets neither the time nor the sheet count, so 10 and 3 are what the model already
    // held. The settings are kept as text, hence the quoted numbers.
    EXPECT_EQ(motor->Ajustes().msTiempoAutoRecuperacion, "10");
    EXPECT_EQ(motor->Ajustes().msUsuarioHost, "Candidato");
    EXPECT_EQ(motor->Ajustes().msHojasLibroNuevo, "3");
    EXPECT_FALSE(fs::exists(MisDocumentos() / "Otra carpeta" / "viejo.txt"));
    EXPECT_TRUE(fs::exists(MisDocumentos() / "TERVOXA.XLS"));
    EXPECT_TRUE(fs::exists(MisDocumentos() / "TERVOXA.XLSX"));

    // The window: no minimize/maximize boxes, one menu item, above the bar and
    // beside the clock's column.
    const auto& w = escritorio->Datos(v);
    // The mask must come out as zero, meaning that no box bit is left. The title check on the next
    // line compares with the whole mask, so clearing the entire style would fail there.
    EXPECT_EQ(w.estilo & motor::kBotonesVentana, 0u);
    EXPECT_EQ(w.estilo & escritorio::estilo::Titulo, escritorio::estilo::Titulo);
    EXPECT_EQ(w.menu, std::vector<escritorio::ElementoMenu>{escritorio::ElementoMenu::Restaurar});
    // The order is x, y, width, height. The test on the virtual display spells out the same
    // rectangle as screen width less the side column and screen height less 120; a height of 648
    // thus belongs to a screen 768 high.
    EXPECT_EQ(w.posicion, (escritorio::Rectangulo{0, 0, 784, 648}));
    EXPECT_GE(w.refrescos, 1);
}

TEST_F(BancoExcel, EscenarioQueElProgramaNoLlevaSeRegistraConCajaYNoDejaLibro) {
    ex::HostExcel& x = Host();
    x.AbreAplicacion();
    // Every item of the bank has its scenario: 99 is no item.
    x.AbreEscenario(99, 1, "EC07Q99");
    EXPECT_EQ(App().Workbooks().Count(), 0);
    EXPECT_FALSE(App().Visible);  // the failure ends the opening before the host is shown
    EXPECT_NE(Bitacora().find("AbreEscenario"), std::string::npos);
    EXPECT_NE(Bitacora().find("FrmMotordeReactivos"), std::string::npos);
    // Evaluate then finds no workbook and runs the opening again.
    EXPECT_FALSE(x.ValidaEscenario(99, 1, "EC07Q99"));
    EXPECT_EQ(App().Workbooks().Count(), 0);
}

TEST_F(BancoExcel, SinInstanciaElEscenarioFallaYSeRegistra) {
    ex::HostExcel& x = Host();
    x.AbreEscenario(5, 1, "EC07Q05");  // no host starter ran
    // The failure does not escape as an exception: AbreEscenario returns normally and only the log
    // shows it.
    EXPECT_NE(Bitacora().find("91"), std::string::npos);
    EXPECT_FALSE(x.HayAplicacion());
}

// -------------------------------------------------- before grading ---
class ValidaTest : public BancoExcel {
protected:
    // Opens an item and remembers what Valida will need. The ASSERT leaves only this helper, not
    // the calling test, so after a failed opening the test goes on and id_ keeps its former value.
    void Abre(int id, std::string archivo = "EC07Q01") {
        archivo_ = std::move(archivo);
        Host().AbreAplicacion();
        host->AbreEscenario(static_cast<std::int16_t>(id), 1, archivo_);
        ASSERT_EQ(Bitacora(), "");
        id_ = static_cast<std::int16_t>(id);
    }
    // Passes the same item and exercise name as the opening. The item number decides whether the
    // workbook is saved, and the exercise name whether a renamed one is accepted.
    bool Valida() { return host->ValidaEscenario(id_, 1, archivo_); }
    // The candidate's answer, typed and not saved.
    void Responde() { App().ActiveSheet().Range("B2").Value(Variant("respuesta")); }
    // The exercise's name, such as EC07Q01, not the name of the workbook, which is TERVOXA
    // whatever the exercise.
    std::string archivo_;
    std::int16_t id_ = 0;
};

TEST_F(ValidaTest, ElEscenarioActivoSeGuardaAntesDeCalificar) {
    Abre(1);
    Responde();
    EXPECT_TRUE(Valida());
    // ValorEnArchivo looks at the file on disk, so it tells a saved answer from one that exists
    // only in the open workbook.
    EXPECT_EQ(ValorEnArchivo("TERVOXA.XLSX", "B2"), "respuesta");
    EXPECT_EQ(App().ActiveWorkbook().Name(), "TERVOXA.XLSX");
}

TEST_F(ValidaTest, Items9_73y85NuncaSeGuardanAntesDeCalificar) {
    for (int id : {9, 73, 85}) {
        SCOPED_TRACE(id);
        Abre(id);
        Responde();
        EXPECT_TRUE(Valida());
        // Item 73 is the one of these three whose scenario stays in the old format, so its active
        // workbook carries the other extension.
        const std::string archivo = id == 73 ? "TERVOXA.XLS" : "TERVOXA.XLSX";
        EXPECT_EQ(App().ActiveWorkbook().Name(), archivo);
        // The workbook must still count as changed. Together with the file check below, this shows
        // that the answer is in memory only.
        EXPECT_FALSE(App().ActiveWorkbook().Saved());
        EXPECT_NE(ValorEnArchivo(archivo, "B2"), "respuesta");
        // Closes without saving, so each turn of the loop starts from a newly written scenario and
        // not from the previous item's answer.
        host->CierraEscenario();
    }
}

TEST_F(ValidaTest, UnSegundoLibroSeCierraYElEscenarioSeActivaYGuarda) {
    Abre(1);
    Responde();
    // The candidate opens another workbook of the folder and changes it.
    fs::copy_file(MisDocumentos() / "TERVOXA.XLSX", MisDocumentos() / "otro.xlsx");
    // Opening makes this workbook the active one, and the change stays in memory. The scenario is
    // therefore neither active nor alone when Valida runs.
    App().Workbooks().Open(MisDocumentos() / "otro.xlsx").ActiveSheet().Range("C3").Value(Variant("cambio"));
    EXPECT_TRUE(Valida());
    EXPECT_EQ(Nombres(), std::vector<std::string>{"TERVOXA.XLSX"});
    EXPECT_EQ(App().ActiveWorkbook().Name(), "TERVOXA.XLSX");
    EXPECT_EQ(ValorEnArchivo("TERVOXA.XLSX", "B2"), "respuesta");
    // The other workbook was the active one: saved first, then closed.
    EXPECT_EQ(ValorEnArchivo("otro.xlsx", "C3"), "cambio");
}

TEST_F(ValidaTest, EscenarioCerradoSeAbreDeNuevoYNoSeCalifica) {
    Abre(1);
    Responde();
    // False closes without saving, so the answer typed above is lost and no workbook is open.
    App().ActiveWorkbook().Close(Variant(false));
    EXPECT_FALSE(Valida());
    EXPECT_EQ(Nombres(), std::vector<std::string>{"TERVOXA.XLSX"});
    EXPECT_EQ(Texto(App().ActiveSheet().Range("B2").Value()), "");
    // One for the opening in Abre and one for the reopening inside Valida: a reopened scenario
    // goes through the full opening again, lockdown included.
    EXPECT_EQ(politicas, 2);
}

TEST_F(ValidaTest, EscenarioGuardadoConOtroNombre) {
    struct Caso {
        std::string archivo;
        bool aceptado;
    };
    // The item number is 17 in all four cases, so only the exercise name decides. The lower-case
    // ec07q08 shows that the comparison ignores case.
    for (const Caso& c : {Caso{"EC07Q17", true}, Caso{"ec07q08", true}, Caso{"EC07Q54", true},
                          Caso{"EC07Q01", false}}) {
        SCOPED_TRACE(c.archivo);
        Abre(17, c.archivo);
        Responde();
        // SaveAs renames the open workbook. TERVOXA.XLSX is still on disk, but no open workbook
        // has that name any more.
        App().ActiveWorkbook().SaveAs(MisDocumentos() / "mio.xlsx", hoja::xlOpenXMLWorkbook);
        EXPECT_EQ(Valida(), c.aceptado);
        if (c.aceptado) {
            EXPECT_EQ(App().ActiveWorkbook().Name(), "mio.xlsx");
        } else {
            // Refusal closes the renamed workbook and leaves the collection empty, which is the
            // state that makes the following call reopen the scenario.
            EXPECT_EQ(App().Workbooks().Count(), 0);
            // The next evaluation opens the scenario afresh and grades nothing.
            EXPECT_FALSE(Valida());
            EXPECT_EQ(Nombres(), std::vector<std::string>{"TERVOXA.XLSX"});
        }
        host->CierraEscenario();
    }
}

TEST_F(ValidaTest, CerrarYSalirNoGuardaNada) {
    Abre(1);
    Responde();
    host->CierraEscenario();
    EXPECT_EQ(App().Workbooks().Count(), 0);
    EXPECT_EQ(ValorEnArchivo("TERVOXA.XLSX", "B2"), "");
    EXPECT_EQ(Bitacora(), "");
    // Once the host is gone, the closing is recorded without a box.
    host->LiberaAplicacion();
    host->CierraEscenario();
    EXPECT_EQ(Bitacora(), "");
}

// -------------------------------------------------- pristine copies ---
TEST_F(ValidaTest, AbreOriginalPreparaUnaCopiaYDejaElLibroDelCandidato) {
    Abre(76);
    // The candidate's workbook gets a style unlike the prepared one, so the checks below can tell
    // which workbook each style came from.
    App().ActiveSheet().ListObjects().Item("ALUMNOS").TableStyle("TableStyleDark3");
    host->AbreOriginal(76, 1, "Original");
    EXPECT_EQ(Nombres(), (std::vector<std::string>{"TERVOXA.XLSX", "Original.xlsX"}));
    EXPECT_EQ(App().ActiveWorkbook().Name(), "Original.xlsX");
    // Item 76's styling is applied to the pristine copy too, unlike item 4's steps in the next
    // test: here the style belongs to the reference state.
    EXPECT_EQ(App().ActiveSheet().ListObjects().Item("ALUMNOS").TableStyle(), "TableStyleMedium2");
    EXPECT_EQ(App().Workbooks().Item("TERVOXA.XLSX").ActiveSheet().ListObjects().Item("ALUMNOS").TableStyle(),
              "TableStyleDark3");
    // Opening the copy must not save the candidate's workbook on the way, so its changes are still
    // pending.
    EXPECT_FALSE(App().Workbooks().Item("TERVOXA.XLSX").Saved());
}

TEST_F(ValidaTest, AbreOriginalNoRepiteLosPasosDelCandidato) {
    Abre(4);
    host->AbreOriginal(4, 1, "Original");
    // Item 4's copy and emptying are the candidate's starting point only.
    EXPECT_EQ(Texto(App().ActiveSheet().Range("K5").Value()), "Total");
    EXPECT_EQ(Texto(App().ActiveSheet().Range("K6").Value()), "");
}

TEST_F(ValidaTest, HayCambiosAbreElOriginalYDiceQueNo) {
    Abre(23);
    Responde();
    EXPECT_FALSE(host->HayCambios(23, 1, "EC07Q23"));
    // The third argument names the copy. It opens beside the candidate's workbook and becomes the
    // active one, so code that reads the active sheet afterwards sees the original, with B2 empty.
    EXPECT_EQ(App().ActiveWorkbook().Name(), "EC07Q23.xlsX");
    EXPECT_EQ(Texto(App().ActiveSheet().Range("B2").Value()), "");
    EXPECT_EQ(Texto(App().Workbooks().Item("TERVOXA.XLSX").ActiveSheet().Range("B2").Value()), "respuesta");
}

// ------------------------------------------------------- the editor ---
class EditorTest : public ValidaTest {
protected:
    void AbreConEditor(int id) {
        // The fake editor and its windows are set up before the host starts, because the opening
        // looks for windows carrying the editor's process id. Abre cannot be used here: it calls
        // Host without an editor.
        editor = std::make_shared<EditorFalso>();
        ventana = escritorio->Agrega({"TERVOXA.XLSX - Hoja de cálculo", "libreoffice-calc", editor->pid});
        // Placed at the back, so that ventana stays in front and is the one expected as the main
        // window.
        ventana2 = escritorio->AgregaAlFondo({"RESPALDO.XLSX - Hoja de cálculo", "libreoffice-calc", editor->pid});
        // Another editor process's window is never the host's.
        escritorio->Agrega({"ajeno.ods", "libreoffice-calc", 999});
        Host(editor).AbreAplicacion();
        id_ = static_cast<std::int16_t>(id);
        archivo_ = "EC07Q01";
        host->AbreEscenario(id_, 1, archivo_);
        ASSERT_EQ(Bitacora(), "");
    }
    std::shared_ptr<EditorFalso> editor;
    escritorio::Ventana ventana = 0, ventana2 = 0;
};

TEST_F(EditorTest, MostrarAbreElEscenarioEnElEditorSobreLaBarra) {
    AbreConEditor(67);
    // Item 67 has two workbooks, yet one editor process serves both.
    EXPECT_EQ(editoresAbiertos, 1);
    // Every workbook, the active one last.
    ASSERT_EQ(editor->abiertos.size(), 2u);
    EXPECT_EQ(fs::path(editor->abiertos[0]).filename(), "RESPALDO.XLSX");
    EXPECT_EQ(fs::path(editor->abiertos[1]).filename(), "TERVOXA.XLSX");
    // Each document's window is locked and placed above the bar.
    for (escritorio::Ventana v : {ventana, ventana2}) {
        const auto& w = escritorio->Datos(v);
        EXPECT_EQ(w.posicion, (escritorio::Rectangulo{0, 0, 784, 648}));
        EXPECT_EQ(w.estilo & motor::kBotonesVentana, 0u);
        EXPECT_EQ(w.menu.size(), 1u);
    }
    EXPECT_EQ(host->VentanasHost().size(), 2u);  // not the other editor's window
    EXPECT_EQ(host->VentanaPrincipal(), ventana);
}

TEST_F(EditorTest, LoPreparadoSinGuardarLlegaAlEditor) {
    AbreConEditor(73);
    // Item 73 keeps its scenario unconverted; its preparation is on disk for the editor to read.
    ASSERT_EQ(editor->docs.size(), 1u);
    // A fresh Application knows nothing of the host's model, so the style it finds can only come
    // from the file the editor was given.
    hoja::Application a;
    EXPECT_EQ(a.Workbooks().Open(editor->docs[0].ruta).ActiveSheet().ListObjects().Item("EMPLEADOS").TableStyle(),
              "TableStyleMedium2");
}

TEST_F(EditorTest, AntesDeCalificarElModeloTomaElEstadoVivoYGuardaPorElEditor) {
    AbreConEditor(1);
    // This changes the editor's document only. The model still holds the old B2 until Valida
    // brings the live state over.
    editor->PonValor("TERVOXA.XLSX", "B2", Variant("en vivo"));
    EXPECT_TRUE(Valida());
    EXPECT_EQ(Texto(App().ActiveSheet().Range("B2").Value()), "en vivo");
    EXPECT_GE(editor->copias, 1);
    // Saved once: after activation the document is unchanged since, and
    // its file already is the document.
    EXPECT_EQ(editor->guardados, 1);
    EXPECT_EQ(ValorEnArchivo("TERVOXA.XLSX", "B2"), "en vivo");

    host->CierraEscenario();
    // Closing the scenario closes the documents, ends the editor once and drops the session, in
    // contrast to a document closed by the candidate, which leaves the editor running.
    EXPECT_TRUE(editor->docs.empty());
    EXPECT_EQ(editor->terminado, 1);
    EXPECT_EQ(host->Sesion(), nullptr);
}

TEST_F(EditorTest, Item9TomaElEstadoVivoSinGuardarElArchivo) {
    AbreConEditor(9);
    editor->PonValor("TERVOXA.XLSX", "B2", Variant("en vivo"));
    EXPECT_TRUE(Valida());
    EXPECT_EQ(Texto(App().ActiveSheet().Range("B2").Value()), "en vivo");
    // The model gets the live value through a copy, not through a save, so an item that must not
    // be saved can still be graded on what is on screen.
    EXPECT_EQ(editor->guardados, 0);
    EXPECT_EQ(ValorEnArchivo("TERVOXA.XLSX", "B2"), "");
}

TEST_F(EditorTest, DocumentosDelEditorSeReflejanEnWorkbooks) {
    AbreConEditor(1);
    fs::copy_file(MisDocumentos() / "TERVOXA.XLSX", MisDocumentos() / "otro.xlsx");
    // Opened directly in the editor, so the model's workbook list does not know this document
    // until Valida compares the two.
    editor->Abre(MisDocumentos() / "otro.xlsx");
    editor->PonValor("otro.xlsx", "C3", Variant("cambio"));
    EXPECT_TRUE(Valida());
    // The foreign document went in the editor (saved, as the number 2 asks).
    ASSERT_EQ(editor->docs.size(), 1u);
    EXPECT_EQ(editor->docs[0].ruta.filename(), "TERVOXA.XLSX");
    EXPECT_EQ(Nombres(), std::vector<std::string>{"TERVOXA.XLSX"});
    EXPECT_EQ(ValorEnArchivo("otro.xlsx", "C3"), "cambio");
}

TEST_F(EditorTest, UnDocumentoNuevoSinArchivoSeCierraYElEscenarioSeCalifica) {
    AbreConEditor(1);
    editor->PonValor("TERVOXA.XLSX", "B2", Variant("en vivo"));
    // This document has a title and contents but no path, so it cannot be matched to a workbook by
    // its file. It must be closed without stopping the scenario from being saved and graded.
    editor->Nuevo("Sin título 1", Lee(MisDocumentos() / "TERVOXA.XLSX"));
    EXPECT_TRUE(Valida());
    EXPECT_EQ(Nombres(), std::vector<std::string>{"TERVOXA.XLSX"});
    ASSERT_EQ(editor->docs.size(), 1u);
    EXPECT_EQ(ValorEnArchivo("TERVOXA.XLSX", "B2"), "en vivo");
    EXPECT_EQ(Bitacora(), "");
}

TEST_F(EditorTest, ElEscenarioCerradoEnElEditorSeAbreOtraVezEnLaMismaSesion) {
    AbreConEditor(1);
    editor->Cierra(editor->Documentos()[0], false);
    EXPECT_FALSE(Valida());
    // Still one: the scenario is opened again in the running editor instead of starting a second
    // one.
    EXPECT_EQ(editoresAbiertos, 1);
    ASSERT_EQ(editor->docs.size(), 1u);
    EXPECT_EQ(editor->docs[0].ruta.filename(), "TERVOXA.XLSX");
}

// The editor left running without the scenario (the candidate closed its
// window) is no host any more, as one that ended.
TEST_F(EditorTest, UnEditorSinElEscenarioNoEsElHost) {
    AbreConEditor(1);
    ASSERT_TRUE(host->HostPresente());
    // Only the document list is emptied; the process still counts as active. HostPresente
    // therefore needs both a live editor and the scenario open in it.
    editor->docs.clear();
    EXPECT_TRUE(editor->Activo());
    EXPECT_FALSE(host->HostPresente());
}

// The live copies are stored in a private folder of ours: links another
// account planted at the names a copy once had in the shared temporary
// folder are not followed, and their target stays as it was.
TEST_F(EditorTest, LasCopiasVivasNoSiguenEnlacesPlantados) {
    const soporte::CarpetaTemporal tmp("tervoxa-tmp-compartido");
    const fs::path victima = tmp / "del-candidato.txt";
    // The temporary stream is closed at the end of this statement, so the text is on disk before
    // the links to it are made.
    std::ofstream(victima) << "intacto";
    // Four numbers are covered so that a run making more than one copy would still meet a planted
    // link.
    for (int n = 1; n <= 4; ++n)
        fs::create_symlink(victima, tmp / ("tervoxa-copia-" + std::to_string(::getpid()) + "-" + std::to_string(n) +
                                           ".xlsx"));
    const char* antes = std::getenv("TMPDIR");
    // The value is copied because setenv may invalidate the pointer from getenv. Afterwards antes
    // serves only to tell whether the variable existed, and so whether to restore or unset it.
    const std::string anterior = antes ? antes : "";
    ::setenv("TMPDIR", tmp.Ruta().c_str(), 1);
    AbreConEditor(1);
    editor->PonValor("TERVOXA.XLSX", "B2", Variant("en vivo"));
    // The result is kept and checked later, so TMPDIR is back to its former state before the
    // checks.
    const bool valido = Valida();
    if (antes) ::setenv("TMPDIR", anterior.c_str(), 1);
    else ::unsetenv("TMPDIR");
    EXPECT_TRUE(valido);
    EXPECT_GE(editor->copias, 1);
    EXPECT_EQ(Texto(App().ActiveSheet().Range("B2").Value()), "en vivo");
    EXPECT_EQ(Lee(victima), "intacto");
}

TEST_F(EditorTest, LosAjustesDelHostSonLosDelEditor) {
    // The steps of AbreConEditor are written out here because the editor's settings must be in
    // place before the opening notes them.
    editor = std::make_shared<EditorFalso>();
    editor->ajustes = {{"UserName", Variant("Candidata")},
                       {"SheetsInNewWorkbook", Variant(1)},
                       {"AutoRecover.Time", Variant(5)},
                       {"AutoRecover.Path", Variant("/home/c/.respaldo")},
                       {"AutoRecover.Enabled", Variant(true)}};
    Host(editor).AbreAplicacion();
    id_ = 82;
    archivo_ = "EC07Q82";
    host->AbreEscenario(id_, 1, archivo_);
    ASSERT_EQ(Bitacora(), "");
    // With an editor, the noted settings come from it and not from the model, so the sheet count
    // is 1 here and not 3.
    const motor::AjustesHost& n = motor->Ajustes();
    EXPECT_EQ(n.msUsuarioHost, "Candidata");
    EXPECT_EQ(n.msHojasLibroNuevo, "1");
    EXPECT_EQ(n.msTiempoAutoRecuperacion, "5");
    EXPECT_EQ(n.msRutaAutoRecuperacion, "/home/c/.respaldo");
    // The opening switches automatic recovery off in the editor itself. The time and path noted
    // above still hold the values from before.
    EXPECT_FALSE(CBool(editor->ajustes["AutoRecover.Enabled"]));
    // The candidate changes the user name in the editor; grading sees it.
    editor->ajustes["UserName"] = Variant("Otra Persona");
    EXPECT_TRUE(Valida());
    EXPECT_EQ(App().UserName, "Otra Persona");
}

TEST_F(EditorTest, ElEditorDesaparecidoSeNota) {
    AbreConEditor(1);
    EXPECT_TRUE(host->HostPresente());
    // The other half of the rule in HostPresente: the documents are still listed, but the process
    // no longer counts as running.
    editor->activo = false;
    EXPECT_FALSE(host->HostPresente());
    // The next host starter leaves nothing of ours behind.
    host->AbreAplicacion();
    // Starting the application again ends the old session exactly once. The session is null
    // afterwards, so this call by itself does not start a new editor.
    EXPECT_EQ(editor->terminado, 1);
    EXPECT_EQ(host->Sesion(), nullptr);
}

}  // namespace
}  // namespace prueba_excel
