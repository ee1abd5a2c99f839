/*
 * Checks a table of registry policy rows, each of which creates a key, sets a value or deletes a
 * value. The tests only read the table and share no state beyond two key prefixes, so they can run
 * in any order. They narrow step by step: totals per operation and type, then the sequence of keys
 * with a value count for each, then the value names of five lists, and last the type and data of
 * chosen values. An intended change to the table usually has to be repeated in several of these
 * expectations.
 */
#include "lockdown/tabla_politicas.hpp"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace tervoxa::bloqueo {
namespace {

// Neither prefix ends in a backslash, so each subkey appended below starts with its own. Keys are
// compared as exact text, so a difference in case or a doubled separator counts as another key.
const std::string kPol = "HKEY_CURRENT_USER\\Software\\Policies\\Microsoft\\Office\\14.0";
const std::string kCache = "HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\Internet Settings\\Cache";

// The totals catch a row lost or added anywhere, even under a key that the later tests do not look
// at by name.
TEST(TablaPoliticas, CuentaPorOperacionYTipo) {
    int claves = 0, sz = 0, dword = 0, binario = 0, borrados = 0;
    for (const auto& f : TablaPoliticas) {
        switch (f.operacion) {
        case OperacionPolitica::CreaClave: ++claves; break;
        case OperacionPolitica::BorraValor: ++borrados; break;
        case OperacionPolitica::FijaValor:
            // These are the Windows registry type numbers: 1 is REG_SZ, 3 is REG_BINARY and 4 is
            // REG_DWORD. Another type is reported with its key and name, and the loop goes on, so
            // one run lists each such row.
            if (f.tipo == 1) ++sz;
            else if (f.tipo == 4) ++dword;
            else if (f.tipo == 3) ++binario;
            else ADD_FAILURE() << "row " << f.clave << " " << f.nombre << " has type " << f.tipo;
            break;
        }
    }
    // The totals tie in with the next test: 489 + 96 + 4 = 589 values, which is also the sum of
    // the counts listed there. Its 64 entries are these 63 created keys plus the one deletion.
    // Adding a value therefore means changing a number in both tests.
    EXPECT_EQ(claves, 63);
    EXPECT_EQ(sz, 489);
    EXPECT_EQ(dword, 96);
    EXPECT_EQ(binario, 4);
    EXPECT_EQ(borrados, 1);
}

// Every key in the order of its first use with the number of values set in it;
// each key is created right before its values and only once.
TEST(TablaPoliticas, ClavesEnOrdenConSusValores) {
    // A count of 0 is a key that is created but gets no value, and -1 marks the key whose value is
    // deleted. The order matters, because the lists are compared element by element.
    const std::vector<std::pair<std::string, int>> esperado = {
        {kCache, 1}, {kCache + "\\Content", 1}, {kCache + "\\Cookies", 1}, {kCache + "\\History", 1},
        {"HKEY_CURRENT_USER\\Software\\Policies\\Microsoft\\Office\\Common\\UserInfo", 4},
        {kPol + "\\Access", 0}, {kPol + "\\Access\\CustomizableAlerts", 0},
        {kPol + "\\Access\\DisabledCmdBarItemsCheckBoxes", 33}, {kPol + "\\Access\\DisabledCmdBarItemsList", 31},
        {kPol + "\\Access\\DisabledShortcutKeysList", 0}, {kPol + "\\Access\\Security", 1},
        {kPol + "\\Access\\Settings", 1}, {kPol + "\\Clip Organizer", 8},
        {"HKEY_CURRENT_USER\\Software\\Microsoft\\Office\\14.0\\Clip Organizer\\Search\\Last Query", -1},
        {kPol + "\\Common", 0}, {kPol + "\\Common\\Assistant", 12}, {kPol + "\\Common\\CustomizableAlerts", 0},
        {kPol + "\\Common\\General", 1}, {kPol + "\\Common\\General\\settings", 1}, {kPol + "\\Common\\Internet", 2},
        {kPol + "\\Common\\MailSettings", 1}, {kPol + "\\Excel", 0}, {kPol + "\\Excel\\CustomizableAlerts", 0},
        {kPol + "\\Excel\\DisabledCmdBarItemsCheckBoxes", 30}, {kPol + "\\Excel\\DisabledCmdBarItemsList", 70},
        {kPol + "\\Excel\\DisabledShortcutKeysCheckBoxes", 5}, {kPol + "\\Excel\\Options", 2},
        {kPol + "\\Excel\\Options\\BinaryOptions", 1}, {kPol + "\\Excel\\Security", 2}, {kPol + "\\Outlook", 5},
        {kPol + "\\Outlook\\CustomizableAlerts", 0}, {kPol + "\\Outlook\\DisabledCmdBarItemsCheckBoxes", 18},
        {kPol + "\\Outlook\\DisabledCmdBarItemsList", 93}, {kPol + "\\Outlook\\DisabledShortcutKeysCheckBoxes", 1},
        {kPol + "\\Outlook\\DisabledShortcutKeysList", 0}, {kPol + "\\Outlook\\ExchangeConferencing", 1},
        {kPol + "\\Outlook\\InstantMessaging", 1}, {kPol + "\\Outlook\\JunkEmail", 1}, {kPol + "\\Outlook\\LDAP", 1},
        {kPol + "\\Outlook\\Options", 5}, {kPol + "\\Outlook\\Options\\general", 2},
        {kPol + "\\Outlook\\Options\\Mail", 13}, {kPol + "\\Outlook\\Preferences", 22},
        {kPol + "\\Outlook\\Security", 1}, {kPol + "\\Outlook\\Setup", 1}, {kPol + "\\Outlook\\WindowsMediaMeeting", 1},
        {kPol + "\\PowerPoint", 0}, {kPol + "\\PowerPoint\\CustomizableAlerts", 0},
        {kPol + "\\PowerPoint\\DisabledCmdBarItemsCheckBoxes", 28}, {kPol + "\\PowerPoint\\DisabledCmdBarItemsList", 53},
        {kPol + "\\PowerPoint\\DisabledShortcutKeysCheckBoxes", 5}, {kPol + "\\PowerPoint\\DisabledShortcutKeysList", 0},
        {kPol + "\\PowerPoint\\Options", 2}, {kPol + "\\PowerPoint\\RecentFolderList", 1},
        {kPol + "\\PowerPoint\\Security", 3}, {kPol + "\\Word", 0}, {kPol + "\\Word\\CustomizableAlerts", 0},
        {kPol + "\\Word\\DisabledCmdBarItemsCheckBoxes", 27}, {kPol + "\\Word\\DisabledCmdBarItemsList", 85},
        {kPol + "\\Word\\DisabledShortcutKeysCheckBoxes", 5}, {kPol + "\\Word\\DisabledShortcutKeysList", 0},
        {kPol + "\\Word\\Options", 2}, {kPol + "\\Word\\Options\\vpref", 2}, {kPol + "\\Word\\Security", 1},
    };
    // Rebuild the same list from the rows: a new group starts at each create
    // (or at the deletion, which creates nothing).
    std::vector<std::pair<std::string, int>> visto;
    for (const auto& f : TablaPoliticas) {
        switch (f.operacion) {
        case OperacionPolitica::CreaClave: visto.emplace_back(f.clave, 0); break;
        case OperacionPolitica::BorraValor: visto.emplace_back(f.clave, -1); break;
        case OperacionPolitica::FijaValor:
            // Calling back() on an empty vector is undefined, so a table that began with a value
            // must stop the test here.
            ASSERT_FALSE(visto.empty());
            ASSERT_EQ(visto.back().first, f.clave) << "value " << f.nombre << " is not right after its key";
            // The count belongs to the latest group only. A value set under the deletion's key
            // straight after it would turn -1 into 0 and fail the comparison below.
            ++visto.back().second;
            break;
        }
    }
    EXPECT_EQ(visto, esperado);
    std::set<std::string> unicas;
    // The insertion fails on a key already seen, so a repeated key is named outright instead of
    // having to be found in the printout of two long lists.
    for (const auto& [k, n] : visto) EXPECT_TRUE(unicas.insert(k).second) << k << " appears twice";
}

// Returns the names of the values set under exactly this key, in table order and with repeats
// kept, so comparing the result also checks order and duplicates. A key with no values gives an
// empty list.
std::vector<std::string> Nombres(const std::string& clave) {
    std::vector<std::string> r;
    for (const auto& f : TablaPoliticas)
        if (f.operacion == OperacionPolitica::FijaValor && f.clave == clave) r.emplace_back(f.nombre);
    return r;
}

// Builds the expected names from number ranges that include both ends: {71, 71} gives just TCID71,
// and a range whose start is above its end adds nothing.
std::vector<std::string> Tcid(std::initializer_list<std::pair<int, int>> tramos) {
    std::vector<std::string> r;
    for (auto [a, b] : tramos)
        for (int i = a; i <= b; ++i) r.push_back("TCID" + std::to_string(i));
    return r;
}

TEST(TablaPoliticas, NombresDeLasListasTcid) {
    EXPECT_EQ(Nombres(kPol + "\\Access\\DisabledCmdBarItemsList"), Tcid({{1, 31}}));
    // The numbering skips TCID70, so 69 + 1 = 70 names, the count expected for this key above.
    EXPECT_EQ(Nombres(kPol + "\\Excel\\DisabledCmdBarItemsList"), Tcid({{1, 69}, {71, 71}}));
    EXPECT_EQ(Nombres(kPol + "\\Outlook\\DisabledCmdBarItemsList"), Tcid({{1, 93}}));
    EXPECT_EQ(Nombres(kPol + "\\PowerPoint\\DisabledCmdBarItemsList"), Tcid({{1, 53}}));
    // TCID49 and TCID79 are absent: 48 + 29 + 8 = 85 names, although the last number is 87.
    EXPECT_EQ(Nombres(kPol + "\\Word\\DisabledCmdBarItemsList"), Tcid({{1, 48}, {50, 78}, {80, 87}}));
}

// Data that are easy to get wrong when the table is written down.
TEST(TablaPoliticas, DatosSenalados) {
    // Indexed by key and name joined with "|". If two rows set the same value, the later one
    // replaces the earlier, so the checks see the last data.
    std::map<std::string, std::pair<long, std::string>> datos;
    for (const auto& f : TablaPoliticas)
        if (f.operacion == OperacionPolitica::FijaValor)
            datos[std::string(f.clave) + "|" + f.nombre] = {f.tipo, f.dato};
    struct Caso { std::string clave, nombre; long tipo; std::string dato; };
    // Some data repeat on purpose under different names, such as 1004 for Outlook's TCID1 and
    // TCID11. Numbers are written as text too, and the four type 3 entries account for the whole
    // binary total in the first test.
    const std::vector<Caso> casos = {
        {kPol + "\\Excel\\DisabledCmdBarItemsList", "TCID71", 1, "984"},
        {kPol + "\\Excel\\DisabledCmdBarItemsList", "TCID69", 1, "938"},
        {kPol + "\\Outlook\\DisabledCmdBarItemsList", "TCID1", 1, "1004"},
        {kPol + "\\Outlook\\DisabledCmdBarItemsList", "TCID11", 1, "1004"},
        {kPol + "\\Outlook\\DisabledCmdBarItemsList", "TCID16", 1, "1922"},
        {kPol + "\\Outlook\\DisabledCmdBarItemsList", "TCID17", 1, "1922"},
        {kPol + "\\Outlook\\DisabledCmdBarItemsList", "TCID91", 1, "927"},
        {kPol + "\\Outlook\\DisabledCmdBarItemsList", "TCID92", 1, "927"},
        {kPol + "\\Word\\DisabledCmdBarItemsList", "TCID87", 1, "984"},
        {kPol + "\\Word\\DisabledCmdBarItemsList", "TCID50", 1, "3766"},
        {kPol + "\\PowerPoint\\DisabledCmdBarItemsList", "TCID53", 1, "2720"},
        {kPol + "\\Outlook", "NoForms3Design", 1, "1"},
        {kPol + "\\Outlook", "FixMapi", 4, "6"},
        {kPol + "\\Outlook\\Options\\Mail", "EditorPreference", 4, "196610"},
        {kPol + "\\Outlook\\DisabledShortcutKeysCheckBoxes", "CtrlEnter", 1, "13,8"},
        {kPol + "\\Excel\\DisabledShortcutKeysCheckBoxes", "ToolsMacroWeb", 1, "122,20"},
        {kPol + "\\Access\\DisabledCmdBarItemsCheckBoxes", "FileSendToMailRecipient", 1, "3738"},
        {kPol + "\\Access\\Settings", "Size of MRU File List", 4, "0"},
        {kPol + "\\Excel\\Options", "DefaultPath", 3, "00"},
        {kPol + "\\PowerPoint\\RecentFolderList", "Default", 3, "00"},
        {kPol + "\\Word\\Options", "DOC-PATH", 3, "00"},
        {kPol + "\\Word\\Options", "PICTURE-PATH", 3, "00"},
        {kPol + "\\Outlook\\Security", "VBAWarnings", 4, "2"},
        {kPol + "\\PowerPoint\\Security", "DontTrustInstalledFiles", 4, "0"},
        {"HKEY_CURRENT_USER\\Software\\Policies\\Microsoft\\Office\\Common\\UserInfo", "UserName", 1, "Zezodudaviredav"},
        {kCache + "\\Cookies", "CacheLimit", 4, "8192"},
    };
    for (const auto& c : casos) {
        auto it = datos.find(c.clave + "|" + c.nombre);
        // Stops the test before a missing entry's end iterator is dereferenced on the next line.
        ASSERT_NE(it, datos.end()) << c.clave << " " << c.nombre;
        // Type and data are compared as a pair, so the text "1" stored with type 4 instead of 1
        // still fails.
        EXPECT_EQ(it->second, std::make_pair(c.tipo, c.dato)) << c.clave << " " << c.nombre;
    }
}

}  // namespace
}  // namespace tervoxa::bloqueo
