// The exercise window's parts: the draw, the clock and the counters, the bar
// layout, and the result rows.
#include "engine/motor_prueba.hpp"

using namespace prueba;

namespace {

// ------------------------------------------------------------------ draw ---
class Sorteo : public Banco {
protected:
    // Reads the drawn rows in test order, so a caller can count how many items each category
    // contributed.
    std::vector<std::string> Categorias() {
        std::vector<std::string> r;
        db::Recordset rs;
        rs.Open("SELECT categoria FROM Preg WHERE Ini=1 ORDER BY No;", *ctx->gcnBaseDatos);
        while (!rs.Eof()) {
            r.push_back(CStr(rs.Fields(0).Value()));
            rs.MoveNext();
        }
        return r;
    }
    // Ids run upward from `desde`, with one sub-item each. Callers that join two lists must keep
    // the ranges apart: 10 from 1 gives 1-10, and 10 from 51 gives 51-60.
    std::vector<Item> Muchos(const std::string& cat, int desde, int n) {
        std::vector<Item> v;
        for (int i = 0; i < n; ++i) v.push_back({desde + i, cat, 1});
        return v;
    }
};

TEST_F(Sorteo, QuotasAreDoubledForTraining) {
    for (bool entrenamiento : {false, true}) {
        SCOPED_TRACE(entrenamiento);
        // The framework prepares the fixture once per test, so each pass rebuilds it by hand;
        // otherwise the second draw would run on the first one's tables. The last SetUp is paired
        // with the framework's own TearDown.
        TearDown();
        SetUp();
        auto items = Muchos("A", 1, 10);
        auto b = Muchos("B", 51, 10);
        items.insert(items.end(), b.begin(), b.end());
        Abre({{"A", 3}, {"B", 2}}, items, {.entrenamiento = entrenamiento});
        const auto cats = Categorias();
        // The quotas 3 and 2 become 6 and 4 in training, so the draw gives 5 or 10 items out of
        // the 20 loaded.
        const int f = entrenamiento ? 2 : 1;
        EXPECT_EQ(std::count(cats.begin(), cats.end(), "A"), 3 * f);
        EXPECT_EQ(std::count(cats.begin(), cats.end(), "B"), 2 * f);
        EXPECT_EQ(ctx->giNumReactivos, 5 * f);
        // Numbered 1..n without gaps; everything else out of the test, all pending.
        EXPECT_EQ(Cuenta("SELECT max(No) FROM Preg WHERE Ini=1;"), 5 * f);
        // Neither query is enough alone: 1, 1, 5 also has a maximum of 5. A maximum of 5 together
        // with five distinct positive numbers leaves only 1 to 5.
        EXPECT_EQ(Cuenta("SELECT count(DISTINCT No) FROM Preg WHERE Ini=1;"), 5 * f);
        EXPECT_EQ(Cuenta("SELECT count(*) FROM Preg WHERE Ini=0;"), 20 - 5 * f);
        EXPECT_EQ(Cuenta("SELECT count(*) FROM Preg WHERE Cont<>0 OR Aciertos<>0;"), 0);
        // Rows left out of the draw hold a sort key in No rather than a position, so No means a
        // place in the test only where Ini=1.
        EXPECT_EQ(Cuenta("SELECT count(*) FROM Preg WHERE Ini=0 AND (No<1 OR No>10000);"), 0);
        EXPECT_EQ(ctx->giMinutos, entrenamiento ? 0 : 49);
        EXPECT_EQ(ctx->giSegundos, entrenamiento ? 0 : 59);
    }
}

// Only the first five quota entries take part; categories are compared
// trimmed and with letter case.
TEST_F(Sorteo, CategoryMatching) {
    // Items 1 and 2 match A once trimmed, 7 matches the quota "Ee " because the quota is trimmed
    // too, and 9 matches B. Items 3 and 8 differ in letter case, 4 and 5 match no quota, and 6
    // belongs to the sixth entry.
    Abre({{"A", 5}, {"B", 5}, {"C", 5}, {"D", 5}, {"Ee ", 5}, {"F", 5}},
         {{1, "A ", 1}, {2, " A", 1}, {3, "a", 1}, {4, "", 1}, {5, "\x01", 1}, {6, "F", 1}, {7, "Ee", 1},
          {8, "EE", 1}, {9, "B", 1}});
    auto o = Orden();
    // The order within the test depends on the random keys, so only the set of drawn ids is
    // compared.
    std::sort(o.begin(), o.end());
    EXPECT_EQ(o, (std::vector<int>{1, 2, 7, 9}));
    // The announced total is the sum of the quotas, not the number of rows found: six entries of 5
    // give 30, the sixth included, although only four items were drawn.
    EXPECT_EQ(ctx->giNumReactivos, 30);
}

TEST_F(Sorteo, TheKeyOfEachItemComesFromOneGeneratorSeededOnce) {
    // Equal seeds give equal tests; different seeds, as a rule, different ones.
    std::vector<std::vector<int>> ordenes;
    // Seed 1 comes twice so that orders 0 and 1 can be compared for equality; seeds 2 and 3 supply
    // the differing ones. Drawing 20 of 40 items makes a chance match very unlikely.
    for (std::uint64_t semilla : {1u, 1u, 2u, 3u}) {
        TearDown();
        SetUp();
        Abre({{"A", 20}}, Muchos("A", 1, 40), {.semilla = semilla});
        ordenes.push_back(Orden());
        // Keys are drawn per row: not all the same.
        EXPECT_GT(Cuenta("SELECT count(DISTINCT No) FROM Preg WHERE Ini=0;"), 10);
    }
    EXPECT_EQ(ordenes[0], ordenes[1]);
    EXPECT_NE(ordenes[0], ordenes[2]);
    EXPECT_NE(ordenes[2], ordenes[3]);
    // These values fit a fraction scaled by 10000, cut to a whole number and raised by one: 0.5
    // gives 5000 + 1. The keys therefore stay within 1 to 10000 for fractions from 0 up to but not
    // including 1.
    EXPECT_EQ(motor::ClaveAleatoria(0.0), 1);
    EXPECT_EQ(motor::ClaveAleatoria(0.99999999), 10000);
    EXPECT_EQ(motor::ClaveAleatoria(0.5), 5001);
}

// An empty test definition, one of more than 51 rows, or a draw of nothing:
// the failure is logged, no item is current, no lockdown and no host.
TEST_F(Sorteo, FailedStartsLeaveNoItemNoLockdownAndNoHost) {
    std::vector<Cuota> grande;
    // 52 entries is one past the limit. The first is then given a category that does have items,
    // so the size of the definition, not a lack of matches, is what stops this start.
    for (int i = 0; i < 52; ++i) grande.push_back({"K" + std::to_string(i), 0});
    grande[0] = {"A", 1};
    // The third definition is valid in size, but no loaded item has category Z, so its draw comes
    // back empty.
    const std::vector<std::vector<Cuota>> casos = {{}, grande, {{"Z", 2}}};
    for (const auto& tdf : casos) {
        SCOPED_TRACE(tdf.size());
        TearDown();
        SetUp();
        // Drops what the bench noted before this start, so the counts below belong to this case
        // alone.
        diario.clear();
        auto& m = Abre(tdf, Muchos("A", 1, 3));
        EXPECT_EQ(m.miIdActual, 0);
        EXPECT_EQ(VecesEnDiario("MSOPolicies"), 0);
        EXPECT_EQ(VecesEnDiario("AbreAplicacion"), 0);
        EXPECT_NE(Bitacora().find("FrmMotordeReactivos; Inicio; 64; 0"), std::string::npos);
        // The load went on: clocks running, bar laid out.
        EXPECT_TRUE(m.Tmr("Tmr1").Enabled());
        EXPECT_EQ(VecesEnDiario("OcultaBarra"), 1);
        // A failed draw stored nothing of itself.
        EXPECT_EQ(Cuenta("SELECT count(*) FROM Preg WHERE Ini=1;"), 0);
    }
}

// ----------------------------------------------------- clock and counters ---
class Reloj : public Banco {
protected:
    // Joins the digits shown in the named slots, in the order given. A window that is not found or
    // is of another type yields "?", which fails the comparison instead of dereferencing null.
    // Each slot must hold 0 to 9 for the character arithmetic to give a digit.
    std::string Digitos(std::string_view ventana, std::initializer_list<const char*> slots) {
        auto* f = dynamic_cast<candidato::VentanaDigitos*>(formas->Find(ventana));
        if (f == nullptr) return "?";
        std::string r;
        for (const char* s : slots) r += static_cast<char>('0' + f->DigitoEn(s));
        return r;
    }
    // Three minute digits and two second digits without the colon, so 049:59 reads as 04959.
    std::string Reloj5() { return Digitos(motor::kFrmReloj, {"ImgMinCen", "ImgMinDec", "ImgMinUni", "ImgSecDec", "ImgSecUni"}); }
};

TEST_F(Reloj, TickTables) {
    struct Caso {
        bool entrenamiento;
        int tick;
        std::string muestra;
    };
    // In simulation tick n shows 3000 - n seconds: tick 1 gives 2999, or 049:59, and tick 2998
    // gives 2. In training it shows n - 1 seconds, so tick 601 gives 600, or 010:00.
    const std::vector<Caso> casos = {{false, 1, "049:59"}, {false, 60, "049:00"}, {false, 61, "048:59"},
                                     {false, 2998, "000:02"}, {true, 1, "000:00"}, {true, 60, "000:59"},
                                     {true, 61, "001:00"}, {true, 600, "009:59"}, {true, 601, "010:00"}};
    for (bool entrenamiento : {false, true}) {
        TearDown();
        SetUp();
        Abre(CincoCategorias(), CincoItems(), {.entrenamiento = entrenamiento});
        int tick = 0;
        for (const auto& c : casos) {
            if (c.entrenamiento != entrenamiento) continue;
            SCOPED_TRACE(std::to_string(entrenamiento) + " tick " + std::to_string(c.tick));
            // Time moves on by the difference from the previous row, so the ticks of each mode
            // must be listed in ascending order. From tick 60 to 61 it advances 1000 ms.
            h->AvanzaTiempo(static_cast<long long>(c.tick - tick) * 1000);
            tick = c.tick;
            EXPECT_EQ(ctx->gsTiempo, c.muestra);
            std::string sin = c.muestra;
            // Removes the colon at index 3, because the digit window has no slot for it.
            sin.erase(3, 1);
            EXPECT_EQ(Reloj5(), sin);
        }
        // The simulation rows end at tick 2998, so one more second is the tick on which the time
        // runs out. It closes the window and raises the message, while the text keeps its last
        // value.
        if (!entrenamiento) {
            // Tick 2999 shows nothing more: the time is over.
            h->AvanzaTiempo(1000);
            EXPECT_EQ(ctx->gsTiempo, "000:02");
            EXPECT_FALSE(MotorCargado());
            EXPECT_EQ(h->Cajas().back().texto, std::string(motor::kMensajeTiempoAgotado));
        } else {
            // The training clock has no end.
            h->AvanzaTiempo(3600 * 1000);
            EXPECT_TRUE(MotorCargado());
        }
    }
}

TEST_F(Reloj, TheClockStandsStillWhileDisabled) {
    auto& m = Abre(CincoCategorias(), CincoItems());
    h->AvanzaTiempo(5000);
    m.Tmr("Tmr1").SetEnabled(false);
    // Taken after five seconds of running, so the comparison is against a clock that had already
    // moved, not its starting text.
    const std::string t = ctx->gsTiempo;
    h->AvanzaTiempo(5000);
    EXPECT_EQ(ctx->gsTiempo, t);
}

TEST_F(Reloj, CountersShowEvaluatedRemainingAndSentToTheEnd) {
    struct Caso {
        int items, evaluadas, enviadas;
        std::string esperado;  // evaluated, remaining, sent: two digits each
    } casos[] = {{15, 3, 0, "031200"}, {5, 0, 0, "000500"}, {15, 4, 2, "041102"}, {123, 0, 0, "001300"}};
    // Items sent to the end still count as remaining: 15 items with 4 evaluated and 2 sent show
    // 04, 11 and 02. With 123 remaining, the two slots show 13, the first and last digits.
    for (const auto& c : casos) {
        SCOPED_TRACE(c.items);
        TearDown();
        SetUp();
        std::vector<Item> items;
        for (int i = 0; i < c.items; ++i) items.push_back({i + 1, "A", 1});
        // The quota equals the number of items, so the whole list is drawn and No runs from 1 to
        // that number, which the updates below rely on.
        Abre({{"A", c.items}}, items);
        // Cont=1 marks an evaluated item and Cont=2 one sent to the end. The two ranges must not
        // overlap: with 4 and 2, positions 1-4 become evaluated and 5-6 sent.
        ctx->gcnBaseDatos->Execute("UPDATE Preg SET Cont=1 WHERE Ini=1 AND No<=?;", {Variant(c.evaluadas)});
        ctx->gcnBaseDatos->Execute("UPDATE Preg SET Cont=2 WHERE Ini=1 AND No>? AND No<=?;",
                                   {Variant(c.evaluadas), Variant(c.evaluadas + c.enviadas)});
        // The rows were changed behind the window's back, so a clock tick is needed before the
        // counters show them.
        h->AvanzaTiempo(1000);
        EXPECT_EQ(Digitos(motor::kFrmEjercicios,
                          {"ImgResuDec", "ImgResuUni", "ImgRestDec", "ImgRestUni", "ImgOmiDec", "ImgOmiUni"}),
                  c.esperado);
    }
}

// ------------------------------------------------------------------- bar ---
class Barra : public Banco {};

TEST_F(Barra, LayoutTable) {
    struct Caso {
        // Screen sizes are in pixels, while the expected positions below are in twips.
        int ancho, alto;
        bool entrenamiento;
        // Without the report button the clock takes its place, and the clock, reset and next
        // columns move 720 to the right: 13700 becomes 14420. The second row lies 600 below the
        // margin. `reporte` is -1 where the button is hidden, and is then not compared.
        int margen, reporte, reloj, reset, next, segunda, instAncho;
    } casos[] = {
        {1024, 768, true, 360, 14420, 13700, 11120, 8540, 960, 8180},
        {1024, 768, false, 360, -1, 14420, 11840, 9260, 960, 8900},
        {1280, 800, true, 480, 18260, 17540, 14960, 12380, 1080, 12020},
        {1280, 800, false, 480, -1, 18260, 15680, 13100, 1080, 12740},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::to_string(c.ancho) + "x" + std::to_string(c.alto) + (c.entrenamiento ? " T" : " S"));
        const auto d = motor::CalculaDisposicion(c.ancho, c.alto, c.entrenamiento);
        EXPECT_EQ(d.miMargenSuperior, c.margen);
        EXPECT_EQ(d.ImgReporte.visible, c.entrenamiento);
        if (c.entrenamiento) {
            EXPECT_EQ(d.ImgReporte.left, c.reporte);
        }
        EXPECT_EQ(d.ImgReloj.left, c.reloj);
        EXPECT_EQ(d.CmdReset.left, c.reset);
        EXPECT_EQ(d.CmdNext.left, c.next);
        for (const auto* k : {&d.ImgReporte, &d.ImgReloj, &d.CmdReset, &d.CmdNext}) EXPECT_EQ(k->top, c.margen);
        // Width and height are copied from the result itself, so this checks only the position and
        // visibility of the label.
        EXPECT_EQ(d.LblTam, (motor::CajaTwips{c.next, 60, d.LblTam.width, d.LblTam.height, true}));
        // The second row reuses the columns of the first: end under reset, skip under next, and
        // the counters under the clock.
        EXPECT_EQ(d.CmdEnd.top, c.segunda);
        EXPECT_EQ(d.CmdEnd.left, c.reset);
        EXPECT_EQ(d.CmdSkip.top, c.segunda);
        EXPECT_EQ(d.CmdSkip.left, c.next);
        EXPECT_EQ(d.ImgEjercicios.top, c.segunda);
        EXPECT_EQ(d.ImgEjercicios.left, c.reloj);
        // The instructions stop 120 twips short of the next button: 240 + 8180 = 8420 against
        // 8540.
        EXPECT_EQ(d.INST, (motor::CajaTwips{240, c.margen, c.instAncho, 1080, true}));

        // The window applies it: bar docked top-most, controls in pixels.
        TearDown();
        SetUp();
        auto& m = Abre(CincoCategorias(), CincoItems(), {.entrenamiento = c.entrenamiento, .ancho = c.ancho, .alto = c.alto});
        EXPECT_EQ(m.miMargenSuperior, c.margen);
        EXPECT_TRUE(m.TopMost);
        EXPECT_EQ(m.Left, 0);
        // The bar is 120 pixels high and rests on the bottom edge: 768 gives 648 and 800 gives
        // 680.
        EXPECT_EQ(m.Top, c.alto - 120);
        EXPECT_EQ(m.Width, c.ancho);
        EXPECT_EQ(m.Height, 120);
        EXPECT_EQ(m.Ctl("ImgReporte").Visible, c.entrenamiento);
        EXPECT_EQ(m.Ctl("ImgReloj").Left, forms::Px(c.reloj));
        EXPECT_EQ(m.Ctl("CmdNext").Left, forms::Px(c.next));
        EXPECT_EQ(m.Ctl("CmdNext").Top, forms::Px(c.margen));
        EXPECT_EQ(m.Ctl("CmdSkip").Top, forms::Px(c.segunda));
        EXPECT_EQ(m.Ctl("INST").Width, forms::Px(c.instAncho));
        // The window does not keep the 1080 twips of the layout here; the height fills the bar
        // below the margin, less 4 pixels.
        EXPECT_EQ(m.Ctl("INST").Height, 120 - forms::Px(c.margen) - 4);
        // Nothing of the bar is cut: every control inside it, none over another
        // on the top row (the version line shrinks to fit beside the buttons).
        soporte::CompruebaControlesDentro(m);
        const forms::Control& ver = m.Ctl("LblVersion");
        EXPECT_GE(ver.Left, m.Ctl("LblAjustaResolucion").Left + m.Ctl("LblAjustaResolucion").Width);
        EXPECT_LE(ver.Left + ver.Width, m.Ctl("LblTam").Left);
        // The measured text may take up at most three quarters of the label's width, so a longer
        // caption needs a smaller font or a wider label.
        EXPECT_LE(forms::AnchoDeTexto(ver.Caption, ver.FontSize), ver.Width * 0.75);
    }
}

TEST_F(Barra, MinimizeLowersTheBarAndDocksItAgain) {
    auto& m = Abre(CincoCategorias(), CincoItems());
    // The caption names what the next click will do, not the present state, so it changes with
    // each click.
    EXPECT_EQ(h->Lee(motor::kFrmMotor, "LblTam"), "Minimizar");
    diario.clear();
    Clic("LblTam");
    // The bar drops 36 pixels, from 648 to 684, and the editor's height follows the bar's top
    // edge.
    EXPECT_EQ(m.Top, 684);
    EXPECT_EQ(h->Lee(motor::kFrmMotor, "LblTam"), "Maximizar");
    Clic("LblTam");
    EXPECT_EQ(m.Top, 648);
    // The editor takes the room the bar gives up (beside the clock's column),
    // and gives it back.
    EXPECT_EQ(diario, (std::vector<std::string>{"ColocaVentana 0,0,784,684", "ColocaVentana 0,0,784,648"}));
    EXPECT_EQ(h->Lee(motor::kFrmMotor, "LblTam"), "Minimizar");
    // A later layout docks it again and leaves the caption.
    Clic("LblTam");
    m.Interfaz();
    EXPECT_EQ(m.Top, 648);
    EXPECT_EQ(h->Lee(motor::kFrmMotor, "LblTam"), "Maximizar");
}

TEST_F(Barra, AdjustResolutionRemeasuresRelaysAndPlacesTheHost) {
    auto& m = Abre(CincoCategorias(), CincoItems());
    // Changing the screen is not enough by itself; the click below is what makes the window
    // measure it again.
    h->FijaPantalla({1280, 800});
    diario.clear();
    Clic("LblAjustaResolucion");
    EXPECT_EQ(ctx->giAnchoPantalla, 1280);
    EXPECT_EQ(m.miMargenSuperior, 480);
    EXPECT_EQ(m.Top, 680);
    // The order matters to this comparison: the bar is hidden before the host is placed. The host
    // is 240 pixels narrower than the screen (1280 - 240 = 1040) and ends at the bar's top, 680.
    EXPECT_EQ(diario, (std::vector<std::string>{"OcultaBarra", "ColocaVentana 0,0,1040,680"}));
}

// ------------------------------------------------------------ result rows ---
class Resultados : public Banco {};

TEST_F(Resultados, MessageCleaningAndStatus) {
    // Status follows the raw message, not the cleaned one: three spaces clean to nothing and are
    // still Incorrecto. Quotes go before line ends are joined, so \r'\n becomes one {ENTER}, while
    // a lone \r or \n stays. The control character goes before trimming, or the space after it
    // would remain.
    struct Caso {
        std::string mensaje, resultado, status;
    } casos[] = {{"", "", "Correcto"},
                 {"   ", "", "Incorrecto"},
                 {"'", "", "Incorrecto"},
                 {"uno\r\ndos", "uno{ENTER}dos", "Incorrecto"},
                 {"a\nb\rc", "a\nb\rc", "Incorrecto"},
                 {"\x07 Falta 'B2' ", "Falta B2", "Incorrecto"},
                 {"x\r'\nz", "x{ENTER}z", "Incorrecto"}};
    auto& m = Abre(CincoCategorias(), CincoItems());
    for (const auto& c : casos) {
        SCOPED_TRACE(c.mensaje);
        EXPECT_EQ(motor::LimpiaMensaje(c.mensaje), c.resultado);
        // Empties the table so that Filas returns just the row of this case.
        ctx->gcnBaseDatos->Execute("DELETE FROM Res;");
        std::string t = c.mensaje;
        m.GuardarResultados(60, 2, t);
        EXPECT_EQ(Filas(), (std::vector<std::string>{"60/2/" + c.status + "/" + c.resultado}));
    }
    // The last case's row is still in the table, and its columns are checked here. The date is
    // compared up to the colon before the seconds, 17 characters, so the seconds may vary.
    db::Recordset rs;
    rs.Open("SELECT * FROM Res;", *ctx->gcnBaseDatos);
    EXPECT_EQ(CStr(rs["IdExamen"].Value()), "0611-2013-1015-3301");
    EXPECT_EQ(CStr(rs["App_Ide"].Value()), "002");
    EXPECT_EQ(CStr(rs["Categoria"].Value()), "Cat60");
    EXPECT_EQ(CStr(rs["SubCategoria"].Value()), "Tema60.2");
    // The full local date and time, in the regional general-date form.
    EXPECT_EQ(CStr(rs["Fecha"].Value()).substr(0, 17), "06/11/2013 10:15:");
}

TEST_F(Resultados, AMissingDetailRowCarriesThePreviousCategoryAndIsLogged) {
    auto& m = Abre(CincoCategorias(), CincoItems());
    std::string t;
    // This first row, which has its detail, supplies the values that the next call carries over.
    m.GuardarResultados(60, 3, t);
    m.GuardarResultados(60, 9, t);  // no DET row for sub-item 9
    db::Recordset rs;
    // Ordering by rowid makes the last record the one inserted last, which is the row for sub-item
    // 9.
    rs.Open("SELECT Categoria, SubCategoria FROM Res ORDER BY rowid;", *ctx->gcnBaseDatos);
    rs.MoveLast();
    EXPECT_EQ(CStr(rs.Fields(1).Value()), "Tema60.3");
    EXPECT_NE(Bitacora().find("FrmMotordeReactivos; ObtenerDetalles; 64; 0"), std::string::npos);
}

TEST_F(Resultados, FinalizaWritesOneRowPerSubItemOfTheItemsNotDone) {
    // The quota covers all three items. Their 2, 1 and 4 sub-items make it visible which of them
    // wrote rows.
    auto& m = Abre({{"A", 3}}, {{3, "A", 2}, {7, "A", 1}, {9, "A", 4}});
    ctx->gcnBaseDatos->Execute("UPDATE Preg SET Cont=1 WHERE ID=9;");
    ctx->gcnBaseDatos->Execute("UPDATE Preg SET Cont=2 WHERE ID=7;");
    // Item 9 is evaluated and writes nothing. Item 3 is pending and item 7 was sent to the end, so
    // both count as not done and give 2 + 1 rows. The argument picks the reason in the text, here
    // the user's cancellation.
    m.Finaliza(2);
    auto f = Filas();
    // Sorted because the items come in drawn order, which the test does not fix.
    std::sort(f.begin(), f.end());
    const std::string t = "/Incorrecto/Reactivo NO resuelto. El usuario canceló la prueba";
    EXPECT_EQ(f, (std::vector<std::string>{"3/1" + t, "3/2" + t, "7/1" + t}));
    EXPECT_EQ(Cont(7), 2);  // states unchanged
    // Nothing left to do: nothing written.
    ctx->gcnBaseDatos->Execute("UPDATE Preg SET Cont=1;");
    ctx->gcnBaseDatos->Execute("DELETE FROM Res;");
    m.Finaliza(1);
    EXPECT_TRUE(Filas().empty());
    EXPECT_EQ(motor::TextoNoResuelto(3), "Reactivo NO resuelto. El Administrador de tareas finalizó la aplicación.");
}

TEST_F(Resultados, AFailingRowIsLoggedWithItsOwnNameAndTheNextOneIsWritten) {
    auto& m = Abre(CincoCategorias(), CincoItems());
    // The trigger rejects only sub-item 1, so the first call fails inside the database while the
    // second, otherwise alike, goes through. This shows that a failed insert does not escape to
    // the caller or block later rows.
    ctx->gcnBaseDatos->Execute("CREATE TRIGGER rechaza BEFORE INSERT ON Res WHEN NEW.Inciso = 1 "
                               "BEGIN SELECT RAISE(ABORT, 'no'); END;");
    std::string t = "mal";
    m.GuardarResultados(3, 1, t);
    m.GuardarResultados(3, 2, t);
    EXPECT_EQ(Filas(), (std::vector<std::string>{"3/2/Incorrecto/mal"}));
    EXPECT_NE(Bitacora().find("FrmMotordeReactivos; GuardarResultados; 64; 0"), std::string::npos);
}

}  // namespace
