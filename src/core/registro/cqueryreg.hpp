#pragma once
// cQueryReg: the programs' registry class. A caller names a key by one path
// text whose root part is a full root name ("HKEY_CURRENT_USER\...") or a
// short prefix ("HKCU\..."); the class resolves the root, opens the key with
// the access the operation needs, does the work on the registry store and
// closes the key again. Registry failures come back as the operation's result
// (the platform's result code, false, an empty text or an empty value); the
// class never logs. Conversion failures of a value (a text that is no number
// for REG_DWORD ...) are thrown as ErrorDeEjecucion.
//
// Texts are UTF-8 here and Windows-1252 in the store.
// When an instance is released, the store's pending changes are saved.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/registry/registry.hpp"
#include "runtime/variant.hpp"

namespace tervoxa {

// A byte array of the old language: elements inferior .. inferior + size - 1.
struct ArregloBytes {
    long inferior = 0;
    std::vector<std::uint8_t> elementos;
    long Superior() const { return inferior + static_cast<long>(elementos.size()) - 1; }
    bool operator==(const ArregloBytes&) const = default;
};

// A value of the registry class: nothing, a scalar Variant, or a byte array.
class ValorReg {
public:
    ValorReg() = default;
    ValorReg(Variant v) : escalar_(std::move(v)) {}
    ValorReg(const char* s) : escalar_(s) {}
    ValorReg(std::string s) : escalar_(std::move(s)) {}
    ValorReg(bool v) : escalar_(v) {}
    ValorReg(int v) : escalar_(v) {}
    ValorReg(long v) : escalar_(v) {}
    ValorReg(long long v) : escalar_(v) {}
    ValorReg(double v) : escalar_(v) {}
    ValorReg(ArregloBytes a) : arreglo_(true), bytes_(std::move(a)) {}
    ValorReg(std::vector<std::uint8_t> bytes) : arreglo_(true), bytes_{0, std::move(bytes)} {}

    bool EsVacio() const { return !arreglo_ && escalar_.EsVacio(); }
    bool EsArreglo() const { return arreglo_; }
    const Variant& Escalar() const { return escalar_; }     // Empty for an array
    const ArregloBytes& Arreglo() const { return bytes_; }  // valid when EsArreglo()
    // The value as text, as the language converts it: Empty "", numbers in
    // their ordinary form. Null → error 94, an array → error 13.
    std::string ATexto() const;
    // The value as a 32-bit signed integer (error 13 when it is no number, 6 on overflow).
    std::int32_t AEntero32() const;

private:
    Variant escalar_;
    bool arreglo_ = false;
    ArregloBytes bytes_;
};

// A collection keyed by text (keys compared without regard to case), in order
// of addition; positions count from 1. A key added twice: error 457.
class Coleccion {
public:
    void Add(std::string elemento, std::string clave);
    std::size_t Count() const { return elementos_.size(); }
    bool Contiene(std::string_view clave) const;
    // By key (text) or position from 1 (number); error 5 when there is none.
    const std::string& Item(const Variant& indice) const;
    const std::vector<std::pair<std::string, std::string>>& Elementos() const { return elementos_; }  // {clave, elemento}

private:
    std::vector<std::pair<std::string, std::string>> elementos_;
};

// Where the class finds the Windows and system folders and the user's
// desktop folders. Defaults: "C:\Windows", "C:\Windows\System32", the XDG
// folders of the account running the program.
struct OpcionesQueryReg {
    std::string carpetaWindows = "C:\\Windows";
    std::string carpetaSistema = "C:\\Windows\\System32";
    std::string home;            // empty: $HOME, else the account's home from the password file
    std::string configuracion;   // empty: $XDG_CONFIG_HOME, else home + "/.config"
};

class cQueryReg {
public:
    using HKEY = registro::HKEY;

    explicit cQueryReg(registro::Registro& almacen, OpcionesQueryReg opciones = {});
    ~cQueryReg();
    cQueryReg(const cQueryReg&) = delete;
    cQueryReg& operator=(const cQueryReg&) = delete;

    // --- the path text ---------------------------------------------------
    struct RutaResuelta {
        HKEY raiz;
        std::string subclave;
        bool operator==(const RutaResuelta&) const = default;
    };
    // Private routine of the class, public for tests.
    static RutaResuelta SplitRootKey(std::string sKey, HKEY hKeyPorOmision);
    // NUL handling of texts read from the registry.
    static std::string TrimNulls(std::string s, bool multi);

    // --- operations (method-table order) -----------------------------------
    long CreateKey(std::string sKey);
    bool ExistKey(std::string sKey);
    std::string ClassCLSID(std::string sClass);
    std::string ClassTypeLib(std::string sClass);
    ValorReg GetRegDWord(std::string sKey, std::string sValue = "", HKEY hKey = registro::HKEY_CURRENT_USER,
                         bool bAsString = false);
    ValorReg GetReg(std::string sKey, std::string sValue = "", HKEY hKey = registro::HKEY_CURRENT_USER,
                    bool bAsString = false);
    long GetRegType(std::string sKey, std::string sValue, HKEY hKey = registro::HKEY_CURRENT_USER);
    ValorReg GetRegBinary(std::string sKey, std::string sValue = "", HKEY hKey = registro::HKEY_CURRENT_USER,
                          bool bAsString = false);
    std::string GetRegString(std::string sKey, std::string sValue = "", HKEY hKey = registro::HKEY_CURRENT_USER);
    std::string QueryRegBase(std::string sValue, HKEY hKey = registro::HKEY_CLASSES_ROOT);
    long OpenKeyEx(HKEY hKey, std::string lpSubKey, long ulOptions, long samDesired, HKEY& phkResult);
    long OpenKeyQuery(HKEY hKey, std::string lpSubKey, long ulOptions, long samDesired, HKEY& phkResult);
    // Buffers are the caller's texts (their size is the buffer size); they
    // come back converted, whole, with the sizes and type written back.
    long EnumValueString(HKEY hKey, long dwIndex, std::string& lpValueName, long& lpcbValueName, long lpReserved,
                         long& lpType, std::string& lpData, long& lpcbData);
    long EnumValue(HKEY hKey, long dwIndex, std::string& lpValueName, long& lpcbValueName, long lpReserved,
                   long& lpType, std::vector<std::uint8_t>& lpData, long& lpcbData);
    long CloseKey(HKEY hKey);
    long QueryInfoKey(HKEY hKey, long& lpcbMaxValueNameLen);
    long EnumKeyEx(HKEY hKey, long dwIndex, std::string& lpName, long& lpcbName);
    const Coleccion& ShellFolders(bool bSoloClaves = false, bool Usuario = true);
    std::string GetFolder(const Variant& vIndex);
    long RegSetValue2(HKEY hKey, std::string lpSubKey, long dwType, std::string lpData, long cbData);
    void AsociarExt(std::string sExt, std::string sExe = "", std::string sCommand = "open", bool bDefault = true,
                    std::string sProgId = "", std::string sDescription = "");
    void AsociarIcono(std::string sExt, std::string sExe = "", long Icono = 0);
    long DeleteKeyWin95(HKEY hKey, std::string szKey);
    void DesasociarExt(std::string sExt);
    long SetReg(std::string sKey, std::string sName, const ValorReg& vValue = {},
                HKEY hKey = registro::HKEY_CURRENT_USER, long RegDataType = 1, bool bCreateKey = true);
    long DeleteKey(std::string sKey, std::string sValue = "", HKEY hKey = registro::HKEY_CURRENT_USER);
    long DeleteValue(std::string sKey, std::string sValue, HKEY hKey = registro::HKEY_CURRENT_USER);
    bool EnumKeys(std::vector<std::string>& colKeys, std::string sKey);
    bool EnumValues(std::vector<std::string>& colKeys, std::string sKey);
    bool EnumValuesByType(std::vector<std::string>& colKeys, std::string sKey, long tDT = 1);
    // Saves the key in the store's own save format to lpFile (a local path).
    long RegSaveKey(std::string sKey, std::string lpFile);
    long UnRegister(std::string sClass);
    const std::string& UserName() const { return m_sUserName; }

    registro::Registro& Almacen() { return reg_; }

private:
    long DeleteKeyTree(HKEY padre, const std::string& subclave);  // subclave in Windows-1252
    bool EnumValuesImpl(std::vector<std::string>& colKeys, std::string sKey, long tDT, bool filtrar);
    void DerivarCarpetas();

    registro::Registro& reg_;
    OpcionesQueryReg opciones_;
    Coleccion m_colFolders;
    Coleccion soloClaves_;
    std::string m_sUserName;
};

}  // namespace tervoxa
