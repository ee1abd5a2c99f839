/*
 * Exercises a registry store that answers with Windows result codes and keeps its keys in .reg
 * text files, one for each root that has a file of its own. The fixture supplies a fresh folder, a
 * log that gathers messages, and helpers that set and read values through the same calls a program
 * would use. Changes stay in memory until Guardar or the end of the store, and Refrescar takes in
 * what others wrote. Many tests therefore open a second store on the same folder, which can know
 * only what reached the files.
 */
#include "platform/registry/registry.hpp"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <string>
#include <vector>

#include "support/archivos.hpp"
#include "platform/registry/hive.hpp"

namespace tervoxa::registro {
namespace {

using soporte::CarpetaTemporal;
using soporte::Escribe;
using soporte::Lee;

std::vector<std::uint8_t> B(std::string_view s) { return {s.begin(), s.end()}; }
// Text data carries its closing NUL, and the NUL counts in the size: "abcdef" becomes 7 bytes.
std::vector<std::uint8_t> Sz(std::string_view s) {
    auto b = B(s);
    b.push_back(0);
    return b;
}

class RegistroTest : public ::testing::Test {
protected:
    CarpetaTemporal tmp;
    std::vector<std::string> log;
    // The callback keeps a pointer to the fixture, so a store must not outlive the test that made
    // it. Several stores in one test share this log.
    Bitacora Captura() {
        return [this](std::string_view s) { log.emplace_back(s); };
    }

    // Creates whatever part of the path is missing, sets one value and returns the first code that
    // is not success. The handle is closed even when setting fails, so the tests can demand that
    // no key is left open.
    static LONG Poner(Registro& r, HKEY raiz, std::string_view clave, std::string_view nombre, DWORD tipo,
                      const std::vector<std::uint8_t>& datos) {
        HKEY h = 0;
        if (LONG e = r.RegCreateKey(raiz, clave, &h)) return e;
        LONG e = r.RegSetValueEx(h, nombre, 0, tipo, datos.data(), static_cast<DWORD>(datos.size()));
        r.RegCloseKey(h);
        return e;
    }

    struct Leido {
        LONG resultado = -1;
        DWORD tipo = 0;
        std::vector<std::uint8_t> datos;
    };
    static Leido Leer(Registro& r, HKEY raiz, std::string_view clave, std::string_view nombre) {
        Leido l;
        HKEY h = 0;
        // The assignment inside the condition is intended: any code other than 0 is a failure and
        // is handed to the caller as it is.
        if ((l.resultado = r.RegOpenKeyEx(raiz, clave, 0, KEY_READ, &h))) return l;
        DWORD cb = 0;
        // The first call has no buffer and only asks for the type and size; the second one fetches
        // the data into a buffer of exactly that size.
        l.resultado = r.RegQueryValueEx(h, nombre, nullptr, &l.tipo, nullptr, &cb);
        if (l.resultado == ERROR_SUCCESS) {
            l.datos.resize(cb);
            l.resultado = r.RegQueryValueEx(h, nombre, nullptr, &l.tipo, l.datos.data(), &cb);
        }
        r.RegCloseKey(h);
        return l;
    }

    static std::vector<std::string> Subclaves(Registro& r, HKEY raiz, std::string_view clave) {
        std::vector<std::string> v;
        HKEY h = 0;
        // A key that cannot be opened gives an empty list, the same as a key without sub-keys.
        if (r.RegOpenKeyEx(raiz, clave, 0, KEY_READ, &h)) return v;
        char buf[256];
        for (DWORD i = 0;; ++i) {
            // The call overwrites cch with the length of the name, so it must be set back to the
            // full buffer size before every call. Without this, a short name would leave too
            // little room for a longer one after it.
            DWORD cch = sizeof buf;
            if (r.RegEnumKeyEx(h, i, buf, &cch) != ERROR_SUCCESS) break;
            v.emplace_back(buf, cch);
        }
        r.RegCloseKey(h);
        return v;
    }
};

TEST_F(RegistroTest, CallsAnswerThePlatformResultCodes) {
    Registro r(tmp.Ruta(), Captura());
    HKEY h = 0, sub = 0;
    EXPECT_EQ(r.RegOpenKeyEx(HKEY_CURRENT_USER, "Software\\Nada", 0, KEY_READ, &h), ERROR_FILE_NOT_FOUND);
    // One call creates the whole path, App, Uno and Dos, which the removals further down rely on.
    ASSERT_EQ(r.RegCreateKey(HKEY_CURRENT_USER, "Software\\App\\Uno\\Dos", &h), ERROR_SUCCESS);
    EXPECT_EQ(r.RegCloseKey(h), ERROR_SUCCESS);
    // The number of a closed handle is no longer valid, so a second close is reported instead of
    // ignored.
    EXPECT_EQ(r.RegCloseKey(h), ERROR_INVALID_HANDLE);
    // An empty part in a path is an error, whether it comes from a doubled backslash or from one
    // at the start.
    EXPECT_EQ(r.RegOpenKeyEx(HKEY_CURRENT_USER, "Software\\\\App", 0, KEY_READ, &h), ERROR_BAD_PATHNAME);
    EXPECT_EQ(r.RegOpenKeyEx(HKEY_CURRENT_USER, "\\Software", 0, KEY_READ, &h), ERROR_BAD_PATHNAME);
    // A key with sub-keys is not removed; a root never.
    EXPECT_EQ(r.RegDeleteKey(HKEY_CURRENT_USER, "Software\\App"), ERROR_ACCESS_DENIED);
    EXPECT_EQ(r.RegDeleteKey(HKEY_CURRENT_USER, ""), ERROR_ACCESS_DENIED);
    EXPECT_EQ(r.RegDeleteKey(HKEY_CURRENT_USER, "Software\\App\\Uno\\Tres"), ERROR_FILE_NOT_FOUND);

    // Access rights of a handle.
    ASSERT_EQ(r.RegOpenKeyEx(HKEY_CURRENT_USER, "SOFTWARE\\app", 0, KEY_READ, &h), ERROR_SUCCESS);
    std::uint8_t uno = 1;
    EXPECT_EQ(r.RegSetValueEx(h, "v", 0, REG_BINARY, &uno, 1), ERROR_ACCESS_DENIED);
    EXPECT_EQ(r.RegCreateKey(h, "Nueva", &sub), ERROR_ACCESS_DENIED);
    r.RegCloseKey(h);
    ASSERT_EQ(r.RegOpenKeyEx(HKEY_CURRENT_USER, "Software\\App", 0, KEY_WRITE, &h), ERROR_SUCCESS);
    EXPECT_EQ(r.RegSetValueEx(h, "v", 0, REG_BINARY, &uno, 1), ERROR_SUCCESS);
    DWORD cb = 0;
    // Write access does not include reading: even asking for the size of a value that was just set
    // is refused.
    EXPECT_EQ(r.RegQueryValueEx(h, "v", nullptr, nullptr, nullptr, &cb), ERROR_ACCESS_DENIED);
    EXPECT_EQ(r.RegDeleteValue(h, "falta"), ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(r.RegSetValueEx(h, "a\nb", 0, REG_SZ, &uno, 1), ERROR_INVALID_PARAMETER);
    r.RegCloseKey(h);

    // A handle whose key was removed.
    ASSERT_EQ(r.RegOpenKeyEx(HKEY_CURRENT_USER, "Software\\App\\Uno\\Dos", 0, KEY_READ, &h), ERROR_SUCCESS);
    EXPECT_EQ(r.RegDeleteKey(HKEY_CURRENT_USER, "Software\\App\\Uno\\Dos"), ERROR_SUCCESS);
    // Removing a key does not close the handles on it. They answer ERROR_KEY_DELETED from then on
    // and still have to be closed, or the count below would not reach 0.
    EXPECT_EQ(r.RegQueryInfoKey(h, nullptr, nullptr, nullptr, nullptr, nullptr), ERROR_KEY_DELETED);
    r.RegCloseKey(h);
    // The failed calls above must not have left a handle open either.
    EXPECT_EQ(r.ClavesAbiertas(), 0u);
}

// Names are Windows-1252 bytes here: "A\xF1o" is "Año".
TEST_F(RegistroTest, NamesIgnoreCaseAndKeepIt) {
    Registro r(tmp.Ruta(), Captura());
    ASSERT_EQ(Poner(r, HKEY_CURRENT_USER, "Software\\A\xF1o\\Beta", "Valor", REG_DWORD, {1, 0, 0, 0}), 0);
    // 0xD1 is the capital of 0xF1, so this path leads into the key made above and does not create
    // a second one.
    ASSERT_EQ(Poner(r, HKEY_CURRENT_USER, "SOFTWARE\\A\xD1O\\alfa", "x", REG_DWORD, {1, 0, 0, 0}), 0);  // "AÑO"
    // The order ignores case too: by plain byte value "Beta" (0x42) would come before "alfa"
    // (0x61).
    EXPECT_EQ(Subclaves(r, HKEY_CURRENT_USER, "software\\a\xF1o"), (std::vector<std::string>{"alfa", "Beta"}));
    EXPECT_EQ(Subclaves(r, HKEY_CURRENT_USER, "Software"), (std::vector<std::string>{"A\xF1o"}));
    // Setting with another case keeps the first spelling.
    ASSERT_EQ(Poner(r, HKEY_CURRENT_USER, "Software\\A\xF1o\\Beta", "VALOR", REG_DWORD, {2, 0, 0, 0}), 0);
    HKEY h = 0;
    ASSERT_EQ(r.RegOpenKeyEx(HKEY_CURRENT_USER, "Software\\A\xF1o\\Beta", 0, KEY_READ, &h), 0);
    char nombre[16];
    DWORD cch = sizeof nombre, tipo = 0;
    std::uint8_t d[4];
    DWORD cb = sizeof d;
    ASSERT_EQ(r.RegEnumValue(h, 0, nombre, &cch, nullptr, &tipo, d, &cb), 0);
    EXPECT_EQ(std::string(nombre, cch), "Valor");
    // The new data is stored under the old spelling, so there is still a single value and index 1
    // is past the end.
    EXPECT_EQ(d[0], 2);
    EXPECT_EQ(r.RegEnumValue(h, 1, nombre, &cch, nullptr, &tipo, d, &cb), ERROR_NO_MORE_ITEMS);
    r.RegCloseKey(h);
}

TEST_F(RegistroTest, BuffersTooSmallReportTheSizeNeeded) {
    Registro r(tmp.Ruta(), Captura());
    ASSERT_EQ(Poner(r, HKEY_CURRENT_USER, "K", "nombre largo", REG_SZ, Sz("abcdef")), 0);
    HKEY h = 0;
    ASSERT_EQ(r.RegOpenKeyEx(HKEY_CURRENT_USER, "K", 0, KEY_READ, &h), 0);
    std::uint8_t buf[4];
    DWORD tipo = 0, cb = sizeof buf;
    EXPECT_EQ(r.RegQueryValueEx(h, "NOMBRE LARGO", nullptr, &tipo, buf, &cb), ERROR_MORE_DATA);
    // "abcdef" needs 6 bytes and its NUL, and the buffer has 4. The size needed and the type are
    // reported although the call fails.
    EXPECT_EQ(cb, 7u);
    EXPECT_EQ(tipo, REG_SZ);
    // The probe with empty buffers of an enumeration: the type is known all the same.
    DWORD cch = 0;
    tipo = 0;
    cb = 0;
    EXPECT_EQ(r.RegEnumValue(h, 0, nullptr, &cch, nullptr, &tipo, nullptr, &cb), ERROR_MORE_DATA);
    EXPECT_EQ(tipo, REG_SZ);
    EXPECT_EQ(cb, 7u);
    // The sub-key counts start at 9 so that the zeros expected below must have been written by the
    // call.
    DWORD subs = 9, maxSub = 9, vals = 0, maxNombre = 0, maxDatos = 0;
    ASSERT_EQ(r.RegQueryInfoKey(h, &subs, &maxSub, &vals, &maxNombre, &maxDatos), 0);
    EXPECT_EQ(subs, 0u);
    EXPECT_EQ(maxSub, 0u);
    EXPECT_EQ(vals, 1u);
    // Names are counted without a NUL and data with it: "nombre largo" is 12, "abcdef" is 7.
    EXPECT_EQ(maxNombre, 12u);
    EXPECT_EQ(maxDatos, 7u);
    // The default value of a key that has none reads as the empty text.
    char texto[8];
    LONG cbt = sizeof texto;
    EXPECT_EQ(r.RegQueryValue(HKEY_CURRENT_USER, "K", texto, &cbt), 0);
    // The empty text still takes one byte, its NUL.
    EXPECT_EQ(cbt, 1);
    EXPECT_EQ(r.RegQueryValue(HKEY_CURRENT_USER, "Falta", texto, &cbt), ERROR_FILE_NOT_FOUND);
    r.RegCloseKey(h);
}

TEST_F(RegistroTest, ClassesRootIsTheUsersClassesOverTheMachines) {
    Registro r(tmp.Ruta(), Captura());
    ASSERT_EQ(Poner(r, HKEY_LOCAL_MACHINE, "Software\\Classes\\.abc", "", REG_SZ, Sz("maquina")), 0);
    ASSERT_EQ(Poner(r, HKEY_LOCAL_MACHINE, "Software\\Classes\\.abc", "solo", REG_SZ, Sz("m")), 0);
    ASSERT_EQ(Poner(r, HKEY_LOCAL_MACHINE, "Software\\Classes\\Maq", "", REG_SZ, Sz("x")), 0);
    ASSERT_EQ(Poner(r, HKEY_CURRENT_USER, "Software\\Classes\\.ABC", "", REG_SZ, Sz("usuario")), 0);
    ASSERT_EQ(Poner(r, HKEY_CURRENT_USER, "Software\\Classes\\Usu", "", REG_SZ, Sz("y")), 0);

    auto l = Leer(r, HKEY_CLASSES_ROOT, ".abc", "");
    // Both sides have a default value for this key, and the user's one hides the machine's.
    EXPECT_EQ(l.datos, Sz("usuario"));
    // The two sides are merged value by value: the user's .ABC does not hide a value that exists
    // only in the machine's .abc.
    EXPECT_EQ(Leer(r, HKEY_CLASSES_ROOT, ".abc", "solo").datos, Sz("m"));
    // A key present on both sides is listed once, in the user's spelling, and the names of both
    // sides come sorted together.
    EXPECT_EQ(Subclaves(r, HKEY_CLASSES_ROOT, ""), (std::vector<std::string>{".ABC", "Maq", "Usu"}));

    // A write goes to the user's side when the key is there, else to the machine's.
    ASSERT_EQ(Poner(r, HKEY_CLASSES_ROOT, ".abc", "nuevo", REG_SZ, Sz("1")), 0);
    EXPECT_EQ(Leer(r, HKEY_CURRENT_USER, "Software\\Classes\\.abc", "nuevo").resultado, 0);
    // No side has .xyz yet, so the new key goes to the machine's classes, and the user's side must
    // stay without it.
    ASSERT_EQ(Poner(r, HKEY_CLASSES_ROOT, ".xyz\\shell", "", REG_SZ, Sz("open")), 0);
    EXPECT_EQ(Leer(r, HKEY_LOCAL_MACHINE, "Software\\Classes\\.xyz\\shell", "").datos, Sz("open"));
    EXPECT_EQ(Leer(r, HKEY_CURRENT_USER, "Software\\Classes\\.xyz\\shell", "").resultado, ERROR_FILE_NOT_FOUND);
    // This root is a view over two others and has no file of its own, hence the empty path.
    EXPECT_EQ(r.ArchivoDeRaiz(HKEY_CLASSES_ROOT), std::filesystem::path());
    EXPECT_EQ(r.ClavesAbiertas(), 0u);
}

// Every kind of value survives the file, read by a second store.
TEST_F(RegistroTest, ValuesSurviveTheHiveFile) {
    struct Caso {
        const char* nombre;
        DWORD tipo;
        std::vector<std::uint8_t> datos;
    };
    // Several cases do not fit the plain form of their type: text without a NUL or with one
    // inside, text with line breaks, a two-byte REG_DWORD, a type with no name here. They must
    // come back byte for byte with the same type, not tidied up.
    const std::vector<Caso> casos = {
        {"", REG_SZ, Sz("predeterminado")},
        {"texto", REG_SZ, Sz("C:\\Archivos \"citados\"")},
        {"acentos", REG_SZ, Sz("Mis im\xE1genes \x80")},  // Windows-1252: á and €
        {"vacío", REG_SZ, Sz("")},
        {"sin NUL", REG_SZ, B("abc")},
        {"lineas", REG_SZ, Sz("a\r\nb")},
        {"con NUL dentro", REG_SZ, B(std::string_view("a\0b\0", 4))},
        {"expandible", REG_EXPAND_SZ, Sz("%USERPROFILE%\\Desktop")},
        {"multi", REG_MULTI_SZ, B(std::string_view("a\0b\0\0", 5))},
        {"numero", REG_DWORD, {0x1A, 0, 0, 0}},
        {"todos", REG_DWORD, {0xFF, 0xFF, 0xFF, 0xFF}},
        {"dword corto", REG_DWORD, {1, 2}},
        {"bytes", REG_BINARY, {0, 26, 255}},
        {"sin bytes", REG_BINARY, {}},
        {"ninguno", REG_NONE, {9}},
        {"tipo 11", 11, {1, 2, 3, 4, 5, 6, 7, 8}},
        {"nombre \\ \"raro\" = [x]", REG_SZ, Sz("]")},
    };
    {
        Registro r(tmp.Ruta(), Captura());
        for (const auto& c : casos) ASSERT_EQ(Poner(r, HKEY_CURRENT_USER, "Software\\Prueba", c.nombre, c.tipo, c.datos), 0) << c.nombre;
        HKEY h = 0;
        // The literal is split because "a" is a hexadecimal digit, and \xED followed directly by
        // it would be read as one longer escape.
        ASSERT_EQ(r.RegCreateKey(HKEY_CURRENT_USER, "Software\\Vac\xED" "a\\Hoja]", &h), 0);
        r.RegCloseKey(h);
        EXPECT_TRUE(r.Guardar());
        // However many values were set, saving the root costs one write.
        EXPECT_EQ(r.EscriturasDeHive(), 1u);
    }
    const std::string texto = Lee(tmp.Ruta() / "HKEY_CURRENT_USER.reg");
    EXPECT_EQ(texto.rfind("Windows Registry Editor Version 5.00\r\n", 0), 0u);
    EXPECT_NE(texto.find("[HKEY_CURRENT_USER\\Software\\Prueba]\r\n@=\"predeterminado\"\r\n"), std::string::npos);
    EXPECT_NE(texto.find("\"texto\"=\"C:\\\\Archivos \\\"citados\\\"\""), std::string::npos);
    // In memory the text is Windows-1252 and in the file it is UTF-8, so 0xE1 turns into á and
    // 0x80 into €.
    EXPECT_NE(texto.find("\"acentos\"=\"Mis imágenes €\""), std::string::npos);
    // The bytes are little-endian: 1A 00 00 00 is the number 0x0000001a.
    EXPECT_NE(texto.find("\"numero\"=dword:0000001a"), std::string::npos);
    EXPECT_NE(texto.find("\"bytes\"=hex:00,1a,ff"), std::string::npos);
    // Types that hold text are written as UTF-16 with the low byte first, so the five bytes a,
    // NUL, b, NUL, NUL become ten.
    EXPECT_NE(texto.find("\"multi\"=hex(7):61,00,00,00,62,00,00,00,00,00"), std::string::npos);
    // A bracket inside a key name is not escaped, so a reader has to take the last one on the line
    // as the end of the key.
    EXPECT_NE(texto.find("[HKEY_CURRENT_USER\\Software\\Vacía\\Hoja]]"), std::string::npos);

    // The first store is already gone, so everything read here comes from the file.
    Registro otro(tmp.Ruta(), Captura());
    for (const auto& c : casos) {
        auto l = Leer(otro, HKEY_CURRENT_USER, "software\\prueba", c.nombre);
        EXPECT_EQ(l.resultado, 0) << c.nombre;
        EXPECT_EQ(l.tipo, c.tipo) << c.nombre;
        EXPECT_EQ(l.datos, c.datos) << c.nombre;
    }
    EXPECT_EQ(Subclaves(otro, HKEY_CURRENT_USER, "Software\\Vac\xED" "a"), std::vector<std::string>{"Hoja]"});
    EXPECT_TRUE(log.empty());
}

TEST_F(RegistroTest, ChangesAreWrittenOnceWhenSaved) {
    Registro r(tmp.Ruta(), Captura());
    for (int i = 0; i < 653; ++i)
        ASSERT_EQ(Poner(r, HKEY_CURRENT_USER, "Software\\Policies\\K" + std::to_string(i % 63), "v" + std::to_string(i),
                        REG_SZ, Sz("1")), 0);
    // The 653 values are spread over 63 keys, and none of these calls may touch the disk before
    // Guardar.
    EXPECT_EQ(r.EscriturasDeHive(), 0u);
    EXPECT_FALSE(std::filesystem::exists(tmp.Ruta() / "HKEY_CURRENT_USER.reg"));
    EXPECT_TRUE(r.HayCambiosPendientes());
    EXPECT_TRUE(r.Guardar());
    EXPECT_EQ(r.EscriturasDeHive(), 1u);
    EXPECT_FALSE(r.HayCambiosPendientes());
    // The same values again change nothing and cost no write.
    for (int i = 0; i < 653; ++i)
        ASSERT_EQ(Poner(r, HKEY_CURRENT_USER, "Software\\Policies\\K" + std::to_string(i % 63), "v" + std::to_string(i),
                        REG_SZ, Sz("1")), 0);
    EXPECT_TRUE(r.Guardar());
    // Setting a value to what it already holds does not mark the root as changed, so the count
    // stays at 1.
    EXPECT_EQ(r.EscriturasDeHive(), 1u);
    // Only the roots that changed are written.
    ASSERT_EQ(Poner(r, HKEY_LOCAL_MACHINE, "Software\\X", "a", REG_DWORD, {1, 0, 0, 0}), 0);
    EXPECT_TRUE(r.Guardar());
    // The second write is for HKEY_LOCAL_MACHINE alone; HKEY_CURRENT_USER has not changed since it
    // was saved.
    EXPECT_EQ(r.EscriturasDeHive(), 2u);
    EXPECT_FALSE(std::filesystem::exists(tmp.Ruta() / "HKEY_USERS.reg"));
}

TEST_F(RegistroTest, TwoStoresOnOneFolderLoseNoChangeOfTheOther) {
    Registro a(tmp.Ruta(), Captura());
    Registro b(tmp.Ruta(), Captura());
    ASSERT_EQ(Poner(a, HKEY_CURRENT_USER, "Software\\Comun", "base", REG_SZ, Sz("0")), 0);
    ASSERT_EQ(Poner(a, HKEY_CURRENT_USER, "Software\\Borrar", "x", REG_SZ, Sz("0")), 0);
    ASSERT_TRUE(a.Guardar());
    // Without this, b could still be working from what it knew before a saved.
    b.Refrescar();
    ASSERT_EQ(Leer(b, HKEY_CURRENT_USER, "Software\\Comun", "base").datos, Sz("0"));

    // Both change the same hive from the same starting point.
    ASSERT_EQ(Poner(a, HKEY_CURRENT_USER, "Software\\Comun", "de a", REG_SZ, Sz("A")), 0);
    ASSERT_EQ(a.RegDeleteKey(HKEY_CURRENT_USER, "Software\\Borrar"), 0);
    ASSERT_EQ(Poner(b, HKEY_CURRENT_USER, "Software\\Comun", "de b", REG_SZ, Sz("B")), 0);
    // Only b changes "base" after the common start, so its value is the one that must win.
    ASSERT_EQ(Poner(b, HKEY_CURRENT_USER, "Software\\Comun", "base", REG_SZ, Sz("B")), 0);
    ASSERT_TRUE(a.Guardar());
    // b saves second, with a view that lacks "de a" and still holds Borrar. It has to lay just its
    // own changes over the current file; writing out its whole view would lose a's value and bring
    // the removed key back.
    ASSERT_TRUE(b.Guardar());
    EXPECT_EQ(Leer(b, HKEY_CURRENT_USER, "Software\\Comun", "de a").datos, Sz("A"));  // merged into b's view too

    // A third store has no changes of its own and so shows what the file really holds.
    Registro c(tmp.Ruta(), Captura());
    EXPECT_EQ(Leer(c, HKEY_CURRENT_USER, "Software\\Comun", "de a").datos, Sz("A"));
    EXPECT_EQ(Leer(c, HKEY_CURRENT_USER, "Software\\Comun", "de b").datos, Sz("B"));
    EXPECT_EQ(Leer(c, HKEY_CURRENT_USER, "Software\\Comun", "base").datos, Sz("B"));
    EXPECT_EQ(Leer(c, HKEY_CURRENT_USER, "Software\\Borrar", "x").resultado, ERROR_FILE_NOT_FOUND);
    EXPECT_TRUE(log.empty());
}

TEST_F(RegistroTest, AValueWrittenByAnotherProcessIsRead) {
    Registro padre(tmp.Ruta(), Captura());
    // This read makes the parent look at the root before the child writes, so the later Refrescar
    // has to replace an answer already given.
    ASSERT_EQ(Leer(padre, HKEY_CURRENT_USER, "Software\\Hijo", "pid").resultado, ERROR_FILE_NOT_FOUND);
    pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        // The inner block matters: _exit runs no destructors, so the child's store must be
        // released, and thereby saved, before it. _exit also keeps the child from removing the
        // temporary folder that the parent still uses.
        int rc = 1;
        {
            Registro hijo(tmp.Ruta(), [](std::string_view) {});
            rc = Poner(hijo, HKEY_CURRENT_USER, "Software\\Hijo", "pid", REG_SZ, Sz("escrito")) == 0 ? 0 : 1;
        }  // released: saved
        ::_exit(rc);
    }
    int estado = 0;
    // The parent must wait for the child's end before refreshing, since the file is written as the
    // child's store is released.
    ASSERT_EQ(::waitpid(pid, &estado, 0), pid);
    ASSERT_TRUE(WIFEXITED(estado));
    ASSERT_EQ(WEXITSTATUS(estado), 0);
    padre.Refrescar();
    EXPECT_EQ(Leer(padre, HKEY_CURRENT_USER, "Software\\Hijo", "pid").datos, Sz("escrito"));
}

// One unreadable file and the line, counted from 1, that the log message must name. PrintTo makes
// the test framework show the short name instead of the raw contents.
struct CasoMalo {
    const char* nombre;
    std::string texto;
    int linea;
    friend void PrintTo(const CasoMalo& c, std::ostream* os) { *os << c.nombre; }
};

// Adds a bad file as parameter to the folder, log and helpers of the ordinary fixture.
class HiveIlegible : public RegistroTest, public ::testing::WithParamInterface<CasoMalo> {};

TEST_P(HiveIlegible, IsLeftUntouchedAndAnswersBadDb) {
    const auto& caso = GetParam();
    const auto archivo = tmp.Ruta() / "HKEY_CURRENT_USER.reg";
    Escribe(archivo, caso.texto);
    {
        Registro r(tmp.Ruta(), Captura());
        HKEY h = 0;
        EXPECT_EQ(r.RegOpenKeyEx(HKEY_CURRENT_USER, "Software", 0, KEY_READ, &h), ERROR_BADDB);
        EXPECT_EQ(r.RegCreateKey(HKEY_CURRENT_USER, "Software\\Nuevo", &h), ERROR_BADDB);
        std::uint8_t b = 1;
        // A root can be used as a handle without opening it, and that way in is refused as well.
        EXPECT_EQ(r.RegSetValueEx(HKEY_CURRENT_USER, "x", 0, REG_BINARY, &b, 1), ERROR_BADDB);
        EXPECT_EQ(r.RegCreateKey(HKEY_CLASSES_ROOT, ".txt", &h), ERROR_BADDB);  // the merged view needs this hive
        // Other roots still work and are saved.
        EXPECT_EQ(Poner(r, HKEY_LOCAL_MACHINE, "Software\\Bien", "v", REG_SZ, Sz("1")), 0);
        // Saving succeeds although one file is unreadable: every change to that root was refused,
        // so nothing is pending for it.
        EXPECT_TRUE(r.Guardar());
        r.Refrescar();
        // Refrescar finds the file as bad as before, so the answer stays the same.
        EXPECT_EQ(r.RegOpenKeyEx(HKEY_CURRENT_USER, "", 0, KEY_READ, &h), ERROR_BADDB);
        EXPECT_EQ(r.ClavesAbiertas(), 0u);
    }
    EXPECT_EQ(Lee(archivo), caso.texto);
    // Several refused calls and a refresh still give a single message for the file.
    ASSERT_EQ(log.size(), 1u);
    EXPECT_NE(log[0].find(archivo.string()), std::string::npos) << log[0];
    EXPECT_NE(log[0].find("línea " + std::to_string(caso.linea)), std::string::npos) << log[0];
    EXPECT_TRUE(std::filesystem::exists(tmp.Ruta() / "HKEY_LOCAL_MACHINE.reg"));
}

const std::string kCab = "Windows Registry Editor Version 5.00\r\n\r\n";

INSTANTIATE_TEST_SUITE_P(
    Casos, HiveIlegible,
    ::testing::Values(CasoMalo{"vacio", "", 1}, CasoMalo{"sin_cabecera", "REGEDIT4\r\n\r\n[HKEY_CURRENT_USER]\r\n", 1},
                      CasoMalo{"valor_sin_clave", kCab + "\"a\"=\"b\"\r\n", 3},
                      CasoMalo{"otra_raiz", kCab + "[HKEY_CURRENT_USER\\A]\r\n\r\n[HKEY_LOCAL_MACHINE\\B]\r\n", 5},
                      CasoMalo{"dword_malo", kCab + "[HKEY_CURRENT_USER\\A]\r\n\"n\"=dword:xyz\r\n", 4},
                      CasoMalo{"comilla_abierta", kCab + "[HKEY_CURRENT_USER\\A]\r\n\"n=\"x\"\r\n", 4},
                      CasoMalo{"hex_impar", kCab + "[HKEY_CURRENT_USER\\A]\r\n\"n\"=hex(2):41\r\n", 4},
                      CasoMalo{"clave_abierta", kCab + "[HKEY_CURRENT_USER\\A\r\n", 3}),
    [](const auto& info) { return std::string(info.param.nombre); });

TEST_F(RegistroTest, AHiveSpoiledByAnotherProgramIsNotOverwritten) {
    const auto archivo = tmp.Ruta() / "HKEY_CURRENT_USER.reg";
    Registro r(tmp.Ruta(), Captura());
    ASSERT_EQ(Poner(r, HKEY_CURRENT_USER, "Software\\A", "v", REG_SZ, Sz("1")), 0);
    ASSERT_TRUE(r.Guardar());
    const std::string malo = "basura\n";
    Escribe(archivo, malo);
    // The store has not looked at the spoiled file yet, so the change is still accepted in memory.
    ASSERT_EQ(Poner(r, HKEY_CURRENT_USER, "Software\\A", "w", REG_SZ, Sz("2")), 0);
    // Saving reads the file again before writing, finds it unreadable and leaves it alone. The
    // second attempt fails the same way but adds no message.
    EXPECT_FALSE(r.Guardar());
    EXPECT_FALSE(r.Guardar());
    EXPECT_EQ(Lee(archivo), malo);
    EXPECT_EQ(log.size(), 1u);
    // From here on the root answers ERROR_BADDB, even for a value this store had saved itself.
    EXPECT_EQ(Leer(r, HKEY_CURRENT_USER, "Software\\A", "v").resultado, ERROR_BADDB);
    // Once the file is mended, the pending change is laid over it.
    Escribe(archivo, kCab + "[HKEY_CURRENT_USER\\Software\\A]\r\n\"arreglado\"=\"si\"\r\n");
    // The refresh takes in the mended file but keeps "w", which was never saved, as a pending
    // change.
    r.Refrescar();
    EXPECT_TRUE(r.Guardar());
    Registro otro(tmp.Ruta(), Captura());
    EXPECT_EQ(Leer(otro, HKEY_CURRENT_USER, "Software\\A", "arreglado").datos, Sz("si"));
    EXPECT_EQ(Leer(otro, HKEY_CURRENT_USER, "Software\\A", "w").datos, Sz("2"));
}

TEST_F(RegistroTest, HexValuesMayContinueOnTheNextLine) {
    // A UTF-8 mark at the start and a comment line must be skipped. The second value continues
    // after a bare line feed, so both kinds of line end are covered.
    Escribe(tmp.Ruta() / "HKEY_CURRENT_USER.reg",
             "\xEF\xBB\xBF" + kCab + "; comentario\r\n[HKEY_CURRENT_USER\\A]\r\n\"b\"=hex:01,02,\\\r\n  03\r\n\"m\"=hex(7):61,00,\\\n  00,00\r\n");
    Registro r(tmp.Ruta(), Captura());
    EXPECT_EQ(Leer(r, HKEY_CURRENT_USER, "A", "b").datos, (std::vector<std::uint8_t>{1, 2, 3}));
    // 61,00,00,00 is two UTF-16 characters, "a" and NUL, which come back as two bytes.
    EXPECT_EQ(Leer(r, HKEY_CURRENT_USER, "A", "m").datos, B(std::string_view("a\0", 2)));
    EXPECT_TRUE(log.empty());
}

TEST_F(RegistroTest, TheEditorsOwnUtf16FilesAreRead) {
    std::string utf8 = "Windows Registry Editor Version 5.00\r\n\r\n[HKEY_CURRENT_USER\\Año]\r\n\"v\"=\"ñ\"\r\n";
    // FF FE marks UTF-16 with the low byte first, the order in which the loop below writes its
    // characters.
    std::string u16 = "\xFF\xFE";
    for (std::size_t i = 0; i < utf8.size();) {
        auto b = static_cast<unsigned char>(utf8[i]);
        unsigned cp = b;
        if (b >= 0xC0) {  // two-byte sequences only in this text
            // For ñ, stored as C3 B1, this gives (0x03 << 6) | 0x31 = 0xF1, which is written as F1
            // 00.
            cp = ((b & 0x1F) << 6) | (static_cast<unsigned char>(utf8[i + 1]) & 0x3F);
            i += 2;
        } else {
            ++i;
        }
        u16 += static_cast<char>(cp & 0xFF);
        u16 += static_cast<char>(cp >> 8);
    }
    Escribe(tmp.Ruta() / "HKEY_CURRENT_USER.reg", u16);
    Registro r(tmp.Ruta(), Captura());
    EXPECT_EQ(Leer(r, HKEY_CURRENT_USER, "A\xD1O", "v").datos, Sz("\xF1"));
    EXPECT_TRUE(log.empty());
}

TEST_F(RegistroTest, AFolderThatCannotBeWrittenKeepsTheChangesAndLogsOnce) {
    // An ordinary file stands where a parent folder is needed, so creating the folder fails for
    // any user. Taking away write permission would not stop root.
    Escribe(tmp.Ruta() / "archivo", "x");
    Registro r(tmp.Ruta() / "archivo" / "registry", Captura());
    ASSERT_EQ(Poner(r, HKEY_CURRENT_USER, "Software\\A", "v", REG_SZ, Sz("1")), 0);
    EXPECT_FALSE(r.Guardar());
    EXPECT_FALSE(r.Guardar());
    // A failed save must keep the change, both pending and readable, so that a later attempt can
    // still write it.
    EXPECT_TRUE(r.HayCambiosPendientes());
    EXPECT_EQ(Leer(r, HKEY_CURRENT_USER, "Software\\A", "v").datos, Sz("1"));
    EXPECT_EQ(log.size(), 1u);
}

TEST_F(RegistroTest, DerivedValuesAreSeenButAreNoChange) {
    Registro r(tmp.Ruta(), Captura());
    r.FijarDerivado(HKEY_LOCAL_MACHINE, "Software\\Office\\InstallRoot", "Path", REG_SZ, Sz("/usr/lib/office"));
    // The name differs only in case, so this replaces the value above instead of adding a second
    // one.
    r.FijarDerivado(HKEY_LOCAL_MACHINE, "Software\\Office\\InstallRoot", "PATH", REG_SZ, Sz("/opt/office"));
    EXPECT_EQ(Leer(r, HKEY_LOCAL_MACHINE, "Software\\Office\\InstallRoot", "Path").datos, Sz("/opt/office"));
    EXPECT_FALSE(r.HayCambiosPendientes());
    // With nothing pending, saving succeeds without writing a file.
    EXPECT_TRUE(r.Guardar());
    EXPECT_EQ(r.EscriturasDeHive(), 0u);
}

TEST_F(RegistroTest, SaveKeyWritesTheSubtree) {
    Registro r(tmp.Ruta(), Captura());
    ASSERT_EQ(Poner(r, HKEY_CURRENT_USER, "Software\\S\\T", "v", REG_SZ, Sz("1")), 0);
    HKEY h = 0;
    // The key is opened with no access rights at all, and saving it still works.
    ASSERT_EQ(r.RegOpenKeyEx(HKEY_CURRENT_USER, "Software\\S", 0, 0, &h), 0);
    EXPECT_EQ(r.RegSaveKey(h, tmp.Ruta() / "copia.dat"), 0);
    EXPECT_EQ(r.RegSaveKey(h, tmp.Ruta() / "no" / "existe.dat"), 3);
    r.RegCloseKey(h);
    std::string s = Lee(tmp.Ruta() / "copia.dat");
    // The copy begins with a mark of its own; it is not the .reg text used for the root files.
    EXPECT_EQ(s.rfind("TVXREG01", 0), 0u);
    EXPECT_NE(s.find('T'), std::string::npos);
}

TEST(CarpetaPorOmision, FollowsTheSettingThenXdg) {
    const char* antes = std::getenv("TERVOXA_REGISTRY_DIR");
    // The value is copied before the variable is changed, because the pointer from getenv may no
    // longer be valid after setenv. Later on, antes only tells whether there was a value to put
    // back.
    std::string guardado = antes ? antes : "";
    ::setenv("TERVOXA_REGISTRY_DIR", "/tmp/otra", 1);
    EXPECT_EQ(CarpetaPorOmision(), std::filesystem::path("/tmp/otra"));
    ::unsetenv("TERVOXA_REGISTRY_DIR");
    ::setenv("XDG_DATA_HOME", "/tmp/datos", 1);
    // With the setting gone, the folder is built from XDG_DATA_HOME and a fixed path below it.
    EXPECT_EQ(CarpetaPorOmision(), std::filesystem::path("/tmp/datos/tervoxa-nalvora/registry"));
    if (antes) ::setenv("TERVOXA_REGISTRY_DIR", guardado.c_str(), 1);
}

}  // namespace
}  // namespace tervoxa::registro
