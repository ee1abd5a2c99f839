/*
 * Translates between built-in number format ids and their codes, and reads codes character by
 * character. Both lookups share one table, filled on first use and not changed afterwards. The two
 * scanners keep nothing between calls, and each has its own handling of quotes, brackets and
 * escapes, so a change to how one reads them does not reach the other.
 */
#include "office/sheet/formatos.hpp"

#include <cctype>
#include <map>

namespace tervoxa::hoja {
namespace {
const std::map<long, std::string>& Tabla() {
    // Ids 23 to 36 have no entry and so look up as not built in. The \? escapes keep two question
    // marks and a slash from being read as a trigraph; the stored code holds plain question marks.
    static const std::map<long, std::string> t = {
        {0, "General"},
        {1, "0"},
        {2, "0.00"},
        {3, "#,##0"},
        {4, "#,##0.00"},
        {5, "$#,##0_);($#,##0)"},
        {6, "$#,##0_);[Red]($#,##0)"},
        {7, "$#,##0.00_);($#,##0.00)"},
        {8, "$#,##0.00_);[Red]($#,##0.00)"},
        {9, "0%"},
        {10, "0.00%"},
        {11, "0.00E+00"},
        {12, "# ?/?"},
        {13, "# ?\?/?\?"},
        {14, "m/d/yyyy"},
        {15, "d-mmm-yy"},
        {16, "d-mmm"},
        {17, "mmm-yy"},
        {18, "h:mm AM/PM"},
        {19, "h:mm:ss AM/PM"},
        {20, "h:mm"},
        {21, "h:mm:ss"},
        {22, "m/d/yyyy h:mm"},
        {37, "#,##0_);(#,##0)"},
        {38, "#,##0_);[Red](#,##0)"},
        {39, "#,##0.00_);(#,##0.00)"},
        {40, "#,##0.00_);[Red](#,##0.00)"},
        {41, "_(* #,##0_);_(* (#,##0);_(* \"-\"_);_(@_)"},
        {42, "_($* #,##0_);_($* (#,##0);_($* \"-\"_);_(@_)"},
        {43, "_(* #,##0.00_);_(* (#,##0.00);_(* \"-\"?\?_);_(@_)"},
        {44, "_($* #,##0.00_);_($* (#,##0.00);_($* \"-\"?\?_);_(@_)"},
        {45, "mm:ss"},
        {46, "[h]:mm:ss"},
        {47, "mm:ss.0"},
        {48, "##0.0E+0"},
        {49, "@"},
    };
    return t;
}
}  // namespace

std::optional<std::string> FormatoIntegrado(long id) {
    auto it = Tabla().find(id);
    if (it == Tabla().end()) return std::nullopt;
    return it->second;
}

std::optional<long> IdDeFormatoIntegrado(std::string_view codigo) {
    // The table is keyed by id, so this compares whole codes one by one, case included: "0.00"
    // gives 2, "general" gives nullopt.
    for (auto& [id, c] : Tabla()) {
        if (c == codigo) return id;
    }
    return std::nullopt;
}

std::string CodigoComoSeMuestra(std::string_view codigo) {
    constexpr std::string_view kLiterales = "$-+/():!^&'~{}<>= ";
    std::string r;
    r.reserve(codigo.size());
    char cierre = 0;  // '"' or ']' while inside quotes or brackets
    for (std::size_t i = 0; i < codigo.size(); ++i) {
        const char c = codigo[i];
        if (cierre != 0) {
            // Only the awaited character ends the run, so a [ inside quotes or a quote inside
            // brackets is copied as plain text.
            if (c == cierre) cierre = 0;
        } else if (c == '"') {
            cierre = '"';
        } else if (c == '[') {
            cierre = ']';
        } else if (c == '\\' && i + 1 < codigo.size()) {
            const char siguiente = codigo[++i];
            // An escaped quote keeps its backslash and, being consumed here, does not open a
            // quoted run. A backslash at the very end never gets here and is copied as it stands.
            if (kLiterales.find(siguiente) == std::string_view::npos) r += c;
            r += siguiente;
            continue;
        }
        r += c;
    }
    return r;
}

bool EsFormatoDeFecha(std::string_view c) {
    bool enComillas = false;
    for (std::size_t i = 0; i < c.size(); ++i) {
        char ch = c[i];
        if (enComillas) {
            if (ch == '"') enComillas = false;
            continue;
        }
        switch (ch) {
            case '"': enComillas = true; break;
            case '\\':
            case '_':
            // The character after any of these three is not a code, so it is skipped: "_d0" gives
            // false.
            case '*': ++i; break;
            case '[': {
                auto fin = c.find(']', i);
                if (fin == std::string_view::npos) return false;
                auto dentro = c.substr(i + 1, fin - i - 1);
                // [h], [mm], [ss] are elapsed-time codes; [$-80A], [Red] are not.
                if (!dentro.empty() && (dentro[0] == 'h' || dentro[0] == 'H' || dentro[0] == 'm' ||
                                        dentro[0] == 'M' || dentro[0] == 's' || dentro[0] == 'S')) {
                    return true;
                }
                // Go on after the bracket; otherwise the d of "[Red]0.00" would pass for a day
                // code.
                i = fin;
                break;
            }
            case ';': return false;
            default: {
                char l = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
                if (l == 'd' || l == 'm' || l == 'y' || l == 'h' || l == 's') {
                    // "General" holds none of these letters as codes.
                    if (c.substr(i).rfind("General", 0) == 0) {
                        i += 6;
                        break;
                    }
                    return true;
                }
            }
        }
    }
    return false;
}

}  // namespace tervoxa::hoja
