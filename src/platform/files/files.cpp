/*
 * Carries out file and folder work on paths written in the Windows manner. Rutas::Mapea turns the
 * path text into a local path; the free functions then act on that path with POSIX or
 * std::filesystem calls, and Falla turns failures into ErrorDeEjecucion carrying a path text.
 * LeeCrudo and EscribeCrudo move whole files as bytes, with the text functions converting around
 * them, while ReemplazaArchivo goes through a temporary file and a rename. Two pieces of state
 * last for the whole process: the current mapping, built on first use, and the store of cleared
 * archive attributes, guarded by a mutex.
 */
#include "platform/files/files.hpp"

#include "runtime/ansi.hpp"
#include "runtime/cadenas.hpp"
#include "runtime/error.hpp"

#include <algorithm>
#include <map>
#include <mutex>
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace tervoxa::archivos {
namespace {

const char* const kOrigen = "Archivos";

// Any number other than the three tested gets the general access text, so a new error number needs
// its own branch here.
[[noreturn]] void Falla(long numero, const std::string& ruta) {
    const char* texto = numero == err::ArchivoNoEncontrado ? "No se encontró el archivo"
                        : numero == err::RutaNoEncontrada  ? "No se encontró la ruta de acceso"
                        : numero == err::DiscoLleno        ? "Disco lleno, no se pudo escribir el archivo"
                                                           : "Error de acceso a la ruta o el archivo";
    throw ErrorDeEjecucion(numero, std::string(texto) + ": " + ruta, kOrigen);
}

// The error number of a failed system call on a path.
long NumeroDe(int e) {
    // A used-up quota and a file over the size limit count as a full disk too.
    if (e == ENOSPC || e == EDQUOT || e == EFBIG) return err::DiscoLleno;
    // When a file is opened with O_CREAT, ENOENT means a folder above it is missing, hence "path
    // not found". Callers that open existing files must tell a missing file apart themselves, as
    // LeeCrudo does.
    return (e == ENOENT || e == ENOTDIR) ? err::RutaNoEncontrada : err::AccesoARutaOArchivo;
}

// symlink_status does not follow links, so a link whose target is gone still counts as an entry.
// An entry that cannot be examined counts as absent.
bool ExisteEntrada(const fs::path& p) {
    std::error_code ec;
    return fs::exists(fs::symlink_status(p, ec));
}

bool EsCarpeta(const fs::path& p) {
    std::error_code ec;
    return fs::is_directory(p, ec);
}

// Follows links, and takes anything that exists and is not a folder, devices and pipes included.
bool EsArchivo(const fs::path& p) {
    std::error_code ec;
    return fs::exists(p, ec) && !fs::is_directory(p, ec);
}

// Name `nombre` inside `carpeta`: exactly, else without regard to case.
std::string BuscaNombre(const fs::path& carpeta, const std::string& nombre) {
    // The exact spelling wins, so with both "Datos" and "DATOS" in the folder each stays
    // reachable; this also spares reading the folder in the usual case.
    if (ExisteEntrada(carpeta / nombre)) return nombre;
    std::error_code ec;
    fs::directory_iterator it(carpeta, ec), fin;
    if (ec) return nombre;
    const std::string buscado = UCase(nombre);
    for (; it != fin; it.increment(ec)) {
        if (ec) break;
        std::string n = it->path().filename().string();
        if (UCase(n) == buscado) return n;
    }
    return nombre;
}

// Both texts must be folded already, since characters are compared as they are. With nombre "ABAB"
// and patron "*AB", the star first takes nothing and "AB" matches, but text is left over; the star
// then takes "A", which fails at "B", then "AB", and the rest matches to the end.
bool Coincide(std::u32string_view nombre, std::u32string_view patron) {
    // Iterative wildcard match with back-tracking to the last '*'.
    std::size_t n = 0, p = 0, estrella = std::u32string_view::npos, marca = 0;
    while (n < nombre.size()) {
        if (p < patron.size() && (patron[p] == U'?' || patron[p] == nombre[n])) {
            ++n;
            ++p;
        } else if (p < patron.size() && patron[p] == U'*') {
            estrella = p++;
            marca = n;
        } else if (estrella != std::u32string_view::npos) {
            // The last star takes one more character and the pattern after it is tried again from
            // there. Going back to earlier stars is never needed, because the last one can absorb
            // whatever they could.
            p = estrella + 1;
            n = ++marca;
        } else {
            return false;
        }
    }
    while (p < patron.size() && patron[p] == U'*') ++p;
    return p == patron.size();
}

// UTF-32 makes '?' stand for one code point: "ñ" is two bytes in UTF-8 but one element here. Names
// and patterns must both pass through this to be comparable.
std::u32string PlegadoPatron(std::string_view s) {
    auto t = AUtf32(UCase(s));
    return t;
}

std::vector<std::string> Lista(std::string_view carpeta, std::string_view patron, bool carpetas) {
    fs::path c = Mapea(carpeta);
    if (!EsCarpeta(c)) Falla(err::RutaNoEncontrada, std::string(carpeta));
    // Taken literally, "*.*" would demand a dot and miss a name such as "LEEME".
    std::u32string pat = PlegadoPatron(patron == "*.*" ? std::string_view("*") : patron);
    std::vector<std::string> nombres;
    std::error_code ec;
    for (fs::directory_iterator it(c, ec), fin; !ec && it != fin; it.increment(ec)) {
        std::error_code ec2;
        // This follows links, so a link to a folder is listed as a folder, and a link whose target
        // is gone falls among the files.
        bool esCarpeta = it->is_directory(ec2);
        if (esCarpeta != carpetas) continue;
        std::string n = it->path().filename().string();
        if (Coincide(PlegadoPatron(n), pat)) nombres.push_back(n);
    }
    // An error partway through the folder ends the loop; it is reported here rather than answering
    // a partial list.
    if (ec) Falla(err::AccesoARutaOArchivo, std::string(carpeta));
    // Sorts by bytes, so "Zeta" comes before "alfa", unlike the order of ListaEntradas.
    std::sort(nombres.begin(), nombres.end());
    return nombres;
}

void EscribeCrudo(std::string_view ruta, std::string_view bytes, bool agregar) {
    fs::path p = Mapea(ruta);
    if (EsCarpeta(p)) Falla(err::AccesoARutaOArchivo, std::string(ruta));
    // O_TRUNC empties the file before the first write, so a failure later leaves it short.
    // ReemplazaArchivo is the route that keeps the old content.
    int fd = AbreArchivoPrivado(p, O_WRONLY | (agregar ? O_APPEND : O_TRUNC));
    if (fd < 0) Falla(NumeroDe(errno), std::string(ruta));
    std::size_t hecho = 0;
    // write may take fewer bytes than asked; the loop goes on from hecho until all are out.
    while (hecho < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + hecho, bytes.size() - hecho);
        if (n < 0) {
            if (errno == EINTR) continue;
            // Saved first because close may change errno.
            const int e = errno;
            ::close(fd);
            Falla(NumeroDe(e), std::string(ruta));
        }
        hecho += static_cast<std::size_t>(n);
    }
    // Some file systems report a failed write only at close, so its result counts as part of the
    // write.
    if (::close(fd) != 0) Falla(NumeroDe(errno), std::string(ruta));
}

std::string LeeCrudo(std::string_view ruta) {
    fs::path p = Mapea(ruta);
    if (EsCarpeta(p)) Falla(err::AccesoARutaOArchivo, std::string(ruta));
    int fd = ::open(p.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        int e = errno;
        // ENOENT does not say whether the file or its folder is missing; looking at the parent
        // folder decides between 53 and 76.
        if (e == ENOENT) Falla(EsCarpeta(p.parent_path()) ? err::ArchivoNoEncontrado : err::RutaNoEncontrada, std::string(ruta));
        Falla(NumeroDe(e), std::string(ruta));
    }
    std::string datos;
    char buf[65536];
    for (;;) {
        ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0) {
            if (errno == EINTR) continue;
            ::close(fd);
            Falla(err::AccesoARutaOArchivo, std::string(ruta));
        }
        if (n == 0) break;
        datos.append(buf, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return datos;
}

// Holds the pointer to the current mapping in a function static, null until RutasActuales or
// EstableceRutas fills it. The object is not deleted, so it stays usable while other statics are
// destroyed at exit.
Rutas*& Actuales() {
    static Rutas* r = nullptr;
    return r;
}

}  // namespace

Rutas::Rutas(fs::path raiz) : raiz_(std::move(raiz)) {}

Rutas Rutas::DelEntorno() {
    // A variable that is set but empty counts as unset. This one is taken as the root itself,
    // whereas the later choices get the program's own subfolder added.
    if (const char* d = std::getenv("TERVOXA_DRIVE_DIR"); d && *d) return Rutas(d);
    fs::path datos;
    if (const char* x = std::getenv("XDG_DATA_HOME"); x && *x) datos = x;
    else if (const char* h = std::getenv("HOME"); h && *h) datos = fs::path(h) / ".local" / "share";
    else datos = fs::temp_directory_path();
    return Rutas(datos / "tervoxa-nalvora" / "drives");
}

// Picks a base folder from the start of the text, then adds the names one by one.
// "C:\Datos\..\notas.txt" starts at <raiz>/c, adds "Datos", drops it again and ends as
// <raiz>/c/notas.txt. An empty text gives the working folder. Nothing needs to exist, and nothing
// is created.
fs::path Rutas::Mapea(std::string_view ruta) const {
    std::string t(ruta);
    std::replace(t.begin(), t.end(), '\\', '/');

    fs::path base;
    std::string_view resto = t;
    if (t.size() >= 2 && t[1] == ':' && ((t[0] >= 'A' && t[0] <= 'Z') || (t[0] >= 'a' && t[0] <= 'z'))) {
        // Setting bit 0x20 lowers an ASCII letter: 'C' (0x43) becomes 'c' (0x63).
        char unidad = static_cast<char>(t[0] | 0x20);
        base = raiz_ / BuscaNombre(raiz_, std::string(1, unidad));
        // Only the letter and colon go, so "C:notas.txt" and "C:\notas.txt" both start at the
        // drive's root; there is no current folder per drive.
        resto.remove_prefix(2);
    } else if (t.rfind("//", 0) == 0) {
        base = raiz_ / BuscaNombre(raiz_, "unc");
        resto.remove_prefix(2);
    } else if (!t.empty() && t[0] == '/') {
        base = "/";
    } else {
        std::error_code ec;
        base = fs::current_path(ec);
    }

    fs::path actual = base;
    std::size_t fondo = 0;  // names added below base, so ".." stops there
    bool existe = true;
    std::size_t i = 0;
    // The bound is inclusive so that the piece after the last slash is handled even when empty; i
    // then becomes size + 1 and ends the loop.
    while (i <= resto.size()) {
        std::size_t j = resto.find('/', i);
        if (j == std::string_view::npos) j = resto.size();
        std::string nombre(resto.substr(i, j - i));
        i = j + 1;
        if (nombre.empty() || nombre == ".") continue;
        if (nombre == "..") {
            if (fondo > 0) {
                // Works on the text alone: after a link to a folder, ".." returns to the folder
                // holding the link, not to the parent of its target.
                actual = actual.parent_path();
                --fondo;
            }
            // Leaving a missing folder may lead back to one that exists, so lookups without regard
            // to case must resume.
            existe = ExisteEntrada(actual);
            continue;
        }
        // Below a missing folder nothing can be found, so the remaining names are added as written
        // without touching the disk.
        if (existe) {
            nombre = BuscaNombre(actual, nombre);
            existe = ExisteEntrada(actual / nombre);
        }
        actual /= nombre;
        ++fondo;
    }
    return actual;
}

const Rutas& RutasActuales() {
    auto& r = Actuales();
    // The environment is read here once; later changes to it have no effect on the mapping.
    if (!r) r = new Rutas(Rutas::DelEntorno());
    return *r;
}

void EstableceRutas(const Rutas& nuevas) {
    auto& r = Actuales();
    // Assigns into the existing object, so references handed out by RutasActuales stay valid and
    // see the new root.
    if (r) *r = nuevas;
    else r = new Rutas(nuevas);
}

bool Existe(std::string_view ruta) { return ExisteEntrada(Mapea(ruta)); }
bool ExisteArchivo(std::string_view ruta) { return EsArchivo(Mapea(ruta)); }
bool ExisteCarpeta(std::string_view ruta) { return EsCarpeta(Mapea(ruta)); }

int AbreArchivoPrivado(const fs::path& p, int banderas) {
    const int fd = ::open(p.c_str(), banderas | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) return fd;
    // A file of ours that an earlier version left open to others is
    // narrowed; devices and other users' files are left as they are.
    struct stat st{};
    // Works on the descriptor, so the file examined is the one opened. Mode 0644 has bits in 077
    // and becomes 0600; 0755 becomes 0700. A failed fchmod is ignored and the file is still used.
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::geteuid() && (st.st_mode & 077) != 0)
        (void)::fchmod(fd, st.st_mode & 0700);
    return fd;
}

bool CreaCarpetaPrivada(const fs::path& p) {
    if (EsCarpeta(p)) return true;
    // Parents are made first. The recursion ends at an existing folder, at a relative path with no
    // parent, or at "/", which is its own parent.
    if (p.has_parent_path() && p.parent_path() != p && !CreaCarpetaPrivada(p.parent_path())) return false;
    // The second test accepts a folder that someone else made between the first check and mkdir.
    return ::mkdir(p.c_str(), 0700) == 0 || EsCarpeta(p);
}

void ReemplazaArchivo(std::string_view ruta, std::span<const unsigned char> datos) {
    ReemplazaArchivoLocal(Mapea(ruta), datos, ruta);
}

// Because the name is moved onto a new file, the result has that file's 0600 mode, and a link at
// destino is itself replaced rather than its target written.
void ReemplazaArchivoLocal(const fs::path& destino, std::span<const unsigned char> datos, std::string_view ruta) {
    if (ruta.empty()) ruta = destino.native();
    // destino must include its folder: a bare file name has an empty parent path, which is no
    // folder and fails with 76.
    if (!EsCarpeta(destino.parent_path())) Falla(err::RutaNoEncontrada, std::string(ruta));
    if (EsCarpeta(destino)) Falla(err::AccesoARutaOArchivo, std::string(ruta));
    // A new file beside the target, renamed into place once complete.
    fs::path temporal;
    int fd = -1;
    // A name already taken, perhaps left by an interrupted run, moves on to the next number; any
    // other error stops at once. After 100 taken names, errno is still EEXIST and gives 75.
    for (int intento = 0; fd < 0 && intento < 100; ++intento) {
        temporal = destino;
        temporal += ".tmp" + std::to_string(::getpid()) + "-" + std::to_string(intento);
        fd = AbreArchivoPrivado(temporal, O_WRONLY | O_EXCL);
        if (fd < 0 && errno != EEXIST) break;
    }
    if (fd < 0) Falla(NumeroDe(errno), std::string(ruta));
    int falla = 0;
    std::size_t hecho = 0;
    while (falla == 0 && hecho < datos.size()) {
        const ssize_t n = ::write(fd, datos.data() + hecho, datos.size() - hecho);
        // EINTR leaves falla at 0 and hecho unchanged, so the same piece is written again.
        if (n < 0 && errno != EINTR) falla = errno;
        if (n > 0) hecho += static_cast<std::size_t>(n);
    }
    // The data must reach the disk before the rename, or a crash could leave the final name on an
    // incomplete file. EINVAL only means that this kind of file cannot be synced.
    if (falla == 0 && ::fsync(fd) != 0 && errno != EINVAL) falla = errno;
    // Closes in every case, but keeps the earlier error if there is one.
    if (::close(fd) != 0 && falla == 0) falla = errno;
    if (falla == 0 && ::rename(temporal.c_str(), destino.c_str()) != 0) falla = errno;
    if (falla != 0) {
        ::unlink(temporal.c_str());
        Falla(NumeroDe(falla), std::string(ruta));
    }
}

void CreaCarpeta(std::string_view ruta) {
    fs::path p = Mapea(ruta);
    if (EsCarpeta(p)) return;
    if (!CreaCarpetaPrivada(p)) Falla(NumeroDe(errno), std::string(ruta));
}

void BorraArchivo(std::string_view ruta, bool forzar) {
    fs::path p = Mapea(ruta);
    if (!EsArchivo(p)) {
        if (!EsCarpeta(p.parent_path())) Falla(err::RutaNoEncontrada, std::string(ruta));
        Falla(err::ArchivoNoEncontrado, std::string(ruta));
    }
    // Linux lets a read-only file be deleted when its folder is writable, so the mark has to be
    // tested explicitly.
    if (!forzar && EsSoloLectura(ruta)) Falla(err::AccesoARutaOArchivo, std::string(ruta));
    std::error_code ec;
    if (!fs::remove(p, ec) || ec) Falla(err::AccesoARutaOArchivo, std::string(ruta));
}

void BorraCarpeta(std::string_view ruta) {
    fs::path p = Mapea(ruta);
    if (!EsCarpeta(p)) Falla(err::RutaNoEncontrada, std::string(ruta));
    std::error_code ec;
    // Links inside are removed without being followed; if p is itself a link to a folder, only the
    // link goes.
    fs::remove_all(p, ec);
    if (ec) Falla(err::AccesoARutaOArchivo, std::string(ruta));
}

bool EsSoloLectura(std::string_view ruta) {
    std::error_code ec;
    auto st = fs::status(Mapea(ruta), ec);
    if (ec || !fs::exists(st)) Falla(err::ArchivoNoEncontrado, std::string(ruta));
    // Only the owner's write bit decides; those of the group and others are not looked at.
    return (st.permissions() & fs::perms::owner_write) == fs::perms::none;
}

void FijaSoloLectura(std::string_view ruta, bool soloLectura) {
    fs::path p = Mapea(ruta);
    if (!ExisteEntrada(p)) Falla(err::ArchivoNoEncontrado, std::string(ruta));
    std::error_code ec;
    const auto escritura = fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
    // Marking removes all three write bits, but unmarking gives back only the owner's: 0664
    // becomes 0444 and then 0644.
    if (soloLectura) fs::permissions(p, escritura, fs::perm_options::remove, ec);
    else fs::permissions(p, fs::perms::owner_write, fs::perm_options::add, ec);
    if (ec) Falla(err::AccesoARutaOArchivo, std::string(ruta));
}

namespace {

// The attribute store: the files whose archive attribute was cleared, each
// with its time of last writing at the clearing.
struct AlmacenDeAtributos {
    std::mutex m;
    std::map<fs::path, fs::file_time_type> sinArchivar;
};
AlmacenDeAtributos& Almacen() {
    static AlmacenDeAtributos a;
    return a;
}

// Brings different spellings of a path, and links to the same file, to one key. If it cannot be
// resolved, the path is only tidied as text.
fs::path Clave(const fs::path& p) {
    std::error_code ec;
    fs::path c = fs::weakly_canonical(p, ec);
    return ec ? p.lexically_normal() : c;
}

// ruta serves only for the error message. A read-only regular file normally gives 1 | 32 = 33, a
// writable folder 16; devices and pipes never get 32.
long AtributosDe(const fs::path& p, std::string_view ruta) {
    std::error_code ec;
    const auto st = fs::status(p, ec);
    if (ec || !fs::exists(st)) Falla(err::ArchivoNoEncontrado, std::string(ruta));
    long a = (st.permissions() & fs::perms::owner_write) == fs::perms::none ? kAtributoSoloLectura : 0;
    if (fs::is_directory(st)) return a | kAtributoCarpeta;
    if (!fs::is_regular_file(st)) return a;
    const auto escrito = fs::last_write_time(p, ec);
    AlmacenDeAtributos& al = Almacen();
    const std::lock_guard<std::mutex> l(al.m);
    const auto it = al.sinArchivar.find(Clave(p));
    // The clearing holds only while the file has not been written later: cleared with time 10:00
    // and written at 10:05, it shows the attribute again. If the time cannot be read, the
    // attribute is shown.
    const bool limpio = it != al.sinArchivar.end() && !ec && escrito <= it->second;
    return limpio ? a : a | kAtributoArchivo;
}

}  // namespace

long Atributos(std::string_view ruta) { return AtributosDe(Mapea(ruta), ruta); }

void FijaArchivado(std::string_view ruta, bool archivado) {
    const fs::path p = Mapea(ruta);
    if (!EsArchivo(p)) Falla(err::ArchivoNoEncontrado, std::string(ruta));
    std::error_code ec;
    // Recorded as the file's own write time, not the current time, because AtributosDe compares it
    // with that same value later.
    const auto escrito = fs::last_write_time(p, ec);
    if (ec) Falla(err::AccesoARutaOArchivo, std::string(ruta));
    AlmacenDeAtributos& al = Almacen();
    const std::lock_guard<std::mutex> l(al.m);
    if (archivado)
        al.sinArchivar.erase(Clave(p));
    else
        al.sinArchivar[Clave(p)] = escrito;
}

std::vector<EntradaCarpeta> ListaEntradas(std::string_view carpeta, std::string_view patron) {
    const fs::path c = Mapea(carpeta);
    if (!EsCarpeta(c)) Falla(err::RutaNoEncontrada, std::string(carpeta));
    const std::u32string pat = PlegadoPatron(patron == "*.*" ? std::string_view("*") : patron);
    // Each entry keeps its folded name beside it, so sorting need not fold names again at every
    // comparison.
    std::vector<std::pair<std::u32string, EntradaCarpeta>> halladas;
    std::error_code ec;
    for (fs::directory_iterator it(c, ec), fin; !ec && it != fin; it.increment(ec)) {
        std::string n = it->path().filename().string();
        std::u32string plegado = PlegadoPatron(n);
        if (!Coincide(plegado, pat)) continue;
        long atributos = 0;
        // One entry that cannot be examined must not spoil the whole listing. A link whose target
        // is gone also ends here, though ListaArchivos does list it.
        try {
            atributos = AtributosDe(it->path(), n);
        } catch (const ErrorDeEjecucion&) {
            continue;  // gone meanwhile
        }
        halladas.push_back({std::move(plegado), EntradaCarpeta{std::move(n), atributos}});
    }
    if (ec) Falla(err::AccesoARutaOArchivo, std::string(carpeta));
    std::sort(halladas.begin(), halladas.end(), [](const auto& a, const auto& b) {
        // Names equal but for case, such as "DATOS" and "Datos", are ordered by their exact
        // spelling, so the result does not depend on the folder's own order.
        return a.first != b.first ? a.first < b.first : a.second.nombre < b.second.nombre;
    });
    std::vector<EntradaCarpeta> entradas;
    entradas.reserve(halladas.size());
    for (auto& h : halladas) entradas.push_back(std::move(h.second));
    return entradas;
}

std::vector<std::string> ListaArchivos(std::string_view carpeta, std::string_view patron) {
    return Lista(carpeta, patron, false);
}

std::vector<std::string> ListaCarpetas(std::string_view carpeta) { return Lista(carpeta, "*", true); }

int BorraArchivos(std::string_view carpeta, std::string_view patron, bool forzar) {
    fs::path c = Mapea(carpeta);
    int borrados = 0;
    // The list is complete before the first deletion, so deleting does not disturb the reading of
    // the folder. A failure partway throws, and the files deleted until then stay deleted.
    for (const auto& n : ListaArchivos(carpeta, patron)) {
        std::string ruta = (c / n).string();
        if (!forzar && EsSoloLectura(ruta)) continue;
        // The read-only test was made just above, so forcing here avoids a second one.
        BorraArchivo(ruta, true);
        ++borrados;
    }
    return borrados;
}

void AgregaLinea(std::string_view ruta, std::string_view linea) {
    EscribeCrudo(ruta, AAnsi(linea) + "\r\n", true);
}

void EscribeLineas(std::string_view ruta, const std::vector<std::string>& lineas) {
    std::string todo;
    // An empty list gives an empty file; "a" and "b" give six bytes, a CR LF after each.
    for (const auto& l : lineas) todo += AAnsi(l) + "\r\n";
    EscribeCrudo(ruta, todo, false);
}

void EscribeTexto(std::string_view ruta, std::string_view texto) { EscribeCrudo(ruta, AAnsi(texto), false); }

std::string LeeTexto(std::string_view ruta) { return DesdeAnsi(LeeCrudo(ruta)); }

// Splits the raw bytes before converting each line. "a\r\n\r\nb" gives "a", "" and "b"; "a\r\n"
// gives just "a", as an end of line at the very end starts no further line.
std::vector<std::string> LeeLineas(std::string_view ruta) {
    std::string t = LeeCrudo(ruta);
    std::vector<std::string> lineas;
    std::string actual;
    bool pendiente = false;  // text since the last line end
    for (std::size_t i = 0; i < t.size(); ++i) {
        char c = t[i];
        if (c == '\r' || c == '\n') {
            lineas.push_back(DesdeAnsi(actual));
            actual.clear();
            pendiente = false;
            // Skips the LF of a CR LF pair, which would otherwise add an empty line.
            if (c == '\r' && i + 1 < t.size() && t[i + 1] == '\n') ++i;
        } else {
            actual += c;
            pendiente = true;
        }
    }
    if (pendiente) lineas.push_back(DesdeAnsi(actual));
    return lineas;
}

std::string LeeDocumento(const fs::path& ruta, std::uint64_t maxBytes) {
    // Without O_NONBLOCK, opening a pipe would wait for a writer.
    int fd = ::open(ruta.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    // ENOENT gives 53 even when the folder is missing, unlike LeeCrudo.
    if (fd < 0) Falla(errno == ENOENT ? err::ArchivoNoEncontrado : NumeroDe(errno), ruta.string());
    // Closes the descriptor on every way out, including the exceptions thrown below.
    struct Cierra {
        int fd;
        ~Cierra() { ::close(fd); }
    } cierra{fd};
    struct stat st {};
    if (::fstat(fd, &st) != 0) Falla(err::AccesoARutaOArchivo, ruta.string());
    if (!S_ISREG(st.st_mode))
        throw ErrorDeEjecucion(err::AccesoARutaOArchivo, "No es un archivo común: " + ruta.string(), kOrigen);
    auto demasiado = [&] {
        throw ErrorDeEjecucion(err::AccesoARutaOArchivo,
                               "El archivo pasa del tamaño máximo de " + std::to_string(maxBytes) +
                                   " bytes: " + ruta.string(),
                               kOrigen);
    };
    // Refuses by the stated size before memory is reserved for it.
    if (static_cast<std::uint64_t>(st.st_size) > maxBytes) demasiado();
    // One byte more than the size shows whether the file grew meanwhile.
    std::string datos(static_cast<std::size_t>(st.st_size) + 1, '\0');
    std::size_t usado = 0;
    for (;;) {
        // There must be room before each read: a request for zero bytes returns 0 and would pass
        // for the end of the file. A 10-byte file gets 11 bytes, reads 10, then reads 0 into the
        // spare one and stops without growing.
        if (usado == datos.size()) datos.resize(datos.size() * 2);
        ssize_t n = ::read(fd, datos.data() + usado, datos.size() - usado);
        if (n < 0) {
            if (errno == EINTR) continue;
            Falla(err::AccesoARutaOArchivo, ruta.string());
        }
        if (n == 0) break;
        usado += static_cast<std::size_t>(n);
        // Checked again because the file may have grown since fstat.
        if (usado > maxBytes) demasiado();
    }
    datos.resize(usado);
    return datos;
}

std::vector<unsigned char> LeeBytes(std::string_view ruta) {
    std::string t = LeeCrudo(ruta);
    return std::vector<unsigned char>(t.begin(), t.end());
}

void EscribeBytes(std::string_view ruta, std::span<const unsigned char> datos) {
    EscribeCrudo(ruta, std::string_view(reinterpret_cast<const char*>(datos.data()), datos.size()), false);
}

}  // namespace tervoxa::archivos
