#include "office/editor/sesion.hpp"

#include <poll.h>
#include <signal.h>
#include <sys/random.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <thread>

#include "office/editor/json.hpp"
#include "platform/processes/lanzar.hpp"
#include "runtime/cadenas.hpp"
#include "runtime/error.hpp"
#include "runtime/regional.hpp"

#ifndef TERVOXA_PUENTE_CONSTRUIDO
#define TERVOXA_PUENTE_CONSTRUIDO ""
#endif

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace tervoxa::editor {

namespace {

constexpr const char* kOrigen = "SesionEditor";
constexpr const char* kNombrePuente = "tervoxa_puente_editor.py";

using Reloj = std::chrono::steady_clock;

[[noreturn]] void Falla(long numero, const std::string& descripcion) {
    throw ErrorDeEjecucion(numero, descripcion, kOrigen);
}

std::string Entorno(const char* nombre) {
    const char* v = std::getenv(nombre);
    return v ? std::string(v) : std::string();
}

// file:// URL of a local path, every byte outside the unreserved set escaped.
std::string UrlDeArchivo(const fs::path& ruta) {
    static const char* hex = "0123456789ABCDEF";
    std::string url = "file://";
    for (unsigned char c : fs::absolute(ruta).lexically_normal().string()) {
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
            c == '.' || c == '_' || c == '~' || c == '/') {
            url += static_cast<char>(c);
        } else {
            url += '%';
            url += hex[c >> 4];
            url += hex[c & 15];
        }
    }
    return url;
}

// A pipe name nobody can guess: 16 random bytes, nothing taken from the
// process or a counter.
std::string NombreUnico() {
    unsigned char bytes[16];
    std::size_t hecho = 0;
    while (hecho < sizeof bytes) {
        const ssize_t n = ::getrandom(bytes + hecho, sizeof bytes - hecho, 0);
        if (n < 0) {
            if (errno == EINTR) continue;
            Falla(err::NoPuedeCrearObjeto, std::string("No se pudo nombrar la conexión del editor: ") +
                                               std::strerror(errno));
        }
        hecho += static_cast<std::size_t>(n);
    }
    static const char* hex = "0123456789abcdef";
    std::string r = "tervoxa_";
    for (unsigned char b : bytes) {
        r += hex[b >> 4];
        r += hex[b & 15];
    }
    return r;
}

// A process started without a shell (platform/processes).
struct Hijo {
    pid_t pid = -1;
    int entrada = -1;  // our end of the child's stdin (when piped)
    int salida = -1;   // our end of the child's stdout (when piped)
};

Hijo Lanza(const std::vector<std::string>& args, bool grupoPropio, bool tuberias, const fs::path& registro) {
    procesos::OpcionesLanzamiento op;
    op.grupoPropio = grupoPropio;
    op.tuberias = tuberias;
    op.registro = registro;
    op.mascara = 077;  // the editor's pipe and files are the user's alone
    const auto r = procesos::Lanza(args, op);
    const std::string causa = ": " + std::string(std::strerror(r.error));
    switch (r.estado) {
    case procesos::Lanzamiento::Estado::Iniciado: break;
    case procesos::Lanzamiento::Estado::SinPreparar:
        Falla(err::NoPuedeCrearObjeto, "No se pudo preparar el proceso " + args[0] + causa);
    case procesos::Lanzamiento::Estado::SinProceso:
        Falla(err::NoPuedeCrearObjeto, "No se pudo iniciar " + args[0] + causa);
    case procesos::Lanzamiento::Estado::NoArranco:
        Falla(err::NoPuedeCrearObjeto, "No se pudo ejecutar " + args[0] + causa);
    }
    return {r.pid, r.entrada, r.salida};
}

// Fields of /proc/<pid>/stat after the command name.
struct EstadoProceso {
    char estado = '?';
    pid_t grupo = -1;
    std::string nombre;
};

std::optional<EstadoProceso> LeeEstado(pid_t pid) {
    std::ifstream f("/proc/" + std::to_string(pid) + "/stat");
    std::string linea;
    if (!std::getline(f, linea)) return std::nullopt;
    auto abre = linea.find('(');
    auto cierra = linea.rfind(')');
    if (abre == std::string::npos || cierra == std::string::npos || cierra < abre) return std::nullopt;
    EstadoProceso e;
    e.nombre = linea.substr(abre + 1, cierra - abre - 1);
    std::istringstream resto(linea.substr(cierra + 1));
    long padre = 0, grupo = 0;
    resto >> e.estado >> padre >> grupo;
    e.grupo = static_cast<pid_t>(grupo);
    return e;
}

// Live (not zombie) processes of a process group.
std::vector<std::pair<pid_t, std::string>> MiembrosDelGrupo(pid_t grupo) {
    std::vector<std::pair<pid_t, std::string>> r;
    std::error_code ec;
    for (const auto& d : fs::directory_iterator("/proc", ec)) {
        const std::string n = d.path().filename().string();
        if (n.empty() || n.find_first_not_of("0123456789") != std::string::npos) continue;
        pid_t pid = static_cast<pid_t>(std::stol(n));
        auto e = LeeEstado(pid);
        if (e && e->grupo == grupo && e->estado != 'Z' && e->estado != 'X') r.emplace_back(pid, e->nombre);
    }
    return r;
}

// What is at the editor's connection point.
struct Extremo {
    enum class Estado { Ausente, Nuestro, Ajeno } estado;
    std::string motivo;  // why it is not ours
};

// The endpoint is ours when it is a socket of this user that nobody else
// may use and the process serving it (its peer credentials) belongs to the
// editor we started (the process group it leads). Nothing there yet, or a
// socket of ours not yet accepting, is Ausente: the editor is still starting.
Extremo ExaminaExtremo(const fs::path& ruta, pid_t grupoEditor) {
    using E = Extremo::Estado;
    struct stat st {};
    if (::lstat(ruta.c_str(), &st) != 0) return {E::Ausente, {}};
    if (!S_ISSOCK(st.st_mode)) return {E::Ajeno, "no es un socket"};
    if (st.st_uid != ::geteuid()) return {E::Ajeno, "pertenece al usuario " + std::to_string(st.st_uid)};
    if ((st.st_mode & 077) != 0) {
        std::ostringstream m;
        m << "otros usuarios tienen acceso (modo " << std::oct << (st.st_mode & 0777) << ")";
        return {E::Ajeno, m.str()};
    }
    sockaddr_un dir{};
    dir.sun_family = AF_UNIX;
    if (ruta.native().size() >= sizeof dir.sun_path) return {E::Ajeno, "la ruta es demasiado larga"};
    std::memcpy(dir.sun_path, ruta.c_str(), ruta.native().size());
    // Never blocking: a server that does not take the connection at once
    // (its queue full) is not the editor, which only we call.
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0) return {E::Ausente, {}};
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&dir), sizeof dir) != 0) {
        const int e = errno;
        ::close(fd);
        if (e == ECONNREFUSED || e == ENOENT || e == EINTR) return {E::Ausente, {}};
        return {E::Ajeno, std::string("no admite la conexión: ") + std::strerror(e)};
    }
    ucred quien{};
    socklen_t largo = sizeof quien;
    const int r = ::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &quien, &largo);
    ::close(fd);
    if (r != 0) return {E::Ajeno, "no se pudo saber quién lo atiende"};
    if (quien.uid != ::geteuid()) return {E::Ajeno, "lo atiende el usuario " + std::to_string(quien.uid)};
    const auto estado = LeeEstado(quien.pid);
    if (!estado || estado->grupo != grupoEditor)
        return {E::Ajeno, "lo atiende el proceso " + std::to_string(quien.pid) + ", que no es el editor"};
    return {E::Nuestro, {}};
}

// The editor's connection point is not our editor's.
class ExtremoAjeno : public ErrorDeEjecucion {
public:
    explicit ExtremoAjeno(const std::string& descripcion)
        : ErrorDeEjecucion(err::NoPuedeCrearObjeto, descripcion, kOrigen) {}
};

// Attempts at an editor whose connection point is ours.
constexpr int kIntentosExtremo = 3;

// Writes all of `datos` to a pipe; false when the reader is gone. SIGPIPE is
// held back for this thread and a pending one consumed, so a dead bridge
// cannot end the program.
bool EscribeTodo(int fd, const std::string& datos) {
    sigset_t pipe, anterior;
    sigemptyset(&pipe);
    sigaddset(&pipe, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &pipe, &anterior);
    bool ok = true;
    std::size_t hecho = 0;
    while (hecho < datos.size()) {
        ssize_t n = ::write(fd, datos.data() + hecho, datos.size() - hecho);
        if (n < 0) {
            if (errno == EINTR) continue;
            ok = false;
            break;
        }
        hecho += static_cast<std::size_t>(n);
    }
    if (!ok) {
        sigset_t pendientes;
        int senal;
        if (sigpending(&pendientes) == 0 && sigismember(&pendientes, SIGPIPE) == 1) sigwait(&pipe, &senal);
    }
    pthread_sigmask(SIG_SETMASK, &anterior, nullptr);
    return ok;
}

// Waits for a child we started to end, up to `espera`; true once reaped.
bool EsperaHijo(pid_t pid, std::chrono::milliseconds espera) {
    auto fin = Reloj::now() + espera;
    while (true) {
        int estado;
        pid_t r = ::waitpid(pid, &estado, WNOHANG);
        if (r == pid || (r < 0 && errno == ECHILD)) return true;
        if (Reloj::now() >= fin) return false;
        std::this_thread::sleep_for(20ms);
    }
}

// The installed editor behind a command name: its real program and the
// version and build it reports in its own files (program/bootstraprc,
// program/versionrc). Fields stay empty when they cannot be found.
struct Instalacion {
    fs::path programa;
    std::string version;  // "7.4"
    std::string build;    // "40(Build:2)"
};

std::string ValorDe(const fs::path& archivo, std::string_view clave) {
    std::ifstream f(archivo);
    std::string linea;
    while (std::getline(f, linea)) {
        if (!linea.empty() && linea.back() == '\r') linea.pop_back();
        if (linea.size() > clave.size() && linea.compare(0, clave.size(), clave) == 0 && linea[clave.size()] == '=')
            return linea.substr(clave.size() + 1);
    }
    return {};
}

Instalacion BuscaInstalacion(const std::string& editor) {
    Instalacion r;
    std::error_code ec;
    fs::path programa;
    if (editor.find('/') != std::string::npos) {
        programa = editor;
    } else {
        std::string ruta = Entorno("PATH");
        std::size_t i = 0;
        while (i <= ruta.size()) {
            auto j = ruta.find(':', i);
            if (j == std::string::npos) j = ruta.size();
            fs::path c = fs::path(ruta.substr(i, j - i)) / editor;
            if (j > i && ::access(c.c_str(), X_OK) == 0) {
                programa = c;
                break;
            }
            i = j + 1;
        }
    }
    if (programa.empty()) return r;
    programa = fs::canonical(programa, ec);
    if (ec) return r;
    const fs::path dir = programa.parent_path();
    // The real program next to the start script, when there is one.
    if (fs::path bin = dir / "soffice.bin"; fs::exists(bin, ec)) programa = bin;
    r.programa = programa;
    std::string producto = ValorDe(dir / "bootstraprc", "ProductKey");  // "LibreOffice 7.4"
    if (auto sp = producto.rfind(' '); sp != std::string::npos) r.version = producto.substr(sp + 1);
    r.build = ValorDe(dir / "versionrc", "buildid");
    return r;
}

// Where the extension registry of a clean profile is kept for this editor
// installation: named after the program's file, size and time, so an
// upgrade starts a new one. Empty when there is no cache folder.
fs::path CarpetaPlantilla(const Instalacion& inst) {
    struct stat st {};
    if (inst.programa.empty() || ::stat(inst.programa.c_str(), &st) != 0) return {};
    fs::path cache;
    if (auto x = Entorno("XDG_CACHE_HOME"); !x.empty()) cache = x;
    else if (auto h = Entorno("HOME"); !h.empty()) cache = fs::path(h) / ".cache";
    else return {};
    std::ostringstream nombre;
    nombre << "extensiones-" << std::hex << std::hash<std::string>{}(inst.programa.string()) << '-'
           << static_cast<unsigned long long>(st.st_size) << '-' << static_cast<long long>(st.st_mtime);
    return cache / "tervoxa-nalvora" / "perfil-editor" / nombre.str();
}

// The profile the editor starts with, written into `perfil`: a fresh one
// that asks nothing: no document recovery, no tip of the day, no question
// about keeping a non-native format, macros only from trusted places; and, when the installed version is known, no first-start
// work for a new version (render tests, extension compatibility check,
// "what's new" bar), which would add seconds to every start.
// The candidate meets it in Spanish: Spanish menus and dialogs (from the
// Spanish language pack), the session's regional setting for numbers and
// dates, and new text in Spanish, which the Spanish spelling dictionary
// checks: the regional setting's variety when it is a Spanish one, else
// Mexico's.
void EscribePerfilEn(const fs::path& perfil, const std::string& regional, const Instalacion& inst,
                     const fs::path& plantilla) {
    fs::create_directories(perfil / "user");
    std::error_code ec;
    if (!plantilla.empty() && fs::is_directory(plantilla, ec) && !fs::exists(perfil / "user" / "extensions", ec)) {
        fs::copy(plantilla, perfil / "user" / "extensions", fs::copy_options::recursive, ec);
        if (ec) fs::remove_all(perfil / "user" / "extensions", ec);
    }
    auto item = [](const char* ruta, const char* prop, const std::string& valor) {
        const std::string v = EscapaXml(valor);
        return std::string("<item oor:path=\"") + ruta + "\"><prop oor:name=\"" + prop +
               "\" oor:op=\"fuse\"><value>" + v + "</value></prop></item>\n";
    };
    std::ofstream f(perfil / "user" / "registrymodifications.xcu", std::ios::binary | std::ios::trunc);
    f << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
         "<oor:items xmlns:oor=\"http://openoffice.org/2001/registry\" "
         "xmlns:xs=\"http://www.w3.org/2001/XMLSchema\" "
         "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\">\n"
      << item("/org.openoffice.Office.Recovery/RecoveryInfo", "Enabled", "false")
      << item("/org.openoffice.Office.Recovery/AutoSave", "Enabled", "false")
      << item("/org.openoffice.Office.Common/Misc", "ShowTipOfTheDay", "false")
      << item("/org.openoffice.Office.Common/Misc", "FirstRun", "false")
      << item("/org.openoffice.Office.Common/Save/Document", "WarnAlienFormat", "false")
      << item("/org.openoffice.Office.Common/Security/Scripting", "MacroSecurityLevel", "2")
      << item("/org.openoffice.Office.Linguistic/General", "UILocale", "es")
      << item("/org.openoffice.Setup/L10N", "ooSetupSystemLocale", regional)
      << item("/org.openoffice.Office.Linguistic/General", "DefaultLocale",
              regional.rfind("es-", 0) == 0 ? regional : Regional::EsMX().nombre)
      << (inst.version.empty() ? "" : item("/org.openoffice.Setup/Product", "ooSetupLastVersion", inst.version))
      << (inst.build.empty() ? "" : item("/org.openoffice.Setup/Office", "LastCompatibilityCheckID", inst.build))
      << "</oor:items>\n";
    f.close();
    if (!f) Falla(err::NoPuedeCrearObjeto, "No se pudo escribir el perfil del editor en " + perfil.string());
}

// The editor command and the regional setting the options stand for: the
// ones asked for, else the environment's, else the defaults.
std::string EditorDe(const OpcionesSesion& op) {
    if (!op.editor.empty()) return op.editor;
    if (auto e = Entorno("TERVOXA_EDITOR"); !e.empty()) return e;
    return "soffice";
}
std::string RegionalDe(const OpcionesSesion& op) {
    const auto r = Regional::DesdeNombre(op.regional);
    return r ? r->nombre : RegionalActual().nombre;
}

Json Referencia(const DocumentoEditor& doc) {
    Json r = Json::Objeto();
    r.Pon("url", doc.url);
    r.Pon("titulo", doc.titulo);
    return r;
}

DocumentoEditor DeJson(const Json& j) {
    DocumentoEditor d;
    d.titulo = j["titulo"].Texto();
    d.url = j["url"].Texto();
    d.ruta = j["ruta"].Texto();
    d.modificado = j["modificado"].Logico();
    d.activo = j["activo"].Logico();
    d.uid = j["uid"].Texto();
    return d;
}

Json ValorAJson(const Variant& v) {
    switch (v.Tipo()) {
    case TipoVariant::Empty:
    case TipoVariant::Null: return Json();
    case TipoVariant::Boolean: return Json(v.Booleano());
    case TipoVariant::Integer:
    case TipoVariant::Long: return Json(static_cast<long long>(v.Entero()));
    case TipoVariant::Double:
    case TipoVariant::Date: return Json(v.Real());
    case TipoVariant::String: return Json(v.Texto());
    default: Falla(err::TiposNoCoinciden, "No coinciden los tipos: el valor no se puede escribir en el editor");
    }
}

// A setting or configuration value read from the editor; numbers come back
// whole (the values read are counts and minutes), anything that is no
// logical, number or text as Null.
Variant JsonAValor(const Json& j) {
    switch (j.TipoDe()) {
    case Json::Tipo::Logico: return Variant(j.Logico());
    case Json::Tipo::Numero: return Variant(static_cast<long>(j.Numero()));
    case Json::Tipo::Texto: return Variant(j.Texto());
    default: return Variant::Nulo();
    }
}

}  // namespace

// ---------------------------------------------------------------- start

fs::path RutaDeTuberia(std::string_view nombre) {
    // The editor's runtime keeps its pipes in /tmp, in /var/tmp where there
    // is no /tmp.
    std::error_code ec;
    const fs::path carpeta = fs::is_directory("/tmp", ec) ? "/tmp" : "/var/tmp";
    return carpeta / ("OSL_PIPE_" + std::to_string(::geteuid()) + "_" + std::string(nombre));
}

std::vector<fs::path> BorraPerfilesViejos(std::chrono::hours edad, const fs::path& carpeta) {
    std::vector<fs::path> borradas;
    std::error_code ec;
    const fs::path dir = carpeta.empty() ? fs::temp_directory_path(ec) : carpeta;
    if (ec) return borradas;
    const auto limite = fs::file_time_type::clock::now() - edad;
    for (const auto& e : fs::directory_iterator(dir, ec)) {
        std::error_code ee;
        if (!e.path().filename().string().starts_with(kPrefijoPerfil) || !e.is_directory(ee) || e.is_symlink(ee))
            continue;
        // The last change to the folder or to what it holds at its top (the
        // editor rewrites its settings under user/ while it runs).
        auto ultimo = fs::last_write_time(e.path(), ee);
        if (ee) continue;
        for (const auto& h : fs::directory_iterator(e.path(), ee)) {
            std::error_code eh;
            const auto t = fs::last_write_time(h.path(), eh);
            if (!eh && t > ultimo) ultimo = t;
        }
        if (ultimo >= limite) continue;
        fs::remove_all(e.path(), ee);
        if (!ee) borradas.push_back(e.path());
    }
    return borradas;
}

SesionEditor::SesionEditor(OpcionesSesion opciones) : op_(std::move(opciones)) {
    op_.editor = EditorDe(op_);
    if (op_.python.empty()) op_.python = Entorno("TERVOXA_EDITOR_PYTHON");
    if (op_.python.empty()) op_.python = fs::exists("/usr/bin/python3") ? "/usr/bin/python3" : "python3";
    op_.regional = RegionalDe(op_);

    // The bridge script: as asked, else next to the program, else the build copy.
    std::vector<fs::path> candidatos;
    if (!op_.puente.empty()) {
        candidatos.push_back(op_.puente);
    } else {
        std::error_code ec;
        auto exe = fs::read_symlink("/proc/self/exe", ec);
        if (!ec) candidatos.push_back(exe.parent_path() / kNombrePuente);
        if (auto dir = Entorno("TERVOXA_DIR"); !dir.empty()) candidatos.push_back(fs::path(dir) / kNombrePuente);
        if (*TERVOXA_PUENTE_CONSTRUIDO) candidatos.push_back(TERVOXA_PUENTE_CONSTRUIDO);
    }
    for (const auto& c : candidatos) {
        std::error_code ec;
        if (fs::is_regular_file(c, ec)) {
            script_ = c;
            break;
        }
    }
    if (script_.empty())
        Falla(err::NoPuedeCrearObjeto, std::string("No se encuentra el puente del editor (") + kNombrePuente + ")");

    tuberia_ = op_.tuberia.empty() ? NombreUnico() : op_.tuberia;
    if (op_.perfil.empty()) {
        std::string plantilla = (fs::temp_directory_path() / (std::string(kPrefijoPerfil) + "XXXXXX")).string();
        if (!::mkdtemp(plantilla.data()))
            Falla(err::NoPuedeCrearObjeto, std::string("No se pudo crear la carpeta del perfil del editor: ") +
                                               std::strerror(errno));
        perfil_ = plantilla;
        perfilPropio_ = true;
    } else {
        perfil_ = fs::absolute(op_.perfil);
    }
    Instalacion inst = BuscaInstalacion(op_.editor);
    plantilla_ = CarpetaPlantilla(inst);
    try {
        EscribePerfilEn(perfil_, op_.regional, inst, plantilla_);
        // An editor whose connection point someone else holds is ended and
        // started again under a new name.
        for (int intento = 1;; ++intento) {
            ArrancaEditor();
            try {
                ArrancaPuente();
                break;
            } catch (const ExtremoAjeno&) {
                if (intento >= kIntentosExtremo) throw;
                MataEditor();
                tuberia_ = NombreUnico();
            }
        }
        GuardaPlantilla();
    } catch (...) {
        Detiene(false);
        throw;
    }
}

SesionEditor::~SesionEditor() {
    try {
        Termina();
    } catch (...) {
    }
}

void EscribePerfilEditor(const fs::path& carpeta, const OpcionesSesion& opciones) {
    const Instalacion inst = BuscaInstalacion(EditorDe(opciones));
    EscribePerfilEn(fs::absolute(carpeta), RegionalDe(opciones), inst, CarpetaPlantilla(inst));
}

// Keeps the extension registry the editor just built in its fresh profile,
// before anyone worked in it, when none is kept yet. Failures only cost
// speed: they are ignored.
void SesionEditor::GuardaPlantilla() const {
    std::error_code ec;
    if (plantilla_.empty() || fs::exists(plantilla_, ec)) return;
    fs::path origen = perfil_ / "user" / "extensions";
    if (!fs::is_directory(origen, ec)) return;
    fs::create_directories(plantilla_.parent_path(), ec);
    fs::path temporal = plantilla_;
    temporal += "." + tuberia_;
    fs::copy(origen, temporal, fs::copy_options::recursive, ec);
    // Whoever renames first wins; a second copy is dropped.
    if (ec || (fs::rename(temporal, plantilla_, ec), ec)) fs::remove_all(temporal, ec);
}

void SesionEditor::ArrancaEditor() {
    std::vector<std::string> args = {
        op_.editor,
        "-env:UserInstallation=" + UrlDeArchivo(perfil_),
        "--accept=pipe,name=" + tuberia_ + ";urp;StarOffice.ComponentContext",
        "--norestore",
        "--nologo",
        "--nodefault",
    };
    if (op_.sinPantalla) args.push_back("--headless");
    editor_ = Lanza(args, true, false, perfil_ / "editor.log").pid;
    editorRecogido_ = false;
    ArrancaGuardian();
}

// The watchdog: a shell that reads one line from a pipe only this program
// writes to. "fin" is our word that the session ended as it should; the end
// of the pipe without it means the program is gone, however it went, and
// the watchdog kills the editor's process group (the start script and the
// real program under it) and removes our fresh profile. It leads a group of
// its own and ignores the terminal's and the session's signals, so it
// outlives us.
void SesionEditor::ArrancaGuardian() {
    static const std::string kGuardian =
        "trap '' HUP INT TERM; read -r palabra; [ \"$palabra\" = fin ] && exit 0; "
        "kill -9 -\"$1\" 2>/dev/null; [ -n \"$2\" ] && rm -rf -- \"$2\"; exit 0";
    Hijo h = Lanza({"/bin/sh", "-c", kGuardian, "tervoxa-guardian", std::to_string(editor_),
                    perfilPropio_ ? perfil_.string() : std::string()},
                   true, true, {});
    ::close(h.salida);
    guardian_ = h.pid;
    haciaGuardian_ = h.entrada;
}

// Tells the watchdog to stand down (the editor has ended) and waits for it.
void SesionEditor::DespideGuardian() {
    if (haciaGuardian_ >= 0) {
        EscribeTodo(haciaGuardian_, "fin\n");
        ::close(haciaGuardian_);
        haciaGuardian_ = -1;
    }
    if (guardian_ > 0 && !EsperaHijo(guardian_, 2s)) {
        ::kill(guardian_, SIGKILL);
        EsperaHijo(guardian_, 2s);
    }
    guardian_ = -1;
}

// Waits for the editor's connection point and makes sure it is our
// editor's before anything goes through it; otherwise says so (avisa) and
// fails with ExtremoAjeno.
void SesionEditor::VerificaExtremo() {
    const fs::path ruta = RutaDeTuberia(tuberia_);
    const auto fin = Reloj::now() + op_.esperaArranque;
    while (true) {
        const Extremo e = ExaminaExtremo(ruta, editor_);
        if (e.estado == Extremo::Estado::Nuestro) return;
        if (e.estado == Extremo::Estado::Ajeno) {
            const std::string aviso = "El punto de conexión del editor " + ruta.string() +
                                      " no es del editor iniciado: " + e.motivo + "; se inicia otro editor";
            if (op_.avisa) {
                try {
                    op_.avisa(aviso);
                } catch (...) {
                }
            }
            throw ExtremoAjeno(aviso);
        }
        if (!EditorVivo()) Falla(kEditorDesaparecido, "El editor ya no está en ejecución");
        if (Reloj::now() >= fin)
            Falla(err::NoPuedeCrearObjeto,
                  "No se pudo conectar con el editor. No abrió su punto de conexión " + ruta.string());
        std::this_thread::sleep_for(20ms);
    }
}

// Ends the editor's processes at once (an editor no document reached).
void SesionEditor::MataEditor() {
    if (editor_ <= 0) return;
    ::kill(-editor_, SIGKILL);
    const auto fin = Reloj::now() + 5s;
    while (EditorVivo() && Reloj::now() < fin) std::this_thread::sleep_for(20ms);
    if (!editorRecogido_) EsperaHijo(editor_, 2s);
    editorRecogido_ = true;
    // The editor is gone: its watchdog stands down (the next start brings its own).
    DespideGuardian();
}

void SesionEditor::ArrancaPuente() {
    try {
        VerificaExtremo();
    } catch (const ExtremoAjeno&) {
        throw;
    } catch (const ErrorDeEjecucion& e) {
        if (e.Numero() == kEditorDesaparecido)
            Falla(err::NoPuedeCrearObjeto, "El editor terminó al iniciar. " + e.Descripcion());
        throw;
    }
    auto segundos = std::chrono::duration_cast<std::chrono::seconds>(op_.esperaArranque).count();
    Hijo h = Lanza({op_.python, script_.string(), tuberia_, std::to_string(std::max<long long>(1, segundos))},
                   false, true, perfil_ / "puente.log");
    puente_ = h.pid;
    haciaPuente_ = h.entrada;
    desdePuente_ = h.salida;
    pendiente_.clear();
    // The bridge says "listo" once it reached the editor.
    try {
        Llama(Json(), op_.esperaArranque + 5s);
    } catch (const ErrorDeEjecucion& e) {
        CierraPuente(false);
        if (e.Numero() == kEditorDesaparecido)
            Falla(err::NoPuedeCrearObjeto, "El editor terminó al iniciar. " + e.Descripcion());
        Falla(err::NoPuedeCrearObjeto, "No se pudo conectar con el editor. " + e.Descripcion());
    }
}

// ---------------------------------------------------------------- the bridge

// Sends one request (none: only reads the next answer) and returns the
// answer's result.
Json SesionEditor::Llama(const Json& pedido, std::chrono::milliseconds espera) {
    if (terminada_) Falla(kEditorDesaparecido, "La sesión del editor ya terminó");
    if (puente_ < 0) {
        if (!EditorVivo()) Falla(kEditorDesaparecido, "El editor ya no está en ejecución");
        ArrancaPuente();
    }
    if (!pedido.EsNulo() && !EscribeTodo(haciaPuente_, pedido.Serializa() + "\n"))
        FallaComunicacion("el puente del editor dejó de recibir pedidos");

    auto fin = Reloj::now() + espera;
    std::string linea;
    while (true) {
        auto nl = pendiente_.find('\n');
        if (nl != std::string::npos) {
            linea = pendiente_.substr(0, nl);
            pendiente_.erase(0, nl + 1);
            break;
        }
        auto resta = std::chrono::duration_cast<std::chrono::milliseconds>(fin - Reloj::now()).count();
        if (resta <= 0) {
            // An answer that never came leaves the line out of step: start over.
            CierraPuente(false);
            if (!EditorVivo()) Falla(kEditorDesaparecido, "El editor ya no está en ejecución");
            Falla(err::DefinidoPorAplicacion, "El editor no respondió en " +
                                                  std::to_string(espera.count() / 1000) + " s");
        }
        pollfd p{desdePuente_, POLLIN, 0};
        int r = ::poll(&p, 1, static_cast<int>(std::min<long long>(resta, 200)));
        if (r < 0 && errno != EINTR) FallaComunicacion("no se pudo leer del puente del editor");
        if (r <= 0) {
            // While waiting for the first answer, an editor that ended will never answer.
            if (pedido.EsNulo() && !EditorVivo()) FallaComunicacion("el editor terminó");
            continue;
        }
        char buf[4096];
        ssize_t n = ::read(desdePuente_, buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) FallaComunicacion("el puente del editor terminó");
        pendiente_.append(buf, static_cast<std::size_t>(n));
    }

    Json respuesta;
    try {
        respuesta = Json::Analiza(linea);
    } catch (const std::exception& e) {
        CierraPuente(false);
        Falla(err::DefinidoPorAplicacion, std::string("Respuesta no válida del puente del editor: ") + e.what());
    }
    if (respuesta["ok"].Logico()) return respuesta["r"];
    const std::string& tipo = respuesta["tipo"].Texto();
    const std::string& error = respuesta["error"].Texto();
    if (tipo == "no_encontrado") Falla(err::SubindiceFueraDeRango, "Subíndice fuera del intervalo: " + error);
    if (tipo == "no_disponible") Falla(err::LlamadaNoValida, error);
    if (tipo == "desaparecido" || !EditorVivo()) {
        CierraPuente(false);
        Falla(kEditorDesaparecido, "El editor ya no está disponible: " + error);
    }
    Falla(err::DefinidoPorAplicacion, "El editor rechazó la operación: " + error);
}

void SesionEditor::FallaComunicacion(const std::string& que) {
    CierraPuente(false);
    std::string cola = ColaRegistro(perfil_ / "puente.log");
    if (!EditorVivo()) Falla(kEditorDesaparecido, "El editor ya no está en ejecución (" + que + ")");
    Falla(err::DefinidoPorAplicacion, "Falló la comunicación con el editor: " + que + (cola.empty() ? "" : "\n" + cola));
}

// Last lines of a log of ours, for failure descriptions.
std::string SesionEditor::ColaRegistro(const fs::path& archivo) const {
    std::ifstream f(archivo, std::ios::binary);
    std::string todo((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    if (todo.size() > 600) todo = todo.substr(todo.size() - 600);
    while (!todo.empty() && (todo.back() == '\n' || todo.back() == ' ')) todo.pop_back();
    return todo;
}

void SesionEditor::CierraPuente(bool ordenado) {
    if (haciaPuente_ >= 0) ::close(haciaPuente_);
    if (desdePuente_ >= 0) ::close(desdePuente_);
    haciaPuente_ = desdePuente_ = -1;
    pendiente_.clear();
    if (puente_ > 0) {
        if (!ordenado || !EsperaHijo(puente_, 3s)) {
            ::kill(puente_, SIGKILL);
            EsperaHijo(puente_, 5s);
        }
    }
    puente_ = -1;
}

bool SesionEditor::EditorVivo() {
    if (editor_ <= 0) return false;
    if (!editorRecogido_) {
        int estado;
        pid_t r = ::waitpid(editor_, &estado, WNOHANG);
        if (r == editor_ || (r < 0 && errno == ECHILD)) editorRecogido_ = true;
    }
    return !MiembrosDelGrupo(editor_).empty();
}

// ---------------------------------------------------------------- operations

Json SesionEditor::LlamaDoc(const char* op, const DocumentoEditor& doc, Json extra) {
    Json p = std::move(extra);
    p.Pon("op", op);
    p.Pon("doc", Referencia(doc));
    return Llama(p, op_.esperaLlamada);
}

DocumentoEditor SesionEditor::Abre(const fs::path& ruta) {
    std::error_code ec;
    if (!fs::is_regular_file(ruta, ec))
        Falla(err::DefinidoPorAplicacion, "No se encuentra el archivo '" + ruta.string() + "'");
    Json p = Json::Objeto();
    p.Pon("op", "abre");
    p.Pon("ruta", fs::absolute(ruta).lexically_normal().string());
    return DeJson(Llama(p, op_.esperaLlamada));
}

std::vector<DocumentoEditor> SesionEditor::Documentos() {
    Json p = Json::Objeto();
    p.Pon("op", "documentos");
    std::vector<DocumentoEditor> r;
    const Json lista = Llama(p, op_.esperaLlamada);
    for (const auto& d : lista.Elementos()) r.push_back(DeJson(d));
    return r;
}

void SesionEditor::GuardaCopia(const DocumentoEditor& doc, const fs::path& destino) {
    Json extra = Json::Objeto();
    extra.Pon("destino", fs::absolute(destino).lexically_normal().string());
    LlamaDoc("copia", doc, std::move(extra));
}

void SesionEditor::Guarda(const DocumentoEditor& doc) { LlamaDoc("guarda", doc, Json::Objeto()); }

void SesionEditor::Calienta(std::string_view extension) {
    Json p = Json::Objeto();
    p.Pon("op", "calienta");
    // In the session's own profile folder: private, and removed with it.
    p.Pon("destino", (perfil_ / ("calienta" + std::string(extension))).string());
    Llama(p, op_.esperaLlamada);
}

void SesionEditor::Cierra(const DocumentoEditor& doc, bool guardar) {
    Json extra = Json::Objeto();
    extra.Pon("guardar", guardar);
    LlamaDoc("cierra", doc, std::move(extra));
}

void SesionEditor::PonValorEn(const DocumentoEditor& doc, Json hoja, std::string_view celda, const Variant& valor) {
    Json extra = Json::Objeto();
    extra.Pon("hoja", std::move(hoja));
    extra.Pon("celda", std::string(celda));
    extra.Pon("valor", ValorAJson(valor));
    LlamaDoc("valor", doc, std::move(extra));
}

void SesionEditor::PonValor(const DocumentoEditor& doc, std::string_view hoja, std::string_view celda,
                            const Variant& valor) {
    PonValorEn(doc, Json(hoja), celda, valor);
}

void SesionEditor::PonValor(const DocumentoEditor& doc, long hoja, std::string_view celda, const Variant& valor) {
    PonValorEn(doc, Json(hoja), celda, valor);
}

std::optional<Variant> SesionEditor::LeeAjuste(std::string_view nombre) {
    Json p = Json::Objeto();
    p.Pon("op", "lee_ajuste");
    p.Pon("nombre", std::string(nombre));
    std::optional<Json> r = LlamaSiDisponible(p);
    if (!r) return std::nullopt;
    return JsonAValor(*r);
}

std::optional<Json> SesionEditor::LlamaSiDisponible(const Json& pedido) {
    try {
        return Llama(pedido, op_.esperaLlamada);
    } catch (const ErrorDeEjecucion& e) {
        if (e.Numero() == err::LlamadaNoValida) return std::nullopt;
        throw;
    }
}

std::optional<Json> SesionEditor::AjusteTexto(std::string_view op, std::string_view nombre, const Variant* valor) {
    Json p = Json::Objeto();
    p.Pon("op", std::string(op));
    p.Pon("nombre", std::string(nombre));
    if (valor) p.Pon("valor", ValorAJson(*valor));
    return LlamaSiDisponible(p);
}

std::optional<Variant> SesionEditor::LeeAjusteTexto(std::string_view nombre) {
    std::optional<Json> r = AjusteTexto("lee_ajuste_texto", nombre, nullptr);
    if (!r) return std::nullopt;
    return JsonAValor(*r);
}

bool SesionEditor::PonAjusteTexto(std::string_view nombre, const Variant& valor) {
    return AjusteTexto("pon_ajuste_texto", nombre, &valor).has_value();
}

std::vector<std::optional<Variant>> SesionEditor::LeeAjustes(const std::vector<std::string>& nombres) {
    Json lista = Json::Lista();
    for (const auto& n : nombres) lista.Agrega(Json(n));
    Json p = Json::Objeto();
    p.Pon("op", "lee_ajustes");
    p.Pon("nombres", std::move(lista));
    const Json r = Llama(p, op_.esperaLlamada);
    // One answer per name: {"v": value}, or {} for a setting the editor lacks.
    std::vector<std::optional<Variant>> valores;
    for (const auto& e : r.Elementos()) {
        bool tiene = false;
        for (const auto& [clave, valor] : e.Miembros())
            if (clave == "v") tiene = true;
        valores.push_back(tiene ? std::optional<Variant>(JsonAValor(e["v"])) : std::nullopt);
    }
    if (valores.size() != nombres.size())
        Falla(err::DefinidoPorAplicacion, "Respuesta no válida del puente del editor: ajustes incompletos");
    return valores;
}

bool SesionEditor::PonAjuste(std::string_view nombre, const Variant& valor) {
    Json p = Json::Objeto();
    p.Pon("op", "pon_ajuste");
    p.Pon("nombre", std::string(nombre));
    p.Pon("valor", ValorAJson(valor));
    try {
        Llama(p, op_.esperaLlamada);
    } catch (const ErrorDeEjecucion& e) {
        if (e.Numero() == err::LlamadaNoValida) return false;
        throw;
    }
    return true;
}

std::string SesionEditor::UserName() {
    auto v = LeeAjuste("UserName");
    return v && v->EsTexto() ? v->Texto() : std::string();
}

void SesionEditor::UserName(std::string_view nombre) { PonAjuste("UserName", Variant(nombre)); }

std::string SesionEditor::EtiquetaDeComando(std::string_view modulo, std::string_view comando) {
    Json p = Json::Objeto();
    p.Pon("op", "etiqueta");
    p.Pon("modulo", std::string(modulo));
    p.Pon("comando", std::string(comando));
    return Llama(p, op_.esperaLlamada).Texto();
}

Variant SesionEditor::LeeConfiguracion(std::string_view nodo, std::string_view clave) {
    Json p = Json::Objeto();
    p.Pon("op", "configuracion");
    p.Pon("nodo", std::string(nodo));
    p.Pon("clave", std::string(clave));
    return JsonAValor(Llama(p, op_.esperaLlamada));
}

// ---------------------------------------------------------------- end

bool SesionEditor::Activo() { return !terminada_ && EditorVivo(); }

pid_t SesionEditor::Pid() {
    if (editor_ <= 0) return -1;
    for (const auto& [pid, nombre] : MiembrosDelGrupo(editor_))
        if (nombre == "soffice.bin") return pid;
    return editor_;
}

void SesionEditor::Termina() { Detiene(true); }

// Ends the session. `pedirCierre`: ask the editor to quit and give it time;
// otherwise (a start that failed) its processes are ended at once.
void SesionEditor::Detiene(bool pedirCierre) {
    if (terminada_) return;
    // Ask the editor to quit; whatever it answers, the processes are checked below.
    if (pedirCierre && puente_ > 0 && EditorVivo()) {
        try {
            Json p = Json::Objeto();
            p.Pon("op", "termina");
            Llama(p, std::min<std::chrono::milliseconds>(op_.esperaCierre, 30s));
        } catch (const ErrorDeEjecucion&) {
        }
    }
    CierraPuente(pedirCierre);
    terminada_ = true;

    if (editor_ > 0) {
        auto espera = [&](std::chrono::milliseconds limite) {
            auto fin = Reloj::now() + limite;
            while (EditorVivo()) {
                if (Reloj::now() >= fin) return false;
                std::this_thread::sleep_for(50ms);
            }
            return true;
        };
        if (!espera(pedirCierre ? op_.esperaCierre : std::chrono::milliseconds(0))) {
            ::kill(-editor_, SIGTERM);
            if (!espera(3s)) {
                ::kill(-editor_, SIGKILL);
                espera(5s);
            }
        }
        if (!editorRecogido_) EsperaHijo(editor_, 2s);
        editorRecogido_ = true;
    }
    if (perfilPropio_) {
        std::error_code ec;
        fs::remove_all(perfil_, ec);
    }
    DespideGuardian();
}

}  // namespace tervoxa::editor
