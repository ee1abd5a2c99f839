#include "lockdown/politicas.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/ansi.hpp"
#include "support/archivos.hpp"

namespace tervoxa::bloqueo {
namespace {

using namespace registro;
using Bytes = std::vector<std::uint8_t>;

const std::string kPol = "Software\\Policies\\Microsoft\\Office\\14.0";
const std::string kCache = "Software\\Microsoft\\Windows\\CurrentVersion\\Internet Settings\\Cache";
const std::string kShell = "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\User Shell Folders";

struct Aviso {
    long numero;
    std::string objeto, procedimiento;
    int estilo, tipo;
    bool mostrar;
};

class PoliticasTest : public ::testing::Test {
protected:
    soporte::CarpetaTemporal tmp;
    Registro almacen{tmp.Ruta() / "registry", [](std::string_view) {}};
    std::string gsProcedimiento;
    std::vector<Aviso> avisos;
    Entorno e{almacen, gsProcedimiento,
              [this](long n, std::string_view, std::string_view o, std::string_view p, std::int16_t s, std::int16_t t,
                     bool m) { avisos.push_back({n, std::string(o), std::string(p), s, t, m}); },
              nullptr, nullptr};

    struct Crudo {
        LONG r = 0;
        DWORD tipo = 0;
        Bytes datos;
    };
    Crudo Leer(std::string_view clave, std::string_view nombre) {
        Crudo c;
        HKEY h = 0;
        if ((c.r = almacen.RegOpenKeyEx(HKEY_CURRENT_USER, AAnsi(clave), 0, KEY_READ, &h))) return c;
        DWORD cb = 0;
        c.r = almacen.RegQueryValueEx(h, AAnsi(nombre), nullptr, &c.tipo, nullptr, &cb);
        c.datos.resize(cb);
        if (!c.r) c.r = almacen.RegQueryValueEx(h, AAnsi(nombre), nullptr, &c.tipo, c.datos.data(), &cb);
        almacen.RegCloseKey(h);
        return c;
    }
    // Number of values of a key; -1 when the key does not exist.
    long Valores(std::string_view clave) {
        HKEY h = 0;
        if (almacen.RegOpenKeyEx(HKEY_CURRENT_USER, AAnsi(clave), 0, KEY_READ, &h)) return -1;
        DWORD n = 0;
        almacen.RegQueryInfoKey(h, nullptr, nullptr, &n, nullptr, nullptr);
        almacen.RegCloseKey(h);
        return static_cast<long>(n);
    }
    void Poner(std::string_view clave, std::string_view nombre, DWORD tipo, const Bytes& datos) {
        HKEY h = 0;
        ASSERT_EQ(almacen.RegCreateKey(HKEY_CURRENT_USER, clave, &h), 0);
        ASSERT_EQ(almacen.RegSetValueEx(h, nombre, 0, tipo, datos.data(), static_cast<DWORD>(datos.size())), 0);
        almacen.RegCloseKey(h);
    }
    static Bytes Texto(std::string_view s) {
        std::string a = AAnsi(s);
        Bytes b(a.begin(), a.end());
        b.push_back(0);
        return b;
    }
    static Bytes Dword(std::uint32_t v) {
        return {static_cast<std::uint8_t>(v), static_cast<std::uint8_t>(v >> 8), static_cast<std::uint8_t>(v >> 16),
                static_cast<std::uint8_t>(v >> 24)};
    }
    std::string Hive() { return soporte::Lee(almacen.ArchivoDeRaiz(HKEY_CURRENT_USER)); }
};

TEST(HexADecimal, Casos) {
    const std::vector<std::pair<std::string, double>> casos = {
        {"", 0}, {"00", 0}, {"0A", 10}, {"ff", 255}, {"FF", 255}, {"1G", 0}, {"1 ", 0}, {" 1", 0},
        {"7", 7}, {"30002", 196610}, {"aB", 171}, {"G", 0}, {"-1", 0},
    };
    for (const auto& [texto, valor] : casos) EXPECT_EQ(HexADecimal(texto), valor) << '"' << texto << '"';
}

TEST_F(PoliticasTest, EscribeLaTablaYSeLeeComoSeEscribio) {
    const auto escriturasAntes = almacen.EscriturasDeHive();
    MSOPolicies(e);
    EXPECT_TRUE(avisos.empty());
    EXPECT_EQ(gsProcedimiento, "MSOPolicies");
    // 653 registry calls, one hive file written.
    EXPECT_EQ(almacen.EscriturasDeHive() - escriturasAntes, 1u);
    EXPECT_FALSE(almacen.HayCambiosPendientes());

    EXPECT_EQ(Valores(kPol + "\\Excel\\DisabledCmdBarItemsList"), 70);
    EXPECT_EQ(Leer(kPol + "\\Excel\\DisabledCmdBarItemsList", "TCID70").r, ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(Leer(kPol + "\\Excel\\DisabledCmdBarItemsList", "TCID71").datos, Texto("984"));
    EXPECT_EQ(Valores(kPol + "\\Outlook\\DisabledCmdBarItemsList"), 93);
    EXPECT_EQ(Valores("Software\\Policies\\Microsoft\\Office\\Common\\UserInfo"), 4);
    EXPECT_EQ(Valores(kPol + "\\Word\\Security"), 1);
    EXPECT_EQ(Valores(kPol + "\\Access\\CustomizableAlerts"), 0);

    auto editor = Leer(kPol + "\\Outlook\\Options\\Mail", "EditorPreference");
    EXPECT_EQ(editor.tipo, REG_DWORD);
    EXPECT_EQ(editor.datos, Dword(196610));
    auto forms = Leer(kPol + "\\Outlook", "NoForms3Design");
    EXPECT_EQ(forms.tipo, REG_SZ);
    EXPECT_EQ(forms.datos, Texto("1"));
    auto size = Leer(kPol + "\\Access\\Settings", "Size of MRU File List");
    EXPECT_EQ(size.tipo, REG_DWORD);
    EXPECT_EQ(size.datos, Dword(0));

    for (auto [clave, nombre] : std::vector<std::pair<std::string, std::string>>{
             {kPol + "\\Excel\\Options", "DefaultPath"},
             {kPol + "\\PowerPoint\\RecentFolderList", "Default"},
             {kPol + "\\Word\\Options", "DOC-PATH"},
             {kPol + "\\Word\\Options", "PICTURE-PATH"}}) {
        auto b = Leer(clave, nombre);
        EXPECT_EQ(b.r, 0) << nombre;
        EXPECT_EQ(b.tipo, REG_BINARY) << nombre;
        EXPECT_EQ(b.datos, Bytes{0}) << nombre;
    }
}

TEST_F(PoliticasTest, DosVecesDejaLoMismoQueUna) {
    MSOPolicies(e);
    const std::string una = Hive();
    ASSERT_FALSE(una.empty());
    MSOPolicies(e);
    EXPECT_EQ(Hive(), una);
    EXPECT_TRUE(avisos.empty());
}

TEST_F(PoliticasTest, BorraClause1YConservaLoDemas) {
    const std::string busqueda = "Software\\Microsoft\\Office\\14.0\\Clip Organizer\\Search\\Last Query";
    Poner(busqueda, "Clause 1", REG_SZ, Texto("gatos"));
    Poner(busqueda, "Clause 2", REG_SZ, Texto("perros"));
    MSOPolicies(e);
    EXPECT_EQ(Leer(busqueda, "Clause 1").r, ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(Leer(busqueda, "Clause 2").datos, Texto("perros"));
    EXPECT_TRUE(avisos.empty());
}

TEST_F(PoliticasTest, SinLaClaveDeBusquedaNoHayAvisoYSigue) {
    MSOPolicies(e);
    EXPECT_TRUE(avisos.empty());
    EXPECT_EQ(Valores("Software\\Microsoft\\Office\\14.0\\Clip Organizer\\Search\\Last Query"), -1);
    EXPECT_EQ(Valores(kPol + "\\Word\\Security"), 1);  // the last row was still written
}

// A row the registry class cannot convert stops the walk there: one report,
// the earlier rows written, none of the later ones.
TEST_F(PoliticasTest, UnaFilaQueFallaDetieneElRecorrido) {
    std::vector<FilaPolitica> filas(TablaPoliticas.begin(), TablaPoliticas.end());
    std::size_t k = 0;
    while (!(filas[k].operacion == OperacionPolitica::FijaValor && std::string(filas[k].nombre) == "AsstSounds")) ++k;
    filas[k].dato = "no es un número";
    MSOPolicies(e, filas);
    ASSERT_EQ(avisos.size(), 1u);
    EXPECT_EQ(avisos[0].numero, 13);
    EXPECT_EQ(avisos[0].objeto, "Policies");
    EXPECT_EQ(avisos[0].procedimiento, "MSOPolicies");
    EXPECT_EQ(avisos[0].estilo, 64);
    EXPECT_EQ(avisos[0].tipo, 0);
    EXPECT_TRUE(avisos[0].mostrar);
    EXPECT_EQ(Leer(kPol + "\\Common\\Assistant", "AsstMoveWhenInTheWay").r, 0);
    EXPECT_EQ(Leer(kPol + "\\Common\\Assistant", "AsstSounds").r, ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(Leer(kPol + "\\Common\\Assistant", "AsstFeatureTips").r, ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(Valores(kPol + "\\Excel"), -1);
    EXPECT_NE(e.cReg, nullptr);  // kept; the next run releases it

    MSOPolicies(e);  // a full run afterwards writes everything
    EXPECT_EQ(avisos.size(), 1u);
    EXPECT_EQ(Valores(kPol + "\\Common\\Assistant"), 12);
    EXPECT_EQ(e.cReg, nullptr);
}

TEST_F(PoliticasTest, EliminaPoliticasQuitaTodoElArbolYNadaMas) {
    MSOPolicies(e);
    Poner("Software\\Policies\\Microsoft\\Office\\Ajena\\Sub", "Algo", REG_SZ, Texto("x"));
    Poner("Software\\Policies\\Microsoft\\Office", "Suelto", REG_DWORD, Dword(3));
    Poner("Software\\Policies\\Microsoft\\Otra", "Queda", REG_DWORD, Dword(1));
    EliminaPoliticas(e);
    EXPECT_TRUE(avisos.empty());
    EXPECT_EQ(gsProcedimiento, "EliminaPoliticas");
    EXPECT_EQ(Valores("Software\\Policies\\Microsoft\\Office"), -1);
    EXPECT_EQ(Valores("Software\\Policies\\Microsoft\\Otra"), 1);
    EXPECT_EQ(Leer(kCache + "\\Cookies", "CacheLimit").datos, Dword(8192));
    EXPECT_EQ(Leer(kCache, "Persistent").datos, Dword(0));
    EXPECT_EQ(e.goReg, nullptr);

    EliminaPoliticas(e);  // nothing left to delete: no report
    EXPECT_TRUE(avisos.empty());
}

TEST_F(PoliticasTest, CambiaLlavesYRegresaLlaves) {
    const std::string seguridad = "Software\\Microsoft\\Office\\14.0\\Excel\\Security";
    const std::string ajustes = "Software\\Microsoft\\Office\\14.0\\Excel\\Settings";
    const std::string comun = "Software\\Microsoft\\Office\\Common";
    const std::string docs = "C:\\Tervoxa\\Personales\\Mis Documentos";
    Poner(seguridad, "VBAWarnings", REG_DWORD, Dword(4));

    CambiaLlaves(e, "Excel", docs);
    EXPECT_TRUE(avisos.empty());
    struct Fila { std::string clave, nombre; DWORD tipo; Bytes datos; };
    const std::vector<Fila> puesta = {
        {kShell, "Personal", REG_EXPAND_SZ, Texto(docs)},
        {kShell, "My Pictures", REG_EXPAND_SZ, Texto(docs + "\\Mis imágenes")},
        {seguridad, "VBAWarnings", REG_DWORD, Dword(1)},
        {seguridad, "AccessVBOM", REG_DWORD, Dword(1)},
        {ajustes, "Size of MRU File List", REG_DWORD, Dword(0)},
        {comun, "UserInitials", REG_SZ, Texto("TQ")},
        {comun, "UserName", REG_SZ, Texto("TERVOXA Nalvora")},
    };
    for (const auto& f : puesta) {
        auto c = Leer(f.clave, f.nombre);
        EXPECT_EQ(c.tipo, f.tipo) << f.nombre;
        EXPECT_EQ(c.datos, f.datos) << f.nombre;
    }
    EXPECT_EQ(Leer(kShell, "Desktop").r, ERROR_FILE_NOT_FOUND);

    for (int vez = 0; vez < 2; ++vez) {  // the end of the test and the results window both restore
        RegresaLlaves(e, "Excel", "Windows 7");
        const std::vector<Fila> vuelta = {
            {seguridad, "VBAWarnings", REG_DWORD, Dword(2)},
            {seguridad, "AccessVBOM", REG_DWORD, Dword(0)},
            {ajustes, "Size of MRU File List", REG_DWORD, Dword(0)},
            {kShell, "Desktop", REG_EXPAND_SZ, Texto("%USERPROFILE%\\Desktop")},
            {kShell, "Personal", REG_EXPAND_SZ, Texto("%USERPROFILE%\\Documents")},
            {kShell, "My Pictures", REG_EXPAND_SZ, Texto("%USERPROFILE%\\Pictures")},
            {comun, "UserInitials", REG_SZ, Texto("TQ")},  // not put back
            {comun, "UserName", REG_SZ, Texto("TERVOXA Nalvora")},
        };
        for (const auto& f : vuelta) {
            auto c = Leer(f.clave, f.nombre);
            EXPECT_EQ(c.tipo, f.tipo) << f.nombre;
            EXPECT_EQ(c.datos, f.datos) << f.nombre;
        }
    }
    EXPECT_TRUE(avisos.empty());
    EXPECT_EQ(gsProcedimiento, "SaveValue");
}

TEST_F(PoliticasTest, RegresaLlavesEnWindowsXp) {
    RegresaLlaves(e, "Word", "Microsoft windows xp Professional");
    EXPECT_EQ(Leer(kShell, "Desktop").datos, Texto("%USERPROFILE%\\Escritorio"));
    EXPECT_EQ(Leer(kShell, "Personal").datos, Texto("%USERPROFILE%\\Mis documentos"));
    EXPECT_EQ(Leer(kShell, "My Pictures").datos, Texto("%USERPROFILE%\\Mis documentos\\Mis imágenes"));
    EXPECT_EQ(Leer("Software\\Microsoft\\Office\\14.0\\Word\\Security", "VBAWarnings").datos, Dword(2));
}

TEST_F(PoliticasTest, SaveValuePorTipo) {
    const std::string clave = "Software\\Tervoxa\\Prueba";
    struct Caso { long tipo; std::string dato; LONG r; DWORD tipoLeido; Bytes datos; size_t avisos; };
    const std::vector<Caso> casos = {
        {1, "", 0, REG_SZ, Bytes{0}, 0},
        {1, "Añil", 0, REG_SZ, Texto("Añil"), 0},
        {2, "%TEMP%\\x", 0, REG_EXPAND_SZ, Texto("%TEMP%\\x"), 0},
        {4, "196610", 0, REG_DWORD, Dword(196610), 0},
        {4, "-1", 0, REG_DWORD, Dword(0xFFFFFFFFu), 0},
        {4, "a", ERROR_FILE_NOT_FOUND, 0, {}, 1},
        {3, "00", ERROR_FILE_NOT_FOUND, 0, {}, 0},
        {0, "x", ERROR_FILE_NOT_FOUND, 0, {}, 0},
    };
    int i = 0;
    for (const auto& c : casos) {
        avisos.clear();
        const std::string nombre = "v" + std::to_string(i++);
        SaveValue(e, HKEY_CURRENT_USER, clave, nombre, c.dato, c.tipo);
        auto l = Leer(clave, nombre);
        EXPECT_EQ(l.r, c.r) << c.tipo << " " << c.dato;
        EXPECT_EQ(l.tipo, c.tipoLeido) << c.tipo << " " << c.dato;
        EXPECT_EQ(l.datos, c.datos) << c.tipo << " " << c.dato;
        ASSERT_EQ(avisos.size(), c.avisos) << c.tipo << " " << c.dato;
        if (c.avisos) {
            EXPECT_EQ(avisos[0].objeto, "mFuncionesGlobales");
            EXPECT_EQ(avisos[0].procedimiento, "SaveValue");
            EXPECT_TRUE(avisos[0].mostrar);
        }
    }
    EXPECT_GE(Valores(clave), 0);  // the key is there even for the types that write nothing
    EXPECT_EQ(almacen.ClavesAbiertas(), 0u);
}

}  // namespace
}  // namespace tervoxa::bloqueo
