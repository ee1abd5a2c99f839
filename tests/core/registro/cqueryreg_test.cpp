/*
 * Drives cQueryReg against a Registro store whose files live in a temporary folder, so the tests
 * leave the user's own registry data alone. The path and NUL-trimming tests are static calls on
 * tables; the others run on the QueryRegTest fixture, which supplies the folder, the store and a
 * log of the store's messages. Tests seed keys with SetReg, or with raw bytes where SetReg would
 * reshape them, then check the outcome through the class or directly in the store. After each
 * fixture test the store must have no open key handle. The last tests depend on object lifetime,
 * because changes reach the hive file only when the cQueryReg instance is destroyed.
 */
#include "core/registro/cqueryreg.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/archivos.hpp"
#include "runtime/error.hpp"

namespace tervoxa {
namespace {

using namespace registro;
using soporte::CarpetaTemporal;
using soporte::Escribe;
using soporte::Lee;
using Lista = std::vector<std::string>;
using Bytes = std::vector<std::uint8_t>;

// The order of the members matters: almacen is built from tmp's path and writes into log, so both
// must be declared before it. Destruction runs in reverse, so the store also goes before its
// folder and its log.
class QueryRegTest : public ::testing::Test {
protected:
    CarpetaTemporal tmp;
    std::vector<std::string> log;
    Registro almacen{tmp.Ruta() / "registry", [this](std::string_view s) { log.emplace_back(s); }};

    // Runs after the test body has returned, when the cQueryReg objects local to it are already
    // destroyed. A handle that a method forgot on an early exit therefore shows up here, in
    // whichever test it happened.
    void TearDown() override { EXPECT_EQ(almacen.ClavesAbiertas(), 0u) << "a key handle was left open"; }

    // The raw value as the store keeps it.
    struct Crudo {
        // Result of the first call that failed, or 0; tipo and datos are meaningful only when this
        // is 0.
        LONG r;
        DWORD tipo;
        Bytes datos;
    };
    // Reads a value past cQueryReg, so a test sees the stored type and bytes before GetReg trims,
    // pads or converts them. It opens the key, asks for type and size with a null buffer, then
    // reads into a buffer of that size.
    Crudo Leer(HKEY raiz, std::string_view clave, std::string_view nombre) {
        Crudo c{0, 0, {}};
        HKEY h = 0;
        // Nothing was opened on this path, so there is no handle to close.
        if ((c.r = almacen.RegOpenKeyEx(raiz, clave, 0, KEY_READ, &h))) return c;
        DWORD cb = 0;
        c.r = almacen.RegQueryValueEx(h, nombre, nullptr, &c.tipo, nullptr, &cb);
        c.datos.resize(cb);
        // Skipped after a failed size query, so that r keeps that first error. cb goes in as the
        // room available, taken from the query before.
        if (!c.r) c.r = almacen.RegQueryValueEx(h, nombre, nullptr, &c.tipo, c.datos.data(), &cb);
        almacen.RegCloseKey(h);
        return c;
    }
    // Stores the bytes exactly as given, which allows forms SetReg does not produce, such as a
    // string with no final NUL or a type outside 1 to 4. An ASSERT that fails in here leaves only
    // this helper; the calling test goes on.
    void Poner(HKEY raiz, std::string_view clave, std::string_view nombre, DWORD tipo, const Bytes& datos) {
        HKEY h = 0;
        ASSERT_EQ(almacen.RegCreateKey(raiz, clave, &h), 0);
        ASSERT_EQ(almacen.RegSetValueEx(h, nombre, 0, tipo, datos.data(), static_cast<DWORD>(datos.size())), 0);
        almacen.RegCloseKey(h);
    }
    // Counts a key as present only if it opens for reading; an open error of whatever kind reads
    // as absent.
    bool Existe(HKEY raiz, std::string_view clave) {
        HKEY h = 0;
        if (almacen.RegOpenKeyEx(raiz, clave, 0, KEY_READ, &h)) return false;
        almacen.RegCloseKey(h);
        return true;
    }
};

// Takes the length from the view, so NULs inside an ""s literal survive: "abc\0"s gives 4 bytes. A
// plain literal would end at its first NUL, which is why the callers with embedded NULs use the s
// suffix.
Bytes B(std::string_view s) { return {s.begin(), s.end()}; }

// --- the path text ------------------------------------------------------------------

struct CasoRuta {
    const char* texto;
    // The root handed in as default; the two fields after it are the expected result.
    HKEY porOmision;
    HKEY raiz;
    const char* subclave;
};

// The rows fix these rules: outer blanks go, and one trailing backslash goes, so two leave one
// behind. Short prefixes match in upper case only; "hkcu\Software" stays whole under the default
// root. "HKCU\" loses its backslash first and then no longer looks like a prefix, so it becomes a
// subkey named HKCU. A first part in front of a HKEY_ text that names no known root, as in
// "HKEY_Current_User\Software", is dropped and the rest goes under HKEY_CLASSES_ROOT. A default
// that is not a known root also gives HKEY_CLASSES_ROOT.
TEST(SplitRootKey, ResolvesRootsPrefixesAndDefaults) {
    const CasoRuta casos[] = {
        {"HKEY_CURRENT_USER\\Software\\X\\", HKEY_LOCAL_MACHINE, HKEY_CURRENT_USER, "Software\\X"},
        {"  HKEY_CURRENT_USER\\Software\\X  ", HKEY_LOCAL_MACHINE, HKEY_CURRENT_USER, "Software\\X"},
        {"HKEY_CURRENT_USER\\Software\\X\\\\", HKEY_LOCAL_MACHINE, HKEY_CURRENT_USER, "Software\\X\\"},
        {"HKCU\\Software\\X", HKEY_LOCAL_MACHINE, HKEY_CURRENT_USER, "Software\\X"},
        {"HKU\\.DEFAULT", HKEY_LOCAL_MACHINE, HKEY_USERS, ".DEFAULT"},
        {"HKCR\\.txt", HKEY_CURRENT_USER, HKEY_CLASSES_ROOT, ".txt"},
        {"HKLM\\Software", HKEY_CURRENT_USER, HKEY_LOCAL_MACHINE, "Software"},
        {"HKCC\\System", HKEY_CURRENT_USER, HKEY_CURRENT_CONFIG, "System"},
        {"HKDD\\Dyn", HKEY_CURRENT_USER, HKEY_DYN_DATA, "Dyn"},
        {"HKPD\\Perf", HKEY_CURRENT_USER, HKEY_PERFORMANCE_DATA, "Perf"},
        {"HKEY_CURRENT_USER", HKEY_LOCAL_MACHINE, HKEY_CURRENT_USER, ""},
        {"HKCU\\", HKEY_LOCAL_MACHINE, HKEY_LOCAL_MACHINE, "HKCU"},
        {"hkcu\\Software", HKEY_LOCAL_MACHINE, HKEY_LOCAL_MACHINE, "hkcu\\Software"},
        {"hkey_current_user\\Software", HKEY_USERS, HKEY_USERS, "hkey_current_user\\Software"},
        {"HKEY_Current_User\\Software", HKEY_LOCAL_MACHINE, HKEY_CLASSES_ROOT, "Software"},
        {"Software\\HKEY_X", HKEY_CURRENT_USER, HKEY_CLASSES_ROOT, "HKEY_X"},
        {"\\HKEY_X", HKEY_USERS, HKEY_USERS, "HKEY_X"},
        {"Software\\Y", HKEY_CURRENT_USER, HKEY_CURRENT_USER, "Software\\Y"},
        {"Software\\Y", 12345, HKEY_CLASSES_ROOT, "Software\\Y"},
    };
    for (const auto& c : casos) {
        auto r = cQueryReg::SplitRootKey(c.texto, c.porOmision);
        // The brackets make leading and trailing blanks of the path visible in a failure message.
        EXPECT_EQ(r.raiz, c.raiz) << "[" << c.texto << "]";
        EXPECT_EQ(r.subclave, c.subclave) << "[" << c.texto << "]";
    }
}

// The single form cuts at the first NUL. The multi form cuts at the last NUL and turns the earlier
// ones into blanks: "a\0b\0" becomes "a b", a second final NUL leaves "a b " with a blank at the
// end, and "a\0b" loses its b. Text without a NUL comes back whole.
TEST(TrimNulls, SingleAndMultiStringForms) {
    using namespace std::string_literals;
    struct Caso {
        std::string entrada;
        bool multi;
        std::string salida;
    };
    const Caso casos[] = {
        {"abc", false, "abc"},        {"ab\0cd"s, false, "ab"},        {"\0x"s, false, ""},
        {"a\0b\0"s, true, "a b"},     {"a\0b\0\0"s, true, "a b "},     {"abc", true, "abc"},
        {"a\0b"s, true, "a"},
    };
    // Reports the length instead of the text, since the inputs differ mainly in NULs that would
    // not show.
    for (const auto& c : casos) EXPECT_EQ(cQueryReg::TrimNulls(c.entrada, c.multi), c.salida) << c.entrada.size();
}

// --- reads ------------------------------------------------------------------------

TEST_F(QueryRegTest, GetRegReadsEachTypeInItsForm) {
    using namespace std::string_literals;
    const char* k = "Software\\Tipos";
    // In Windows-1252 á is the single byte 0xE1, and GetReg has to return it in the encoding of
    // this source's literals. The escape ends at the g, which is no hex digit.
    Poner(HKEY_CURRENT_USER, k, "sz", REG_SZ, B("Mis im\xE1genes\0"s));
    // Without a final NUL the last real character is lost: GetReg takes the last stored byte for
    // the terminator, so "abc" is expected back as "ab".
    Poner(HKEY_CURRENT_USER, k, "sin nul", REG_SZ, B("abc"));
    Poner(HKEY_CURRENT_USER, k, "exp", REG_EXPAND_SZ, B("%TEMP%\0"s));
    Poner(HKEY_CURRENT_USER, k, "multi", REG_MULTI_SZ, B("a\0b\0\0"s));
    Poner(HKEY_CURRENT_USER, k, "d26", REG_DWORD, {26, 0, 0, 0});
    Poner(HKEY_CURRENT_USER, k, "dtodos", REG_DWORD, {255, 255, 255, 255});
    Poner(HKEY_CURRENT_USER, k, "bin", REG_BINARY, {0, 26, 255});
    Poner(HKEY_CURRENT_USER, k, "bin10", REG_BINARY, {10, 255});
    Poner(HKEY_CURRENT_USER, k, "otro", 11, {1, 2});
    cQueryReg reg(almacen);
    const std::string ruta = "HKEY_CURRENT_USER\\Software\\Tipos";

    struct Caso {
        const char* valor;
        bool comoTexto;
        ValorReg esperado;
    };
    // Binary data gains one zero byte at the end in array form, {0, 26, 255} giving four elements,
    // but not in text form. A DWORD is signed, so four 255 bytes read as -1, and as text it shows
    // hex and decimal together. An unsupported type and a missing value both give the empty value.
    const Caso casos[] = {
        {"sz", false, "Mis imágenes"},
        {"sin nul", false, "ab"},
        {"exp", true, "%TEMP%"},
        {"multi", false, "a b"},
        {"d26", false, 26},
        {"d26", true, "0x0000001A (26)"},
        {"dtodos", false, -1},
        {"dtodos", true, "0xFFFFFFFF (-1)"},
        {"bin", false, Bytes{0, 26, 255, 0}},
        {"bin", true, "00 1A FF "},
        {"bin10", true, "0A FF "},
        {"otro", false, ValorReg()},
        {"falta", false, ValorReg()},
    };
    // Compares the scalar's type as well as its text, because the number 26 and the string "26"
    // would have the same text. The shape is asserted first, so that the accessor for an array is
    // called only on an array.
    for (const auto& c : casos) {
        ValorReg v = reg.GetReg(ruta, c.valor, HKEY_CURRENT_USER, c.comoTexto);
        ASSERT_EQ(v.EsArreglo(), c.esperado.EsArreglo()) << c.valor;
        if (v.EsArreglo()) {
            EXPECT_EQ(v.Arreglo(), c.esperado.Arreglo()) << c.valor;
        } else {
            EXPECT_EQ(v.Escalar().Tipo(), c.esperado.Escalar().Tipo()) << c.valor;
            EXPECT_EQ(v.ATexto(), c.esperado.ATexto()) << c.valor;
        }
    }
    // A key that does not open gives the empty value and raises nothing, so a caller cannot tell
    // it from a missing value.
    EXPECT_TRUE(reg.GetReg("HKEY_CURRENT_USER\\Software\\Falta", "sz").EsVacio());
    EXPECT_EQ(reg.GetReg("HKEY_CURRENT_USER\\Software\\Falta", "sz").ATexto(), "");
    // Without a root part the path lies under hKey.
    EXPECT_EQ(reg.GetReg("Software\\Tipos", "sz").ATexto(), "Mis imágenes");
    EXPECT_TRUE(reg.GetReg("Software\\Tipos", "sz", HKEY_LOCAL_MACHINE).EsVacio());

    // Typed reads of Part two.
    EXPECT_EQ(reg.GetRegBinary(ruta, "bin10", HKEY_CURRENT_USER, true).ATexto(), "A FF ");
    // The typed readers answer in their own type even when nothing fits: a string read as binary
    // gives a single zero byte, and a string read as a DWORD gives 0. GetRegBinary's text form
    // does not pad to two digits, so byte 10 is "A" there and "0A" from GetReg.
    EXPECT_EQ(reg.GetRegBinary(ruta, "bin").Arreglo(), (ArregloBytes{0, {0, 26, 255, 0}}));
    EXPECT_EQ(reg.GetRegBinary(ruta, "sz").Arreglo(), (ArregloBytes{0, {0}}));
    EXPECT_EQ(reg.GetRegBinary(ruta, "falta", HKEY_CURRENT_USER, true).ATexto(), "");
    EXPECT_EQ(reg.GetRegDWord(ruta, "sz").Escalar().Entero(), 0);
    EXPECT_EQ(reg.GetRegDWord(ruta, "dtodos").Escalar().Entero(), -1);
    EXPECT_EQ(reg.GetRegDWord(ruta, "falta", HKEY_CURRENT_USER, true).ATexto(), "0x00000000 (0)");
    // GetRegString accepts REG_SZ and REG_EXPAND_SZ, the latter without expanding it; multi-string
    // and DWORD values give an empty string.
    EXPECT_EQ(reg.GetRegString(ruta, "multi"), "");
    EXPECT_EQ(reg.GetRegString(ruta, "exp"), "%TEMP%");
    EXPECT_EQ(reg.GetRegString(ruta, "d26"), "");
    EXPECT_EQ(reg.GetRegType(ruta, "multi"), REG_MULTI_SZ);
    // Type 0 stands for a missing value as well as for a missing key.
    EXPECT_EQ(reg.GetRegType(ruta, "falta"), 0);
    EXPECT_EQ(reg.GetRegType("HKCU\\Nada", "x"), 0);
}

TEST_F(QueryRegTest, ExistKeyAndClassLookups) {
    cQueryReg reg(almacen);
    // Sets up the chain that the lookups follow: the class name leads to its CLSID, and the key of
    // that CLSID leads to the type library.
    ASSERT_EQ(reg.SetReg("HKLM\\Software\\Classes\\Comp.Pdf\\CLSID", "", "{AAA}"), 0);
    ASSERT_EQ(reg.SetReg("HKLM\\Software\\Classes\\CLSID\\{AAA}\\TypeLib", "", "{TLB}"), 0);
    EXPECT_TRUE(reg.ExistKey("Software\\Classes\\Comp.Pdf"));  // under HKEY_LOCAL_MACHINE by default
    EXPECT_FALSE(reg.ExistKey("Software\\Classes\\Otra"));
    EXPECT_EQ(reg.ClassCLSID("Comp.Pdf"), "{AAA}");
    // The lower-case name finds Comp.Pdf, so key names match without regard to case, unlike the
    // root prefixes.
    EXPECT_EQ(reg.ClassTypeLib("comp.pdf"), "{TLB}");
    EXPECT_EQ(reg.ClassCLSID("Otra"), "");
    EXPECT_EQ(reg.ClassTypeLib("Otra"), "");
    // The merged view shows the machine's classes.
    EXPECT_EQ(reg.QueryRegBase("Comp.Pdf\\CLSID"), "{AAA}");
    // An hKey that is no known root falls back to HKEY_CLASSES_ROOT, as in SplitRootKey.
    EXPECT_EQ(reg.QueryRegBase("Comp.Pdf\\CLSID", 777), "{AAA}");
    // The key exists but has no default value, and that gives an empty string too.
    EXPECT_EQ(reg.QueryRegBase("Comp.Pdf"), "");
    EXPECT_EQ(reg.QueryRegBase("Software\\Classes\\Comp.Pdf\\CLSID", HKEY_LOCAL_MACHINE), "{AAA}");
    EXPECT_FALSE(reg.UserName().empty());
}

// --- writes -------------------------------------------------------------------------

TEST_F(QueryRegTest, SetRegWritesThePlatformsBytes) {
    using namespace std::string_literals;
    cQueryReg reg(almacen);
    const std::string k = "HKEY_CURRENT_USER\\Software\\Escribe";
    struct Caso {
        const char* nombre;
        ValorReg valor;
        long tipo;
        DWORD tipoGuardado;
        Bytes datos;
    };
    // String types gain a final NUL, and an empty value becomes that NUL alone. DWORDs are stored
    // low byte first: 196610 is 0x00030002, hence 02 00 03 00. Halves round to the even number,
    // 2.5 to 2 and 3.5 to 4, and true is -1. Binary data starts at index 0 and loses its last
    // byte: {1, 2, 3} stores {1, 2}, a single element stores nothing, and with lower bound -1 the
    // 9 lies before index 0 and is skipped.
    const Caso casos[] = {
        {"tres", "abc", 1, REG_SZ, B("abc\0"s)},
        {"vacio", ValorReg(), 1, REG_SZ, B("\0"s)},
        {"texto vacio", "", 2, REG_EXPAND_SZ, B("\0"s)},
        {"numero", 3738, 1, REG_SZ, B("3738\0"s)},
        {"acento", "Mis imágenes", 1, REG_SZ, B("Mis im\xE1genes\0"s)},
        {"dword", "196610", 4, REG_DWORD, {0x02, 0x00, 0x03, 0x00}},
        {"dword neg", -1, 4, REG_DWORD, {255, 255, 255, 255}},
        {"dword hex", "&H1A", 4, REG_DWORD, {26, 0, 0, 0}},
        {"dword real", "2.5", 4, REG_DWORD, {2, 0, 0, 0}},
        {"dword cierto", true, 4, REG_DWORD, {255, 255, 255, 255}},
        {"dword doble", 3.5, 4, REG_DWORD, {4, 0, 0, 0}},
        {"bin", Bytes{1, 2, 3}, 3, REG_BINARY, {1, 2}},
        {"bin nul", "\0\0"s, 3, REG_BINARY, {0, 0, 0}},
        {"bin base -1", ArregloBytes{-1, {9, 1, 2, 3}}, 3, REG_BINARY, {1, 2}},
        {"bin un elemento", Bytes{7}, 3, REG_BINARY, {}},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(reg.SetReg(k, c.nombre, c.valor, HKEY_CURRENT_USER, c.tipo, true), 0) << c.nombre;
        // Read raw, because GetReg would hide the final NUL and pad the binary data.
        auto crudo = Leer(HKEY_CURRENT_USER, "Software\\Escribe", c.nombre);
        EXPECT_EQ(crudo.tipo, c.tipoGuardado) << c.nombre;
        EXPECT_EQ(crudo.datos, c.datos) << c.nombre;
    }
    // What GetReg gives back, SetReg writes unchanged.
    ValorReg leido = reg.GetReg(k, "bin nul");
    // GetReg returned the three stored zeros plus its own extra one; SetReg drops the last byte,
    // so three are stored again. The two adjustments cancel out, and changing one alone would make
    // a copied value grow or shrink.
    ASSERT_EQ(reg.SetReg(k, "copia", leido, HKEY_CURRENT_USER, 3), 0);
    EXPECT_EQ(Leer(HKEY_CURRENT_USER, "Software\\Escribe", "copia").datos, (Bytes{0, 0, 0}));

    // A type outside 1 to 4 creates the key and writes nothing.
    EXPECT_EQ(reg.SetReg("HKCU\\Software\\Cinco", "x", "1", HKEY_CURRENT_USER, 5), 0);
    EXPECT_TRUE(Existe(HKEY_CURRENT_USER, "Software\\Cinco"));
    EXPECT_EQ(Leer(HKEY_CURRENT_USER, "Software\\Cinco", "x").r, ERROR_FILE_NOT_FOUND);
    // Without bCreateKey a missing key is an error and nothing is made.
    EXPECT_EQ(reg.SetReg("HKCU\\Software\\NoCrear", "x", "1", HKEY_CURRENT_USER, 1, false), ERROR_FILE_NOT_FOUND);
    EXPECT_FALSE(Existe(HKEY_CURRENT_USER, "Software\\NoCrear"));
}

TEST_F(QueryRegTest, ConversionFailuresAreRaisedAndCloseTheKey) {
    cQueryReg reg(almacen);
    struct Caso {
        const char* nombre;
        ValorReg valor;
        long tipo;
        long numero;
    };
    // "4294967296" is 2^32 and does not fit in 32 bits. A number or an empty value is no byte
    // source at all, hence the type mismatch, whereas an empty string converts but has no index 0,
    // the same failure as an array whose lower bound is 1.
    const Caso casos[] = {
        {"no numero", "abc", 4, err::TiposNoCoinciden},
        {"muy grande", "4294967296", 4, err::Desbordamiento},
        {"nulo", Variant::Nulo(), 1, err::UsoNoValidoDeNull},
        {"numero como bytes", 5, 3, err::TiposNoCoinciden},
        {"vacio como bytes", ValorReg(), 3, err::TiposNoCoinciden},
        {"sin indice 0", ArregloBytes{1, {1, 2, 3}}, 3, err::SubindiceFueraDeRango},
        {"texto vacio como bytes", "", 3, err::SubindiceFueraDeRango},
    };
    for (const auto& c : casos) {
        try {
            reg.SetReg("HKCU\\Software\\Falla", c.nombre, c.valor, HKEY_CURRENT_USER, c.tipo);
            // Reached only when SetReg returns normally; without it a conversion that silently
            // succeeded would not be reported here.
            ADD_FAILURE() << c.nombre << ": no failure raised";
        } catch (const ErrorDeEjecucion& e) {
            EXPECT_EQ(e.Numero(), c.numero) << c.nombre;
        }
        // Checked per case, not just in TearDown, so that the message names the case that kept its
        // handle.
        EXPECT_EQ(almacen.ClavesAbiertas(), 0u) << c.nombre;
        EXPECT_EQ(Leer(HKEY_CURRENT_USER, "Software\\Falla", c.nombre).r, ERROR_FILE_NOT_FOUND) << c.nombre;
    }
}

TEST_F(QueryRegTest, CreateKeyMakesTheMissingLevels) {
    cQueryReg reg(almacen);
    EXPECT_EQ(reg.CreateKey("HKEY_CURRENT_USER\\Software\\Policies\\Microsoft\\Office\\14.0\\Excel"), 0);
    EXPECT_TRUE(Existe(HKEY_CURRENT_USER, "Software\\Policies\\Microsoft\\Office\\14.0"));
    // The trailing backslash names the same key, and creating a key that already exists is a
    // success.
    EXPECT_EQ(reg.CreateKey("HKEY_CURRENT_USER\\Software\\Policies\\Microsoft\\Office\\14.0\\Excel\\"), 0);
    // Without a root part: under HKEY_CLASSES_ROOT, which stores on the machine's side.
    EXPECT_EQ(reg.CreateKey(".nueva"), 0);
    EXPECT_TRUE(Existe(HKEY_LOCAL_MACHINE, "Software\\Classes\\.nueva"));
}

TEST_F(QueryRegTest, DeleteKeyAndDeleteValue) {
    cQueryReg reg(almacen);
    const std::string raiz = "HKEY_CURRENT_USER\\Software\\Policies\\Microsoft\\Office";
    // Gives Office several branches of different depth, plus a sibling outside it, to show how far
    // the recursive delete reaches.
    for (const char* k : {"\\14.0\\Excel\\Security", "\\14.0\\Word", "\\Common\\UserInfo"})
        ASSERT_EQ(reg.SetReg(raiz + k, "v", "1"), 0);
    ASSERT_EQ(reg.SetReg("HKCU\\Software\\Policies\\Otra", "v", "1"), 0);

    // With a value name DeleteKey removes just that value and leaves the key; with an empty name,
    // as further down, it removes the key and everything below it.
    EXPECT_EQ(reg.DeleteKey(raiz + "\\Common\\UserInfo", "v"), 0);
    EXPECT_TRUE(Existe(HKEY_CURRENT_USER, "Software\\Policies\\Microsoft\\Office\\Common\\UserInfo"));
    EXPECT_EQ(reg.DeleteKey(raiz + "\\Common\\UserInfo", "v"), ERROR_FILE_NOT_FOUND);

    // An empty name returns success here and leaves the named value v alone.
    EXPECT_EQ(reg.DeleteValue(raiz + "\\14.0\\Word", ""), 0);
    EXPECT_EQ(reg.GetReg(raiz + "\\14.0\\Word", "v").ATexto(), "1");
    EXPECT_EQ(reg.DeleteValue("Software\\Policies\\Otra", "v", HKEY_LOCAL_MACHINE), 0);  // HKCU whatever hKey says
    EXPECT_EQ(reg.DeleteValue("Software\\Policies\\Otra", "v"), ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(reg.DeleteValue("Software\\Policies\\Falta", "v"), ERROR_FILE_NOT_FOUND);

    // Takes the 14.0 and Common branches with it, while the parent Microsoft and the sibling Otra
    // must stay.
    EXPECT_EQ(reg.DeleteKey(raiz, ""), 0);
    EXPECT_FALSE(Existe(HKEY_CURRENT_USER, "Software\\Policies\\Microsoft\\Office"));
    EXPECT_TRUE(Existe(HKEY_CURRENT_USER, "Software\\Policies\\Microsoft"));
    EXPECT_TRUE(Existe(HKEY_CURRENT_USER, "Software\\Policies\\Otra"));
    EXPECT_EQ(reg.DeleteKey(raiz, ""), ERROR_FILE_NOT_FOUND);
}

// --- enumeration ---------------------------------------------------------------------

TEST_F(QueryRegTest, EnumKeysAndEnumValues) {
    cQueryReg reg(almacen);
    const std::string k = "HKCU\\Software\\Enum";
    ASSERT_EQ(reg.CreateKey(k + "\\b"), 0);
    ASSERT_EQ(reg.CreateKey(k + "\\a"), 0);
    ASSERT_EQ(reg.SetReg(k, "", "d"), 0);
    ASSERT_EQ(reg.SetReg(k, "v", 5, HKEY_CURRENT_USER, 4), 0);

    Lista l{"basura"};
    EXPECT_TRUE(reg.EnumKeys(l, k));
    // The earlier content is replaced, and the keys come in name order although b was created
    // first.
    EXPECT_EQ(l, (Lista{"", "a", "b"}));
    EXPECT_FALSE(reg.EnumKeys(l, "HKCU\\Software\\Falta"));
    EXPECT_EQ(l, Lista{""});

    EXPECT_TRUE(reg.EnumValues(l, k));
    // The default value appears twice: once as the fixed first pair and once under its own empty
    // name.
    EXPECT_EQ(l, (Lista{"", "(Default)", "d", "", "d", "v", "5"}));

    ASSERT_EQ(reg.SetReg(k + "\\t", "", "d"), 0);
    using namespace std::string_literals;
    Poner(HKEY_CURRENT_USER, "Software\\Enum\\t", "sz", REG_SZ, B("uno\0"s));
    Poner(HKEY_CURRENT_USER, "Software\\Enum\\t", "exp", REG_EXPAND_SZ, B("%A%\0"s));
    Poner(HKEY_CURRENT_USER, "Software\\Enum\\t", "multi", REG_MULTI_SZ, B("a\0b\0\0"s));
    Poner(HKEY_CURRENT_USER, "Software\\Enum\\t", "n", REG_DWORD, {255, 255, 255, 255});
    Poner(HKEY_CURRENT_USER, "Software\\Enum\\t", "b", REG_BINARY, {10, 255});
    const Lista cabeza{"", "(Default)", "d"};
    // Puts the head that EnumValuesByType gives for whatever type is asked in front of the pairs
    // expected for the chosen type.
    auto con = [&](Lista resto) {
        Lista r = cabeza;
        r.insert(r.end(), resto.begin(), resto.end());
        return r;
    };
    EXPECT_TRUE(reg.EnumValuesByType(l, k + "\\t", 4));
    EXPECT_EQ(l, con({"n", "-1"}));
    EXPECT_TRUE(reg.EnumValuesByType(l, k + "\\t"));
    // With no type given, the string types are listed in the order they were stored. The
    // multi-string ends in a blank, unlike GetReg's "a b": trimming all five bytes "a\0b\0\0"
    // leaves one more separator than trimming four.
    EXPECT_EQ(l, con({"", "d", "sz", "uno", "exp", "%A%", "multi", "a b "}));
    EXPECT_TRUE(reg.EnumValuesByType(l, k + "\\t", 3));
    EXPECT_EQ(l, con({"b", "0A FF "}));
    // The default pair is filled even when the key does not open.
    EXPECT_FALSE(reg.EnumValues(l, "HKCU\\Software\\Falta"));
    EXPECT_EQ(l, (Lista{"", "(Default)", ""}));
}

TEST_F(QueryRegTest, ThinWrappers) {
    cQueryReg reg(almacen);
    ASSERT_EQ(reg.SetReg("HKCU\\Software\\W\\Sub", "nombre", "dato"), 0);
    HKEY h = 0;
    ASSERT_EQ(reg.OpenKeyEx(HKEY_CURRENT_USER, "Software\\W", 99, KEY_ALL_ACCESS, h), 0);
    // Neither the type nor the length argument takes effect: REG_DWORD and 1 are passed, yet all
    // three characters are stored as REG_SZ, with no final NUL.
    EXPECT_EQ(reg.RegSetValue2(h, "sin nul", REG_DWORD, "xyz", 1), 0);
    EXPECT_EQ(Leer(HKEY_CURRENT_USER, "Software\\W", "sin nul").datos, B("xyz"));
    EXPECT_EQ(Leer(HKEY_CURRENT_USER, "Software\\W", "sin nul").tipo, REG_SZ);
    long largo = 0;
    EXPECT_EQ(reg.QueryInfoKey(h, largo), 0);
    // The longest value name in the key, "sin nul", counted without a terminator.
    EXPECT_EQ(largo, 7);
    std::string nombre(10, ' ');
    // Goes in as the room in the buffer and comes back as the length of the name, so the text has
    // to be cut to it afterwards.
    long cch = 10;
    EXPECT_EQ(reg.EnumKeyEx(h, 0, nombre, cch), 0);
    EXPECT_EQ(nombre.substr(0, static_cast<std::size_t>(cch)), "Sub");
    EXPECT_EQ(reg.EnumKeyEx(h, 1, nombre, cch), ERROR_NO_MORE_ITEMS);
    // A key that still has a subkey is refused; the last line of this test deletes the empty Sub
    // without trouble.
    EXPECT_EQ(reg.DeleteKeyWin95(HKEY_CURRENT_USER, "Software\\W"), ERROR_ACCESS_DENIED);
    EXPECT_EQ(reg.CloseKey(h), 0);

    ASSERT_EQ(reg.OpenKeyQuery(HKEY_CURRENT_USER, "Software\\W\\Sub", 0, KEY_WRITE, h), 0);
    EXPECT_EQ(reg.RegSetValue2(h, "x", 1, "y", 1), ERROR_ACCESS_DENIED);  // opened for queries only
    std::string vn(20, '\0'), datos(20, '\0');
    long cbn = 20, cbd = 20, tipo = 0;
    EXPECT_EQ(reg.EnumValueString(h, 0, vn, cbn, 0, tipo, datos, cbd), 0);
    EXPECT_EQ(vn.substr(0, static_cast<std::size_t>(cbn)), "nombre");
    EXPECT_EQ(tipo, REG_SZ);
    // The data length counts the final NUL, 4 + 1 for "dato", while the name length above does
    // not.
    EXPECT_EQ(cbd, 5);
    EXPECT_EQ(cQueryReg::TrimNulls(datos, false), "dato");
    Bytes crudo(2);
    long cbc = 2;
    // Two bytes cannot hold the data, so the call reports ERROR_MORE_DATA and sets cbc to the 5
    // bytes needed.
    EXPECT_EQ(reg.EnumValue(h, 0, vn, cbn, 0, tipo, crudo, cbc), ERROR_MORE_DATA);
    EXPECT_EQ(cbc, 5);
    EXPECT_EQ(reg.CloseKey(h), 0);
    EXPECT_EQ(reg.DeleteKeyWin95(HKEY_CURRENT_USER, "Software\\W\\Sub"), 0);
}

// --- associations and components ---------------------------------------------------------

TEST_F(QueryRegTest, AsociarExtRegistersTheExtension) {
    cQueryReg reg(almacen);
    // The extension may come without its dot and the program without ".exe"; both are added, as is
    // the quoted "%1" that stands for the file. The extension's key holds only the identifier, and
    // the verbs hang below the identifier's own key.
    reg.AsociarExt("txt", "notepad");
    EXPECT_EQ(reg.QueryRegBase(".txt"), "progID.txt");
    EXPECT_EQ(reg.QueryRegBase("progID.txt"), "Descripción de progID.txt");
    const std::string shell = "HKLM\\Software\\Classes\\progID.txt\\shell";
    EXPECT_EQ(reg.GetRegString(shell + "\\open\\command", ""), "notepad.exe \"%1\"");
    EXPECT_EQ(reg.GetRegString(shell, ""), "open");
    EXPECT_EQ(reg.QueryRegBase("progID.txt\\shell\\open\\command"), "notepad.exe \"%1\"");

    // Another verb with its caption; the identifier already there is kept.
    reg.AsociarExt(" .txt ", "C:\\Prog\\ed.exe", "&Editar", false, "otro");
    // The blanks around ".txt" are trimmed and no second dot is added.
    EXPECT_EQ(reg.QueryRegBase(".txt"), "progID.txt");
    // The verb's key is the caption without its &, while the caption itself is kept as the key's
    // default value.
    EXPECT_EQ(reg.GetRegString(shell + "\\Editar", ""), "&Editar");
    EXPECT_EQ(reg.GetRegString(shell + "\\Editar\\command", ""), "C:\\Prog\\ed.exe \"%1\"");
    EXPECT_EQ(reg.GetRegString(shell, ""), "open");

    reg.AsociarIcono("txt", "notepad", 2);
    EXPECT_EQ(reg.GetRegString("HKLM\\Software\\Classes\\progID.txt\\DefaultIcon", ""), "notepad.exe,2");
    // Without a program the icon key is removed instead of written.
    reg.AsociarIcono("txt");
    EXPECT_FALSE(reg.ExistKey("Software\\Classes\\progID.txt\\DefaultIcon"));
    // An extension that has no association is left alone; no key is made for it.
    reg.AsociarIcono("sinregistro", "x", 1);
    EXPECT_FALSE(reg.ExistKey("Software\\Classes\\.sinregistro"));

    reg.DesasociarExt("txt");
    EXPECT_EQ(reg.QueryRegBase(".txt"), "");
    EXPECT_FALSE(reg.ExistKey("Software\\Classes\\progID.txt"));
    EXPECT_FALSE(reg.ExistKey("Software\\Classes\\.txt"));
}

TEST_F(QueryRegTest, UnRegisterRemovesTheClassItsIdAndTypeLibrary) {
    cQueryReg reg(almacen);
    const std::string c = "HKLM\\Software\\Classes\\";
    // Builds a class linked to an id and the id to a type library, plus a class Otra whose id
    // {BBB} has no key of its own. UnRegister has to follow these links, which are stored in the
    // keys it deletes.
    ASSERT_EQ(reg.SetReg(c + "Comp.Pdf\\CLSID", "", "{AAA}"), 0);
    ASSERT_EQ(reg.SetReg(c + "CLSID\\{AAA}\\TypeLib", "", "{TLB}"), 0);
    ASSERT_EQ(reg.SetReg(c + "CLSID\\{AAA}\\InprocServer32", "", "comp.dll"), 0);
    ASSERT_EQ(reg.SetReg(c + "TypeLib\\{TLB}\\1.0", "", "Comp"), 0);
    ASSERT_EQ(reg.SetReg(c + "Otra\\CLSID", "", "{BBB}"), 0);

    EXPECT_EQ(reg.UnRegister("Desconocida"), ERROR_FILE_NOT_FOUND);
    EXPECT_TRUE(reg.ExistKey(c + "Comp.Pdf"));
    EXPECT_TRUE(reg.ExistKey(c + "Otra"));

    EXPECT_EQ(reg.UnRegister("Comp.Pdf"), 0);
    EXPECT_FALSE(reg.ExistKey(c + "Comp.Pdf"));
    // The whole id key goes, including InprocServer32, not just its TypeLib link.
    EXPECT_FALSE(reg.ExistKey(c + "CLSID\\{AAA}"));
    EXPECT_FALSE(reg.ExistKey(c + "TypeLib\\{TLB}"));
    EXPECT_TRUE(reg.ExistKey(c + "Otra"));
    // A class without a type library: its own key goes, then the result says what was missing.
    EXPECT_EQ(reg.UnRegister("Otra"), ERROR_FILE_NOT_FOUND);
    EXPECT_FALSE(reg.ExistKey(c + "Otra"));
}

TEST_F(QueryRegTest, RegSaveKeyWritesTheFile) {
    cQueryReg reg(almacen);
    // Neither this path nor the one given to RegSaveKey names a root, so the two calls must agree
    // on their default root.
    ASSERT_EQ(reg.SetReg("Software\\Guardar\\Sub", "v", "1"), 0);
    const auto archivo = (tmp.Ruta() / "copia.dat").string();
    EXPECT_EQ(reg.RegSaveKey("Software\\Guardar", archivo), 0);
    // Checks only the signature at the start of the file, not the saved keys.
    EXPECT_EQ(Lee(archivo).substr(0, 8), "TVXREG01");
    EXPECT_EQ(reg.RegSaveKey("Software\\Falta", archivo), ERROR_FILE_NOT_FOUND);
}

// --- shell folders -----------------------------------------------------------------------

TEST_F(QueryRegTest, ShellFoldersAreTheUsersDesktopFolders) {
    const auto home = (tmp.Ruta() / "casa").string();
    // The three entries cover a path under $HOME, an absolute one and a relative one. $HOME must
    // become op.home, not the home of whoever runs the test.
    Escribe(tmp.Ruta() / "conf" / "user-dirs.dirs",
             "# comentario\nXDG_DOCUMENTS_DIR=\"$HOME/Documentos\"\nXDG_PICTURES_DIR=\"/datos/Imágenes\"\n"
             "XDG_MUSIC_DIR=\"relativo\"\n");
    // Both folders point into the temporary one, so the expected paths do not depend on the
    // machine's real settings.
    OpcionesQueryReg op;
    op.home = home;
    op.configuracion = (tmp.Ruta() / "conf").string();
    cQueryReg reg(almacen, op);
    ASSERT_EQ(reg.SetReg("HKLM\\Software\\Microsoft\\Windows\\CurrentVersion", "ProgramFilesDir", "C:\\Program Files"), 0);
    ASSERT_EQ(reg.SetReg("HKLM\\Software\\Microsoft\\Windows\\CurrentVersion", "Version", "6.1"), 0);

    EXPECT_EQ(reg.GetFolder("Personal"), home + "/Documentos");
    EXPECT_EQ(reg.GetFolder("my pictures"), "/datos/Imágenes");
    EXPECT_EQ(reg.GetFolder("My Music"), home + "/Music");  // a relative entry is not taken
    EXPECT_EQ(reg.GetFolder("Desktop"), home + "/Desktop");
    // Values under CurrentVersion count as folders only if they look like a drive path, which is
    // why "6.1" below gives an empty string.
    EXPECT_EQ(reg.GetFolder("ProgramFilesDir"), "C:\\Program Files");
    EXPECT_EQ(reg.GetFolder("Version"), "");  // not a drive path
    EXPECT_EQ(reg.GetFolder("WindowsDir"), "C:\\Windows");
    EXPECT_EQ(reg.GetFolder("SystemDir"), "C:\\Windows\\System32");
    // A number selects by position, counted from 1, and a position past the end gives an empty
    // string instead of an error.
    EXPECT_EQ(reg.GetFolder(Variant(1)), "");  // the "(Default)" pair comes first
    EXPECT_EQ(reg.GetFolder(Variant(2)), home + "/Desktop");
    EXPECT_EQ(reg.GetFolder(Variant(999)), "");

    // With true the items are the names themselves, not the paths. Order matters to callers that
    // use positions: "(Default)" is first and SystemDir last.
    const Coleccion& nombres = reg.ShellFolders(true);
    EXPECT_EQ(nombres.Item(Variant("Personal")), "Personal");
    EXPECT_EQ(nombres.Elementos().front().first, "(Default)");
    EXPECT_EQ(nombres.Elementos().back().first, "SystemDir");
    // The default profile's key has no folders: only the system's.
    const Coleccion& sinUsuario = reg.ShellFolders(false, false);
    EXPECT_FALSE(sinUsuario.Contiene("Personal"));
    EXPECT_TRUE(sinUsuario.Contiene("WindowsDir"));
    // Derived folders are no change to save.
    EXPECT_EQ(reg.GetRegString("HKEY_USERS\\" + reg.UserName() +
                                   "\\Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders",
                               "Personal"),
              home + "/Documentos");
}

TEST_F(QueryRegTest, ADuplicateFolderNameIsRaised) {
    cQueryReg reg(almacen);
    // Plants a registry value with the name of an entry that ShellFolders adds itself, so the
    // second insertion meets a name already taken.
    ASSERT_EQ(reg.SetReg("HKLM\\Software\\Microsoft\\Windows\\CurrentVersion", "WindowsDir", "C:\\Otro"), 0);
    try {
        reg.ShellFolders();
        ADD_FAILURE() << "no failure raised";
    } catch (const ErrorDeEjecucion& e) {
        EXPECT_EQ(e.Numero(), 457);
    }
    // What was gathered before the failure stays.
    EXPECT_EQ(reg.GetFolder("WindowsDir"), "C:\\Otro");
    // On a fresh instance GetFolder runs the failing gathering and swallows the failure.
    cQueryReg nuevo(almacen);
    // SystemDir is added after WindowsDir, so the gathering stops before reaching it and the name
    // is not found.
    EXPECT_EQ(nuevo.GetFolder("SystemDir"), "");
}

// --- lifetime and the hive files ----------------------------------------------------------

TEST_F(QueryRegTest, ReleasingTheInstanceSavesOnceAndAnotherStoreReadsIt) {
    {
        cQueryReg reg(almacen);
        // Many changes, all in one hive, must end in a single write. Odd j are stored as DWORD and
        // even j as text, which the two reads at the end rely on: v9 is a number, v0 the string
        // "0".
        for (int i = 0; i < 63; ++i) {
            const std::string k = "HKEY_CURRENT_USER\\Software\\Policies\\Microsoft\\Office\\14.0\\K" + std::to_string(i);
            reg.CreateKey(k);
            for (int j = 0; j < 10; ++j) reg.SetReg(k, "v" + std::to_string(j), j, HKEY_CURRENT_USER, j % 2 ? 4 : 1);
        }
        reg.DeleteValue("HKEY_CURRENT_USER\\Software\\Microsoft\\Office\\14.0\\Clip Organizer", "Clause 1");
        EXPECT_EQ(almacen.EscriturasDeHive(), 0u);
    }
    // The closing brace above destroyed reg, and that triggered the save; until then the count was
    // 0.
    EXPECT_EQ(almacen.EscriturasDeHive(), 1u);

    // A second store on the same folder shares no memory with the first, so what it finds must
    // come from the file.
    Registro otro(tmp.Ruta() / "registry", [](std::string_view) {});
    cQueryReg lector(otro);
    EXPECT_EQ(lector.GetReg("HKCU\\Software\\Policies\\Microsoft\\Office\\14.0\\K62", "v9").Escalar().Entero(), 9);
    EXPECT_EQ(lector.GetReg("HKCU\\Software\\Policies\\Microsoft\\Office\\14.0\\K0", "v0").ATexto(), "0");
}

TEST_F(QueryRegTest, AnUnreadableHiveGivesBadDbAndStaysAsItWas) {
    const auto archivo = tmp.Ruta() / "registry" / "HKEY_CURRENT_USER.reg";
    const std::string malo = "Windows Registry Editor Version 5.00\r\n\r\n[HKEY_CURRENT_USER\\A]\r\n\"x\"=dword:zz\r\n";
    // The store already exists at this point, so the test relies on the hive being read at first
    // use, not at construction.
    Escribe(archivo, malo);
    {
        cQueryReg reg(almacen);
        // Each write to the unreadable hive returns ERROR_BADDB, while a read just gives the empty
        // value. Another root has its own hive and still works.
        EXPECT_EQ(reg.CreateKey("HKEY_CURRENT_USER\\Software\\Policies"), ERROR_BADDB);
        EXPECT_EQ(reg.SetReg("HKEY_CURRENT_USER\\Software\\Policies", "v", "1"), ERROR_BADDB);
        EXPECT_EQ(reg.DeleteKey("HKEY_CURRENT_USER\\Software\\Policies"), ERROR_BADDB);
        EXPECT_EQ(reg.DeleteValue("HKEY_CURRENT_USER\\A", "x"), ERROR_BADDB);
        EXPECT_TRUE(reg.GetReg("HKEY_CURRENT_USER\\A", "x").EsVacio());
        EXPECT_EQ(reg.SetReg("HKLM\\Software\\Bien", "v", "1"), 0);
    }
    // Compared after reg is gone, since its release is when a save would have replaced the file.
    EXPECT_EQ(Lee(archivo), malo);
    ASSERT_EQ(log.size(), 1u);
    EXPECT_NE(log[0].find("HKEY_CURRENT_USER.reg"), std::string::npos);
    EXPECT_NE(log[0].find("línea 4"), std::string::npos);
}

}  // namespace
}  // namespace tervoxa
