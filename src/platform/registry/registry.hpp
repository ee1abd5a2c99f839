#pragma once
// The registry store: a tree of keys per root with typed values, reached
// through calls shaped like the platform's registry functions (open, create,
// set, query, delete, enumerate, query info, close), with the platform's
// result codes and key handles.
//
// Texts crossing these calls (key paths, value names, REG_SZ data) are
// Windows-1252 bytes, as the platform's "A" functions take them: convert
// UTF-8 with tervoxa::AAnsi before a call and with DesdeAnsi after it.
// Names are compared without regard to case and kept with their case.
//
// Every root but HKEY_CLASSES_ROOT is kept as one text file in the registry
// editor's export format ("<root name>.reg") in the store's folder.
// HKEY_CLASSES_ROOT is a merged view of HKEY_CURRENT_USER\Software\Classes
// over HKEY_LOCAL_MACHINE\Software\Classes; writes through it go to the
// user's side when the key exists there, else to the machine's side.
//
// Changes stay in memory until Guardar() (called by the registry class when
// an instance is released, and by the destructor): each changed root is then
// written once, atomically, under a file lock, merged with what another
// process wrote to the same file since it was read. A hive file that cannot
// be parsed is never written; every call that touches its root answers
// ERROR_BADDB and the problem is logged once.
//
// One store is used by one thread at a time.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace tervoxa::registro {

using HKEY = std::uint32_t;
using LONG = std::int32_t;
using DWORD = std::uint32_t;
using REGSAM = std::uint32_t;

// Predefined root keys.
inline constexpr HKEY HKEY_CLASSES_ROOT = 0x80000000u;
inline constexpr HKEY HKEY_CURRENT_USER = 0x80000001u;
inline constexpr HKEY HKEY_LOCAL_MACHINE = 0x80000002u;
inline constexpr HKEY HKEY_USERS = 0x80000003u;
inline constexpr HKEY HKEY_PERFORMANCE_DATA = 0x80000004u;
inline constexpr HKEY HKEY_CURRENT_CONFIG = 0x80000005u;
inline constexpr HKEY HKEY_DYN_DATA = 0x80000006u;

// Result codes.
inline constexpr LONG ERROR_SUCCESS = 0;
inline constexpr LONG ERROR_FILE_NOT_FOUND = 2;
inline constexpr LONG ERROR_ACCESS_DENIED = 5;
inline constexpr LONG ERROR_INVALID_HANDLE = 6;
inline constexpr LONG ERROR_INVALID_DATA = 13;
inline constexpr LONG ERROR_INVALID_PARAMETER = 87;
inline constexpr LONG ERROR_BAD_PATHNAME = 161;
inline constexpr LONG ERROR_MORE_DATA = 234;
inline constexpr LONG ERROR_NO_MORE_ITEMS = 259;
inline constexpr LONG ERROR_BADDB = 1009;
inline constexpr LONG ERROR_KEY_DELETED = 1018;

// Value types.
inline constexpr DWORD REG_NONE = 0;
inline constexpr DWORD REG_SZ = 1;
inline constexpr DWORD REG_EXPAND_SZ = 2;
inline constexpr DWORD REG_BINARY = 3;
inline constexpr DWORD REG_DWORD = 4;
inline constexpr DWORD REG_MULTI_SZ = 7;

// Access rights.
inline constexpr REGSAM KEY_QUERY_VALUE = 0x0001;
inline constexpr REGSAM KEY_SET_VALUE = 0x0002;
inline constexpr REGSAM KEY_CREATE_SUB_KEY = 0x0004;
inline constexpr REGSAM KEY_ENUMERATE_SUB_KEYS = 0x0008;
inline constexpr REGSAM KEY_NOTIFY = 0x0010;
inline constexpr REGSAM KEY_CREATE_LINK = 0x0020;
inline constexpr REGSAM KEY_READ = 0x20019;
inline constexpr REGSAM KEY_WRITE = 0x20006;
inline constexpr REGSAM KEY_ALL_ACCESS = 0xF003F;

// Full name of a predefined root ("HKEY_CURRENT_USER"); empty for other values.
std::string_view NombreDeRaiz(HKEY raiz);
bool EsRaizPredefinida(HKEY h);
// Upper-case form of a Windows-1252 name, as the store compares names.
std::string Plegar(std::string_view nombre);

// Receives one line per problem the store meets (a hive it cannot read or
// write). The default writes to standard error.
using Bitacora = std::function<void(std::string_view)>;

// The folder named by TERVOXA_REGISTRY_DIR, else
// $XDG_DATA_HOME/tervoxa-nalvora/registry (XDG_DATA_HOME defaulting to
// ~/.local/share).
std::filesystem::path CarpetaPorOmision();

class Registro {
public:
    explicit Registro(std::filesystem::path carpeta = CarpetaPorOmision(), Bitacora bitacora = {});
    ~Registro();  // saves pending changes
    Registro(const Registro&) = delete;
    Registro& operator=(const Registro&) = delete;

    // --- platform-style calls --------------------------------------------
    // Sub-key paths: levels separated by backslashes; one trailing backslash
    // is ignored; a leading backslash or an empty level is ERROR_BAD_PATHNAME.
    // An empty sub-key opens (or creates) a new handle to the key itself.
    LONG RegOpenKeyEx(HKEY hKey, std::string_view subclave, DWORD opciones, REGSAM acceso, HKEY* resultado);
    // Opens or creates the key and every missing key above it; full access.
    LONG RegCreateKey(HKEY hKey, std::string_view subclave, HKEY* resultado);
    LONG RegCloseKey(HKEY hKey);
    // Writes cbDatos bytes from datos (datos may be null when cbDatos is 0).
    LONG RegSetValueEx(HKEY hKey, std::string_view nombre, DWORD reservado, DWORD tipo,
                       const std::uint8_t* datos, DWORD cbDatos);
    // datos null: only *tipo and *cbDatos are filled. A buffer too small gives
    // ERROR_MORE_DATA with the size needed in *cbDatos. tipo/cbDatos may be null.
    LONG RegQueryValueEx(HKEY hKey, std::string_view nombre, DWORD* reservado, DWORD* tipo,
                         std::uint8_t* datos, DWORD* cbDatos);
    // The default value of a sub-key (empty: of hKey itself), as text with its
    // NUL; a default value that was never set reads as the empty text.
    // *cbDatos: buffer size in, size with the NUL out.
    LONG RegQueryValue(HKEY hKey, std::string_view subclave, char* datos, LONG* cbDatos);
    // Creates the sub-key when missing and sets its default value to the
    // text datos (up to its first NUL) as REG_SZ; tipo must be REG_SZ.
    LONG RegSetValue(HKEY hKey, std::string_view subclave, DWORD tipo, std::string_view datos, DWORD cbDatos);
    LONG RegDeleteValue(HKEY hKey, std::string_view nombre);
    // Removes a key that has no sub-keys (one with sub-keys: ERROR_ACCESS_DENIED;
    // a predefined root: ERROR_ACCESS_DENIED).
    LONG RegDeleteKey(HKEY hKey, std::string_view subclave);
    // *cchNombre: buffer size in characters with the NUL in, length without it out.
    LONG RegEnumKeyEx(HKEY hKey, DWORD indice, char* nombre, DWORD* cchNombre);
    // As RegEnumKeyEx for the name; data as RegQueryValueEx. The type is
    // filled even when a buffer is too small (ERROR_MORE_DATA).
    LONG RegEnumValue(HKEY hKey, DWORD indice, char* nombre, DWORD* cchNombre, DWORD* reservado,
                      DWORD* tipo, std::uint8_t* datos, DWORD* cbDatos);
    // Any out parameter may be null. Lengths are in characters without NUL,
    // data lengths in bytes.
    LONG RegQueryInfoKey(HKEY hKey, DWORD* subclaves, DWORD* maxNombreSubclave, DWORD* valores,
                         DWORD* maxNombreValor, DWORD* maxDatos);
    // Writes the key with its sub-keys and values to a file in the store's own
    // binary save format (created atomically; an existing file is replaced).
    LONG RegSaveKey(HKEY hKey, const std::filesystem::path& archivo);

    // --- store management --------------------------------------------------
    // Writes every root with pending changes. True when nothing was left unwritten.
    bool Guardar();
    // Reloads the roots whose file changed on disk since they were read (a
    // change made by another process); pending changes are laid over again.
    void Refrescar();
    // Values that are computed at start-up rather than kept (folders of the
    // desktop, where the office editor is installed). They are laid over the
    // hive every time it is read and are not pending changes themselves.
    void FijarDerivado(HKEY raiz, std::string_view subclave, std::string_view nombre, DWORD tipo,
                       std::vector<std::uint8_t> datos);

    std::size_t ClavesAbiertas() const;            // handles not yet closed
    std::size_t EscriturasDeHive() const;          // hive files written so far
    bool HayCambiosPendientes() const;
    const std::filesystem::path& Carpeta() const;
    std::filesystem::path ArchivoDeRaiz(HKEY raiz) const;  // empty for HKEY_CLASSES_ROOT

    struct Impl;

private:
    std::unique_ptr<Impl> impl_;
};

// The store of this process, over CarpetaPorOmision(), created on first use
// and saved at exit.
Registro& RegistroDelProceso();

}  // namespace tervoxa::registro
