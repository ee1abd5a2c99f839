/*
 * Drives the program under test through X events on a virtual desktop and judges the run by its
 * windows, its bank and the files it leaves. SetUp builds a private folder tree and the desktop,
 * Lanza starts the program there, and HastaLaPrueba walks to the first item. From then on Evalua
 * and EsperaItem share editor_, the window and process of the item last opened, and tell the next
 * item by its differing from that. The flows end in ResultadosYCierre, which needs the program to
 * have ended before it checks what is left. Helpers assert inside themselves, so callers test
 * HasFatalFailure to stop early.
 */
#include "support/prueba_e2e.hpp"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

#include "candidate/paginas.hpp"
#include "candidate/resultados.hpp"
#include "core/sistema.hpp"
#include "engine/motor.hpp"
#include "platform/db/db.hpp"
#include "runtime/variant.hpp"
#include "support/archivos.hpp"
#include "support/banco.hpp"

namespace tervoxa::soporte {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

// Message boxes carry this same title (ResultadosYCierre answers one by it), so the title alone
// does not identify the curtain; CortinaVisible also asks for a window as large as the screen.
constexpr const char* kTitulo = "Tervoxa Nalvora";
constexpr std::string_view kFrmInicio = "frmInicio";
constexpr std::string_view kFrmCortina = "FrmSponsorScreen";

// Looks through /proc/<pid>/comm for the editor's process name. Entries that are not processes,
// and processes that end during the scan, have no readable comm and are passed over.
bool HayEditorAjeno() {
    for (const auto& e : fs::directory_iterator("/proc")) {
        std::ifstream f(e.path() / "comm");
        std::string c;
        if (f && std::getline(f, c) && c == "soffice.bin") return true;
    }
    return false;
}

// Being root is not enough, since a container may still forbid new namespaces; a trial run of the
// same unshare options with a command that does nothing settles it.
bool PuedeAislarse() {
    return ::geteuid() == 0 && EnElPath("unshare") &&
           std::system("unshare --pid --fork --mount-proc true >/dev/null 2>&1") == 0;
}

}  // namespace

// Decodes in two steps: the hex pairs of the value's lines into bytes, then the low byte of each
// UTF-16 unit into text. "Personal"=hex(2):25,00,48,00,00,00 gives "%H". A missing value and an
// empty one both give "".
std::string ValorExpandible(const std::string& reg, const std::string& nombre) {
    const std::string clave = "\"" + nombre + "\"=hex(2):";
    std::size_t i = reg.find(clave);
    if (i == std::string::npos) return {};
    i += clave.size();
    std::string bytes;
    while (i < reg.size()) {
        const std::size_t fin = reg.find('\n', i);
        std::string linea = reg.substr(i, fin == std::string::npos ? std::string::npos : fin - i);
        while (!linea.empty() && (linea.back() == '\r' || linea.back() == ' ')) linea.pop_back();
        // Decided after the trailing CR and blanks are cut, so files with CRLF line ends continue
        // correctly too.
        const bool sigue = !linea.empty() && linea.back() == '\\';
        // Takes two adjacent hex digits as a byte and steps past both; commas, the indentation of
        // continued lines and the closing backslash never form such a pair and drop out by
        // themselves.
        for (std::size_t j = 0; j + 1 < linea.size(); ++j) {
            if (std::isxdigit(static_cast<unsigned char>(linea[j])) &&
                std::isxdigit(static_cast<unsigned char>(linea[j + 1]))) {
                bytes.push_back(static_cast<char>(std::stoi(linea.substr(j, 2), nullptr, 16)));
                ++j;
            }
        }
        if (!sigue || fin == std::string::npos) break;
        i = fin + 1;
    }
    std::string texto;
    // Stops at the first unit whose low byte is zero, normally the string's terminator, and
    // ignores an odd byte at the end.
    for (std::size_t j = 0; j + 1 < bytes.size() && bytes[j] != 0; j += 2) texto.push_back(bytes[j]);
    return texto;
}

ProgramaE2E ProgramaE2E::De(std::string_view programa, fs::path ejecutable) {
    // The editor's window kind; what the title of the window with the item
    // holds (the spreadsheet's workbook is always TERVOXA.XLSx, the others'
    // documents take the item's file name: its extension); the bank's file.
    struct Fila {
        std::string_view programa, editor, documento, banco, modulo;
    };
    static constexpr Fila kProgramas[] = {
        {"hojalen", "LibreOffice Calc", "TERVOXA", "MSODBExcel.accdb", "com.sun.star.sheet.SpreadsheetDocument"},
        {"textalen", "LibreOffice Writer", ".doc", "MSODBWord.accdb", "com.sun.star.text.TextDocument"},
        {"diapolen", "LibreOffice Impress", ".ppt", "MSODBPowerPoint.accdb",
         "com.sun.star.presentation.PresentationDocument"},
    };
    // The braces fill ProgramaE2E by position, and four of its members are strings, so reordering
    // them there would compile and mix them up here. The last value turns the curtain off for
    // diapolen alone.
    for (const Fila& f : kProgramas)
        if (f.programa == programa)
            return {std::move(ejecutable), std::string(f.editor), std::string(f.documento), std::string(f.banco),
                    std::string(f.modulo), programa != "diapolen"};
    throw std::invalid_argument("programa desconocido: " + std::string(programa));
}

// Isolation is settled once per test object, because Lanza, and later CompruebaQueNoQuedaNada,
// must agree on which way the program was started.
PruebaE2E::PruebaE2E(ProgramaE2E programa) : programa_(std::move(programa)), aislado_(PuedeAislarse()) {}

PruebaE2E::~PruebaE2E() = default;

// A missing tool skips the test, while a desktop that starts but cannot type the accents fails it.
// GoogleTest calls TearDown after either, so that must cope with a half-built fixture. The screen
// size is read here, which is why a test has to set it in its constructor.
void PruebaE2E::SetUp() {
    for (const char* p : {"Xvfb", "openbox", "xdotool", "soffice"})
        if (!EnElPath(p)) GTEST_SKIP() << p << " no está instalado";
    if (!HaySoffice()) GTEST_SKIP() << "python3-uno no está instalado";

    carpeta_ = std::make_unique<CarpetaTemporal>("tervoxa-e2e");
    carpeta_->ConservaSiFalla();
    raiz_ = carpeta_->Ruta();
    const std::string nombre = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    escritorio_ = std::make_unique<EscritorioVirtual>(fs::path(TERVOXA_BUILD_DIR) / "e2e-shots" / nombre,
                                                      raiz_ / "geometria", anchoPantalla_, altoPantalla_);
    if (!escritorio_->Disponible()) GTEST_SKIP() << "Xvfb u openbox no arrancan";
    const std::string acentos = escritorio_->MapeaAcentos();
    ASSERT_TRUE(acentos.empty()) << acentos;

    dirPrograma_ = raiz_ / "programa";
    registro_ = raiz_ / "registro";
    for (const fs::path& d : {dirPrograma_, registro_, raiz_ / "unidades", raiz_ / "tmp", raiz_ / "bin",
                              raiz_ / "datos", raiz_ / "cache"})
        fs::create_directories(d);
    // The desktop's viewer: a recorder of what it is asked to open.
    visto_ = raiz_ / "visor.txt";
    // Each request appends one line, so ResultadosYCierre can tell both that the certificate was
    // opened and that it was opened once. Lanza puts this bin folder first on PATH, ahead of the
    // system's own xdg-open.
    Escribe(raiz_ / "bin" / "xdg-open", "#!/bin/sh\nprintf '%s\\n' \"$1\" >> " + Comillas(visto_.string()) + "\n");
    fs::permissions(raiz_ / "bin" / "xdg-open", fs::perms::owner_all);
}

void PruebaE2E::TearDown() {
    // The guard matters: kill with -1 would signal every process the user may signal. Termino sets
    // pid_ back to -1 once the program is reaped, so an ended program is not killed under a number
    // the system may have reused.
    if (pid_ > 0) {
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
        pid_ = -1;
    }
    // Goes after the program is reaped, so the program does not lose its display while it still
    // runs.
    escritorio_.reset();
}

// ---------------------------------------------------------------- the program
void PruebaE2E::Lanza() {
    // A failure here returns from Lanza only; HastaLaPrueba tests HasFatalFailure right after the
    // call.
    if (!aislado_) {
        // The program refuses to start while an editor runs anywhere.
        ASSERT_TRUE(EsperaQue([] { return !HayEditorAjeno(); }, 180s))
            << "otro editor sigue en marcha en esta máquina";
    }
    std::vector<std::string> args;
    // In the new namespace the shell is process 1 and the program its child, passed as "$@" with
    // "e2e" as $0. When process 1 exits the kernel kills the rest of the namespace, so leftovers
    // must be listed by this shell before it ends; looking from outside afterwards would find
    // none. One entry left in /proc means only the shell remains, and an empty list is what
    // CompruebaQueNoQuedaNada expects.
    if (aislado_) {
        args = {"unshare", "--pid", "--fork", "--mount-proc", "/bin/sh", "-c",
                // After the program, what else still runs in its namespace,
                // once what ends on its own (a watchdog's work) had 5 s.
                "\"$@\"; echo $? > \"$E2E_RC\"; n=0; while [ $n -lt 50 ]; do set -- /proc/[0-9]*; "
                "[ $# -le 1 ] && break; sleep 0.1; n=$((n+1)); done; for d in /proc/[0-9]*; do p=${d#/proc/}; "
                "[ \"$p\" = 1 ] && continue; [ -r \"$d/comm\" ] && echo \"$p $(cat \"$d/comm\" 2>/dev/null)\"; "
                "done > \"$E2E_RESTOS\"",
                "e2e", Ejecutable()};
    } else {
        args = {Ejecutable()};
    }
    const char* path = std::getenv("PATH");
    std::vector<std::string> entorno = escritorio_->Entorno();
    // Gives the program its own registry, drives, temporary, data and cache folders, all under
    // raiz_. Later checks rely on this: raiz_ in a command line marks a process as belonging to
    // this run. The elements are taken by value so that they can be moved into the list.
    for (std::string e : {"TERVOXA_DIR=" + dirPrograma_.string(), "TERVOXA_REGISTRY_DIR=" + registro_.string(),
                          "TERVOXA_DRIVE_DIR=" + (raiz_ / "unidades").string(), "TMPDIR=" + (raiz_ / "tmp").string(),
                          "XDG_DATA_HOME=" + (raiz_ / "datos").string(),
                          "XDG_CACHE_HOME=" + (raiz_ / "cache").string(),
                          "PATH=" + (raiz_ / "bin").string() + ":" + (path ? path : "/usr/bin:/bin"),
                          "E2E_RC=" + (raiz_ / "rc").string(), "E2E_RESTOS=" + (raiz_ / "restos").string()})
        entorno.push_back(std::move(e));
    // The program's own phase timings go to the benchmark's file as well.
    if (const char* tiempos = std::getenv("TERVOXA_E2E_TIEMPOS"); tiempos != nullptr && *tiempos != 0)
        entorno.push_back(std::string("TERVOXA_TIEMPOS=") + tiempos);
    // The qualification is needed: inside the class a plain Lanza finds this member, which takes
    // no arguments. When isolated, pid_ is the unshare process, not the program.
    pid_ = soporte::Lanza(args, entorno);
    ASSERT_GT(pid_, 0);
    t0_ = std::chrono::steady_clock::now();
}

std::string PruebaE2E::Ejecutable() const {
    const char* otro = std::getenv("TERVOXA_E2E_PROGRAMA");
    return otro != nullptr && *otro != 0 ? std::string(otro) : programa_.ejecutable.string();
}

// Polls without blocking, so a program that hangs costs `max` and not the whole run. When
// isolated, unshare ends only after the shell has listed the leftovers, so `max` must also cover
// the up to 5 s the shell waits, and the list is complete once this returns true.
bool PruebaE2E::Termino(std::chrono::seconds max) {
    return EsperaQue([&] {
        int st = 0;
        if (::waitpid(pid_, &st, WNOHANG) == pid_) {
            pid_ = -1;
            return true;
        }
        return false;
    }, max);
}

// Ini=1 picks the rows of this test and No gives their order; the position in the result is what
// the flows use as orden_[0], orden_[1] and so on.
std::vector<int> PruebaE2E::OrdenDelSorteo() { return Reactivos("SELECT ID FROM Preg WHERE Ini=1 ORDER BY No;"); }

std::vector<int> PruebaE2E::Evaluados() {
    return Reactivos("SELECT ID FROM Preg WHERE Ini=1 AND Cont=1 ORDER BY No;");
}

// Opens its own connection to the bank in the program folder for each call and closes it again, so
// the answer is the bank's state at that moment. A query without rows gives an empty list.
std::vector<int> PruebaE2E::Reactivos(const std::string& sql) {
    db::Connection cn;
    cn.Open(CadenaConexion(dirPrograma_ / programa_.banco, db::kContrasenaPredeterminada));
    db::Recordset rs;
    rs.Open(sql, cn);
    std::vector<int> r;
    while (!rs.Eof()) {
        r.push_back(static_cast<int>(rs.Fields("ID").Value().Entero()));
        rs.MoveNext();
    }
    rs.Close();
    cn.Close();
    return r;
}

// ------------------------------------------------------------- candidate pages
void PruebaE2E::HastaLaPrueba(const std::string& tipo) {
    EscritorioVirtual& e = *escritorio_;
    // Only the welcome page depends on the test type; the four pages after it are the same for
    // both.
    const bool entrenamiento = tipo == "Entrenamiento";
    Lanza();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(EsperaQue([&] { return !e.Ventana(kFrmInicio).empty(); }, 30s)) << "sin ventana de inicio";
    e.Foto("inicio");
    ASSERT_FALSE(e.EsperaVentana(candidato::kFrmUsuario, "el registro", 60s).empty());
    Anota("arranque_hasta_registro_ms", std::chrono::steady_clock::now() - t0_);
    std::this_thread::sleep_for(500ms);
    e.ClicEn(candidato::kFrmUsuario, "TxtNombre");
    // The accents are deliberate test data: ResultadosYCierre looks for the same surname in the
    // text of the certificate.
    e.Escribe("Sofía");
    e.ClicEn(candidato::kFrmUsuario, "TxtApellido");
    e.Escribe("Núñez Ibáñez");
    e.ClicEn(candidato::kFrmUsuario, "CmbTipo");
    // Selects what the box already holds, so that typing the type replaces it and is not added to
    // it.
    e.Teclas("ctrl+a");
    e.Escribe(tipo);
    std::this_thread::sleep_for(500ms);
    e.Foto("registro");
    e.ClicEn(candidato::kFrmUsuario, "CmdIniciar");
    // Welcome, then the four pages, each replacing the one before.
    const std::pair<const char*, std::string_view> paginas[] = {
        {"bienvenida", entrenamiento ? candidato::kFrmBienvenidaST : candidato::kFrmBienvenida},
        {"instrucciones", candidato::kFrmInstrucciones},
        {"controles", candidato::kFrmControles},
        {"sugerencias", candidato::kFrmSugerencias},
        {"importante", candidato::kFrmImportante}};
    for (const auto& [etapa, forma] : paginas) {
        ASSERT_FALSE(e.EsperaVentana(forma, etapa, 30s).empty());
        std::this_thread::sleep_for(400ms);
        e.Foto(etapa);
        e.ClicEn(forma, "CmdIniciar");
    }
    e.ContestaCaja(" ", "confirmacion");
    ASSERT_FALSE(HasFatalFailure());
    // Taken once the confirmation is answered, so the time noted below covers the program's
    // preparation of the first item and none of the pages before it.
    const auto si = std::chrono::steady_clock::now();
    // The item counts as ready at the later of two moments, curtain gone and document shown, since
    // either may come last.
    EsperaItem("primer-reactivo", [&] { Anota("si_hasta_primero_ms", std::max(sinCortina_, documento_) - si); });
    orden_ = OrdenDelSorteo();
}

// --------------------------------------------------------------------- the bar
std::string PruebaE2E::Barra() { return escritorio_->Ventana(motor::kFrmMotor); }

void PruebaE2E::ClicBarra(std::string_view control, std::chrono::milliseconds despues) {
    ASSERT_FALSE(Barra().empty()) << "la barra no está";
    escritorio_->ClicEn(motor::kFrmMotor, control, 10s, despues);
}

bool PruebaE2E::CortinaVisible() {
    // The form publishes itself only once painted and may call itself hidden
    // before its window is gone: the X server tells what is on the screen.
    for (const std::string& id : escritorio_->Busca("--name " + Comillas("^" + std::string(kTitulo) + "$"))) {
        // Size tells the curtain from message boxes with the same title. Equal or larger passes,
        // so a window that reaches past the screen's edges still counts.
        const Geometria g = escritorio_->Geo(id);
        if (g.ancho >= anchoPantalla_ && g.alto >= altoPantalla_) return true;
    }
    // Second way in: the id comes from what the form published, but whether it is on the screen is
    // asked of the X server.
    const auto v = escritorio_->Publicada(kFrmCortina);
    return v && escritorio_->Mapeada(v->id);
}

std::string PruebaE2E::VentanaEditor() {
    // The editor's name alone may match other windows of the same application; the title must also
    // hold the item's mark, such as "TERVOXA" for hojalen.
    for (const std::string& id : escritorio_->Busca("--name " + Comillas(programa_.editor)))
        if (escritorio_->Titulo(id).find(programa_.documento) != std::string::npos) return id;
    return {};
}

// Gives "windowid/pid", for instance "4194307/212", or "4194307/" when the window no longer
// reports a process. EsperaItem recognises that case by the final slash, and other methods cut the
// pid out after it.
std::string PruebaE2E::Editor(const std::string& id) {
    std::string pid = escritorio_->Xdo("getwindowpid " + id);
    while (!pid.empty() && pid.back() == '\n') pid.pop_back();
    return id + "/" + pid;
}

// Polls until, in a single look, the curtain is gone, the bar is up and an editor other than
// editor_ shows a document. On a timeout it returns before `listo` runs and leaves editor_ as it
// was. Before the first item editor_ is empty, so the first editor with a process is accepted.
void PruebaE2E::EsperaItem(const std::string& foto, const std::function<void()>& listo,
                           const std::function<bool()>& sinDocumento) {
    using Reloj = std::chrono::steady_clock;
    std::string id;
    // Starting from "curtain up, no document" makes the first poll record a moment even if the
    // curtain is already gone or the document already there; without it the times of the previous
    // item would remain.
    bool cortina = true, documento = false;
    ASSERT_TRUE(EsperaQue([&] {
        const auto ahora = Reloj::now();
        const bool hayCortina = CortinaVisible();
        // Noted at each change from shown to hidden, so if the curtain comes back the later
        // disappearance replaces the earlier one. documento_ follows the same rule below.
        if (!hayCortina && cortina) sinCortina_ = ahora;
        cortina = hayCortina;
        if (sinDocumento) {
            // Moved on at each poll, as there is no document to date. `id` stays empty on this
            // path, so editor_ ends up empty too and a later wait accepts whichever editor comes
            // next.
            documento_ = ahora;
            return !hayCortina && !Barra().empty() && VentanaEditor().empty() && sinDocumento();
        }
        id = VentanaEditor();
        // A window being destroyed gives no pid: not a new editor.
        const std::string editor = id.empty() ? std::string() : Editor(id);
        const bool hayDocumento = !editor.empty() && editor.back() != '/' && editor != editor_;
        if (hayDocumento && !documento) documento_ = ahora;
        documento = hayDocumento;
        return hayDocumento && !hayCortina && !Barra().empty();
    }, 120s)) << "el editor no abrió el reactivo (" << foto << ")\n" << escritorio_->Inventario("sin-" + foto);
    // Runs before the pause and the screenshot, so neither enters the measured times.
    if (listo) listo();
    editor_ = id.empty() ? std::string() : Editor(id);
    ventanaEditor_ = id;
    std::this_thread::sleep_for(1500ms);
    escritorio_->Foto(foto);
}

// The NSpid line lists the process's ids from the outer namespace inwards, so the last field is
// wanted: "NSpid: 48213 212" gives "212". Without a nested namespace there is one field, the
// ordinary id. The read that fails at the end of the line leaves the last value in place.
std::string PruebaE2E::PidPropio(const fs::path& proceso) {
    std::string pid;
    for (const std::string& l : Lineas(LeeDeProceso(proceso / "status")))
        if (l.rfind("NSpid:", 0) == 0) {
            std::istringstream campos(l.substr(6));
            while (campos >> pid) {
            }
        }
    return pid;
}

// Two passes, because the item's own process may turn up after others that share its profile: the
// first collects profile and memory and learns the own profile, the second adds up the rest.
// Excluding by profile and not by pid leaves out every process of the item's editor, including any
// launcher.
long long PruebaE2E::MemoriaDeOtrosEditores() {
    // With editor_ empty, find gives npos, npos + 1 wraps to 0 and the result is an empty string.
    const std::string propio = editor_.substr(editor_.find('/') + 1);
    std::string perfilPropio;
    std::vector<std::pair<std::string, long long>> otros;  // profile, kB
    for (const auto& e : fs::directory_iterator("/proc")) {
        std::string cmd = LeeDeProceso(e.path() / "cmdline");
        if (cmd.find(raiz_.string()) == std::string::npos) continue;
        const std::size_t i = cmd.find("-env:UserInstallation=");
        if (i == std::string::npos) continue;
        // Arguments in cmdline are separated by NUL bytes, so the profile's argument ends at the
        // next one.
        const std::string perfil = cmd.substr(i, cmd.find('\0', i) - i);
        if (PidPropio(e.path()) == propio) perfilPropio = perfil;
        long long kb = 0;
        for (const std::string& l : Lineas(LeeDeProceso(e.path() / "status")))
            if (l.rfind("VmRSS:", 0) == 0) kb = std::atoll(l.c_str() + 6);
        otros.emplace_back(perfil, kb);
    }
    long long total = 0;
    for (const auto& [perfil, kb] : otros)
        if (perfil != perfilPropio) total += kb;
    return total;
}

// Clicks, makes sure the click was taken, then waits for the next item. How a lost click is
// noticed depends on the program: by the curtain where there is one, otherwise by the old editor
// staying open.
void PruebaE2E::Evalua(const std::string& foto, const std::function<bool()>& sinDocumento) {
    using Reloj = std::chrono::steady_clock;
    // Read before the click, while editor_ still names the open item; afterwards the spare editor
    // may already have become the current one.
    AnotaValor("reserva_rss_kb", MemoriaDeOtrosEditores());
    // Watched from the click on: the program may answer it at once.
    ClicBarra("CmdNext", 0ms);
    Reloj::time_point clic = escritorio_->UltimoClic(), cortina{};
    // Compares window and process together, since a new editor may be given the old window id.
    const auto mismoEditor = [&] {
        const std::string id = VentanaEditor();
        return !id.empty() && Editor(id) == editor_;
    };
    if (!programa_.cortinaAlEvaluar) {
        // No curtain: the item's editor goes once the item is graded. One
        // still there long after the click had the click dropped.
        if (!editor_.empty() && !EsperaQue([&] { return !mismoEditor(); }, 30s)) {
            ClicBarra("CmdNext", 0ms);
            clic = escritorio_->UltimoClic();
        }
        EsperaItem(foto, [&] {
            if (!sinDocumento) Anota("evaluar_hasta_siguiente_ms", std::max(sinCortina_, documento_) - clic);
        }, sinDocumento);
        return;
    }
    // Notes the time inside the poll, so `cortina` is the moment the curtain was seen and not the
    // moment the wait returned.
    const auto vigila = [&] {
        if (!CortinaVisible()) return false;
        cortina = Reloj::now();
        return true;
    };
    // The wait curtain covers the screen while the item is graded and the
    // editor restarts. A click the busy program dropped is made again, but
    // only while the same editor is still open without the curtain; the
    // times run from the click it took.
    bool vista = EsperaQue(vigila, 10s);
    // At most two more clicks, three in all. If the editor has changed, the click was taken and
    // the curtain merely went unseen; clicking again would then evaluate the next item.
    for (int i = 0; i < 2 && !vista; ++i) {
        if (!mismoEditor()) break;
        ClicBarra("CmdNext", 0ms);
        clic = escritorio_->UltimoClic();
        vista = EsperaQue(vigila, 10s);
    }
    // Does not stop the test: the next item is still awaited and the total time noted, but the
    // phases are left out, since `cortina` was never set.
    EXPECT_TRUE(vista) << "no se ve la cortina de espera";
    escritorio_->Foto("evaluando");
    EsperaItem(foto, [&] {
        // Timed up to a document shown: an item without one is not.
        if (sinDocumento) return;
        // With the click at 0 ms, curtain at 200, gone at 3000 and document at 3400, the notes are
        // 3400 in total, then 200, 2800 and 400, which add up to it. With the document already
        // there at 2700, `listo` is 3000 and the last phase 0.
        const auto listo = std::max(sinCortina_, documento_);
        Anota("evaluar_hasta_siguiente_ms", listo - clic);
        if (!vista) return;
        Anota("evaluar_clic_a_cortina_ms", cortina - clic);
        Anota("evaluar_cortina_ms", sinCortina_ - cortina);
        // 0 when the document was on the screen before the curtain went.
        Anota("evaluar_sin_cortina_a_documento_ms", listo - sinCortina_);
    }, sinDocumento);
}

bool PruebaE2E::EnfocaEditor() { return escritorio_->Enfoca(ventanaEditor_, 30s); }

// Finds the process by three marks together: a pipe in its command line, this run's folder, and
// the pid its window carries. The pid alone would not do, because ids of different namespaces may
// coincide.
std::string PruebaE2E::TuberiaDelEditor() {
    const std::string propio = editor_.substr(editor_.find('/') + 1);
    const std::string marca = "pipe,name=";
    for (const auto& e : fs::directory_iterator("/proc")) {
        const std::string pid = e.path().filename().string();
        if (pid.find_first_not_of("0123456789") != std::string::npos) continue;
        const std::string cmd = LeeDeProceso(e.path() / "cmdline");
        const std::size_t i = cmd.find(marca);
        if (i == std::string::npos || cmd.find(raiz_.string()) == std::string::npos) continue;
        if (PidPropio(e.path()) != propio) continue;
        const std::size_t desde = i + marca.size();
        // The name ends at the semicolon or at the argument's NUL: "pipe,name=abc;urp" gives
        // "abc". The length 2 is given because a plain literal would be cut at its own NUL,
        // leaving only the semicolon to search for.
        return cmd.substr(desde, cmd.find_first_of(std::string(";\0", 2), desde) - desde);
    }
    return {};
}

// Returns what the script prints; its error output is dropped, so a script that fails without
// printing looks the same as no editor found.
std::string PruebaE2E::ScriptEnElEditor(const fs::path& script, const std::string& argumento) {
    const std::string tuberia = TuberiaDelEditor();
    if (tuberia.empty()) return {};
    return Salida("/usr/bin/python3 " + Comillas(script.string()) + " " + Comillas(tuberia) + " " + Comillas(argumento) +
                  " 2>/dev/null");
}

std::string PruebaE2E::PideAlEditor(const std::string& pedido) {
    const std::string tuberia = TuberiaDelEditor();
    if (tuberia.empty()) return {};
    const fs::path puente = fs::path(TERVOXA_SOURCE_DIR) / "src" / "office" / "editor" / "puente_editor.py";
    // The bridge's first line says it is connected; the second answers.
    const std::vector<std::string> lineas =
        Lineas(Salida("printf '%s\\n' " + Comillas(pedido) + " | /usr/bin/python3 " + Comillas(puente.string()) +
                      " " + Comillas(tuberia) + " 20 2>/dev/null"));
    // Anything but exactly two lines counts as no answer, so a bridge that connected but did not
    // reply also gives "".
    return lineas.size() == 2 ? lineas[1] : std::string();
}

// Collects all the keys before pressing any, so a command without an access key fails the test
// with no menu left half open. Labels "~Tabla" and "~Insertar" give "alt+t i": Alt goes with the
// first key only, as the later ones act inside an open menu.
void PruebaE2E::MenuDelEditor(const std::vector<std::string>& comandos) {
    std::string teclas;
    for (const std::string& comando : comandos) {
        const std::string r = PideAlEditor(R"({"op": "etiqueta", "modulo": ")" + programa_.modulo +
                                           R"(", "comando": ")" + comando + R"("})");
        // {"ok": true, "r": "~Tabla"}: the letter after the tilde.
        const std::size_t i = r.find("\"r\": \"");
        // A reply without a label keeps npos here, and the assertion below then reports the whole
        // reply.
        const std::size_t tilde = i == std::string::npos ? i : r.find('~', i);
        ASSERT_TRUE(tilde != std::string::npos && tilde + 1 < r.size() &&
                    std::isalnum(static_cast<unsigned char>(r[tilde + 1])))
            << "sin tecla de acceso para " << comando << ": " << r;
        const char tecla = static_cast<char>(std::tolower(static_cast<unsigned char>(r[tilde + 1])));
        teclas += teclas.empty() ? std::string("alt+") + tecla : std::string(" ") + tecla;
    }
    // Each key on its own: a menu opens a moment after its key.
    std::istringstream cada(teclas);
    for (std::string t; cada >> t;) {
        escritorio_->Teclas(t);
        std::this_thread::sleep_for(400ms);
    }
}

// ---------------------------------------------------------------- on the screen
void PruebaE2E::CompruebaEnPantalla(std::string_view forma) {
    SCOPED_TRACE(std::string(forma) + " en " + std::to_string(anchoPantalla_) + "x" + std::to_string(altoPantalla_));
    const std::string id = escritorio_->Ventana(forma);
    ASSERT_FALSE(id.empty()) << "no está en pantalla";
    const Geometria g = escritorio_->Marco(id);
    EXPECT_TRUE(DentroDeLaPantalla(g)) << g.x << "," << g.y << " " << g.ancho << "x" << g.alto;
    const auto v = escritorio_->Publicada(forma);
    ASSERT_TRUE(v);
    for (const auto& c : v->controles) {
        if (!c.visible) continue;
        EXPECT_TRUE(c.caja.x >= 0 && c.caja.y >= 0 && c.caja.x + c.caja.ancho <= v->ancho &&
                    c.caja.y + c.caja.alto <= v->alto)
            << c.nombre << " " << c.caja.x << "," << c.caja.y << " " << c.caja.ancho << "x" << c.caja.alto;
    }
}

// The bottom edge may stop up to 2 pixels above the bar but not overlap it: with the bar at 900,
// 898 to 900 pass, while 897 and 901 fail.
bool PruebaE2E::EditorEnSuArea(int arribaBarra) {
    const Geometria e = escritorio_->Marco(ventanaEditor_);
    return DentroDeLaPantalla(e) && e.x + e.ancho <= anchoPantalla_ - kAnchoColumnaLateral &&
           e.y + e.alto <= arribaBarra && e.y + e.alto >= arribaBarra - 2;
}

std::string PruebaE2E::DescribeEditor() {
    const Geometria e = escritorio_->Marco(ventanaEditor_);
    return "editor " + std::to_string(e.x) + "," + std::to_string(e.y) + " " + std::to_string(e.ancho) + "x" +
           std::to_string(e.alto);
}

void PruebaE2E::CompruebaLaPrueba() {
    for (std::string_view f : {motor::kFrmMotor, motor::kFrmReloj, motor::kFrmEjercicios}) CompruebaEnPantalla(f);
    const Geometria barra = escritorio_->Marco(Barra());
    EXPECT_EQ(barra.y + barra.alto, altoPantalla_);
    // Polled, since the editor may still be taking its place; a single look could catch it
    // halfway.
    EXPECT_TRUE(EsperaQue([&] { return EditorEnSuArea(barra.y); }, 10s)) << DescribeEditor();
    escritorio_->Foto("pantalla-" + std::to_string(anchoPantalla_) + "x" + std::to_string(altoPantalla_));
}

// -------------------------------------------------------------------- the flows
void PruebaE2E::EntrenamientoCancelado(const std::function<void(int)>& resuelve) {
    ASSERT_EQ(orden_.size(), 4u);
    const std::string restablecer(motor::kTituloRestablecer);
    resuelve(orden_[0]);
    Evalua("reactivo-2");
    ClicBarra("CmdSkip");
    ContestaCaja(restablecer, "enviar-al-final", [this] { ClicBarra("CmdSkip"); });
    EsperaItem("reactivo-3");
    ClicBarra("CmdSkip");
    ContestaCaja(restablecer, "", [this] { ClicBarra("CmdSkip"); });
    EsperaItem("reactivo-4");
    resuelve(orden_[3]);
    Evalua("ronda-final-2");
    resuelve(orden_[1]);
    Evalua("ronda-final-3");
    ClicBarra("CmdReset");
    ContestaCaja(restablecer, "reiniciar", [this] { ClicBarra("CmdReset"); });
    // EsperaItem accepts only an editor other than the one noted, so this also checks that
    // restarting the item brings a new one rather than keeping the old window.
    EsperaItem("reiniciado-3");
    ClicBarra("CmdEnd");
    ContestaCaja(kTitulo, "cancelar", [this] { ClicBarra("CmdEnd"); });
    // Without this, a failure in a step above would go on to wait up to two minutes for a results
    // window.
    ASSERT_FALSE(HasFatalFailure());
    ResultadosYCierre(750);
}

void PruebaE2E::SimulacionAgotada(const std::function<void(int)>& resuelve, std::chrono::seconds plazo,
                                  const std::function<bool()>& sinDocumento) {
    ASSERT_EQ(orden_.size(), 2u);
    const auto inicio = std::chrono::steady_clock::now();
    resuelve(orden_[0]);
    Evalua("reactivo-2", sinDocumento);
    // Names the cause when the evaluation came too late; otherwise a slow machine would show up
    // further on as a wrong score.
    ASSERT_LT(std::chrono::steady_clock::now() - inicio, plazo)
        << "el primer reactivo no se evaluó a tiempo: la máquina está muy cargada";
    ContestaCaja(" ", "tiempo-agotado");
    ASSERT_FALSE(HasFatalFailure());
    ResultadosYCierre(500);
}

// ------------------------------------------------------------------ afterwards
void PruebaE2E::ResultadosYCierre(int puntaje) {
    EscritorioVirtual& e = *escritorio_;
    ASSERT_FALSE(e.EsperaVentana(candidato::kFrmResultados, "la ventana de resultados", 120s).empty());
    std::this_thread::sleep_for(2500ms);
    e.Foto("resultados");
    e.ClicEn(candidato::kFrmResultados, "CmdGen");
    e.ContestaCaja(kTitulo, "constancia-generada");
    ASSERT_TRUE(EsperaQue([&] { return fs::exists(visto_); }, 30s)) << "no se pidió abrir la constancia";
    e.ClicEn(candidato::kFrmResultados, "CmdEnd");
    ASSERT_TRUE(Termino(60s)) << "el programa no terminó al cerrar los resultados";

    // The certificate: written, named after the candidate, opened.
    const std::vector<std::string> abiertos = Lineas(Lee(visto_));
    // Two lines would mean that the certificate was opened twice.
    ASSERT_EQ(abiertos.size(), 1u);
    const fs::path pdf = abiertos.front();
    EXPECT_EQ(pdf.parent_path(), dirPrograma_ / "Constancias");
    EXPECT_TRUE(fs::exists(pdf)) << pdf;
    // Optional tool: without pdftotext the certificate's place and existence are still checked,
    // but not its text.
    if (EnElPath("pdftotext")) {
        const std::string texto = Salida("pdftotext " + Comillas(pdf.string()) + " - 2>/dev/null");
        EXPECT_NE(texto.find("Núñez Ibáñez"), std::string::npos) << texto;
        EXPECT_NE(texto.find(std::to_string(puntaje)), std::string::npos) << texto;
    }

    // The history line carries the score; the backup has one line per row.
    const std::vector<std::string> historia = Lineas(Lee(dirPrograma_ / "Historial" / "Historial.txt"));
    ASSERT_EQ(historia.size(), 1u);
    // The separators keep the score from matching inside another number, as 750 would in 1750.
    EXPECT_NE(historia.front().find("; " + std::to_string(puntaje) + "; "), std::string::npos) << historia.front();
    std::vector<fs::path> respaldos;
    for (const auto& d : fs::directory_iterator(dirPrograma_ / "Resultados")) respaldos.push_back(d.path());
    ASSERT_EQ(respaldos.size(), 1u);
    // One line per drawn item, solved or not: four after the training flow, two after the
    // simulation.
    EXPECT_EQ(Lineas(Lee(respaldos.front())).size(), orden_.size());

    CompruebaQueNoQuedaNada();
}

void PruebaE2E::CompruebaQueNoQuedaNada() {
    // No bank, no scenario, no editor of ours, no lockdown.
    EXPECT_FALSE(fs::exists(dirPrograma_ / programa_.banco));
    EXPECT_FALSE(fs::exists(dirPrograma_ / "Personales"));
    // When isolated, the list was made inside the namespace and holds whatever outlived the
    // program there. Otherwise the search is by command line, and finds only processes whose
    // arguments name this run's folder.
    if (aislado_) {
        EXPECT_EQ(Lee(raiz_ / "restos"), "") << "procesos que quedaron del programa";
    } else {
        for (const auto& e : fs::directory_iterator("/proc")) {
            const std::string cmd = LeeDeProceso(e.path() / "cmdline");
            EXPECT_EQ(cmd.find(raiz_.string()), std::string::npos) << "sigue en marcha: " << cmd;
        }
    }
    // rfind with position 0 tests for a prefix: it gives 0 only when the name starts with it.
    for (const auto& e : fs::directory_iterator(raiz_ / "tmp"))
        EXPECT_NE(e.path().filename().string().rfind("tervoxa-editor-", 0), 0u) << "perfil del editor: " << e.path();
    const std::string hive = Lee(registro_ / "HKEY_CURRENT_USER.reg");
    EXPECT_EQ(hive.find("Software\\Policies\\Microsoft\\Office"), std::string::npos) << hive;
    const std::string documentos = ValorExpandible(hive, "Personal");
    // Needed for the next check to mean something: a missing value decodes to "", which would pass
    // as not pointing at the program's folder.
    EXPECT_FALSE(documentos.empty());
    EXPECT_EQ(documentos.find("Personales"), std::string::npos)
        << "la carpeta de documentos apunta aún al programa: " << documentos;
}

// Whole milliseconds, cut and not rounded: 1999.9 ms is noted as 1999.
void PruebaE2E::Anota(const std::string& clave, std::chrono::steady_clock::duration d) {
    AnotaValor(clave, std::chrono::duration_cast<std::chrono::milliseconds>(d).count());
}

// Writes one "key value" line, opening the file in append mode for each, because Lanza hands the
// same file to the program for its own timings and neither may overwrite the other.
void PruebaE2E::AnotaValor(const std::string& clave, long long valor) {
    const char* archivo = std::getenv("TERVOXA_E2E_TIEMPOS");
    if (archivo == nullptr || *archivo == 0) return;
    std::ofstream f(archivo, std::ios::app);
    f << clave << " " << valor << "\n";
}

}  // namespace tervoxa::soporte
