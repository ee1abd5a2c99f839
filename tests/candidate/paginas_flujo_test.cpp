// The pages before the test, walked as a candidate would on the headless
// backend: registration, welcome pages, the four information pages, the
// start confirmation with the hand-over through the wait curtain, cancel and
// the system's close command.
#include <gtest/gtest.h>

#include "candidate/candidato.hpp"
#include "escenario.hpp"

using namespace tervoxa;
using namespace tervoxa::candidato;
using prueba::Escenario;

namespace {

// Three categories: 20 items in a simulation, 40 in training.
const std::string kTdf =
    "INSERT INTO TDF (Categoria, Apariciones) VALUES ('Fórmulas', 10), ('Formato', 5), ('Gráficos', 5);";

// Starts each test on the registration window of a new bank: the windows are installed first and
// MuestraRegistro then opens FrmUsuario. From there the helpers click their way forward, so a test
// reaches a page only through the pages before it.
class Paginas : public ::testing::Test {
protected:
    Paginas() : e(kTdf) {
        InstalaVentanasCandidato(*e.ctx);
        e.ctx->MuestraRegistro();
    }
    forms::Headless& H() { return *e.h; }
    // Find gives null for a window that is not loaded, so call this only for one that is.
    forms::Form& Ventana(std::string_view n) { return *e.formas->Find(n); }

    // Registration filled in and the type chosen (0 training, 1 simulation).
    void Registra(const std::string& nombre, const std::string& apellidos, int tipo) {
        H().Escribe(kFrmUsuario, "TxtNombre", nombre);
        H().Escribe(kFrmUsuario, "TxtApellido", apellidos);
        // A negative type leaves the list untouched. The ASSERT stops this helper only; the test
        // that called it goes on.
        if (tipo >= 0) H().Elige(kFrmUsuario, "CmbTipo", tipo);
        ASSERT_TRUE(H().Clic(kFrmUsuario, "CmdIniciar"));
    }
    // From registration to the given information page (1..4).
    void HastaPagina(int n, int tipo = 1) {
        Registra("Ana", "López", tipo);
        H().Clic(tipo == 0 ? kFrmBienvenidaST : kFrmBienvenida, "CmdIniciar");
        const std::string_view paginas[] = {kFrmInstrucciones, kFrmControles, kFrmSugerencias};
        // Page n needs n - 1 clicks after the welcome page: none for 1, three for 4, which ends on
        // kFrmImportante. n must stay within 1 to 4, as paginas has three entries.
        for (int i = 0; i < n - 1; ++i) H().Clic(paginas[i], "CmdIniciar");
    }

    Escenario e;
};

using forms::Form;

TEST_F(Paginas, RegistrationStartsEmptyAndShowsItsLines) {
    EXPECT_EQ(e.EnPantalla(), std::vector<std::string>{"FrmUsuario"});
    EXPECT_FALSE(H().Visible(kFrmUsuario, "CmdIniciar"));
    EXPECT_EQ(H().Lee(kFrmUsuario, "TxtNombre"), "");
    EXPECT_EQ(H().Lee(kFrmUsuario, "CmbTipo"), "Selecciona el tipo de prueba...");
    EXPECT_EQ(Ventana(kFrmUsuario).Ctl("CmbTipo").ListIndex, -1);
    EXPECT_EQ(H().Lee(kFrmUsuario, "LblApl"), "Microsoft Excel");
    EXPECT_EQ(H().Lee(kFrmUsuario, "LblVersion"), "Versión 2.0.5    (06-11-2013)");
    EXPECT_NE(H().Lee(kFrmUsuario, "LblDR").find("Tervoxa Nalvora"), std::string::npos);
    EXPECT_EQ(Ventana(kFrmUsuario).Ctl("CmdIniciar").ToolTipText, "Continuar");
    EXPECT_EQ(Ventana(kFrmUsuario).Ctl("CmdCancelar").ToolTipText, "Cerrar");
    // Centred on the 1024 x 768 screen, without a frame.
    EXPECT_EQ(Ventana(kFrmUsuario).Left, (1024 - 743) / 2);
    // Integer division drops the half pixel: 289 / 2 gives 144, as 281 / 2 gives 140 for Left.
    EXPECT_EQ(Ventana(kFrmUsuario).Top, (768 - 479) / 2);
    EXPECT_TRUE(Ventana(kFrmUsuario).Borderless);
    // Shown once: its key colour is made transparent.
    EXPECT_TRUE(Ventana(kFrmUsuario).UsaColorClave);
    EXPECT_EQ(Ventana(kFrmUsuario).KeyColor, forms::ColorCian);
}

TEST_F(Paginas, ContinueButtonAppearsOnlyWithBothNames) {
    struct Paso {
        const char* caja;
        const char* texto;
        bool visible;
    };
    // The steps build on each other, since a box keeps its text until it is typed in again. Spaces
    // alone count as empty: after "A" the surname still holds two spaces, so the button appears
    // only with " b ". Emptying either box hides it again.
    const Paso pasos[] = {
        {"TxtNombre", "   ", false}, {"TxtApellido", "  ", false}, {"TxtNombre", "A", false},
        {"TxtApellido", " b ", true},  {"TxtNombre", "", false},     {"TxtNombre", " x", true},
        {"TxtApellido", "   ", false},
    };
    for (const Paso& p : pasos) {
        H().Escribe(kFrmUsuario, p.caja, p.texto);
        EXPECT_EQ(H().Visible(kFrmUsuario, "CmdIniciar"), p.visible) << p.caja << " = '" << p.texto << "'";
    }
}

// The names are stored before the type is checked, so they are in the context although the page
// stays. Outer spaces are removed and inner ones kept, and one space joins the two: "María  José"
// and "Núñez".
TEST_F(Paginas, WithoutTestTypeTheNamesAreStoredAndTheMessageShown) {
    H().Escribe(kFrmUsuario, "TxtNombre", "  María  José ");
    H().Escribe(kFrmUsuario, "TxtApellido", " Núñez ");
    H().Clic(kFrmUsuario, "CmdIniciar");
    ASSERT_EQ(H().Cajas().size(), 1u);
    EXPECT_EQ(H().Cajas()[0].texto, "Selecciona el tipo de prueba que quieres realizar.");
    EXPECT_EQ(H().Cajas()[0].estilo, forms::vbOKOnly | forms::vbInformation);
    EXPECT_EQ(H().Cajas()[0].titulo, "Tervoxa Nalvora");
    EXPECT_EQ(e.EnPantalla(), std::vector<std::string>{"FrmUsuario"});
    EXPECT_EQ(e.ctx->gsNombre, "María  José");
    EXPECT_EQ(e.ctx->gsApellidos, "Núñez");
    EXPECT_EQ(e.ctx->gsNombreCompleto, "María  José Núñez");
}

// The box takes free text, but only a list item counts as a type. New text drops the earlier
// choice, so item 1 chosen above must not be used; the exact text "Simulador" selects it again.
TEST_F(Paginas, TypedTextIsNoTestType) {
    H().Escribe(kFrmUsuario, "TxtNombre", "Ana");
    H().Escribe(kFrmUsuario, "TxtApellido", "López");
    H().Elige(kFrmUsuario, "CmbTipo", 1);
    // Typing over the chosen item leaves no choice; the list keeps its two items.
    H().Escribe(kFrmUsuario, "CmbTipo", "Examen libre");
    H().Clic(kFrmUsuario, "CmdIniciar");
    ASSERT_EQ(H().Cajas().size(), 1u);
    EXPECT_EQ(H().Cajas()[0].texto, std::string(kAvisoTipoDePrueba));
    EXPECT_EQ(Ventana(kFrmUsuario).Ctl("CmbTipo").Items.size(), 2u);
    EXPECT_TRUE(e.Cargada(kFrmUsuario));
    // Typing an item's exact text is choosing it.
    H().Escribe(kFrmUsuario, "CmbTipo", "Simulador");
    H().Clic(kFrmUsuario, "CmdIniciar");
    EXPECT_TRUE(e.Visible(kFrmBienvenida));
}

TEST_F(Paginas, EachTypeLoadsItsWelcomePage) {
    struct Caso {
        int tipo;
        std::string_view pagina;
        std::int16_t entrenamiento;
        const char* total;
        bool tiempo;
    };
    // Training is stored as -1, the Visual Basic True, and 0 is a simulation. The total comes from
    // Apariciones: 10 + 5 + 5 is 20, doubled to 40 for training. tiempo also serves as the
    // expected ShowInTaskbar, which is on only for the timed page.
    for (const Caso& c : {Caso{0, kFrmBienvenidaST, -1, "40", false}, Caso{1, kFrmBienvenida, 0, "20", true}}) {
        Escenario e2(kTdf);
        InstalaVentanasCandidato(*e2.ctx);
        e2.ctx->MuestraRegistro();
        // The tags must come back as typed, so the label shows the name as plain text and does not
        // interpret it.
        e2.h->Escribe(kFrmUsuario, "TxtNombre", "Ana <b>Sofía</b>");
        e2.h->Escribe(kFrmUsuario, "TxtApellido", "López");
        e2.h->Elige(kFrmUsuario, "CmbTipo", c.tipo);
        e2.h->Clic(kFrmUsuario, "CmdIniciar");
        EXPECT_EQ(e2.EnPantalla(), std::vector<std::string>{std::string(c.pagina)});
        EXPECT_FALSE(e2.Cargada(kFrmUsuario));
        EXPECT_EQ(e2.ctx->gbEntrenamiento, c.entrenamiento);
        EXPECT_EQ(e2.h->Lee(c.pagina, "LblPreguntas"), c.total);
        EXPECT_EQ(e2.h->Lee(c.pagina, "LblNombre"), "Ana <b>Sofía</b> López");
        EXPECT_EQ(e2.h->Lee(c.pagina, "LblApp"), "Microsoft Excel 2010");
        EXPECT_EQ(e2.h->Lee(c.pagina, "LblVersion"),
                  "Versión 2.0.5    (06-11-2013)" + std::string(90, ' ') + "Voucher: 1234-5678-9012-3456");
        EXPECT_EQ(e2.formas->Find(c.pagina)->HasControl("LblTiempo"), c.tiempo);
        if (c.tiempo) {
            EXPECT_EQ(e2.h->Lee(c.pagina, "LblTiempo"), "50");
        }
        EXPECT_EQ(e2.formas->Find(c.pagina)->ShowInTaskbar, c.tiempo);
        // Leaving registration is logged as an unload by the program.
        const auto l = e2.Lineas("10201");
        ASSERT_EQ(l.size(), 1u);
        EXPECT_EQ(l[0].objeto, "FrmUsuario");
        EXPECT_TRUE(prueba::fs::exists(e2.banco));
    }
}

// Going back unloads the welcome page and loads registration anew. The names return trimmed, from
// the values stored on leaving, and with both present the button shows at once; the type has to be
// chosen again.
TEST_F(Paginas, BackFromWelcomeRecreatesRegistrationWithTheNames) {
    Registra("  Ana  Sofía ", " López ", 1);
    H().Clic(kFrmBienvenida, "CmdRegresar");
    EXPECT_EQ(e.EnPantalla(), std::vector<std::string>{"FrmUsuario"});
    EXPECT_FALSE(e.Cargada(kFrmBienvenida));
    EXPECT_EQ(H().Lee(kFrmUsuario, "TxtNombre"), "Ana  Sofía");
    EXPECT_EQ(H().Lee(kFrmUsuario, "TxtApellido"), "López");
    EXPECT_TRUE(H().Visible(kFrmUsuario, "CmdIniciar"));
    EXPECT_EQ(Ventana(kFrmUsuario).Ctl("CmbTipo").ListIndex, -1);
    EXPECT_EQ(H().Lee(kFrmUsuario, "LblApl"), "Microsoft Excel");
    // The other type now: the flag and the total follow the page loaded last.
    H().Elige(kFrmUsuario, "CmbTipo", 0);
    H().Clic(kFrmUsuario, "CmdIniciar");
    EXPECT_EQ(e.ctx->gbEntrenamiento, -1);
    EXPECT_EQ(H().Lee(kFrmBienvenidaST, "LblPreguntas"), "40");
    H().Clic(kFrmBienvenidaST, "CmdRegresar");
    H().Elige(kFrmUsuario, "CmbTipo", 1);
    H().Clic(kFrmUsuario, "CmdIniciar");
    EXPECT_EQ(e.ctx->gbEntrenamiento, 0);
    EXPECT_EQ(e.ctx->giTotalReactivos, 20);
}

TEST_F(Paginas, FourPagesForwardAndBack) {
    HastaPagina(1, 0);
    struct Paso {
        std::string_view en;
        const char* boton;
        std::string_view llega;
    };
    // Each step starts where the one before ended, so the order of the table is one walk; a click
    // that fails stops the test, since the later steps would start on the wrong page.
    const Paso pasos[] = {
        {kFrmInstrucciones, "CmdIniciar", kFrmControles},   {kFrmControles, "CmdRegresar", kFrmInstrucciones},
        {kFrmInstrucciones, "CmdRegresar", kFrmBienvenidaST}, {kFrmBienvenidaST, "CmdIniciar", kFrmInstrucciones},
        {kFrmInstrucciones, "CmdIniciar", kFrmControles},   {kFrmControles, "CmdIniciar", kFrmSugerencias},
        {kFrmSugerencias, "CmdRegresar", kFrmControles},    {kFrmControles, "CmdIniciar", kFrmSugerencias},
        {kFrmSugerencias, "CmdIniciar", kFrmImportante},
    };
    for (const Paso& p : pasos) {
        ASSERT_TRUE(H().Clic(p.en, p.boton)) << p.en << " " << p.boton;
        EXPECT_EQ(e.EnPantalla(), std::vector<std::string>{std::string(p.llega)}) << p.en << " " << p.boton;
        // A page left in either direction is unloaded, not hidden; only the last page, left by
        // CmdRegresar, is treated otherwise.
        EXPECT_FALSE(e.Cargada(p.en)) << p.en;
    }
    // Each page carries the application and version lines and the three buttons.
    EXPECT_EQ(H().Lee(kFrmImportante, "LblApp"), "Microsoft Excel 2010");
    EXPECT_EQ(Ventana(kFrmImportante).Ctl("CmdRegresar").ToolTipText, "Regresar...");
    EXPECT_EQ(Ventana(kFrmImportante).Ctl("CmdIniciar").ToolTipText, "Continuar...");
    // Pages 1 and 3 have red as their key colour.
    H().Clic(kFrmImportante, "CmdRegresar");
    EXPECT_EQ(Ventana(kFrmSugerencias).KeyColor, forms::ColorRojo);
    // Registration and the welcome page, left inside HastaPagina, give 2 lines and the nine steps
    // 9 more. The CmdRegresar on the last page adds none because it only hides that page.
    EXPECT_EQ(e.Lineas("10201").size(), 11u);  // registration + every page left forwards or back
}

TEST_F(Paginas, FailureShowingTheNextPageIsReportedAndThePageStays) {
    // Another window already holds the next page's name, so showing it fails.
    struct Caso {
        int pagina;              // page the candidate is on
        std::string_view en;
        std::string_view ocupada;
        const char* objeto;
    };
    for (const Caso& c : {Caso{1, kFrmInstrucciones, kFrmControles, "FrmIniciodeSesion"},
                          Caso{2, kFrmControles, kFrmSugerencias, "FrmControles"}}) {
        Escenario e2(kTdf);
        InstalaVentanasCandidato(*e2.ctx);
        e2.ctx->MuestraRegistro();
        auto& h = *e2.h;
        h.Escribe(kFrmUsuario, "TxtNombre", "Ana");
        h.Escribe(kFrmUsuario, "TxtApellido", "López");
        h.Elige(kFrmUsuario, "CmbTipo", 1);
        h.Clic(kFrmUsuario, "CmdIniciar");
        h.Clic(kFrmBienvenida, "CmdIniciar");
        if (c.pagina == 2) h.Clic(kFrmInstrucciones, "CmdIniciar");
        // Loads a plain Form under the name of the next page, so the handler finds a window of the
        // wrong type and fails with error 13.
        e2.formas->Get<forms::Form>(c.ocupada);
        h.Clic(c.en, "CmdIniciar");
        ASSERT_EQ(h.Cajas().size(), 1u) << c.en;
        EXPECT_EQ(h.Cajas()[0].texto, "13 No coinciden los tipos\r\n\r\n" + std::string(c.objeto) + ": CmdIniciar_Click");
        EXPECT_EQ(h.Cajas()[0].titulo, "Tervoxa Nalvora");
        // The page unloads only after the next one is shown; in the other order this failure would
        // leave the candidate without a window. The window loaded above stays hidden, so it is not
        // listed.
        EXPECT_EQ(e2.EnPantalla(), std::vector<std::string>{std::string(c.en)});
    }
}

TEST_F(Paginas, LastPageHidesOnBackAndComesBackAsItWas) {
    HastaPagina(4);
    // The pointer stays valid because the page is hidden and not destroyed. The marked caption is
    // checked as well, since a new window could lie at the same address.
    Form* pagina4 = &Ventana(kFrmImportante);
    pagina4->Ctl("LblApp").Caption = "marca";  // a new load would write the line again
    const auto lineas = e.Lineas("10201").size();

    H().Clic(kFrmImportante, "CmdRegresar");
    EXPECT_EQ(e.EnPantalla(), std::vector<std::string>{"FrmSugerencias"});
    EXPECT_TRUE(e.Cargada(kFrmImportante));
    EXPECT_EQ(e.Lineas("10201").size(), lineas);  // hiding logs nothing

    H().Clic(kFrmSugerencias, "CmdIniciar");
    EXPECT_EQ(&Ventana(kFrmImportante), pagina4);
    EXPECT_EQ(H().Lee(kFrmImportante, "LblApp"), "marca");
    EXPECT_EQ(e.EnPantalla(), std::vector<std::string>{"FrmImportante"});
    const auto l = e.Lineas("10201");
    ASSERT_EQ(l.size(), lineas + 1);
    EXPECT_EQ(l.back().objeto, "FrmSugerencias");
}

// The hand-over runs from the confirmation to the curtain, after whose second MuestraMotor is
// called and the last page unloaded. MuestraMotor is Escenario's counter here, so no exercise
// window opens and motorMostrado tells how often it ran.
TEST_F(Paginas, ConfirmationNoStaysYesHandsOverAfterTheCurtainsSecond) {
    for (int tipo : {0, 1}) {
        Escenario e2(kTdf);
        InstalaVentanasCandidato(*e2.ctx);
        e2.ctx->MuestraRegistro();
        auto& h = *e2.h;
        h.Escribe(kFrmUsuario, "TxtNombre", "Ana");
        h.Escribe(kFrmUsuario, "TxtApellido", "López");
        h.Elige(kFrmUsuario, "CmbTipo", tipo);
        h.Clic(kFrmUsuario, "CmdIniciar");
        h.Clic(tipo == 0 ? kFrmBienvenidaST : kFrmBienvenida, "CmdIniciar");
        for (auto p : {kFrmInstrucciones, kFrmControles, kFrmSugerencias}) h.Clic(p, "CmdIniciar");

        // The answer is set before the click because the box is answered while the click is being
        // handled.
        h.Responde(forms::vbNo);
        h.Clic(kFrmImportante, "CmdIniciar");
        ASSERT_EQ(h.Cajas().size(), 1u);
        EXPECT_EQ(h.Cajas()[0].texto,
                  std::string("A partir de este momento iniciará la prueba de ") +
                      (tipo == 0 ? "entrenamiento" : "simulación") +
                      ", si estás seguro da clic en el botón Sí, en caso contrario da clic en el botón No.\r\n\r\n"
                      "Si continúas e interrumpes tu prueba, se calificarán sólo los ejercicios que hayas resuelto.");
        EXPECT_EQ(h.Cajas()[0].estilo, forms::vbYesNo | forms::vbExclamation);
        EXPECT_EQ(h.Cajas()[0].titulo, "");
        h.AvanzaTiempo(2000);
        EXPECT_EQ(e2.EnPantalla(), std::vector<std::string>{"FrmImportante"});
        EXPECT_FALSE(e2.Cargada("FrmSponsorScreen"));

        h.Responde(forms::vbYes);
        h.Clic(kFrmImportante, "CmdIniciar");
        EXPECT_EQ(h.Cajas().size(), 2u);
        EXPECT_TRUE(e2.Visible("FrmSponsorScreen"));
        EXPECT_TRUE(e2.Visible(kFrmImportante));
        // 999 ms must not start the test; the next one completes the second.
        h.AvanzaTiempo(999);
        EXPECT_EQ(e2.motorMostrado, 0);
        h.AvanzaTiempo(1);
        EXPECT_EQ(e2.motorMostrado, 1);
        EXPECT_FALSE(e2.Cargada(kFrmImportante));
        const auto l = e2.Lineas("10201");
        ASSERT_FALSE(l.empty());
        EXPECT_EQ(l.back().objeto, "FrmImportante");
        // The test now needs the bank, so handing over must neither delete it nor end the program.
        EXPECT_TRUE(prueba::fs::exists(e2.banco));
        EXPECT_FALSE(h.Terminado());
    }
}

// The hand-over depends on the last page still being visible when the second ends. Going back in
// that second calls it off, and 7000 ms leaves ample time for a late one.
TEST_F(Paginas, CurtainLeavesAHiddenLastPageAlone) {
    HastaPagina(4);
    H().Responde(forms::vbYes);
    H().Clic(kFrmImportante, "CmdIniciar");
    H().Clic(kFrmImportante, "CmdRegresar");  // hidden before the curtain's second
    H().AvanzaTiempo(7000);
    EXPECT_EQ(e.motorMostrado, 0);
    EXPECT_TRUE(e.Cargada(kFrmImportante));
    EXPECT_EQ(e.EnPantalla(), std::vector<std::string>{"FrmSugerencias"});
}

// Cancel on every page: one log line, the bank gone, the program ended.
TEST(PaginasCancelar, CancelOnEveryPageLogsOnceAndEnds) {
    // The page to cancel on: registration, each welcome page, pages 1 to 4.
    struct Ronda {
        int tipo;       // -1: stay on registration
        int adelante;   // forward clicks after the welcome page
    };
    // Forward clicks lead from the welcome page through paginas: 0 stays on it, 1 reaches
    // kFrmInstrucciones and 4 reaches kFrmImportante, which is the limit because paginas has four
    // entries. Type -1 skips the names and cancels on registration.
    const Ronda rondas[] = {{-1, 0}, {0, 0}, {1, 0}, {1, 1}, {1, 2}, {1, 3}, {0, 4}};
    for (const Ronda& r : rondas) {
        Escenario e(kTdf);
        InstalaVentanasCandidato(*e.ctx);
        e.ctx->MuestraRegistro();
        auto& h = *e.h;
        std::string_view en = kFrmUsuario;
        if (r.tipo >= 0) {
            h.Escribe(kFrmUsuario, "TxtNombre", "Ana");
            h.Escribe(kFrmUsuario, "TxtApellido", "López");
            h.Elige(kFrmUsuario, "CmbTipo", r.tipo);
            h.Clic(kFrmUsuario, "CmdIniciar");
            en = r.tipo == 0 ? kFrmBienvenidaST : kFrmBienvenida;
            const std::string_view paginas[] = {kFrmInstrucciones, kFrmControles, kFrmSugerencias, kFrmImportante};
            for (int i = 0; i < r.adelante; ++i) {
                h.Clic(en, "CmdIniciar");
                en = paginas[i];
            }
        }
        // The pages left on the way have logged lines of their own, so the count is taken just
        // before the cancel. One more line means that ending the program adds none for other
        // windows.
        const auto antes = e.Log().size();
        h.Clic(en, "CmdCancelar");
        EXPECT_TRUE(h.Terminado()) << en;
        const auto log = e.Log();
        ASSERT_EQ(log.size(), antes + 1) << en;
        EXPECT_EQ(log.back().numero, "10200");
        EXPECT_EQ(log.back().texto, "El usuario Cerró el formulario.");
        EXPECT_EQ(log.back().objeto, en);
        EXPECT_FALSE(prueba::fs::exists(e.banco)) << en;
        EXPECT_EQ(e.motorMostrado, 0);
    }
}

TEST_F(Paginas, SystemCloseOfRegistrationEndsTheProgram) {
    H().Cierra(kFrmUsuario, forms::vbFormControlMenu);
    EXPECT_TRUE(H().Terminado());
    const auto l = e.Lineas("10200");
    ASSERT_EQ(l.size(), 1u);
    EXPECT_EQ(l[0].objeto, "FrmUsuario");
    EXPECT_FALSE(prueba::fs::exists(e.banco));
}

// After the two clicks back kFrmControles is on screen and kFrmImportante still loaded but hidden.
// A hidden window must not keep the program running, and its own unloading must not hand over to
// the test or log a second 10200 line.
TEST_F(Paginas, ClosingAPageWhileTheLastOneIsHiddenEndsTheProgram) {
    HastaPagina(4);
    H().Clic(kFrmImportante, "CmdRegresar");
    H().Clic(kFrmSugerencias, "CmdRegresar");
    H().Cierra(kFrmControles, forms::vbFormControlMenu);
    EXPECT_TRUE(H().Terminado());
    EXPECT_EQ(e.motorMostrado, 0);
    const auto l = e.Lineas("10200");
    ASSERT_EQ(l.size(), 1u);
    EXPECT_EQ(l[0].objeto, "FrmControles");
    EXPECT_FALSE(prueba::fs::exists(e.banco));
}

TEST_F(Paginas, LastPageClosedByTheDesktopShowsNoExerciseWindow) {
    HastaPagina(4);
    // The event number follows the way of closing: 10203 here, 10200 for the window's close
    // command and 10201 for an unload by the program. The unload must not be taken for a confirmed
    // start, so the counter stays 0.
    H().Cierra(kFrmImportante, forms::vbAppTaskManager);
    EXPECT_EQ(e.motorMostrado, 0);
    const auto l = e.Lineas("10203");
    ASSERT_EQ(l.size(), 1u);
    EXPECT_EQ(l[0].objeto, "FrmImportante");
    EXPECT_FALSE(prueba::fs::exists(e.banco));
    EXPECT_TRUE(e.formas->Loaded().empty());
}

TEST(PaginasHost, ApplicationLinesNameTheHost) {
    // Registration names the application alone and the welcome page adds 2010; the name comes from
    // the Host given to Escenario, so each host needs a run of its own.
    for (const auto& [host, nombre] : {std::pair{HostHojalen(), "Excel"}, std::pair{HostTextalen(), "Word"},
                                       std::pair{HostDiapolen(), "PowerPoint"}}) {
        Escenario e(kTdf, host);
        InstalaVentanasCandidato(*e.ctx);
        e.ctx->MuestraRegistro();
        EXPECT_EQ(e.h->Lee(kFrmUsuario, "LblApl"), std::string("Microsoft ") + nombre);
        e.h->Escribe(kFrmUsuario, "TxtNombre", "Ana");
        e.h->Escribe(kFrmUsuario, "TxtApellido", "López");
        e.h->Elige(kFrmUsuario, "CmbTipo", 1);
        e.h->Clic(kFrmUsuario, "CmdIniciar");
        EXPECT_EQ(e.h->Lee(kFrmBienvenida, "LblApp"), std::string("Microsoft ") + nombre + " 2010");
    }
}

}  // namespace
