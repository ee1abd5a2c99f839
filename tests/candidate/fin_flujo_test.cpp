// The windows of the running test and its end on the headless backend: the
// clock and counters digits, the review window's rows, the results window's
// score, history line, housekeeping and close.
#include <gtest/gtest.h>

#include <regex>

#include "candidate/candidato.hpp"
#include "escenario.hpp"
#include "platform/pdf/componente.hpp"
#include "platform/resources/resources.hpp"
#include "runtime/ansi.hpp"

using namespace tervoxa;
using namespace tervoxa::candidato;
using prueba::Escenario;
namespace fs = std::filesystem;

namespace {

// ------------------------------------------------------- clock, counters ---
std::vector<int> Digitos(VentanaDigitos& v, std::initializer_list<const char*> slots) {
    std::vector<int> r;
    for (const char* s : slots) r.push_back(v.DigitoEn(s));
    return r;
}

TEST(RelojYContadores, LoadPlacesThemTopMostWithTheirStartDigits) {
    Escenario e;
    auto& reloj = e.formas->Get<FrmReloj>(kFrmReloj, *e.ctx);
    auto& ejercicios = e.formas->Get<FrmEjercicios>(kFrmEjercicios, *e.ctx);
    reloj.Show();
    ejercicios.Show();
    EXPECT_EQ(Digitos(reloj, {"ImgMinCen", "ImgMinDec", "ImgMinUni", "ImgSecDec", "ImgSecUni"}),
              (std::vector<int>{0, 0, 0, 0, 0}));
    EXPECT_EQ(Digitos(ejercicios, {"ImgResuDec", "ImgResuUni", "ImgRestDec", "ImgRestUni", "ImgOmiDec", "ImgOmiUni"}),
              (std::vector<int>{1, 0, 1, 0, 1, 0}));
    struct Lugar {
        forms::Form* f;
        int left, top, width, height;
    };
    for (const Lugar& l : {Lugar{&reloj, 784, 15, 240, 87}, Lugar{&ejercicios, 807, 150, 193, 137}}) {
        EXPECT_EQ(l.f->Left, l.left);
        EXPECT_EQ(l.f->Top, l.top);
        EXPECT_EQ(l.f->Width, l.width);
        EXPECT_EQ(l.f->Height, l.height);
        EXPECT_TRUE(l.f->TopMost);
        EXPECT_FALSE(l.f->ShowInTaskbar);
        EXPECT_EQ(l.f->KeyColor, forms::ColorCian);
        // ImgDigitos is a control array with the digit pictures that the visible slots borrow, so
        // its elements must not show themselves; index 3 is taken as a sample.
        EXPECT_FALSE(l.f->Ctl("ImgDigitos", 3).Visible);
    }
    // The clock drags by its digits too, the counters only by the background.
    EXPECT_TRUE(reloj.Ctl("ImgMinDec").Drag);
    EXPECT_TRUE(reloj.Ctl("ImgPuntos").Drag);
    EXPECT_FALSE(ejercicios.Ctl("ImgRestUni").Drag);
    // A hidden window keeps the place it was dragged to.
    e.formas->Movido(reloj, 300, 40);
    // Movido stands for the user's drag to 300, 40; if Show placed the window again, Left would be
    // back at 784.
    reloj.Hide();
    reloj.Show();
    EXPECT_EQ(reloj.Left, 300);
    // Side windows log nothing when they close.
    e.formas->Unload(reloj);
    e.formas->Unload(ejercicios);
    EXPECT_TRUE(e.Log().empty());
}

TEST(RelojYContadores, DigitsFromGivenValues) {
    Escenario e;
    auto& reloj = e.formas->Get<FrmReloj>(kFrmReloj, *e.ctx);
    struct Caso {
        int min, seg;
        std::vector<int> digitos;
    };
    // Minutes are padded to three digits and seconds to two: 65 and 7 give 0, 6, 5 and 0, 7. At
    // 123:45 all five slots have a digit of their own, and a longer minute count still has to fit
    // three slots, so 1005 shows 1, 0, 5.
    const Caso casos[] = {{65, 7, {0, 6, 5, 0, 7}},
                          {0, 0, {0, 0, 0, 0, 0}},
                          {49, 59, {0, 4, 9, 5, 9}},
                          {123, 45, {1, 2, 3, 4, 5}},
                          {1005, 9, {1, 0, 5, 0, 9}}};  // four minute digits: first, second, last
    for (const Caso& c : casos) {
        EscribeReloj(reloj, c.min, c.seg);
        EXPECT_EQ(Digitos(reloj, {"ImgMinCen", "ImgMinDec", "ImgMinUni", "ImgSecDec", "ImgSecUni"}), c.digitos)
            << c.min << ":" << c.seg;
        // The slot must show the same picture as the ImgDigitos element whose index is the digit;
        // c.digitos.back() is the unit of the seconds, 7 in the first case.
        EXPECT_EQ(reloj.Ctl("ImgSecUni").Picture, reloj.Ctl("ImgDigitos", c.digitos.back()).Picture);
    }

    auto& ejercicios = e.formas->Get<FrmEjercicios>(kFrmEjercicios, *e.ctx);
    // The arguments go to the Resu, Rest and Omi pairs in that order: 3 is padded to 0, 3 and 17
    // fills its pair.
    EscribeContadores(ejercicios, 3, 17, 105);  // 105 shows its first and last digits
    EXPECT_EQ(Digitos(ejercicios, {"ImgResuDec", "ImgResuUni", "ImgRestDec", "ImgRestUni", "ImgOmiDec", "ImgOmiUni"}),
              (std::vector<int>{0, 3, 1, 7, 1, 5}));
    EXPECT_THROW(reloj.PonDigito("ImgMinCen", 10), ErrorDeEjecucion);
}

// ------------------------------------------------------------- review ---
const std::string kPreguntas =
    "INSERT INTO Preg (ID, No, Incisos, Ini) VALUES (101, 1, 3, 1), (102, 2, 1, 1);"
    "INSERT INTO Res (IdExamen, IdPregunta, Inciso, Resultado, Status) VALUES "
    "('v', 101, 1, '', 'Correcto'),"
    "('v', 101, 2, 'La celda B2 no tiene la fórmula esperada.', 'Incorrecto'),"
    "('v', 101, 3, NULL, 'Correcto');";

// Opens each test on a bank with three Res rows, all for question 101, whose No is 1. The window
// shows that No and not the ID. Question 102, No 2, has no Res row until a test adds one, so a
// label with 2 proves that the new row was read.
class Revision : public ::testing::Test {
protected:
    explicit Revision(const std::string& filas = kPreguntas) : e(filas) {}
    std::string Lee(const char* c) { return e.h->Lee(kFrmRevision, c); }
    std::vector<std::string> Fila() { return {Lee("LblNo"), Lee("LblSta"), Lee("LblRes")}; }
    // Log lines of the review window.
    std::size_t Fallas() {
        // Log reads the whole event log again on each call, so the count runs from the start of
        // the test and also takes in failures from opening the window.
        std::size_t n = 0;
        for (const auto& l : e.Log()) n += l.objeto == "FrmRevisión" ? 1 : 0;
        return n;
    }
    Escenario e;
};

class RevisionVacia : public Revision {
protected:
    RevisionVacia() : Revision("") {}
};

TEST_F(RevisionVacia, NoRowsShowsTheCountAndBarePrefixes) {
    MuestraRevision(*e.ctx);
    const auto prefijos = std::vector<std::string>{"Pregunta No: ", "Estatus: ", "Resultado: "};
    EXPECT_EQ(Lee("LblTotal"), "Total de Preguntas Resueltas: 0");
    EXPECT_EQ(Fila(), prefijos);
    // With no current row, moving or refreshing must leave the prefixes bare. The count of 2 after
    // the loop covers the opening and all five clicks together, so Next, Back and Ref add nothing
    // to it.
    for (const char* b : {"CmdNext", "CmdBack", "CmdTop", "CmdBottom", "CmdRef"}) {
        e.h->Clic(kFrmRevision, b);
        EXPECT_EQ(Fila(), prefijos) << b;
    }
    // First and last record their failure in the log, never in a box.
    EXPECT_EQ(Fallas(), 2u);
    EXPECT_TRUE(e.h->Cajas().empty());
}

TEST_F(Revision, WalksTheRowsAndStaysPastTheEnd) {
    MuestraRevision(*e.ctx);
    auto& f = *e.formas->Find(kFrmRevision);
    EXPECT_EQ(f.Left, 639);
    EXPECT_EQ(f.Top, 15);
    EXPECT_TRUE(f.TopMost);
    // CmdTop goes to the last row and CmdBottom to the first, the reverse of what their names
    // suggest; the tooltip agrees with the move.
    EXPECT_EQ(f.Ctl("CmdTop").ToolTipText, "Último");
    EXPECT_EQ(Lee("LblTotal"), "Total de Preguntas Resueltas: 3");
    // Rows 1 and 3 read alike because an empty Resultado and a NULL one both leave the bare
    // prefix; row 2 between them shows that the window moved.
    const std::vector<std::string> fila1{"Pregunta No: 1", "Estatus: Correcto", "Resultado: "};
    const std::vector<std::string> fila2{"Pregunta No: 1", "Estatus: Incorrecto",
                                         "Resultado: La celda B2 no tiene la fórmula esperada."};
    const std::vector<std::string> fila3{"Pregunta No: 1", "Estatus: Correcto", "Resultado: "};
    EXPECT_EQ(Fila(), fila1);
    e.h->Clic(kFrmRevision, "CmdNext");
    EXPECT_EQ(Fila(), fila2);
    e.h->Clic(kFrmRevision, "CmdNext");
    EXPECT_EQ(Fila(), fila3);
    EXPECT_EQ(Fallas(), 0u);
    // Past the last row: the texts stay and each press logs a failure, no box.
    e.h->Clic(kFrmRevision, "CmdNext");
    // The first press steps past row 3 and the second goes no further, since a single CmdBack
    // below is enough to return to row 3.
    e.h->Clic(kFrmRevision, "CmdNext");
    EXPECT_EQ(Fila(), fila3);
    EXPECT_EQ(Fallas(), 2u);
    EXPECT_TRUE(e.h->Cajas().empty());
    EXPECT_EQ(e.Log().back().rutina, "RellenaDatos");
    // Back from there shows the last row again.
    e.h->Clic(kFrmRevision, "CmdBack");
    EXPECT_EQ(Fila(), fila3);
    e.h->Clic(kFrmRevision, "CmdBack");
    EXPECT_EQ(Fila(), fila2);
    e.h->Clic(kFrmRevision, "CmdTop");
    EXPECT_EQ(Fila(), fila3);
    e.h->Clic(kFrmRevision, "CmdBottom");
    EXPECT_EQ(Fila(), fila1);
}

// The rows are read at load. Showing a window that is already open keeps them, CmdRef reads them
// again, and a load after closing starts over at the first row.
TEST_F(Revision, NewRowsShowAfterRefreshOrAReopening) {
    MuestraRevision(*e.ctx);
    e.h->Clic(kFrmRevision, "CmdNext");
    e.ctx->gcnBaseDatos->Execute("INSERT INTO Res (IdExamen, IdPregunta, Inciso, Resultado, Status) VALUES "
                                 "('v', 102, 1, '', 'Correcto');");
    MuestraRevision(*e.ctx);  // already open: only brought forward
    EXPECT_EQ(Lee("LblTotal"), "Total de Preguntas Resueltas: 3");
    e.h->Clic(kFrmRevision, "CmdRef");
    EXPECT_EQ(Lee("LblTotal"), "Total de Preguntas Resueltas: 4");
    EXPECT_EQ(Lee("LblNo"), "Pregunta No: 1");
    e.h->Clic(kFrmRevision, "CmdTop");
    EXPECT_EQ(Lee("LblNo"), "Pregunta No: 2");

    e.h->Clic(kFrmRevision, "CmdCancelar");
    EXPECT_FALSE(e.Cargada(kFrmRevision));
    EXPECT_FALSE(e.h->Terminado());
    EXPECT_TRUE(e.Log().empty());
    // The last position was No 2, so No 1 here shows that a new load starts at the first row.
    MuestraRevision(*e.ctx);
    EXPECT_EQ(Lee("LblNo"), "Pregunta No: 1");
}

TEST_F(Revision, AFailingCountIsLoggedWithoutABox) {
    e.ctx->gcnBaseDatos->Execute("DROP TABLE Res;");
    MuestraRevision(*e.ctx);
    EXPECT_TRUE(e.h->Cajas().empty());
    const auto log = e.Log();
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].objeto, "FrmRevisión");
    EXPECT_EQ(log[0].rutina, "TraeDatos");
    EXPECT_EQ(log[0].estilo, "64");
    EXPECT_EQ(log[0].tipo, "0");
    // The load goes on: the window is placed and shows its bare prefixes.
    EXPECT_EQ(e.formas->Find(kFrmRevision)->Left, 639);
    // No number follows, whereas an empty table gives 0; a failed count is thus not shown as a
    // count of none.
    EXPECT_EQ(Lee("LblTotal"), "Total de Preguntas Resueltas: ");
}

// ------------------------------------------------------------ results ---
// Rows of Res with the given statuses (NULL for none).
std::string FilasRes(const std::vector<const char*>& estados) {
    // Builds one INSERT per status; a null pointer becomes SQL NULL without quotes, while an empty
    // text becomes ''. Every row has the same question and item, so the score depends on the
    // number of rows and not on distinct questions.
    std::string sql;
    for (const char* s : estados)
        sql += std::string("INSERT INTO Res (IdExamen, IdPregunta, Inciso, Status) VALUES ('v', 1, 1, ") +
               (s ? "'" + std::string(s) + "'" : "NULL") + ");";
    return sql;
}

// n rows, the first `correctos` right.
std::string FilasMuchas(int n, int correctos) {
    // A recursive query counts k from 1 to n and inserts all the rows in one statement. Row i is
    // right while i <= correctos: 4 and 3 give three right and one wrong. The first SELECT yields
    // its row before n is tested, so n must be at least 1.
    return "WITH RECURSIVE k(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM k WHERE i < " + std::to_string(n) +
           ") INSERT INTO Res (IdExamen, IdPregunta, Inciso, Status) SELECT 'v', i, 1, CASE WHEN i <= " +
           std::to_string(correctos) + " THEN 'Correcto' ELSE 'Incorrecto' END FROM k;";
}

std::string Historial(const Escenario& e) {
    return DesdeAnsi(prueba::Lee(e.programa / "Historial" / "Historial.txt"));
}

TEST(Resultados, ScoreTable) {
    struct Caso {
        const char* nombre;
        std::string filas;
        int puntaje;
        bool aprobado;
    };
    // The score is right rows times 1000 over all rows, with the fraction dropped, and 700 passes:
    // 6999 of 10000 is 699.9, shown as 699 and failed, and 2 of 3 is 666. No rows give 0. In the
    // last case three of six rows count as right, because case is ignored while the empty and NULL
    // statuses still count in the total.
    const Caso casos[] = {
        {"sin filas", "", 0, false},
        {"todas bien", FilasRes({"Correcto", "Correcto", "Correcto"}), 1000, true},
        {"699.9", FilasMuchas(10000, 6999), 699, false},
        {"7 de 10", FilasMuchas(10, 7), 700, true},
        {"2 de 3", FilasMuchas(3, 2), 666, false},
        {"minúsculas", FilasRes({"correcto", "CORRECTO", "Correcto", "Incorrecto", "", nullptr}), 500, false},
    };
    for (const Caso& c : casos) {
        Escenario e(c.filas);
        e.ctx->giMinutos = 5;
        e.ctx->giSegundos = 7;
        MuestraResultados(*e.ctx);
        e.h->AvanzaTiempo(100);
        EXPECT_EQ(e.ctx->giPuntaje, c.puntaje) << c.nombre;
        EXPECT_EQ(e.h->Lee(kFrmResultados, "LblPun"), "Puntuación: " + std::to_string(c.puntaje)) << c.nombre;
        EXPECT_EQ(e.h->Lee(kFrmResultados, "Lblmsg"),
                  c.aprobado ? "¡ FELICIDADES !" : "Solicita el apoyo de tu profesor para realizar una nueva prueba. ")
            << c.nombre;
        // The time is written without padding, so 5 minutes 7 seconds is 5:7. Only this prefix is
        // compared because the date after it changes with each run.
        const std::string linea = "1234-5678-9012-3456; ; 2; " + std::to_string(c.puntaje) + "; 5:7; ";
        EXPECT_EQ(Historial(e).substr(0, linea.size()), linea) << c.nombre;
    }
}

// The work comes in two stages. Loading clears the working folders, writes the voucher's file and
// the registry keys and takes the other windows off the screen; a 100 ms timer then computes the
// score, writes the history and shows the buttons. Checks on both sides of the timer keep the two
// apart.
TEST(Resultados, LoadDoesTheHousekeepingThenTheTimerScores) {
    Escenario e(FilasMuchas(4, 3));
    e.ctx->giMinutos = 12;
    e.ctx->giSegundos = 0;
    const fs::path personales = e.programa / "Personales";
    fs::create_directories(personales / "Mis Documentos" / "Trabajo");
    fs::create_directories(personales / "Mis Documentos" / "Mis imágenes");
    { std::ofstream(personales / "Mis Documentos" / "Mis imágenes" / "foto.jpg") << "x"; }
    e.formas->Get<FrmReloj>(kFrmReloj, *e.ctx).Show();
    e.formas->Get<FrmEjercicios>(kFrmEjercicios, *e.ctx).Show();

    MuestraResultados(*e.ctx);
    auto& r = dynamic_cast<FrmResultados&>(*e.formas->Find(kFrmResultados));
    // Loaded and shown, the score not yet computed.
    EXPECT_EQ(e.EnPantalla(), std::vector<std::string>{"FrmResultados"});
    EXPECT_EQ(r.iTotalRes(), 4);
    EXPECT_EQ(e.h->Lee(kFrmResultados, "LblTema"), "Los resultados están siendo enviados al servidor");
    EXPECT_EQ(e.h->Lee(kFrmResultados, "Label1"), "Microsoft Excel 2010");
    EXPECT_EQ(e.h->Lee(kFrmResultados, "LblVersion"),
              "Versión 2.0.5    (06-11-2013)" + std::string(90, ' ') + "Voucher: 1234-5678-9012-3456");
    for (const char* c : {"LblPun", "Lblmsg", "CmdEnd", "CmdGen"}) EXPECT_FALSE(e.h->Visible(kFrmResultados, c)) << c;
    EXPECT_FALSE(fs::exists(personales / "Mis Documentos" / "Trabajo"));
    EXPECT_FALSE(fs::exists(personales / "Mis Documentos" / "Mis imágenes" / "foto.jpg"));
    EXPECT_TRUE(fs::exists(e.programa / "Resultados" / "1234-5678-9012-3456.TXT"));
    // Looks for the value's name in any file below the registry folder, so the check does not
    // depend on how the keys are spread over files.
    bool llaves = false;
    for (const auto& a : fs::recursive_directory_iterator(e.programa / "registro"))
        llaves = llaves || prueba::Lee(a.path()).find("VBAWarnings") != std::string::npos;
    EXPECT_TRUE(llaves);
    EXPECT_FALSE(fs::exists(e.programa / "Historial" / "Historial.txt"));

    // 99 ms must change nothing; the next one completes 100 and scores 3 of 4 as 750.
    e.h->AvanzaTiempo(99);
    EXPECT_EQ(e.ctx->giPuntaje, 0);
    e.h->AvanzaTiempo(1);
    EXPECT_EQ(e.ctx->giPuntaje, 750);
    EXPECT_EQ(r.iTotal(), 4);
    EXPECT_EQ(e.h->Lee(kFrmResultados, "LblTema"), "Resultados de la Prueba");
    for (const char* c : {"LblPun", "Lblmsg", "CmdEnd", "CmdGen"}) EXPECT_TRUE(e.h->Visible(kFrmResultados, c)) << c;
    EXPECT_EQ(r.Ctl("CmdGen").ToolTipText, "Generar informe en PDF");
    // One history line: voucher, empty field, program 2, score, time, date.
    const std::string h = Historial(e);
    EXPECT_TRUE(std::regex_match(h, std::regex("1234-5678-9012-3456; ; 2; 750; 12:0; "
                                               "\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d\r?\n?")))
        << h;
    // The timer ran once.
    e.h->AvanzaTiempo(1000);
    EXPECT_EQ(Historial(e), h);
}

TEST(Resultados, HistoryCarriesTheProgramNumber) {
    for (const auto& [host, numero] :
         {std::pair{HostTextalen(), "1"}, std::pair{HostHojalen(), "2"}, std::pair{HostDiapolen(), "3"}}) {
        Escenario e(FilasRes({"Correcto"}), host);
        MuestraResultados(*e.ctx);
        e.h->AvanzaTiempo(100);
        // The voucher's 19 characters, the 4 of "; ; " and the program's digit make 24.
        EXPECT_EQ(Historial(e).substr(0, 24), std::string("1234-5678-9012-3456; ; ") + numero);
    }
}

TEST(Resultados, CloseButtonDeletesTheBankAndEndsWithoutALogLine) {
    Escenario e(FilasRes({"Correcto"}));
    fs::create_directories(e.programa / "Personales" / "Mis Documentos");
    MuestraResultados(*e.ctx);
    e.h->AvanzaTiempo(100);
    // Counted here because the load and the timer may have logged lines before; the click must add
    // none.
    const auto lineas = e.Log().size();
    e.h->Clic(kFrmResultados, "CmdEnd");
    EXPECT_TRUE(e.h->Terminado());
    EXPECT_FALSE(fs::exists(e.banco));
    EXPECT_FALSE(fs::exists(e.programa / "Personales"));
    EXPECT_TRUE(fs::exists(e.programa / "Historial" / "Historial.txt"));
    EXPECT_EQ(e.Log().size(), lineas);
    // Routines leave their name in gsProcedimiento, so this shows that closing the bank was the
    // last one to do so.
    EXPECT_EQ(e.ctx->gsProcedimiento, "CierraBasedeDatos");
}

TEST(Resultados, ClosedByTheSystemLogsAndClosesTheBank) {
    Escenario e(FilasRes({"Correcto"}));
    MuestraResultados(*e.ctx);
    e.h->AvanzaTiempo(100);
    // The same end as CmdEnd, bank deleted and program finished, but reached through the window's
    // close command, which does write one line.
    e.h->Cierra(kFrmResultados, forms::vbFormControlMenu);
    const auto l = e.Lineas("10200");
    ASSERT_EQ(l.size(), 1u);
    EXPECT_EQ(l[0].objeto, "FrmResultados");
    EXPECT_FALSE(fs::exists(e.banco));
    EXPECT_TRUE(e.h->Terminado());
}

TEST(Resultados, LoadFailureLeavesTheHeadingAndNoScore) {
    Escenario e(FilasRes({"Correcto"}));
    e.ctx->gcnBaseDatos->Execute("DROP TABLE Res;");
    MuestraResultados(*e.ctx);
    e.h->AvanzaTiempo(500);
    ASSERT_EQ(e.h->Cajas().size(), 2u);  // the backup's failure, then the load's
    const auto& caja = e.h->Cajas().back();
    EXPECT_NE(caja.texto.find("FrmResultados: "), std::string::npos) << caja.texto;
    EXPECT_EQ(e.h->Lee(kFrmResultados, "LblTema"), "Los resultados están siendo enviados al servidor");
    EXPECT_EQ(e.ctx->giPuntaje, 0);
    EXPECT_FALSE(fs::exists(e.programa / "Historial" / "Historial.txt"));
}

}  // namespace

namespace {

// The certificate button hands the run over to the certificate: with the
// component registered, one PDF of the run is written and shown.
TEST(Resultados, CertificateButtonWritesTheRunsCertificate) {
    // Unlike the 'v' rows above, these carry the voucher set by Escenario as IdExamen, and a
    // category and subcategory.
    Escenario e("INSERT INTO Res (IdExamen, IdPregunta, Inciso, Categoria, SubCategoria, Status) VALUES "
                "('1234-5678-9012-3456', 1, 1, 'Fórmulas', 'Referencias', 'Correcto'),"
                "('1234-5678-9012-3456', 1, 2, 'Fórmulas', 'Referencias', 'Incorrecto');");
    e.ctx->gsNombreCompleto = "Ana López";
    auto componente = recursos::Busca("CUSTOM", 107);
    ASSERT_TRUE(componente.has_value());
    const fs::path dll = e.programa / "oPdf.dll";
    std::ofstream(dll, std::ios::binary).write(reinterpret_cast<const char*>(componente->data()),
                                              static_cast<std::streamsize>(componente->size()));
    pdf::RegistroClasesEnMemoria clases;
    pdf::RegistraComponente(dll, clases);

    MuestraResultados(*e.ctx);
    e.h->AvanzaTiempo(100);
    auto& r = dynamic_cast<FrmResultados&>(*e.formas->Find(kFrmResultados));
    std::vector<std::string> abiertos;
    // The window gets a pointer and a callback that captures by reference, so clases and abiertos
    // must live through both clicks. The callback only collects the path, so no viewer is opened.
    r.servicios.clases = &clases;
    r.servicios.abrePdf = [&](const std::string& ruta) { abiertos.push_back(ruta); };
    e.h->Clic(kFrmResultados, "CmdGen");
    const fs::path pdf = e.programa / "Constancias" / "Constancia Excel Ana López.pdf";
    EXPECT_TRUE(fs::exists(pdf));
    EXPECT_EQ(tervoxa::soporte::Permisos(pdf), 0600);  // the candidate's alone
    ASSERT_EQ(abiertos.size(), 1u);
    EXPECT_EQ(fs::path(abiertos[0]).filename(), pdf.filename());
    ASSERT_FALSE(e.h->Cajas().empty());
    EXPECT_EQ(e.h->Cajas().back().texto.rfind("Se generó el archivo ", 0), 0u);
    // Each press writes another copy.
    e.h->Clic(kFrmResultados, "CmdGen");
    EXPECT_TRUE(fs::exists(e.programa / "Constancias" / "Constancia Excel Ana López (Copia 1).pdf"));
}

}  // namespace
