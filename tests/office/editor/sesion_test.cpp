// A real LibreOffice, headless, driven through the session as the programs
// drive it: open the candidate's workbook, play the candidate typing, take
// the live copy, close and quit. Skipped when soffice or python3-uno is
// missing.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <thread>
#include <vector>

#include "office/editor/sesion.hpp"
#include "office/sheet/modelo.hpp"
#include "runtime/conversion.hpp"
#include "runtime/error.hpp"
#include "runtime/regional.hpp"
#include "support/archivos.hpp"
#include "support/errores.hpp"
#include "support/sistema.hpp"

using namespace tervoxa;
namespace fs = std::filesystem;
using editor::DocumentoEditor;
using editor::OpcionesSesion;
using editor::SesionEditor;
using Reloj = std::chrono::steady_clock;

namespace {

using soporte::Lee;

double Num(const Variant& v) { return v.Tipo() == TipoVariant::Double ? v.Real() : static_cast<double>(v.Entero()); }

long Ms(Reloj::time_point desde) {
    return static_cast<long>(std::chrono::duration_cast<std::chrono::milliseconds>(Reloj::now() - desde).count());
}

// Processes whose process group is `grupo` (zombies too, unless `vivos`:
// they still hold the group).
bool QuedaAlgunoDelGrupo(pid_t grupo, bool vivos = false) {
    for (const auto& d : fs::directory_iterator("/proc")) {
        std::ifstream f(d.path() / "stat");
        std::string linea;
        if (!std::getline(f, linea)) continue;
        auto c = linea.rfind(')');
        if (c == std::string::npos) continue;
        std::istringstream resto(linea.substr(c + 1));
        char estado;
        long padre, g;
        resto >> estado >> padre >> g;
        if (g == grupo && !(vivos && (estado == 'Z' || estado == 'X'))) return true;
    }
    return false;
}

OpcionesSesion SinPantalla() {
    OpcionesSesion o;
    o.sinPantalla = true;
    return o;
}

class ConEditor : public ::testing::Test {
protected:
    void SetUp() override {
        if (!soporte::HaySoffice()) GTEST_SKIP() << "soffice o python3-uno no están instalados";
        carpeta_.emplace(std::string("editor_sesion_") +
                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
        dir_ = carpeta_->Ruta();
    }

    // The scenario, written by our model under the given name: A1 = 10,
    // B1 = A1*2 and A2 = "Año" on a sheet named "Nómina".
    fs::path Escenario(const std::string& nombre) {
        hoja::Application app;
        app.SheetsInNewWorkbook = 1;
        auto& libro = app.Workbooks().Add();
        auto& h = libro.Sheets().Item(1L);
        h.Name("Nómina");
        h.Range("A1").Value(Variant(10.0));
        h.Range("B1").Formula("=A1*2");
        h.Range("A2").Value(Variant("Año"));
        // A documents folder with a blank, an accent and a '#' in its name.
        auto ruta = dir_ / "Mis documentos #ñ" / nombre;
        fs::create_directories(ruta.parent_path());
        libro.SaveAs(ruta, hoja::xlOpenXMLWorkbook);
        return ruta;
    }

    std::optional<soporte::CarpetaTemporal> carpeta_;
    fs::path dir_;
};

}  // namespace

// The whole round of one item: the candidate's changes reach the grader
// through the live copy while the candidate's file stays as it was until
// something saves it.
TEST_F(ConEditor, ElModeloLeeElEstadoVivoSinTocarElArchivoDelCandidato) {
    auto escenario = Escenario("TERVOXA.XLSX");
    const std::string original = Lee(escenario);

    auto t0 = Reloj::now();
    SesionEditor s(SinPantalla());
    long arranque = Ms(t0);
    auto t1 = Reloj::now();
    DocumentoEditor doc = s.Abre(escenario);
    long apertura = Ms(t1);
    EXPECT_EQ(doc.titulo, "TERVOXA.XLSX");
    EXPECT_EQ(fs::canonical(doc.ruta), fs::canonical(escenario));
    EXPECT_FALSE(doc.modificado);
    EXPECT_TRUE(s.Activo());

    // The candidate types a number, a formula and a text.
    s.PonValor(doc, "Nómina", "A1", Variant(21.0));
    s.PonValor(doc, 1L, "C1", Variant("=A1+B1"));
    s.PonValor(doc, "Nómina", "A3", Variant("Señal"));

    auto docs = s.Documentos();
    ASSERT_EQ(docs.size(), 1u);
    EXPECT_EQ(docs[0].url, doc.url);
    EXPECT_TRUE(docs[0].modificado);
    EXPECT_TRUE(docs[0].activo);

    auto copia = dir_ / "copia" / "vivo.xlsx";
    fs::create_directories(copia.parent_path());
    auto t2 = Reloj::now();
    s.GuardaCopia(docs[0], copia);
    long tomaCopia = Ms(t2);
    std::cout << "[ tiempos ] arranque del editor " << arranque << " ms, apertura " << apertura
              << " ms, copia viva " << tomaCopia << " ms\n";
    RecordProperty("arranque_ms", static_cast<int>(arranque));
    RecordProperty("apertura_ms", static_cast<int>(apertura));
    RecordProperty("copia_ms", static_cast<int>(tomaCopia));

    {
        hoja::Application app;
        auto& libro = app.Workbooks().Open(copia);
        EXPECT_EQ(libro.FileFormat(), hoja::xlOpenXMLWorkbook);
        auto& h = libro.Sheets().Item("Nómina");
        EXPECT_EQ(Num(h.Range("A1").Value()), 21);
        EXPECT_EQ(Num(h.Range("B1").Value()), 42);
        EXPECT_EQ(h.Range("C1").Formula().Texto(), "=A1+B1");
        EXPECT_EQ(Num(h.Range("C1").Value()), 63);
        EXPECT_EQ(h.Range("A2").Value().Texto(), "Año");
        EXPECT_EQ(h.Range("A3").Value().Texto(), "Señal");
    }
    // Taking the copy neither saved the candidate's file nor cleared the
    // editor's modified flag, nor made the copy the document's file.
    EXPECT_EQ(Lee(escenario), original);
    docs = s.Documentos();
    ASSERT_EQ(docs.size(), 1u);
    EXPECT_TRUE(docs[0].modificado);
    EXPECT_EQ(docs[0].url, doc.url);

    // Closing without saving drops the changes.
    s.Cierra(doc, false);
    EXPECT_TRUE(s.Documentos().empty());
    EXPECT_EQ(Lee(escenario), original);

    pid_t pid = s.Pid();
    EXPECT_GT(pid, 0);
    s.Termina();
    EXPECT_FALSE(s.Activo());
    EXPECT_FALSE(fs::exists("/proc/" + std::to_string(pid)));
    s.Termina();  // a second call does nothing
}

// The scenarios keep Open XML content under an ".XLS" name; saving in
// place must keep that content (never the old binary format), and a save
// on close must reach the file.
TEST_F(ConEditor, GuardarConservaElFormatoOpenXml) {
    auto escenario = Escenario("TERVOXA.XLS");
    SesionEditor s(SinPantalla());
    auto doc = s.Abre(escenario);
    s.PonValor(doc, "Nómina", "A1", Variant(7.0));
    s.Guarda(doc);
    EXPECT_FALSE(s.Documentos().at(0).modificado);
    {
        hoja::Application app;
        auto& libro = app.Workbooks().Open(escenario);
        EXPECT_EQ(hoja::IdentificarFormato(Lee(escenario)), hoja::xlOpenXMLWorkbook);
        EXPECT_EQ(Num(libro.Sheets().Item(1L).Range("B1").Value()), 14);
    }
    s.PonValor(doc, "Nómina", "A1", Variant(8.0));
    s.Cierra(doc, true);
    EXPECT_TRUE(s.Documentos().empty());
    hoja::Application app;
    auto& libro = app.Workbooks().Open(escenario);
    EXPECT_EQ(hoja::IdentificarFormato(Lee(escenario)), hoja::xlOpenXMLWorkbook);
    EXPECT_EQ(Num(libro.Sheets().Item(1L).Range("A1").Value()), 8);
}

// Settings the graders note and compare, and the failures callers branch on.
TEST_F(ConEditor, AjustesYFallosDeLasOperaciones) {
    auto escenario = Escenario("TERVOXA.XLSX");
    SesionEditor s(SinPantalla());

    s.UserName("Ana Pérez");
    EXPECT_EQ(s.UserName(), "Ana Pérez");
    ASSERT_TRUE(s.PonAjuste("SheetsInNewWorkbook", Variant(5L)));
    EXPECT_EQ(s.LeeAjuste("SheetsInNewWorkbook")->Entero(), 5);
    ASSERT_TRUE(s.PonAjuste("AutoRecover.Time", Variant(3L)));
    EXPECT_EQ(s.LeeAjuste("AutoRecover.Time")->Entero(), 3);
    // Several in one request: the same values, none where the editor has
    // no such setting (or no spreadsheet in view).
    const auto juntos = s.LeeAjustes({"SheetsInNewWorkbook", "DisplayFormulaBar", "NoExiste", "AutoRecover.Time"});
    ASSERT_EQ(juntos.size(), 4u);
    EXPECT_EQ(juntos[0]->Entero(), 5);
    EXPECT_FALSE(juntos[1].has_value());
    EXPECT_FALSE(juntos[2].has_value());
    EXPECT_EQ(juntos[3]->Entero(), 3);
    auto ruta = s.LeeAjuste("AutoRecover.Path");
    ASSERT_TRUE(ruta && ruta->EsTexto());
    EXPECT_EQ(ruta->Texto().rfind(s.Perfil().string(), 0), 0u) << ruta->Texto();
    // No spreadsheet in view yet: nothing to read the view's state from.
    EXPECT_FALSE(s.LeeAjuste("DisplayFormulaBar").has_value());
    EXPECT_FALSE(s.PonAjuste("DisplayFormulaBar", Variant(true)));

    EXPECT_EQ(soporte::NumeroDeError([&] { s.Abre(dir_ / "no_existe.xlsx"); }), err::DefinidoPorAplicacion);
    auto doc = s.Abre(escenario);
    // With a spreadsheet in view, what its view shows: the formula bar (which
    // can be set) and the comments' marks only.
    EXPECT_TRUE(CBool(*s.LeeAjuste("DisplayFormulaBar")));
    ASSERT_TRUE(s.PonAjuste("DisplayFormulaBar", Variant(false)));
    EXPECT_FALSE(CBool(*s.LeeAjuste("DisplayFormulaBar")));
    EXPECT_EQ(s.LeeAjuste("DisplayCommentIndicator")->Entero(), hoja::xlCommentIndicatorOnly);
    EXPECT_FALSE(s.PonAjuste("DisplayCommentIndicator", Variant(1L)));
    EXPECT_EQ(soporte::NumeroDeError([&] { s.PonValor(doc, "Hoja inexistente", "A1", Variant(1L)); }),
              err::SubindiceFueraDeRango);
    DocumentoEditor ajeno;
    ajeno.url = "file:///no/abierto.xlsx";
    EXPECT_EQ(soporte::NumeroDeError([&] { s.Cierra(ajeno); }), err::SubindiceFueraDeRango);
    fs::create_directories(dir_ / "carpeta");
    EXPECT_EQ(soporte::NumeroDeError([&] { s.GuardaCopia(doc, dir_ / "carpeta"); }), err::DefinidoPorAplicacion);
    // After refused operations the session still works.
    EXPECT_EQ(s.Documentos().size(), 1u);
}

// An editor readied for spreadsheets ahead of its item has nothing open
// afterwards and no file left, and opens and copies as usual; a kind it
// does not know is refused and leaves nothing open either.
TEST_F(ConEditor, UnEditorPreparadoParaHojasNoQuedaConNadaAbierto) {
    auto escenario = Escenario("TERVOXA.XLSX");
    SesionEditor s(SinPantalla());
    s.Calienta(".xlsx");
    EXPECT_TRUE(s.Documentos().empty());
    EXPECT_FALSE(fs::exists(s.Perfil() / "calienta.xlsx"));
    EXPECT_EQ(soporte::NumeroDeError([&] { s.Calienta(".xyz"); }), err::DefinidoPorAplicacion);
    EXPECT_TRUE(s.Documentos().empty());

    auto doc = s.Abre(escenario);
    s.PonValor(doc, "Nómina", "A1", Variant(4.0));
    const auto copia = dir_ / "vivo.xlsx";
    s.GuardaCopia(s.Documentos().at(0), copia);
    hoja::Application app;
    EXPECT_EQ(Num(app.Workbooks().Open(copia).Sheets().Item(1L).Range("B1").Value()), 8);
}

// The candidate meets the editor in Spanish whatever the regional setting:
// Spanish menus (the language pack is there and the profile asks for it),
// the session's regional setting for numbers and dates, and Spanish as the
// language of new text, so the Spanish dictionary checks the spelling.
TEST_F(ConEditor, MenusEnEspanolYConfiguracionRegionalDeLaSesion) {
    struct Caso {
        std::string pedido;  // OpcionesSesion::regional
        std::string regional;
        std::string idiomaDelTexto;
    };
    // None asked for, or one the program does not know: the program's own
    // (TERVOXA_LOCALE, es-MX when unset).
    const std::string delPrograma = RegionalActual().nombre;
    const std::string textoDelPrograma = delPrograma == "es-ES" ? "es-ES" : "es-MX";
    for (const Caso& c : {Caso{"es_MX.UTF-8", "es-MX", "es-MX"}, Caso{"es-ES", "es-ES", "es-ES"},
                          Caso{"en-US", "en-US", "es-MX"}, Caso{"", delPrograma, textoDelPrograma},
                          Caso{"fr-FR", delPrograma, textoDelPrograma}}) {
        OpcionesSesion o = SinPantalla();
        o.regional = c.pedido;
        SesionEditor s(o);
        EXPECT_EQ(s.EtiquetaDeComando("com.sun.star.sheet.SpreadsheetDocument", ".uno:EditMenu"), "~Editar")
            << c.pedido;
        // The interface language the editor settled on at start.
        EXPECT_EQ(s.LeeConfiguracion("/org.openoffice.Setup/L10N", "ooLocale").Texto(), "es") << c.pedido;
        EXPECT_EQ(s.LeeConfiguracion("/org.openoffice.Setup/L10N", "ooSetupSystemLocale").Texto(), c.regional)
            << c.pedido;
        EXPECT_EQ(s.LeeConfiguracion("/org.openoffice.Office.Linguistic/General", "DefaultLocale").Texto(),
                  c.idiomaDelTexto)
            << c.pedido;
    }
    SesionEditor s(SinPantalla());
    EXPECT_EQ(soporte::NumeroDeError(
                  [&] { s.EtiquetaDeComando("com.sun.star.sheet.SpreadsheetDocument", ".uno:NoExiste"); }),
              err::SubindiceFueraDeRango);
    EXPECT_EQ(soporte::NumeroDeError([&] { s.LeeConfiguracion("/org.openoffice.Setup/L10N", "noExiste"); }),
              err::SubindiceFueraDeRango);
}

// Two programs' sessions at once: each has its own pipe, profile and
// process, sees only its own documents, and quitting one leaves the other.
TEST_F(ConEditor, DosSesionesALaVezNoSeMezclan) {
    auto a = Escenario("A.xlsx");
    auto b = Escenario("B.xlsx");
    SesionEditor s1(SinPantalla());
    SesionEditor s2(SinPantalla());
    EXPECT_NE(s1.Tuberia(), s2.Tuberia());
    EXPECT_NE(s1.Perfil(), s2.Perfil());
    EXPECT_NE(s1.Pid(), s2.Pid());

    auto da = s1.Abre(a);
    auto db = s2.Abre(b);
    s1.PonValor(da, "Nómina", "A1", Variant(1.0));
    ASSERT_EQ(s1.Documentos().size(), 1u);
    ASSERT_EQ(s2.Documentos().size(), 1u);
    EXPECT_EQ(s1.Documentos()[0].titulo, "A.xlsx");
    EXPECT_EQ(s2.Documentos()[0].titulo, "B.xlsx");
    EXPECT_FALSE(s2.Documentos()[0].modificado);

    const fs::path perfil1 = s1.Perfil();
    pid_t pid1 = s1.Pid();
    s1.Termina();
    EXPECT_FALSE(QuedaAlgunoDelGrupo(pid1));
    EXPECT_FALSE(fs::exists(perfil1));  // the fresh profile goes with the session
    EXPECT_TRUE(s2.Activo());
    EXPECT_EQ(s2.Documentos().size(), 1u);
    s2.Termina();
}

// The program that started the editor is killed (kill -9, no chance to clean
// up): its editor, the start script and the real program under it, ends
// with it, and the fresh profile is removed.
TEST_F(ConEditor, ElEditorMuereConElProgramaQueLoArranco) {
    int tubo[2];
    ASSERT_EQ(::pipe(tubo), 0);
    const pid_t programa = ::fork();
    ASSERT_GE(programa, 0);
    if (programa == 0) {
        ::close(tubo[0]);
        std::string dicho = "-1 -";
        try {
            auto* s = new SesionEditor(SinPantalla());  // never ended: the program dies
            dicho = std::to_string(s->Pid()) + " " + std::to_string(::getpgid(s->Pid())) + " " + s->Perfil().string();
        } catch (...) {
        }
        dicho += "\n";
        [[maybe_unused]] auto n = ::write(tubo[1], dicho.data(), dicho.size());
        for (;;) ::pause();
    }
    ::close(tubo[1]);
    std::string dicho;
    char c;
    while (::read(tubo[0], &c, 1) == 1 && c != '\n') dicho += c;
    ::close(tubo[0]);
    std::istringstream campos(dicho);
    pid_t editor = -1, grupo = -1;
    fs::path perfil;
    campos >> editor >> grupo >> perfil;
    ASSERT_GT(editor, 0) << "el editor no arrancó en el programa";
    ASSERT_TRUE(QuedaAlgunoDelGrupo(grupo, true));
    ASSERT_TRUE(fs::exists(perfil));

    ASSERT_EQ(::kill(programa, SIGKILL), 0);
    ::waitpid(programa, nullptr, 0);
    EXPECT_TRUE(soporte::EsperaQue([&] { return !QuedaAlgunoDelGrupo(grupo, true); },
                                   std::chrono::seconds(20)))
        << "el editor sigue en marcha";
    EXPECT_TRUE(soporte::EsperaQue([&] { return !fs::exists(perfil); }, std::chrono::seconds(20)))
        << "queda el perfil " << perfil;
}

// An editor that crashed or was killed is told apart from a refused call.
TEST_F(ConEditor, UnEditorQueDesapareceSeDetecta) {
    auto escenario = Escenario("TERVOXA.XLSX");
    SesionEditor s(SinPantalla());
    auto doc = s.Abre(escenario);
    ASSERT_TRUE(s.Activo());
    pid_t pid = s.Pid();
    ASSERT_EQ(::kill(pid, SIGKILL), 0);

    auto fin = Reloj::now() + std::chrono::seconds(20);
    while (s.Activo() && Reloj::now() < fin) std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_FALSE(s.Activo());
    try {
        s.Documentos();
        FAIL() << "se esperaba un error";
    } catch (const ErrorDeEjecucion& e) {
        EXPECT_EQ(e.Numero(), editor::kEditorDesaparecido) << e.Descripcion();
    }
    try {
        s.GuardaCopia(doc, dir_ / "copia.xlsx");
        FAIL() << "se esperaba un error";
    } catch (const ErrorDeEjecucion& e) {
        EXPECT_EQ(e.Numero(), editor::kEditorDesaparecido) << e.Descripcion();
    }
    s.Termina();
}

// The bridge process dying is not the editor dying: the call in flight
// fails (without the broken pipe ending this program), the next one starts a
// new bridge to the same editor, and the open document is still there.
TEST_F(ConEditor, UnPuenteQueMuereSeReemplaza) {
    auto escenario = Escenario("TERVOXA.XLSX");
    SesionEditor s(SinPantalla());
    auto doc = s.Abre(escenario);
    s.PonValor(doc, "Nómina", "A1", Variant(5.0));

    pid_t puente = -1;
    for (const auto& d : fs::directory_iterator("/proc")) {
        const std::string linea = soporte::LeeDeProceso(d.path() / "cmdline");
        if (linea.find("tervoxa_puente_editor.py") != std::string::npos &&
            linea.find(s.Tuberia()) != std::string::npos)
            puente = static_cast<pid_t>(std::stol(d.path().filename().string()));
    }
    ASSERT_GT(puente, 0);
    ASSERT_EQ(::kill(puente, SIGKILL), 0);
    std::this_thread::sleep_for(std::chrono::milliseconds(300));

    try {
        s.Documentos();
        FAIL() << "se esperaba un error";
    } catch (const ErrorDeEjecucion& e) {
        EXPECT_EQ(e.Numero(), err::DefinidoPorAplicacion) << e.Descripcion();
    }
    EXPECT_TRUE(s.Activo());
    auto docs = s.Documentos();
    ASSERT_EQ(docs.size(), 1u);
    EXPECT_TRUE(docs[0].modificado);
    s.GuardaCopia(docs[0], dir_ / "copia.xlsx");
    hoja::Application app;
    EXPECT_EQ(Num(app.Workbooks().Open(dir_ / "copia.xlsx").Sheets().Item(1L).Range("B1").Value()), 10);
}

// Someone else's endpoint at the editor's pipe, there before the editor: a
// socket served by another process, or a plain file. The session refuses
// it, says so once, and works with a new editor under a new unguessable
// name, whose own endpoint nobody else may use; what was planted is left as
// it was and receives nothing.
TEST_F(ConEditor, UnPuntoDeConexionAjenoSeRechazaYElEditorSeReinicia) {
    auto escenario = Escenario("TERVOXA.XLSX");
    struct Caso {
        const char* nombre;
        bool socket;
    };
    for (const Caso& c : {Caso{"socket", true}, Caso{"archivo", false}}) {
        SCOPED_TRACE(c.nombre);
        const std::string plantada = std::string("tervoxa_plantada_") + c.nombre + "_" + std::to_string(::getpid());
        const fs::path ruta = editor::RutaDeTuberia(plantada);
        int servidor = -1;
        if (c.socket) {
            servidor = ::socket(AF_UNIX, SOCK_STREAM, 0);
            sockaddr_un a{};
            a.sun_family = AF_UNIX;
            std::snprintf(a.sun_path, sizeof a.sun_path, "%s", ruta.c_str());
            ASSERT_EQ(::bind(servidor, reinterpret_cast<sockaddr*>(&a), sizeof a), 0) << std::strerror(errno);
            ASSERT_EQ(::listen(servidor, 64), 0);
            fs::permissions(ruta, fs::perms::owner_read | fs::perms::owner_write);
        } else {
            std::ofstream(ruta) << "no es del editor";
            fs::permissions(ruta, fs::perms::owner_read | fs::perms::owner_write);
        }

        std::vector<std::string> avisos;
        OpcionesSesion o = SinPantalla();
        o.tuberia = plantada;
        o.avisa = [&](const std::string& a) { avisos.push_back(a); };
        {
            SesionEditor s(o);
            ASSERT_EQ(avisos.size(), 1u);
            EXPECT_NE(avisos[0].find(ruta.string()), std::string::npos) << avisos[0];
            EXPECT_NE(s.Tuberia(), plantada);
            EXPECT_EQ(s.Tuberia().size(), 40u) << s.Tuberia();
            EXPECT_EQ(s.Tuberia().find(std::to_string(::getpid())), std::string::npos) << s.Tuberia();
            struct stat st {};
            ASSERT_EQ(::lstat(editor::RutaDeTuberia(s.Tuberia()).c_str(), &st), 0);
            EXPECT_TRUE(S_ISSOCK(st.st_mode));
            EXPECT_EQ(st.st_mode & 077, 0u) << std::oct << st.st_mode;
            auto doc = s.Abre(escenario);
            EXPECT_EQ(s.Documentos().size(), 1u);
            s.Termina();
        }
        struct stat st {};
        ASSERT_EQ(::lstat(ruta.c_str(), &st), 0);
        EXPECT_EQ(S_ISSOCK(st.st_mode), c.socket);
        if (c.socket) {
            // Whoever connected to the planted endpoint sent it nothing.
            ::fcntl(servidor, F_SETFL, O_NONBLOCK);
            for (int cliente; (cliente = ::accept(servidor, nullptr, nullptr)) >= 0;) {
                char b;
                EXPECT_EQ(::recv(cliente, &b, 1, MSG_DONTWAIT), 0);
                ::close(cliente);
            }
            ::close(servidor);
        } else {
            EXPECT_EQ(Lee(ruta), "no es del editor");
        }
        fs::remove(ruta);
    }
}

// An editor that cannot run, ends before it answers or never answers fails
// the start with "cannot create object" within the start limit, and leaves
// no process behind.
TEST(SesionEditorSinEditor, UnEditorQueNoArrancaFallaSinDejarProcesos) {
    const soporte::CarpetaTemporal dir("editor_mudo");
    const fs::path mudo = dir / "editor_mudo.sh";
    const std::string marca = "60." + std::to_string(::getpid());  // a sleep of ours to look for
    std::ofstream(mudo) << "#!/bin/sh\nexec sleep " << marca << "\n";
    fs::permissions(mudo, fs::perms::owner_all);
    struct Caso {
        std::string editor;
        const char* enDescripcion;
    };
    for (const Caso& c : {Caso{"/no/existe/soffice", "/no/existe/soffice"}, Caso{"/bin/true", "terminó"},
                          Caso{mudo.string(), "conectar"}}) {
        OpcionesSesion o = SinPantalla();
        o.editor = c.editor;
        o.esperaArranque = std::chrono::seconds(2);
        auto t0 = Reloj::now();
        try {
            SesionEditor s(o);
            ADD_FAILURE() << c.editor << ": se esperaba un error";
        } catch (const ErrorDeEjecucion& e) {
            EXPECT_EQ(e.Numero(), err::NoPuedeCrearObjeto) << c.editor;
            EXPECT_NE(e.Descripcion().find(c.enDescripcion), std::string::npos) << e.Descripcion();
        }
        EXPECT_LT(Ms(t0), 12000) << c.editor;
    }
    // The silent editor's process (its own group) is gone.
    for (const auto& d : fs::directory_iterator("/proc")) {
        const std::string linea = soporte::LeeDeProceso(d.path() / "cmdline");
        EXPECT_EQ(linea.find("sleep" + std::string(1, '\0') + marca), std::string::npos) << d.path();
    }
}
