// hojalen as a candidate uses it: the real program (its end-to-end copy,
// hojalen_e2e) on a virtual X display with a window manager, driven with
// clicks and keys through the X server (xdotool), the candidate's work typed
// into the real editor. One test runs a training test to its cancel, one a
// simulation to its time-out; both end at the results window, write the
// certificate where asked and leave nothing of the run behind.
//
// Skipped without Xvfb, openbox, xdotool, soffice or python3-uno. Screenshots
// of each stage go to <build>/e2e-shots/<test>/ when ImageMagick's import is
// there. The program runs in a process namespace of its own where that can be
// had (root), so an editor someone else runs on this machine does not make
// it refuse to start; otherwise the test waits for such an editor to end.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/motor.hpp"
#include "platform/db/db.hpp"
#include "support/pantalla_virtual.hpp"
#include "platform/forms/forms.hpp"
#include "runtime/variant.hpp"

namespace tervoxa::prueba_e2e {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using soporte::EnElPath;
using soporte::EsperaQue;

constexpr const char* kTitulo = "Tervoxa Nalvora";
constexpr int kAnchoPagina = 743, kAltoPagina = 479;        // registration, welcome and information pages
constexpr int kAnchoResultados = 740, kAltoResultados = 476;  // results window

// Control centres on the candidate windows (their design, in pixels).
struct Punto {
    int x, y;
};
constexpr Punto kTxtNombre{480 + 80, 263 + 9};
constexpr Punto kTxtApellido{480 + 80, 304 + 9};
constexpr Punto kCmbTipo{480 + 60, 336 + 10};
constexpr Punto kContinuarRegistro{560 + 43, 368 + 15};
constexpr Punto kSiguientePagina{600 + 22, 420 + 22};
constexpr Punto kGenerarPdf{374 + 136, 40 + 20};
constexpr Punto kCerrarResultados{664 + 6, 24 + 6};

std::string Salida(const std::string& comando) {
    std::string r;
    if (FILE* p = ::popen(comando.c_str(), "r")) {
        char b[4096];
        std::size_t n;
        while ((n = std::fread(b, 1, sizeof b, p)) > 0) r.append(b, n);
        ::pclose(p);
    }
    return r;
}

std::string Comillas(const std::string& s) {
    std::string r = "'";
    for (char c : s) r += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return r + "'";
}

std::string LeeArchivo(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

std::vector<std::string> Lineas(const std::string& s) {
    std::vector<std::string> r;
    std::istringstream in(s);
    for (std::string l; std::getline(in, l);) {
        if (!l.empty() && l.back() == '\r') l.pop_back();
        if (!l.empty()) r.push_back(l);
    }
    return r;
}

// The text of a REG_EXPAND_SZ value ("name"=hex(2):..., UTF-16 little
// endian, continued over lines ending in a backslash) of a .reg file; ASCII
// only, which is what the folder values hold.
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
        const bool sigue = !linea.empty() && linea.back() == '\\';
        for (std::size_t j = 0; j + 1 < linea.size(); ++j) {
            if (std::isxdigit(static_cast<unsigned char>(linea[j])) && std::isxdigit(static_cast<unsigned char>(linea[j + 1]))) {
                bytes.push_back(static_cast<char>(std::stoi(linea.substr(j, 2), nullptr, 16)));
                ++j;
            }
        }
        if (!sigue || fin == std::string::npos) break;
        i = fin + 1;
    }
    std::string texto;
    for (std::size_t j = 0; j + 1 < bytes.size() && bytes[j] != 0; j += 2) texto.push_back(bytes[j]);
    return texto;
}

bool HayEditorAjeno() {
    for (const auto& e : fs::directory_iterator("/proc")) {
        std::ifstream f(e.path() / "comm");
        std::string c;
        if (f && std::getline(f, c) && c == "soffice.bin") return true;
    }
    return false;
}

bool PuedeAislarse() {
    return ::geteuid() == 0 && EnElPath("unshare") &&
           std::system("unshare --pid --fork --mount-proc true >/dev/null 2>&1") == 0;
}

struct Geometria {
    int x = 0, y = 0, ancho = 0, alto = 0;
};

// The cell work that solves each item of the test's bank: the cell to go to
// and what to type there, one entry per line (Enter after each).
const std::map<int, std::pair<std::string, std::vector<std::string>>>& Soluciones() {
    static const std::map<int, std::pair<std::string, std::vector<std::string>>> s = {
        {13, {"E2", {"=D2*100/B2"}}},
        {20, {"E8", {"=D8/B8"}}},
        {24, {"E2", {"=(C2-B2)/B2"}}},
        {37, {"E2",
              {"=D2/B2", "=D3/B3", "=D4/B4", "=D5/B5", "=D6/B6", "=D7/B7", "=D8/B8", "=D9/B9", "=D10/B10",
               "=D11/B11", "=D12/B12", "=D13/B13"}}},
    };
    return s;
}

class HojalenE2E : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* p : {"Xvfb", "openbox", "xdotool", "soffice"})
            if (!EnElPath(p)) GTEST_SKIP() << p << " no está instalado";
        if (std::system("/usr/bin/python3 -c 'import uno' >/dev/null 2>&1") != 0)
            GTEST_SKIP() << "python3-uno no está instalado";
        pantalla_ = std::make_unique<soporte::PantallaVirtual>();
        if (!pantalla_->Disponible()) GTEST_SKIP() << "Xvfb u openbox no arrancan";

        MapeaAcentos();
        const std::string nombre = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        char plantilla[] = "/tmp/tervoxa-e2e-XXXXXX";
        ASSERT_NE(::mkdtemp(plantilla), nullptr);
        raiz_ = plantilla;
        programa_ = raiz_ / "programa";
        registro_ = raiz_ / "registro";
        for (const fs::path& d : {programa_, registro_, raiz_ / "unidades", raiz_ / "tmp", raiz_ / "bin",
                                  raiz_ / "datos", raiz_ / "cache"})
            fs::create_directories(d);
        // The desktop's viewer: a recorder of what it is asked to open.
        visto_ = raiz_ / "visor.txt";
        {
            std::ofstream v(raiz_ / "bin" / "xdg-open");
            v << "#!/bin/sh\nprintf '%s\\n' \"$1\" >> " << Comillas(visto_.string()) << "\n";
        }
        fs::permissions(raiz_ / "bin" / "xdg-open", fs::perms::owner_all);
        fotos_ = fs::path(TERVOXA_BUILD_DIR) / "e2e-shots" / nombre;
        fs::remove_all(fotos_);
        fs::create_directories(fotos_);
        conImport_ = EnElPath("import");
    }

    void TearDown() override {
        if (pid_ > 0) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
        }
        pantalla_.reset();
        std::error_code ec;
        if (!raiz_.empty() && !HasFailure()) fs::remove_all(raiz_, ec);
    }

    // ---------------------------------------------------------- the X server
    // Puts the accented letters of Spanish on free keys of the virtual
    // keyboard (lower case, then with Shift the capital). Without them
    // xdotool maps a key for each letter only while it types it, and the
    // program may read the keyboard map after it was put back: the letter
    // is lost now and then.
    void MapeaAcentos() {
        xcb_connection_t* c = pantalla_->Conexion();
        const xcb_setup_t* setup = xcb_get_setup(c);
        const xcb_keycode_t primero = setup->min_keycode;
        const int cuantos = setup->max_keycode - setup->min_keycode + 1;
        xcb_get_keyboard_mapping_reply_t* r = xcb_get_keyboard_mapping_reply(
            c, xcb_get_keyboard_mapping(c, primero, static_cast<std::uint8_t>(cuantos)), nullptr);
        ASSERT_NE(r, nullptr);
        const int porTecla = r->keysyms_per_keycode;
        const xcb_keysym_t* mapa = xcb_get_keyboard_mapping_keysyms(r);
        const std::pair<xcb_keysym_t, xcb_keysym_t> letras[] = {
            {0xe1, 0xc1}, {0xe9, 0xc9}, {0xed, 0xcd}, {0xf3, 0xd3}, {0xfa, 0xda}, {0xf1, 0xd1}, {0xfc, 0xdc}};
        std::size_t siguiente = 0;
        for (int k = cuantos - 1; k >= 0 && siguiente < std::size(letras); --k) {
            bool libre = true;
            for (int j = 0; j < porTecla; ++j) libre = libre && mapa[k * porTecla + j] == 0;
            if (!libre) continue;
            std::vector<xcb_keysym_t> nuevo(static_cast<std::size_t>(porTecla), 0);
            nuevo[0] = letras[siguiente].first;
            if (porTecla > 1) nuevo[1] = letras[siguiente].second;
            xcb_change_keyboard_mapping(c, 1, static_cast<xcb_keycode_t>(primero + k), static_cast<std::uint8_t>(porTecla),
                                        nuevo.data());
            ++siguiente;
        }
        std::free(r);
        xcb_flush(c);
        ASSERT_EQ(siguiente, std::size(letras)) << "no quedan teclas libres para los acentos";
    }

    std::string Xdo(const std::string& args) {
        return Salida("DISPLAY=" + pantalla_->Nombre() + " xdotool " + args + " 2>/dev/null");
    }

    std::vector<std::string> Buscar(const std::string& args) { return Lineas(Xdo("search --onlyvisible " + args)); }

    Geometria Geo(const std::string& id) {
        Geometria g;
        for (const std::string& l : Lineas(Xdo("getwindowgeometry --shell " + id))) {
            const auto igual = l.find('=');
            if (igual == std::string::npos) continue;
            const std::string k = l.substr(0, igual);
            const int v = std::atoi(l.c_str() + igual + 1);
            if (k == "X") g.x = v;
            else if (k == "Y") g.y = v;
            else if (k == "WIDTH") g.ancho = v;
            else if (k == "HEIGHT") g.alto = v;
        }
        return g;
    }

    std::string Nombre(const std::string& id) {
        std::string n = Xdo("getwindowname " + id);
        while (!n.empty() && n.back() == '\n') n.pop_back();
        return n;
    }

    // A visible window of ours titled kTitulo with this size, other than `antes`.
    std::string VentanaDeTamano(int ancho, int alto, const std::string& antes = "") {
        for (const std::string& id : Buscar("--name '^" + std::string(kTitulo) + "$'")) {
            if (id == antes) continue;
            const Geometria g = Geo(id);
            if (g.ancho == ancho && g.alto == alto) return id;
        }
        return {};
    }

    std::string EsperaVentanaDeTamano(int ancho, int alto, const std::string& antes, const char* que,
                                      std::chrono::seconds max = 60s) {
        std::string id;
        EXPECT_TRUE(EsperaQue([&] { return !(id = VentanaDeTamano(ancho, alto, antes)).empty(); }, max))
            << "no apareció " << que;
        return id;
    }

    void Clic(int x, int y) {
        // (--sync would wait for ever when the pointer is there already.)
        Xdo("mousemove " + std::to_string(x) + " " + std::to_string(y));
        std::this_thread::sleep_for(150ms);
        Xdo("click 1");
        std::this_thread::sleep_for(300ms);
    }
    void ClicEn(const std::string& ventana, Punto p) {
        const Geometria g = Geo(ventana);
        Clic(g.x + p.x, g.y + p.y);
    }
    void Teclas(const std::string& teclas) { Xdo("key --clearmodifiers --delay 80 " + teclas); }
    void Escribe(const std::string& texto) { Xdo("type --clearmodifiers --delay 60 " + Comillas(texto)); }

    // A box of ours titled `titulo` (" ": a box with no title), answered
    // with Enter (its first button: Yes / OK).
    // `reintento`, when given, is the click that opens the box: it is made
    // again when no box came (a click made while the program was still busy
    // finishing the previous command is dropped, and a person clicks again).
    void ContestaCaja(const std::string& titulo, const std::string& foto = "",
                      const std::function<void()>& reintento = {}) {
        std::string id;
        const auto hayCaja = [&] {
            for (const std::string& v : Buscar("--name " + Comillas("^" + titulo + "$"))) {
                const Geometria g = Geo(v);
                if (g.ancho < 700 && g.alto < 400 && g.ancho > 0) {
                    id = v;
                    return true;
                }
            }
            return false;
        };
        bool vista = false;
        for (int intento = 0; reintento && intento < 3 && !vista; ++intento) {
            if (intento > 0) reintento();
            vista = EsperaQue(hayCaja, 20s);
        }
        if (!vista) vista = EsperaQue(hayCaja, 120s);
        ASSERT_TRUE(vista) << "no apareció la caja \"" << titulo << "\"\n" << Inventario("sin-caja");
        std::this_thread::sleep_for(400ms);
        if (!foto.empty()) Foto(foto);
        Xdo("windowactivate --sync " + id);
        Teclas("Return");
        EXPECT_TRUE(EsperaQue([&] { return Geo(id).ancho == 0 || Nombre(id) != titulo; }, 20s))
            << "la caja \"" << titulo << "\" sigue abierta";
    }

    // Times for the benchmark script (scripts/bench-e2e): appended to the file
    // TERVOXA_E2E_TIEMPOS names, when it is set. Nothing here judges them.
    static void Anota(const std::string& clave, std::chrono::steady_clock::duration d) {
        const char* archivo = std::getenv("TERVOXA_E2E_TIEMPOS");
        if (archivo == nullptr || *archivo == 0) return;
        std::ofstream f(archivo, std::ios::app);
        f << clave << " " << std::chrono::duration_cast<std::chrono::milliseconds>(d).count() << "\n";
    }

    // Evaluar, timed until the next item is open in the editor.
    void Evalua(const std::string& foto) {
        ClicBarra("CmdNext");
        const auto t = std::chrono::steady_clock::now();
        // The wait curtain covers the screen while the item is graded and the
        // editor restarts. A click the busy program dropped is made again,
        // but only while the same editor is still open without the curtain.
        bool cortina = EsperaQue([&] { return CortinaVisible(); }, 10s);
        for (int i = 0; i < 2 && !cortina; ++i) {
            const std::string id = VentanaEditor();
            if (id.empty() || Editor(id) != editor_) break;
            ClicBarra("CmdNext");
            cortina = EsperaQue([&] { return CortinaVisible(); }, 10s);
        }
        EXPECT_TRUE(cortina) << "no se ve la cortina de espera";
        Foto("evaluando");
        EsperaItem(foto, [&] { Anota("evaluar_hasta_siguiente_ms", std::chrono::steady_clock::now() - t); });
    }

    // What is on screen, for a failure's message (and a screenshot of it).
    std::string Inventario(const std::string& foto) {
        Foto(foto);
        std::string r;
        for (const std::string& id : Buscar("--name '.'")) {
            const Geometria g = Geo(id);
            r += id + " \"" + Nombre(id) + "\" " + std::to_string(g.x) + "," + std::to_string(g.y) + " " +
                 std::to_string(g.ancho) + "x" + std::to_string(g.alto) + " " +
                 Salida("DISPLAY=" + pantalla_->Nombre() + " xprop -id " + id + " WM_CLASS 2>/dev/null");
        }
        return r;
    }

    void Foto(const std::string& etapa) {
        if (!conImport_) return;
        char n[16];
        std::snprintf(n, sizeof n, "%02d-", ++fotos_n_);
        std::system(("import -display " + pantalla_->Nombre() + " -window root " +
                     Comillas((fotos_ / (std::string(n) + etapa + ".png")).string()) + " >/dev/null 2>&1")
                        .c_str());
    }

    // ---------------------------------------------------------- the program
    void Lanza() {
        if (!aislado_) {
            // The program refuses to start while an editor runs anywhere.
            ASSERT_TRUE(EsperaQue([] { return !HayEditorAjeno(); }, 180s))
                << "otro editor sigue en marcha en esta máquina";
        }
        std::vector<std::string> args;
        if (aislado_) {
            args = {"unshare", "--pid", "--fork", "--mount-proc", "/bin/sh", "-c",
                    // After the program, what else still runs in its namespace.
                    "\"$@\"; echo $? > \"$E2E_RC\"; for d in /proc/[0-9]*; do p=${d#/proc/}; "
                    "[ \"$p\" = 1 ] && continue; [ -r \"$d/comm\" ] && echo \"$p $(cat \"$d/comm\" 2>/dev/null)\"; "
                    "done > \"$E2E_RESTOS\"",
                    "e2e", HOJALEN_E2E};
        } else {
            args = {HOJALEN_E2E};
        }
        const char* path = std::getenv("PATH");
        pid_ = soporte::Lanza(
            args, {"DISPLAY=" + pantalla_->Nombre(), "QT_QPA_PLATFORM=xcb", "SAL_USE_VCLPLUGIN=gen",
                   "TERVOXA_DIR=" + programa_.string(), "TERVOXA_REGISTRY_DIR=" + registro_.string(),
                   "TERVOXA_DRIVE_DIR=" + (raiz_ / "unidades").string(), "TMPDIR=" + (raiz_ / "tmp").string(),
                   "XDG_DATA_HOME=" + (raiz_ / "datos").string(), "XDG_CACHE_HOME=" + (raiz_ / "cache").string(),
                   "PATH=" + (raiz_ / "bin").string() + ":" + (path ? path : "/usr/bin:/bin"),
                   "E2E_RC=" + (raiz_ / "rc").string(), "E2E_RESTOS=" + (raiz_ / "restos").string()});
        ASSERT_GT(pid_, 0);
        t0_ = std::chrono::steady_clock::now();
    }

    bool Termino(std::chrono::seconds max) {
        return EsperaQue([&] {
            int st = 0;
            if (::waitpid(pid_, &st, WNOHANG) == pid_) {
                pid_ = -1;
                return true;
            }
            return false;
        }, max);
    }

    // The items of the test in their order, read from the program's bank.
    std::vector<int> OrdenDelSorteo() {
        db::Connection cn;
        cn.Open("Provider=Microsoft.ACE.OLEDB.12.0;Data Source=" + (programa_ / "MSODBExcel.accdb").string() +
                ";Jet OLEDB:Database Password=" + std::string(db::kContrasenaPredeterminada) + ";");
        db::Recordset rs;
        rs.Open("SELECT ID FROM Preg WHERE Ini=1 ORDER BY No;", cn);
        std::vector<int> r;
        while (!rs.Eof()) {
            r.push_back(static_cast<int>(rs.Fields("ID").Value().Entero()));
            rs.MoveNext();
        }
        rs.Close();
        cn.Close();
        return r;
    }

    // ------------------------------------------------------- candidate pages
    // Start window, registration with the accented name, the chosen test
    // type's welcome page, the four information pages and the start
    // confirmation; returns once the bar is up with the first item open.
    void HastaLaPrueba(const std::string& tipo) {
        entrenamiento_ = tipo == "Entrenamiento";
        Lanza();
        ASSERT_TRUE(EsperaQue([&] { return !VentanaDeTamano(640, 360).empty(); }, 30s)) << "sin ventana de inicio";
        Foto("inicio");
        std::string pagina = EsperaVentanaDeTamano(kAnchoPagina, kAltoPagina, "", "el registro", 60s);
        ASSERT_FALSE(pagina.empty());
        Anota("arranque_hasta_registro_ms", std::chrono::steady_clock::now() - t0_);
        std::this_thread::sleep_for(500ms);
        ClicEn(pagina, kTxtNombre);
        Escribe("Sofía");
        ClicEn(pagina, kTxtApellido);
        Escribe("Núñez Ibáñez");
        ClicEn(pagina, kCmbTipo);
        Teclas("ctrl+a");
        Escribe(tipo);
        std::this_thread::sleep_for(500ms);
        Foto("registro");
        ClicEn(pagina, kContinuarRegistro);
        // Welcome, then the four pages, each replacing the one before.
        for (const char* etapa : {"bienvenida", "instrucciones", "controles", "sugerencias", "importante"}) {
            pagina = EsperaVentanaDeTamano(kAnchoPagina, kAltoPagina, pagina, etapa, 30s);
            ASSERT_FALSE(pagina.empty());
            std::this_thread::sleep_for(400ms);
            Foto(etapa);
            ClicEn(pagina, kSiguientePagina);
        }
        ContestaCaja(" ", "confirmacion");
        ASSERT_FALSE(HasFatalFailure());
        EsperaItem("primer-reactivo");
        orden_ = OrdenDelSorteo();
    }

    // --------------------------------------------------------- the bar
    std::string Barra() {
        auto v = Buscar("--name '^" + std::string(motor::kFrmMotor) + "$'");
        return v.empty() ? std::string() : v.front();
    }

    void ClicBarra(const char* control) {
        const std::string barra = Barra();
        ASSERT_FALSE(barra.empty()) << "la barra no está";
        const Geometria g = Geo(barra);
        const motor::DisposicionBarra d = motor::CalculaDisposicion(g.ancho, 1024, entrenamiento_);
        const motor::CajaTwips c = std::string(control) == "CmdNext"    ? d.CmdNext
                                   : std::string(control) == "CmdSkip"  ? d.CmdSkip
                                   : std::string(control) == "CmdReset" ? d.CmdReset
                                                                        : d.CmdEnd;
        Clic(g.x + forms::Px(c.left) + forms::Px(c.width) / 2, g.y + forms::Px(c.top) + forms::Px(c.height) / 2);
    }

    std::string VentanaEditor() {
        for (const std::string& id : Buscar("--name 'LibreOffice Calc'"))
            if (Nombre(id).find("TERVOXA") != std::string::npos) return id;
        return {};
    }
    // The editor's window and process: a new editor may get the window id
    // an ended one had.
    std::string Editor(const std::string& id) {
        std::string pid = Xdo("getwindowpid " + id);
        while (!pid.empty() && pid.back() == '\n') pid.pop_back();
        return id + "/" + pid;
    }

    bool CortinaVisible() {
        for (const std::string& id : Buscar("--name '^" + std::string(kTitulo) + "$'")) {
            const Geometria g = Geo(id);
            if (g.ancho >= 1200 && g.alto >= 900) return true;
        }
        return false;
    }

    // Waits for a new editor window with the scenario, the curtain gone.
    void EsperaItem(const std::string& foto, const std::function<void()>& listo = {}) {
        std::string id;
        ASSERT_TRUE(EsperaQue([&] {
            id = VentanaEditor();
            return !id.empty() && Editor(id) != editor_ && !CortinaVisible() && !Barra().empty();
        }, 120s)) << "el editor no abrió el reactivo (" << foto << ")\n" << Inventario("sin-" + foto);
        if (listo) listo();
        editor_ = Editor(id);
        ventanaEditor_ = id;
        std::this_thread::sleep_for(1500ms);
        Foto(foto);
    }

    // Types the item's solution through the editor's own interface: Ctrl+Home
    // and the arrow keys to the cell (the scenarios freeze no panes), then
    // each formula and Enter.
    void Resuelve(int item) {
        const auto it = Soluciones().find(item);
        ASSERT_NE(it, Soluciones().end()) << "sin solución para el reactivo " << item;
        // The keys go to the focused window: the editor must hold the focus
        // (the bar may take it back a moment after one of our boxes closes).
        ASSERT_TRUE(EsperaQue([&] {
            Xdo("windowactivate --sync " + ventanaEditor_);
            std::this_thread::sleep_for(500ms);
            const auto activa = Lineas(Xdo("getactivewindow"));
            return !activa.empty() && activa.front() == ventanaEditor_;
        }, 30s)) << "el editor no toma el foco para el reactivo " << item;
        const std::string& celda = it->second.first;
        const int columna = celda[0] - 'A';
        const int fila = std::atoi(celda.c_str() + 1) - 1;
        // The editor may still be finishing the jump to A1 when the arrows
        // arrive (they would then move from where the cursor was): the jump
        // goes first, on its own.
        Teclas("ctrl+Home");
        std::this_thread::sleep_for(700ms);
        std::string teclas;
        for (int i = 0; i < columna; ++i) teclas += " Right";
        for (int i = 0; i < fila; ++i) teclas += " Down";
        if (!teclas.empty()) Teclas(teclas);
        std::this_thread::sleep_for(300ms);
        for (const std::string& f : it->second.second) {
            Escribe(f);
            Teclas("Return");
        }
        std::this_thread::sleep_for(500ms);
        Foto("resuelto-" + std::to_string(item));
    }

    // --------------------------------------------------------- afterwards
    // The results window: its score, the certificate asked for and opened,
    // then closed; the program ends and leaves nothing of the run behind.
    void ResultadosYCierre(int puntaje) {
        const std::string r =
            EsperaVentanaDeTamano(kAnchoResultados, kAltoResultados, "", "la ventana de resultados", 120s);
        ASSERT_FALSE(r.empty());
        std::this_thread::sleep_for(2500ms);
        Foto("resultados");
        ClicEn(r, kGenerarPdf);
        ContestaCaja(kTitulo, "constancia-generada");
        ASSERT_TRUE(EsperaQue([&] { return fs::exists(visto_); }, 30s)) << "no se pidió abrir la constancia";
        ClicEn(r, kCerrarResultados);
        ASSERT_TRUE(Termino(60s)) << "el programa no terminó al cerrar los resultados";

        // The certificate: written, named after the candidate, opened.
        const std::vector<std::string> abiertos = Lineas(LeeArchivo(visto_));
        ASSERT_EQ(abiertos.size(), 1u);
        const fs::path pdf = abiertos.front();
        EXPECT_EQ(pdf.parent_path(), programa_ / "Constancias");
        EXPECT_TRUE(fs::exists(pdf)) << pdf;
        if (EnElPath("pdftotext")) {
            const std::string texto = Salida("pdftotext " + Comillas(pdf.string()) + " - 2>/dev/null");
            EXPECT_NE(texto.find("Núñez Ibáñez"), std::string::npos) << texto;
            EXPECT_NE(texto.find(std::to_string(puntaje)), std::string::npos) << texto;
        }

        // The history line carries the score; the backup has one line per row.
        const std::vector<std::string> historia = Lineas(LeeArchivo(programa_ / "Historial" / "Historial.txt"));
        ASSERT_EQ(historia.size(), 1u);
        EXPECT_NE(historia.front().find("; " + std::to_string(puntaje) + "; "), std::string::npos) << historia.front();
        std::vector<fs::path> respaldos;
        for (const auto& e : fs::directory_iterator(programa_ / "Resultados")) respaldos.push_back(e.path());
        ASSERT_EQ(respaldos.size(), 1u);
        EXPECT_EQ(Lineas(LeeArchivo(respaldos.front())).size(), orden_.size());

        // No bank, no scenario, no editor of ours, no lockdown.
        EXPECT_FALSE(fs::exists(programa_ / "MSODBExcel.accdb"));
        EXPECT_FALSE(fs::exists(programa_ / "Personales"));
        if (aislado_) {
            EXPECT_EQ(LeeArchivo(raiz_ / "restos"), "") << "procesos que quedaron del programa";
        } else {
            for (const auto& e : fs::directory_iterator("/proc")) {
                const std::string cmd = LeeArchivo(e.path() / "cmdline");
                EXPECT_EQ(cmd.find(raiz_.string()), std::string::npos) << "sigue en marcha: " << cmd;
            }
        }
        for (const auto& e : fs::directory_iterator(raiz_ / "tmp"))
            EXPECT_NE(e.path().filename().string().rfind("tervoxa-editor-", 0), 0u) << "perfil del editor: " << e.path();
        const std::string hive = LeeArchivo(registro_ / "HKEY_CURRENT_USER.reg");
        EXPECT_EQ(hive.find("Software\\Policies\\Microsoft\\Office"), std::string::npos) << hive;
        const std::string documentos = ValorExpandible(hive, "Personal");
        EXPECT_FALSE(documentos.empty());
        EXPECT_EQ(documentos.find("Personales"), std::string::npos)
            << "la carpeta de documentos apunta aún al programa: " << documentos;
    }

    std::unique_ptr<soporte::PantallaVirtual> pantalla_;
    fs::path raiz_, programa_, registro_, visto_, fotos_;
    bool conImport_ = false;
    int fotos_n_ = 0;
    bool aislado_ = PuedeAislarse();
    pid_t pid_ = -1;
    std::chrono::steady_clock::time_point t0_;
    std::string editor_, ventanaEditor_;
    bool entrenamiento_ = true;
    std::vector<int> orden_;
};

// Training, four items: the first solved; the second and third sent to the
// end; the fourth solved; in the end pass the second solved and the third
// restarted and left undone when the candidate cancels. Three of four rows
// right: 750.
TEST_F(HojalenE2E, EntrenamientoResueltoEnviadoAlFinalReiniciadoYCancelado) {
    HastaLaPrueba("Entrenamiento");
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(orden_.size(), 4u);
    // The bar lies along the bottom, the editor above it.
    {
        const Geometria b = Geo(Barra());
        EXPECT_EQ(b.y + b.alto, 1024);
        EXPECT_EQ(b.ancho, 1280);
        const Geometria e = Geo(ventanaEditor_);
        EXPECT_LE(e.y + e.alto, b.y + 2);
    }

    Resuelve(orden_[0]);
    Evalua("reactivo-2");
    ClicBarra("CmdSkip");
    ContestaCaja(std::string(motor::kTituloRestablecer), "enviar-al-final", [this] { ClicBarra("CmdSkip"); });
    EsperaItem("reactivo-3");
    ClicBarra("CmdSkip");
    ContestaCaja(std::string(motor::kTituloRestablecer), "", [this] { ClicBarra("CmdSkip"); });
    EsperaItem("reactivo-4");
    Resuelve(orden_[3]);
    Evalua("ronda-final-2");
    Resuelve(orden_[1]);
    Evalua("ronda-final-3");
    ClicBarra("CmdReset");
    ContestaCaja(std::string(motor::kTituloRestablecer), "reiniciar", [this] { ClicBarra("CmdReset"); });
    EsperaItem("reiniciado-3");
    ClicBarra("CmdEnd");
    ContestaCaja(kTitulo, "cancelar", [this] { ClicBarra("CmdEnd"); });
    ASSERT_FALSE(HasFatalFailure());
    ResultadosYCierre(750);
}

// Simulation, two items: the first solved, then the clock runs out on the
// second. One of two rows right: 500.
TEST_F(HojalenE2E, SimulacionSeAgotaElTiempo) {
    HastaLaPrueba("Simulador");
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(orden_.size(), 2u);
    const auto inicio = std::chrono::steady_clock::now();
    Resuelve(orden_[0]);
    Evalua("reactivo-2");
    ASSERT_LT(std::chrono::steady_clock::now() - inicio, std::chrono::seconds(TERVOXA_PRUEBAS_E2E_SEGUNDOS))
        << "el primer reactivo no se evaluó a tiempo: la máquina está muy cargada";
    ContestaCaja(" ", "tiempo-agotado");
    ASSERT_FALSE(HasFatalFailure());
    ResultadosYCierre(500);
}

}  // namespace
}  // namespace tervoxa::prueba_e2e
