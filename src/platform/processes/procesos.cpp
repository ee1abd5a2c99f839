/*
 * Reads process details from a /proc-style tree and ends processes by signal. Lista gathers the
 * numeric directory names and has Busca turn each into a Proceso; Termina uses Busca to confirm
 * the target, signals it and polls through EsperaFin. Both Busca and EsperaFin rest on Estado and
 * count a zombie or dead entry as ended. Nothing is cached between calls, so each answer is a
 * snapshot that may already be out of date.
 */
#include "platform/processes/procesos.hpp"

#include "runtime/error.hpp"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <csignal>
#include <cstring>
#include <dirent.h>
#include <fstream>
#include <sstream>
#include <thread>
#include <unistd.h>

namespace tervoxa::procesos {

namespace {

bool SoloDigitos(const char* s) {
    if (*s == '\0') return false;
    for (; *s; ++s)
        if (*s < '0' || *s > '9') return false;
    return true;
}

std::string LeeEnlace(const std::string& ruta) {
    std::string buf(4096, '\0');
    // readlink writes no terminator, so its return value sets the length. Failure gives an empty
    // string, which Busca takes as the cue to fall back to the short command name.
    ssize_t n = ::readlink(ruta.c_str(), buf.data(), buf.size() - 1);
    if (n <= 0) return {};
    buf.resize(static_cast<std::size_t>(n));
    // An executable replaced or removed while running reads "<path> (deleted)".
    constexpr std::string_view borrado = " (deleted)";
    if (buf.size() > borrado.size() && buf.ends_with(borrado)) buf.resize(buf.size() - borrado.size());
    return buf;
}

std::string LeeLinea(const std::string& ruta) {
    std::ifstream f(ruta);
    std::string s;
    std::getline(f, s);
    return s;
}

// The state letter of /proc/<id>/stat; 0 when the process is not there.
// The parent's id into *padre when asked for.
char Estado(const std::string& raiz, int id, int* padre = nullptr) {
    std::string stat = LeeLinea(raiz + "/" + std::to_string(id) + "/stat");
    // The command name sits in parentheses and may itself hold spaces or ')', so the search runs
    // from the end. In "42 (a) S 7" the last ')' is at 5: the state is at 7, and atoi starts at 8,
    // skips the blank and reads parent 7.
    auto cierre = stat.rfind(')');
    if (cierre == std::string::npos || cierre + 2 >= stat.size()) return 0;
    if (padre != nullptr) *padre = std::atoi(stat.c_str() + cierre + 3);
    return stat[cierre + 2];
}

}  // namespace

std::string Mayusculas(std::string_view s) {
    std::string r(s);
    for (char& c : r)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return r;
}

bool IgualesSinMayusculas(std::string_view a, std::string_view b) {
    // Folding maps byte to byte, so texts of different length can be rejected before any copy is
    // made.
    return a.size() == b.size() && Mayusculas(a) == Mayusculas(b);
}

bool EsDeEsteProceso(const std::vector<Proceso>& lista, const Proceso& p) {
    const int nosotros = static_cast<int>(::getpid());
    // The walk starts at the parent, so our own entry does not count as started by us. It ends
    // without a match at parent 1 or 0, or when an ancestor is absent from the list.
    int padre = p.padre;
    // Bounded: a list read while processes come and go may hold a loop.
    for (std::size_t paso = 0; padre > 1 && paso <= lista.size(); ++paso) {
        if (padre == nosotros) return true;
        auto it = std::find_if(lista.begin(), lista.end(), [&](const Proceso& q) { return q.id == padre; });
        if (it == lista.end()) return false;
        padre = it->padre;
    }
    return false;
}

ProcesosLinux::ProcesosLinux(std::string raiz, std::chrono::milliseconds esperaTerm,
                             std::chrono::milliseconds esperaKill)
    : raiz_(std::move(raiz)), esperaTerm_(esperaTerm), esperaKill_(esperaKill) {}

std::optional<Proceso> ProcesosLinux::Busca(int id) {
    if (id <= 0) return std::nullopt;
    const std::string dir = raiz_ + "/" + std::to_string(id);
    int padre = 0;
    char estado = Estado(raiz_, id, &padre);
    if (estado == 0 || estado == 'Z' || estado == 'X') return std::nullopt;
    Proceso p;
    p.id = id;
    p.padre = padre;
    p.ruta = LeeEnlace(dir + "/exe");
    if (!p.ruta.empty()) {
        auto barra = p.ruta.rfind('/');
        p.caption = barra == std::string::npos ? p.ruta : p.ruta.substr(barra + 1);
    } else {
        // Another user's process or a kernel thread: the short command name
        // is all there is.
        p.caption = LeeLinea(dir + "/comm");
    }
    return p;
}

std::vector<Proceso> ProcesosLinux::Lista() {
    DIR* d = ::opendir(raiz_.c_str());
    if (!d)
        throw ErrorDeEjecucion(err::DefinidoPorAplicacion,
                               "No se puede leer la lista de procesos: " + std::string(std::strerror(errno)),
                               "TablaProcesos");
    std::vector<int> ids;
    while (dirent* e = ::readdir(d))
        if (SoloDigitos(e->d_name)) ids.push_back(std::atoi(e->d_name));
    ::closedir(d);
    // readdir promises no order, while callers are promised ascending ids.
    std::sort(ids.begin(), ids.end());
    std::vector<Proceso> lista;
    lista.reserve(ids.size());
    for (int id : ids)
        if (auto p = Busca(id)) lista.push_back(std::move(*p));  // a process may end meanwhile
    return lista;
}

bool ProcesosLinux::EsperaFin(int id, std::chrono::milliseconds espera) {
    const auto limite = std::chrono::steady_clock::now() + espera;
    for (;;) {
        // The state is read before the clock, so a zero wait still gets one look, and a process
        // that ended during the last sleep counts as ended.
        char e = Estado(raiz_, id);
        if (e == 0 || e == 'Z' || e == 'X') return true;
        if (std::chrono::steady_clock::now() >= limite) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

bool ProcesosLinux::Termina(int id, std::string_view captionEsperado) {
    // To kill(), 0 and negative ids mean groups of processes rather than one, so they must not get
    // past this point.
    if (id < 2 || id == static_cast<int>(::getpid())) return false;
    auto p = Busca(id);
    if (!p) return true;  // already gone
    if (!captionEsperado.empty() && !IgualesSinMayusculas(p->caption, captionEsperado)) return false;
    // ESRCH means the process ended between the lookup and the signal, which is the wanted result.
    // Other errors, such as lacking permission, report failure.
    if (::kill(id, SIGTERM) != 0) return errno == ESRCH;
    if (EsperaFin(id, esperaTerm_)) return true;
    if (::kill(id, SIGKILL) != 0) return errno == ESRCH;
    return EsperaFin(id, esperaKill_);
}

}  // namespace tervoxa::procesos
