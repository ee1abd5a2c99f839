// The start-up on the headless runtime: the start window, its tick 3 s later
// and every road out of it (second instance, no editor, small screen, office
// programs running, bank unopenable, the registration window).
#include <gtest/gtest.h>
#include <unistd.h>

#include "core/archivos_programa.hpp"
#include "core/banco.hpp"
#include "core/bitacora.hpp"
#include "core/historial.hpp"
#include "core/inicio.hpp"
#include "core/instancia.hpp"
#include "core/registro/cqueryreg.hpp"
#include "entorno_core.hpp"
#include "platform/db/db.hpp"
#include "platform/registry/registry.hpp"
#include "runtime/cadenas.hpp"

namespace tervoxa::prueba {
namespace {

// Shared by the start-up tests. The headless runtime's clock stands in for the timer, so a test
// decides when the tick comes and can look at the state on either side of it.
class InicioTest : public EntornoCore {
protected:
    // Starts the program and lets the start window's timer fall due.
    void Arranca() {
        // The start runs inside the form runtime's dispatcher, as an event would. Moving the clock
        // on by the full interval then fires the tick without any real waiting.
        Formas().Despacha([&] { IniciaPrograma(*ctx); });
        h->AvanzaTiempo(kIntervaloInicio);
    }
    // Both extensions are looked for, so a test that expects no bank cannot pass merely because
    // the other format was written.
    bool BancoEnDisco() const {
        return fs::exists(programa / "MSODBExcel.accdb") || fs::exists(programa / "MSODBExcel.mdb");
    }
};

TEST_F(InicioTest, NormalRoadOpensTheBankShowsRegistrationAndUnloadsTheStartWindow) {
    // A line of an earlier run is emptied by the tick.
    Escribe(programa / "Bitacora de hojalen.TXT", "vieja\r\n");
    // Arranca is not used here because the window, its labels and the identifier have to be seen
    // before the tick.
    Formas().Despacha([&] { IniciaPrograma(*ctx); });
    EXPECT_TRUE(Formas().IsLoaded("frmInicio"));
    EXPECT_EQ(h->Lee("frmInicio", "LblApl"), "Microsoft Excel 2010");
    EXPECT_EQ(h->Lee("frmInicio", "LblVersion"), "Versión 2.0.5    (06-11-2013)");
    // The identifier is already set before the tick: 06112013, then 10:15:33 as 101533, then 01.
    EXPECT_EQ(ctx->gsVoucher, "0611-2013-1015-3301");
    EXPECT_EQ(ctx->gsMisDocumentos, programa.string() + "\\Personales\\Mis Documentos");

    // One unit short of the interval nothing may have happened yet; the single step that follows
    // is what sets off the checks.
    h->AvanzaTiempo(kIntervaloInicio - 1);
    EXPECT_FALSE(Formas().IsLoaded("FrmUsuario"));
    h->AvanzaTiempo(1);

    EXPECT_FALSE(h->Terminado());
    EXPECT_FALSE(Formas().IsLoaded("frmInicio"));
    ASSERT_TRUE(Formas().IsLoaded("FrmUsuario"));
    EXPECT_TRUE(Formas().Find("FrmUsuario")->Visible());
    EXPECT_TRUE(h->Cajas().empty());
    ASSERT_TRUE(ctx->gcnBaseDatos);
    EXPECT_EQ(ctx->gcnBaseDatos->State(), db::adStateOpen);
    // The provider and the file go together: with ACE 12 the bank is the .accdb copy, and no .mdb
    // may be left beside it.
    EXPECT_EQ(ctx->gcnBaseDatos->Provider(), db::kProveedorAce12);
    EXPECT_TRUE(fs::exists(programa / "MSODBExcel.accdb"));
    EXPECT_FALSE(fs::exists(programa / "MSODBExcel.mdb"));
    for (const char* c : {"Personales/Mis Documentos/Mis imágenes", "Resultados", "Constancias", "Historial"})
        EXPECT_TRUE(fs::is_directory(programa / c)) << c;
    EXPECT_EQ(ctx->giAnchoPantalla, 1024);
    EXPECT_EQ(ctx->giAltoPantalla, 768);
    EXPECT_EQ(ctx->gsDirSistema, "C:\\WINDOWS\\system32");

    // The whole list is compared, so the old line must be gone and nothing else may have been
    // logged. Eventos gives the lines without their time stamp.
    const std::vector<std::string> esperados = {
        "10100; Inicio de la aplicación; FrmInicio; TmrLoad_Timer; 64; 0",
        "10201; La descarga se invocó desde el código.; frmInicio; RegistraSalida; 64; 1",
    };
    EXPECT_EQ(Eventos(), esperados);

    // The registration window's close box closes the bank and deletes it.
    h->Cierra("FrmUsuario");
    EXPECT_FALSE(fs::exists(programa / "MSODBExcel.accdb"));
}

// What a run writes is the user's alone, whatever the umask lets through:
// the bank copy, the log, the working folders, a scenario document, the
// history and the backup.
TEST_F(InicioTest, ARunsFilesAreReadableByTheUserAlone) {
    // Under this mask files would by default come out as 0644 and folders as 0755. The 0600 and
    // 0700 expected below can therefore come only from the program itself, and the object must
    // live until the last file is written.
    const soporte::MascaraTemporal mascara(022);
    Arranca();
    ASSERT_TRUE(ctx->gcnBaseDatos);
    const std::string app = AppPath(*ctx);
    // The start has made the bank copy, the log and the folders; these three calls add the
    // scenario document, the history and the backup. The backup reads the bank, hence the check
    // above that it is open.
    GeneraRecursos(*ctx, 5, app + "\\Personales\\Mis Documentos\\LIBRO.XLS");
    RegistraHistorial(*ctx, "0611-2013-1015-3301", "Ana", 2, 800, "10:0");
    GeneraRespaldo(*ctx);
    for (const char* archivo : {"MSODBExcel.accdb", "Bitacora de hojalen.TXT",
                                "Personales/Mis Documentos/LIBRO.XLS", "Historial/Historial.txt",
                                "Resultados/0611-2013-1015-3301.TXT"})
        EXPECT_EQ(soporte::Permisos(programa / archivo), 0600) << archivo;
    for (const char* carpeta : {"Personales", "Personales/Mis Documentos", "Personales/Mis Documentos/Mis imágenes",
                                "Resultados", "Constancias", "Historial"})
        EXPECT_EQ(soporte::Permisos(programa / carpeta), 0700) << carpeta;
}

// Closing the window has to cancel its timer. The clock goes on well past the moment the tick was
// due, and still there is no bank, no folder and no registration window.
TEST_F(InicioTest, ClosingTheStartWindowBeforeTheTickRunsNoCheck) {
    Formas().Despacha([&] { IniciaPrograma(*ctx); });
    h->AvanzaTiempo(1000);
    h->Cierra("frmInicio");
    h->AvanzaTiempo(10000);
    EXPECT_FALSE(Formas().IsLoaded("frmInicio"));
    EXPECT_FALSE(Formas().IsLoaded("FrmUsuario"));
    EXPECT_FALSE(BancoEnDisco());
    EXPECT_FALSE(fs::exists(programa / "Personales"));
    // The 10100 line is missing because the tick writes it, not IniciaPrograma; a start closed
    // early leaves just the closing event.
    const std::vector<std::string> esperados = {
        "10200; El usuario Cerró el formulario.; frmInicio; CierraBasedeDatos; 64; 1"};
    EXPECT_EQ(Eventos(), esperados);
}

TEST_F(InicioTest, SecondInstanceIsRefusedWithoutTouchingTheRunningOne) {
    // The running instance: holds the lock, has written its log.
    forms::Headless* h1 = nullptr;
    auto primera = Nuevo(HostHojalen(), &h1);
    // The lock is taken directly, without a full start, so the log line below stands for what the
    // running instance has written.
    ASSERT_TRUE(TomaInstancia(*primera));
    Escribe(programa / "Bitacora de hojalen.TXT", "2013-11-06 10:00:00; 10100; en curso; FrmInicio; TmrLoad_Timer; 64; 0\r\n");

    int politicasQuitadas = 0;
    Formas().Despacha([&] { IniciaPrograma(*ctx); });
    // Counts the removals of policies. A refused instance must leave them alone while the other
    // one is running, so the count has to stay at 0.
    ctx->EliminaPoliticas = [&] { ++politicasQuitadas; };
    h->AvanzaTiempo(kIntervaloInicio);

    EXPECT_TRUE(h->Terminado());
    ASSERT_EQ(h->Cajas().size(), 1u);
    EXPECT_EQ(h->Cajas()[0].texto,
              "10101 Esta aplicación ya está en uso.\r\n\r\nCierre la instancia anterior antes de continuar."
              "\r\n\r\nFrmInicio: TmrLoad_Timer");
    // The style is masked because the box may carry further flags besides the critical icon.
    EXPECT_EQ(h->Cajas()[0].estilo & forms::vbCritical, forms::vbCritical);
    EXPECT_EQ(h->Cajas()[0].titulo, "Tervoxa Nalvora");
    EXPECT_EQ(politicasQuitadas, 0);
    EXPECT_FALSE(ctx->gcnBaseDatos);
    EXPECT_FALSE(BancoEnDisco());
    // The running instance's line comes first and intact: the lock has to be tried before the log
    // is emptied, or a refused start would wipe it. In the log the box's double line break turns
    // into two blanks.
    const std::vector<std::string> esperados = {
        "10100; en curso; FrmInicio; TmrLoad_Timer; 64; 0",
        "10100; Inicio de la aplicación; FrmInicio; TmrLoad_Timer; 64; 0",
        "10101; Esta aplicación ya está en uso.  Cierre la instancia anterior antes de continuar.; FrmInicio; "
        "TmrLoad_Timer; 16; 0",
    };
    EXPECT_EQ(Eventos(), esperados);
}

// Here the first instance goes through a full start, so the second meets a bank in use. It gets
// another registry folder, which shows that the lock depends on the program folder and not on the
// registry.
TEST_F(InicioTest, ASecondInstanceOnTheSameProgramFolderIsRefusedWhateverItsRegistry) {
    Arranca();
    ASSERT_TRUE(Formas().IsLoaded("FrmUsuario"));
    const fs::path banco = programa / "MSODBExcel.accdb";
    // The bank's bytes are kept to show that the refused start neither replaced nor changed the
    // copy.
    const std::string antes = LeeBytes(banco);

    forms::Headless* h2 = nullptr;
    auto segunda = Nuevo(HostHojalen(), &h2);
    segunda->config.dirRegistro = dir / "otro-registro";
    segunda->forms.Despacha([&] { IniciaPrograma(*segunda); });
    h2->AvanzaTiempo(kIntervaloInicio);

    EXPECT_TRUE(h2->Terminado());
    ASSERT_EQ(h2->Cajas().size(), 1u);
    EXPECT_EQ(h2->Cajas()[0].texto.substr(0, 6), "10101 ");
    ASSERT_TRUE(fs::exists(banco));
    EXPECT_EQ(LeeBytes(banco), antes);
    // The first instance must still be able to query its bank after the other one has ended; a
    // count above 0 proves the connection works.
    TotalReactivos(*ctx);
    EXPECT_GT(ctx->giTotalReactivos, 0);
}

// The lock of one host's program does not stop the other's, even when both are open at once.
TEST_F(InicioTest, TheLockIsPerProgram) {
    forms::Headless* h1 = nullptr;
    auto textalen = Nuevo(HostTextalen(), &h1);
    ASSERT_TRUE(TomaInstancia(*textalen));
    Arranca();
    EXPECT_FALSE(h->Terminado());
    EXPECT_TRUE(Formas().IsLoaded("FrmUsuario"));
    // Once the first instance is gone, a new start is accepted.
    forms::Headless* h2 = nullptr;
    auto otra = Nuevo(HostHojalen(), &h2);
    // Refused while ctx holds the lock. Destroying ctx releases it, and the same context that was
    // refused can then take it; ctx is null from that point on.
    EXPECT_FALSE(TomaInstancia(*otra));
    ctx.reset();
    EXPECT_TRUE(TomaInstancia(*otra));
}

// The editor is looked for before anything is put on disk: the start ends with neither the bank
// nor the working folders made.
TEST_F(InicioTest, MissingEditorIsTheFatalEvent90456) {
    ctx->config.editor = (dir / "ninguno" / "soffice").string();
    Arranca();
    EXPECT_TRUE(h->Terminado());
    ASSERT_EQ(h->Cajas().size(), 1u);
    EXPECT_EQ(h->Cajas()[0].texto,
              "90456 No se encontró la versión 2010 del programa Excel instalado en su computadora.\r\n\r\n"
              "mFuncionesGlobales: ExisteApp");
    EXPECT_EQ(h->Cajas()[0].estilo & forms::vbCritical, forms::vbCritical);
    EXPECT_FALSE(BancoEnDisco());
    EXPECT_FALSE(fs::exists(programa / "Personales"));
}

// ExisteApp: the registered install root decides; only without one are the
// default folders tried.
TEST_F(InicioTest, ExisteAppLooksAtTheRegisteredRootFirst) {
    // In these tests drive C: is the folder "c" under "unidades", so the default install paths can
    // be filled or left empty at will.
    const fs::path x86 = dir / "unidades" / "c" / "Program Files (x86)" / "Microsoft Office" / "Office14";
    const fs::path x64 = dir / "unidades" / "c" / "Program Files" / "Microsoft Office" / "Office14";
    auto fijaRaiz = [&](const std::string& carpeta) {
        // The value is stored as raw bytes, and a REG_SZ text carries its closing zero, which is
        // added by hand.
        std::vector<std::uint8_t> d(carpeta.begin(), carpeta.end());
        d.push_back(0);
        ctx->Reg().FijarDerivado(registro::HKEY_LOCAL_MACHINE, "Software\\Microsoft\\Office\\14.0\\Excel\\InstallRoot",
                                 "Path", registro::REG_SZ, d);
    };
    struct Caso {
        const char* nombre;
        // raiz says whether the registry names a root, raizConExe whether the program is in it;
        // enX86 and enX64 put it in the default folders.
        bool raiz, raizConExe, enX86, enX64, esperado;
    };
    const Caso casos[] = {
        {"root holds it", true, true, false, false, true},
        {"root lacks it, default holds it", true, false, true, true, false},
        {"no root, x86 default", false, false, true, false, true},
        {"no root, x64 default", false, false, false, true, true},
        {"nowhere", false, false, false, false, false},
    };
    for (const auto& c : casos) {
        // Each row starts from empty trees, since a file left by the row before could decide the
        // next result.
        std::error_code ec;
        fs::remove_all(dir / "unidades", ec);
        fs::remove_all(dir / "raiz", ec);
        fs::create_directories(dir / "raiz");
        if (c.raizConExe) Escribe(dir / "raiz" / "soffice", "x");
        if (c.enX86) Escribe(x86 / "soffice", "x");
        if (c.enX64) Escribe(x64 / "soffice", "x");
        // "No root" is written as two blanks instead of removing the value, so a blank path has to
        // count as none.
        fijaRaiz(c.raiz ? (dir / "raiz").string() : std::string("  "));
        EXPECT_EQ(ExisteApp(*ctx), c.esperado) << c.nombre;
    }
}

TEST_F(InicioTest, InstallRootIsDerivedFromTheEditorSetting) {
    // Turns the configured editor's path into the registry value ExisteApp reads: the folder goes
    // to InstallRoot, while the file name is what EjecutableDelHost returns.
    DerivaRaizInstalacion(*ctx);
    cQueryReg reg(ctx->Reg());
    EXPECT_EQ(reg.GetReg("HKEY_LOCAL_MACHINE\\Software\\Microsoft\\Office\\14.0\\Excel\\InstallRoot", "Path").ATexto(),
              editor.parent_path().string());
    EXPECT_EQ(EjecutableDelHost(*ctx), "soffice");
    EXPECT_TRUE(ExisteApp(*ctx));

    // A bare name is looked up in PATH.
    const std::string antes = std::getenv("PATH") ? std::getenv("PATH") : "";
    ::setenv("PATH", ("/nada:" + editor.parent_path().string()).c_str(), 1);
    // PATH now begins with a folder that does not hold the editor, so the search has to go on to
    // the second entry. The old PATH is put back right after the derivation, before the checks.
    ctx->config.editor = "soffice";
    DerivaRaizInstalacion(*ctx);
    ::setenv("PATH", antes.c_str(), 1);
    EXPECT_EQ(reg.GetReg("HKEY_LOCAL_MACHINE\\Software\\Microsoft\\Office\\14.0\\Excel\\InstallRoot", "Path").ATexto(),
              editor.parent_path().string());
    EXPECT_TRUE(ExisteApp(*ctx));

    // An editor that cannot be found leaves an empty install root.
    ctx->config.editor = "no-existe-este-editor";
    // The folder found earlier must be overwritten with an empty value; left in place, ExisteApp
    // would still find the previous editor.
    DerivaRaizInstalacion(*ctx);
    EXPECT_EQ(reg.GetReg("HKEY_LOCAL_MACHINE\\Software\\Microsoft\\Office\\14.0\\Excel\\InstallRoot", "Path").ATexto(), "");
    EXPECT_FALSE(ExisteApp(*ctx));
}

// The parameters are the width, the height and whether a warning is expected.
class PantallaTest : public InicioTest, public ::testing::WithParamInterface<std::tuple<int, int, bool>> {};

TEST_P(PantallaTest, ScreenBelow1024x768Warns) {
    const auto [ancho, alto, aviso] = GetParam();
    h->FijaPantalla({ancho, alto});
    // Called directly, without a start. The size goes into the context in either case, and an
    // empty text means the screen is large enough.
    const std::string t = ValidaResolucion(*ctx);
    EXPECT_EQ(ctx->giAnchoPantalla, ancho);
    EXPECT_EQ(ctx->giAltoPantalla, alto);
    if (!aviso) {
        EXPECT_EQ(t, "");
    } else {
        EXPECT_EQ(t, "La resolución de su pantalla es de " + std::to_string(ancho) + " por " + std::to_string(alto) +
                         " pixeles\r\nEsto puede ocasionar que la aplicación no se visualice de forma correcta \r\n"
                         "Si requiere ayuda, acuda con el Administrador del Centro de Certificación.");
    }
}

// The limits are tried one pixel at a time: 1024 by 768 passes, while 1024 by 767 and 1023 by 768
// both warn, so one short side is enough.
INSTANTIATE_TEST_SUITE_P(Tamanos, PantallaTest,
                         ::testing::Values(std::make_tuple(1024, 768, false), std::make_tuple(1920, 1080, false),
                                           std::make_tuple(1024, 767, true), std::make_tuple(1023, 768, true),
                                           std::make_tuple(800, 600, true)));

TEST_F(InicioTest, SmallScreenAnsweredNoEndsWithoutCleanUp) {
    h->FijaPantalla({1023, 768});
    // The answer is set beforehand because the box opens inside the tick, while Arranca is still
    // running.
    h->Responde(forms::vbNo);
    Arranca();
    EXPECT_TRUE(h->Terminado());
    ASSERT_EQ(h->Cajas().size(), 1u);
    // The box spells "píxeles"; the event log keeps the stored text.
    EXPECT_EQ(h->Cajas()[0].texto,
              "La resolución de su pantalla es de 1023 por 768 píxeles\r\nEsto puede ocasionar que la aplicación no se "
              "visualice de forma correcta \r\nSi requiere ayuda, acuda con el Administrador del Centro de "
              "Certificación.\r\n\r\n¿Desea continuar con el examen?");
    EXPECT_EQ(h->Cajas()[0].estilo, forms::vbYesNo | forms::vbInformation);
    EXPECT_EQ(h->Cajas()[0].titulo, "Tervoxa Nalvora");
    EXPECT_FALSE(BancoEnDisco());
    EXPECT_FALSE(fs::exists(programa / "Personales"));
    // Just the start event and the 10103 warning: answering No adds no closing event.
    ASSERT_EQ(Eventos().size(), 2u);
    // The log keeps the text without the closing question, and each line break becomes one blank.
    EXPECT_EQ(Eventos()[1],
              "10103; " + Replace(ValidaResolucion(*ctx), "\r\n", " ") + "; mFuncionesGlobales; GetOSDirs; 64; 1");
}

TEST_F(InicioTest, SmallScreenAnsweredYesGoesOn) {
    // The width is sufficient and the height is not, so this is the other side of the limit from
    // the test above.
    h->FijaPantalla({1024, 600});
    h->Responde(forms::vbYes);
    Arranca();
    EXPECT_FALSE(h->Terminado());
    EXPECT_EQ(h->Cajas().size(), 1u);
    EXPECT_TRUE(Formas().IsLoaded("FrmUsuario"));
    EXPECT_FALSE(Formas().IsLoaded("frmInicio"));
}

TEST_F(InicioTest, RunningOfficeProgramsAreListedAndTheStartEnds) {
    // Names match whole and without regard to case: "outlook.exe" and "Excel.exe" count,
    // "EXCEL.EXE2" and "xEXCEL.EXE" do not. A program running twice is listed twice, in the order
    // of the process list.
    Procesos().Pon({"systemd", "EXCEL.EXE", "bash", "outlook.exe", "Excel.exe", "EXCEL.EXE2", "xEXCEL.EXE"});
    Arranca();
    ASSERT_EQ(h->Cajas().size(), 1u);
    EXPECT_EQ(h->Cajas()[0].texto,
              "10104 Las siguientes Aplicaciones se están ejecutando\r\nDebe cerrarlas antes de usar este programa"
              "\r\n\r\n\r\nMicrosoft Office Excel\r\nMicrosoft Office Outlook\r\nMicrosoft Office Excel\r\n"
              "\r\n\r\nmFuncionesGlobales: ValidaMSOffice");
    // Compared whole, not masked: this box has the information icon and one button, so the user
    // gets no choice to go on.
    EXPECT_EQ(h->Cajas()[0].estilo, forms::vbOKOnly | forms::vbInformation);
    EXPECT_FALSE(Formas().IsLoaded("frmInicio"));
    EXPECT_FALSE(Formas().IsLoaded("FrmUsuario"));
    EXPECT_FALSE(BancoEnDisco());
}

TEST_F(InicioTest, TheRefusalNamesTheEditorAsItsUsersKnowIt) {
    const std::pair<std::vector<std::string>, std::string> casos[] = {
        {{"systemd", "soffice.bin"}, "LibreOffice\r\n"},
        {{"soffice.bin", "bash", "EXCEL.EXE"}, "LibreOffice\r\nMicrosoft Office Excel\r\n"},
    };
    for (const auto& [lista, nombres] : casos) {
        SCOPED_TRACE(nombres);
        forms::Headless* hb = nullptr;
        // Each case needs its own context and window, because a start is run once and its boxes
        // are counted from zero.
        auto otro = Nuevo(HostHojalen(), &hb);
        // Procesos hands out the general interface; the cast reaches the fake list behind it,
        // which has to be filled before the tick reads it.
        static_cast<ProcesosFalsos&>(otro->Procesos()).Pon(lista);
        otro->forms.Despacha([&] { IniciaPrograma(*otro); });
        hb->AvanzaTiempo(kIntervaloInicio);
        ASSERT_EQ(hb->Cajas().size(), 1u);
        EXPECT_EQ(hb->Cajas()[0].texto,
                  "10104 Las siguientes Aplicaciones se están ejecutando\r\nDebe cerrarlas antes de usar este "
                  "programa\r\n\r\n\r\n" + nombres + "\r\n\r\nmFuncionesGlobales: ValidaMSOffice");
    }
}

TEST_F(InicioTest, OfficeProgramNamesAndTheEditorsProcess) {
    // The names come in the order of the list given, each followed by a line break, the last one
    // included.
    EXPECT_EQ(ProgramasOficinaEnCurso({"WINWORD.EXE", "MSACCESS.EXE", "POWERPNT.EXE"}),
              "Microsoft Office Word\r\nMicrosoft Office Access\r\nMicrosoft Office Power Point\r\n");
    // The editor's one process plays every program it stands for, and is
    // named once as its users know it, among the others found.
    const std::pair<std::vector<std::string>, std::string> editor[] = {
        {{"SOFFICE.BIN"}, "LibreOffice\r\n"},
        {{"soffice.bin", "WINWORD.EXE", "SOFFICE.BIN"}, "LibreOffice\r\nMicrosoft Office Word\r\n"},
        {{"OUTLOOK.EXE", "soffice.bin"}, "Microsoft Office Outlook\r\nLibreOffice\r\n"},
    };
    // Two editor processes give one "LibreOffice", at the place of the first, whereas Excel
    // running twice is named twice.
    for (const auto& [procesos, lista] : editor) EXPECT_EQ(ProgramasOficinaEnCurso(procesos), lista);
    // The extension is part of the name, so neither a bare "EXCEL" nor a longer "EXCEL.EXE.BAK"
    // matches.
    EXPECT_EQ(ProgramasOficinaEnCurso({"SOFFICE", "EXCEL", "EXCEL.EXE.BAK"}), "");
}

TEST_F(InicioTest, ManyProcessesAreAllExamined) {
    // The one match stands last, after 600 other names, so a search that stops early or a list of
    // limited size would miss it.
    std::vector<std::string> muchos;
    for (int i = 0; i < 600; ++i) muchos.push_back("proceso" + std::to_string(i));
    muchos.push_back("WINWORD.EXE");
    Procesos().Pon(muchos);
    EXPECT_EQ(ValidaMSOffice(*ctx), "Microsoft Office Word\r\n");
    EXPECT_TRUE(h->Cajas().empty());
}

// An editor this program started itself (the spare kept ready for the next
// item, under its start script) is not one the candidate left open; an
// editor anybody else started is, even in a list whose parents run in a loop.
TEST_F(InicioTest, EditorsThisProgramStartedAreNotCounted) {
    // The program under test runs inside the test's process, so its own process id is the parent
    // to look for.
    const int nosotros = static_cast<int>(::getpid());
    // Someone else's editor, named once as its users know it.
    const std::string todos = "LibreOffice\r\n";
    struct Caso {
        const char* nombre;
        // A process is given as its id, name, path and parent's id, as the rows below fill them.
        std::vector<procesos::Proceso> lista;
        std::string esperado;
    };
    // The parents are followed upwards: 201 leads to 200 and on to this process, so it is ours;
    // 401 leads to 400 and then 1, so it is not. In the loop 501 and 500 name each other, and the
    // walk has to end there and count the editor as somebody else's.
    const Caso casos[] = {
        {"ours, under its start script",
         {{200, "oosplash", "/usr/lib/oosplash", nosotros}, {201, "soffice.bin", "/usr/lib/soffice.bin", 200}},
         ""},
        {"ours, started directly", {{300, "soffice.bin", "/usr/lib/soffice.bin", nosotros}}, ""},
        {"somebody else's",
         {{400, "oosplash", "/usr/lib/oosplash", 1}, {401, "soffice.bin", "/usr/lib/soffice.bin", 400}},
         todos},
        {"parents in a loop",
         {{500, "sh", "/bin/sh", 501}, {501, "soffice.bin", "/usr/lib/soffice.bin", 500}},
         todos},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        // Assigned directly because these cases need ids and parents as well as names.
        Procesos().lista = c.lista;
        EXPECT_EQ(ValidaMSOffice(*ctx), c.esperado);
    }
    EXPECT_TRUE(h->Cajas().empty());
}

TEST_F(InicioTest, AProcessListThatCannotBeReadIsReportedAndFindsNothing) {
    // A failed reading gives the same empty text as a clean list, so a caller cannot tell them
    // apart from the result. The failure shows in the box and in the event instead.
    Procesos().falla = true;
    EXPECT_EQ(ValidaMSOffice(*ctx), "");
    ASSERT_EQ(h->Cajas().size(), 1u);
    EXPECT_EQ(h->Cajas()[0].texto,
              "-2147217392 No se pudo leer la lista de procesos\r\n\r\nmFuncionesGlobales: ValidaMSOffice");
    ASSERT_EQ(Eventos().size(), 1u);
    EXPECT_EQ(Eventos()[0],
              "-2147217392; No se pudo leer la lista de procesos; mFuncionesGlobales; ValidaMSOffice; 64; 1");
}

TEST_F(InicioTest, UnopenableBankIsTheFatalEvent70103) {
    ::setenv("TERVOXA_DB_PROVIDERS", "", 1);
    int politicasQuitadas = 0;
    // Unlike the refused second instance, this road does clear the policies, and exactly once.
    ctx->EliminaPoliticas = [&] { ++politicasQuitadas; };
    Arranca();
    EXPECT_TRUE(h->Terminado());
    ASSERT_EQ(h->Cajas().size(), 1u);
    const std::string& caja = h->Cajas()[0].texto;
    // Checked as a prefix because the rest of the box depends on what the last opener reported.
    EXPECT_EQ(caja.rfind("70103 Ocurrió un error al intentar de conectarse a la Base de Datos del programa.\r\n", 0), 0u)
        << caja;
    // The box says what failed, and where.
    EXPECT_NE(caja.find("Microsoft.Jet.OLEDB.3.51"), std::string::npos) << caja;
    EXPECT_NE(caja.find("\r\n\r\nmFuncionesGlobales: GeneraRecursos"), std::string::npos) << caja;
    EXPECT_EQ(h->Cajas()[0].estilo & forms::vbCritical, forms::vbCritical);
    EXPECT_EQ(politicasQuitadas, 1);
    EXPECT_FALSE(Formas().IsLoaded("FrmUsuario"));
    // Each opener logged its failure without a box.
    const auto ev = Eventos();
    // The start event comes first and the three openers' failures follow; the fifth line is
    // counted but its text is not checked here.
    ASSERT_EQ(ev.size(), 5u);
    for (int i = 1; i <= 3; ++i)
        EXPECT_NE(ev[i].find("; mFuncionesGlobales; GeneraRecursos; 64; 1"), std::string::npos) << ev[i];
    // The openers' failures are logged in detail, but the bank's password must not get into the
    // log with them.
    EXPECT_EQ(Bitacora().find(db::ContrasenaBaseDatos()), std::string::npos);
}

TEST_F(InicioTest, RegistrationServiceOfTheContextIsUsed) {
    int mostrado = 0;
    // When the context supplies its own way of showing the registration, it takes the place of
    // FrmUsuario. The start window is unloaded all the same, so that step does not depend on the
    // usual form being there.
    ctx->MuestraRegistro = [&] { ++mostrado; };
    Arranca();
    EXPECT_EQ(mostrado, 1);
    EXPECT_FALSE(Formas().IsLoaded("FrmUsuario"));
    EXPECT_FALSE(Formas().IsLoaded("frmInicio"));
}

}  // namespace
}  // namespace tervoxa::prueba
