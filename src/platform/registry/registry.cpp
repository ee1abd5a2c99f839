/*
 * Answers registry-style calls from key trees held in memory, one per root, each read from its
 * file on first use. A call turns its handle into a root and a path, then into one or two sides (a
 * hive plus a node), and works on those nodes. A write changes the tree at once and also appends a
 * Cambio to the hive, so that the pending list can be replayed over a newer file text. Saving
 * locks the hive, rereads its file, merges if the text differs and replaces the file by rename.
 * Handles store paths rather than node pointers, because a reload replaces the whole tree.
 */
#include "platform/registry/registry.hpp"

#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <optional>
#include <unordered_map>

#include "platform/registry/hive.hpp"
#include "runtime/ansi.hpp"

namespace tervoxa::registro {
namespace {

struct RaizInfo {
    HKEY h;
    std::string_view nombre;
};
// A value counts as a predefined root exactly when it is listed here. The names also become the
// hive file names, so changing one would detach the store from its existing file.
constexpr RaizInfo kRaices[] = {
    {HKEY_CLASSES_ROOT, "HKEY_CLASSES_ROOT"},   {HKEY_CURRENT_USER, "HKEY_CURRENT_USER"},
    {HKEY_LOCAL_MACHINE, "HKEY_LOCAL_MACHINE"}, {HKEY_USERS, "HKEY_USERS"},
    {HKEY_PERFORMANCE_DATA, "HKEY_PERFORMANCE_DATA"}, {HKEY_CURRENT_CONFIG, "HKEY_CURRENT_CONFIG"},
    {HKEY_DYN_DATA, "HKEY_DYN_DATA"},
};

using Ruta = std::vector<std::string>;

// Where HKEY_CLASSES_ROOT lives inside each of its two hives. Lados puts it in front of the path,
// so levels {A, B} become {Software, Classes, A, B}.
const Ruta kClases = {"Software", "Classes"};

Ruta Unir(const Ruta& a, const Ruta& b) {
    Ruta r = a;
    r.insert(r.end(), b.begin(), b.end());
    return r;
}

// A NUL inside a name would end it early for a caller that reads the RegEnumKeyEx buffer as a C
// string.
bool NombreValido(std::string_view n) {
    return n.find('\0') == std::string_view::npos && n.find('\r') == std::string_view::npos &&
           n.find('\n') == std::string_view::npos;
}

// Splits a sub-key path into its levels.
LONG Dividir(std::string_view sub, Ruta& ruta) {
    ruta.clear();
    // Just one trailing backslash is dropped: "A\B\" gives A and B, while a second one at the end
    // leaves an empty level and fails below.
    if (!sub.empty() && sub.back() == '\\') sub.remove_suffix(1);
    if (sub.empty()) return ERROR_SUCCESS;
    while (true) {
        auto p = sub.find('\\');
        auto n = sub.substr(0, p);
        // On failure ruta keeps the levels read so far, so callers may use it only after
        // ERROR_SUCCESS.
        if (n.empty()) return ERROR_BAD_PATHNAME;
        if (!NombreValido(n)) return ERROR_INVALID_PARAMETER;
        ruta.emplace_back(n);
        if (p == std::string_view::npos) break;
        sub.remove_prefix(p + 1);
    }
    return ERROR_SUCCESS;
}

// There are two kinds of failure: a file that cannot be opened gives no text and the errno, while
// a read that breaks off gives the partial text with EIO. Callers must therefore look at errnoOut
// before they trust the text.
std::optional<std::string> LeerArchivo(const std::filesystem::path& p, int* errnoOut) {
    *errnoOut = 0;
    FILE* f = std::fopen(p.c_str(), "rb");
    if (!f) {
        *errnoOut = errno;
        return std::nullopt;
    }
    std::string s;
    char buf[65536];
    std::size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) s.append(buf, n);
    if (std::ferror(f)) *errnoOut = EIO;
    std::fclose(f);
    return s;
}

// Writes a file through a temporary file in the same folder and a rename.
int EscribirAtomico(const std::filesystem::path& destino, std::string_view contenido) {
    // The temporary file sits beside the target because a rename is atomic only within one file
    // system. For HKEY_USERS.reg the template is .HKEY_USERS.reg.XXXXXX, whose Xs mkstemp replaces
    // in place.
    std::string plantilla = (destino.parent_path() / ("." + destino.filename().string() + ".XXXXXX")).string();
    int fd = ::mkstemp(plantilla.data());
    if (fd < 0) return errno;
    std::size_t hecho = 0;
    while (hecho < contenido.size()) {
        // A write may take fewer bytes than asked for, so the loop continues from hecho until the
        // whole text is out.
        ssize_t w = ::write(fd, contenido.data() + hecho, contenido.size() - hecho);
        if (w < 0) {
            if (errno == EINTR) continue;
            // errno is saved first, since close and unlink may overwrite it.
            int e = errno;
            ::close(fd);
            ::unlink(plantilla.c_str());
            return e;
        }
        hecho += static_cast<std::size_t>(w);
    }
    if (::fsync(fd) != 0 || ::close(fd) != 0) {
        int e = errno;
        ::unlink(plantilla.c_str());
        return e;
    }
    // The rename comes after the data has been flushed, so readers of the destination find either
    // the old file whole or the new one whole.
    if (::rename(plantilla.c_str(), destino.c_str()) != 0) {
        int e = errno;
        ::unlink(plantilla.c_str());
        return e;
    }
    return 0;
}

// The low byte goes first whatever the machine's own order: 0x01020304 is written as 04 03 02 01.
void PonU32(std::string& s, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) s += static_cast<char>((v >> (8 * i)) & 0xFF);
}

// The length in bytes comes first and no terminator follows, so value data that contains NULs is
// kept intact.
void PonTexto(std::string& s, std::string_view t) {
    PonU32(s, static_cast<std::uint32_t>(t.size()));
    s += t;
}

// Each key is written as name, value count, values (name, type, data), child count and then the
// children in the same layout. A key named "ab" without values or children takes 4 + 2 + 4 + 4 =
// 14 bytes.
void GuardarBinario(std::string& s, const Clave& c) {
    PonTexto(s, c.nombre);
    PonU32(s, static_cast<std::uint32_t>(c.valores.size()));
    for (const auto& v : c.valores) {
        PonTexto(s, v.nombre);
        PonU32(s, v.tipo);
        PonTexto(s, std::string_view(reinterpret_cast<const char*>(v.datos.data()), v.datos.size()));
    }
    PonU32(s, static_cast<std::uint32_t>(c.hijas.size()));
    for (const auto& [k, h] : c.hijas) GuardarBinario(s, *h);
}

// The merged view of a key: the user's side over the machine's.
void Fusionar(Clave& destino, const Clave* arriba, const Clave* abajo) {
    // The upper side is visited first and a name already present is skipped, so the user's value
    // wins. With arriba {x=1} and abajo {x=2, y=3} the result is {x=1, y=3}.
    for (const Clave* lado : {arriba, abajo}) {
        if (!lado) continue;
        if (destino.nombre.empty()) destino.nombre = lado->nombre;
        for (const auto& v : lado->valores)
            if (!destino.BuscarValor(v.nombre)) destino.valores.push_back(v);
    }
    for (const Clave* lado : {arriba, abajo}) {
        if (!lado) continue;
        for (const auto& [k, h] : lado->hijas) {
            // A child present on both sides was already merged when the upper side was visited,
            // since the recursion below receives both of its versions at once.
            if (destino.hijas.count(k)) continue;
            auto& nueva = destino.HijaOCrear(h->nombre);
            // A side that lacks this child passes null, which the loops above skip, so a subtree
            // found on one side alone is simply copied.
            Fusionar(nueva, arriba ? arriba->Hija(h->nombre) : nullptr, abajo ? abajo->Hija(h->nombre) : nullptr);
        }
    }
}

}  // namespace

std::string_view NombreDeRaiz(HKEY raiz) {
    for (const auto& r : kRaices)
        if (r.h == raiz) return r.nombre;
    return {};
}

bool EsRaizPredefinida(HKEY h) { return !NombreDeRaiz(h).empty(); }

std::filesystem::path CarpetaPorOmision() {
    // A variable that is set but empty counts as unset, here and for the two below.
    if (const char* d = std::getenv("TERVOXA_REGISTRY_DIR"); d && *d) return d;
    std::filesystem::path datos;
    if (const char* x = std::getenv("XDG_DATA_HOME"); x && *x) {
        datos = x;
    } else {
        std::string home;
        if (const char* h = std::getenv("HOME"); h && *h) {
            // The password database is asked only when HOME gives nothing. If that fails too, home
            // stays empty and the resulting path is relative to the working directory.
            home = h;
        } else if (const passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_dir) {
            home = pw->pw_dir;
        }
        datos = std::filesystem::path(home) / ".local" / "share";
    }
    return datos / "tervoxa-nalvora" / "registry";
}

// --------------------------------------------------------------------------

struct Cambio {
    // The kind decides which fields below count: the two key kinds use ruta alone, BorrarValor
    // adds nombre, and FijarValor uses all of them.
    enum Tipo { CrearClave, FijarValor, BorrarValor, BorrarClave } tipo;
    Ruta ruta;
    std::string nombre;
    DWORD tipoValor = 0;
    std::vector<std::uint8_t> datos;
};

// arbol may be null while corrupto is set, as after a first load that failed, so corrupto must be
// checked before the tree is used. After a later failed reload the previous tree is still held.
struct Hive {
    HKEY raiz = 0;
    std::string nombre;
    bool cargado = false;
    bool corrupto = false;
    std::unique_ptr<Clave> arbol;
    std::optional<std::string> contenido;  // the file as last read or written; none: no file
    std::optional<std::string> malaNotificada;  // content of a bad file already logged
    // Changes in the order they were made, already applied to arbol but not yet in the file. The
    // order matters, because a replay of "set, then delete" must end with the value gone.
    std::vector<Cambio> cambios;
};

struct Derivado {
    HKEY raiz;
    // Path inside the hive named by raiz; FijarDerivado has already translated HKEY_CLASSES_ROOT.
    Ruta ruta;
    std::string nombre;
    DWORD tipo;
    std::vector<std::uint8_t> datos;
};

// Holds the view and path as opened, so vista may be HKEY_CLASSES_ROOT. The key is looked up anew
// on each call, and a handle whose key has since been deleted answers ERROR_KEY_DELETED.
struct Manejador {
    HKEY vista;
    Ruta ruta;
    REGSAM acceso;
};

// One side of a key seen through a handle: the hive and the node (null when
// the key is missing on that side).
struct Lado {
    Hive* hive;
    Ruta ruta;
    // Borrowed from the hive's tree: a reload or a deletion of the key leaves it dangling, so a
    // Lado must not be kept beyond the call that resolved it.
    Clave* nodo;
};

struct Registro::Impl {
    std::filesystem::path carpeta;
    Bitacora bitacora;
    // Elements of a std::map do not move when others are inserted. Lados relies on this, as it
    // holds a pointer to the first hive while it loads the second.
    std::map<HKEY, Hive> hives;
    std::vector<Derivado> derivados;
    std::unordered_map<HKEY, Manejador> manejadores;
    // Handles run 0x1000, 0x1004, 0x1008 and so on, starting far below the roots at 0x80000000.
    // Closing one does not give its number back, and 0 in an out parameter means no handle.
    HKEY siguiente = 0x1000;
    std::size_t escrituras = 0;

    std::vector<std::string> fallosDeEscritura;  // already logged

    void Log(const std::string& s) {
        if (bitacora) bitacora(s);
        else std::cerr << s << '\n';
    }

    // A failure to write is logged the first time only: every release of a
    // registry class instance tries again.
    void LogEscritura(const std::string& s) {
        // The whole message is compared, so the same file failing with another error text is
        // logged again. Entries are not removed when a later write succeeds.
        if (std::find(fallosDeEscritura.begin(), fallosDeEscritura.end(), s) != fallosDeEscritura.end()) return;
        fallosDeEscritura.push_back(s);
        Log(s);
    }

    std::filesystem::path Archivo(const Hive& h) const { return carpeta / (h.nombre + ".reg"); }

    // Writes straight into the tree without Anotar, so these values add nothing to cambios.
    // Adoptar calls this after the replay, which lets a derived value win over a pending one of
    // the same name.
    void AplicarDerivados(Hive& h) {
        for (const auto& d : derivados) {
            if (d.raiz != h.raiz) continue;
            h.arbol->BajarOCrear(d.ruta).FijarValor(d.nombre, d.tipo, d.datos);
        }
    }

    // The file underneath may have been changed by another process, so each step must cope with
    // keys that have gone. Setting a value in A\B recreates A and B if needed, and deleting
    // something already absent does nothing.
    static void Reproducir(Clave& raiz, const Cambio& c) {
        switch (c.tipo) {
        case Cambio::CrearClave:
            raiz.BajarOCrear(c.ruta);
            break;
        case Cambio::FijarValor:
            raiz.BajarOCrear(c.ruta).FijarValor(c.nombre, c.tipoValor, c.datos);
            break;
        case Cambio::BorrarValor:
            if (Clave* k = raiz.Bajar(c.ruta)) k->BorrarValor(c.nombre);
            break;
        case Cambio::BorrarClave: {
            // A root has no parent to be removed from, and end() - 1 on an empty path would be
            // invalid.
            if (c.ruta.empty()) break;
            Ruta padre(c.ruta.begin(), c.ruta.end() - 1);
            if (Clave* k = raiz.Bajar(padre)) k->BorrarHija(c.ruta.back());
            break;
        }
        }
    }

    void NotificarMalo(Hive& h, const std::string& contenido, const std::string& detalle) {
        // contenido serves as the identity of the problem: the same bad content met again stays
        // quiet, while a different one gets a new line.
        if (h.malaNotificada && *h.malaNotificada == contenido) return;
        h.malaNotificada = contenido;
        Log("registro: no se puede leer " + Archivo(h).string() + detalle + "; el archivo se deja como está y " +
            h.nombre + " no se usa mientras no se corrija");
    }

    // Takes a file text as the hive's new base: parsed, with the pending
    // changes laid over it again. False (and the hive marked bad) when it
    // cannot be parsed.
    bool Adoptar(Hive& h, const std::optional<std::string>& texto) {
        // The new tree is built aside and installed after parsing has succeeded, so a bad text
        // leaves the previous tree, contenido and cambios untouched.
        std::unique_ptr<Clave> arbol;
        if (texto) {
            ErrorDeHive e;
            arbol = LeerHive(*texto, h.nombre, &e);
            if (!arbol) {
                h.corrupto = true;
                NotificarMalo(h, *texto, ", línea " + std::to_string(e.linea) + ": " + e.motivo);
                return false;
            }
        } else {
            // No file means an empty root, which is different from an empty file: that one still
            // goes through the parser.
            arbol = std::make_unique<Clave>();
            arbol->nombre = h.nombre;
        }
        for (const auto& c : h.cambios) Reproducir(*arbol, c);
        h.arbol = std::move(arbol);
        // This is the file's text without the pending changes. GuardarHive and Refrescar compare
        // the disk with it to detect a write by another process.
        h.contenido = texto;
        h.corrupto = false;
        // Forgets the last bad content, so if the same text turns up again after a good one it is
        // logged again.
        h.malaNotificada.reset();
        AplicarDerivados(h);
        return true;
    }

    // Reads the file; false (hive marked bad, logged) when it cannot be read.
    bool LeerDelDisco(Hive& h, std::optional<std::string>& texto) {
        int e = 0;
        texto = LeerArchivo(Archivo(h), &e);
        if ((e == ENOENT || e == ENOTDIR) && !texto) return true;  // no hive yet
        if (e != 0) {
            h.corrupto = true;
            // There is no text to identify a read failure, so a byte 1 plus the error number
            // stands in for it. EACCES (13 on Linux) gives that byte followed by "13", and a
            // repeat of the same error is not logged twice.
            NotificarMalo(h, "\x01" + std::to_string(e), std::string(": ") + std::strerror(e));
            return false;
        }
        return true;
    }

    Hive& HiveDe(HKEY raiz) {
        auto& h = hives[raiz];
        if (!h.cargado) {
            h.raiz = raiz;
            h.nombre = std::string(NombreDeRaiz(raiz));
            // Set before the read, so a hive that fails to load is not tried again on each call;
            // Refrescar is what gives its file another chance.
            h.cargado = true;
            std::optional<std::string> texto;
            if (LeerDelDisco(h, texto)) Adoptar(h, texto);
        }
        return h;
    }

    // The sides of the key (vista, ruta): one for a plain root, two (user
    // then machine) for HKEY_CLASSES_ROOT.
    LONG Lados(HKEY vista, const Ruta& ruta, std::vector<Lado>& lados) {
        lados.clear();
        if (vista == HKEY_CLASSES_ROOT) {
            // The user's side must come first: lookups take the first hit, and Crear makes new
            // keys on the last side.
            for (HKEY r : {HKEY_CURRENT_USER, HKEY_LOCAL_MACHINE}) {
                Hive& h = HiveDe(r);
                // One unreadable hive fails the whole merged view, since showing the other side
                // alone would pass for a complete answer.
                if (h.corrupto) return ERROR_BADDB;
                lados.push_back({&h, Unir(kClases, ruta), nullptr});
            }
        } else {
            Hive& h = HiveDe(vista);
            if (h.corrupto) return ERROR_BADDB;
            lados.push_back({&h, ruta, nullptr});
        }
        for (auto& l : lados) l.nodo = l.hive->arbol->Bajar(l.ruta);
        return ERROR_SUCCESS;
    }

    static bool Existe(const std::vector<Lado>& lados) {
        for (const auto& l : lados)
            if (l.nodo) return true;
        return false;
    }

    // The key of a handle plus a relative path.
    LONG DeManejador(HKEY h, REGSAM necesario, HKEY& vista, Ruta& ruta) {
        // Predefined roots are not in manejadores and carry no access mask, so the rights check
        // does not apply to them.
        if (EsRaizPredefinida(h)) {
            vista = h;
            ruta.clear();
            return ERROR_SUCCESS;
        }
        auto it = manejadores.find(h);
        if (it == manejadores.end()) return ERROR_INVALID_HANDLE;
        // Every requested bit must have been granted at opening. A KEY_READ handle (0x20019) has
        // KEY_QUERY_VALUE (0x0001) but not KEY_SET_VALUE (0x0002), so it can query but gets
        // ERROR_ACCESS_DENIED on a write. A need of 0 accepts any open handle.
        if ((it->second.acceso & necesario) != necesario) return ERROR_ACCESS_DENIED;
        vista = it->second.vista;
        ruta = it->second.ruta;
        return ERROR_SUCCESS;
    }

    // Resolves a handle to the sides of its key, which must exist.
    LONG Clave_(HKEY h, REGSAM necesario, std::vector<Lado>& lados, HKEY* vistaOut = nullptr, Ruta* rutaOut = nullptr) {
        HKEY vista;
        Ruta ruta;
        // ERROR_SUCCESS is 0, so this form, used throughout, returns early on any other code.
        if (LONG r = DeManejador(h, necesario, vista, ruta)) return r;
        if (LONG r = Lados(vista, ruta, lados)) return r;
        // A root is exempt because HKEY_CLASSES_ROOT stays valid, just empty, when neither hive
        // has Software\Classes. For any other path the key existed when the handle was made, so a
        // missing node means it was deleted.
        if (!ruta.empty() && !Existe(lados)) return ERROR_KEY_DELETED;
        if (vistaOut) *vistaOut = vista;
        if (rutaOut) *rutaOut = ruta;
        return ERROR_SUCCESS;
    }

    HKEY NuevoManejador(HKEY vista, Ruta ruta, REGSAM acceso) {
        HKEY h = siguiente;
        siguiente += 4;
        manejadores[h] = {vista, std::move(ruta), acceso};
        return h;
    }

    // Must accompany each direct edit of the tree: an edit that is not noted here is lost at the
    // next reload and does not cause a save.
    static void Anotar(Hive& h, Cambio c) { h.cambios.push_back(std::move(c)); }

    // Creates the key (vista, ruta) where it is missing. For the merged view
    // the key is taken on the user's side when it exists there, else made on
    // the machine's side.
    LONG Crear(HKEY vista, const Ruta& ruta) {
        std::vector<Lado> lados;
        if (LONG r = Lados(vista, ruta, lados)) return r;
        // For a plain root, front and back are the same side. In the merged view only the full
        // path is checked, so a missing X\Y is made on the machine's side even if the user's side
        // has X.
        if (lados.front().nodo) return ERROR_SUCCESS;
        Lado& l = lados.back();
        if (l.nodo) return ERROR_SUCCESS;
        Clave* c = l.hive->arbol.get();
        bool alguna = false;
        for (const auto& n : l.ruta) {
            bool creada = false;
            c = &c->HijaOCrear(n, &creada);
            alguna = alguna || creada;
        }
        // One record covers all the levels made above, because the replay creates whatever part of
        // the path is missing.
        if (alguna) Anotar(*l.hive, {Cambio::CrearClave, l.ruta, {}, 0, {}});
        return ERROR_SUCCESS;
    }

    // The side a value write goes to.
    static Lado* LadoDeEscritura(std::vector<Lado>& lados) {
        // Taking the first existing side sends a write to the user's key even when the value so
        // far existed only on the machine's side; the new value then hides the old one.
        for (auto& l : lados)
            if (l.nodo) return &l;
        return nullptr;
    }

    static const Valor* BuscarValor(const std::vector<Lado>& lados, std::string_view nombre) {
        for (const auto& l : lados)
            if (l.nodo)
                if (const Valor* v = l.nodo->BuscarValor(nombre)) return v;
        return nullptr;
    }

    static std::vector<const Valor*> Valores(const std::vector<Lado>& lados) {
        std::vector<const Valor*> r;
        for (std::size_t i = 0; i < lados.size(); ++i) {
            if (!lados[i].nodo) continue;
            for (const auto& v : lados[i].nodo->valores) {
                bool oculto = false;
                // A value is left out when an earlier side has the same name. User {a, b} over
                // machine {b, c} lists a, b, c, with b taken from the user. The pointers returned
                // stay valid only while the tree is unchanged.
                for (std::size_t j = 0; j < i && !oculto; ++j)
                    oculto = lados[j].nodo && lados[j].nodo->BuscarValor(v.nombre);
                if (!oculto) r.push_back(&v);
            }
        }
        return r;
    }

    static std::vector<const std::string*> Subclaves(const std::vector<Lado>& lados) {
        std::map<std::string, const std::string*> todas;
        // emplace keeps the first entry for a key, so a sub-key found on both sides appears once,
        // with the user's spelling. The map's ordering gives RegEnumKeyEx the same index for the
        // same key as long as nothing changes.
        for (const auto& l : lados)
            if (l.nodo)
                for (const auto& [k, h] : l.nodo->hijas) todas.emplace(k, &h->nombre);
        std::vector<const std::string*> r;
        for (const auto& [k, n] : todas) r.push_back(n);
        return r;
    }

    LONG FijarValor(std::vector<Lado>& lados, std::string_view nombre, DWORD tipo, std::vector<std::uint8_t> datos) {
        Lado* l = LadoDeEscritura(lados);
        if (!l) return ERROR_KEY_DELETED;
        // Rewriting an identical value leaves no pending change, so it does not cause the hive
        // file to be written.
        if (const Valor* v = l->nodo->BuscarValor(nombre); v && v->tipo == tipo && v->datos == datos)
            return ERROR_SUCCESS;
        // The tree gets datos before the record below takes it over with std::move; in the reverse
        // order the tree would store emptied data.
        l->nodo->FijarValor(nombre, tipo, datos);
        Anotar(*l->hive, {Cambio::FijarValor, l->ruta, std::string(nombre), tipo, std::move(datos)});
        return ERROR_SUCCESS;
    }

    bool GuardarHive(Hive& h) {
        std::error_code ec;
        std::filesystem::create_directories(carpeta, ec);
        if (ec) {
            LogEscritura("registro: no se puede crear la carpeta " + carpeta.string() + ": " + ec.message());
            return false;
        }
        // The lock is on a separate file that stays in place. The hive file is replaced by rename,
        // so a lock on it would stick to the old file and not stop a process that opens the new
        // one.
        auto bloqueo = carpeta / (h.nombre + ".reg.lock");
        int fd = ::open(bloqueo.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        if (fd < 0) {
            LogEscritura("registro: no se puede abrir " + bloqueo.string() + ": " + std::strerror(errno));
            return false;
        }
        while (::flock(fd, LOCK_EX) != 0 && errno == EINTR) {
        }
        bool ok = false;
        std::optional<std::string> enDisco;
        // The file is read again under the lock. If it still matches contenido, the tree already
        // equals file plus changes; otherwise Adoptar replays the changes over the new text.
        // Should another process have added B while A is pending here, the file ends up with both.
        // A text that cannot be read or parsed stops the write.
        if (LeerDelDisco(h, enDisco) && (enDisco == h.contenido || Adoptar(h, enDisco))) {
            std::string texto = SerializarHive(*h.arbol, h.nombre);
            if (int e = EscribirAtomico(Archivo(h), texto)) {
                LogEscritura("registro: no se puede escribir " + Archivo(h).string() + ": " + std::strerror(e));
            } else {
                h.contenido = std::move(texto);
                // Cleared only once the new file is in place, so after any failure above the
                // changes remain for the next Guardar.
                h.cambios.clear();
                ++escrituras;
                ok = true;
            }
        }
        ::flock(fd, LOCK_UN);
        ::close(fd);
        return ok;
    }
};

Registro::Registro(std::filesystem::path carpeta, Bitacora bitacora) : impl_(std::make_unique<Impl>()) {
    impl_->carpeta = std::move(carpeta);
    impl_->bitacora = std::move(bitacora);
}

// The log callback may still be called from here, so whatever it refers to must outlive the store.
Registro::~Registro() { Guardar(); }

// No right is needed on hKey. The requested acceso is not judged here but stored in the new
// handle, where later calls check it.
LONG Registro::RegOpenKeyEx(HKEY hKey, std::string_view subclave, DWORD, REGSAM acceso, HKEY* resultado) {
    if (!resultado) return ERROR_INVALID_PARAMETER;
    *resultado = 0;
    HKEY vista;
    Ruta base, rel;
    std::vector<Lado> lados;
    if (LONG r = impl_->Clave_(hKey, 0, lados, &vista, &base)) return r;
    if (LONG r = Dividir(subclave, rel)) return r;
    Ruta ruta = Unir(base, rel);
    if (LONG r = impl_->Lados(vista, ruta, lados)) return r;
    if (!Impl::Existe(lados)) return ERROR_FILE_NOT_FOUND;
    *resultado = impl_->NuevoManejador(vista, std::move(ruta), acceso);
    return ERROR_SUCCESS;
}

LONG Registro::RegCreateKey(HKEY hKey, std::string_view subclave, HKEY* resultado) {
    if (!resultado) return ERROR_INVALID_PARAMETER;
    *resultado = 0;
    HKEY vista;
    Ruta base, rel;
    std::vector<Lado> lados;
    if (LONG r = Dividir(subclave, rel)) return r;
    // The path is split before this check because the right depends on it: an empty path just
    // reopens the key and needs none, while any other needs KEY_CREATE_SUB_KEY, even if the
    // sub-key already exists.
    if (LONG r = impl_->Clave_(hKey, rel.empty() ? 0 : KEY_CREATE_SUB_KEY, lados, &vista, &base)) return r;
    Ruta ruta = Unir(base, rel);
    if (LONG r = impl_->Crear(vista, ruta)) return r;
    *resultado = impl_->NuevoManejador(vista, std::move(ruta), KEY_ALL_ACCESS);
    return ERROR_SUCCESS;
}

LONG Registro::RegCloseKey(HKEY hKey) {
    if (EsRaizPredefinida(hKey)) return ERROR_SUCCESS;
    // erase reports how many entries it removed, so closing the same handle twice answers
    // ERROR_INVALID_HANDLE the second time.
    return impl_->manejadores.erase(hKey) ? ERROR_SUCCESS : ERROR_INVALID_HANDLE;
}

LONG Registro::RegSetValueEx(HKEY hKey, std::string_view nombre, DWORD, DWORD tipo, const std::uint8_t* datos,
                             DWORD cbDatos) {
    if (!datos && cbDatos) return ERROR_INVALID_PARAMETER;
    if (!NombreValido(nombre)) return ERROR_INVALID_PARAMETER;
    std::vector<Lado> lados;
    if (LONG r = impl_->Clave_(hKey, KEY_SET_VALUE, lados)) return r;
    // When datos is null, cbDatos is 0 by the check above, and the empty range gives an empty
    // value.
    return impl_->FijarValor(lados, nombre, tipo, std::vector<std::uint8_t>(datos, datos + cbDatos));
}

LONG Registro::RegQueryValueEx(HKEY hKey, std::string_view nombre, DWORD*, DWORD* tipo, std::uint8_t* datos,
                               DWORD* cbDatos) {
    if (datos && !cbDatos) return ERROR_INVALID_PARAMETER;
    std::vector<Lado> lados;
    if (LONG r = impl_->Clave_(hKey, KEY_QUERY_VALUE, lados)) return r;
    const Valor* v = Impl::BuscarValor(lados, nombre);
    if (!v) return ERROR_FILE_NOT_FOUND;
    // Filled before the size check, so the caller learns the type even when the answer is
    // ERROR_MORE_DATA.
    if (tipo) *tipo = v->tipo;
    auto n = static_cast<DWORD>(v->datos.size());
    if (!datos) {
        if (cbDatos) *cbDatos = n;
        return ERROR_SUCCESS;
    }
    if (*cbDatos < n) {
        *cbDatos = n;
        return ERROR_MORE_DATA;
    }
    // An empty vector may return a null data pointer, which memcpy must not be given even for 0
    // bytes.
    if (n) std::memcpy(datos, v->datos.data(), n);
    *cbDatos = n;
    return ERROR_SUCCESS;
}

LONG Registro::RegQueryValue(HKEY hKey, std::string_view subclave, char* datos, LONG* cbDatos) {
    if (datos && !cbDatos) return ERROR_INVALID_PARAMETER;
    HKEY sub = 0;
    if (LONG r = RegOpenKeyEx(hKey, subclave, 0, KEY_QUERY_VALUE, &sub)) return r;
    std::vector<Lado> lados;
    LONG r = impl_->Clave_(sub, KEY_QUERY_VALUE, lados);
    // The temporary handle can be closed here already, since the nodes in lados belong to the tree
    // and not to the handle.
    RegCloseKey(sub);
    if (r) return r;
    std::string texto;
    if (const Valor* v = Impl::BuscarValor(lados, "")) {
        if (v->tipo != REG_SZ && v->tipo != REG_EXPAND_SZ) return ERROR_INVALID_DATA;
        texto.assign(v->datos.begin(), v->datos.end());
        // Stored text may or may not include its NUL. Cutting at the first one and counting one
        // more gives the same result for both: "ab" yields 3 either way, and a value never set
        // yields 1.
        auto nul = texto.find('\0');
        if (nul != std::string::npos) texto.resize(nul);
    }
    auto n = static_cast<LONG>(texto.size() + 1);
    if (!datos) {
        if (cbDatos) *cbDatos = n;
        return ERROR_SUCCESS;
    }
    if (*cbDatos < n) {
        *cbDatos = n;
        return ERROR_MORE_DATA;
    }
    std::memcpy(datos, texto.c_str(), static_cast<std::size_t>(n));
    *cbDatos = n;
    return ERROR_SUCCESS;
}

LONG Registro::RegSetValue(HKEY hKey, std::string_view subclave, DWORD tipo, std::string_view datos, DWORD) {
    if (tipo != REG_SZ) return ERROR_INVALID_PARAMETER;
    HKEY sub = 0;
    if (LONG r = RegCreateKey(hKey, subclave, &sub)) return r;
    // The text is cut at its first NUL and exactly one is added back, so "abc" is stored as 4
    // bytes and an empty text as 1.
    auto nul = datos.find('\0');
    if (nul != std::string_view::npos) datos = datos.substr(0, nul);
    std::vector<std::uint8_t> bytes(datos.begin(), datos.end());
    bytes.push_back(0);
    LONG r = RegSetValueEx(sub, "", 0, REG_SZ, bytes.data(), static_cast<DWORD>(bytes.size()));
    RegCloseKey(sub);
    return r;
}

LONG Registro::RegDeleteValue(HKEY hKey, std::string_view nombre) {
    std::vector<Lado> lados;
    if (LONG r = impl_->Clave_(hKey, KEY_SET_VALUE, lados)) return r;
    // Only the first side that has the value loses it. In the merged view, deleting the user's
    // copy makes a machine value of the same name visible again, and a second call deletes that
    // one.
    for (auto& l : lados) {
        if (l.nodo && l.nodo->BorrarValor(nombre)) {
            Impl::Anotar(*l.hive, {Cambio::BorrarValor, l.ruta, std::string(nombre), 0, {}});
            return ERROR_SUCCESS;
        }
    }
    return ERROR_FILE_NOT_FOUND;
}

LONG Registro::RegDeleteKey(HKEY hKey, std::string_view subclave) {
    HKEY vista;
    Ruta base, rel;
    std::vector<Lado> lados;
    if (LONG r = impl_->Clave_(hKey, 0, lados, &vista, &base)) return r;
    if (LONG r = Dividir(subclave, rel)) return r;
    Ruta ruta = Unir(base, rel);
    if (ruta.empty()) return ERROR_ACCESS_DENIED;
    if (LONG r = impl_->Lados(vista, ruta, lados)) return r;
    for (auto& l : lados) {
        if (!l.nodo) continue;
        // The check looks at this side's node alone. In the merged view a user key without
        // children can go while the machine's key of the same path, with its own sub-keys, remains
        // visible.
        if (!l.nodo->hijas.empty()) return ERROR_ACCESS_DENIED;
        Ruta padre(l.ruta.begin(), l.ruta.end() - 1);
        // The parent is certain to exist because its child was just found. The deletion leaves
        // l.nodo dangling, so nothing may use it afterwards.
        l.hive->arbol->Bajar(padre)->BorrarHija(l.ruta.back());
        Impl::Anotar(*l.hive, {Cambio::BorrarClave, l.ruta, {}, 0, {}});
        return ERROR_SUCCESS;
    }
    return ERROR_FILE_NOT_FOUND;
}

LONG Registro::RegEnumKeyEx(HKEY hKey, DWORD indice, char* nombre, DWORD* cchNombre) {
    if (!nombre || !cchNombre) return ERROR_INVALID_PARAMETER;
    std::vector<Lado> lados;
    if (LONG r = impl_->Clave_(hKey, KEY_ENUMERATE_SUB_KEYS, lados)) return r;
    auto subs = Impl::Subclaves(lados);
    // The list is rebuilt on each call, so deleting sub-key 0 moves the next one to index 0. A
    // caller that deletes while enumerating should keep asking for 0 or go from the last index
    // down.
    if (indice >= subs.size()) return ERROR_NO_MORE_ITEMS;
    const std::string& n = *subs[indice];
    // *cchNombre is left as it was here; the room needed can be had from RegQueryInfoKey, whose
    // longest length needs 1 added for the NUL.
    if (*cchNombre < n.size() + 1) return ERROR_MORE_DATA;
    std::memcpy(nombre, n.c_str(), n.size() + 1);
    *cchNombre = static_cast<DWORD>(n.size());
    return ERROR_SUCCESS;
}

LONG Registro::RegEnumValue(HKEY hKey, DWORD indice, char* nombre, DWORD* cchNombre, DWORD*, DWORD* tipo,
                            std::uint8_t* datos, DWORD* cbDatos) {
    // A null name is accepted only with a size of 0. Even an empty name needs 1 character, so that
    // case ends in the too-small branch below and nothing is copied to null.
    if (!nombre && cchNombre && *cchNombre) return ERROR_INVALID_PARAMETER;
    if (!cchNombre || (datos && !cbDatos)) return ERROR_INVALID_PARAMETER;
    std::vector<Lado> lados;
    if (LONG r = impl_->Clave_(hKey, KEY_QUERY_VALUE, lados)) return r;
    auto valores = Impl::Valores(lados);
    if (indice >= valores.size()) return ERROR_NO_MORE_ITEMS;
    const Valor& v = *valores[indice];
    if (tipo) *tipo = v.tipo;
    // The shortage is remembered instead of returned at once, so the needed data size is still
    // reported when the name does not fit, and a name that fits is delivered when the data does
    // not.
    bool falta = false;
    if (*cchNombre < v.nombre.size() + 1) {
        falta = true;
    } else {
        std::memcpy(nombre, v.nombre.c_str(), v.nombre.size() + 1);
        *cchNombre = static_cast<DWORD>(v.nombre.size());
    }
    auto n = static_cast<DWORD>(v.datos.size());
    if (datos) {
        if (*cbDatos < n) falta = true;
        else if (n) std::memcpy(datos, v.datos.data(), n);
    }
    if (cbDatos) *cbDatos = n;
    return falta ? ERROR_MORE_DATA : ERROR_SUCCESS;
}

LONG Registro::RegQueryInfoKey(HKEY hKey, DWORD* subclaves, DWORD* maxNombreSubclave, DWORD* valores,
                               DWORD* maxNombreValor, DWORD* maxDatos) {
    std::vector<Lado> lados;
    if (LONG r = impl_->Clave_(hKey, KEY_QUERY_VALUE, lados)) return r;
    // The same helpers serve the enumeration calls, so the counts equal the number of valid
    // indices there, with hidden values of the merged view left out.
    auto subs = Impl::Subclaves(lados);
    auto vals = Impl::Valores(lados);
    DWORD ms = 0, mv = 0, md = 0;
    for (auto* s : subs) ms = std::max<DWORD>(ms, static_cast<DWORD>(s->size()));
    for (auto* v : vals) {
        mv = std::max<DWORD>(mv, static_cast<DWORD>(v->nombre.size()));
        md = std::max<DWORD>(md, static_cast<DWORD>(v->datos.size()));
    }
    if (subclaves) *subclaves = static_cast<DWORD>(subs.size());
    if (maxNombreSubclave) *maxNombreSubclave = ms;
    if (valores) *valores = static_cast<DWORD>(vals.size());
    if (maxNombreValor) *maxNombreValor = mv;
    if (maxDatos) *maxDatos = md;
    return ERROR_SUCCESS;
}

LONG Registro::RegSaveKey(HKEY hKey, const std::filesystem::path& archivo) {
    std::vector<Lado> lados;
    if (LONG r = impl_->Clave_(hKey, 0, lados)) return r;
    Clave copia;
    // With a single side the second argument is null and the merge is a plain copy. If neither
    // side has a node, an empty key is saved.
    Fusionar(copia, lados[0].nodo, lados.size() > 1 ? lados[1].nodo : nullptr);
    std::string s = "TVXREG01";
    GuardarBinario(s, copia);
    std::filesystem::path destino = archivo;
    if (destino.parent_path().empty()) destino = std::filesystem::path(".") / destino;
    int e = EscribirAtomico(destino, s);
    if (e == 0) return ERROR_SUCCESS;
    if (e == ENOENT || e == ENOTDIR) return 3;  // the path was not found
    if (e == EACCES || e == EPERM || e == EROFS) return ERROR_ACCESS_DENIED;
    return 29;  // write fault
}

bool Registro::Guardar() {
    bool ok = true;
    for (auto& [raiz, h] : impl_->hives) {
        if (h.cambios.empty()) continue;
        // The changes of a bad hive are kept but its file is not touched; they are written after
        // Refrescar has read a good text.
        if (h.corrupto) {
            ok = false;
            continue;
        }
        // GuardarHive stands before the && so that it runs even if an earlier root failed.
        ok = impl_->GuardarHive(h) && ok;
    }
    return ok;
}

void Registro::Refrescar() {
    for (auto& [raiz, h] : impl_->hives) {
        if (!h.cargado) continue;
        std::optional<std::string> texto;
        if (!impl_->LeerDelDisco(h, texto)) continue;
        // A bad hive is adopted even when its text equals contenido. This happens when the file is
        // put back to its earlier state, and Adoptar is what clears the mark.
        if (texto == h.contenido && !h.corrupto) continue;
        impl_->Adoptar(h, texto);
    }
}

void Registro::FijarDerivado(HKEY raiz, std::string_view subclave, std::string_view nombre, DWORD tipo,
                             std::vector<std::uint8_t> datos) {
    Ruta ruta;
    // A malformed path is dropped without any report, as the method has no result.
    if (Dividir(subclave, ruta) != ERROR_SUCCESS) return;
    if (raiz == HKEY_CLASSES_ROOT) {
        raiz = HKEY_LOCAL_MACHINE;
        ruta = Unir(kClases, ruta);
    }
    if (!EsRaizPredefinida(raiz)) return;
    auto& ds = impl_->derivados;
    // Removes an earlier entry for the same root, path and name, compared without regard to case,
    // so a repeated call replaces it and the list does not grow.
    std::erase_if(ds, [&](const Derivado& d) {
        if (d.raiz != raiz || d.ruta.size() != ruta.size() || Plegar(d.nombre) != Plegar(nombre)) return false;
        for (std::size_t i = 0; i < ruta.size(); ++i)
            if (Plegar(d.ruta[i]) != Plegar(ruta[i])) return false;
        return true;
    });
    ds.push_back({raiz, std::move(ruta), std::string(nombre), tipo, std::move(datos)});
    auto it = impl_->hives.find(raiz);
    // A hive that is not loaded yet, or is marked bad, needs nothing now: Adoptar lays the list
    // over it when a good text is read.
    if (it != impl_->hives.end() && it->second.cargado && !it->second.corrupto) impl_->AplicarDerivados(it->second);
}

std::size_t Registro::ClavesAbiertas() const { return impl_->manejadores.size(); }
std::size_t Registro::EscriturasDeHive() const { return impl_->escrituras; }

bool Registro::HayCambiosPendientes() const {
    for (const auto& [r, h] : impl_->hives)
        if (!h.cambios.empty()) return true;
    return false;
}

const std::filesystem::path& Registro::Carpeta() const { return impl_->carpeta; }

std::filesystem::path Registro::ArchivoDeRaiz(HKEY raiz) const {
    if (raiz == HKEY_CLASSES_ROOT || !EsRaizPredefinida(raiz)) return {};
    return impl_->carpeta / (std::string(NombreDeRaiz(raiz)) + ".reg");
}

Registro& RegistroDelProceso() {
    // Destroyed at normal program exit, which saves through the destructor. A crash or _exit skips
    // that, so changes not yet saved by Guardar are lost.
    static Registro r;
    return r;
}

}  // namespace tervoxa::registro
