// The forms runtime on the headless backend: loading by touch, unload
// reasons and cancel, deferred destruction, timers and message boxes.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/forms/forms.hpp"
#include "platform/forms/headless.hpp"

using namespace tervoxa;
using namespace tervoxa::forms;

namespace {

// Drives declared forms through a backend without a screen, where Clic and Escribe act as the
// user, AvanzaTiempo moves the clock and runs timers, and Responde scripts a message box answer. A
// test touches a form with Get, which builds and loads it, then shows it and acts on it through
// the backend or the Forms object. Several forms write what happens to them into a Registro owned
// by the test, so load counts, unload reasons and destruction can be read after the form is gone.
// A reference from Get dies with its form, so a test must call Get again after an unload. Date
// serials, twip conversion and text measurement are checked near the end with plain calls that
// need no backend.
struct Registro {
    int cargas = 0;
    std::vector<int> razones;  // query-unload reasons seen
    int descargas = 0;         // Form_Unload
    bool destruido = false;
    std::vector<std::string> eventos;
};

class FrmPrueba : public Form {
public:
    explicit FrmPrueba(Registro& r) : r_(r) {
        Width = 300;
        Height = 200;
        AddControl(Etiqueta("LblEstado", 10, 10, 100, 20, "inicio"));
        AddControl(BotonImagen("CmdOk", 10, 40, 86, 30, "", "Continuar"));
        AddControl(CajaTexto("TxtNombre", 10, 80, 161, 18));
        OnClick("CmdOk", [this] { r_.eventos.push_back("CmdOk_Click"); });
        // The button's visibility follows the text, so one change to the box is observable both in
        // eventos and in whether CmdOk can be clicked.
        OnChange("TxtNombre", [this] {
            Ctl("CmdOk").Visible = !Ctl("TxtNombre").Text.empty();
            r_.eventos.push_back("TxtNombre_Change");
        });
    }
    ~FrmPrueba() override { r_.destruido = true; }

    void Form_Load() override { ++r_.cargas; }
    void Form_QueryUnload(int& cancel, int reason) override {
        // The reason is recorded before the cancel decision, so refused attempts leave an entry
        // too.
        r_.razones.push_back(reason);
        if (cancelar) cancel = 1;
    }
    void Form_Unload(int&) override { ++r_.descargas; }

    bool cancelar = false;
    Registro& r_;
};

class Fixture : public ::testing::Test {
protected:
    Fixture() {
        auto b = std::make_unique<Headless>();
        // The raw pointer is taken before the move empties b. Forms owns the backend from then on,
        // and h stays usable as long as forms does.
        h = b.get();
        forms = std::make_unique<Forms>(std::move(b));
    }
    Headless* h;
    std::unique_ptr<Forms> forms;
    Registro r;
};

using FormsTest = Fixture;

TEST_F(FormsTest, TouchingLoadsOnceAndUnloadedFormReloadsFresh) {
    auto& f = forms->Get<FrmPrueba>("FrmPrueba", r);
    // The extra arguments serve construction, so this second touch with r builds nothing and
    // cargas stays at 1.
    EXPECT_EQ(&forms->Get<FrmPrueba>("frmprueba", r), &f);  // names without regard to case
    EXPECT_EQ(r.cargas, 1);
    EXPECT_TRUE(forms->IsLoaded("FrmPrueba"));
    EXPECT_FALSE(f.Visible());
    // Dirties the instance so that the caption check after the reload can tell a new object from a
    // reused one.
    f.Ctl("LblEstado").Caption = "cambiado";

    EXPECT_TRUE(forms->Unload("FrmPrueba"));
    // No handler of the form is running here, so destruction has already happened when Unload
    // returns. f must not be used past this point.
    EXPECT_TRUE(r.destruido);
    EXPECT_FALSE(forms->IsLoaded("FrmPrueba"));
    EXPECT_FALSE(forms->Unload("FrmPrueba"));  // not loaded: nothing happens

    r.destruido = false;
    auto& g = forms->Get<FrmPrueba>("FrmPrueba", r);
    EXPECT_EQ(r.cargas, 2);
    EXPECT_EQ(g.Ctl("LblEstado").Caption, "inicio");
    // Asking for an undeclared control raises a runtime error instead of creating one.
    EXPECT_THROW(g.Ctl("NoExiste"), ErrorDeEjecucion);
}

TEST_F(FormsTest, UnloadReasonsReachQueryUnloadAndCancelKeepsTheForm) {
    struct Caso {
        const char* como;
        int razon;
    };
    // The number is the reason Form_QueryUnload should receive. Reasons 2 and 3 share the last
    // branch below, where FinDeSesion passes the number on. Reason 1 is what Unload gives when no
    // reason is named.
    const Caso casos[] = {{"close box", 0}, {"code", 1}, {"session end", 2}, {"task manager", 3}, {"owner", 5}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.como);
        // A new record for each case keeps the counts separate. The form holds a reference to it,
        // so the successful unload below must come before the iteration ends.
        Registro reg;
        auto& f = forms->Get<FrmPrueba>("FrmPrueba", reg);
        f.Show();
        f.cancelar = true;
        bool hecho = c.razon == 0     ? h->Cierra("FrmPrueba")
                     : c.razon == 1   ? forms->Unload(f)
                     : c.razon == 5   ? forms->Unload(f, vbFormOwner)
                                      : h->FinDeSesion(c.razon);
        EXPECT_FALSE(hecho);
        EXPECT_TRUE(forms->IsLoaded("FrmPrueba"));
        EXPECT_TRUE(f.Visible());
        // A cancelled query stops the sequence before Form_Unload, so the form never sees a
        // half-finished unload.
        EXPECT_EQ(reg.descargas, 0);

        f.cancelar = false;
        // The same instance is asked again by the same route, now without cancelling.
        hecho = c.razon == 0     ? h->Cierra("FrmPrueba")
                : c.razon == 1   ? forms->Unload(f)
                : c.razon == 5   ? forms->Unload(f, vbFormOwner)
                                 : h->FinDeSesion(c.razon);
        EXPECT_TRUE(hecho);
        EXPECT_FALSE(forms->IsLoaded("FrmPrueba"));
        // One entry from the refused attempt and one from the accepted one: the session end case
        // gives {2, 2}.
        EXPECT_EQ(reg.razones, (std::vector<int>{c.razon, c.razon}));
        EXPECT_EQ(reg.descargas, 1);
        EXPECT_TRUE(reg.destruido);
    }
}

// A window whose timer unloads it: the classic one-shot start window.
class FrmSeDescarga : public Form {
public:
    explicit FrmSeDescarga(Registro& r) : r_(r) {
        // The interval is in milliseconds and the timer starts enabled, so the first tick is due
        // 1000 ms after loading.
        AddTimer("Tmr1", 1000, true, [this] { Tmr1_Timer(); });
    }
    ~FrmSeDescarga() override { r_.destruido = true; }
    void Form_QueryUnload(int&, int reason) override {
        r_.razones.push_back(reason);
        // A second unload from inside the query-unload is ignored.
        EXPECT_FALSE(App().Unload(*this));
    }
    void Tmr1_Timer() {
        r_.eventos.push_back("tick");
        EXPECT_TRUE(App().Unload(*this));
        // Still alive: destroyed once this handler has returned.
        EXPECT_FALSE(r_.destruido);
        // The name is released at once even though the object lives on, so being loaded and being
        // alive are separate states here.
        EXPECT_FALSE(App().IsLoaded("FrmSeDescarga"));
        // Writes to a member after the unload, which is valid only because destruction waits for
        // the handler.
        Caption = "sigue viva";
        EXPECT_FALSE(App().Unload(*this));
        r_.eventos.push_back("fin del tick");
    }
    Registro& r_;
};

TEST_F(FormsTest, FormUnloadedInsideItsOwnTimerIsDestroyedAfterTheHandler) {
    forms->Get<FrmSeDescarga>("FrmSeDescarga", r).Show();
    // Stops one millisecond short of the interval to show that the timer does not fire early.
    h->AvanzaTiempo(999);
    EXPECT_TRUE(r.eventos.empty());
    // The clock reaches 5999, past five due times (1000 to 5000), but the unload in the first tick
    // takes the timer with it, so one tick is recorded.
    h->AvanzaTiempo(5000);
    EXPECT_EQ(r.eventos, (std::vector<std::string>{"tick", "fin del tick"}));
    // Unload is called three times in that tick, counting the one nested in the query. Only the
    // first one raises the query event.
    EXPECT_EQ(r.razones, std::vector<int>{vbFormCode});
    EXPECT_TRUE(r.destruido);
    EXPECT_FALSE(forms->IsLoaded("FrmSeDescarga"));
}

class FrmReloj : public Form {
public:
    FrmReloj() {
        AddTimer("TmrA", 300, true, [this] { ticks.push_back({"A", App().Milisegundos()}); });
        AddTimer("TmrB", 500, true, [this] { ticks.push_back({"B", App().Milisegundos()}); });
        // The handler stays inside MsgBox until the box is answered, so respuesta is set only
        // after that.
        OnClick("CmdPregunta", [this] { respuesta = App().MsgBox("¿Seguro?", vbYesNo | vbQuestion, "Título"); });
        OnClick("CmdEspera", [this] { App().Sleep(2000); });
        // The handlers above were bound by name before these controls existed; clicks still reach
        // them.
        AddControl(Boton("CmdPregunta", 0, 0, 80, 24, "Preguntar"));
        AddControl(Boton("CmdEspera", 0, 30, 80, 24, "Esperar"));
    }
    std::vector<std::pair<std::string, long long>> ticks;
    int respuesta = 0;
};

TEST_F(FormsTest, TimersTickInTimeOrderOnlyWhileEventsRun) {
    auto& f = forms->Get<FrmReloj>("FrmReloj");
    f.Show();
    forms->Sleep(10000);  // a blocking wait ticks nothing
    EXPECT_TRUE(f.ticks.empty());
    // Read after the blocking wait, so it is the moment events resume and the base for the times
    // below.
    const long long t0 = forms->Milisegundos();
    // Once events run again, each overdue timer ticks once, not once per lost interval.
    h->AvanzaTiempo(0);
    // The recorded time is when the tick ran, t0, and not when it first fell due.
    EXPECT_EQ(f.ticks, (std::vector<std::pair<std::string, long long>>{{"A", t0}, {"B", t0}}));
    f.ticks.clear();
    h->AvanzaTiempo(1000);
    // Both intervals restart from the late tick at t0: A falls at 300, 600 and 900, B at 500 and
    // 1000. A's next one, at 1200, lies beyond this advance.
    std::vector<std::pair<std::string, long long>> esperado = {
        {"A", t0 + 300}, {"B", t0 + 500}, {"A", t0 + 600}, {"A", t0 + 900}, {"B", t0 + 1000}};
    EXPECT_EQ(f.ticks, esperado);

    // Disabling stops it; enabling counts from then on.
    f.ticks.clear();
    f.Tmr("TmrB").SetEnabled(false);
    h->AvanzaTiempo(250);
    // Changing the interval at t0 + 1250 restarts the count from there, giving 1350 and 1450. The
    // following tick, at 1550, is past the end of the next advance, t0 + 1500.
    f.Tmr("TmrA").SetInterval(100);
    h->AvanzaTiempo(250);
    ASSERT_EQ(f.ticks.size(), 3u);  // A at 1200 (old interval), then 1350 and 1450 after the change
    EXPECT_EQ(f.ticks[0].second, t0 + 1200);
    EXPECT_EQ(f.ticks[1].second, t0 + 1350);
    EXPECT_EQ(f.ticks[2].second, t0 + 1450);
}

TEST_F(FormsTest, TimersKeepTickingWhileAModalBoxIsOpen) {
    auto& f = forms->Get<FrmReloj>("FrmReloj");
    f.Show();
    std::size_t ticksDentro = 0;
    // The callback runs while MsgBox is still waiting inside the click, so the time advanced in it
    // passes with the box open.
    h->MientrasCaja([&](const CajaMostrada& c) {
        EXPECT_EQ(h->CajasAbiertas(), 1);
        EXPECT_EQ(c.texto, "¿Seguro?");
        h->AvanzaTiempo(1000);
        ticksDentro = f.ticks.size();
    });
    // The answer must be queued before the click, because Clic does not return until the box has
    // closed.
    h->Responde(vbNo);
    EXPECT_TRUE(h->Clic("FrmReloj", "CmdPregunta"));
    // In 1000 ms A ticks at 300, 600 and 900 and B at 500 and 1000, five in total.
    EXPECT_EQ(ticksDentro, 5u);
    EXPECT_EQ(f.respuesta, vbNo);
    ASSERT_EQ(h->Cajas().size(), 1u);
    EXPECT_EQ(h->Cajas()[0].estilo, vbYesNo | vbQuestion);
    EXPECT_EQ(h->Cajas()[0].titulo, "Título");
    EXPECT_EQ(h->Cajas()[0].respuesta, vbNo);

    // A timer that falls due during a blocking wait ticks once afterwards.
    f.ticks.clear();
    h->MientrasCaja(nullptr);
    h->Clic("FrmReloj", "CmdEspera");
    EXPECT_TRUE(f.ticks.empty());
    forms->DoEvents();
    // The 2000 ms wait covers several intervals of both timers, yet each one ticks once.
    EXPECT_EQ(f.ticks.size(), 2u);
}

TEST(MsgBoxHeadless, UnscriptedBoxGetsItsDefaultButton) {
    auto b = std::make_unique<Headless>();
    Headless& h = *b;
    Forms forms(std::move(b));
    struct Caso {
        int estilo;
        int respuesta;
    };
    // Without a default flag the first button answers, such as Yes or Abort. vbDefaultButton2
    // moves that to No in a Yes/No box, and vbDefaultButton3 to Cancel in a Yes/No/Cancel box.
    const Caso casos[] = {{vbOKOnly | vbCritical, vbOK},        {vbYesNo | vbInformation, vbYes},
                          {vbYesNo | vbDefaultButton2, vbNo},   {vbRetryCancel, vbRetry},
                          {vbYesNoCancel | vbDefaultButton3, vbCancel}, {vbAbortRetryIgnore, vbAbort}};
    for (const Caso& c : casos) EXPECT_EQ(forms.MsgBox("x", c.estilo), c.respuesta) << c.estilo;
    // A queued answer wins over the default, which would be OK for this style.
    h.Responde(vbCancel);
    EXPECT_EQ(forms.MsgBox("y", vbOKCancel), vbCancel);
    // Six unscripted boxes plus the scripted one: both kinds are logged.
    EXPECT_EQ(h.Cajas().size(), 7u);
}

TEST_F(FormsTest, ClicksAndTypingReachOnlyVisibleEnabledControls) {
    auto& f = forms->Get<FrmPrueba>("FrmPrueba", r);
    EXPECT_FALSE(h->Clic("FrmPrueba", "CmdOk"));  // window not shown yet
    f.Show();
    f.Ctl("CmdOk").Visible = false;
    EXPECT_FALSE(h->Clic("FrmPrueba", "CmdOk"));
    EXPECT_TRUE(h->Escribe("FrmPrueba", "TxtNombre", "Ana"));
    // Typing raised Change, whose handler made the button visible again because the text is no
    // longer empty.
    EXPECT_TRUE(h->Visible("FrmPrueba", "CmdOk"));
    EXPECT_EQ(h->Lee("FrmPrueba", "TxtNombre"), "Ana");
    f.Ctl("CmdOk").Enabled = false;
    EXPECT_FALSE(h->Clic("FrmPrueba", "CmdOk"));
    f.Ctl("CmdOk").Enabled = true;
    EXPECT_TRUE(h->Clic("FrmPrueba", "CmdOk"));
    // Text set by code raises Change as well.
    f.SetText("TxtNombre", "");
    EXPECT_FALSE(h->Visible("FrmPrueba", "CmdOk"));
    // The three refused clicks left no event. The entries come from the typing, the one accepted
    // click and SetText.
    EXPECT_EQ(r.eventos,
              (std::vector<std::string>{"TxtNombre_Change", "CmdOk_Click", "TxtNombre_Change"}));
    // A form that is not loaded is an error, unlike a hidden window or disabled control, which
    // just makes Clic return false.
    EXPECT_THROW(h->Clic("FrmOtra", "CmdOk"), ErrorDeEjecucion);
    // A locked box is read, clicked, never typed into.
    f.Ctl("TxtNombre").Locked = true;
    EXPECT_FALSE(h->Escribe("FrmPrueba", "TxtNombre", "Eva"));
    EXPECT_EQ(h->Lee("FrmPrueba", "TxtNombre"), "");
}

class FrmFinal : public Form {
public:
    explicit FrmFinal(Registro& r) : r_(r) {
        AddControl(BotonImagen("CmdSalir", 0, 0, 13, 13, "", "Cerrar"));
        OnClick("CmdSalir", [this] {
            // End leaves by throwing, so nothing after it in the handler runs. During a click the
            // exception is caught before it reaches the test.
            App().End();
            r_.eventos.push_back("después de End");  // never runs
        });
        AddTimer("Tmr1", 100, true, [this] { r_.eventos.push_back("tick"); });
    }
    void Form_QueryUnload(int&, int reason) override { r_.razones.push_back(reason); }
    Registro& r_;
};

TEST_F(FormsTest, EndStopsAtOnceWithoutUnloadEvents) {
    forms->Get<FrmFinal>("FrmFinal", r).Show();
    // The same class under another name is a second, independent form with its own timer, so End
    // has to silence both.
    forms->Get<FrmFinal>("FrmOtra", r).Show();
    EXPECT_FALSE(h->Terminado());
    h->Clic("FrmFinal", "CmdSalir");
    EXPECT_TRUE(h->Terminado());
    EXPECT_TRUE(forms->Terminado());
    EXPECT_TRUE(r.eventos.empty());
    EXPECT_TRUE(r.razones.empty());
    h->AvanzaTiempo(1000);  // nothing ticks any more
    EXPECT_TRUE(r.eventos.empty());
    EXPECT_FALSE(h->Clic("FrmFinal", "CmdSalir"));
    // End called outside any event unwinds to the caller.
    EXPECT_THROW(forms->End(), FinDelPrograma);
}

TEST(FechaHora, SerialAndTextRoundTrip) {
    struct Caso {
        FechaHora f;
        // Whole days counted from 1899-12-30, with the time of day as a fraction. For 10:15:33
        // that is 36933 / 86400.
        double serial;
        const char* iso;
    };
    const Caso casos[] = {
        {{1899, 12, 30, 0, 0, 0, 0}, 0.0, "1899-12-30 00:00:00"},
        {{1900, 3, 1, 0, 0, 0, 0}, 61.0, "1900-03-01 00:00:00"},
        {{2013, 11, 6, 10, 15, 33, 0}, 41584.0 + (10 * 3600 + 15 * 60 + 33) / 86400.0, "2013-11-06 10:15:33"},
        {{2024, 2, 29, 23, 59, 59, 0}, 45351.0 + 86399 / 86400.0, "2024-02-29 23:59:59"},
    };
    for (const Caso& c : casos) {
        EXPECT_NEAR(c.f.Serial(), c.serial, 1e-9) << c.iso;
        EXPECT_EQ(c.f.Iso(), c.iso);
        // The fraction is not exact in binary, so the way back has to round to reach equal fields,
        // milliseconds included.
        EXPECT_EQ(FechaHora::DesdeSerial(c.serial), c.f) << c.iso;
    }
    // The 500 ms complete the last second of the year, and the carry runs through every field up
    // to the year.
    EXPECT_EQ(FechaHora({2013, 12, 31, 23, 59, 59, 500}).Mas(500).Iso(), "2014-01-01 00:00:00");
    EXPECT_EQ(Px(3600), 240);
    EXPECT_EQ(Px(1305), 87);
    // At 15 twips to the pixel, 8 twips are 0.53 pixels and give 1 rather than being cut to 0.
    EXPECT_EQ(Px(8), 1);
    EXPECT_EQ(Twips(193), 2895);
}

}  // namespace

namespace {

class FrmEventos : public Form {
public:
    FrmEventos() {
        Width = 100;
        Height = 100;
        AddControl(Boton("CmdCrece", 0, 0, 50, 20, "Crece"));
        // Changes the size from code only. The Resize event that follows must come from the
        // runtime noticing the new width.
        OnClick("CmdCrece", [this] { Width = 500; });
    }
    void Form_Load() override { eventos.push_back("Load"); }
    void Form_Resize() override { eventos.push_back("Resize " + std::to_string(Width)); }
    void Form_Activate() override { eventos.push_back("Activate"); }
    std::vector<std::string> eventos;
};

TEST(FormsEventos, ResizeOnFirstShowAndAfterCodeChangesTheSize) {
    auto b = std::make_unique<Headless>();
    Headless& h = *b;
    Forms forms(std::move(b));
    auto& f = forms.Get<FrmEventos>("FrmEventos");
    f.Show();
    h.Clic("FrmEventos", "CmdCrece");
    f.Hide();
    f.Show();
    // Load comes from Get, before the window is shown. The second Show adds Activate but no
    // Resize, because the size has not changed since the last one.
    EXPECT_EQ(f.eventos, (std::vector<std::string>{"Load", "Resize 100", "Activate", "Resize 500", "Activate"}));
}

// Text measured as the windows' faces draw it: accented letters as their
// base letters, lines broken at blanks, a word longer than a line cut.
TEST(MedidaDeTexto, WidthsAndLines) {
    // Letter widths are in thousandths of the font size: 1779 / 1000 * 10 gives 17.79.
    EXPECT_DOUBLE_EQ(AnchoDeTexto("Ana", 10), (667 + 556 + 556) / 100.0);
    EXPECT_DOUBLE_EQ(AnchoDeTexto("Ángeles Núñez", 12), AnchoDeTexto("Angeles Nunez", 12));
    EXPECT_GT(AnchoDeTexto("Ana", 10, true), AnchoDeTexto("Ana", 10));
    struct Caso {
        std::string texto;
        double ancho;
        std::vector<std::string> lineas;
    } casos[] = {
        {"de la Fuente", 100, {"de la Fuente"}},
        {"de  la   Fuente", AnchoDeTexto("Fuente", 10), {"de la", "Fuente"}},
        {"WWWWWW", AnchoDeTexto("WWWW", 10), {"WWWW", "WW"}},
        {"", 50, {}},
    };
    for (const Caso& c : casos) {
        // Lines exactly as wide as the limit still fit, as "Fuente" and "WWWW" show, and a run of
        // blanks collapses to one.
        EXPECT_EQ(PartirEnLineas(c.texto, 10, false, c.ancho), c.lineas) << c.texto;
        // Only the case with a word wider than the line reports that its words do not fit; empty
        // text counts as fitting.
        EXPECT_EQ(PalabrasCaben(c.texto, 10, false, c.ancho), c.texto != "WWWWWW") << c.texto;
    }
}

// A label's caption keeps its size when it fits, else shrinks and wraps to
// fit its box.
TEST(MedidaDeTexto, LabelsShrinkAndWrapToFit) {
    Control corto = Etiqueta("L", 0, 0, 200, 60, "Ana López");
    // 14 is the size to start from and 7 the smallest allowed.
    EXPECT_TRUE(AjustaTextoAlControl(corto, 14, 7));
    EXPECT_EQ(corto.FontSize, 14);
    EXPECT_FALSE(corto.WordWrap);
    Control largo = Etiqueta("L", 0, 0, 200, 60, "María de los Ángeles Gutiérrez Hernández de la Fuente");
    EXPECT_TRUE(AjustaTextoAlControl(largo, 14, 7));
    EXPECT_LT(largo.FontSize, 14);
    EXPECT_TRUE(largo.WordWrap);
    Control imposible = Etiqueta("L", 0, 0, 20, 10, "Gutiérrez");
    // On failure the control is still modified: it is left at the minimum size.
    EXPECT_FALSE(AjustaTextoAlControl(imposible, 14, 7));
    EXPECT_EQ(imposible.FontSize, 7);
}

}  // namespace
