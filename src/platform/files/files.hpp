#pragma once
// The file system as the programs see it: Windows paths ("C:\RespaldosTQS",
// program folder + "\Personales\Mis Documentos") mapped onto folders of ours,
// names found without regard to case, text files in Windows-1252 with CR LF.
//
// Mapping: a drive root "X:\" is the folder <raiz>/x; "\\server\share" is
// <raiz>/unc/server/share; a Linux absolute path stays where it is; a relative
// path is taken from the working folder. Backslashes and slashes both
// separate; "." and ".." are resolved. Each name is looked up in its folder
// exactly and, failing that, without regard to case (UTF-8 aware: "MIS
// DOCUMENTOS" finds "Mis Documentos"); a name not found is kept as written,
// so new files and folders get the caller's spelling.
//
// Failures are ErrorDeEjecucion: 53 file not found, 61 disk full, 75
// path/file access error, 76 path not found.
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tervoxa::archivos {

class Rutas {
public:
    explicit Rutas(std::filesystem::path raiz);

    // Root from TERVOXA_DRIVE_DIR, else $XDG_DATA_HOME/tervoxa-nalvora/drives
    // (~/.local/share when XDG_DATA_HOME is unset).
    static Rutas DelEntorno();

    const std::filesystem::path& Raiz() const noexcept { return raiz_; }

    // The local path of a Windows or Linux path text.
    std::filesystem::path Mapea(std::string_view ruta) const;

    // The Windows folder and the system folder, as Windows paths (the first
    // character is the drive letter); both lie under the C drive's folder.
    static std::string CarpetaWindows() { return "C:\\WINDOWS"; }
    static std::string CarpetaSistema() { return "C:\\WINDOWS\\system32"; }
    // The word processor's per-user data folder, as a Windows path under the
    // C drive's folder: where it keeps the building-blocks template of the
    // Spanish interface.
    static std::string CarpetaBloquesDeCreacion() {
        return "C:\\Datos de programa\\Microsoft\\Document Building Blocks\\3082";
    }

private:
    std::filesystem::path raiz_;
};

// The mapping the functions below use: Rutas::DelEntorno() on first use, or
// what EstableceRutas set last (tests point it at a temporary folder).
const Rutas& RutasActuales();
void EstableceRutas(const Rutas& r);
inline std::filesystem::path Mapea(std::string_view ruta) { return RutasActuales().Mapea(ruta); }

bool Existe(std::string_view ruta);         // a file or a folder
bool ExisteArchivo(std::string_view ruta);
bool ExisteCarpeta(std::string_view ruta);

// Creates the folder and any missing folder above it, each new one private
// (0700); an existing folder is no failure, an existing file in the way is 75.
void CreaCarpeta(std::string_view ruta);

// The one way the programs create their files: readable by the user alone.
// AbreArchivoPrivado opens `p` with `banderas` (O_WRONLY, O_APPEND, O_TRUNC,
// O_EXCL ...; O_CREAT and O_CLOEXEC are added), creating it 0600 whatever
// the umask; a regular file of ours open to others is narrowed to the user.
// Answers the descriptor, or -1 with errno.
int AbreArchivoPrivado(const std::filesystem::path& p, int banderas);
// A folder, and each missing one above it, made 0700; false (errno set) when
// one cannot be made.
bool CreaCarpetaPrivada(const std::filesystem::path& p);
// Writes the bytes as the whole file `ruta`, private, through a new file
// beside it renamed into place: a write that fails leaves no partial file and
// whatever was there before. 61 when the disk is full, 76 when its folder is
// missing, 75 for any other failure.
void ReemplazaArchivo(std::string_view ruta, std::span<const unsigned char> datos);
// The same on a local path taken as it is; failures name `ruta` (the local
// path when empty).
void ReemplazaArchivoLocal(const std::filesystem::path& destino, std::span<const unsigned char> datos,
                           std::string_view ruta = {});
// Deletes a file: 53 when there is none (or it is a folder). A read-only file
// is deleted when `forzar`, else it is a failure 75.
void BorraArchivo(std::string_view ruta, bool forzar = true);
// Deletes a folder with everything in it: 76 when there is none.
void BorraCarpeta(std::string_view ruta);

// Read-only mark (no write permission for anyone).
bool EsSoloLectura(std::string_view ruta);
void FijaSoloLectura(std::string_view ruta, bool soloLectura);

// Names (not paths) of the files / sub-folders in a folder whose name matches
// `patron` ("*" any run, "?" one character, case ignored; "*.*" every name),
// sorted. A missing folder is 76.
std::vector<std::string> ListaArchivos(std::string_view carpeta, std::string_view patron = "*");
std::vector<std::string> ListaCarpetas(std::string_view carpeta);
// File attributes as the old programs read them: read-only 1, folder 16,
// archive 32. Every regular file carries the archive attribute, as Windows
// sets it on each file written, unless it was cleared with FijaArchivado;
// the file system has no such mark, so the cleared ones are kept in an
// attribute store of this layer (for the running program), and a file
// written again after its clearing carries the attribute again. A missing
// entry is 53.
inline constexpr long kAtributoSoloLectura = 1, kAtributoCarpeta = 16, kAtributoArchivo = 32;
long Atributos(std::string_view ruta);
void FijaArchivado(std::string_view ruta, bool archivado);

// One entry of a folder listing: its name and its attributes.
struct EntradaCarpeta {
    std::string nombre;
    long atributos = 0;
};
// The files and sub-folders of a folder whose name matches `patron` (as
// ListaArchivos), in the order the original's file system lists them: by
// name without regard to case. A missing folder is 76.
std::vector<EntradaCarpeta> ListaEntradas(std::string_view carpeta, std::string_view patron = "*");

// Deletes the files of a folder matching `patron`; returns how many. Read-only
// files are left when !forzar. A missing folder is 76.
int BorraArchivos(std::string_view carpeta, std::string_view patron, bool forzar = true);

// Text files: UTF-8 text in, Windows-1252 bytes on disk.
// Appends `linea` + CR LF, creating the file when missing (its folder must exist: 76).
void AgregaLinea(std::string_view ruta, std::string_view linea);
// Writes each line followed by CR LF, replacing the file.
void EscribeLineas(std::string_view ruta, const std::vector<std::string>& lineas);
// Writes the text as it is (no line ends added or changed), replacing the file.
void EscribeTexto(std::string_view ruta, std::string_view texto);
// The file's lines without their ends (CR LF, LF or CR); 53 when missing.
std::vector<std::string> LeeLineas(std::string_view ruta);
std::string LeeTexto(std::string_view ruta);

// Whole files as bytes.
std::vector<unsigned char> LeeBytes(std::string_view ruta);
void EscribeBytes(std::string_view ruta, std::span<const unsigned char> datos);

// A whole document named from outside (a real path, not mapped): only a
// regular file (a link to one is followed), checked and read through one
// descriptor. A device, a pipe or a folder is refused at once (75), as is a
// file larger than `maxBytes`; a missing file gives 53.
std::string LeeDocumento(const std::filesystem::path& ruta, std::uint64_t maxBytes);
// The largest document the programs take (what the package reader inflates at most).
inline constexpr std::uint64_t kMaxDocumento = 1ull << 30;

}  // namespace tervoxa::archivos
